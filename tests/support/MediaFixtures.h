#pragma once

#include <QString>
#include <QStringList>

// Small media files made at test time with ffmpeg.
namespace MediaFixtures
{

struct Clip {
    double seconds = 2.0;
    int width = 320;
    int height = 240;
    int frameRate = 25;
    bool video = true;
    bool audio = true;
    int audioChannels = 2;
    int sampleRate = 48000;
    QString videoCodec = QStringLiteral("mpeg4");
    QString audioCodec = QStringLiteral("aac");
    QStringList extraArguments; // placed before the output path
    // The picture: ffmpeg's testsrc2 unless a lavfi source of the same size and rate is named
    // here ("mandelbrot", "color=c=gray,noise=alls=40:allf=t"), cut to `seconds`.
    QString picture;

    bool operator==(const Clip &) const = default;
};

// Writes the clip to `path` (container from the extension) and returns whether ffmpeg
// made a non-empty file. Failure text goes to the test log.
bool make(const QString &path, const Clip &clip);

// Absolute path of Debian's ffmpeg, or empty.
QString ffmpegPath();

} // namespace MediaFixtures

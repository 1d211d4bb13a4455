/*
 * Turns a Clip into one ffmpeg command line and runs it, blocking until ffmpeg ends or two minutes
 * pass. The inputs come first, generated by lavfi sources, then the codecs, the extra arguments
 * and last the path, because ffmpeg applies an option to the input or output named after it.
 */
#include "MediaFixtures.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtDebug>

namespace MediaFixtures
{

QString ffmpegPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

bool make(const QString &path, const Clip &clip)
{
    QStringList args{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    const QString seconds = QString::number(clip.seconds);
    if (clip.video && clip.picture.isEmpty())
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                    .arg(clip.width)
                    .arg(clip.height)
                    .arg(clip.frameRate)
                    .arg(seconds);
    else if (clip.video)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("%1,scale=%2x%3,fps=%4,trim=duration=%5,format=yuv420p")
                    .arg(clip.picture)
                    .arg(clip.width)
                    .arg(clip.height)
                    .arg(clip.frameRate)
                    .arg(seconds);
    if (clip.audio)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2")
                    .arg(clip.sampleRate)
                    .arg(seconds);
    if (clip.video)
        args << "-c:v" << clip.videoCodec;
    if (clip.audio)
        args << "-c:a" << clip.audioCodec << "-ac" << QString::number(clip.audioChannels);
    args << clip.extraArguments << path;

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(ffmpegPath(), args);
    // waitForFinished is also false when ffmpeg never started, so an empty ffmpegPath() fails
    // here. After a timeout the QProcess destructor kills what still runs.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg failed for" << path << ":" << ffmpeg.readAll();
        return false;
    }
    // A missing file has size 0 too, so success needs a written file as well as exit code 0.
    return QFileInfo(path).size() > 0;
}

} // namespace MediaFixtures

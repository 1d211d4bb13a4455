/*
 * Builds a small multi-track episode for tests and takes measurements from media files, with
 * ffmpeg doing the encoding, muxing and decoding. The subtitle and metadata side files are written
 * first, the picture subtitle byte by byte, and a single ffmpeg call then joins them with a
 * generated picture and tones. Each ffmpeg call goes through one helper that turns a failure into
 * false and a line in the test log. The measuring functions have ffmpeg write to standard output
 * and work on the captured bytes. No state is kept between calls, but the side files stay next to
 * the episode.
 */
#include "EpisodeFixture.h"

#include "MediaFixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

namespace EpisodeFixture
{

namespace
{

// Replaces a file that exists but creates no folder, so the target folder must be there. The file
// is closed on return, so its bytes are out of Qt's buffer before ffmpeg opens it.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One segment of a PGS (.sup) stream: "PG", presentation and decoding times, type, size.
QByteArray segment(quint32 pts, quint8 type, const QByteArray &data)
{
    // QDataStream writes big-endian by default, the byte order PGS uses. The header is 13 bytes (2
    // + 4 + 4 + 1 + 2), and its size field counts only the data after it. That field has 16 bits,
    // so the data must stay below 65536 bytes.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Raw writes, because streaming a QByteArray with << would put a 32-bit length in front of it.
    out.writeRawData("PG", 2);
    out << pts << quint32(0) << type << quint16(data.size());
    out.writeRawData(data.constData(), static_cast<int>(data.size()));
    return bytes;
}

// A display set that shows an 8x2 bar at 0.2 s, or clears it again.
QByteArray displaySet(quint32 pts, bool show)
{
    // The order of segments matters to a decoder: composition, window, then palette and object
    // when something is shown, and an end segment that closes the set. The clearing set names no
    // object, which is what takes the bar off the screen.
    QByteArray composition;
    {
        QDataStream out(&composition, QIODevice::WriteOnly);
        out << quint16(64) << quint16(48) << quint8(0x10) << quint16(show ? 1 : 2)
            << quint8(show ? 0x80 : 0) << quint8(0) << quint8(0) << quint8(show ? 1 : 0);
        // The object's place is written only when the object count above is 1; the two must agree.
        // The bar's corner, 8,8, is also that of the window below.
        if (show)
            out << quint16(0) << quint8(0) << quint8(0) << quint16(8) << quint16(8);
    }
    QByteArray window;
    {
        QDataStream out(&window, QIODevice::WriteOnly);
        out << quint8(1) << quint8(0) << quint16(8) << quint16(8) << quint16(8) << quint16(2);
    }
    QByteArray set = segment(pts, 0x16, composition) + segment(pts, 0x17, window);
    if (show) {
        // The explicit length is needed: the literal starts with a zero byte, and without the
        // length the array would come out empty.
        const QByteArray palette("\x00\x00\x01\xeb\x80\x80\xff", 7);
        // Each line: a run of 8 pixels of colour 1, then the end of the line.
        const QByteArray rle = QByteArray("\x00\x88\x01\x00\x00", 5).repeated(2);
        QByteArray object;
        QDataStream out(&object, QIODevice::WriteOnly);
        out << quint16(0) << quint8(0) << quint8(0xC0);
        // The object's length field covers the width and height (4 bytes) as well as the
        // run-length data: 10 + 4 = 14 here, written as the three bytes 0, 0, 14.
        const quint32 length = static_cast<quint32>(rle.size()) + 4;
        out << quint8(length >> 16) << quint8(length >> 8) << quint8(length) << quint16(8)
            << quint16(2);
        out.writeRawData(rle.constData(), static_cast<int>(rle.size()));
        set += segment(pts, 0x14, palette) + segment(pts, 0x15, object);
    }
    return set + segment(pts, 0x80, {});
}

// Waits for the program to end, two minutes at most; a program that cannot start, runs too long,
// crashes or exits with another status than 0 gives false. `output` is filled only on success and
// is left untouched otherwise.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' '))
                             << "failed:" << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

bool make(const QString &path)
{
    // Side files take the episode's base name: ep.mkv gives ep-eng.srt, ep-deu.ass and so on. Two
    // episodes in one folder therefore need different base names.
    const QString dir = QFileInfo(path).absolutePath();
    const QString base = QFileInfo(path).completeBaseName();
    const QString srt = QDir(dir).filePath(base + QStringLiteral("-eng.srt"));
    const QString ass = QDir(dir).filePath(base + QStringLiteral("-deu.ass"));
    const QString sup = QDir(dir).filePath(base + QStringLiteral("-eng.sup"));
    const QString meta = QDir(dir).filePath(base + QStringLiteral("-meta.txt"));
    // PGS times count in 1/90000 s, so 18000 and 90000 show the bar from 0.2 s to 1 s, like the
    // first text subtitle in the other two files. The chapters, in milliseconds, cover the 2 s
    // without a gap. Writing stops at the first file that fails.
    const bool written =
        write(srt, "1\n00:00:00,200 --> 00:00:01,000\nHello\n\n"
                   "2\n00:00:01,100 --> 00:00:01,800\nWorld\n") &&
        write(ass, "[Script Info]\nScriptType: v4.00+\nPlayResX: 160\nPlayResY: 120\n\n"
                   "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, Bold, "
                   "Alignment\nStyle: Default,Arial,20,&H00FFFFFF,0,2\n\n[Events]\nFormat: "
                   "Layer, Start, End, Style, Text\nDialogue: 0,0:00:00.20,0:00:01.00,Default,"
                   "Hallo\n") &&
        write(sup, displaySet(18000, true) + displaySet(90000, false)) &&
        write(meta, ";FFMETADATA1\ntitle=Episode One\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=700\ntitle=Intro\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=700\nEND=1400\ntitle=Middle\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1400\nEND=2000\ntitle=End\n");
    if (!written) {
        qWarning() << "cannot write the episode's side files in" << dir;
        return false;
    }
    const QString lavfi = QStringLiteral("lavfi");
    // The inputs are numbered in the order given: 0 picture, 1 and 2 tones, 3 to 5 subtitles, 6
    // metadata. The maps use these numbers, and the order of the maps sets the output indexes
    // (a:0, s:1) that the language, title and disposition options refer to, so a new input or map
    // shifts both. The passthrough mode makes the Matroska muxer write the default flags as the
    // dispositions give them instead of choosing some itself.
    return run(MediaFixtures::ffmpegPath(), {"-nostdin",
                                             "-v",
                                             "error",
                                             "-y",
                                             "-f",
                                             lavfi,
                                             "-i",
                                             "testsrc2=size=160x120:rate=25:duration=2",
                                             "-f",
                                             lavfi,
                                             "-i",
                                             "sine=frequency=440:duration=2",
                                             "-f",
                                             lavfi,
                                             "-i",
                                             "sine=frequency=660:duration=2",
                                             "-i",
                                             srt,
                                             "-i",
                                             ass,
                                             "-i",
                                             sup,
                                             "-i",
                                             meta,
                                             "-map",
                                             "0:v",
                                             "-map",
                                             "1:a",
                                             "-map",
                                             "2:a",
                                             "-map",
                                             "3:s",
                                             "-map",
                                             "4:s",
                                             "-map",
                                             "5:s",
                                             "-map_metadata",
                                             "6",
                                             "-map_chapters",
                                             "6",
                                             "-c:v",
                                             "mpeg4",
                                             "-q:v",
                                             "5",
                                             "-c:a",
                                             "aac",
                                             "-c:s",
                                             "copy",
                                             "-metadata:s:a:0",
                                             "language=eng",
                                             "-metadata:s:a:0",
                                             "title=Main",
                                             "-metadata:s:a:1",
                                             "language=fra",
                                             "-metadata:s:a:1",
                                             "title=Commentary",
                                             "-metadata:s:s:0",
                                             "language=eng",
                                             "-metadata:s:s:1",
                                             "language=deu",
                                             "-metadata:s:s:1",
                                             "title=Signs",
                                             "-metadata:s:s:2",
                                             "language=eng",
                                             "-disposition:a:0",
                                             "default",
                                             "-disposition:a:1",
                                             "0",
                                             "-disposition:s:0",
                                             "default",
                                             "-disposition:s:1",
                                             "forced",
                                             "-disposition:s:2",
                                             "0",
                                             "-default_mode",
                                             "passthrough",
                                             path});
}

// Copies the packets without encoding them again. Both -1 options are needed, since ffmpeg
// otherwise carries the title and the chapters over even when only the video is mapped.
bool makeVideoOnly(const QString &episode, const QString &path)
{
    return run(MediaFixtures::ffmpegPath(),
               {"-nostdin", "-v", "error", "-y", "-i", episode, "-map", "0:v:0", "-c", "copy",
                "-map_metadata", "-1", "-map_chapters", "-1", path});
}

// Gives ffmpeg's whole output line without its line end, to be compared as it is. A failed run
// gives an empty string, so two failures compare equal; check for that before trusting a match.
QString videoPacketsMd5(const QString &path)
{
    QByteArray md5;
    if (!run(MediaFixtures::ffmpegPath(),
             {"-nostdin", "-v", "error", "-i", path, "-map", "0:v:0", "-c", "copy", "-f", "md5",
              "-"},
             &md5))
        return {};
    return QString::fromLatin1(md5).trimmed();
}

int audioPitch(const QString &path, int stream)
{
    // Decoded at a low rate, one channel: a sine crosses zero upwards once a period.
    constexpr int rate = 8000;
    QByteArray samples;
    // A missing stream makes ffmpeg fail and so gives -1. So does less than a tenth of a second of
    // sound (1600 bytes, 800 samples), which also keeps the division below away from zero.
    if (!run(MediaFixtures::ffmpegPath(),
             {"-nostdin", "-v", "error", "-i", path, "-map", QStringLiteral("0:a:%1").arg(stream),
              "-ac", "1", "-ar", QString::number(rate), "-f", "s16le", "-"},
             &samples) ||
        samples.size() < 2 * rate / 10)
        return -1;
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    const qsizetype count = samples.size() / 2;
    int rising = 0;
    for (qsizetype i = 1; i < count; ++i) {
        // A sample of exactly 0 counts as already above, so a crossing that lands on it is counted
        // once. Silence has no crossings and gives 0, not -1.
        if (values[i - 1] < 0 && values[i] >= 0)
            ++rising;
    }
    // Crossings per second: 2 s of the 440 Hz tone are about 16000 samples with 880 crossings, and
    // 880 * 8000 / 16000 = 440. One crossing more or less moves the result by only half a hertz at
    // that length, but by more in a shorter file.
    return static_cast<int>(
        qRound(rising * static_cast<double>(rate) / static_cast<double>(count)));
}

} // namespace EpisodeFixture

#include "preview/FrameGrab.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace
{

constexpr double sampleSeconds = 2.0;

// "file:" and an absolute path: a name with a colon is never taken for a protocol, one with a
// leading dash never for an option.
QString input(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

QStringList pngOutput(const QString &png)
{
    // One file, its name never read as a pattern of numbered files; it is new in the app's
    // private folder, and -y only spares ffmpeg its question.
    return {QStringLiteral("-frames:v"), QStringLiteral("1"),
            QStringLiteral("-f"),        QStringLiteral("image2"),
            QStringLiteral("-update"),   QStringLiteral("1"),
            QStringLiteral("-c:v"),      QStringLiteral("png"),
            QStringLiteral("-y"),        input(png)};
}

} // namespace

namespace FrameGrab
{

QString secondsText(qint64 milliseconds)
{
    return QStringLiteral("%1.%2")
        .arg(milliseconds / 1000)
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

QStringList sourceFrameArguments(const QString &source, qint64 position, const QString &png)
{
    return QStringList{QStringLiteral("-v"),   QStringLiteral("error"), QStringLiteral("-ss"),
                       secondsText(position),  QStringLiteral("-i"),    input(source),
                       QStringLiteral("-map"), QStringLiteral("0:v:0")} +
           pngOutput(png);
}

QStringList frameCountArguments(const QString &source, qint64 from, qint64 position)
{
    const qint64 before = position - from;
    // The frames whose time from the seek point is less than the frame's: ffmpeg's own
    // trimming at a duration counts from the first frame kept, not from the seek point, so
    // the bound is the select filter's, and the input's duration only ends the reading a
    // second later.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-nostats"),
            QStringLiteral("-progress"),
            QStringLiteral("pipe:1"),
            QStringLiteral("-ss"),
            secondsText(from),
            QStringLiteral("-t"),
            secondsText(before + 1000),
            QStringLiteral("-i"),
            input(source),
            QStringLiteral("-map"),
            QStringLiteral("0:v:0"),
            QStringLiteral("-vf"),
            QStringLiteral("select=lt(t\\,%1)").arg(secondsText(before)),
            QStringLiteral("-fps_mode"),
            QStringLiteral("passthrough"),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
}

std::optional<qint64> readFrameCount(const QByteArray &output)
{
    static const QRegularExpression line(QStringLiteral("(?:^|\\n)frame=(\\d+)"));
    std::optional<qint64> count;
    auto matches = line.globalMatch(QString::fromUtf8(output));
    while (matches.hasNext())
        count = matches.next().captured(1).toLongLong();
    return count;
}

QSize pngSize(const QByteArray &png)
{
    // The signature, then the IHDR chunk first: length, type, width and height big-endian.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (png.size() < 24 || !png.startsWith(signature) || png.mid(12, 4) != "IHDR")
        return {};
    auto number = [&png](int at) {
        return static_cast<int>(qFromBigEndian<quint32>(png.constData() + at) & 0x7fffffff);
    };
    return {number(16), number(20)};
}

QStringList numberedFrameArguments(const QString &file, qint64 index, const QString &png)
{
    return QStringList{QStringLiteral("-v"),   QStringLiteral("error"),
                       QStringLiteral("-i"),   input(file),
                       QStringLiteral("-map"), QStringLiteral("0:v:0"),
                       QStringLiteral("-vf"),  QStringLiteral("select=eq(n\\,%1)").arg(index)} +
           pngOutput(png);
}

SampleSpan sampleSpan(qint64 position, qint64 duration)
{
    const SampleSpan around =
        SamplePlan::around(static_cast<double>(position) / 1000.0, sampleSeconds,
                           static_cast<double>(duration) / 1000.0);
    // On a whole millisecond, so that the count of the frames before the position and the
    // sample read from the same time, to the same text.
    const qint64 start = std::clamp<qint64>(std::llround(around.start * 1000.0), 0, position);
    return {static_cast<double>(start) / 1000.0, around.seconds};
}

qint64 sampleStart(qint64 position, qint64 duration)
{
    return std::llround(sampleSpan(position, duration).start * 1000.0);
}

} // namespace FrameGrab

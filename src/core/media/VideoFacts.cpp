/*
 * Asks mediainfo for six comma-separated values of a source's video track and turns the answer
 * into numbers. probe passes the template from informArgument to the tool and hands the captured
 * output to fromInform, which relies on the template's field order. A value that fails its check
 * keeps its default, so callers get a partly filled struct and not an error.
 */
#include "media/VideoFacts.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QRegularExpression>
#include <QStringList>

QString VideoFacts::informArgument()
{
    // mediainfo turns the two characters "\n" of a template into a line break.
    return QStringLiteral("--Inform=Video;%Width%,%Height%,%FrameCount%,%FrameRate%,%Duration%,%"
                          "ChromaSubsampling%\\n");
}

VideoFacts VideoFacts::fromInform(const QString &output)
{
    VideoFacts facts;
    const QString firstLine = output.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QStringList fields = firstLine.split(QLatin1Char(','));
    // Fields are taken in whole groups: width, height and frames, then rate and duration, then
    // subsampling. Another count, such as the single empty field of an empty output, leaves
    // everything unknown.
    if (fields.size() != 3 && fields.size() != 5 && fields.size() != 6)
        return facts;
    bool ok = false;
    if (const int width = fields.at(0).toInt(&ok); ok && width > 0)
        facts.width = width;
    if (const int height = fields.at(1).toInt(&ok); ok && height > 0)
        facts.height = height;
    if (const qint64 frames = fields.at(2).toLongLong(&ok); ok && frames > 0)
        facts.frameCount = frames;
    if (fields.size() >= 5) {
        if (const double rate = fields.at(3).toDouble(&ok); ok && rate > 0)
            facts.frameRate = rate;
        // mediainfo gives the duration in milliseconds.
        if (const double milliseconds = fields.at(4).toDouble(&ok); ok && milliseconds > 0)
            facts.seconds = milliseconds / 1000.0;
    }
    if (fields.size() == 6)
        facts.chromaSubsampling = subsamplingOf(fields.at(5));
    return facts;
}

QString VideoFacts::subsamplingOf(const QString &text)
{
    // The lookahead wants the end or a blank after the third figure: "4:1:0 (4x4)" gives "4:1:0",
    // while "4:2:01" gives an empty string.
    static const QRegularExpression figures(QStringLiteral("^\\d:\\d:\\d(?=$| )"));
    return figures.match(text.trimmed()).captured(0);
}

VideoFacts VideoFacts::probe(const QString &path)
{
    const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull() || path.isEmpty())
        return {};
    const SyncProcess::Result result =
        SyncProcess::run(tool, {informArgument(), path}, SyncProcess::Output::Capture);
    if (!result.started)
        return {};
    return fromInform(QString::fromUtf8(result.output));
}

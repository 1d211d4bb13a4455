/*
 * Asks mediainfo for the audio durations and turns the first line of its answer into seconds, with
 * 0 standing for a missing tool, an empty path, a failed start or unusable text.
 */
#include "media/AudioDuration.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

namespace AudioDuration
{

QString informArgument()
{
    return QStringLiteral("--Inform=Audio;%Duration%\\n");
}

double fromInform(const QString &output)
{
    bool ok = false;
    // Later lines belong to further tracks; "5530000" on the first line gives 5530 seconds.
    const double milliseconds = output.section(QLatin1Char('\n'), 0, 0).trimmed().toDouble(&ok);
    return ok && milliseconds > 0 ? milliseconds / 1000.0 : 0.0;
}

double probe(const QString &path)
{
    const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull() || path.isEmpty())
        return 0.0;
    const SyncProcess::Result result =
        SyncProcess::run(tool, {informArgument(), path}, SyncProcess::Output::Capture);
    return result.started ? fromInform(QString::fromUtf8(result.output)) : 0.0;
}

} // namespace AudioDuration

/*
 * Runs ffprobe as a child process, waits for it and hands back its printed text.
 */
#include "StreamProbe.h"

#include <QProcess>
#include <QStandardPaths>

namespace StreamProbe
{

QString streams(const QString &path, const QString &select, const QString &entries)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error")};
    if (!select.isEmpty())
        arguments << QStringLiteral("-select_streams") << select;
    arguments << QStringLiteral("-show_entries") << entries << QStringLiteral("-of")
              << QStringLiteral("csv=p=0") << path;
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")), arguments);
    // This is also false when ffprobe could not be started, so a missing program gives the same
    // text as a run past 60 seconds.
    if (!probe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    // Only standard output is returned; ffprobe's error messages are not in it.
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

QString video(const QString &path)
{
    return streams(path, QStringLiteral("v:0"), QStringLiteral("stream=codec_name,width,height"));
}

} // namespace StreamProbe

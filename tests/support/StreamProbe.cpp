#include "StreamProbe.h"

#include <QProcess>
#include <QStandardPaths>

namespace StreamProbe
{

QString streams(const QString &path, const QString &select, const QString &entries)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                 select, QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

QString video(const QString &path)
{
    return streams(path, QStringLiteral("v:0"), QStringLiteral("stream=codec_name,width,height"));
}

} // namespace StreamProbe

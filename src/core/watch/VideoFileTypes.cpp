#include "watch/VideoFileTypes.h"

#include "VideoTypes.h"

#include <QMimeDatabase>
#include <QSet>

namespace
{

QSet<QString> videoSuffixes()
{
    // The desktop entry's MimeType list, as the build reads it from the entry itself.
    const QStringList types =
        QString::fromLatin1(TESSOR_VIDEO_MIME_TYPES).split(u',', Qt::SkipEmptyParts);
    QSet<QString> suffixes;
    const QMimeDatabase database;
    for (const QString &name : types) {
        for (const QString &suffix : database.mimeTypeForName(name).suffixes())
            suffixes.insert(suffix.toLower());
    }
    return suffixes;
}

} // namespace

namespace VideoFileTypes
{

bool isVideoName(const QString &fileName)
{
    static const QSet<QString> suffixes = videoSuffixes();
    if (fileName.startsWith(QLatin1Char('.')))
        return false;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    const QString suffix = fileName.mid(dot + 1).toLower();
    // Multi-part suffixes of the database ("tar.gz" style) are none of these types'.
    return suffixes.contains(suffix);
}

} // namespace VideoFileTypes

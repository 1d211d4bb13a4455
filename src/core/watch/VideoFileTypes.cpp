#include "watch/VideoFileTypes.h"

#include <QMimeDatabase>
#include <QSet>

namespace
{

// The desktop entry's MimeType list.
constexpr const char *desktopTypes[] = {
    "video/mp4",       "video/x-m4v", "video/quicktime", "video/x-matroska", "video/webm",
    "video/x-msvideo", "video/mpeg",  "video/mp2t",      "video/x-flv",      "video/x-ms-wmv",
    "video/x-ms-asf",  "video/3gpp",  "video/3gpp2",     "video/ogg",        "video/dv"};

QSet<QString> videoSuffixes()
{
    QSet<QString> suffixes;
    const QMimeDatabase database;
    for (const char *name : desktopTypes) {
        for (const QString &suffix : database.mimeTypeForName(QLatin1String(name)).suffixes())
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

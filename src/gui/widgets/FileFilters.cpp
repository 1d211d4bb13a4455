/*
 * Turns MIME type names into the filter strings a Qt file dialog takes. videos() and
 * audioSources() each gather type names, have patternsOf() look up their glob patterns, and put
 * these in one named filter followed by the catch-all. When the lookup finds no pattern, the
 * catch-all stands alone.
 */
#include "widgets/FileFilters.h"

#include "VideoTypes.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace FileFilters
{

namespace
{

QStringList videoTypes()
{
    return QString::fromLatin1(TESSOR_VIDEO_MIME_TYPES).split(u',', Qt::SkipEmptyParts);
}

QString filter(const QString &name, const QStringList &patterns)
{
    // Gives, for example, "Videos (*.mp4 *.mkv)": the dialog reads the patterns from the brackets,
    // split at the blanks.
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(u' '));
}

QString allFiles()
{
    // The pattern is part of the translated text, so a translation must keep the "(*)".
    return QCoreApplication::translate("FileFilters", "All Files (*)");
}

} // namespace

QStringList patternsOf(const QStringList &mimeTypes)
{
    const QMimeDatabase database;
    QStringList patterns;
    for (const QString &name : mimeTypes) {
        const QMimeType type = database.mimeTypeForName(name);
        if (!type.isValid())
            continue;
        // Two types may share a pattern; it keeps the place of its first use, so the order follows
        // mimeTypes.
        for (const QString &pattern : type.globPatterns()) {
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

QStringList videos()
{
    const QStringList patterns = patternsOf(videoTypes());
    // Without a MIME database every file is offered, as the last filter does anyway.
    if (patterns.isEmpty())
        return {allFiles()};
    return {filter(QCoreApplication::translate("FileFilters", "Videos"), patterns), allFiles()};
}

QStringList audioSources()
{
    // The audio source may be a video whose sound is taken, or a plain audio file.
    const QStringList audioTypes{
        QStringLiteral("audio/aac"),          QStringLiteral("audio/mp4"),
        QStringLiteral("audio/mpeg"),         QStringLiteral("audio/flac"),
        QStringLiteral("audio/x-wav"),        QStringLiteral("audio/ogg"),
        QStringLiteral("audio/x-vorbis+ogg"), QStringLiteral("audio/x-opus+ogg"),
        QStringLiteral("audio/ac3"),          QStringLiteral("audio/x-matroska"),
        QStringLiteral("audio/x-ms-wma"),
    };
    const QStringList patterns = patternsOf(videoTypes() + audioTypes);
    if (patterns.isEmpty())
        return {allFiles()};
    return {filter(QCoreApplication::translate("FileFilters", "Audio and Videos"), patterns),
            allFiles()};
}

} // namespace FileFilters

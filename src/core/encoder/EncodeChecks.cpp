/*
 * Decides whether an encode may start by taking the request through its checks and returning the
 * first refusal, so the user hears of one problem at a time. The order matters: the tests on the
 * destination's ending and on folders come after the one that rules out an empty destination.
 * Paths are compared by the file they lead to, not by their spelling.
 */
#include "encoder/EncodeChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace EncodeChecks
{

bool isSameFile(const QString &a, const QString &b)
{
    // An empty path, such as the audio source of an encode without sound, names no file and
    // therefore matches nothing.
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa {
    };
    struct stat sb {
    };
    // A destination that does not exist yet fails here and counts as a different file, which is
    // the ordinary case of a new output.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // An inode number is unique only within its device, so both must agree. Hard links under
    // different names match too.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<Refusal> check(const Request &request)
{
    const QString &source = request.source;
    const QString &destination = request.destination;
    if (!request.sourceAccepted || source.isEmpty())
        return Refusal{QStringLiteral("No source file"),
                       QStringLiteral("You have not selected a source file.")};
    if (!QFileInfo::exists(source))
        return Refusal{QStringLiteral("Source File Not Found"),
                       QStringLiteral("The source file could not be found.")};
    if (destination.isEmpty())
        return Refusal{QStringLiteral("No destination file"),
                       QStringLiteral("You have not chosen a destination file.")};
    // Lower case lets "Film.MP4" pass; "film.mpeg4" yields "peg4" and is refused.
    const QString extension = destination.right(4).toLower();
    if (destination.size() < 4 ||
        (extension != QLatin1String(".mkv") && extension != QLatin1String(".mp4")))
        return Refusal{QStringLiteral("Invalid destination filename"),
                       QStringLiteral("Destination filename must end in .mkv or .mp4")};
    // A folder would only fail at the very end, after an overwrite question about it.
    if (QFileInfo(destination).isDir())
        return Refusal{QStringLiteral("Destination is a folder"),
                       QStringLiteral("%1 is a folder, not a file. Choose a file name for the "
                                      "destination, ending in .mkv or .mp4.")
                           .arg(QDir::toNativeSeparators(destination))};
    // The encoder would truncate a file it is still reading, and the overwrite question
    // speaks of the destination only: the original would be lost without warning.
    if (isSameFile(destination, source) || isSameFile(destination, request.audioSource))
        return Refusal{
            QStringLiteral("Invalid destination file"),
            QStringLiteral(
                "The destination is one of the source files. Choose another destination.")};
    if (request.x264Path.isEmpty())
        return Refusal{
            QStringLiteral("Encoder not found"),
            QStringLiteral(
                "Tessor's x264 encoder is missing from its installation. Reinstall Tessor.")};
    return std::nullopt;
}

} // namespace EncodeChecks

/*
 * Tests an encode request step by step and returns the first refusal, as a translated title and
 * text, or nothing when every test passes. The order matters: the source must be named and exist
 * before the destination is looked at, and the destination's name is settled before the file
 * system is asked about it. The tests read file metadata only and change nothing on disk.
 */
#include "encoder/EncodeChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace EncodeChecks
{

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa {
    };
    struct stat sb {
    };
    // Device and inode are compared instead of the path texts, so a symlink, a hard link or
    // another spelling of the path still counts as the same file. A path that cannot be examined,
    // such as a destination not yet written, matches nothing.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<Refusal> check(const Request &request)
{
    const QString &source = request.source;
    const QString &destination = request.destination;
    if (!request.sourceAccepted || source.isEmpty())
        return Refusal{
            QCoreApplication::translate("EncodeChecks", "No source file"),
            QCoreApplication::translate("EncodeChecks", "You have not selected a source file.")};
    // Acceptance was recorded earlier, so the file is looked for again here in case it has gone
    // since.
    if (!QFileInfo::exists(source))
        return Refusal{
            QCoreApplication::translate("EncodeChecks", "Source File Not Found"),
            QCoreApplication::translate("EncodeChecks", "The source file could not be found.")};
    if (destination.isEmpty())
        return Refusal{
            QCoreApplication::translate("EncodeChecks", "No destination file"),
            QCoreApplication::translate("EncodeChecks", "You have not chosen a destination file.")};
    // Lower-cased for the comparison alone: "Film.MKV" passes, and the destination itself keeps
    // its spelling.
    const QString extension = destination.right(4).toLower();
    if (destination.size() < 4 ||
        (extension != QLatin1String(".mkv") && extension != QLatin1String(".mp4")))
        return Refusal{QCoreApplication::translate("EncodeChecks", "Invalid destination filename"),
                       QCoreApplication::translate(
                           "EncodeChecks", "Destination filename must end in .mkv or .mp4")};
    // A folder would only fail at the very end, after an overwrite question about it.
    if (QFileInfo(destination).isDir())
        return Refusal{QCoreApplication::translate("EncodeChecks", "Destination is a folder"),
                       QCoreApplication::translate(
                           "EncodeChecks", "%1 is a folder, not a file. Choose a file name for the "
                                           "destination, ending in .mkv or .mp4.")
                           .arg(QDir::toNativeSeparators(destination))};
    // The encoder would truncate a file it is still reading, and the overwrite question
    // speaks of the destination only: the original would be lost without warning.
    if (isSameFile(destination, source) || isSameFile(destination, request.audioSource))
        return Refusal{
            QCoreApplication::translate("EncodeChecks", "Invalid destination file"),
            QCoreApplication::translate(
                "EncodeChecks",
                "The destination is one of the source files. Choose another destination.")};
    if (request.x264Path.isEmpty())
        return Refusal{
            QCoreApplication::translate("EncodeChecks", "Encoder not found"),
            QCoreApplication::translate(
                "EncodeChecks",
                "Tessor's x264 encoder is missing from its installation. Reinstall Tessor.")};
    return std::nullopt;
}

} // namespace EncodeChecks

/*
 * Makes a conversion's empty files under one shared random stem, and deletes such files. create()
 * lets mkstemps pick the AIFF's name, then claims the sibling names; a taken sibling costs a new
 * draw, while other errors end the attempt. The caller gets the complete set or an error with no
 * paths.
 */
#include "audio/AudioTemporaryFiles.h"

#include "platform/TextReadings.h"

#include <QDir>
#include <QFile>

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace AudioTemporaryFiles
{

namespace
{
const char aiffSuffix[] = ".aiff";
// A clash of the AAC twin means someone else holds that name; a few fresh draws settle it.
constexpr int maximumDraws = 100;

// Creates `path` empty and exclusively, mode 0600.
bool reserve(const QString &path, int *error)
{
    // O_EXCL makes the open fail with EEXIST when the name exists, even as a dangling link, so
    // nothing already there is opened or followed.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    ::close(fd);
    return true;
}
} // namespace

Pair create(const QString &directory, bool withMark)
{
    Pair pair;
    pair.directory = directory;
    const QByteArray pattern =
        QFile::encodeName(QDir(directory).filePath(QStringLiteral("Tessor.XXXXXX.aiff")));
    for (int draw = 0; draw < maximumDraws; ++draw) {
        QByteArray name = pattern; // mkstemps fills the X's in place
        // sizeof counts the closing zero byte, hence 6 - 1 = 5 characters kept after the X's; the
        // pattern must end in this same suffix.
        const int aiff = ::mkstemps(name.data(), static_cast<int>(sizeof aiffSuffix - 1));
        if (aiff < 0) {
            pair.error = qt_error_string(errno);
            return pair;
        }
        ::close(aiff);
        const QString aiffPath = QFile::decodeName(name);
        const QString stem = TextReadings::pathWithoutExtension(aiffPath);
        const QString aacPath = stem + ".aac";
        const QString pendingPath = stem + ".converting";
        int twinError = 0;
        if (!reserve(aacPath, &twinError)) {
            ::unlink(name.constData());
        } else if (withMark && !reserve(pendingPath, &twinError)) {
            ::unlink(name.constData());
            remove(aacPath);
        } else {
            pair.aiffPath = aiffPath;
            pair.aacPath = aacPath;
            if (withMark)
                pair.pendingPath = pendingPath;
            return pair;
        }
        // The files of this draw are already unlinked here, so trying again leaves nothing behind.
        if (twinError != EEXIST) {
            pair.error = qt_error_string(twinError);
            return pair;
        }
    }
    pair.error = QCoreApplication::translate("AudioTemporaryFiles", "no unused name was found");
    return pair;
}

void remove(const QString &path)
{
    // An empty path is accepted because a conversion step without a spent file passes one.
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace AudioTemporaryFiles

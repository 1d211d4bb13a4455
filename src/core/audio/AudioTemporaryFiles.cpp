#include "audio/AudioTemporaryFiles.h"

#include "platform/TextReadings.h"

#include <QDir>
#include <QFile>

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
} // namespace

Pair create(const QString &directory)
{
    Pair pair;
    pair.directory = directory;
    const QByteArray pattern =
        QFile::encodeName(QDir(directory).filePath(QStringLiteral("Tessor.XXXXXX.aiff")));
    for (int draw = 0; draw < maximumDraws; ++draw) {
        QByteArray name = pattern; // mkstemps fills the X's in place
        const int aiff = ::mkstemps(name.data(), static_cast<int>(sizeof aiffSuffix - 1));
        if (aiff < 0) {
            pair.error = qt_error_string(errno);
            return pair;
        }
        ::close(aiff);
        const QString aiffPath = QFile::decodeName(name);
        const QString aacPath = TextReadings::pathWithoutExtension(aiffPath) + ".aac";
        const int aac = ::open(QFile::encodeName(aacPath).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (aac >= 0) {
            ::close(aac);
            pair.aiffPath = aiffPath;
            pair.aacPath = aacPath;
            return pair;
        }
        const int aacError = errno;
        ::unlink(name.constData());
        if (aacError != EEXIST) {
            pair.error = qt_error_string(aacError);
            return pair;
        }
    }
    pair.error = QStringLiteral("no unused name was found");
    return pair;
}

void remove(const QString &path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace AudioTemporaryFiles

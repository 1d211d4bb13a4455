/*
 * walk turns the chosen folder into a clean absolute path and hands it to a Walker, which goes
 * down depth first: it lists a folder, sorts and stores its videos, then recurses into its
 * subfolders. Identity rests on device and inode rather than on paths, and a folder's key enters
 * `visited` before the folder is read, which is what ends a cycle of links. A folder that is
 * passed over becomes an entry in the result with its reason. videoPatterns builds name patterns
 * of the kind the walk takes in its options.
 */
#include "queue/FolderWalk.h"

#include "VideoTypes.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

namespace FolderWalk
{

namespace
{

// A folder is known by its device and inode: a link, a bind mount or another path to the
// same folder is the same folder.
using FolderKey = std::pair<quint64, quint64>;

// Both numbers are needed: an inode number is unique only within its device, so folders on two
// disks can share one.
FolderKey keyOf(const struct stat &st)
{
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

struct Walker {
    // Held by reference, so the Options must outlive the Walker; both live within one call of
    // walk.
    const Options &options;
    QList<QRegularExpression> patterns;
    QSet<FolderKey> visited;
    bool hasExcluded = false;
    FolderKey excluded{};
    QCollator collator;
    Result result;

    explicit Walker(const Options &o) : options(o)
    {
        for (const QString &pattern : o.patterns)
            patterns << QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
        // The C locale compares code points alone, numbers included: a library under it is
        // still sorted as a person reads it.
        if (QLocale().language() == QLocale::C)
            collator.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        struct stat st {
        };
        // An excluded path that is empty, missing or no folder leaves hasExcluded false, and no
        // subfolder is held back.
        if (!o.excluded.isEmpty() && ::stat(QFile::encodeName(o.excluded).constData(), &st) == 0 &&
            S_ISDIR(st.st_mode)) {
            hasExcluded = true;
            excluded = keyOf(st);
        }
    }

    // Without a flag (nullptr) the walk cannot be cancelled and runs to its end.
    bool cancelled() const { return options.cancelled && options.cancelled->load(); }

    bool isVideo(const QString &name) const
    {
        // The wildcard is matched against the whole name: "*.mkv" takes "a.MKV" but not
        // "a.mkv.part".
        for (const QRegularExpression &pattern : patterns) {
            if (pattern.match(name).hasMatch())
                return true;
        }
        return false;
    }

    void skip(const QString &folder, const QString &why) { result.skipped.append({folder, why}); }

    // The caller has checked that the folder is not read yet and is not too deep.
    void read(const QString &folder, int depth)
    {
        // A cancel is noticed on entering a folder and before each subfolder, not between entries:
        // a folder once opened is listed to its end and its videos are kept.
        if (cancelled()) {
            result.cancelled = true;
            return;
        }
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir) {
            skip(folder, QCoreApplication::translate("FolderWalk", "could not be read (%1)")
                             .arg(QString::fromLocal8Bit(strerror(errno))));
            return;
        }
        QStringList files;
        QList<std::pair<QString, FolderKey>> folders;
        errno = 0;
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            // Hidden entries are the system's or a program's ("._ep1.mkv" is no video).
            if (name.startsWith(QLatin1Char('.')))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            struct stat st {
            };
            // Through links: a link to a video or a folder counts as what it names; a link
            // to nothing is nothing.
            if (::stat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            // What is neither a folder nor a regular file, such as a socket or a pipe, passes all
            // three tests and is not counted.
            if (S_ISDIR(st.st_mode))
                folders.append({path, keyOf(st)});
            else if (S_ISREG(st.st_mode) && isVideo(name))
                files << path;
            else if (S_ISREG(st.st_mode))
                ++result.otherFiles;
        }
        const int readError = errno;
        ::closedir(dir);
        if (readError != 0)
            skip(folder,
                 QCoreApplication::translate("FolderWalk", "could not be read to its end (%1)")
                     .arg(QString::fromLocal8Bit(strerror(readError))));

        // readdir promises no order, so without the sort the result could differ from one disk to
        // another.
        std::sort(files.begin(), files.end(), [this](const QString &a, const QString &b) {
            return collator.compare(a, b) < 0;
        });
        result.files << files;
        // This order also decides which path is used when two names here lead to one folder: the
        // first is read, the second is noted as a link.
        std::sort(folders.begin(), folders.end(), [this](const auto &a, const auto &b) {
            return collator.compare(a.first, b.first) < 0;
        });
        for (const auto &[path, key] : folders) {
            if (cancelled()) {
                result.cancelled = true;
                return;
            }
            // Tested before `visited`, so the destination is reported as such however often it is
            // met. Only subfolders are compared: a chosen folder that is itself the destination is
            // still read.
            if (hasExcluded && key == excluded) {
                skip(path, QCoreApplication::translate(
                               "FolderWalk", "the folder the encoded files go to; not read"));
                continue;
            }
            if (visited.contains(key)) {
                skip(path, QCoreApplication::translate(
                               "FolderWalk", "a link to a folder read already; not read again"));
                continue;
            }
            // With maxDepth 8, a subfolder of a folder at depth 7 is read (8 is not above 8) and
            // one at depth 8 is not. A folder turned away here does not enter `visited`, so a
            // shorter path to it can still have it read.
            if (depth + 1 > options.maxDepth) {
                skip(path,
                     QCoreApplication::translate(
                         "FolderWalk",
                         "below the depth limit (%1 levels under the chosen folder); not read")
                         .arg(options.maxDepth));
                continue;
            }
            visited.insert(key);
            read(path, depth + 1);
        }
    }
};

} // namespace

Result walk(const QString &root, const Options &options)
{
    Walker walker(options);
    const QString folder = QDir::cleanPath(QDir(root).absolutePath());
    struct stat st {
    };
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        walker.skip(folder,
                    QCoreApplication::translate("FolderWalk", "not found, or not a folder"));
        return walker.result;
    }
    // read registers only the subfolders it enters, so the root's key is added here; otherwise a
    // link back to the root would read it a second time.
    walker.visited.insert(keyOf(st));
    walker.read(folder, 0);
    // A member of a local object is not moved on return by itself; without std::move the lists
    // would be copied.
    return std::move(walker.result);
}

QStringList videoPatterns()
{
    const QMimeDatabase database;
    QStringList patterns;
    const QStringList types =
        QString::fromLatin1(TESSOR_VIDEO_MIME_TYPES).split(u',', Qt::SkipEmptyParts);
    for (const QString &name : types) {
        const QMimeType type = database.mimeTypeForName(name);
        for (const QString &pattern : type.globPatterns()) {
            // Several types can share a pattern; each is kept once, so a name is not tested twice
            // against the same one.
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

} // namespace FolderWalk

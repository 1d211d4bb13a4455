/*
 * Reduces a drop or a command-line argument to one absolute local path, or to a refusal with title
 * and text. An argument first becomes an address in urlFromArgument(), so both ways end in the
 * checks of fromUrls(). Whether the file can be read or holds video is not looked at here.
 */
#include "desktop/FileIntake.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace FileIntake
{

namespace
{

// A function, not a constant: a translation is loaded after static initialisation.
QString accepts()
{
    return QCoreApplication::translate(
        "FileIntake",
        "Tessor takes one video file on this computer as the source, or one file with sound "
        "dropped on the audio source.");
}

// The path stays empty, which is what accepted() goes by.
Intake refuse(const QString &title, const QString &why)
{
    return Intake{{}, title, why + QLatin1Char(' ') + accepts()};
}

QString shown(const QUrl &url)
{
    // toDisplayString() leaves out a password the address may carry.
    return url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
}

} // namespace

Intake fromUrls(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return refuse(QCoreApplication::translate("FileIntake", "Nothing to open"),
                      QCoreApplication::translate("FileIntake", "No file was given."));
    if (urls.size() > 1)
        return refuse(
            QCoreApplication::translate("FileIntake", "Only one file at a time"),
            QCoreApplication::translate("FileIntake", "%1 items were dropped.").arg(urls.size()));
    const QUrl &url = urls.constFirst();
    if (!url.isLocalFile())
        return refuse(QCoreApplication::translate("FileIntake", "Not a local file"),
                      QCoreApplication::translate("FileIntake",
                                                  "\u201c%1\u201d is not a file on this computer.")
                          .arg(shown(url)));
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone is refused here too.
    if (!info.exists())
        return refuse(
            QCoreApplication::translate("FileIntake", "File not found"),
            QCoreApplication::translate("FileIntake", "\u201c%1\u201d does not exist.").arg(path));
    if (info.isDir())
        return refuse(
            QCoreApplication::translate("FileIntake", "A folder cannot be encoded"),
            QCoreApplication::translate("FileIntake", "\u201c%1\u201d is a folder.").arg(path));
    return Intake{info.absoluteFilePath(), {}, {}};
}

QUrl urlFromArgument(const QString &argument, const QString &workingDirectory)
{
    // An address with a scheme (file:, https:, ...) is taken as one; anything else is a path,
    // even when it holds a colon.
    QUrl asUrl(argument, QUrl::StrictMode);
    // A one-letter scheme is taken for a drive, so C:/a.mkv stays a path; so does take:2.mkv,
    // which has no ":/". An https address passes here and is refused later by fromUrls().
    if (asUrl.isValid() && asUrl.scheme().size() > 1 && argument.contains(QLatin1String(":/")))
        return asUrl;
    // With /videos as workingDirectory, a.mkv becomes the address of /videos/a.mkv; an absolute
    // path ignores workingDirectory.
    return QUrl::fromLocalFile(QDir(workingDirectory).absoluteFilePath(argument));
}

Intake fromArgument(const QString &argument, const QString &workingDirectory)
{
    return fromUrls({urlFromArgument(argument, workingDirectory)});
}

} // namespace FileIntake

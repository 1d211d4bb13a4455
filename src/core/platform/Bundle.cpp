/*
 * Finds helper programs by bare name, trying PATH before the helpers' folder. The folder is worked
 * out anew on every lookup, so an override takes effect at once.
 */
#include "platform/Bundle.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
QString &overriddenDirectory()
{
    static QString dir;
    return dir;
}
} // namespace

namespace Bundle
{

QString directory()
{
    // An empty override counts as none, so setDirectory with an empty string brings the configured
    // folder back.
    if (!overriddenDirectory().isEmpty())
        return overriddenDirectory();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(InstallLayout::libexecFromBin()));
}

void setDirectory(const QString &dir)
{
    overriddenDirectory() = dir;
}

QString pathForResource(const QString &name)
{
    // A slash would let a name such as "../x" leave the folder.
    if (name.isEmpty() || name.contains('/'))
        return {};
    const QFileInfo info(QDir(directory()).filePath(name));
    if (info.isFile() && info.isExecutable())
        return info.absoluteFilePath();
    return {};
}

QString findExecutable(const QString &name)
{
    QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return pathForResource(name);
}

} // namespace Bundle

#include "platform/WholeFile.h"

#include <QSaveFile>

namespace WholeFile
{

QString write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered on purpose. A buffered QSaveFile keeps small writes in memory and only hands
    // them to the system when commit() closes the file; a failure there (a full disk) is not
    // seen by commit(), which then renames the empty temporary file over the old one and
    // returns true. Written straight through, the failure happens in write(), QSaveFile
    // remembers it, and commit() throws the temporary file away instead.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write the disk takes only part of reports no error; the next one, for the rest, gets
    // the system's reason (ENOSPC) and makes QSaveFile refuse to commit.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace WholeFile

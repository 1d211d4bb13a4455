#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file with new contents as one step: the file afterwards holds either all of
// `bytes` or exactly what it held before, never a part or nothing.
namespace WholeFile
{

// A null string on success; otherwise why the file could not be written (the system's own
// words, such as "No space left on device"), and the old file is left as it was.
QString write(const QString &path, const QByteArray &bytes);

} // namespace WholeFile

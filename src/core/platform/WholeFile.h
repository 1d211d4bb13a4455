#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Replaces a file with new contents as one step: the file afterwards holds either all of
// `bytes` or exactly what it held before, never a part or nothing.
namespace WholeFile
{

// A null string on success; otherwise why the file could not be written (the system's own
// words, such as "No space left on device"), and the old file is left as it was.
QString write(const QString &path, const QByteArray &bytes);

// Reads a small file the user names (a preset, a settings record): a regular file only, never
// a device, pipe or folder that would give bytes for ever or never, and at most `limit`
// bytes, refused at once with its size when larger. Nothing with `error` saying why.
std::optional<QByteArray> readSmall(const QString &path, qint64 limit, QString *error);

} // namespace WholeFile

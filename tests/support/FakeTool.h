#pragma once

#include <QByteArray>
#include <QString>

// Writes `script` (with its own "#!" line) to `path` and makes it executable by its owner
// only: the small recording or misbehaving tools tests put in a bundle or on the PATH.
// False when the file could not be written.
bool writeExecutable(const QString &path, const QByteArray &script);

#pragma once

#include <QPair>
#include <QSet>

// Which of some files a process holds open for writing now, read from /proc: each
// descriptor of each process the user may look at (/proc/PID/fd), compared by device and
// inode, and its open flags (/proc/PID/fdinfo). A recorder that writes in bursts with long
// pauses keeps its file open, so a file that holds still is not yet complete while one does.
// Processes of other users cannot be looked at and count as not writing.
namespace OpenForWriting
{
using FileId = QPair<quint64, quint64>; // device, inode

QSet<FileId> among(const QSet<FileId> &files);
} // namespace OpenForWriting

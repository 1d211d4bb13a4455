#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// The videos in a folder and its subfolders, for Add Folder: a plain walk a test can drive,
// safe to run off the main thread (it touches no widget and no shared state). It follows
// links to folders but reads each folder once, so a link back up the tree ends there; it
// stops at a depth limit; a folder it cannot read is noted with the reason and the walk goes
// on with the rest.
namespace FolderWalk
{

struct Options {
    // Name patterns ("*.mkv") a video matches, compared without regard to case.
    QStringList patterns;
    // Levels of subfolders read below the chosen folder (0: the folder's own files only).
    int maxDepth = 8;
    // A folder inside the tree that is not read: where the encoded files go.
    QString excluded;
    // Set from another thread to end the walk early; what was found so far is returned.
    const std::atomic_bool *cancelled = nullptr;
};

struct Skipped {
    QString folder; // absolute path
    QString why;    // in words for the summary
};

struct Result {
    // Absolute paths: each folder's videos by name (numbers in names in their order, so
    // "ep2" comes before "ep10"), then each of its subfolders in the same order.
    QStringList files;
    // Folders not read, with why: unreadable, a link to a folder read already, too deep, the
    // destination.
    QList<Skipped> skipped;
    // Files the patterns left out (pictures, subtitles, notes); hidden files are not counted.
    int otherFiles = 0;
    bool cancelled = false;
};

Result walk(const QString &root, const Options &options);

// The name patterns of the video types the desktop entry says the app opens, as the system's
// MIME database knows them.
QStringList videoPatterns();

} // namespace FolderWalk

#pragma once

#include <QString>

// The files one audio conversion works through, all in the app's temporary folder: the
// uncompressed AIFF that avconv writes, the AAC that afconvert makes from it, and the mark
// of a conversion still under way.
namespace AudioTemporaryFiles
{

struct Pair {
    QString aiffPath; // <directory>/Tessor.XXXXXX.aiff
    QString aacPath;  // the same name ending in .aac
    // The same name ending in .converting: there while the AAC is being made, so that an
    // encoder started beside the conversion knows when the AAC is whole (it waits while
    // this file exists). One conversion has one mark, however many pairs it makes: empty
    // for the pairs made without one.
    QString pendingPath;
    QString directory; // where they were to be made
    QString error;     // why the pair could not be made, when aiffPath is empty
};

// Creates the three files empty (mode 0600) under fresh names, the mark only `withMark`. The
// AAC name is reserved: in a shared temporary directory anyone who sees the AIFF could
// otherwise place a link of that name and have the converter write through it. A name whose
// AAC twin is taken is given up and another drawn.
Pair create(const QString &directory, bool withMark = true);

// Removes the file when it is there; a missing file is not an error.
void remove(const QString &path);

} // namespace AudioTemporaryFiles

#pragma once

#include <QString>

// The pair of files one audio conversion works through, both in the app's temporary folder:
// the uncompressed AIFF that avconv writes and the AAC that afconvert makes from it.
namespace AudioTemporaryFiles
{

struct Pair {
    QString aiffPath;  // <directory>/Tessor.XXXXXX.aiff
    QString aacPath;   // the same name ending in .aac
    QString directory; // where they were to be made
    QString error;     // why the pair could not be made, when aiffPath is empty
};

// Creates both files empty (mode 0600) under fresh names. The AAC name is reserved as well:
// in a shared temporary directory anyone who sees the AIFF could otherwise place a link of
// that name and have the converter write through it. A name whose AAC twin is taken is
// given up and another drawn.
Pair create(const QString &directory);

// Removes the file when it is there; a missing file is not an error.
void remove(const QString &path);

} // namespace AudioTemporaryFiles

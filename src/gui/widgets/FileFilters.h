#pragma once

#include <QStringList>

// The name filters of the open panels, first the one the panel starts with, "All Files"
// last: the source's are the video types the desktop entry says the app opens, the audio
// source's add the usual audio files to them.
namespace FileFilters
{

QStringList videos();
QStringList audioSources();

// The glob patterns of the given MIME types, as the system's MIME database knows them, each
// once and in order; unknown types give none.
QStringList patternsOf(const QStringList &mimeTypes);

} // namespace FileFilters

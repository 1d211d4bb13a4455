#pragma once

#include <QString>

// The files a watch takes for videos: the types the desktop entry opens (video/mp4,
// video/x-matroska, ...), recognised by their extension through the system's MIME database,
// and never a hidden file (Tessor's own temporaries, `.tessor-*`, and many downloaders'
// partial files are hidden).
namespace VideoFileTypes
{
bool isVideoName(const QString &fileName);
} // namespace VideoFileTypes

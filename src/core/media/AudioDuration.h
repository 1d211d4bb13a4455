#pragma once

#include <QString>

// How long a file's first audio track lasts: a separate audio source may outlast the video,
// and the file's audio runs to its end.
namespace AudioDuration
{

// The mediainfo argument that prints the duration of each audio track in milliseconds, one
// line each.
QString informArgument();
// The first line of that output, in seconds; 0 when it holds no positive number.
double fromInform(const QString &output);
// The duration of `path`'s first audio track through the bundled mediainfo; 0 when unknown.
double probe(const QString &path);

} // namespace AudioDuration

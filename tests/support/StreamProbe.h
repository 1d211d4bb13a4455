#pragma once

#include <QString>

// What Debian's ffprobe says of a file's streams, to check what a job wrote.
namespace StreamProbe
{

// The entries asked for (e.g. "stream=codec_name,width,height") of the streams `select`
// picks ("v:0", "a", ...; empty: every stream), one stream a line, values comma-separated; empty
// when there is no such stream, "ffprobe did not finish" when it hung.
QString streams(const QString &path, const QString &select, const QString &entries);

// The first video stream as "codec,width,height", e.g. "h264,160,96".
QString video(const QString &path);

} // namespace StreamProbe

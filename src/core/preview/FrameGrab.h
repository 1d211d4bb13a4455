#pragma once

#include "sample/SamplePlan.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// ffmpeg's readings of single frames, for the preview: the bundled ffmpeg's arguments and what
// its output says. Times are whole milliseconds, written with a dot ("83.250"), so that the
// same time reaches every run as the same text. ffmpeg seeks before its input (decoding from
// the keyframe before and dropping the frames before the time), so "the frame at T" is the
// first frame at or after T; a sample that starts at S holds that frame as its frame number
// (the frames from S to before T), which frameCountArguments counts with the same seek.
namespace FrameGrab
{

// "83.250" for 83250 ms.
QString secondsText(qint64 milliseconds);

// The source's frame at `position`, as a PNG at `png`, exactly as ffmpeg converts it.
QStringList sourceFrameArguments(const QString &source, qint64 position, const QString &png);

// Prints how many frames of the source come from `from` up to, not including, the frame at
// `position` (readFrameCount).
QStringList frameCountArguments(const QString &source, qint64 from, qint64 position);
// The last "frame=N" of ffmpeg's progress report; nothing without one.
std::optional<qint64> readFrameCount(const QByteArray &output);

// The picture size a PNG's header gives; invalid for anything else.
QSize pngSize(const QByteArray &png);

// Frame number `index` (from 0) of `file`, as a PNG at `png`.
QStringList numberedFrameArguments(const QString &file, qint64 index, const QString &png);

// The stretch encoded to show the frame at `position` of a source `duration` ms long (0 when
// unknown): two seconds with the frame in their middle where the source allows it
// (SamplePlan::around), so that it is encoded as a job encodes most frames rather than as the
// keyframe a sample begins with; its start falls on a whole millisecond.
SampleSpan sampleSpan(qint64 position, qint64 duration);
// That stretch's start in ms.
qint64 sampleStart(qint64 position, qint64 duration);

} // namespace FrameGrab

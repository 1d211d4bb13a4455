#pragma once

#include "sample/SamplePlan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Samples that start at the source's own keyframes. A sample that starts between two of them
// has every frame from the keyframe before it decoded and thrown away first: up to ten
// seconds of the source where its keyframes are far apart, the cost of the seek rather than
// of the sample, and x264 waits meanwhile, which would count as its own time. One ffprobe run
// looks at the first video packet of each sample's start (the keyframe a seek there lands
// on), and a sample that can move back to it by no more than its own length does.
namespace KeyframeStarts
{

// ffprobe's arguments (after the program) for `spans` of `source`.
QStringList arguments(const QString &source, const QList<SampleSpan> &spans);

// `spans` moved to the keyframes in ffprobe's `output` (one "time,flags" line per span), each
// no further back than its own length and half the room before it (to the end of the nearest
// of `spans` and `taken` before it, or the file's start), and never onto the one before it; a span
// without a keyframe found stays where it is. Starts are rounded up to the millisecond, so that the
// seek lands on that keyframe and not the one before.
QList<SampleSpan> snapped(const QList<SampleSpan> &spans, const QByteArray &output,
                          const QList<SampleSpan> &taken = {});

} // namespace KeyframeStarts

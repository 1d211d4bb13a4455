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
// looks, for each sample, at the first video packet a seek to its start lands on (the
// keyframe before it) and at the one a seek to the furthest it may move lands on (the last
// keyframe before that), and the sample moves to the nearer of them. It may move by half the
// room to its neighbours (the other samples, those `taken` by an earlier round, the file's
// ends) on either side, so that it stays in its own stretch of the source and, nearest
// either way, no nearer its start than its end on the whole.
namespace KeyframeStarts
{

// ffprobe's arguments (after the program) for `spans` of a `source` of `duration` seconds.
QStringList arguments(const QString &source, const QList<SampleSpan> &spans,
                      const QList<SampleSpan> &taken, double duration);

// `spans` moved to the keyframes in ffprobe's `output` (two "time,flags" lines per span); a
// span without a keyframe within its reach stays where it is. Starts are rounded up to the
// millisecond, so that a seek lands on that keyframe and not the one before.
QList<SampleSpan> snapped(const QList<SampleSpan> &spans, const QByteArray &output,
                          const QList<SampleSpan> &taken, double duration);

} // namespace KeyframeStarts

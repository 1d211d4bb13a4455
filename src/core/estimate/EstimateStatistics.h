#pragma once

#include "estimate/Estimate.h"
#include "sample/EncoderSummary.h"
#include "sample/SamplePlan.h"

#include <QList>
#include <optional>

// From what the samples measured to the estimate of the whole file and its band: the
// arithmetic alone, so a test can drive it with figures of its own.
namespace EstimateStatistics
{

// One sample as it was measured: x264's summary of each of its passes, and what the sample
// muxed into the job's container held.
struct Sample {
    SampleSpan span;
    QList<EncoderSummary> passes;
    qint64 videoBytes = 0;     // the video's packets in the muxed sample
    qint64 audioBytes = 0;     // the audio's packets
    double audioSeconds = 0.0; // how long its audio lasts
    qint64 overheadBytes = 0;  // the muxed sample's size less its packets
    double seconds = 0.0;      // how long the muxed sample lasts
};

// What the whole file is known to be before any sample.
struct Whole {
    double seconds = 0.0;      // the video's duration
    qint64 frames = 0;         // the frames x264 will encode
    double audioSeconds = 0.0; // 0: no audio
    // A bitrate job's video is what x264's two passes make of the bitrate: bytes known.
    std::optional<qint64> videoBytes;
    // An audio mode with a bitrate gives its size exactly.
    std::optional<qint64> audioBytes;
    // The frames between forced keyframes (x264's --keyint, 250 unless told); 0 for none.
    int keyint = 250;
    // What the container adds to a file whatever its length (its headers), measured on a
    // mux of a few frames.
    qint64 fixedOverheadBytes = 0;
};

// The two-sided 95 % quantile of Student's t with `degrees` degrees of freedom.
double studentT95(int degrees);

// The whole file from its samples. Each sample began with a keyframe the whole encode does not
// have there: that frame counts as one of the sample's other frames, and the whole file gets
// the keyframes x264 forces every `keyint` frames where no scene cut came first (the rate of
// the samples' own scene cuts says how often one does). The band holds the samples' spread
// (Student's t over their number, less for a larger share of the file sampled) and a floor
// for what sampling cannot see. Nothing without a sample that encoded a frame.
std::optional<Estimate> combine(const QList<Sample> &samples, const Whole &whole);

} // namespace EstimateStatistics

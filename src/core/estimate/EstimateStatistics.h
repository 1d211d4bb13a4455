#pragma once

#include "estimate/Estimate.h"
#include "sample/SamplePlan.h"

#include <QList>
#include <optional>

// From what the samples measured to the estimate of the whole file and its band: the
// arithmetic alone, so a test can drive it with figures of its own.
namespace EstimateStatistics
{

// One sample as the file of the samples holds it.
struct Sample {
    SampleSpan span;
    qint64 frames = 0;
    qint64 videoBytes = 0;      // its frames' packets
    qint64 firstFrameBytes = 0; // the keyframe it starts with
    qint64 keyframes = 0;       // those after the first: x264's scene cuts
    qint64 audioBytes = 0;      // the job's audio over the same stretch
    double audioSeconds = 0.0;
};

// One run of x264 over samples (one per pass and round of samples): its frames, its seconds
// per frame once it ran (EncoderSummary::steadySecondsPerFrame) and its whole time.
struct Run {
    int pass = 1;
    qint64 frames = 0;
    double secondsPerFrame = 0.0;
    double seconds = 0.0;
};

// What the mux of the samples measured of the container.
struct Container {
    qint64 overheadBytes = 0; // the muxed samples less their packets
    double seconds = 0.0;     // the muxed samples' length
    // What the container adds to a file whatever its length (its headers), measured on a
    // mux of one frame.
    qint64 fixedOverheadBytes = 0;
    // The job's remux: ffmpeg's start, and the seconds of file muxed per second; 0 for a
    // file that x264 writes alone.
    double muxStartSeconds = 0.0;
    double muxSpeed = 0.0;
};

// What the whole file is known to be before any sample.
struct Whole {
    double seconds = 0.0;      // the video's duration
    qint64 frames = 0;         // the frames x264 will encode
    double audioSeconds = 0.0; // 0: no audio
    int passes = 1;
    // A bitrate job's video is what x264's two passes make of the bitrate: bytes known.
    std::optional<qint64> videoBytes;
    // An audio mode with a bitrate gives its size exactly.
    std::optional<qint64> audioBytes;
    // The frames between forced keyframes (x264's --keyint, 250 unless told); 0 for none.
    int keyint = 250;
};

// The two-sided 95 % quantile of Student's t with `degrees` degrees of freedom.
double studentT95(int degrees);

// The mean of `values` over a source of `duration` seconds, each value standing for the part
// of it nearer its sample's middle than any other's, and the half-width of its 95 % band.
// The samples are spread systematically, so their spread is read from neighbours (a change of
// scene counts once, not as though every sample could fall on either side of it, and a steady
// trend not at all), with Student's t over their number, less for a larger `share` sampled.
struct Spread {
    double mean = 0.0;
    double halfWidth = 0.0;
};
Spread stratified(const QList<SampleSpan> &spans, const QList<double> &values, double duration,
                  double share);

// Each sample's video bytes per frame, its first keyframe counted as one of its other frames
// (a sample of one frame, or of keyframes only, as it is).
QList<double> bytesPerFrame(const QList<Sample> &samples);

// Whether the samples' own spread of the video (`stratified`) is wider than what sampling
// cannot see anyway: more samples would narrow the band.
bool spreadIsWide(const QList<Sample> &samples, double duration);

// The whole file from its samples. Each sample began with a keyframe the whole encode does not
// have there: that frame counts as one of the sample's other frames, and the whole file gets
// the keyframes x264 forces every `keyint` frames where no scene cut came first (the rate of
// the samples' own scene cuts says how often one does). The band holds the samples' spread
// (`stratified`) and a floor for what sampling cannot see, and never reaches below what the
// samples themselves hold. The time is each pass's start, as its runs took it beside their
// frames, once, then every frame at the runs' steady pace, and the remux. Nothing without a
// sample that encoded a frame.
std::optional<Estimate> combine(const QList<Sample> &samples, const QList<Run> &runs,
                                const Container &container, const Whole &whole);

} // namespace EstimateStatistics

#include "estimate/EstimateStatistics.h"

#include <algorithm>
#include <cmath>

namespace EstimateStatistics
{

namespace
{

// What sampling cannot see, as a share of what it estimates: a sample encoded alone is not
// the same stretch inside the whole encode (its lookahead, its rate control's history), and
// the machine's load changes between the samples and the job.
constexpr double videoFloor = 0.04;
constexpr double audioFloor = 0.02;
constexpr double timeFloor = 0.15;
// x264's two passes meet a bitrate closely, but not exactly on a short or uneven source.
constexpr double bitrateFloor = 0.02;
// The keyframes added for the whole file are an estimate of their own.
constexpr double keyframeShare = 0.5;

struct Spread {
    double mean = 0.0;
    double halfWidth = 0.0; // of the mean, at 95 %
};

// The mean of `values` weighted by `weights` and the half-width of its 95 % band, for a
// sample of `share` of the whole (sampling without replacement narrows it).
Spread spreadOf(const QList<double> &values, const QList<double> &weights, double share)
{
    Spread spread;
    double total = 0.0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        spread.mean += values.at(i) * weights.at(i);
        total += weights.at(i);
    }
    if (total <= 0)
        return {};
    spread.mean /= total;
    const qsizetype n = values.size();
    if (n < 2)
        return spread;
    double squares = 0.0;
    for (const double value : values)
        squares += (value - spread.mean) * (value - spread.mean);
    const double deviation = std::sqrt(squares / static_cast<double>(n - 1));
    const double correction = std::sqrt(std::clamp(1.0 - share, 0.0, 1.0));
    spread.halfWidth = studentT95(static_cast<int>(n - 1)) * deviation /
                       std::sqrt(static_cast<double>(n)) * correction;
    return spread;
}

// Keyframes x264 forces in `frames` frames, every `keyint` unless a scene cut came first,
// scene cuts coming at `cutRate` per frame; the file's first frame is one too.
double forcedKeyframes(double frames, int keyint, double cutRate)
{
    if (keyint <= 0 || frames <= 0)
        return 1.0;
    if (cutRate <= 0)
        return std::ceil(frames / keyint);
    // A group of pictures ends at a cut (a rate of cuts per frame) or at keyint, whichever
    // comes first; the share that reach keyint is exp(-rate keyint).
    const double reach = std::exp(-cutRate * keyint);
    const double groupLength = (1.0 - reach) / cutRate;
    return 1.0 + frames / groupLength * reach;
}

qint64 bytesOf(double value)
{
    return static_cast<qint64>(std::llround(std::max(value, 0.0)));
}

} // namespace

double studentT95(int degrees)
{
    static constexpr double table[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                       2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                       2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                       2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    if (degrees < 1)
        return table[0];
    if (degrees <= 30)
        return table[degrees - 1];
    return 1.960 + 2.4 / degrees;
}

std::optional<Estimate> combine(const QList<Sample> &samples, const Whole &whole)
{
    QList<Sample> usable;
    for (const Sample &sample : samples) {
        if (!sample.passes.isEmpty() && sample.passes.last().frames > 0)
            usable.append(sample);
    }
    if (usable.isEmpty() || whole.seconds <= 0)
        return std::nullopt;

    double sampledSeconds = 0.0;
    qint64 sampledFrames = 0;
    for (const Sample &sample : usable) {
        sampledSeconds += sample.seconds > 0 ? sample.seconds : sample.span.seconds;
        sampledFrames += sample.passes.last().frames;
    }
    const double frameRate = sampledSeconds > 0 ? sampledFrames / sampledSeconds : 0.0;
    const double frames =
        whole.frames > 0 ? static_cast<double>(whole.frames) : whole.seconds * frameRate;
    const double share = std::clamp(sampledSeconds / whole.seconds, 0.0, 1.0);
    Estimate estimate;
    estimate.samples = static_cast<int>(usable.size());

    // The video: its bytes per frame, each sample's first keyframe counted as one of its
    // other frames, plus the keyframes the whole file has where the samples had none.
    double video = 0.0;
    double videoHalf = 0.0;
    if (whole.videoBytes) {
        video = static_cast<double>(*whole.videoBytes);
        videoHalf = bitrateFloor * video;
    } else {
        QList<double> perFrame;
        QList<double> weights;
        double keyframeBytes = 0.0;
        double keyframeSamples = 0.0;
        double otherBytes = 0.0;
        double otherFrames = 0.0;
        double cuts = 0.0;
        for (const Sample &sample : usable) {
            const EncoderSummary &summary = sample.passes.last();
            const double others =
                static_cast<double>(summary.predicted.count + summary.bidirectional.count);
            const double othersBytes =
                summary.predicted.count * summary.predicted.averageBytes +
                summary.bidirectional.count * summary.bidirectional.averageBytes;
            double bytes = static_cast<double>(sample.videoBytes);
            if (bytes <= 0)
                bytes = summary.videoBytes();
            // A sample of keyframes only (--keyint 1) has nothing to correct.
            if (summary.intra.count > 0 && others > 0) {
                bytes += othersBytes / others - summary.intra.averageBytes;
                keyframeBytes += summary.intra.averageBytes;
                keyframeSamples += 1;
                otherBytes += othersBytes;
                otherFrames += others;
                cuts += static_cast<double>(summary.intra.count - 1);
            }
            perFrame.append(bytes / static_cast<double>(summary.frames));
            weights.append(static_cast<double>(summary.frames));
        }
        const Spread spread = spreadOf(perFrame, weights, share);
        video = spread.mean * frames;
        videoHalf = spread.halfWidth * frames;
        if (keyframeSamples > 0 && otherFrames > 0) {
            const double extra = keyframeBytes / keyframeSamples - otherBytes / otherFrames;
            const double keyframes =
                forcedKeyframes(frames, whole.keyint, cuts / static_cast<double>(sampledFrames));
            const double added = std::max(extra, 0.0) * keyframes;
            video += added;
            videoHalf = std::hypot(videoHalf, keyframeShare * added);
        }
        videoHalf = std::hypot(videoHalf, videoFloor * video);
    }

    // The audio: its mode's bitrate, or what the samples' audio takes per second.
    double audio = 0.0;
    double audioHalf = 0.0;
    if (whole.audioSeconds > 0) {
        if (whole.audioBytes) {
            audio = static_cast<double>(*whole.audioBytes);
            audioHalf = 0.01 * audio;
        } else {
            QList<double> perSecond;
            QList<double> weights;
            for (const Sample &sample : usable) {
                if (sample.audioSeconds <= 0)
                    continue;
                perSecond.append(static_cast<double>(sample.audioBytes) / sample.audioSeconds);
                weights.append(sample.audioSeconds);
            }
            const Spread spread = spreadOf(perSecond, weights, share);
            audio = spread.mean * whole.audioSeconds;
            audioHalf = std::hypot(spread.halfWidth * whole.audioSeconds, audioFloor * audio);
        }
    }

    // The container: its headers once, and what it adds per second of the samples beyond
    // them.
    double perSecond = 0.0;
    double muxed = 0.0;
    for (const Sample &sample : usable) {
        perSecond += static_cast<double>(
            std::max<qint64>(sample.overheadBytes - whole.fixedOverheadBytes, 0));
        muxed += sample.seconds;
    }
    const double fileSeconds = std::max(whole.seconds, whole.audioSeconds);
    const double overhead = static_cast<double>(whole.fixedOverheadBytes) +
                            (muxed > 0 ? perSecond / muxed * fileSeconds : 0.0);
    const double overheadHalf = 0.2 * overhead;

    estimate.videoBytes = bytesOf(video);
    estimate.audioBytes = bytesOf(audio);
    estimate.overheadBytes = bytesOf(overhead);
    const double total = video + audio + overhead;
    const double half = std::hypot(videoHalf, audioHalf) + overheadHalf;
    estimate.bytes = bytesOf(total);
    estimate.lowBytes = bytesOf(total - half);
    estimate.highBytes = bytesOf(total + half);

    // The time: each pass's seconds per frame on the samples, by x264's own clock.
    const qsizetype passes = usable.first().passes.size();
    double seconds = 0.0;
    double secondsHalf = 0.0;
    for (qsizetype pass = 0; pass < passes; ++pass) {
        QList<double> perFrame;
        QList<double> weights;
        for (const Sample &sample : usable) {
            if (pass >= sample.passes.size() || !sample.passes.at(pass).isComplete())
                continue;
            const EncoderSummary &summary = sample.passes.at(pass);
            perFrame.append(1.0 / summary.fps);
            weights.append(static_cast<double>(summary.frames));
        }
        const Spread spread = spreadOf(perFrame, weights, share);
        seconds += spread.mean * frames;
        secondsHalf += spread.halfWidth * frames;
    }
    secondsHalf = std::hypot(secondsHalf, timeFloor * seconds);
    estimate.seconds = seconds;
    estimate.lowSeconds = std::max(seconds - secondsHalf, 0.0);
    estimate.highSeconds = seconds + secondsHalf;
    estimate.encodes = static_cast<int>(passes);
    return estimate;
}

} // namespace EstimateStatistics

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
// A sample's frames after its keyframe lean on it more than a whole file's frames do on
// theirs, so a short sample of a picture whose keyframes cost much more than the rest comes
// out small (7 % on a 15-second test picture at Very Fast, whose keyframes were a sixth of
// its 1-second samples): the band widens by three quarters of the share the samples' keyframes
// took.
constexpr double leaningShare = 0.75;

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

Spread stratified(const QList<SampleSpan> &spans, const QList<double> &values, double duration,
                  double share)
{
    Spread spread;
    const qsizetype n = std::min(spans.size(), values.size());
    if (n == 0 || !(duration > 0))
        return spread;
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&spans](qsizetype a, qsizetype b) { return spans.at(a).start < spans.at(b).start; });
    const auto middle = [&](qsizetype k) {
        const SampleSpan &span = spans.at(order.at(k));
        return span.start + span.seconds / 2;
    };
    QList<double> weights(n);
    double total = 0.0;
    for (qsizetype k = 0; k < n; ++k) {
        const double from = k == 0 ? 0.0 : (middle(k - 1) + middle(k)) / 2;
        const double to = k + 1 == n ? duration : (middle(k) + middle(k + 1)) / 2;
        weights[k] = std::max(to - from, 0.0);
        total += weights.at(k);
    }
    if (!(total > 0))
        return spread;
    for (qsizetype k = 0; k < n; ++k)
        spread.mean += weights.at(k) / total * values.at(order.at(k));
    if (n < 2)
        return spread;
    // Each sample's variance read from its neighbours. From three on, from the bend of each
    // three in a row (the square of their second difference over 6, what it is for samples
    // that vary at random): a picture that grows busier steadily is then read as steady, as
    // the parts each sample stands for follow it; a change of scene still counts. Two have
    // only their difference (half its square).
    QList<double> local(n, 0.0);
    if (n == 2) {
        const double difference = values.at(order.at(1)) - values.at(order.at(0));
        local[0] = local[1] = difference * difference / 2;
    } else {
        for (qsizetype k = 1; k + 1 < n; ++k) {
            const double bend = values.at(order.at(k + 1)) - 2 * values.at(order.at(k)) +
                                values.at(order.at(k - 1));
            local[k] = bend * bend / 6;
        }
        local[0] = local.at(1);
        local[n - 1] = local.at(n - 2);
    }
    double variance = 0.0;
    for (qsizetype k = 0; k < n; ++k) {
        const double part = weights.at(k) / total;
        variance += part * part * local.at(k);
    }
    variance *= static_cast<double>(n) / static_cast<double>(n - 1);
    const double correction = std::sqrt(std::clamp(1.0 - share, 0.0, 1.0));
    spread.halfWidth = studentT95(static_cast<int>(n - 1)) * std::sqrt(variance) * correction;
    return spread;
}

QList<double> bytesPerFrame(const QList<Sample> &samples)
{
    QList<double> values;
    for (const Sample &sample : samples) {
        double bytes = static_cast<double>(sample.videoBytes);
        const double others = static_cast<double>(sample.frames - 1);
        if (others > 0 && sample.keyframes < sample.frames - 1) {
            const double othersBytes = bytes - static_cast<double>(sample.firstFrameBytes);
            bytes = othersBytes + othersBytes / others;
        }
        values.append(sample.frames > 0 ? bytes / static_cast<double>(sample.frames) : 0.0);
    }
    return values;
}

bool spreadIsWide(const QList<Sample> &samples, double duration)
{
    QList<SampleSpan> spans;
    double sampled = 0.0;
    for (const Sample &sample : samples) {
        spans.append(sample.span);
        sampled += sample.span.seconds;
    }
    const Spread spread = stratified(spans, bytesPerFrame(samples), duration,
                                     duration > 0 ? sampled / duration : 1.0);
    return spread.mean > 0 && spread.halfWidth > videoFloor * spread.mean;
}

std::optional<Estimate> combine(const QList<Sample> &samples, const QList<Run> &runs,
                                const Container &container, const Whole &whole)
{
    QList<Sample> usable;
    for (const Sample &sample : samples) {
        if (sample.frames > 0)
            usable.append(sample);
    }
    if (usable.isEmpty() || whole.seconds <= 0)
        return std::nullopt;

    double sampledSeconds = 0.0;
    qint64 sampledFrames = 0;
    QList<SampleSpan> spans;
    for (const Sample &sample : usable) {
        sampledSeconds += sample.span.seconds;
        sampledFrames += sample.frames;
        spans.append(sample.span);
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
    // What the samples themselves hold, which the file holds too: the band's least.
    double held = 0.0;
    if (whole.videoBytes) {
        video = static_cast<double>(*whole.videoBytes);
        videoHalf = bitrateFloor * video;
    } else {
        const QList<double> perFrame = bytesPerFrame(usable);
        double keyframeBytes = 0.0;
        double keyframed = 0.0;
        double otherBytes = 0.0;
        double otherFrames = 0.0;
        double cuts = 0.0;
        for (qsizetype i = 0; i < usable.size(); ++i) {
            const Sample &sample = usable.at(i);
            held += perFrame.at(i) * static_cast<double>(sample.frames);
            if (sample.frames > 1 && sample.keyframes < sample.frames - 1) {
                keyframeBytes += static_cast<double>(sample.firstFrameBytes);
                keyframed += 1;
                otherBytes += static_cast<double>(sample.videoBytes - sample.firstFrameBytes);
                otherFrames += static_cast<double>(sample.frames - 1);
                cuts += static_cast<double>(sample.keyframes);
            }
        }
        const Spread spread = stratified(spans, perFrame, whole.seconds, share);
        video = spread.mean * frames;
        videoHalf = spread.halfWidth * frames;
        if (keyframed > 0 && otherFrames > 0) {
            const double extra = keyframeBytes / keyframed - otherBytes / otherFrames;
            if (held > 0)
                videoHalf = std::hypot(videoHalf, leaningShare * std::max(extra, 0.0) * keyframed /
                                                      held * video);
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
            QList<SampleSpan> heard;
            for (const Sample &sample : usable) {
                if (sample.audioSeconds <= 0)
                    continue;
                perSecond.append(static_cast<double>(sample.audioBytes) / sample.audioSeconds);
                heard.append(sample.span);
                held += static_cast<double>(sample.audioBytes);
            }
            const Spread spread = stratified(heard, perSecond, whole.audioSeconds, share);
            audio = spread.mean * whole.audioSeconds;
            audioHalf = std::hypot(spread.halfWidth * whole.audioSeconds, audioFloor * audio);
        }
    }

    // The container: its headers once, and what it adds per second of the samples beyond
    // them.
    const double fileSeconds = std::max(whole.seconds, whole.audioSeconds);
    const double beyond = static_cast<double>(
        std::max<qint64>(container.overheadBytes - container.fixedOverheadBytes, 0));
    const double overhead =
        static_cast<double>(container.fixedOverheadBytes) +
        (container.seconds > 0 ? beyond / container.seconds * fileSeconds : 0.0);
    const double overheadHalf = 0.2 * overhead;
    held += static_cast<double>(container.fixedOverheadBytes);

    estimate.videoBytes = bytesOf(video);
    estimate.audioBytes = bytesOf(audio);
    estimate.overheadBytes = bytesOf(overhead);
    const double total = video + audio + overhead;
    const double half = std::hypot(videoHalf, audioHalf) + overheadHalf;
    estimate.bytes = bytesOf(total);
    estimate.lowBytes = bytesOf(std::min(std::max(total - half, held), total));
    estimate.highBytes = bytesOf(total + half);

    // The time: each pass's start once, as its runs took it beside their frames, and every
    // frame of the file at the pace x264 kept once it ran; then the remux.
    double seconds = 0.0;
    double starts = 0.0;
    for (int pass = 1; pass <= std::max(whole.passes, 1); ++pass) {
        double runFrames = 0.0;
        double runWork = 0.0;
        double runStart = 0.0;
        int count = 0;
        for (const Run &run : runs) {
            if (run.pass != pass || run.frames <= 0 || !(run.secondsPerFrame > 0))
                continue;
            const double work = static_cast<double>(run.frames) * run.secondsPerFrame;
            runFrames += static_cast<double>(run.frames);
            runWork += work;
            runStart += std::max(run.seconds - work, 0.0);
            ++count;
        }
        if (count == 0)
            continue;
        starts += runStart / count;
        seconds += runStart / count + runWork / runFrames * frames;
    }
    if (container.muxSpeed > 0)
        seconds += container.muxStartSeconds + fileSeconds / container.muxSpeed;
    const double secondsHalf = std::hypot(timeFloor * seconds, 0.5 * starts);
    estimate.seconds = seconds;
    estimate.lowSeconds = std::max(seconds - secondsHalf, 0.0);
    estimate.highSeconds = seconds + secondsHalf;
    estimate.encodes = std::max(whole.passes, 1);
    return estimate;
}

} // namespace EstimateStatistics

/*
 * Estimates an encode's size and time by encoding short stretches of the source, a chain of
 * asynchronous steps. Control runs from start() through the look for keyframes, the trial encodes
 * and the mux that measures them, to conclude(), which hands the figures to
 * EstimateStatistics::combine. A target quality repeats the encode for each CRF its search asks
 * for; a constant quality may go through the chain a second time with more samples. Both rounds
 * come back through the same slots, so m_step must be set before a process starts: it tells them
 * whose result they hold. m_run marks the current estimate, so that a late failure of an earlier
 * one is dropped.
 */
#include "estimate/SampleEstimation.h"

#include "estimate/TargetSize.h"
#include "job/SizeEstimate.h"
#include "media/AudioDuration.h"
#include "media/VideoFacts.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "sample/KeyframeStarts.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace
{

// Works on its own copy, so the job's settings keep the mode and value the user gave, which later
// steps still read from m_settings.
EncodeSettings withRate(EncodeSettings settings, RateMode mode, const QString &value)
{
    settings.rateMode = mode;
    settings.rateValue = value;
    return settings;
}

// Four significant digits: 21.537 becomes "21.54". trialDone() reads the CRF back from this text,
// so a trial is filed under the rounded value its settings carry, not the one the search computed.
QString crfText(double crf)
{
    return QString::number(crf, 'g', 4);
}

// The video's size where a bitrate fixes it: 5000 kbit/s over 60 s is 5000 × 125 × 60 = 37,500,000
// bytes. With a single pass, or a value that is not a positive number, it gives nothing, and
// combine() then works the size out from the samples.
std::optional<qint64> videoBytesOf(const EncodeSettings &settings, double seconds)
{
    if (settings.passes() < 2)
        return std::nullopt;
    bool ok = false;
    const double kilobits = settings.rateValue.trimmed().toDouble(&ok);
    if (!ok || !(kilobits > 0))
        return std::nullopt;
    return static_cast<qint64>(std::llround(kilobits * 1000.0 / 8.0 * seconds));
}

// What an estimate may cost beside the encode it estimates: the second round of samples takes
// what the first left of it. A tenth, less what the budget cannot see: the time of the
// encode is read at one pace for all samples, which runs a fifth high where the parts the
// samples stand for encode at different paces (three scenes of a minute, one of them noise),
// and the source's probe before the estimate (the command line's own) is not counted.
constexpr double costShare = 0.08;

} // namespace

// Facts already gathered are used only if they describe this very source; otherwise the file is
// probed here, before the function returns.
SampleEstimation::Facts SampleEstimation::factsOf(const EncodeSettings &s)
{
    const bool known = s.sourceFacts && s.sourceFacts->describe(s.source);
    const VideoFacts video = known ? s.sourceFacts->video : VideoFacts::probe(s.source);
    Facts facts;
    facts.seconds = video.seconds;
    facts.frameRate = video.frameRate;
    facts.width = video.width;
    facts.height = video.height;
    // The container's own count comes first, then duration times rate: 10 s at 23.976 gives 240.
    // With neither it stays 0, and combine() takes the frame rate from the samples instead.
    facts.frames = video.frameCount > 0 ? video.frameCount
                   : video.frameRate > 0 && video.seconds > 0
                       ? static_cast<qint64>(std::llround(video.seconds * video.frameRate))
                       : 0;
    if (!s.audioSource.isEmpty()) {
        // Audio from the video's own file shares that file's facts; a separate audio file has its
        // own, checked against its own path.
        if (s.audioSource == s.source)
            facts.audioSeconds =
                known ? s.sourceFacts->audioSeconds : AudioDuration::probe(s.source);
        else
            facts.audioSeconds = s.audioSourceFacts && s.audioSourceFacts->describe(s.audioSource)
                                     ? s.audioSourceFacts->audioSeconds
                                     : AudioDuration::probe(s.audioSource);
        // A track that announces no duration lasts as long as the picture, as most do.
        if (!(facts.audioSeconds > 0))
            facts.audioSeconds = facts.seconds;
    }
    return facts;
}

// The longest distance between keyframes, as Whole::keyint wants it: 1 when each frame is a
// keyframe, 0 when none is forced, and 250 when the flags say nothing usable.
int SampleEstimation::keyintOf(const EncodeSettings &s)
{
    if (s.onlyKeyframes)
        return 1;
    // The flag must follow a space or the start of the text, which keeps "--min-keyint 25" from
    // being read as "--keyint".
    static const QRegularExpression keyint(QStringLiteral("(?:^|\\s)(?:--keyint|-I)\\s+(\\S+)"));
    QRegularExpressionMatch last;
    // The last flag given counts: "--keyint 48 -I 120" yields 120.
    for (auto it = keyint.globalMatch(s.customFlags); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return 250;
    if (last.captured(1) == QLatin1String("infinite"))
        return 0;
    bool ok = false;
    const int frames = last.captured(1).toInt(&ok);
    return ok && frames > 0 ? frames : 250;
}

// The same sum as for the video: 192 kbit/s over 100 s is 2,400,000 bytes. Nothing when the audio
// mode has no set bitrate; the samples' audio then has to tell.
std::optional<qint64> SampleEstimation::exactAudioBytes(const EncodeSettings &s, double seconds)
{
    const std::optional<int> kilobits = SizeEstimate::audioKilobits(s);
    if (!kilobits)
        return std::nullopt;
    return static_cast<qint64>(std::llround(*kilobits * 1000.0 / 8.0 * seconds));
}

// Plans the samples with the same length start() uses for a target quality, so the text agrees
// with the search that follows. The count of encodes is an upper limit, as the search may stop
// sooner.
QString SampleEstimation::searchCostText(const EncodeSettings &, double seconds)
{
    const qsizetype samples =
        std::max<qsizetype>(SamplePlan::spread(seconds, SamplePlan::shortSample).size(), 1);
    return QCoreApplication::translate("SampleEstimation", "%1 samples \u00d7 up to %2 encodes")
        .arg(samples)
        .arg(CrfSearch::mostTrials);
}

// The encoder and the mux share the caller's folder. Each finished signal has one slot for both
// rounds, which is why the slots look at m_step.
SampleEstimation::SampleEstimation(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_encode(folder), m_mux(folder)
{
    connect(&m_encode, &SampleEncode::finished, this, &SampleEstimation::sampleEncoded);
    connect(&m_mux, &SampleMux::finished, this, &SampleEstimation::sampleMeasured);
    connect(&m_keyframes, &AsyncProcess::finished, this, &SampleEstimation::keyframesFound);
}

SampleEstimation::~SampleEstimation()
{
    stop();
}

// The encoder and the mux are told at once; the look for keyframes gets the stored value when it
// next starts.
void SampleEstimation::setNiceness(int niceness)
{
    m_niceness = niceness;
    m_encode.setNiceness(niceness);
    m_mux.setNiceness(niceness);
}

// Begins a new estimate and drops one still running. Whatever goes wrong here is reported through
// finished() after this call has returned, never from inside it.
void SampleEstimation::start(const EncodeSettings &settings)
{
    // Must come before the resets: it ends the old processes and removes their files while m_files
    // still lists them.
    stop();
    ++m_run;
    m_running = true;
    // Started before the source is probed, so that the probe counts towards the estimate's cost
    // and the budget of the second round.
    m_clock.start();
    m_settings = settings;
    m_trials.clear();
    m_searched.clear();
    m_chosenCrf.reset();
    m_measure = {};
    m_moreEncode = {};
    // combined() adds a second round as soon as it finds spans and a measurement that succeeded,
    // so leftovers of an earlier source would be mixed into this one.
    m_moreMeasure = {};
    m_moreSpans.clear();
    m_encodesDone = 0;
    m_facts = factsOf(settings);
    // Written as a negation so that a duration that is not a number is refused as well as zero.
    if (!(m_facts.seconds > 0)) {
        fail(tr("The source's duration is not known, so its samples cannot be placed."));
        return;
    }
    m_spans = SamplePlan::spread(m_facts.seconds, settings.rateMode == RateMode::TargetQuality
                                                      ? SamplePlan::shortSample
                                                      : SamplePlan::shortestSample);
    const int passes = settings.passes();

    switch (settings.rateMode) {
    case RateMode::TargetSize: {
        const std::optional<qint64> target = TargetSize::parse(settings.rateValue);
        if (!target) {
            fail(tr("\"%1\" is not a size: give megabytes or gigabytes, such as 700M or 4.7G.")
                     .arg(settings.rateValue));
            return;
        }
        // An audio size not yet known counts as 0 here, so this first plan can be too generous to
        // the video; conclude() plans again with the measured sizes.
        m_targetBytes = *target;
        // A first bitrate, before the audio and the container are measured: what the samples
        // are encoded at, and a refusal at once where the audio alone is too much.
        const TargetSize::Plan first =
            TargetSize::plan(*target, m_facts.seconds,
                             exactAudioBytes(settings, m_facts.audioSeconds).value_or(0), 0);
        if (!first.refusal.isEmpty()) {
            fail(first.refusal);
            return;
        }
        // Progress is counted in passes, not in samples: sampleEncoded() adds the passes each
        // encode ran.
        m_encodesPlanned = 2;
        m_first = TargetSize::resolved(settings, first.videoKilobits);
        break;
    }
    case RateMode::TargetQuality: {
        bool ok = false;
        m_targetDecibels = settings.rateValue.trimmed().toDouble(&ok);
        if (!ok || !(m_targetDecibels > 0) || !std::isfinite(m_targetDecibels)) {
            fail(tr("\"%1\" is not an SSIM in dB, such as 20.").arg(settings.rateValue));
            return;
        }
        if (settings.crfLow < 0 || settings.crfHigh > 51 || settings.crfLow >= settings.crfHigh) {
            fail(tr("The CRF range %1 to %2 is not one x264 takes: give two CRFs from 0 to 51, "
                    "the lower first.")
                     .arg(settings.crfLow)
                     .arg(settings.crfHigh));
            return;
        }
        // With no trials yet, the first CRF comes from the target and the range alone. The margin
        // must be the one trialDone() adds, or the search would change its goal after the first
        // trial.
        const CrfSearch::Step step = CrfSearch::next({}, m_targetDecibels + CrfSearch::sampleMargin,
                                                     settings.crfLow, settings.crfHigh);
        // How many trials the search needs is not known yet, so the plan starts at one and
        // trialDone() raises it with each further trial.
        m_encodesPlanned = 1;
        m_first = withRate(settings, RateMode::ConstantQuality, crfText(*step.next));
        break;
    }
    default:
        m_encodesPlanned = passes;
        m_first = settings;
        break;
    }
    // The stretches' audio is the same for every trial and needs no keyframe: it is encoded
    // while they are found and the first trial runs.
    m_mux.prepare(m_first, m_spans);
    findKeyframes(m_spans, false);
}

// Looks for keyframes near the planned starts of either round. The step is set first because
// keyframesFound() may be called straight from here, and reads it.
void SampleEstimation::findKeyframes(const QList<SampleSpan> &spans, bool more)
{
    m_step = more ? Step::MoreKeyframes : Step::Keyframes;
    const QString ffprobe = Bundle::pathForResource(QStringLiteral("ffprobe"));
    // A whole file read as one sample starts where it starts; without ffprobe the samples
    // start where they were planned, and only cost more.
    if (ffprobe.isEmpty() || (spans.size() == 1 && spans.first().start <= 0)) {
        // Nothing here ends the estimate: the encode that follows starts beside the loop.
        keyframesFound(SyncProcess::Result{});
        return;
    }
    m_keyframes.start(ffprobe,
                      KeyframeStarts::arguments(m_settings.source, spans,
                                                more ? m_spans : QList<SampleSpan>{},
                                                m_facts.seconds),
                      m_niceness);
}

// A failed look does not end the estimate: its output is treated as empty and the encode goes
// ahead. Each round snaps its own spans; the second also passes the first round's.
void SampleEstimation::keyframesFound(const SyncProcess::Result &run)
{
    const QByteArray output = run.succeeded() ? run.output : QByteArray();
    if (m_step == Step::MoreKeyframes) {
        m_moreSpans = KeyframeStarts::snapped(m_moreSpans, output, m_spans, m_facts.seconds);
        m_step = Step::MoreEncoding;
        encode(m_moreSpans);
        return;
    }
    m_spans = KeyframeStarts::snapped(m_spans, output, {}, m_facts.seconds);
    startTrial(m_first);
}

// Replaces m_trial, whose settings encode() and the mux read. The second round does not come
// through here, so it keeps the settings and results of the first.
void SampleEstimation::startTrial(const EncodeSettings &settings)
{
    m_trial = Trial{settings, {}};
    m_step = Step::Encoding;
    encode(m_spans);
}

// The counter is shared by all estimates in the process and is not reset, so one estimate's file
// does not take the name of another's in the same folder: sample-1.mkv, then sample-2.mkv.
QString SampleEstimation::nextFile()
{
    static quint64 serial = 0;
    return m_folder->path() + QStringLiteral("/sample-%1.mkv").arg(++serial);
}

void SampleEstimation::encode(const QList<SampleSpan> &spans)
{
    QString error;
    if (!m_folder || !m_folder->create(&error)) {
        fail(tr("Tessor has no folder for its temporary files: %1").arg(error));
        return;
    }
    const QString file = nextFile();
    // Listed before the encoder starts, so that a stop or a failure midway removes the unfinished
    // file too.
    m_files << file;
    // The last argument is true for a target quality alone, the one mode in which trialDone()
    // needs an SSIM.
    m_encode.start(m_trial.settings, spans, file, m_facts.width, m_facts.height,
                   m_settings.rateMode == RateMode::TargetQuality);
}

void SampleEstimation::sampleEncoded(const SampleEncode::Result &result)
{
    if (!result.succeeded) {
        fail(tr("A sample could not be encoded: %1").arg(result.error));
        return;
    }
    // The mux is given spans and frame counts as two lists that belong together by position, so
    // their lengths must agree.
    const qsizetype spans = m_step == Step::MoreEncoding ? m_moreSpans.size() : m_spans.size();
    if (result.sampleFrames.size() != spans) {
        fail(tr("x264 did not say how many frames each sample has."));
        return;
    }
    m_encodesDone += static_cast<int>(result.passes.size());
    if (m_step == Step::MoreEncoding) {
        m_moreEncode = result;
        emit progressed(m_encodesDone, m_encodesPlanned);
        m_step = Step::MoreMeasuring;
        m_mux.start(m_trial.settings, m_moreSpans, result.file, result.sampleFrames, true);
        return;
    }
    m_trial.encode = result;
    emit progressed(m_encodesDone, m_encodesPlanned);
    trialDone();
}

// Decides what follows an encode of the first round. A target quality either starts another trial
// over the same spans or settles on one; other modes go straight to the measuring.
void SampleEstimation::trialDone()
{
    if (m_settings.rateMode == RateMode::TargetQuality) {
        // x264's SSIM of the samples together: each frame counts once.
        const EncoderSummary &summary = m_trial.encode.passes.last();
        if (!summary.ssim) {
            fail(tr("x264 gave no SSIM for a sample."));
            return;
        }
        const double crf = m_trial.settings.rateValue.toDouble();
        m_searched.append({crf, SsimDecibels::fromSsim(*summary.ssim)});
        m_trials.insert(crf, m_trial);
        const CrfSearch::Step step =
            CrfSearch::next(m_searched, m_targetDecibels + CrfSearch::sampleMargin,
                            m_settings.crfLow, m_settings.crfHigh);
        if (step.next) {
            m_encodesPlanned += 1;
            startTrial(withRate(m_settings, RateMode::ConstantQuality, crfText(*step.next)));
            return;
        }
        // The nearest trial to the CRF chosen (it is always one of them).
        double nearest = m_trials.firstKey();
        // The search's choice may carry more digits than crfText() wrote, so the closest key is
        // taken rather than an equal one.
        for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
            if (std::abs(it.key() - step.chosen) < std::abs(nearest - step.chosen))
                nearest = it.key();
        }
        m_chosenCrf = nearest;
        // From here on the mux, the second round's check and conclude() all read the chosen trial,
        // which need not be the last one encoded.
        m_trial = m_trials.value(nearest);
        // The other trials' files are of no more use.
        for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
            if (it.key() == nearest)
                continue;
            QFile::remove(it.value().encode.file);
            m_files.removeAll(it.value().encode.file);
        }
    }
    m_step = Step::Measuring;
    m_mux.start(m_trial.settings, m_spans, m_trial.encode.file, m_trial.encode.sampleFrames);
}

// A failed measurement ends the estimate in either round. After the first, moreSamples() decides
// whether a second is worth its time; after the second, nothing is left but to conclude.
void SampleEstimation::sampleMeasured(const SampleMux::Result &result)
{
    if (!result.succeeded) {
        fail(tr("A sample could not be measured: %1").arg(result.error));
        return;
    }
    if (m_step == Step::MoreMeasuring) {
        m_moreMeasure = result;
        conclude();
        return;
    }
    m_measure = result;
    // moreSamples() runs while m_moreSpans is still empty, so the interim estimate it makes rests
    // on the first round alone.
    m_moreSpans = moreSamples();
    if (m_moreSpans.isEmpty()) {
        conclude();
        return;
    }
    m_encodesPlanned += m_trial.settings.passes();
    emit progressed(m_encodesDone, m_encodesPlanned);
    findKeyframes(m_moreSpans, true);
}

// Places for a second round, or an empty list when the band is narrow enough already or the time
// left does not pay for one more sample.
QList<SampleSpan> SampleEstimation::moreSamples() const
{
    // Only a constant quality's size depends on what the samples hold; a bitrate fixes it,
    // and a target quality's search has spent its encodes already.
    if (m_settings.rateMode != RateMode::ConstantQuality || m_spans.size() < 2)
        return {};
    const QList<EstimateStatistics::Sample> first = samplesOf(m_spans, m_measure);
    if (!EstimateStatistics::spreadIsWide(first, m_facts.seconds))
        return {};
    const std::optional<Estimate> interim = combined(m_trial.settings);
    if (!interim)
        return {};
    // What a second run costs: each pass's start again, and its frames at the first's pace.
    double start = 0.0;
    double perFrame = 0.0;
    for (const EstimateStatistics::Run &run : runsOf(m_trial.encode)) {
        // What a pass took beyond its frames at the steady pace is its start: 3 s for 50 frames at
        // 0.04 s leaves 1 s. The paces of all passes add up, as a new frame goes through each.
        start += std::max(run.seconds - static_cast<double>(run.frames) * run.secondsPerFrame, 0.0);
        perFrame += run.secondsPerFrame;
    }
    double frames = 0.0;
    for (const EstimateStatistics::Sample &sample : first)
        frames += static_cast<double>(sample.frames);
    // Above zero at this point, as the interim estimate exists only if some sample has a frame;
    // the division below relies on it.
    const double framesPerSample = frames / static_cast<double>(first.size());
    // The keyframes' look and the count of the new samples' packets, about a process each.
    const double spent = static_cast<double>(m_clock.elapsed()) / 1000.0 + start + 0.3;
    // Against the quickest encode the first round allows: the estimate's own time may not
    // pass a tenth of the encode however that comes out.
    const double left = costShare * interim->lowSeconds - spent;
    // With a low estimate of 600 s the budget is 48 s; 20 s spent leave 28. At 24 frames per
    // sample and 0.05 s per frame a sample costs 1.2 s, so 23 are affordable. An overspent budget
    // gives a negative number, which the next check turns away.
    const int affordable =
        perFrame > 0 ? static_cast<int>(std::floor(left / (framesPerSample * perFrame))) : 0;
    if (affordable < 1)
        return {};
    // The second round is at most as large as the first, however much time is left.
    return SamplePlan::between(m_spans, EstimateStatistics::bytesPerFrame(first),
                               std::min(affordable, static_cast<int>(m_spans.size())));
}

// Joins each span with the part measured at the same position and stops at the shorter list.
QList<EstimateStatistics::Sample>
SampleEstimation::samplesOf(const QList<SampleSpan> &spans, const SampleMux::Result &measure) const
{
    QList<EstimateStatistics::Sample> samples;
    for (qsizetype i = 0; i < spans.size() && i < measure.parts.size(); ++i) {
        const SampleMux::Part &part = measure.parts.at(i);
        EstimateStatistics::Sample sample;
        sample.span = spans.at(i);
        sample.frames = part.frames;
        sample.videoBytes = part.videoBytes;
        sample.firstFrameBytes = part.firstFrameBytes;
        sample.keyframes = part.keyframes;
        sample.audioBytes = part.audioBytes;
        sample.audioSeconds = part.audioSeconds;
        samples.append(sample);
    }
    return samples;
}

// The position in the list gives the pass number, counted from 1, by which combine() groups runs.
// Where no whole time was recorded for a pass, the encoder's own figure stands in.
QList<EstimateStatistics::Run> SampleEstimation::runsOf(const SampleEncode::Result &encode) const
{
    QList<EstimateStatistics::Run> runs;
    for (qsizetype i = 0; i < encode.passes.size(); ++i) {
        const EncoderSummary &summary = encode.passes.at(i);
        runs.append({static_cast<int>(i + 1), summary.frames, summary.steadySecondsPerFrame(),
                     encode.passSeconds.value(i, summary.encodeSeconds())});
    }
    return runs;
}

// The passes and the video's bitrate come from the settings passed in, which may be a trial's or
// the resolved ones; the keyframe distance and the audio come from the job's own.
EstimateStatistics::Whole SampleEstimation::wholeOf(const EncodeSettings &settings) const
{
    EstimateStatistics::Whole whole;
    whole.seconds = m_facts.seconds;
    whole.frames = m_facts.frames;
    whole.audioSeconds = m_facts.audioSeconds;
    whole.passes = settings.passes();
    whole.keyint = keyintOf(m_settings);
    // Without audio the size is a known 0, not an unknown one.
    whole.audioBytes = m_facts.audioSeconds > 0 ? exactAudioBytes(m_settings, m_facts.audioSeconds)
                                                : std::optional<qint64>(0);
    whole.videoBytes = videoBytesOf(settings, m_facts.seconds);
    return whole;
}

std::optional<Estimate> SampleEstimation::combined(const EncodeSettings &settings) const
{
    QList<EstimateStatistics::Sample> samples = samplesOf(m_spans, m_measure);
    QList<EstimateStatistics::Run> runs = runsOf(m_trial.encode);
    if (!m_moreSpans.isEmpty() && m_moreMeasure.succeeded) {
        QList<EstimateStatistics::Sample> more = samplesOf(m_moreSpans, m_moreMeasure);
        // The second round's audio is not measured: the first's speaks for the file.
        for (EstimateStatistics::Sample &sample : more) {
            // Zero seconds make combine() leave these samples out of the audio; they do not count
            // as silence and pull its mean down.
            sample.audioBytes = 0;
            sample.audioSeconds = 0;
        }
        samples += more;
        // Each pass now has two runs. combine() averages their starts, so 0.4 s and 0.6 s count as
        // 0.5 s, and pools their frames for the pace.
        runs += runsOf(m_moreEncode);
    }
    EstimateStatistics::Container container;
    container.overheadBytes = m_measure.overheadBytes;
    container.seconds = m_measure.seconds;
    container.fixedOverheadBytes = m_measure.fixedOverheadBytes;
    container.muxStartSeconds = m_measure.muxStartSeconds;
    container.muxSpeed = m_measure.muxSpeed;
    return EstimateStatistics::combine(samples, runs, container, wholeOf(settings));
}

// Turns the measurements into the result. A target size is combined twice: first for the audio and
// container sizes, which do not depend on the video's bitrate, then with the bitrate they leave.
// The samples are not encoded again at that bitrate.
void SampleEstimation::conclude()
{
    Result result;
    result.resolved = m_trial.settings;
    if (m_settings.rateMode == RateMode::TargetSize) {
        // The audio and the container as measured leave the video its bitrate.
        const std::optional<Estimate> measured = combined(m_trial.settings);
        if (!measured) {
            fail(tr("No sample gave a frame."));
            return;
        }
        const TargetSize::Plan plan = TargetSize::plan(
            m_targetBytes, m_facts.seconds, measured->audioBytes, measured->overheadBytes);
        if (!plan.refusal.isEmpty()) {
            fail(plan.refusal);
            return;
        }
        result.resolved = TargetSize::resolved(m_settings, plan.videoKilobits);
    }
    const std::optional<Estimate> estimate = combined(result.resolved);
    if (!estimate) {
        fail(tr("No sample gave a frame."));
        return;
    }
    result.estimate = *estimate;
    if (m_chosenCrf) {
        result.estimate.crf = *m_chosenCrf;
        for (const CrfSearch::Trial &trial : std::as_const(m_searched)) {
            // An exact comparison works here: both numbers were stored from the same variable in
            // trialDone().
            if (trial.crf == *m_chosenCrf)
                result.estimate.ssimDecibels = trial.decibels;
        }
    }
    // The encodes each sample of the first round had: every pass of every trial.
    result.estimate.encodes = m_encodesDone - static_cast<int>(m_moreEncode.passes.size());
    result.estimate.costSeconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
    result.succeeded = true;
    removeFiles();
    m_running = false;
    // Sent last, with the files gone and m_running cleared, so that a receiver may call start()
    // from its handler.
    emit finished(result);
}

// Ends the estimate from any step, including from within start().
void SampleEstimation::fail(const QString &error)
{
    m_encode.stop();
    m_mux.stop();
    m_keyframes.stop();
    removeFiles();
    m_running = false;
    Result result;
    result.error = error;
    result.resolved = m_settings;
    const quint64 run = m_run;
    // Queued, so the caller gets the failure once control is back in the event loop. If start() or
    // stop() has run by then, m_run has moved on and the message is dropped; Qt drops it too if
    // this object is gone.
    QMetaObject::invokeMethod(
        this,
        [this, result, run] {
            if (run == m_run)
                emit finished(result);
        },
        Qt::QueuedConnection);
}

void SampleEstimation::removeFiles()
{
    for (const QString &file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}

// Ends the estimate without sending finished(). Calling it when nothing runs does no harm.
void SampleEstimation::stop()
{
    // Raised even when nothing is running: fail() clears m_running before its queued message is
    // delivered, and this is what holds that message back.
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    m_encode.stop();
    m_mux.stop();
    m_keyframes.stop();
    removeFiles();
}

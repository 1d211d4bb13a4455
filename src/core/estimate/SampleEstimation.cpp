#include "estimate/SampleEstimation.h"

#include "estimate/TargetSize.h"
#include "job/SizeEstimate.h"
#include "media/AudioDuration.h"
#include "media/VideoFacts.h"
#include "platform/AppTemporaryFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace
{

EncodeSettings withRate(EncodeSettings settings, RateMode mode, const QString &value)
{
    settings.rateMode = mode;
    settings.rateValue = value;
    return settings;
}

QString crfText(double crf)
{
    return QString::number(crf, 'g', 4);
}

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

} // namespace

SampleEstimation::Facts SampleEstimation::factsOf(const EncodeSettings &s)
{
    const bool known = s.sourceFacts && s.sourceFacts->describe(s.source);
    const VideoFacts video = known ? s.sourceFacts->video : VideoFacts::probe(s.source);
    Facts facts;
    facts.seconds = video.seconds;
    facts.frameRate = video.frameRate;
    facts.width = video.width;
    facts.height = video.height;
    facts.frames = video.frameCount > 0 ? video.frameCount
                   : video.frameRate > 0 && video.seconds > 0
                       ? static_cast<qint64>(std::llround(video.seconds * video.frameRate))
                       : 0;
    if (!s.audioSource.isEmpty()) {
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

int SampleEstimation::keyintOf(const EncodeSettings &s)
{
    if (s.onlyKeyframes)
        return 1;
    static const QRegularExpression keyint(QStringLiteral("(?:^|\\s)(?:--keyint|-I)\\s+(\\S+)"));
    QRegularExpressionMatch last;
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

std::optional<qint64> SampleEstimation::exactAudioBytes(const EncodeSettings &s, double seconds)
{
    const std::optional<int> kilobits = SizeEstimate::audioKilobits(s);
    if (!kilobits)
        return std::nullopt;
    return static_cast<qint64>(std::llround(*kilobits * 1000.0 / 8.0 * seconds));
}

QString SampleEstimation::searchCostText(const EncodeSettings &, double seconds)
{
    const qsizetype samples = std::max<qsizetype>(SamplePlan::spread(seconds).size(), 1);
    return QCoreApplication::translate("SampleEstimation", "%1 samples \u00d7 up to %2 encodes")
        .arg(samples)
        .arg(CrfSearch::mostTrials);
}

SampleEstimation::SampleEstimation(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_encode(folder), m_mux(folder)
{
    connect(&m_encode, &SampleEncode::finished, this, &SampleEstimation::sampleEncoded);
    connect(&m_mux, &SampleMux::finished, this, &SampleEstimation::sampleMeasured);
}

SampleEstimation::~SampleEstimation()
{
    stop();
}

void SampleEstimation::setNiceness(int niceness)
{
    m_encode.setNiceness(niceness);
    m_mux.setNiceness(niceness);
}

void SampleEstimation::start(const EncodeSettings &settings)
{
    stop();
    ++m_run;
    m_running = true;
    m_clock.start();
    m_settings = settings;
    m_trials.clear();
    m_searched.clear();
    m_chosenCrf.reset();
    m_measures.clear();
    m_headers.reset();
    m_encodesDone = 0;
    m_facts = factsOf(settings);
    if (!(m_facts.seconds > 0)) {
        fail(tr("The source's duration is not known, so its samples cannot be placed."));
        return;
    }
    m_spans = SamplePlan::spread(m_facts.seconds);
    const auto sampleCount = static_cast<int>(m_spans.size());

    switch (settings.rateMode) {
    case RateMode::TargetSize: {
        const std::optional<qint64> target = TargetSize::parse(settings.rateValue);
        if (!target) {
            fail(tr("\"%1\" is not a size: give megabytes or gigabytes, such as 700M or 4.7G.")
                     .arg(settings.rateValue));
            return;
        }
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
        m_encodesPlanned = sampleCount * 2;
        startTrial(TargetSize::resolved(settings, first.videoKilobits));
        return;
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
        const CrfSearch::Step step = CrfSearch::next({}, m_targetDecibels + CrfSearch::sampleMargin,
                                                     settings.crfLow, settings.crfHigh);
        m_encodesPlanned = sampleCount;
        startTrial(withRate(settings, RateMode::ConstantQuality, crfText(*step.next)));
        return;
    }
    default:
        m_encodesPlanned = sampleCount * settings.passes();
        startTrial(settings);
        return;
    }
}

void SampleEstimation::startTrial(const EncodeSettings &settings)
{
    m_trial = Trial{settings, {}};
    m_next = 0;
    encodeNext();
}

QString SampleEstimation::nextFile()
{
    static quint64 serial = 0;
    return m_folder->path() + QStringLiteral("/sample-%1.mkv").arg(++serial);
}

void SampleEstimation::encodeNext()
{
    if (m_next >= m_spans.size()) {
        trialDone();
        return;
    }
    QString error;
    if (!m_folder || !m_folder->create(&error)) {
        fail(tr("Tessor has no folder for its temporary files: %1").arg(error));
        return;
    }
    const QString file = nextFile();
    m_files << file;
    m_encode.start(m_trial.settings, m_spans.at(m_next), file, m_facts.width, m_facts.height,
                   m_settings.rateMode == RateMode::TargetQuality);
}

void SampleEstimation::sampleEncoded(const SampleEncode::Result &result)
{
    if (!result.succeeded) {
        fail(tr("A sample could not be encoded: %1").arg(result.error));
        return;
    }
    m_trial.encodes.append(result);
    m_encodesDone += static_cast<int>(result.passes.size());
    emit progressed(m_encodesDone, m_encodesPlanned);
    ++m_next;
    encodeNext();
}

void SampleEstimation::trialDone()
{
    if (m_settings.rateMode == RateMode::TargetQuality) {
        // The samples' SSIM together: each frame counts once.
        double weighted = 0.0;
        double frames = 0.0;
        for (const SampleEncode::Result &encode : std::as_const(m_trial.encodes)) {
            const EncoderSummary &summary = encode.passes.last();
            if (!summary.ssim) {
                fail(tr("x264 gave no SSIM for a sample."));
                return;
            }
            weighted += *summary.ssim * static_cast<double>(summary.frames);
            frames += static_cast<double>(summary.frames);
        }
        const double crf = m_trial.settings.rateValue.toDouble();
        m_searched.append({crf, SsimDecibels::fromSsim(weighted / frames)});
        m_trials.insert(crf, m_trial);
        const CrfSearch::Step step =
            CrfSearch::next(m_searched, m_targetDecibels + CrfSearch::sampleMargin,
                            m_settings.crfLow, m_settings.crfHigh);
        if (step.next) {
            m_encodesPlanned += static_cast<int>(m_spans.size());
            startTrial(withRate(m_settings, RateMode::ConstantQuality, crfText(*step.next)));
            return;
        }
        // The nearest trial to the CRF chosen (it is always one of them).
        double nearest = m_trials.firstKey();
        for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
            if (std::abs(it.key() - step.chosen) < std::abs(nearest - step.chosen))
                nearest = it.key();
        }
        m_chosenCrf = nearest;
        m_trial = m_trials.value(nearest);
        // The other trials' files are of no more use.
        for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
            if (it.key() == nearest)
                continue;
            for (const SampleEncode::Result &encode : it.value().encodes) {
                QFile::remove(encode.file);
                m_files.removeAll(encode.file);
            }
        }
    }
    m_next = 0;
    measureNext();
}

void SampleEstimation::measureNext()
{
    if (m_next < m_trial.encodes.size()) {
        m_mux.start(m_trial.settings, m_spans.at(m_next), m_trial.encodes.at(m_next).file);
        return;
    }
    if (!m_headers) {
        m_mux.start(m_trial.settings, m_spans.first(), m_trial.encodes.first().file, true);
        return;
    }
    conclude();
}

void SampleEstimation::sampleMeasured(const SampleMux::Result &result)
{
    if (!result.succeeded) {
        fail(tr("A sample could not be measured: %1").arg(result.error));
        return;
    }
    if (m_next < m_trial.encodes.size()) {
        m_measures.append(result);
        ++m_next;
    } else {
        m_headers = result;
    }
    measureNext();
}

void SampleEstimation::conclude()
{
    QList<EstimateStatistics::Sample> samples;
    for (qsizetype i = 0; i < m_trial.encodes.size(); ++i) {
        EstimateStatistics::Sample sample;
        sample.span = m_spans.at(i);
        sample.passes = m_trial.encodes.at(i).passes;
        const SampleMux::Result &measure = m_measures.at(i);
        sample.videoBytes = measure.videoBytes;
        sample.audioBytes = measure.audioBytes;
        sample.audioSeconds = measure.audioSeconds;
        sample.overheadBytes = measure.overheadBytes;
        sample.seconds = measure.seconds;
        samples.append(sample);
    }
    EstimateStatistics::Whole whole;
    whole.seconds = m_facts.seconds;
    whole.frames = m_facts.frames;
    whole.audioSeconds = m_facts.audioSeconds;
    whole.keyint = keyintOf(m_settings);
    whole.fixedOverheadBytes = m_headers ? m_headers->overheadBytes : 0;
    whole.audioBytes = m_facts.audioSeconds > 0 ? exactAudioBytes(m_settings, m_facts.audioSeconds)
                                                : std::optional<qint64>(0);
    whole.videoBytes = videoBytesOf(m_trial.settings, m_facts.seconds);

    Result result;
    result.resolved = m_trial.settings;
    if (m_settings.rateMode == RateMode::TargetSize) {
        // The audio and the container as measured leave the video its bitrate.
        const std::optional<Estimate> measured = EstimateStatistics::combine(samples, whole);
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
        whole.videoBytes = videoBytesOf(result.resolved, m_facts.seconds);
    }
    const std::optional<Estimate> estimate = EstimateStatistics::combine(samples, whole);
    if (!estimate) {
        fail(tr("No sample gave a frame."));
        return;
    }
    result.estimate = *estimate;
    if (m_chosenCrf) {
        result.estimate.crf = *m_chosenCrf;
        for (const CrfSearch::Trial &trial : std::as_const(m_searched)) {
            if (trial.crf == *m_chosenCrf)
                result.estimate.ssimDecibels = trial.decibels;
        }
    }
    result.estimate.encodes =
        m_spans.isEmpty() ? 0 : static_cast<int>(m_encodesDone / m_spans.size());
    result.estimate.costSeconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
    result.succeeded = true;
    removeFiles();
    m_running = false;
    emit finished(result);
}

void SampleEstimation::fail(const QString &error)
{
    m_encode.stop();
    m_mux.stop();
    removeFiles();
    m_running = false;
    Result result;
    result.error = error;
    result.resolved = m_settings;
    const quint64 run = m_run;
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

void SampleEstimation::stop()
{
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    m_encode.stop();
    m_mux.stop();
    removeFiles();
}

#pragma once

#include "encoder/EncodeSettings.h"
#include "estimate/CrfSearch.h"
#include "estimate/Estimate.h"
#include "estimate/EstimateStatistics.h"
#include "sample/SampleEncode.h"
#include "sample/SampleMux.h"
#include "sample/SamplePlan.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>

class AppTemporaryFolder;

// An estimate of a job by samples of its source: the samples of SamplePlan, moved to the
// source's keyframes where they can (KeyframeStarts), encoded as the job encodes (every pass
// of a two-pass job) in one run of x264 for all of them, muxed once with their stretches of
// the job's audio into the job's container, and what they measured made into the whole
// file's size and time with their band (EstimateStatistics). Where the samples of a
// constant-quality job differ more than sampling can leave unseen, a second round encodes
// more of them between the neighbours that differ most, as many as the rest of the budget
// (8 % of the encode's time, the quickest the first round allows) leaves. It also settles what a
// target asks before a job can run: the bitrate of a target size (the size less the audio and the
// container the samples measured) and the CRF of a target quality (CrfSearch over the samples,
// reusing every encode). Runs one program at a time beside the event loop, at nice 10 unless told,
// and a stop ends it at once with nothing left behind.
class SampleEstimation : public QObject
{
    Q_OBJECT
public:
    struct Result {
        bool succeeded = false;
        // Why there is no estimate, in words for the user: a refused target, a sample that
        // failed.
        QString error;
        Estimate estimate;
        // The record the job's passes are built from: a target size as its bitrate, a target
        // quality as its CRF; any other record as it was.
        EncodeSettings resolved;
    };

    // The facts the estimate goes on, read once: from the record's probe while it describes
    // the file, else from the file now.
    struct Facts {
        double seconds = 0.0;
        qint64 frames = 0;
        double frameRate = 0.0;
        int width = -1;
        int height = -1;
        double audioSeconds = 0.0; // 0: no audio
    };
    static Facts factsOf(const EncodeSettings &settings);
    // The frames between the keyframes x264 forces for these settings: 250 unless the extra
    // options or Keyframes only say otherwise; 0 for none ("infinite").
    static int keyintOf(const EncodeSettings &settings);
    // The audio's bytes where its mode fixes them (a bitrate, or none); none where only
    // samples can tell.
    static std::optional<qint64> exactAudioBytes(const EncodeSettings &settings,
                                                 double audioSeconds);
    // "6 samples × up to 6 encodes": what a target quality's search costs at most, for the form
    // to say before it starts.
    static QString searchCostText(const EncodeSettings &settings, double seconds);

    explicit SampleEstimation(AppTemporaryFolder *folder, QObject *parent = nullptr);
    ~SampleEstimation() override;

    void setNiceness(int niceness);
    // Starts on `settings` (with this installation's x264 path); `finished` follows once, from
    // the event loop. A start while one runs drops the earlier one.
    void start(const EncodeSettings &settings);
    // Drops the estimate under way at once: its program stops, its files go, no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    // `done` encodes of the samples of `total` planned so far (a search's total grows).
    void progressed(int done, int total);
    void finished(const SampleEstimation::Result &result);

private:
    struct Trial {
        EncodeSettings settings;
        SampleEncode::Result encode;
    };
    enum class Step { Keyframes, Encoding, Measuring, MoreKeyframes, MoreEncoding, MoreMeasuring };
    // The keyframes the samples can start at (`more`: the second round's).
    void findKeyframes(const QList<SampleSpan> &spans, bool more);
    void keyframesFound(const SyncProcess::Result &run);
    void startTrial(const EncodeSettings &settings);
    void encode(const QList<SampleSpan> &spans);
    void sampleEncoded(const SampleEncode::Result &result);
    void trialDone();
    void sampleMeasured(const SampleMux::Result &result);
    // The second round's samples, or none when the first is enough or the budget is spent.
    QList<SampleSpan> moreSamples() const;
    QList<EstimateStatistics::Sample> samplesOf(const QList<SampleSpan> &spans,
                                                const SampleMux::Result &measure) const;
    QList<EstimateStatistics::Run> runsOf(const SampleEncode::Result &encode) const;
    std::optional<Estimate> combined(const EncodeSettings &settings) const;
    EstimateStatistics::Whole wholeOf(const EncodeSettings &settings) const;
    void conclude();
    void fail(const QString &error);
    void removeFiles();
    QString nextFile();

    AppTemporaryFolder *m_folder;
    SampleEncode m_encode;
    SampleMux m_mux;
    AsyncProcess m_keyframes;
    int m_niceness = 10;
    Step m_step = Step::Keyframes;
    EncodeSettings m_first; // the first trial's record, once the keyframes are known
    EncodeSettings m_settings;
    Facts m_facts;
    QList<SampleSpan> m_spans;
    QList<SampleSpan> m_moreSpans; // the second round's
    QElapsedTimer m_clock;
    bool m_running = false;
    quint64 m_run = 0;
    // The trial being encoded, and those done (a search keeps each CRF's).
    Trial m_trial;
    QMap<double, Trial> m_trials;
    QList<CrfSearch::Trial> m_searched;
    std::optional<double> m_chosenCrf;
    double m_targetDecibels = 0.0;
    qint64 m_targetBytes = 0;
    int m_encodesDone = 0;
    int m_encodesPlanned = 0;
    // The first round's measure of the chosen trial, and the second round's encode and count.
    SampleMux::Result m_measure;
    SampleEncode::Result m_moreEncode;
    SampleMux::Result m_moreMeasure;
    QStringList m_files;
};

Q_DECLARE_METATYPE(SampleEstimation::Result)

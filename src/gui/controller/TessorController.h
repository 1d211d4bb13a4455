#pragma once

#include "audio/AudioTemporaryFiles.h"
#include "media/ProbeDocument.h"
#include "media/VideoFacts.h"
#include "platform/AppTemporaryFolder.h"
#include "process/SyncProcess.h"
#include "process/TaskWrapperController.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class AudioConversion;
class DoubleProgressBar;
class DoubleSlider;
class Menu;
class PopUp;
class ProbeDocument;
struct ProcessOutcome;
class RadioGroup;
class QueueRunner;
struct QueueJob;
class Stepper;
struct EncodeSettings;

// The one controller of the form and of the progress panel. Its member functions live in
// the folder of the area they belong to (encoder/, media/, audio/, controller/).
class TessorController : public QObject, public TaskWrapperController
{
    Q_OBJECT
public:
    explicit TessorController(QObject *parent = nullptr);

    // How an encode job ended.
    enum class JobEnd { Done, Failed, Cancelled };
    Q_ENUM(JobEnd)
    ~TessorController() override;

    // The form's controls, connected by buildApplication(); the layout owns them.
    QLineEdit *sourceFileBox = nullptr;
    QLineEdit *audioSourceFileBox = nullptr;
    QLineEdit *destFileBox = nullptr;
    QPushButton *sourceBrowseButton = nullptr;
    QPushButton *audioSourceBrowseButton = nullptr;
    QPushButton *destBrowseButton = nullptr;
    RadioGroup *containerRadio = nullptr;
    PopUp *encodeMode = nullptr;
    QLabel *quantLabel = nullptr;
    QLineEdit *quantizer = nullptr;
    Stepper *quantStepper = nullptr;
    PopUp *presetMode = nullptr;
    PopUp *tuneMode = nullptr;
    PopUp *audioMode = nullptr;
    PopUp *audioQuality = nullptr;
    Menu *mp3QualityMenu = nullptr;
    Menu *mp3bitrateMenu = nullptr;
    Menu *aacbitrateMenu = nullptr;
    Menu *aacqualityMenu = nullptr;
    QLabel *audioQualityLabel = nullptr;
    DoubleSlider *deblockASlider = nullptr;
    QLabel *deblockALabel = nullptr;
    DoubleSlider *deblockBSlider = nullptr;
    QLabel *deblockBLabel = nullptr;
    QLineEdit *SARXField = nullptr;
    Stepper *SARXStepper = nullptr;
    QLineEdit *SARYField = nullptr;
    Stepper *SARYStepper = nullptr;
    PopUp *ARAutoCalc = nullptr;
    DoubleSlider *VAQSlider = nullptr;
    QCheckBox *VAQAutoCheckBox = nullptr;
    QLabel *VAQLabel = nullptr;
    DoubleSlider *RDSlider = nullptr;
    QLabel *RDLabel = nullptr;
    DoubleSlider *TrellisSlider = nullptr;
    QLabel *TrellisLabel = nullptr;
    DoubleSlider *fadeCompensationSlider = nullptr;
    QLabel *fadeCompLabel = nullptr;
    QCheckBox *displayStatsCheckBox = nullptr;
    QCheckBox *onlyKeyframesCheckBox = nullptr;
    PopUp *levelPopUp = nullptr;
    QLineEdit *customFlags = nullptr;
    QLabel *textLabel = nullptr;
    QWidget *encodePanel = nullptr;
    QPushButton *closePanelButton = nullptr;
    QPlainTextEdit *textWindow = nullptr;
    DoubleProgressBar *progBar = nullptr;
    QLabel *completeLabel = nullptr;
    QLabel *fpsLabel = nullptr;
    QLabel *etaLabel = nullptr;
    // true from the start of a job's first pass until the job ends.
    bool findRunning = false;

    // The job queue of this app, set by buildApplication (queue/).
    QueueRunner *queueRunner = nullptr;
    QWidget *queueWindow = nullptr;

    QWidget *window() const { return m_window; }
    void setWindow(QWidget *window) { m_window = window; }
    const QString &x264Path() const { return m_x264Path; }
    void setX264Path(const QString &path) { m_x264Path = path; }
    // The app's private folder for its temporary files, made on first use; it goes with
    // the controller.
    AppTemporaryFolder &temporaryFolder() { return m_temporaryFolder; }

    // The form as it stands, read into the record the command-line builder works from.
    EncodeSettings encodeSettings() const;
    // The settings of the job being run: a queued job's own, else the form's.
    EncodeSettings jobSettings() const;

public slots:
    // Start-up (controller/)
    void awakeFromNib();
    void scrollToVisible(QObject *sender = nullptr);

    // Media probe and file selection (media/)
    // The parsed description of a file; null when mediainfo could not be started.
    std::shared_ptr<ProbeDocument> probeMedia(const QString &path);
    bool micheck(const QString &path);
    // The size and announced frame count of a file's first video track, through the bundled
    // mediainfo; unknown fields when it cannot tell (or cannot run: the job goes on as before).
    VideoFacts probeVideoFacts(const QString &path);
    void audioSourceBrowse(QObject *sender);
    void sourceBrowse(QObject *sender);
    // What the two browse actions do once their panel has given a path; the command line and
    // drops hand their file over here, so it is taken exactly as if chosen in the panel.
    void openSource(const QString &path);
    void openAudioSource(const QString &path);
    void destBrowse(QObject *sender);
    void changeContainer(QObject *sender);

    // Audio pre-encode (audio/)
    QString audioEncode(const QString &audioSourcePath);
    void changeAudioMode(QObject *sender);
    // Removes the AAC files made for passes that have ended; the encode job calls it
    // whenever a pass ends or a job could not start.
    void removeAudioTemporaries();

    // Rate-control and tuning controls (encoder/)
    void changeRateMode(QObject *sender);
    void changeSAR(QObject *sender);
    void changeTune(QObject *sender);
    void updateQuantStepper();
    void quantStepperSet(QObject *sender);
    void sarxStepperSet(QObject *sender);
    void updateSARXStepper();
    void saryStepperSet(QObject *sender);
    void updateSARYStepper();
    void updateVAQSlider(QObject *sender);
    void updateRDSlider(QObject *sender);
    void updateTrellisSlider(QObject *sender);
    void updateFadeCompSlider(QObject *sender);
    void updateDeblockSlider(QObject *sender);
    void vaqCheck(QObject *sender);

    // Command-line builder (encoder/)
    // Reads the form into settings, converts the audio when they ask for it, and hands both
    // to CommandLine::build for the pass in currentPass.
    QStringList buildCommandLine();

    // Encode job and output parser (controller/)
    void encode(QObject *sender);
    void clickCancelButton(QObject *sender);
    void execx264();
    void parseOutput(const QString &chunk);
    void appendOutput(const QString &chunk) override;
    void processStarted() override;
    void processFinished() override;
    // The session asks the app to end (SIGTERM, SIGHUP, SIGINT): every event loop ends, the
    // running job stops without a question, its temporary files go, and no job starts again.
    void quitOnSignal();
    // Something called exit() while the app runs (Qt's X11 connection does when the display
    // goes away): no event loop runs again and nothing can be shown. The job stops as for the
    // session's signals: nothing ends as done, no pass starts, a queued job stays running in
    // the saved queue (it comes back as interrupted), and the app's temporary folder goes.
    void quitOnExit();

    // Job queue (queue/)
    void addToQueue(QObject *sender);
    void showQueue(QObject *sender);

public:
    // The checks Encode runs before its overwrite question (each failure shows its alert).
    bool passesEncodeChecks();
    // Hides the form, shows the panel and starts pass 1 of the job the form describes.
    void startJob();
    // Set while the running job came from the queue: a cancel asks about the rest of the
    // queue, and an encoder error is kept for the job's row instead of a modal alert.
    void setQueueJob(bool queued)
    {
        m_queueJob = queued;
        if (!queued)
            m_queuedSettings.reset();
    }
    bool isQueueJob() const { return m_queueJob; }
    // The first "[error]" line of the current or last job; empty when there was none.
    const QString &jobErrorLine() const { return m_jobErrorLine; }
    // Starts a queued job from its saved settings, exactly as Encode starts the form's job.
    // False with `error` set when the settings cannot be used; nothing has started then.
    bool startQueuedJob(const QueueJob &job, QString *error);

signals:
    // The job's life as the desktop layer follows it (window title, log, copied commands,
    // notification, sleep inhibitor). The form and the job never depend on them.
    // The checks have passed and the panel is up.
    void jobStarted();
    // A program of the job is about to start with this exact vector: the audio converters,
    // then the encoder of each pass.
    void jobCommandStarting(const QStringList &arguments);
    // Files made for the job in the app's own temporary folder, which the commands name
    // (the audio step's AIFF and AAC); none of them outlives the job or the app.
    void jobTemporariesMade(const QStringList &paths);
    // A pass's encoder has started; currentPass says which.
    void jobPassStarted();
    // One chunk of a pass's output, before the parser decides what to show.
    void jobOutputReceived(const QString &chunk);
    // The job on the panel is over. A failed job's `errorLine` is the encoder's first error
    // line, or how it ended when it printed none; a done job's is "Done, but the source ended
    // early: E of A frames" when its source was cut short; empty otherwise.
    void jobEnded(TessorController::JobEnd end, const QString &errorLine);
    // The user cancelled a queued job and asked for the rest of the queue to stop as well.
    void queueStopRequested();

private:
    void reportEncodeFailure(const QString &text);
    bool m_queueJob = false;
    // The settings of the queued job being run; the builder takes them instead of the form.
    std::shared_ptr<const EncodeSettings> m_queuedSettings;
    QString m_jobErrorLine;

    void scheduleScroll();
    // "%.1f%% Completed, Pass %d/%d" from the bar and the pass numbers.
    QString completionText() const;

    QWidget *m_window = nullptr;
    QString m_x264Path;
    // Set while the controller is destroyed: the wrapper's last callbacks are not handled.
    bool m_tearingDown = false;

    // --- encode job state (controller/) ---
    // Builds the vector of the pass in currentPass and starts its wrapper; ends the job when
    // the builder gives nothing to run.
    void startPass();
    // The panel goes, its button reads "Cancel" for the next job, and the form comes back.
    void closePanelAndShowForm();
    // Ends a job before any pass could start: the user has been told why, the form returns.
    void endJobWithoutPass();
    // Stops whatever of a job runs without reporting anything, for the app's end.
    void stopJobSilently();
    // Marks a stop asked for by a confirmed cancel, so processFinished ends the job.
    bool m_cancelRequested = false;
    // Set once the app has been asked to end.
    bool m_quitting = false;
    // The "Encode failed" alert was raised during the running pass.
    bool m_passAlerted = false;
    // Encoder output that ends inside an "[error]" line, waiting for the rest of that line
    // before its alert is shown; null when there is none.
    QString m_unfinishedError;
    // Shows the alert for m_unfinishedError, if there is one, and clears it.
    void raiseUnfinishedError();
    // The end of the running pass's output, for the alert of a failure that wrote no error.
    QString m_passOutputTail;
    // The three ways a job ends; each leaves no pass running and the panel up.
    void endJobDone();
    void endJobCancelled();
    void endJobFailed(const ProcessOutcome &outcome);

    // --- audio pre-encode state (audio/) ---
    // AAC files made for the running job (or by a direct audioEncode); they go when the job
    // ends.
    QStringList m_audioTemporaries;
    // Finds the converters and makes the step's files; null after telling the user why not.
    std::unique_ptr<AudioConversion> prepareAudioConversion(const QString &audioSourcePath,
                                                            AudioTemporaryFiles::Pair &files);
    // After the converters: the AIFF goes; the AAC path, or empty after telling the user
    // which converter could not start or failed, in its own words.
    QString concludeAudioConversion(const AudioTemporaryFiles::Pair &files,
                                    const QString &audioSourcePath, const QString &failedStep,
                                    const SyncProcess::Result &run);
    // A job whose audio is converted to AAC first.
    bool needsAudioStep() const;
    // Starts the conversion as the job's first step, the panel up and its Cancel live; the
    // job goes on with startPass once the AAC is made. False after telling the user why it
    // cannot run.
    bool startAudioStep();
    // Kills the running converter and removes the step's files.
    void stopAudioStep();
    std::unique_ptr<AudioConversion> m_audioStep;
    AudioTemporaryFiles::Pair m_audioStepFiles;
    // The AAC made for the running job: every pass of the job is given this one file.
    QString m_jobAudioFile;
    AppTemporaryFolder m_temporaryFolder;

    // --- media (media/) ---
    // The probe of a chosen file. Null when the probe could not run (the user has been told
    // why).
    std::shared_ptr<ProbeDocument> probeChosen(const QString &path);
    // Refuses, with an alert, a source whose picture no crop can make encodable: under 2x2,
    // or odd where its colour subsampling keeps x264 from reading it at all.
    bool acceptsPictureSize(const QString &path, int width, int height,
                            const ProbeDocument::Node &videoTrack);
    // Why the last probeMedia call gave no document: the alert the browse actions show.
    QString m_probeFailure;
    // The running job's source as read when the job started; unknown between jobs.
    VideoFacts m_jobSource;
    // The picture size the job's vector is built for: the source as the job found it, else
    // (for the form's job) the size stored when the source was chosen.
    int jobSourceWidth() const;
    int jobSourceHeight() const;
    // Said in the panel at the start of every pass when the source's odd size is cropped.
    QString m_jobCropLine;
    // The job is over: its source facts no longer apply to a vector built from the form.
    void forgetJobSource();

    // --- rate-control and tuning (encoder/) ---
};

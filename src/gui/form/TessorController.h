#pragma once

#include "job/JobEnd.h"
#include "platform/AppTemporaryFolder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;
class QWidget;
class PresetStore;
struct Preset;
class EncodeJob;
class JobRunner;
class TracksSection;
class OutcomeSection;
class DoubleSlider;
class Menu;
class PopUp;
class ProbeDocument;
class PanelController;
class RadioGroup;
class QueueRunner;
class Stepper;
class PictureSection;
class DepthSection;
class OutcomeSection;
struct EncodeSettings;

// The one controller of the form. Its member functions live in form/, one file per area
// (TessorController.cpp: start-up; EncodeActions.cpp: Encode and the form's view of a job;
// OutputParser.cpp; CommandLineBuilder.cpp, FormSettings.cpp, RateControl.cpp,
// TuningControls.cpp, AspectRatio.cpp; MediaProbe.cpp, FileSelection.cpp; AudioTranscode.cpp;
// QueueActions.cpp). An encode runs as an EncodeJob that its JobRunner owns; the controller
// builds the form's jobs and keeps ControllerState and findRunning as the form's view of every
// job the runner announces. The progress panel (PanelController) follows the same jobs on its
// own; the described operations on it (clickCancelButton, parseOutput, scrollToVisible) are
// doors onto it.
class TessorController : public QObject
{
    Q_OBJECT
public:
    explicit TessorController(QObject *parent = nullptr);
    ~TessorController() override;

    using JobEnd = ::JobEnd;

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
    // The bitrate's unit, shown in bitrate mode, and the size that bitrate gives the file.
    QLabel *rateUnitLabel = nullptr;
    QLabel *sizeEstimateLabel = nullptr;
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
    // The crop and size of the picture, a box of its own (gui/picture).
    PictureSection *pictureSection = nullptr;
    // The output depth and the source's picture (DepthSection.cpp); the section holds both.
    PopUp *depthPopUp = nullptr;
    QLabel *sourceColourLabel = nullptr;
    DepthSection *depthSection = nullptr;
    // The choice by the outcome (OutcomeSection.cpp): Estimate and the line it writes under
    // the rate, a target size's unit, a target quality's level and CRF range.
    QPushButton *estimateButton = nullptr;
    PopUp *targetSizeUnitPopUp = nullptr;
    PopUp *targetQualityPopUp = nullptr;
    QLineEdit *crfRangeField = nullptr;
    OutcomeSection *outcomeSection = nullptr;
    // true from the start of a job's first step (its audio step or its first pass) until the
    // job ends.
    bool findRunning = false;

    // The presets control: a menu of the user's presets and what can be done with them
    // (PresetActions.cpp). The preset chosen last, empty for none.
    QPushButton *presetsButton = nullptr;
    QMenu *presetsMenu = nullptr;
    QString selectedPreset;

    // The source's other tracks the file keeps (TracksSection), beside the audio mode.
    TracksSection *tracksSection = nullptr;

    // The job queue of this app, set by buildApplication (QueueActions.cpp).
    QueueRunner *queueRunner = nullptr;
    QWidget *queueWindow = nullptr;

    QWidget *window() const { return m_window; }
    void setWindow(QWidget *window) { m_window = window; }
    const QString &x264Path() const { return m_x264Path; }
    // Also the encoder the app's queued jobs run.
    void setX264Path(const QString &path);
    // The app's private folder for its temporary files, made on first use; it goes with
    // the controller.
    AppTemporaryFolder &temporaryFolder() { return m_temporaryFolder; }

    // The form as it stands, read into the record the command-line builder works from.
    EncodeSettings encodeSettings() const;
    // The form's encoding choices and container as a preset (FormSettings.cpp), named after
    // the preset chosen last while the form still holds it exactly, else without a name.
    Preset formPreset() const;
    // The settings of the job being run: a queued job's own, else the form's.
    EncodeSettings jobSettings() const;
    // Where the user's presets are kept; set by buildApplication.
    PresetStore &presetStore() const { return *m_presetStore; }
    void setPresetStore(std::unique_ptr<PresetStore> store);
    // The runner of this app's encode jobs: the form's and the queue's.
    JobRunner *jobRunner() const { return m_runner; }
    // The progress panel, which shows every job of the runner; set once by buildApplication,
    // which makes it first: the form's view of each job then follows the panel's, so that
    // whoever hears jobEnded finds the panel showing the end.
    PanelController *panel() const { return m_panel; }
    void setPanel(PanelController *panel);

public slots:
    // Start-up (TessorController.cpp)
    void awakeFromNib();
    void scrollToVisible(QObject *sender = nullptr);

    // Media probe and file selection (MediaProbe.cpp, FileSelection.cpp)
    // The parsed description of a file; null when mediainfo could not be started.
    std::shared_ptr<ProbeDocument> probeMedia(const QString &path);
    bool micheck(const QString &path);
    void audioSourceBrowse(QObject *sender);
    void sourceBrowse(QObject *sender);
    // What the two browse actions do once their panel has given a path; the command line and
    // drops hand their file over here, so it is taken exactly as if chosen in the panel.
    void openSource(const QString &path);
    void openAudioSource(const QString &path);
    // A path typed or pasted into the source field, once the field is left or Return is
    // pressed in it: taken through openSource as a chosen file is. Nothing when the field was
    // not edited since the form last set it.
    void commitTypedSource();
    void destBrowse(QObject *sender);
    void changeContainer(QObject *sender);

    // Audio pre-encode (AudioTranscode.cpp)
    QString audioEncode(const QString &audioSourcePath);
    void changeAudioMode(QObject *sender);
    // Removes the AAC files audioEncode made; the form calls it whenever a job ends.
    void removeAudioTemporaries();

    // Rate-control and tuning controls (RateControl.cpp, TuningControls.cpp, AspectRatio.cpp)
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
    void changeDepth(QObject *sender);

    // Command-line builder (CommandLineBuilder.cpp)
    // Reads the form into settings, converts the audio when they ask for it, and hands both
    // to CommandLine::build for the pass in currentPass.
    QStringList buildCommandLine();

    // Encode job and output parser (EncodeActions.cpp, OutputParser.cpp)
    void encode(QObject *sender);
    // The progress panel's button: cancels the job on the panel, asking first, or closes the
    // ended panel (PanelController::clickButton).
    void clickCancelButton(QObject *sender);
    // Hands the form as it stands to the job runner, to start at the pass in currentPass;
    // while a job runs, stops it as a confirmed cancel.
    void execx264();
    // Hands one chunk of encoder output to the running job as its encoder's; with no job
    // running, it is read as the output of pass currentPass of totalPasses and shown on the
    // panel the same way.
    void parseOutput(const QString &chunk);
    // The session asks the app to end (SIGTERM, SIGHUP, SIGINT): every event loop ends, the
    // running job stops without a question, its temporary files go, and no job starts again.
    void quitOnSignal();
    // Something called exit() while the app runs (Qt's X11 connection does when the display
    // goes away): no event loop runs again and nothing can be shown. The job stops as for the
    // session's signals: nothing ends as done, no pass starts, a queued job stays running in
    // the saved queue (it comes back as interrupted), and the app's temporary folder goes.
    void quitOnExit();

    // Presets (PresetActions.cpp): the menu's actions. Choosing one of its presets applies
    // it; Update, Rename, Delete and Export work on the preset chosen last.
    void presetChosen(const QString &name);
    void presetSaveAs(QObject *sender);
    void presetUpdate(QObject *sender);
    void presetRename(QObject *sender);
    void presetDelete(QObject *sender);
    void presetImport(QObject *sender);
    void presetExport(QObject *sender);
    void toggleStartWithLastUsed(QObject *sender);
    // Rebuilds the presets menu from the store, ticking the chosen preset and the start
    // option; the menu does it each time it opens.
    void refreshPresetsMenu();
    // The bitrate's unit and the file's expected size beside it, as the rate mode, the bitrate,
    // the audio choice and the source now stand (SizeEstimateField.cpp).
    void updateSizeEstimate();
    // Estimate: the form's file size and encode time by samples, or Stop while it runs.
    void estimate(QObject *sender);
    // A target quality's level picked: its SSIM into the rate field.
    void changeTargetQuality(QObject *sender);

    // Job queue (QueueActions.cpp)
    void addToQueue(QObject *sender);
    void showQueue(QObject *sender);

public:
    // Follows the source field's text as the form sets it (not as it is typed).
    void sourceFieldChanged();
    // A typed or pasted path as a file path: blanks around it and a file URL taken off, "~"
    // read as the home folder, made absolute. Empty for nothing.
    static QString typedPath(const QString &typed);
    // The overwrite question's text, naming the file.
    static QString overwriteQuestion(const QString &destination);
    // Closing the form or quitting: true when nothing runs, or the user agreed to stop the
    // job, which is then stopped with everything it started. False to go on.
    bool confirmQuit();
    // A job has started and not ended: it runs, waits for its audio step, or is paused.
    bool jobInProgress() const;
    // The app has been asked to end, or the controller is going: no job is shown any more.
    bool isEnding() const { return m_quitting || m_tearingDown; }
    // The checks Encode runs before its overwrite question (each failure shows its alert).
    bool passesEncodeChecks();
    // The part of those checks that reads the number fields: the rate value and the SAR.
    bool passesValueChecks();
    // Starts pass 1 of the job in hand; the panel takes the form's place as it is announced.
    void startJob();
    // Sets the form's controls to the preset's values through their own actions, in an
    // order that leaves the form as saved: the rate mode before its value, the tune before
    // its sliders, the audio mode before its quality. A preset whose values the controls
    // cannot take is refused with an alert naming the key, and nothing is changed.
    bool applyPreset(const Preset &preset);
    // At start-up, with the start option on: the "Last used" preset goes onto the form.
    void startFromLastUsed();
    // Keeps a starting job's settings as the "Last used" preset; a failure to write is
    // logged, not alerted (it is no fault of the job's).
    void rememberLastUsed(const EncodeSettings &settings);

signals:
    // The job on the panel is over. A failed job's `errorLine` is the encoder's first error
    // line, or how it ended when it printed none; a done job's is "Done, but the source ended
    // early: E of A frames" when its source was cut short; empty otherwise.
    void jobEnded(JobEnd end, const QString &errorLine);
    // A preset was saved, renamed, deleted or imported: lists of their names are out of date.
    void presetsChanged();

private:
    QWidget *m_window = nullptr;
    QString m_x264Path;
    std::unique_ptr<PresetStore> m_presetStore;
    // The presets control reads the preset chosen; none shows the plain title.
    void showSelectedPreset();
    // The form as a preset named `name`; an alert and nothing when a value does not fit.
    std::optional<Preset> formAsPreset(const QString &name);
    // Asks for a new preset name; null when cancelled or refused (the user has been told).
    QString askPresetName(const QString &title, const QString &initial, const QString &keep);
    // Set while the controller is destroyed: the job's last reports are not handled.
    bool m_tearingDown = false;

    // --- encode job (EncodeActions.cpp) ---
    // The job running now, if any.
    EncodeJob *runningJob() const;
    // The form's view of a job, connected as the runner announces it.
    void followJob(EncodeJob *job);
    void jobPassStarted(EncodeJob *job);
    void jobFinished(JobEnd end, const QString &errorLine);
    // Stops whatever of a job runs without reporting anything, for the app's end.
    void stopJobSilently();
    // Set once the app has been asked to end.
    bool m_quitting = false;
    JobRunner *m_runner = nullptr;
    // Reads what parseOutput is given while no job runs: a job that never starts, whose
    // output the panel shows. Made on first use.
    std::unique_ptr<EncodeJob> m_outputReader;
    PanelController *m_panel = nullptr;

    // --- audio pre-encode state (AudioTranscode.cpp) ---
    // AAC files made by a direct audioEncode; they go when a job ends.
    QStringList m_audioTemporaries;
    AppTemporaryFolder m_temporaryFolder;

    // --- media (MediaProbe.cpp, FileSelection.cpp) ---
    // The probe of a chosen file. Null when the probe could not run (the user has been told
    // why).
    std::shared_ptr<ProbeDocument> probeChosen(const QString &path);
    // The source field's text as the form last set it, shown again while a typed path is
    // being looked at.
    QString m_sourceShown;
    // Why the last probeMedia call gave no document: the alert the browse actions show.
    QString m_probeFailure;
    // The picture size a vector is built for: the running job's (its source as the job found
    // it), else the size stored when the form's source was chosen.
    int jobSourceWidth() const;
    int jobSourceHeight() const;

    // --- rate-control and tuning (RateControl.cpp, TuningControls.cpp) ---

    // --- size estimate (SizeEstimateField.cpp) ---
    // The duration of the source last looked at, read once per file.
    QString m_estimatedSource;
    double m_estimatedSourceSeconds = 0.0;
    // The same of a separate audio source.
    QString m_estimatedAudioSource;
    double m_estimatedAudioSeconds = 0.0;
};

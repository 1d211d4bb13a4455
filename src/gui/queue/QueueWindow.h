#pragma once

#include "queue/FolderWalk.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class QueueEstimate;
class AfterQueue;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class BatchIntake;
class PresetStore;
class QueueTableModel;
class QueueRunner;
class BackgroundFolderWalk;
struct Preset;
struct QueueJob;

// The queue's own window: one row per job (source, destination, the settings in one line,
// the state) and the buttons that start and stop the queue and change its jobs.
class QueueWindow : public QWidget
{
    Q_OBJECT
public:
    explicit QueueWindow(QueueRunner *runner, QWidget *parent = nullptr);

    // The state column's text: "Waiting", "Running, pass 1/2, 42.0 %, 21 % of the job",
    // "Failed: <error>", ...; a running job that is paused reads "Paused, pass 1/2, ...".
    static QString stateText(const QueueJob &job, bool paused = false);
    // What the details below the table say of the selected job: its state whole, its
    // settings with their extra options, and both files.
    static QString detailsText(const QueueJob &job, bool paused = false);
    // The window's size before the user gave it one, for a screen with this much room.
    static QSize defaultSize(const QSize &available);
    QPlainTextEdit *details() const { return m_details; }

    // What happens once the queue is done (the "When done" choice).
    AfterQueue *afterQueue() const { return m_afterQueue; }

    // The size column's text: the estimate of a waiting bitrate job ("≈ 742 MB", from its
    // settings and its source's duration), the real size of a done job's file; empty for the
    // rest. `seconds` is the source's duration (0: unknown).
    static QString sizeText(const QueueJob &job, double seconds, double audioSeconds = 0.0);

    QTableView *table() const { return m_table; }
    // The rows the table shows, one per job of the queue.
    QueueTableModel *model() const { return m_model; }
    // The id of the selected job, empty when none is selected.
    QString selectedId() const;
    void selectJob(const QString &id);

    // The buttons' actions, for the buttons and for tests.
    void startQueue();
    void toggleStopAfterCurrent();
    // Pauses the running job, or resumes it.
    void togglePause();
    void removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();
    void retrySelected();
    void openSelectedFolder();

    // Add Files: where the new jobs' settings come from, the user's presets or the form as
    // it stands (`formPreset`, a preset without a name). Set once by the app.
    void setIntakeSources(const PresetStore *presets, std::function<Preset()> formPreset);
    // Asks for the videos, then adds them as addFilesFrom does.
    void addFiles();
    // One job per video with the chosen preset's settings (or the form's), each destination
    // proposed in a folder asked for once; the files are probed one after another while the
    // window stays usable, and one summary says what was added and what was not, and why.
    // `refused` are items picked with them that are no local files (addresses dropped with
    // them): not looked at, but named in the summary.
    void addFilesFrom(const QStringList &paths, const QStringList &refused = {});
    // Refills the choice of settings for new jobs, keeping the one chosen where it still is;
    // the form's presets menu calls it after each change.
    void refreshPresetChoice();
    QComboBox *presetChoice() const { return m_presetChoice; }
    // "Watch Folders…": the list of watched folders, in a dialog of its own.
    void openWatchFolders();

    // Edit (also a double click or Return on a waiting row): the selected waiting job goes
    // onto the form, which puts it back (editRequested).
    void editSelected();
    // Add Folder: asks for a folder, then adds it as addFolderFrom does.
    void addFolder();
    // The videos of `root` and its subfolders (by their names, to a depth limit, each
    // folder once whatever links lead to it), read beside the event loop, then added as Add
    // Files adds them: each destination in the subfolder of the chosen destination folder
    // that mirrors its source's; the folders that could not be read are in the summary.
    void addFolderFrom(const QString &root);
    // The folder walk's options: the desktop entry's video types, the depth limit.
    static FolderWalk::Options folderWalkOptions();

signals:
    // A batch of Add Files has ended and its summary has been answered.
    void filesAdded();
    // The user asked to edit this waiting job on the form.
    void editRequested(const QString &id);

protected:
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Add Files' and Add Folder's common way: the settings chosen, the destination folder
    // asked for, the files probed in the background, one summary. `tree` is the walked
    // folder for Add Folder, whose subfolders the destinations mirror.
    void addBatch(const QStringList &paths, const QStringList &refused, const QString &root = {},
                  const FolderWalk::Result *tree = nullptr);
    void folderWalked(const QString &root, const FolderWalk::Result &found);
    // Reads every job again (the sizes are measured only once the rows are seen).
    void rebuild();
    // What follows any change of the rows: the widths, the selection, the buttons, the details.
    void followRows();
    // What the summary adds when not every job the batch added reached the saved queue.
    QString unsavedNote(const BatchIntake &batch) const;
    void followProgress(const QString &id);
    void fitColumns();
    void updateButtons();
    void updateDetails();
    // A run ended with failures: the window shows them, the first one selected.
    void showFailures();
    // The duration of a waiting job's source, read once per file and version of it.
    double sourceSeconds(const QueueJob &job);
    // The same of a separate audio source, which may outlast the video.
    double audioSeconds(const QueueJob &job);

    QueueRunner *m_runner;
    QueueTableModel *m_model;
    QTableView *m_table;
    // The job selected when the rows were all read anew, selected again after.
    QString m_selectedBeforeReset;
    QPlainTextEdit *m_details;
    QPushButton *m_start;
    QPushButton *m_stopAfter;
    QPushButton *m_pause;
    QComboBox *m_whenDone;
    AfterQueue *m_afterQueue;
    QHash<QString, double> m_sourceSeconds;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_remove;
    QPushButton *m_retry;
    QPushButton *m_openFolder;
    QPushButton *m_addFiles;
    QComboBox *m_presetChoice;
    const PresetStore *m_presets = nullptr;
    std::function<Preset()> m_formPreset;
    QPointer<BatchIntake> m_batch;
    QPushButton *m_edit;
    QPushButton *m_addFolder;
    QPointer<BackgroundFolderWalk> m_walk;
    QPushButton *m_watchFolders;
    // Estimate: the selected waiting job's size and time by samples.
    QPushButton *m_estimate;
    QueueEstimate *m_estimates;
    void estimateSelected();
    void showEstimateState();
};

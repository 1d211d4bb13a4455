#pragma once

#include <QHash>
#include <QWidget>

class AfterQueue;
class QComboBox;
class QPushButton;
class QTableWidget;
class QueueRunner;
struct QueueJob;

// The queue's own window: one row per job (source, destination, the settings in one line,
// the state) and the buttons that start and stop the queue and change its jobs.
class QueueWindow : public QWidget
{
    Q_OBJECT
public:
    explicit QueueWindow(QueueRunner *runner, QWidget *parent = nullptr);

    // The state column's text: "Waiting", "Running, pass 1/2, 42.0 %", "Failed: <error>", ...;
    // a running job that is paused reads "Paused, pass 1/2, 42.0 %".
    static QString stateText(const QueueJob &job, bool paused = false);

    // What happens once the queue is done (the "When done" choice).
    AfterQueue *afterQueue() const { return m_afterQueue; }

    // The size column's text: the estimate of a waiting bitrate job ("≈ 742 MB", from its
    // settings and its source's duration), the real size of a done job's file; empty for the
    // rest. `seconds` is the source's duration (0: unknown).
    static QString sizeText(const QueueJob &job, double seconds);

    QTableWidget *table() const { return m_table; }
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

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void updateRow(const QString &id);
    void fitColumns();
    void updateButtons();
    // The duration of a waiting job's source, read once per file and version of it.
    double sourceSeconds(const QueueJob &job);

    QueueRunner *m_runner;
    QTableWidget *m_table;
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
};

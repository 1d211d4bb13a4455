#include "queue/QueueWindow.h"

#include "encoder/EncodeSettings.h"
#include "job/JobPercent.h"
#include "job/SizeEstimate.h"
#include "media/AudioDuration.h"
#include "media/VideoFacts.h"
#include "platform/Bundle.h"
#include "platform/ShownNumbers.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "queue/AfterQueue.h"
#include "queue/BackgroundFolderWalk.h"
#include "queue/BatchIntake.h"
#include "queue/QueueEstimate.h"
#include "queue/QueueRunner.h"
#include "queue/QueueTableModel.h"
#include "queue/SettingsSummary.h"
#include "queue/WatchFoldersDialog.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace
{

constexpr int SettingsColumn = QueueTableModel::SettingsColumn;
constexpr int StateColumn = QueueTableModel::StateColumn;

// The tooltip a button has while the queue is this app's; another one replaces it while the
// queue cannot be used, and this one comes back when it can.
const char ownToolTip[] = "tessorOwnToolTip";

QPushButton *button(const QString &text, const char *name, const QString &toolTip)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(toolTip);
    b->setProperty(ownToolTip, toolTip);
    return b;
}

// The widest the settings column starts, in average characters: the settings line can be
// long, and the file names and the state need the room more. Its tooltip has it whole.
constexpr int settingsColumnChars = 34;

} // namespace

QueueWindow::QueueWindow(QueueRunner *runner, QWidget *parent)
    : QWidget(parent, Qt::Window), m_runner(runner)
{
    setObjectName(QStringLiteral("queueWindow"));
    setWindowTitle(QCoreApplication::translate("QueueWindow", "Tessor — Queue"));
    setWindowRole(QStringLiteral("queueWindow"));
    // Before the "When done" countdown is made: its dialog, shown at the same end, stays on top.
    connect(runner, &QueueRunner::runEnded, this, [this](int, int failed, bool) {
        if (failed > 0)
            showFailures();
    });

    QueueTableModel::Texts texts;
    texts.state = [this](const QueueJob &job) {
        return stateText(job, job.id == m_runner->currentId() && m_runner->isPaused());
    };
    // A waiting bitrate job's estimate probes its source once: not while the window is
    // hidden (the app's start), since showing it reads the rows again.
    texts.size = [this](const QueueJob &job) {
        return isVisible() ? sizeText(job, sourceSeconds(job), audioSeconds(job)) : QString();
    };
    texts.endedSize = [](const QueueJob &job) { return sizeText(job, 0.0); };
    // Made before the window follows the queue, so that it reads the rows already changed.
    m_model = new QueueTableModel(runner->queue(), std::move(texts), this);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_selectedBeforeReset = selectedId(); });
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("queueTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(true);
    // Tab leaves the table for the buttons; the arrow keys move between the rows.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // The names share the width the window has, cut in the middle where they do not fit (the
    // tooltip has the whole path), so no name can push the state out of sight.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QueueTableModel::SourceColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(QueueTableModel::DestinationColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(SettingsColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(StateColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(QueueTableModel::SizeColumn, QHeaderView::ResizeToContents);

    m_start = button(QCoreApplication::translate("QueueWindow", "&Start Queue"), "startQueueButton",
                     QCoreApplication::translate(
                         "QueueWindow", "Run the waiting jobs one after another, from the top"));
    m_stopAfter = button(QCoreApplication::translate("QueueWindow", "Sto&p After This Job"),
                         "stopAfterJobButton",
                         QCoreApplication::translate(
                             "QueueWindow", "Let the running job finish, then start no other"));
    m_stopAfter->setCheckable(true);
    m_pause = button(QCoreApplication::translate("QueueWindow", "P&ause"), "pauseQueueButton",
                     QCoreApplication::translate(
                         "QueueWindow", "Stop the running job where it stands, to go on later"));
    m_afterQueue = new AfterQueue(runner, this);
    m_whenDone = new QComboBox;
    m_whenDone->setObjectName(QStringLiteral("afterQueueChoice"));
    m_whenDone->setToolTip(QCoreApplication::translate(
        "QueueWindow",
        "What happens once the queue has run, after a minute in which it can be cancelled"));
    for (AfterQueue::Choice choice : {AfterQueue::Choice::Nothing, AfterQueue::Choice::Quit,
                                      AfterQueue::Choice::Suspend, AfterQueue::Choice::PowerOff})
        m_whenDone->addItem(AfterQueue::title(choice), static_cast<int>(choice));
    auto *whenDoneLabel = new QLabel(QCoreApplication::translate("QueueWindow", "&When done:"));
    whenDoneLabel->setBuddy(m_whenDone);
    m_whenDone->setAccessibleName(QCoreApplication::translate("QueueWindow", "When done"));
    connect(m_whenDone, &QComboBox::activated, this, [this](int index) {
        m_afterQueue->setChoice(
            static_cast<AfterQueue::Choice>(m_whenDone->itemData(index).toInt()));
    });
    connect(m_afterQueue, &AfterQueue::choiceChanged, this, [this](AfterQueue::Choice choice) {
        m_whenDone->setCurrentIndex(m_whenDone->findData(static_cast<int>(choice)));
    });
    m_up = button(QCoreApplication::translate("QueueWindow", "Move &Up"), "moveJobUpButton",
                  QCoreApplication::translate("QueueWindow", "Run this job earlier"));
    m_down = button(QCoreApplication::translate("QueueWindow", "Move &Down"), "moveJobDownButton",
                    QCoreApplication::translate("QueueWindow", "Run this job later"));
    m_remove = button(QCoreApplication::translate("QueueWindow", "&Remove"), "removeJobButton",
                      QCoreApplication::translate(
                          "QueueWindow", "Take this job out of the queue; no file is touched"));
    m_retry = button(QCoreApplication::translate("QueueWindow", "Re&try"), "retryJobButton",
                     QCoreApplication::translate(
                         "QueueWindow", "Put a failed, cancelled or interrupted job back in line"));
    m_openFolder =
        button(QCoreApplication::translate("QueueWindow", "&Open Folder"), "openJobFolderButton",
               QCoreApplication::translate("QueueWindow",
                                           "Show the folder that holds this job's encoded file"));
    m_edit = button(tr("Ed&it"), "editJobButton",
                    tr("Change this waiting job's files and settings on the form"));
    m_watchFolders = button(tr("Watc&h Folders…"), "watchFoldersButton",
                            tr("Folders whose new videos become waiting jobs by themselves"));
    connect(m_watchFolders, &QPushButton::clicked, this, &QueueWindow::openWatchFolders);
    m_estimate = button(tr("Esti&mate"), "estimateJobButton",
                        tr("Estimate this waiting job's file size and encode time from short "
                           "samples of its source, encoded as the job will encode them"));
    m_estimates = new QueueEstimate(runner->queue(), this);
    connect(m_estimate, &QPushButton::clicked, this, &QueueWindow::estimateSelected);
    connect(m_estimates, &QueueEstimate::progressed, this,
            [this](const QString &, int done, int total) {
                m_estimate->setToolTip(
                    tr("Sample encodes: %1 of %2. Press to stop.").arg(done).arg(total));
            });
    connect(m_estimates, &QueueEstimate::finished, this,
            [this](const QString &, const QString &error) {
                showEstimateState();
                if (!error.isEmpty())
                    Dialogs::alert(tr("The job could not be estimated"), error);
            });

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_start, m_stopAfter, m_pause})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton *b : {m_up, m_down, m_remove, m_retry, m_openFolder})
        buttons->addWidget(b);
    auto *tableLabel = new QLabel(QCoreApplication::translate("QueueWindow", "&Jobs:"));
    tableLabel->setBuddy(m_table);
    // A table's name is not taken from its caption.
    m_table->setAccessibleName(QCoreApplication::translate("QueueWindow", "Jobs"));
    // Many videos at once, beside the list they go into; usable while a job runs.
    m_addFiles = button(QCoreApplication::translate("QueueWindow", "Add &Files…"), "addFilesButton",
                        QCoreApplication::translate(
                            "QueueWindow", "Add several videos as waiting jobs, each with the "
                                           "settings chosen beside; you can also drop files here"));
    m_presetChoice = new QComboBox;
    m_presetChoice->setObjectName(QStringLiteral("newJobsPresetChoice"));
    m_presetChoice->setToolTip(QCoreApplication::translate(
        "QueueWindow", "The settings the added videos are encoded with"));
    m_presetChoice->setAccessibleName(
        QCoreApplication::translate("QueueWindow", "Settings for added files"));
    // A long preset name is cut short in the list (whole in its tooltip): the choice keeps
    // a width of its own rather than the longest name's.
    m_presetChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_presetChoice->setMinimumContentsLength(24);
    // Its list is made at once here (the size follows the items), and heard on its own.
    m_presetChoice->view()->setAccessibleName(
        QCoreApplication::translate("QueueWindow", "Settings to choose from"));
    auto *choiceLabel = new QLabel(QCoreApplication::translate("QueueWindow", "&New jobs use:"));
    choiceLabel->setBuddy(m_presetChoice);
    auto *top = new QHBoxLayout;
    top->addWidget(tableLabel);
    top->addStretch(1);
    top->addWidget(choiceLabel);
    top->addWidget(m_presetChoice);
    top->addWidget(m_addFiles);
    m_addFolder = button(tr("Add Fold&er…"), "addFolderButton",
                         tr("Add every video in a folder and its subfolders; the encoded files "
                            "go into the same subfolders of a folder you choose"));
    top->addWidget(m_addFolder);
    top->addSpacing(12);
    top->addWidget(whenDoneLabel);
    top->addWidget(m_whenDone);
    // The selected job's whole story: a row cuts a long error, this wraps it and lets it be
    // selected and copied.
    m_details = new QPlainTextEdit;
    m_details->setObjectName(QStringLiteral("jobDetails"));
    m_details->setReadOnly(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_details->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_details->setTabChangesFocus(true);
    m_details->setFocusPolicy(Qt::StrongFocus);
    m_details->setAccessibleName(tr("Job details"));
    m_details->setPlaceholderText(tr("Select a job to see its state, files and settings in full."));
    const int detailLines = 5;
    m_details->setFixedHeight(
        m_details->fontMetrics().lineSpacing() * detailLines +
        2 * (m_details->frameWidth() + int(m_details->document()->documentMargin())));
    auto *detailsLabel = new QLabel(tr("Detai&ls:"));
    detailsLabel->setBuddy(m_details);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    // Edit stands by the selected job's details, and so do the folders that add jobs by
    // themselves: the job-action row has no room left on a small screen.
    auto *detailsRow = new QHBoxLayout;
    detailsRow->addWidget(detailsLabel);
    detailsRow->addStretch(1);
    detailsRow->addWidget(m_estimate);
    detailsRow->addWidget(m_edit);
    detailsRow->addWidget(m_watchFolders);
    layout->addLayout(detailsRow);
    layout->addWidget(m_details);
    layout->addLayout(buttons);
    resize(defaultSize(screen()->availableSize()));
    // Delete does what Remove does, where Remove can be pressed.
    auto *deleteKey = new QShortcut(QKeySequence::Delete, m_table);
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] {
        if (m_remove->isEnabled())
            removeSelected();
    });
    // Return on a focused button presses it, as in a dialog; Escape and Ctrl+W close the
    // window, as they close a dialog or a document (the queue goes on without it).
    auto *keys = new WindowKeys(this);
    keys->setEscape(nullptr, [this] { close(); });
    auto *closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    // Closing the form quits the app even while this window is open: the form is the app.
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(m_start, &QPushButton::clicked, this, &QueueWindow::startQueue);
    connect(m_stopAfter, &QPushButton::clicked, this, &QueueWindow::toggleStopAfterCurrent);
    connect(m_pause, &QPushButton::clicked, this, &QueueWindow::togglePause);
    connect(m_up, &QPushButton::clicked, this, &QueueWindow::moveSelectedUp);
    connect(m_down, &QPushButton::clicked, this, &QueueWindow::moveSelectedDown);
    connect(m_remove, &QPushButton::clicked, this, &QueueWindow::removeSelected);
    connect(m_retry, &QPushButton::clicked, this, &QueueWindow::retrySelected);
    connect(m_openFolder, &QPushButton::clicked, this, &QueueWindow::openSelectedFolder);
    connect(m_addFiles, &QPushButton::clicked, this, &QueueWindow::addFiles);
    connect(m_addFolder, &QPushButton::clicked, this, &QueueWindow::addFolder);
    connect(m_edit, &QPushButton::clicked, this, &QueueWindow::editSelected);
    // A waiting job's row opens it for editing, by mouse or by key.
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_edit->isEnabled())
            editSelected();
    });
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *editKey = new QShortcut(key, m_table);
        editKey->setContext(Qt::WidgetWithChildrenShortcut);
        connect(editKey, &QShortcut::activated, this, [this] {
            // The row the keys reached is the one meant, selected or not yet (Home on the
            // first row moves nothing, so it selects nothing).
            const QModelIndex current = m_table->currentIndex();
            if (selectedId().isEmpty() && current.isValid())
                m_table->selectRow(current.row());
            if (m_edit->isEnabled())
                editSelected();
        });
    }
    setAcceptDrops(true);
    refreshPresetChoice();
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QueueWindow::updateButtons);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QueueWindow::updateDetails);

    JobQueue &queue = m_runner->queue();
    connect(&queue, &JobQueue::changed, this, &QueueWindow::followRows);
    connect(&queue, &JobQueue::restored, this, &QueueWindow::followRows);
    connect(&queue, &JobQueue::progressed, this, &QueueWindow::followProgress);
    connect(m_runner, &QueueRunner::runStateChanged, this, &QueueWindow::updateButtons);
    connect(m_runner, &QueueRunner::opened, this, &QueueWindow::updateButtons);
    rebuild();
}

void QueueWindow::showEvent(QShowEvent *event)
{
    // A single encode may have started or ended since the buttons were last set, and the
    // sizes are measured only once the rows are seen.
    rebuild();
    refreshPresetChoice();
    QWidget::showEvent(event);
}

QSize QueueWindow::defaultSize(const QSize &available)
{
    // Room for the names and a long state on a large screen; never less than fits a
    // 1366x768 one, and never more than the screen has.
    const QSize wanted(available.width() * 3 / 5, available.height() * 3 / 5);
    return wanted.expandedTo(QSize(760, 420)).boundedTo(available);
}

QString QueueWindow::detailsText(const QueueJob &job, bool paused)
{
    // The settings before the paths: a long path would push them out of the first lines.
    return tr("%1\nSettings: %2\nSource: %3\nDestination: %4")
        .arg(stateText(job, paused), SettingsSummary::of(job.settings, job.presetName),
             QDir::toNativeSeparators(job.source), QDir::toNativeSeparators(job.destination));
}

void QueueWindow::updateDetails()
{
    const QString id = selectedId();
    const QueueJob *job = m_runner->queue().job(id);
    const QString text =
        job ? detailsText(*job, id == m_runner->currentId() && m_runner->isPaused()) : QString();
    // Set again only when it changed, so that a selection being made in it is not lost to
    // every progress step of another job.
    if (m_details->toPlainText() != text)
        m_details->setPlainText(text);
}

void QueueWindow::showFailures()
{
    // Chosen for the user who comes back: the first failed job, its reason in the details.
    if (selectedId().isEmpty()) {
        for (const QueueJob &job : m_runner->queue().jobs()) {
            if (job.state == JobState::Failed) {
                selectJob(job.id);
                break;
            }
        }
    }
    if (!isVisible()) {
        // Shown for the user who comes back, without taking the keyboard from whoever is at it.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

QString QueueWindow::stateText(const QueueJob &job, bool paused)
{
    switch (job.state) {
    case JobState::Waiting:
        return QCoreApplication::translate("QueueWindow", "Waiting");
    case JobState::Running: {
        if (job.pass < 1 || job.passes < 1)
            return paused ? QCoreApplication::translate("QueueWindow", "Paused")
                          : QCoreApplication::translate("QueueWindow", "Running");
        QString text =
            (paused ? QCoreApplication::translate("QueueWindow", "Paused, pass %1/%2, %3 %")
                    : QCoreApplication::translate("QueueWindow", "Running, pass %1/%2, %3 %"))
                .arg(job.pass)
                .arg(job.passes)
                .arg(ShownNumbers::decimal(job.percent, 1));
        // A pass's percent starts again at the second pass: the whole job's says how far it is.
        if (job.passes > 1)
            text += tr(", %1 % of the job")
                        .arg(int(std::floor(wholeJobPercent(job.pass, job.passes, job.percent))));
        return text;
    }
    case JobState::Done:
        // A job done with a remark ("Done, but the source ended early: ...") says it whole.
        return job.errorLine.isEmpty() ? QCoreApplication::translate("QueueWindow", "Done")
                                       : job.errorLine;
    case JobState::Failed:
        return job.errorLine.isEmpty()
                   ? QCoreApplication::translate("QueueWindow", "Failed")
                   : QCoreApplication::translate("QueueWindow", "Failed: %1").arg(job.errorLine);
    case JobState::Cancelled:
        return job.errorLine.isEmpty()
                   ? QCoreApplication::translate("QueueWindow", "Cancelled")
                   : QCoreApplication::translate("QueueWindow", "Cancelled: %1").arg(job.errorLine);
    case JobState::Interrupted:
        return QCoreApplication::translate("QueueWindow", "Interrupted");
    }
    return {};
}

QString QueueWindow::sizeText(const QueueJob &job, double seconds, double audioSeconds)
{
    if (job.state == JobState::Done) {
        const QFileInfo file(job.destination);
        if (!file.isFile())
            return {};
        // A job that had an estimate by samples tells it against the file.
        return job.estimate
                   ? EstimateTexts::predictedAgainstActual(job.estimate->bytes, file.size())
                   : SizeEstimate::sizeText(file.size());
    }
    if (job.state != JobState::Waiting)
        return {};
    if (job.estimate)
        return job.estimate->text();
    QString error;
    const std::optional<EncodeSettings> settings = EncodeSettings::fromJson(job.settings, &error);
    if (!settings)
        return {};
    const std::optional<SizeEstimate::Planned> planned =
        SizeEstimate::planned(*settings, seconds, audioSeconds);
    if (!planned)
        return {};
    return QStringLiteral("\u2248 ") + SizeEstimate::sizeText(planned->bytes) +
           (planned->audioLeftOut ? QCoreApplication::translate("QueueWindow", " (video only)")
                                  : QString());
}

double QueueWindow::audioSeconds(const QueueJob &job)
{
    if (sourceSeconds(job) <= 0.0)
        return 0.0;
    const QString audio = job.settings.value(QStringLiteral("audioSource")).toString();
    const QFileInfo file(audio);
    if (audio.isEmpty() || audio == job.source || !file.isFile())
        return 0.0;
    const QString key = QStringLiteral("audio\n%1\n%2\n%3")
                            .arg(audio)
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch());
    auto known = m_sourceSeconds.constFind(key);
    if (known == m_sourceSeconds.cend())
        known = m_sourceSeconds.insert(key, AudioDuration::probe(audio));
    return *known;
}

double QueueWindow::sourceSeconds(const QueueJob &job)
{
    // Only a waiting job in bitrate mode has any use for it.
    if (job.state != JobState::Waiting || job.settings.value(QStringLiteral("rateMode")).toInt() ==
                                              static_cast<int>(RateMode::ConstantQuality))
        return 0.0;
    const QString key =
        QStringLiteral("%1\n%2\n%3").arg(job.source).arg(job.sourceSize).arg(job.sourceModified);
    auto known = m_sourceSeconds.constFind(key);
    if (known == m_sourceSeconds.cend())
        known = m_sourceSeconds.insert(key, VideoFacts::probe(job.source).seconds);
    return *known;
}

QString QueueWindow::selectedId() const
{
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    return cells.isEmpty() ? QString() : m_model->idAt(cells.first().row());
}

void QueueWindow::selectJob(const QString &id)
{
    const int row = m_runner->queue().indexOf(id);
    if (row < 0)
        m_table->clearSelection();
    else
        m_table->selectRow(row);
}

void QueueWindow::rebuild()
{
    m_model->reload();
    followRows();
}

void QueueWindow::followRows()
{
    // Rows that moved took their selection with them; only rows read anew lost it.
    const QString selected =
        m_selectedBeforeReset.isNull() ? selectedId() : std::exchange(m_selectedBeforeReset, {});
    fitColumns();
    selectJob(selected);
    updateButtons();
    updateDetails();
}

void QueueWindow::fitColumns()
{
    // The state is read whole where it fits, up to a third of the table, and up to two fifths
    // for the state of a running job (a two-pass one says its pass and the whole job's
    // percent): a long failure is cut, what a job is doing now is not. The settings line
    // gets what it needs up to its own limit; the names share the rest.
    // Measured only where it is seen: a hidden window is fitted as it is shown (showEvent),
    // and measuring every row at each progress line of a queue run would cost each job time.
    if (!isVisible())
        return;
    // QTableView hides the widths its cells ask for; its base class offers them.
    const QAbstractItemView *view = m_table;
    const int settingsWidth = m_table->fontMetrics().averageCharWidth() * settingsColumnChars;
    // Never narrower than its header, which an empty queue's column would cut.
    m_table->setColumnWidth(SettingsColumn,
                            qMax(m_table->horizontalHeader()->sectionSizeHint(SettingsColumn),
                                 qMin(view->sizeHintForColumn(SettingsColumn), settingsWidth)));
    const int stateWidth = qMax(m_table->horizontalHeader()->sectionSizeHint(StateColumn),
                                view->sizeHintForColumn(StateColumn));
    const int viewport = m_table->viewport()->width();
    int limit = viewport / 3;
    const QList<QueueJob> &jobs = m_runner->queue().jobs();
    for (int row = 0; row < jobs.size() && row < m_model->rowCount(); ++row) {
        if (jobs.at(row).state == JobState::Running)
            limit =
                qMax(limit,
                     qMin(view->sizeHintForIndex(m_table->model()->index(row, StateColumn)).width(),
                          viewport * 2 / 5));
    }
    m_table->setColumnWidth(StateColumn, qMin(stateWidth, limit));
}

void QueueWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void QueueWindow::followProgress(const QString &id)
{
    // The model has the row's new state already.
    const int row = m_runner->queue().indexOf(id);
    if (row < 0 || row >= m_model->rowCount())
        return;
    fitColumns();
    if (id == selectedId())
        updateDetails();
}

void QueueWindow::updateButtons()
{
    const JobQueue &queue = m_runner->queue();
    const QueueJob *job = queue.job(selectedId());
    const int row = job ? queue.indexOf(job->id) : -1;
    const bool movable = job && job->state != JobState::Running;
    const auto runningAt = [&](int r) {
        return r >= 0 && r < queue.jobs().size() && queue.jobs().at(r).state == JobState::Running;
    };
    m_start->setEnabled(m_runner->canStart());
    m_stopAfter->setEnabled(m_runner->isRunning());
    m_stopAfter->setChecked(m_runner->stopAfterCurrent());
    const bool paused = m_runner->isPaused();
    m_pause->setText(paused ? QCoreApplication::translate("QueueWindow", "R&esume")
                            : QCoreApplication::translate("QueueWindow", "P&ause"));
    m_pause->setEnabled(paused || (m_runner->isRunning() && !m_runner->currentId().isEmpty()));
    m_up->setEnabled(movable && row > 0 && !runningAt(row - 1));
    m_down->setEnabled(movable && row + 1 < queue.jobs().size() && !runningAt(row + 1));
    m_remove->setEnabled(movable);
    m_retry->setEnabled(job && job->canRetry());
    m_openFolder->setEnabled(job && job->state == JobState::Done);
    const bool available = m_runner->isAvailable();
    m_addFiles->setEnabled(available && !m_batch && !m_walk);
    m_addFolder->setEnabled(available && !m_batch && !m_walk);
    // Alt+E is Resume's while the running job is paused.
    m_addFolder->setText(paused ? tr("Add Folder…") : tr("Add Fold&er…"));
    m_edit->setEnabled(job && job->state == JobState::Waiting);
    showEstimateState();
    for (QPushButton *b :
         {m_start, m_up, m_down, m_remove, m_retry, m_addFiles, m_addFolder, m_edit}) {
        if (!available)
            b->setEnabled(false);
        b->setToolTip(available ? b->property(ownToolTip).toString()
                                : m_runner->unavailableReason());
    }
}

void QueueWindow::startQueue()
{
    m_runner->start();
    updateButtons();
}

void QueueWindow::toggleStopAfterCurrent()
{
    m_runner->setStopAfterCurrent(!m_runner->stopAfterCurrent());
}

void QueueWindow::togglePause()
{
    if (m_runner->isPaused()) {
        m_runner->resumeCurrent();
        return;
    }
    if (!m_runner->pauseCurrent())
        Dialogs::alert(
            QCoreApplication::translate("QueueWindow", "The job could not be paused"),
            QCoreApplication::translate("QueueWindow",
                                        "No job of the queue is running at the moment, or Tessor "
                                        "could not stop its programs safely; the queue goes on."));
}

void QueueWindow::removeSelected()
{
    m_runner->queue().remove(selectedId());
}

void QueueWindow::moveSelectedUp()
{
    m_runner->queue().moveUp(selectedId());
}

void QueueWindow::moveSelectedDown()
{
    m_runner->queue().moveDown(selectedId());
}

void QueueWindow::retrySelected()
{
    m_runner->queue().retry(selectedId());
    // Retrying while the queue is idle does not start it: the user may retry several first.
    updateButtons();
}

void QueueWindow::openSelectedFolder()
{
    const QueueJob *job = m_runner->queue().job(selectedId());
    if (!job)
        return;
    const QString folder = QFileInfo(job->destination).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        Dialogs::alert(QCoreApplication::translate("QueueWindow", "The folder could not be opened"),
                       QCoreApplication::translate(
                           "QueueWindow", "No program to show folders was found for %1. Open it "
                                          "with your file manager.")
                           .arg(QDir::toNativeSeparators(folder)));
}

void QueueWindow::setIntakeSources(const PresetStore *presets, std::function<Preset()> formPreset)
{
    m_presets = presets;
    m_formPreset = std::move(formPreset);
    refreshPresetChoice();
}

void QueueWindow::refreshPresetChoice()
{
    const QString chosen = m_presetChoice->currentData().toString();
    const QSignalBlocker blocker(m_presetChoice);
    m_presetChoice->clear();
    m_presetChoice->addItem(QCoreApplication::translate("QueueWindow", "The form's settings"),
                            QString());
    if (m_presets) {
        const QFontMetrics metrics(m_presetChoice->font());
        for (const Preset &preset : m_presets->list().presets) {
            m_presetChoice->addItem(
                metrics.elidedText(preset.name, Qt::ElideMiddle, metrics.averageCharWidth() * 40),
                preset.name);
            m_presetChoice->setItemData(m_presetChoice->count() - 1, preset.name, Qt::ToolTipRole);
        }
    }
    const int index = m_presetChoice->findData(chosen);
    m_presetChoice->setCurrentIndex(index < 0 ? 0 : index);
}

void QueueWindow::addFiles()
{
    const QStringList paths = Dialogs::openFiles(Dialogs::Panel::Sources);
    if (!paths.isEmpty())
        addFilesFrom(paths);
}

void QueueWindow::editSelected()
{
    const QueueJob *job = m_runner->queue().job(selectedId());
    if (job && job->state == JobState::Waiting && m_runner->isAvailable())
        emit editRequested(job->id);
}

FolderWalk::Options QueueWindow::folderWalkOptions()
{
    FolderWalk::Options options;
    options.patterns = FolderWalk::videoPatterns();
    // A library is a few levels deep (series, season, extras); more is a tree that was not
    // meant, or a link that leads out of it.
    options.maxDepth = 8;
    return options;
}

void QueueWindow::addFolder()
{
    const QString root = Dialogs::chooseFolder(Dialogs::Panel::SourceFolder);
    if (!root.isNull())
        addFolderFrom(root);
}

void QueueWindow::addFolderFrom(const QString &root)
{
    if (m_batch || m_walk || !m_formPreset)
        return;
    if (!m_runner->isAvailable()) {
        Dialogs::alert(m_runner->unavailableTitle(), m_runner->unavailableReason());
        return;
    }
    auto *walk = new BackgroundFolderWalk(root, folderWalkOptions(), this);
    m_walk = walk;
    updateButtons();
    // Not modal, as the probes after it: a folder on a slow share may take a while to read.
    auto *progress =
        new QProgressDialog(tr("Looking for videos in %1…").arg(QDir::toNativeSeparators(root)),
                            tr("Cancel"), 0, 0, this);
    progress->setObjectName(QStringLiteral("addFolderProgress"));
    progress->setWindowTitle(tr("Add Folder"));
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(0);
    connect(progress, &QProgressDialog::canceled, walk, &BackgroundFolderWalk::cancel);
    connect(progress, &QDialog::rejected, walk, &BackgroundFolderWalk::cancel);
    connect(walk, &BackgroundFolderWalk::finished, this,
            [this, walk, progress](const FolderWalk::Result &found) {
                progress->hide();
                progress->deleteLater();
                walk->deleteLater();
                m_walk = nullptr;
                updateButtons();
                if (!found.cancelled)
                    folderWalked(walk->root(), found);
            });
    walk->start();
}

void QueueWindow::folderWalked(const QString &root, const FolderWalk::Result &found)
{
    if (found.files.isEmpty()) {
        QStringList notes;
        for (const FolderWalk::Skipped &folder : found.skipped)
            //: A folder left out: its name, and why
            notes << tr("• %1/: %2").arg(QDir::toNativeSeparators(folder.folder), folder.why);
        Dialogs::informList(
            tr("No videos were found"),
            tr("%1 and its subfolders hold no files with a video's name "
               "(.mkv, .mp4, .mov...). Choose the folder that holds the videos.")
                    .arg(QDir::toNativeSeparators(root)) +
                (notes.isEmpty() ? QString() : QStringLiteral("\n\n") + notes.join(u'\n')));
        emit filesAdded();
        return;
    }
    addBatch(found.files, {}, root, &found);
}

void QueueWindow::addFilesFrom(const QStringList &paths, const QStringList &refused)
{
    addBatch(paths, refused);
}

void QueueWindow::addBatch(const QStringList &paths, const QStringList &refused,
                           const QString &root, const FolderWalk::Result *tree)
{
    if (m_batch || m_walk || (paths.isEmpty() && refused.isEmpty()) || !m_formPreset)
        return;
    const QStringList &localFiles = paths;
    if (!m_runner->isAvailable()) {
        Dialogs::alert(m_runner->unavailableTitle(), m_runner->unavailableReason());
        return;
    }
    QString presetName = m_presetChoice->currentData().toString();
    Preset preset;
    if (presetName.isEmpty()) {
        // The form's name is the preset it still holds, if any.
        preset = m_formPreset();
        presetName = preset.name;
    } else {
        QString error;
        const std::optional<Preset> stored = m_presets->load(presetName, &error);
        if (!stored) {
            Dialogs::alert(
                QCoreApplication::translate("QueueWindow", "The files were not added"),
                QCoreApplication::translate("QueueWindow", "The preset could not be read: %1")
                    .arg(error));
            return;
        }
        preset = *stored;
    }
    // Checked once, before any folder is asked for: every job would carry the same fault.
    if (const QString unfit = Preset::check(preset.settings); !unfit.isEmpty()) {
        Dialogs::alert(
            QCoreApplication::translate("QueueWindow", "The files were not added"),
            QCoreApplication::translate("QueueWindow",
                                        "In %1, %2. Correct it, then add the files again.")
                .arg(presetName.isEmpty()
                         ? QCoreApplication::translate("QueueWindow", "the form's settings")
                         : QCoreApplication::translate("QueueWindow", "the preset \"%1\"")
                               .arg(presetName),
                     unfit));
        return;
    }
    const QString folder =
        Dialogs::chooseFolder(Dialogs::Panel::DestinationFolder,
                              tree              ? root
                              : paths.isEmpty() ? QString()
                                                : QFileInfo(paths.first()).absolutePath());
    if (folder.isNull())
        return;

    QStringList sources = localFiles;
    // The encoded files of an earlier run, in a destination folder inside the tree, are no
    // new sources.
    const QString inside = QDir::cleanPath(folder) + QLatin1Char('/');
    const qsizetype before = sources.size();
    if (tree)
        sources.removeIf([&inside](const QString &path) { return path.startsWith(inside); });
    auto *batch = new BatchIntake(m_runner->queue(), preset.settings, presetName, folder,
                                  preset.extension(), sources, this);
    for (const QString &item : refused)
        batch->refuse(item, tr("not a file on this computer"));
    if (tree) {
        batch->mirrorFolders(root);
        for (const FolderWalk::Skipped &skipped : tree->skipped)
            batch->noteFolder(skipped.folder, skipped.why);
        if (sources.size() != before)
            batch->noteFolder(QDir::cleanPath(folder),
                              tr("the folder the encoded files go to; its files are not added"));
        batch->noteOtherFiles(tree->otherFiles);
    }
    m_batch = batch;
    m_runner->holdSaveAlerts(true);
    updateButtons();
    // Not modal: the queue stays in reach while the files are looked at.
    auto *progress = new QProgressDialog(
        QCoreApplication::translate("QueueWindow", "Reading the videos…"),
        QCoreApplication::translate("QueueWindow", "Cancel"), 0, batch->total(), this);
    progress->setObjectName(QStringLiteral("addFilesProgress"));
    progress->setWindowTitle(QCoreApplication::translate("QueueWindow", "Add Files"));
    progress->setWindowModality(Qt::NonModal);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(0);
    connect(progress, &QProgressDialog::canceled, batch, &BatchIntake::cancel);
    // Escape or the close box stop it as Cancel does.
    connect(progress, &QDialog::rejected, batch, &BatchIntake::cancel);
    connect(batch, &BatchIntake::progressed, progress,
            [progress](int done, int total, const QString &source) {
                progress->setValue(done);
                progress->setLabelText(
                    QCoreApplication::translate("QueueWindow", "Reading %1 (%2 of %3)…")
                        .arg(QFileInfo(source).fileName())
                        .arg(done + 1)
                        .arg(total));
            });
    connect(batch, &BatchIntake::finished, this, [this, batch, progress] {
        progress->hide();
        progress->deleteLater();
        m_runner->holdSaveAlerts(false);
        const QString title = batch->summaryTitle();
        QString text = batch->summaryText();
        const QString unsaved = unsavedNote(*batch);
        if (!unsaved.isEmpty())
            text += QStringLiteral("\n\n") + unsaved;
        m_batch = nullptr;
        batch->deleteLater();
        updateButtons();
        Dialogs::informList(title, text);
        emit filesAdded();
    });
    batch->start();
}

QString QueueWindow::unsavedNote(const BatchIntake &batch) const
{
    int added = 0;
    int saved = 0;
    for (const BatchIntake::Outcome &outcome : batch.outcomes()) {
        if (!outcome.skipped.isEmpty())
            continue;
        ++added;
        if (m_runner->isSaved(outcome.id))
            ++saved;
    }
    if (saved == added && !m_runner->hasUnsavedChanges())
        return {};
    return tr("Only %1 of the %2 added jobs are saved. %3: %4. The jobs not saved are lost when "
              "Tessor stops: free some space on that disk or make the folder writable (the "
              "next change then saves the whole queue), or export the queue to another disk "
              "when you quit.")
        .arg(saved)
        .arg(added)
        .arg(QDir::toNativeSeparators(m_runner->store().filePath()), m_runner->saveError());
}

void QueueWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && !m_batch && !m_walk && m_runner->isAvailable())
        event->acceptProposedAction();
}

void QueueWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    QStringList refused;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Only files on this machine can be encoded; the others are named in the summary.
        if (url.isLocalFile())
            paths << url.toLocalFile();
        else
            refused << url.toDisplayString();
    }
    event->acceptProposedAction();
    // After the drop has ended: no dialog may run inside it.
    QTimer::singleShot(0, this, [this, paths, refused] {
        if (paths.isEmpty())
            Dialogs::alert(QCoreApplication::translate("QueueWindow", "Nothing to add"),
                           QCoreApplication::translate(
                               "QueueWindow", "Only video files on this computer can be added to "
                                              "the queue."));
        // A folder dropped alone is added as Add Folder adds it.
        else if (paths.size() == 1 && refused.isEmpty() && QFileInfo(paths.first()).isDir())
            addFolderFrom(paths.first());
        else
            addFilesFrom(paths, refused);
    });
}

void QueueWindow::openWatchFolders()
{
    const QString directory = QFileInfo(m_runner->session().store().filePath()).absolutePath();
    WatchFoldersDialog dialog(directory, m_presets, m_formPreset, m_runner->isAvailable(), this);
    dialog.exec();
}

void QueueWindow::estimateSelected()
{
    if (m_estimates->isRunning()) {
        m_estimates->stop();
        showEstimateState();
        return;
    }
    QString error;
    if (!m_estimates->start(selectedId(), Bundle::pathForResource(QStringLiteral("x264")),
                            &error)) {
        Dialogs::alert(tr("The job could not be estimated"), error);
        return;
    }
    showEstimateState();
}

void QueueWindow::showEstimateState()
{
    const bool running = m_estimates->isRunning();
    m_estimate->setText(running ? tr("Stop Esti&mate") : tr("Esti&mate"));
    const QueueJob *job = m_runner->queue().job(selectedId());
    m_estimate->setEnabled(running || (job && job->state == JobState::Waiting));
    if (!running)
        m_estimate->setToolTip(tr("Estimate this waiting job's file size and encode time from "
                                  "short samples of its source, encoded as the job will encode "
                                  "them"));
}

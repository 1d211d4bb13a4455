// The queue window as a keyboard user and a small screen meet it: Tab and Shift+Tab reach the
// table and every button that can be pressed, the buttons' mnemonics (each its own key), the Delete
// key, long names that leave the state in sight, the selected job's details in full, the keys
// that close the window, and tooltips that say what is true. The jobs are put in the queue
// directly: none of these runs an encode.

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueTableModel.h"
#include "queue/QueueWindow.h"
#include "queue/WatchEntryDialog.h"

#include "encoder/EncodeSettings.h"

#include "ModalAnswerer.h"
#include "RealTools.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The buttons in the order they stand in the window, left to right.
const QStringList buttonNames{
    QStringLiteral("startQueueButton"),  QStringLiteral("stopAfterJobButton"),
    QStringLiteral("editJobButton"),     QStringLiteral("moveJobUpButton"),
    QStringLiteral("moveJobDownButton"), QStringLiteral("removeJobButton"),
    QStringLiteral("retryJobButton"),    QStringLiteral("openJobFolderButton"),
    QStringLiteral("pauseQueueButton"),  QStringLiteral("estimateJobButton"),
};
// Beside the list, above it: always usable while the queue is this app's.
const QString addFilesName = QStringLiteral("addFilesButton");
const QString addFolderName = QStringLiteral("addFolderButton");
const QString watchFoldersName = QStringLiteral("watchFoldersButton");

QString objectNameOf(QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("(no focus)");
}

} // namespace

class QueueWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabReachesEveryButton_data();
    void tabReachesEveryButton();
    void mnemonicsAreUnique();
    void deleteRemovesTheSelectedWaitingJob();
    void longNamesLeaveTheStateInSight();
    void fitsSmallScreens();
    void tooltipsSayWhatIsTrue();
    void sizeColumn_data();
    void sizeColumn();
    void sizeColumnInTheRows();
    void detailsGiveTheWholeStory();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void twoPassRowsGiveTheWholeJob_data();
    void twoPassRowsGiveTheWholeJob();
    void rowsKeepTheirPlaceThroughChanges_data();
    void rowsKeepTheirPlaceThroughChanges();
    void returnEditsTheWaitingRowTheKeysReached();
    void watchEntryRefusals_data();
    void watchEntryRefusals();
    void watchEntryKeys();

private:
    // Adds a job in `state`; its id.
    QString addJob(const QString &name, JobState state, const QString &errorLine = {});
    QueueWindow &window() { return *static_cast<QueueWindow *>(m_app.queueWindow); }
    JobQueue &queue() { return m_app.controller->queueRunner->queue(); }
    QPushButton *button(const QString &name) { return window().findChild<QPushButton *>(name); }
    void showWindow();

    RealTools m_tools;
    const QDir m_data{m_tools.dataFolder()};
    Application m_app;
};

void QueueWindowTest::initTestCase()
{
    QVERIFY(m_tools.useOwnDataHome());
}

void QueueWindowTest::init()
{
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_app = buildApplication();
    m_app.controller->queueRunner->open();
}

void QueueWindowTest::cleanup()
{
    destroyApplication(m_app);
}

QString QueueWindowTest::addJob(const QString &name, JobState state, const QString &errorLine)
{
    QueueJob job;
    job.source = QDir(m_data.path()).filePath(name + QStringLiteral(".mkv"));
    job.destination = QDir(m_data.path()).filePath(name + QStringLiteral(".mp4"));
    const QString id = queue().add(job);
    if (state == JobState::Running) {
        queue().markRunning(id);
        queue().setProgress(id, 1, 2, 42.0);
    } else if (state != JobState::Waiting) {
        queue().finish(id, state, errorLine);
    }
    return id;
}

void QueueWindowTest::showWindow()
{
    window().show();
    QApplication::setActiveWindow(&window());
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void QueueWindowTest::tabReachesEveryButton_data()
{
    QTest::addColumn<int>("selectedState");
    QTest::addColumn<QStringList>("reachable");
    // Buttons that cannot be pressed take no focus; Stop After This Job only while a run is on.
    QTest::newRow("a waiting job between two others")
        << int(JobState::Waiting)
        << QStringList{"startQueueButton", "estimateJobButton", "editJobButton",
                       "moveJobUpButton",  "moveJobDownButton", "removeJobButton"};
    QTest::newRow("a failed job") << int(JobState::Failed)
                                  << QStringList{"startQueueButton", "moveJobUpButton",
                                                 "moveJobDownButton", "removeJobButton",
                                                 "retryJobButton"};
    QTest::newRow("a done job") << int(JobState::Done)
                                << QStringList{"startQueueButton", "moveJobUpButton",
                                               "moveJobDownButton", "removeJobButton",
                                               "openJobFolderButton"};
}

void QueueWindowTest::tabReachesEveryButton()
{
    QFETCH(int, selectedState);
    QFETCH(QStringList, reachable);
    addJob(QStringLiteral("first"), JobState::Waiting);
    const QString selected = addJob(QStringLiteral("selected"), JobState(selectedState), "x");
    addJob(QStringLiteral("last"), JobState::Waiting);
    showWindow();
    window().selectJob(selected);
    QTableView *table = window().table();
    table->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), table);
    for (const QString &name : buttonNames)
        QCOMPARE(button(name)->isEnabled(), reachable.contains(name));

    // Forward from the table through Estimate, Edit and Watch Folders beside the selected job's
    // details,
    // the details and the buttons, over the top row (the settings for added files, Add Files, Add
    // Folder and what follows the queue, always there) and back to the table; then the way back.
    QStringList below = reachable;
    const bool estimable = below.removeOne(QStringLiteral("estimateJobButton"));
    const bool editable = below.removeOne(QStringLiteral("editJobButton"));
    const QStringList cycle =
        (estimable ? QStringList{"estimateJobButton"} : QStringList()) +
        (editable ? QStringList{"editJobButton"} : QStringList()) +
        QStringList{"watchFoldersButton", "jobDetails"} + below +
        QStringList{"newJobsPresetChoice", "addFilesButton", "addFolderButton", "afterQueueChoice"};
    QStringList forward, backward;
    for (int i = 0; i <= cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << objectNameOf(QApplication::focusWidget());
    }
    for (int i = 0; i <= cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << objectNameOf(QApplication::focusWidget());
    }
    QStringList expected = cycle;
    expected << table->objectName();
    QCOMPARE(forward, expected);
    std::reverse(expected.begin(), expected.end());
    expected.removeFirst();
    expected << table->objectName();
    QCOMPARE(backward, expected);
    // Tab moved the focus, not the selection.
    QCOMPARE(window().selectedId(), selected);
}

void QueueWindowTest::mnemonicsAreUnique()
{
    QSet<QKeySequence> keys;
    for (const QString &name :
         buttonNames + QStringList{addFilesName, addFolderName, watchFoldersName}) {
        const QString text = button(name)->text();
        const QKeySequence key = QKeySequence::mnemonic(text);
        QVERIFY2(!key.isEmpty(), qPrintable(name + u' ' + text));
        QVERIFY2(!keys.contains(key), qPrintable(name + u' ' + text));
        keys.insert(key);
    }
}

void QueueWindowTest::deleteRemovesTheSelectedWaitingJob()
{
    const QString running = addJob(QStringLiteral("running"), JobState::Running);
    const QString waiting = addJob(QStringLiteral("waiting"), JobState::Waiting);
    showWindow();
    QTableView *table = window().table();
    table->setFocus();

    window().selectJob(waiting);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(queue().indexOf(waiting), -1);

    // The running job stays, as it does for Remove.
    window().selectJob(running);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(queue().indexOf(running), 0);
    QCOMPARE(queue().jobs().size(), 1);
}

void QueueWindowTest::longNamesLeaveTheStateInSight()
{
    // 300 characters in the file names alone; every state at once, one failure long too.
    const QString longName = QString(300 - 4, u'n');
    QStringList ids;
    ids << addJob(longName + QStringLiteral("-w"), JobState::Waiting);
    ids << addJob(longName + QStringLiteral("-r"), JobState::Running);
    ids << addJob(longName + QStringLiteral("-d"), JobState::Done);
    ids << addJob(longName + QStringLiteral("-f"), JobState::Failed,
                  QStringLiteral("x264: unrecognized option '--frobnicate'"));
    ids << addJob(longName + QStringLiteral("-c"), JobState::Cancelled);
    showWindow();
    QTableView *table = window().table();
    const int stateColumn = 3;
    const QueueTableModel *rows = window().model();
    QCOMPARE(rows->headerData(stateColumn, Qt::Horizontal).toString(), QStringLiteral("State"));

    const int viewport = table->viewport()->width();
    const int left = table->columnViewportPosition(stateColumn);
    const int width = table->columnWidth(stateColumn);
    QVERIFY2(left >= 0 && left + width <= viewport,
             qPrintable(QStringLiteral("the state column is at %1 to %2 of %3")
                            .arg(left)
                            .arg(left + width)
                            .arg(viewport)));
    // The short states are read whole.
    for (int row : {0, 1, 2, 4}) {
        const QString state = rows->text(row, stateColumn);
        QVERIFY2(table->fontMetrics().horizontalAdvance(state) < width, qPrintable(state));
    }
    // The names are shortened on screen only: the tooltip has the whole path.
    for (int row = 0; row < ids.size(); ++row) {
        const QueueJob &job = queue().jobs().at(row);
        QCOMPARE(rows->toolTip(row, 0), job.source);
        QCOMPARE(rows->toolTip(row, 1), job.destination);
        QCOMPARE(rows->toolTip(row, stateColumn), QueueWindow::stateText(job));
    }
    QVERIFY(table->textElideMode() == Qt::ElideMiddle);

    // Made narrower by the user, the state still shows.
    window().resize(500, window().height());
    QTRY_VERIFY(table->columnViewportPosition(stateColumn) + table->columnWidth(stateColumn) <=
                table->viewport()->width());
}

void QueueWindowTest::fitsSmallScreens()
{
    addJob(QString(300, u'n'), JobState::Waiting);
    showWindow();
    // The window starts at the size its screen gives it.
    QCOMPARE(window().size(), QueueWindow::defaultSize(window().screen()->availableSize()));
    // Logical pixels: at twice the scale a 1600x1000 screen has 800x500 of them. Room is left
    // for the window's frame and title bar and a desktop panel.
    const QSize room(800 - 20, 500 - 70);
    // On a small screen it fits; on larger ones it takes more of the room, never all of it.
    for (const QSize &available : {room, QSize(1366, 768 - 30), QSize(2560, 1440 - 30)}) {
        const QSize size = QueueWindow::defaultSize(available);
        QVERIFY2(size.width() <= available.width() && size.height() <= available.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY(size.width() >= qMin(760, available.width()));
        QVERIFY(available.width() < 1000 || size.width() < available.width());
    }
    const QSize least = window().minimumSizeHint();
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
}

void QueueWindowTest::tooltipsSayWhatIsTrue()
{
    QPushButton *start = button(QStringLiteral("startQueueButton"));
    QCOMPARE(start->toolTip(),
             QStringLiteral("Run the waiting jobs one after another, from the top"));

    // Built before the queue is opened, the window speaks of the queue as open once it is.
    destroyApplication(m_app);
    m_app = buildApplication();
    QueueRunner *runner = m_app.controller->queueRunner;
    QVERIFY(!runner->isAvailable());
    QCOMPARE(button(QStringLiteral("startQueueButton"))->toolTip(), runner->unavailableReason());
    runner->open();
    QVERIFY(runner->isAvailable());
    QCOMPARE(button(QStringLiteral("startQueueButton"))->toolTip(),
             QStringLiteral("Run the waiting jobs one after another, from the top"));
    QCOMPARE(button(QStringLiteral("removeJobButton"))->toolTip(),
             QStringLiteral("Take this job out of the queue; no file is touched"));
}

void QueueWindowTest::sizeColumn_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("size");

    QTest::newRow("waiting, by bitrate")
        << int(JobState::Waiting) << true << false << QString::fromUtf8("≈ 10.0 MB");
    QTest::newRow("waiting, constant quality")
        << int(JobState::Waiting) << false << false << QString();
    QTest::newRow("done: the file's size") << int(JobState::Done) << true << true << "12.3 kB";
    QTest::newRow("done, the file gone since") << int(JobState::Done) << true << false << "";
    QTest::newRow("failed") << int(JobState::Failed) << true << true << "";
}

// The size a waiting bitrate job will give (2000 kbit/s for 40 s, no audio), and the size of
// a done job's file.
void QueueWindowTest::sizeColumn()
{
    QFETCH(int, state);
    QFETCH(bool, bitrate);
    QFETCH(bool, fileThere);
    QFETCH(QString, size);

    QTemporaryDir dir;
    EncodeSettings settings;
    settings.rateMode = bitrate ? RateMode::Bitrate : RateMode::ConstantQuality;
    settings.rateValue = bitrate ? QStringLiteral("2000") : QStringLiteral("20");
    settings.destination = dir.filePath(QStringLiteral("out.mkv"));
    if (fileThere) {
        QFile file(settings.destination);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(12345, 'x')) == 12345);
    }
    QueueJob job;
    job.destination = settings.destination;
    job.settings = settings.toJson();
    job.state = JobState(state);
    QCOMPARE(QueueWindow::sizeText(job, 40.0), size);
}

// The row of a done job shows its file's size, once the window is seen.
void QueueWindowTest::sizeColumnInTheRows()
{
    const QString id = addJob(QStringLiteral("measured"), JobState::Done);
    QFile file(queue().job(id)->destination);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(12345, 'x')) == 12345);
    file.close();
    showWindow();
    QTableView *table = window().table();
    const QueueTableModel *rows = window().model();
    const int column = rows->columnCount() - 1;
    QCOMPARE(rows->headerData(column, Qt::Horizontal).toString(), QStringLiteral("Size"));
    const QModelIndex size = rows->index(queue().indexOf(id), column);
    QVERIFY(size.isValid());
    QCOMPARE(table->model()->data(size).toString(), QStringLiteral("12.3 kB"));
}

// A failure's reason is cut in its row; below the table it is whole, wrapped to the window's
// width, and can be copied. The settings say the job's extra options, in the row and its
// tooltip as in the details.
void QueueWindowTest::detailsGiveTheWholeStory()
{
    QString reason = QStringLiteral("x264 [error]: ");
    for (int word = 0; reason.size() < 300; ++word)
        reason += QStringLiteral("because%1 ").arg(word);
    reason = reason.left(300 - 1) + QLatin1Char('.');
    EncodeSettings settings;
    settings.rateValue = QStringLiteral("20");
    settings.customFlags = QStringLiteral("--bframes 5\t--ref  3");
    settings.source = QDir(m_data.path()).filePath(QStringLiteral("night.mkv"));
    settings.destination = QDir(m_data.path()).filePath(QStringLiteral("night.mp4"));
    QueueJob job;
    job.source = settings.source;
    job.destination = settings.destination;
    job.settings = settings.toJson();
    addJob(QStringLiteral("before"), JobState::Done);
    const QString id = queue().add(job);
    queue().finish(id, JobState::Failed, reason);
    showWindow();

    QPlainTextEdit *details = window().details();
    QVERIFY(details->toPlainText().isEmpty());
    window().selectJob(id);
    const QString text = details->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Failed: ") + reason + QLatin1Char('\n')),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nSource: ") + settings.source), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nDestination: ") + settings.destination),
             qPrintable(text));
    const QString extra = QStringLiteral("extra: --bframes 5 --ref 3");
    QVERIFY2(text.contains(extra), qPrintable(text));
    const int row = queue().indexOf(id);
    QVERIFY(window().model()->text(row, 2).endsWith(extra));
    QVERIFY(window().model()->toolTip(row, 2).endsWith(extra));

    // Wrapped: nothing lies beyond the right edge; and it can be read with the keyboard.
    QVERIFY(!details->horizontalScrollBar()->isVisible());
    QVERIFY(details->document()->idealWidth() <= details->viewport()->width());
    QVERIFY(details->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(details->isReadOnly());
    details->setFocus();
    QTest::keyClick(details, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(details, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    // Another job, or none: the details follow the selection.
    window().selectJob(queue().jobs().first().id);
    QVERIFY(details->toPlainText().startsWith(QStringLiteral("Done\n")));
    window().table()->clearSelection();
    QVERIFY(details->toPlainText().isEmpty());
}

void QueueWindowTest::keysCloseTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Escape in the table") << int(Qt::Key_Escape) << none << "queueTable";
    QTest::newRow("Escape on a button") << int(Qt::Key_Escape) << none << "startQueueButton";
    QTest::newRow("Escape in the details") << int(Qt::Key_Escape) << none << "jobDetails";
    QTest::newRow("Ctrl+W in the table") << int(Qt::Key_W) << ctrl << "queueTable";
    QTest::newRow("Ctrl+W in the details") << int(Qt::Key_W) << ctrl << "jobDetails";
}

void QueueWindowTest::keysCloseTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    addJob(QStringLiteral("waiting"), JobState::Waiting);
    showWindow();
    auto *control = window().findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!window().isVisible());
    // Only the window went: the queue is as it was, the app goes on.
    QCOMPARE(queue().jobs().size(), 1);
    QVERIFY(m_app.controller->queueRunner->isAvailable());
}

void QueueWindowTest::twoPassRowsGiveTheWholeJob_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("state");
    QTest::newRow("one pass: its own percent is the job's")
        << 1 << 1 << 42.0 << false << "Running, pass 1/1, 42.0 %";
    QTest::newRow("pass 1 of 2") << 1 << 2 << 42.0 << false
                                 << "Running, pass 1/2, 42.0 %, 21 % of the job";
    QTest::newRow("pass 2 of 2") << 2 << 2 << 26.0 << false
                                 << "Running, pass 2/2, 26.0 %, 63 % of the job";
    QTest::newRow("pass 2 of 2, paused")
        << 2 << 2 << 26.0 << true << "Paused, pass 2/2, 26.0 %, 63 % of the job";
    QTest::newRow("pass 2 of 2, at its end")
        << 2 << 2 << 100.0 << false << "Running, pass 2/2, 100.0 %, 100 % of the job";
    QTest::newRow("pass 2 of 2, nearly")
        << 2 << 2 << 99.9 << false << "Running, pass 2/2, 99.9 %, 99 % of the job";
}

void QueueWindowTest::twoPassRowsGiveTheWholeJob()
{
    QFETCH(int, pass);
    QFETCH(int, passes);
    QFETCH(double, percent);
    QFETCH(bool, paused);
    QFETCH(QString, state);
    const QString id = addJob(QStringLiteral("running"), JobState::Waiting);
    queue().markRunning(id);
    queue().setProgress(id, pass, passes, percent);
    QCOMPARE(QueueWindow::stateText(*queue().job(id), paused), state);
    if (!paused) {
        showWindow();
        QCOMPARE(window().model()->text(queue().indexOf(id), 3), state);
    }
}

void QueueWindowTest::rowsKeepTheirPlaceThroughChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("progress within a pass") << 0;
    QTest::newRow("a new pass") << 1;
    QTest::newRow("a job added at the end") << 2;
    QTest::newRow("a job above taken out") << 3;
}

// Whatever the queue says of a running job, the user's place in a long list stays: the job
// they selected, the row the keyboard is on and how far they scrolled.
void QueueWindowTest::rowsKeepTheirPlaceThroughChanges()
{
    QFETCH(int, change);
    const QString running = addJob(QStringLiteral("running"), JobState::Waiting);
    queue().markRunning(running);
    queue().setProgress(running, 1, 2, 10.0);
    const QString above = addJob(QStringLiteral("done"), JobState::Done);
    QStringList ids;
    for (int i = 0; i < 40; ++i)
        ids << addJob(QStringLiteral("waiting %1").arg(i), JobState::Waiting);
    showWindow();
    QTableView *table = window().table();
    table->setFocus();
    window().selectJob(ids.at(30));
    table->scrollToBottom();
    QTest::keyClick(table, Qt::Key_Up);
    const QString current = ids.at(29);
    QCOMPARE(window().selectedId(), current);
    const int scrolled = table->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    switch (change) {
    case 0:
        queue().setProgress(running, 1, 2, 55.5);
        break;
    case 1:
        queue().setProgress(running, 2, 2, 3.0);
        break;
    case 2:
        addJob(QStringLiteral("new"), JobState::Waiting);
        break;
    default:
        QVERIFY(queue().remove(above));
        break;
    }
    const int row = queue().indexOf(current);
    QCOMPARE(window().model()->text(0, 3), QueueWindow::stateText(*queue().job(running)));
    QCOMPARE(window().selectedId(), current);
    QCOMPARE(table->currentIndex().row(), row);
    QCOMPARE(window().model()->idAt(row), current);
    // Rows above the place that went make it move by one row; nothing else moves it.
    if (change == 3)
        QVERIFY(qAbs(table->verticalScrollBar()->value() - scrolled) <= 1);
    else
        QCOMPARE(table->verticalScrollBar()->value(), scrolled);
}

// Keys alone: Home reaches the first row without selecting it, and Return edits the job there;
// a double click does the same; a row that is not waiting is not offered (its Edit is off).
void QueueWindowTest::returnEditsTheWaitingRowTheKeysReached()
{
    const QString waiting = addJob(QStringLiteral("waiting"), JobState::Waiting);
    const QString done = addJob(QStringLiteral("done"), JobState::Done);
    showWindow();
    QTableView *table = window().table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Home);
    QVERIFY(window().selectedId().isEmpty());
    QSignalSpy asked(&window(), &QueueWindow::editRequested);
    {
        // These jobs have no settings the form could take: the form says so and is left alone.
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The job cannot be edited"));
    }
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), waiting);
    QCOMPARE(window().selectedId(), waiting);
    {
        // A double click on it asks the same.
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(answerer.seen().size(), 1);
    }
    QCOMPARE(asked.size(), 2);

    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(window().selectedId(), done);
    QVERIFY(!button(QStringLiteral("editJobButton"))->isEnabled());
    QTest::keyClick(table, Qt::Key_Return);
    const QRect cell = table->visualRect(table->model()->index(1, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(asked.size(), 2);
}

// What a new watch entry must have before it is added; the alert's text says what is wrong.
// A good one takes the form's settings as they stand, without its files.
void QueueWindowTest::watchEntryRefusals_data()
{
    QTest::addColumn<QString>("folder"); // "DIR" an existing folder, "FILE" a file
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("said"); // empty: taken
    QTest::newRow("nothing chosen") << QString() << QString() << "Choose the folder to watch";
    QTest::newRow("no such folder") << "DIR/missing"
                                    << "DIR/out"
                                    << "Choose a folder that exists";
    QTest::newRow("destination is a file") << "DIR"
                                           << "FILE"
                                           << "Choose the folder the encoded";
    QTest::newRow("taken") << "DIR"
                           << "DIR/out" << QString();
}

void QueueWindowTest::watchEntryRefusals()
{
    QFETCH(QString, folder);
    QFETCH(QString, destination);
    QFETCH(QString, said);
    const QString file = QDir(m_data.path()).filePath(QStringLiteral("file.mkv"));
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    const auto real = [&](QString path) {
        return path.replace(QStringLiteral("FILE"), file)
            .replace(QStringLiteral("DIR"), m_data.path());
    };
    WatchEntryDialog dialog(&m_app.controller->presetStore(),
                            [this] { return m_app.controller->formPreset(); });
    dialog.folderField()->setText(real(folder));
    dialog.destinationField()->setText(real(destination));
    QString error;
    const std::optional<WatchEntry> entry = dialog.entry(&error);
    if (!said.isEmpty()) {
        QVERIFY(!entry);
        QVERIFY2(error.contains(said), qPrintable(error));
        return;
    }
    QVERIFY2(entry, qPrintable(error));
    QCOMPARE(entry->folder, m_data.path());
    QCOMPARE(entry->settleSeconds, 30);
    QVERIFY(entry->settings.source.isEmpty());
    QVERIFY(entry->settings.destination.isEmpty());
    QCOMPARE(entry->settings.rateValue, m_app.controller->encodeSettings().rateValue);
    QCOMPARE(entry->settingsLabel(), QStringLiteral("Form settings"));
}

// Each caption's Alt key of a new watch entry reaches its own field.
void QueueWindowTest::watchEntryKeys()
{
    WatchEntryDialog dialog(&m_app.controller->presetStore(),
                            [this] { return m_app.controller->formPreset(); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QList<QPair<Qt::Key, QString>> keys{
        {Qt::Key_F, "watchFolderField"},      {Qt::Key_S, "watchSettingsChoice"},
        {Qt::Key_E, "watchDestinationField"}, {Qt::Key_L, "watchSettleField"},
        {Qt::Key_U, "watchSubfoldersBox"},    {Qt::Key_T, "watchStartBox"}};
    for (const auto &[key, name] : keys) {
        QTest::keyClick(&dialog, key, Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        // A spin box's focus is in its line edit.
        if (focus && focus->parentWidget() && qobject_cast<QSpinBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        QCOMPARE(objectNameOf(focus), name);
    }
}

QTEST_MAIN(QueueWindowTest)
#include "tst_queuewindow.moc"

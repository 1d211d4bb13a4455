/*
 * Once a run ends complete with a job done, the chosen action is copied into m_acting and a dialog
 * counts it down, one tick a second, until act carries it out. The Cancel button, Escape and the
 * close box all end in cancel, which stops the timer and sets the choice back. Suspend and power
 * off go out as a request whose answer arrives later by signal, so the dialog stays open for it.
 * m_message and m_button belong to the dialog and die with it, so an open m_dialog is the
 * condition for using them.
 */
#include "queue/AfterQueue.h"

#include "desktop/SystemPower.h"
#include "queue/QueueRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

AfterQueue::AfterQueue(QueueRunner *runner, QObject *parent)
    : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &AfterQueue::tick);
    // A run stopped by the user, or with jobs still waiting, is not the queue done.
    connect(runner, &QueueRunner::runEnded, this, [this](int done, int, bool complete) {
        // Failures alone do not start the countdown: a complete run with 2 jobs done and 1 failed
        // does, one with 0 done and 3 failed does not.
        if (complete && done > 0)
            begin();
    });
}

QString AfterQueue::title(Choice choice)
{
    switch (choice) {
    case Choice::Nothing:
        return QCoreApplication::translate("AfterQueue", "Do nothing");
    case Choice::Quit:
        return QCoreApplication::translate("AfterQueue", "Quit Tessor");
    case Choice::Suspend:
        return QCoreApplication::translate("AfterQueue", "Suspend");
    case Choice::PowerOff:
        return QCoreApplication::translate("AfterQueue", "Power off");
    }
    return {};
}

void AfterQueue::setChoice(Choice choice)
{
    // Only a real change is signalled, so a listener that sets the same choice back ends here
    // instead of looping.
    if (m_choice == choice)
        return;
    m_choice = choice;
    emit choiceChanged(choice);
}

QString AfterQueue::countdownText() const
{
    QString what;
    switch (m_acting) {
    case Choice::Quit:
        what = QCoreApplication::translate("AfterQueue", "Tessor will quit");
        break;
    case Choice::Suspend:
        what = QCoreApplication::translate("AfterQueue", "The computer will suspend");
        break;
    case Choice::PowerOff:
        what = QCoreApplication::translate("AfterQueue", "The computer will power off");
        break;
    case Choice::Nothing:
        break;
    }
    //: %1 is what follows: "Tessor will quit", "The computer will suspend", ...
    return (m_left == 1
                ? QCoreApplication::translate("AfterQueue", "The queue is done. %1 in 1 second.")
                      .arg(what)
                : QCoreApplication::translate("AfterQueue", "The queue is done. %1 in %2 seconds.")
                      .arg(what, QLocale().toString(m_left)));
}

void AfterQueue::begin()
{
    // A dialog still open, counting or showing a refusal, keeps a second countdown from starting
    // over it.
    if (m_choice == Choice::Nothing || m_dialog)
        return;
    // The countdown acts on this copy, so another choice set while it runs does not alter what was
    // announced. It and m_left are set before the label is made, because countdownText reads both.
    m_acting = m_choice;
    // A negative length counts as 0.
    m_left = std::max(m_countdownSeconds, 0);
    m_dialog = new QDialog;
    m_dialog->setObjectName(QStringLiteral("afterQueueDialog"));
    m_dialog->setWindowTitle(QCoreApplication::translate("AfterQueue", "Tessor — Queue Done"));
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the dialog is a cancel; the app goes on whether or not it is open.
    m_dialog->setAttribute(Qt::WA_QuitOnClose, false);
    m_message = new QLabel(countdownText());
    m_message->setObjectName(QStringLiteral("afterQueueMessage"));
    m_message->setWordWrap(true);
    m_button = new QPushButton(QCoreApplication::translate("AfterQueue", "Cancel"));
    m_button->setObjectName(QStringLiteral("afterQueueCancelButton"));
    m_button->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_button);
    auto *layout = new QVBoxLayout(m_dialog);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    connect(m_button, &QPushButton::clicked, this, &AfterQueue::cancel);
    // Escape or the window's close box: a cancel too.
    connect(m_dialog, &QDialog::finished, this, [this] {
        m_dialog = nullptr;
        cancel();
    });
    m_dialog->resize(420, m_dialog->sizeHint().height());
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    // With no seconds to count, act still goes through the event loop, so begin returns with the
    // dialog shown first.
    if (m_left == 0)
        QTimer::singleShot(0, this, &AfterQueue::act);
    else
        m_timer->start();
}

void AfterQueue::tick()
{
    // From 2 the text goes to "1 second"; the next tick brings m_left to 0 and acts, so a count of
    // 60 takes 60 ticks.
    if (--m_left > 0) {
        m_message->setText(countdownText());
        return;
    }
    m_timer->stop();
    act();
}

void AfterQueue::cancel()
{
    m_timer->stop();
    m_acting = Choice::Nothing;
    setChoice(Choice::Nothing);
    closeDialog();
}

void AfterQueue::closeDialog()
{
    if (QDialog *dialog = m_dialog) {
        m_dialog = nullptr;
        // Closing a QDialog emits finished, whose handler calls cancel; disconnecting first keeps
        // that from running a second time.
        dialog->disconnect(this);
        dialog->close();
    }
}

void AfterQueue::act()
{
    // Cancel cannot recall the single shot of a zero countdown, as it only stops m_timer; it
    // clears m_acting instead, and act then finds Nothing and returns.
    const Choice acting = std::exchange(m_acting, Choice::Nothing);
    // Whatever happens next, the choice has been used.
    setChoice(Choice::Nothing);
    if (!m_dialog || acting == Choice::Nothing)
        return;
    if (acting == Choice::Quit) {
        closeDialog();
        if (m_quit)
            m_quit();
        else
            QCoreApplication::quit();
        return;
    }
    m_message->setText(
        acting == Choice::Suspend
            ? QCoreApplication::translate("AfterQueue", "Suspending the computer…")
            : QCoreApplication::translate("AfterQueue", "Powering off the computer…"));
    // From here cancel has no hold on the request, so the button is off until a refusal turns it
    // into Close.
    m_button->setEnabled(false);
    auto *power = new SystemPower(this);
    connect(power, &SystemPower::accepted, this, [this, power] {
        power->deleteLater();
        closeDialog();
    });
    connect(power, &SystemPower::failed, this, [this, power, acting](const QString &reason) {
        power->deleteLater();
        refused((acting == Choice::Suspend
                     ? QCoreApplication::translate(
                           "AfterQueue",
                           "The computer could not be suspended: %1. Tessor did nothing else.")
                     : QCoreApplication::translate(
                           "AfterQueue",
                           "The computer could not be powered off: %1. Tessor did nothing else."))
                    .arg(reason));
    });
    power->request(acting == Choice::Suspend ? SystemPower::Action::Suspend
                                             : SystemPower::Action::PowerOff);
}

void AfterQueue::refused(const QString &reason)
{
    // If the dialog was closed while the request was pending, there is nowhere left to show the
    // reason.
    if (!m_dialog)
        return;
    m_message->setText(reason);
    m_button->setText(QCoreApplication::translate("AfterQueue", "Close"));
    m_button->setEnabled(true);
    m_dialog->raise();
    QApplication::alert(m_dialog);
}

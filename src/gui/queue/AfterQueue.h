#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QueueRunner;

// What happens once a run of the queue has ended with at least one job done and no job left
// waiting, the user not having stopped it: nothing (the
// default), Tessor quits, or the computer suspends or powers off (SystemPower). A dialog
// counts down first (60 seconds unless told otherwise) with "Cancel"; a refusal of logind, or
// its absence, is said there and nothing else happens. The choice goes back to "nothing" once
// it has acted or been cancelled, so a choice made for one night never acts on another.
class AfterQueue : public QObject
{
    Q_OBJECT
public:
    enum class Choice { Nothing, Quit, Suspend, PowerOff };

    explicit AfterQueue(QueueRunner *runner, QObject *parent = nullptr);

    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    // The words of the queue window's choice: "Do nothing", "Quit Tessor", "Suspend",
    // "Power off".
    static QString title(Choice choice);

    // The countdown's length; tests shorten it.
    void setCountdownSeconds(int seconds) { m_countdownSeconds = seconds; }
    // How "Quit Tessor" quits: the app's own way out (QuitGuard::quit, which asks about a queue
    // its file does not hold, even with the form hidden behind the panel, where Qt's own quit
    // would close only the windows on screen); Qt's quit when nobody said.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    // Starts the countdown of the choice, as the end of a run does; nothing for "nothing".
    void begin();
    // The countdown's dialog while it counts or says why it could not act; null otherwise.
    QDialog *dialog() const { return m_dialog; }
    // Cancel: nothing happens, and the choice goes back to "nothing".
    void cancel();

signals:
    void choiceChanged(AfterQueue::Choice choice);

private:
    void tick();
    void act();
    void refused(const QString &reason);
    QString countdownText() const;
    void closeDialog();

    Choice m_choice = Choice::Nothing;
    // The choice the running countdown acts on.
    Choice m_acting = Choice::Nothing;
    int m_countdownSeconds = 60;
    int m_left = 0;
    QPointer<QDialog> m_dialog;
    QLabel *m_message = nullptr;
    QPushButton *m_button = nullptr;
    QTimer *m_timer = nullptr;
    std::function<void()> m_quit;
};

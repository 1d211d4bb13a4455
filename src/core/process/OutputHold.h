#pragma once

#include <QObject>

// Lets whoever runs the event loop keep child output waiting in its pipe. The GUI holds it
// while one of its alerts or questions is open (a nested modal loop would otherwise deliver
// output the user has not answered for yet); readers of child output do not deliver while
// `isHeld()` and resume on `released()`. Nothing here knows about widgets.
class OutputHold : public QObject
{
    Q_OBJECT
public:
    static OutputHold &instance();
    bool isHeld() const { return m_depth > 0; }

    // Holds delivery for the lifetime of the guard; guards nest.
    class Guard
    {
    public:
        Guard();
        ~Guard();
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
    };

signals:
    // The last guard has gone.
    void released();

private:
    OutputHold() = default;
    int m_depth = 0;
};

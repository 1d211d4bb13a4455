#pragma once

#include "process/OutputHold.h"

#include <QObject>

// Counts the alerts and questions of ours that are open. Each one also holds child-output
// delivery (OutputHold), since Qt's nested event loops would otherwise deliver output while
// the user has not answered yet; it is handled once the last modal has closed.
class ModalState : public QObject
{
    Q_OBJECT
public:
    static ModalState &instance();
    bool isActive() const { return m_depth > 0; }

    // Marks one modal as open for the lifetime of the guard.
    class Guard
    {
    public:
        Guard();
        ~Guard();
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        OutputHold::Guard m_hold;
    };

signals:
    // The last open modal has closed.
    void ended();

private:
    ModalState() = default;
    int m_depth = 0;
};

#pragma once

#include <QObject>

// Counts the alerts and questions of ours that are open. Qt's nested event loops would
// deliver child output while a modal is up; readers hold delivery while `isActive()` and
// resume on `ended()`, so output is handled only once the user has answered.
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
    };

signals:
    // The last open modal has closed.
    void ended();

private:
    ModalState() = default;
    int m_depth = 0;
};

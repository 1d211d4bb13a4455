#pragma once

#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

// The keys a dialog answers, for a plain window: Return or Enter that the focused control
// does not take presses the window's default button (a focused push button presses itself),
// and Escape runs the window's escape action when it has one and it says it may.
class WindowKeys : public QObject
{
    Q_OBJECT
public:
    explicit WindowKeys(QWidget *window);

    void setDefaultButton(QPushButton *button);
    // `allowed` is asked at each Escape; the action runs only when it answers true.
    void setEscape(std::function<bool()> allowed, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPushButton *m_default = nullptr;
    std::function<bool()> m_escapeAllowed;
    std::function<void()> m_escape;
};

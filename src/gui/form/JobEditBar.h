#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The form's line while it holds a queued job being edited: what is being edited (or what
// happened to the job meanwhile), "Update Job" and "Cancel Edit". It takes the place of the
// form's caption, so the form keeps its height.
class JobEditBar : public QFrame
{
    Q_OBJECT
public:
    explicit JobEditBar(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    QPushButton *updateButton() const { return m_update; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_label;
    QPushButton *m_update;
    QPushButton *m_cancel;
};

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The text shown whole where it fits, else shortened in its middle, where a long file
    // name is: the job's number and the end of its destination stay.
    void showText();

    QString m_text;
    QLabel *m_label;
    QPushButton *m_update;
    QPushButton *m_cancel;
};

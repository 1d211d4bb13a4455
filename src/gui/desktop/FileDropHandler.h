#pragma once

#include <QObject>

class QDropEvent;
class QWidget;
class TessorController;

// Files dropped on the form: on the audio source's field or its button they are taken as the
// audio source, anywhere else as the source, exactly as if chosen in the open panel. Text
// dragged into a field is left to the field.
class FileDropHandler : public QObject
{
    Q_OBJECT
public:
    FileDropHandler(QWidget *window, TessorController *controller);

signals:
    // A drop has been dealt with: taken, or refused with its alert answered.
    void dropHandled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isAudioTarget(QWidget *receiver, const QDropEvent *event) const;

    QWidget *m_window;
    TessorController *m_controller;
};

#pragma once

#include <QObject>

class PreviewWindow;
class QBoxLayout;
class QToolButton;
class QWidget;
class TessorController;

// The form's way to the preview: its "Preview…" button (and Ctrl+P), which opens the one
// Preview window of the form, made at the first click.
class PreviewOpener : public QObject
{
    Q_OBJECT
public:
    // `form` is the form's window, the Preview window's parent. The button goes at the end of
    // `row`, and Tab reaches it just before `next`, the button that follows it there.
    PreviewOpener(TessorController *controller, QWidget *form, QBoxLayout *row, QWidget *next);

    // A tool button: every letter of the form's Alt keys is taken, so Ctrl+P and Tab reach it.
    QToolButton *previewButton = nullptr;

    // Opens the window, or brings it to the front.
    void open();
    // The window; null until the first open.
    PreviewWindow *window() const { return m_window; }

private:
    TessorController *m_controller;
    QWidget *m_form;
    PreviewWindow *m_window = nullptr;
};

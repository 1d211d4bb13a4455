/*
 * Adds the preview button and its shortcut to the form and keeps one PreviewWindow, made when
 * first opened and reused after that. The window gets a function instead of a copy of the
 * settings, so each time it looks it reads what the form holds then.
 */
#include "preview/PreviewOpener.h"

#include "encoder/EncodeSettings.h"
#include "form/TessorController.h"
#include "preview/PreviewWindow.h"

#include <QBoxLayout>
#include <QShortcut>
#include <QToolButton>

PreviewOpener::PreviewOpener(TessorController *controller, QWidget *form, QBoxLayout *row,
                             QWidget *next)
    : QObject(controller), m_controller(controller), m_form(form)
{
    previewButton = new QToolButton;
    previewButton->setObjectName(QStringLiteral("previewButton"));
    previewButton->setText(tr("Preview…"));
    previewButton->setAccessibleName(tr("Preview…"));
    previewButton->setToolTip(tr("See a frame of the source as these settings encode it, "
                                 "with the bitrate a 2-second sample comes to (Ctrl+P)"));
    previewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    previewButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(previewButton, &QToolButton::clicked, this, &PreviewOpener::open);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), form);
    connect(key, &QShortcut::activated, this, &PreviewOpener::open);
    row->addWidget(previewButton, 0, Qt::AlignBottom);
    // Made after the buttons beside it: Tab reaches it where it stands.
    QWidget::setTabOrder(next->previousInFocusChain(), previewButton);
    // Together with the call above, this slips the button between `next` and whatever came before
    // it in the Tab chain.
    QWidget::setTabOrder(previewButton, next);
}

void PreviewOpener::open()
{
    if (!m_window) {
        TessorController *controller = m_controller;
        m_window = new PreviewWindow(
            [controller] {
                // Runs at each call, not once. The folder is passed as a pointer into the
                // controller, so the controller must outlive the window's use of it.
                PreviewWindow::Form form;
                form.settings = controller->encodeSettings();
                form.folder = &controller->temporaryFolder();
                return form;
            },
            m_form);
    }
    m_window->show();
    // A window already open behind others is not brought forward by show() alone.
    m_window->raise();
    m_window->activateWindow();
}

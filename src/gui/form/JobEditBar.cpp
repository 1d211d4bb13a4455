#include "form/JobEditBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

JobEditBar::JobEditBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("jobEditBar"));
    setFrameShape(QFrame::StyledPanel);
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("jobEditLabel"));
    // A long file name is shortened in the label, not widening the form.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_label->setTextFormat(Qt::PlainText);
    m_label->installEventFilter(this);
    m_update = new QPushButton(tr("Update &Job"));
    m_update->setObjectName(QStringLiteral("updateJobButton"));
    m_update->setToolTip(tr("Check the files and put the job back in its place in the queue "
                            "with the form's settings"));
    m_cancel = new QPushButton(tr("Cancel &Edit"));
    m_cancel->setObjectName(QStringLiteral("cancelEditButton"));
    m_cancel->setToolTip(tr("Leave the job as it is in the queue and give the form back"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_update);
    layout->addWidget(m_cancel);
}

void JobEditBar::setText(const QString &text)
{
    m_text = text;
    showText();
    m_label->setToolTip(text);
    // Said to a screen reader as the bar's own name, since it changes under the user.
    setAccessibleName(text);
}

QString JobEditBar::text() const
{
    return m_text;
}

bool JobEditBar::eventFilter(QObject *watched, QEvent *event)
{
    // The label's own width, whatever changed it, decides how much of the text it shows.
    if (watched == m_label && event->type() == QEvent::Resize)
        showText();
    return QFrame::eventFilter(watched, event);
}

void JobEditBar::showText()
{
    m_label->setText(m_label->fontMetrics().elidedText(m_text, Qt::ElideMiddle, m_label->width()));
}

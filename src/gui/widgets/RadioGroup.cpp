/*
 * Lines the buttons up before a trailing stretch and leaves the single choice and its tag to the
 * button group.
 */
#include "widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch(1);
    // idClicked follows a click, not setChecked, so selectTag does not emit activated().
    connect(m_group, &QButtonGroup::idClicked, this, [this] { emit activated(); });
}

void RadioGroup::addOption(const QString &title, int tag, const QString &toolTip)
{
    auto *button = new QRadioButton(title, this);
    button->setToolTip(toolTip);
    m_group->addButton(button, tag);
    // The stretch has to stay last, so a new button goes in just before it.
    m_layout->insertWidget(m_layout->count() - 1, button);
    // The first option starts out checked.
    if (!m_group->checkedButton())
        button->setChecked(true);
}

int RadioGroup::selectedTag() const
{
    return m_group->checkedId();
}

void RadioGroup::selectTag(int tag)
{
    if (QAbstractButton *button = m_group->button(tag))
        button->setChecked(true);
}

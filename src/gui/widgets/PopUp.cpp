/*
 * Keeps each tag as the combo box's item data, which both finding an item and reading the selected
 * tag rely on.
 */
#include "widgets/PopUp.h"

#include "widgets/Menu.h"

#include <QSignalBlocker>

PopUp::PopUp(QWidget *parent) : QComboBox(parent) {}

void PopUp::addItem(const QString &title, int tag)
{
    QComboBox::addItem(title, tag);
}

void PopUp::setMenu(Menu *menu)
{
    // Clearing and refilling would emit index changes; a caller that depends on the selection must
    // read it afterwards.
    const QSignalBlocker blocker(this);
    m_menu = menu;
    clear();
    if (menu) {
        for (const Menu::Item &item : menu->items())
            addItem(item.title, item.tag);
    }
    // This choice stands when no item carries the default tag, since selectItemWithTag changes
    // nothing on a miss.
    setCurrentIndex(count() > 0 ? 0 : -1);
    if (menu && menu->defaultTag() >= 0)
        selectItemWithTag(menu->defaultTag());
}

int PopUp::selectedTag() const
{
    if (currentIndex() < 0)
        return -1;
    return currentData().toInt();
}

QString PopUp::titleOfSelectedItem() const
{
    if (currentIndex() < 0)
        return {};
    return currentText();
}

bool PopUp::selectItemWithTag(int tag)
{
    const int index = findData(tag);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

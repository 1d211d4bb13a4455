/*
 * Keeps each item's tag in the combo box's default data role and, only where the shown text
 * differs, its title in titleRole. Titles are read back through titleOfItem(), which otherwise
 * takes the shown text. Items are copied from the Menu, so a later change to it needs another
 * setMenu().
 */
#include "widgets/PopUp.h"

#include "widgets/Menu.h"

#include <QSignalBlocker>

namespace
{

// Where an item that shows another text than its title keeps its title.
constexpr int titleRole = Qt::UserRole + 1;

} // namespace

PopUp::PopUp(QWidget *parent) : QComboBox(parent) {}

void PopUp::addItem(const QString &title, int tag, const QString &shown)
{
    if (shown.isEmpty() || shown == title) {
        QComboBox::addItem(title, tag);
        return;
    }
    QComboBox::addItem(shown, tag);
    setItemData(count() - 1, title, titleRole);
}

void PopUp::setMenu(Menu *menu)
{
    // Refilling would emit currentIndexChanged for passing states; with signals blocked, callers
    // must read the new selection themselves.
    const QSignalBlocker blocker(this);
    m_menu = menu;
    clear();
    if (menu) {
        for (const Menu::Item &item : menu->items())
            addItem(item.title, item.tag, item.shown);
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
    // A default tag that no item has leaves the first item selected.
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
    return titleOfItem(currentIndex());
}

QString PopUp::titleOfItem(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const QVariant title = itemData(index, titleRole);
    return title.isValid() ? title.toString() : itemText(index);
}

bool PopUp::selectItemWithTag(int tag)
{
    const int index = findData(tag);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

#pragma once

#include <QComboBox>

class Menu;

// A popup whose items carry tags. It can be handed a whole new item list (a Menu). An item's
// title is what the settings record and presets keep; it may show another text, its
// translation, so that a record reads the same in every language.
class PopUp : public QComboBox
{
    Q_OBJECT
public:
    explicit PopUp(QWidget *parent = nullptr);

    // `shown` empty: the title itself is shown.
    void addItem(const QString &title, int tag, const QString &shown = {});
    // Replaces every item with the menu's; the menu's default item becomes selected, the
    // first one when it has none.
    void setMenu(Menu *menu);
    Menu *menu() const { return m_menu; }

    // Tag of the selected item; -1 when the popup has no item.
    int selectedTag() const;
    // Title of the selected item; a null string when the popup has no item.
    QString titleOfSelectedItem() const;
    // Title of the item at `index`, whatever it shows; null when there is none.
    QString titleOfItem(int index) const;
    // Selects the first item with this tag; false when there is none.
    bool selectItemWithTag(int tag);

private:
    Menu *m_menu = nullptr;
};

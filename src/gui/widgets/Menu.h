#pragma once

#include <QList>
#include <QObject>
#include <QString>

// An ordered list of (title, tag) items that a popup can be given. An item may show another
// text than its title (its translation): the title is what the settings keep.
class Menu : public QObject
{
    Q_OBJECT
public:
    struct Item {
        QString title;
        int tag;
        QString shown = {}; // empty: the title is shown
    };

    explicit Menu(QObject *parent = nullptr) : QObject(parent) {}
    void addItem(const QString &title, int tag, const QString &shown = {})
    {
        m_items.append({title, tag, shown});
    }
    const QList<Item> &items() const { return m_items; }
    // The item a popup selects when it is given this menu; the first one unless set.
    void setDefaultTag(int tag) { m_defaultTag = tag; }
    int defaultTag() const { return m_defaultTag; }

private:
    QList<Item> m_items;
    int m_defaultTag = -1;
};

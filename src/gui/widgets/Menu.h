#pragma once

#include <QList>
#include <QObject>
#include <QString>

// An ordered list of (title, tag) items that a popup can be given.
class Menu : public QObject
{
    Q_OBJECT
public:
    struct Item {
        QString title;
        int tag;
    };

    explicit Menu(QObject *parent = nullptr) : QObject(parent) {}
    void addItem(const QString &title, int tag) { m_items.append({title, tag}); }
    const QList<Item> &items() const { return m_items; }

private:
    QList<Item> m_items;
};

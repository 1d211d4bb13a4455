#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// What a window shows a person, read as it stands, for the tests of its texts.
namespace ShownTexts
{

struct Text {
    QString where; // the widget's class and name, and which of its texts
    QString text;
};

// The window's title, and of each widget shown in it: its caption or title, a field's
// placeholder, the items of a popup, list or table (cells and headers), the actions of a
// button's menu, a progress bar's text, tooltips, accessible names and descriptions, the
// text of a text view. A field's own text is the user's (a path, a number) and is not read.
// Of a message box its texts and buttons; of Qt's file dialog only what Tessor gives it, its
// title and filters: the rest, and the standard buttons of Qt's dialogs, are Qt's own words.
QList<Text> of(QWidget *window);
// A menu's actions: their texts, tooltips, and their submenus'.
QList<Text> ofMenu(const QMenu *menu, const QString &where);

// The captions and buttons shown narrower than their texts need: a text cut short.
QStringList cut(QWidget *window);

// "QLabel quantLabel": how a failure names a widget.
QString describe(const QWidget *widget);

} // namespace ShownTexts

/*
 * Reads a live widget tree into a flat list of labelled strings, and separately finds captions
 * that do not fit. of() takes the window title first; a file dialog or a message box then returns
 * early with its own texts, while the children of other windows go one by one through ofWidget,
 * which passes menus to ofMenu and item views to ofModel. Texts are collected through add, which
 * drops blank ones, so the readers pass on whatever a widget returns without checking it.
 */
#include "ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace ShownTexts
{

namespace
{

void add(QList<Text> &texts, const QString &where, const QString &text)
{
    // Trimming serves only the test: a text with blanks around it is kept as it stands.
    if (!text.trimmed().isEmpty())
        texts.append({where, text});
}

// A widget inside Qt's own file dialog, or a standard button of Qt's: Qt's translation's.
bool isQtsOwn(const QWidget *widget)
{
    // Climbs from the widget itself to its nearest window and no further, so a separate dialog
    // whose parent is a file dialog is not counted as Qt's. The file dialog test comes first
    // because that dialog is a window too.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QFileDialog *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // standardButton gives NoButton for a button the program added with its own text, which
        // therefore is still read.
        if (const auto *box = qobject_cast<const QDialogButtonBox *>(button->parentWidget()))
            return box->standardButton(const_cast<QAbstractButton *>(button)) !=
                   QDialogButtonBox::NoButton;
    }
    return false;
}

void ofModel(QList<Text> &texts, const QString &where, const QAbstractItemModel *model)
{
    // A view may have no model set yet.
    if (!model)
        return;
    // Asked of the model, not the view, so headers are listed even where the view hides them.
    for (int column = 0; column < model->columnCount(); ++column)
        add(texts, where + QStringLiteral(" header"),
            model->headerData(column, Qt::Horizontal).toString());
    // Covers top-level rows only; the children of a tree's items are not visited.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            add(texts, where + QStringLiteral(" cell"), index.data().toString());
            add(texts, where + QStringLiteral(" cell tooltip"),
                index.data(Qt::ToolTipRole).toString());
        }
    }
}

void ofWidget(QList<Text> &texts, QWidget *w)
{
    const QString where = describe(w);
    add(texts, where + QStringLiteral(" tooltip"), w->toolTip());
    add(texts, where + QStringLiteral(" accessible name"), w->accessibleName());
    add(texts, where + QStringLiteral(" accessible description"), w->accessibleDescription());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        add(texts, where, label->text());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        add(texts, where, button->text());
        // The menu is read from the button without being opened.
        if (auto *push = qobject_cast<QPushButton *>(w); push && push->menu())
            texts += ofMenu(push->menu(), where + QStringLiteral(" menu"));
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        add(texts, where, group->title());
    } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
        add(texts, where + QStringLiteral(" placeholder"), field->placeholderText());
    } else if (auto *popup = qobject_cast<QComboBox *>(w)) {
        // Reads every item, not just the current one, with the list closed.
        for (int i = 0; i < popup->count(); ++i)
            add(texts, where + QStringLiteral(" item"), popup->itemText(i));
    } else if (auto *view = qobject_cast<QPlainTextEdit *>(w)) {
        add(texts, where + QStringLiteral(" text"), view->toPlainText());
    } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
        add(texts, where, bar->text());
    } else if (auto *items = qobject_cast<QAbstractItemView *>(w);
               items && !qobject_cast<QHeaderView *>(w)) {
        // A header is itself an item view on its table's model, so without the exclusion above
        // each cell would be listed again.
        ofModel(texts, where, items->model());
    }
}

} // namespace

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    // A widget without an object name gives its class and a trailing blank.
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}

QList<Text> ofMenu(const QMenu *menu, const QString &where)
{
    QList<Text> texts;
    for (const QAction *action : menu->actions()) {
        add(texts, where + QStringLiteral(" action"), action->text());
        // An action with no tooltip of its own returns one made from its text: "&Open" gives
        // "Open". That equals the text without '&', so it is passed as empty and dropped instead
        // of being listed twice.
        add(texts, where + QStringLiteral(" action tooltip"),
            action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                ? QString()
                : action->toolTip());
        if (action->menu())
            texts += ofMenu(action->menu(), where + QStringLiteral(" submenu"));
    }
    return texts;
}

QList<Text> of(QWidget *window)
{
    QList<Text> texts;
    add(texts, describe(window) + QStringLiteral(" title"), window->windowTitle());
    if (auto *dialog = qobject_cast<QFileDialog *>(window)) {
        // A panel given no filters has Qt's own.
        const QString qtsOwn = QCoreApplication::translate("QFileDialog", "All Files (*)");
        for (const QString &filter : dialog->nameFilters()) {
            if (filter != qtsOwn)
                add(texts, describe(window) + QStringLiteral(" filter"), filter);
        }
        // Returns before the walk over the children, which are Qt's own widgets here.
        return texts;
    }
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        add(texts, describe(window) + QStringLiteral(" text"), box->text());
        add(texts, describe(window) + QStringLiteral(" informative text"), box->informativeText());
        add(texts, describe(window) + QStringLiteral(" details"), box->detailedText());
        // isQtsOwn is not asked on this path, so standard buttons are listed as well.
        for (QAbstractButton *button : box->buttons())
            add(texts, describe(button), button->text());
        return texts;
    }
    if (auto *input = qobject_cast<QInputDialog *>(window))
        add(texts, describe(window) + QStringLiteral(" label"), input->labelText());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the window did, so a window not yet on
        // screen can be read, while hidden widgets stay out. An input dialog gives just its title
        // and label.
        if (w->isVisibleTo(window) && !isQtsOwn(w) && !qobject_cast<QInputDialog *>(window))
            ofWidget(texts, w);
    }
    return texts;
}

QStringList cut(QWidget *window)
{
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        // Unlike of(), this needs the window on screen: isVisible is false for all children of a
        // hidden window, and the result is then empty.
        if (!w->isVisible() || text.trimmed().isEmpty())
            continue;
        // A button 60 pixels wide whose hint asks for 82 is reported as its description followed
        // by "(60 of 82)"; one exactly as wide as its hint passes.
        if (w->width() < w->minimumSizeHint().width())
            cut << QStringLiteral("%1 (%2 of %3)")
                       .arg(describe(w))
                       .arg(w->width())
                       .arg(w->minimumSizeHint().width());
    }
    return cut;
}

} // namespace ShownTexts

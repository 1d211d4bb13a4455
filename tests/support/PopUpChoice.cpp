/*
 * Finds a popup's item by tag or title and makes it current, or fails the test.
 */
#include "PopUpChoice.h"

#include "widgets/PopUp.h"

#include <QTest>

void selectItem(PopUp *popup, int tag)
{
    QVERIFY2(popup->selectItemWithTag(tag), qPrintable(QString("no item with tag %1").arg(tag)));
}

void selectItemTitled(PopUp *popup, const QString &title)
{
    const int index = popup->findText(title);
    // QVERIFY2 returns from this helper only; the calling test function runs on after a failure.
    QVERIFY2(index >= 0, qPrintable("no item " + title));
    popup->setCurrentIndex(index);
}

void chooseItem(PopUp *popup, int tag)
{
    const int index = popup->findData(tag);
    QVERIFY2(index >= 0, qPrintable(QString("no item with tag %1").arg(tag)));
    popup->setCurrentIndex(index);
    // Sent by hand, since setCurrentIndex does not emit activated.
    emit popup->activated(index);
}

#pragma once

#include <QString>

class PopUp;

// Picking an item of one of the form's popups in a test; each fails the running test when
// the popup has no such item.

// The item becomes current, as the program itself would set it: no action is sent.
void selectItem(PopUp *popup, int tag);
void selectItemTitled(PopUp *popup, const QString &title);

// A user's choice: the item becomes current and the popup sends its action, even when the
// item was current already.
void chooseItem(PopUp *popup, int tag);

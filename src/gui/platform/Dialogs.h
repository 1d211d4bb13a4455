#pragma once

#include <QString>

class QWidget;

// The modal alerts, questions and file panels of the app. Each runs its own loop with
// `exec()` and holds child-output delivery while open (see ModalState).
namespace Dialogs
{

// Title, informative text, one "OK" button.
void alert(const QString &title, const QString &informativeText);

// Default "No", alternate "Yes"; true only for "Yes".
bool question(const QString &title, const QString &informativeText);

// Open panel: files only, one at a time, no filter. Null string unless the user chose a file.
QString openFile();

// Save panel with its defaults. Null string unless the user chose a path.
QString saveFile();

// The informational attention request (the window is flashed, not the critical kind).
void requestAttention();

// How many attention requests were made since start; lets a test see that one happened.
int attentionRequestCount();

} // namespace Dialogs

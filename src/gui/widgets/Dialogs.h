#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The modal alerts, questions and file panels of the app. Each runs its own loop with
// `exec()` and holds child-output delivery while open (see OutputHold).
namespace Dialogs
{

// Title, informative text, one "OK" button.
void alert(const QString &title, const QString &informativeText);

// Like an alert, for news that is no warning (what a long step did): the information icon.
void inform(const QString &title, const QString &informativeText);

// Like inform, for a text that may run to hundreds of lines (one per file of a batch): it
// scrolls inside the box, which stays within the screen with its OK button in reach.
void informList(const QString &title, const QString &informativeText);

// One line of text to type, such as a name, offered with `initial` selected. A null string
// when cancelled; what was typed otherwise, as typed.
QString askText(const QString &title, const QString &label, const QString &initial = {});

// Default "No", alternate "Yes"; true only for "Yes". `details`, when given, are offered in a
// scrolling view under Show Details…
bool question(const QString &title, const QString &informativeText, const QString &details = {});

// A question with more than two answers: the buttons in the order given, the first one the
// default and the answer to Escape. The index of the button pressed.
int choice(const QString &title, const QString &informativeText, const QStringList &buttons);

// The file panels of the app. Each can open in the folder it was last used in.
enum class Panel {
    Source,
    AudioSource,
    Destination,
    Log,
    Sources,
    DestinationFolder,
    Preset,       // a preset file to import
    PresetExport, // where a preset is exported to
    QueueExport,  // where the whole queue is written when its own file cannot be
    SourceFolder, // a folder of videos to add to the queue, with its subfolders
    Subtitles,    // a subtitle file to burn into the picture
};

// Remembers where each panel was last used. Without one, panels open where Qt puts them.
class PanelFolders
{
public:
    virtual ~PanelFolders() = default;
    // Empty when the panel has no folder to open in.
    virtual QString folderFor(Panel panel) const = 0;
    virtual void chosen(Panel panel, const QString &path) = 0;
};

// Not owned; null forgets it.
void setPanelFolders(PanelFolders *folders);

// The title that says what the panel is for: "Choose the source video", ...
QString panelTitle(Panel panel);

// Open panel: files only, one at a time, the panel's file types first and All Files after.
// Null string unless the user chose a file.
QString openFile(Panel panel);

// Open panel for several files at once (the videos filters); empty unless the user chose.
QStringList openFiles(Panel panel);

// Folder panel: an existing folder, opened in the panel's remembered folder or else in
// `proposed`. Null string unless the user chose one.
QString chooseFolder(Panel panel, const QString &proposed = {});

// Save panel with its defaults; only the destination's leaves the overwrite question to the
// encode job. `proposed` is the path offered: its name always, its folder only when the panel
// has no folder of its own to open in. Null string unless the user chose a path.
QString saveFile(Panel panel, const QString &proposed = {});

// The informational attention request (the window is flashed, not the critical kind).
void requestAttention();

// How many attention requests were made since start; lets a test see that one happened.
int attentionRequestCount();

} // namespace Dialogs

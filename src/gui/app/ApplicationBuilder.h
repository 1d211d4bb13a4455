#pragma once

class QWidget;
class TessorController;

// The main window with its form, the progress panel and the one controller, connected.
struct Application {
    QWidget *window = nullptr;      // owns the controller and the form's controls
    QWidget *encodePanel = nullptr; // the progress panel, a separate top-level window
    TessorController *controller = nullptr;
};

// Builds everything, wires every control to its action, then runs awakeFromNib.
// main() and the tests both start the app through this. Nothing is shown yet.
Application buildApplication();

// Deletes what buildApplication made.
void destroyApplication(Application &app);

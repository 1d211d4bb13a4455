#pragma once

class PanelController;
class QWidget;
class TessorController;

// The main window with its form and its controller, the progress panel with its own, connected.
struct Application {
    QWidget *window = nullptr;      // owns the controller and the form's controls
    QWidget *encodePanel = nullptr; // the progress panel, a separate top-level window
    QWidget *queueWindow = nullptr; // the job queue's window, a separate top-level window
    TessorController *controller = nullptr;
    PanelController *panel = nullptr; // owned by the panel's window
};

// Builds everything, wires every control to its action, then runs awakeFromNib.
// main() and the tests both start the app through this. Nothing is shown yet.
Application buildApplication();

// Deletes what buildApplication made.
void destroyApplication(Application &app);

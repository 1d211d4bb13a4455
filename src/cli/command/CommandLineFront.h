#pragma once

// Tessor without a window: `tessor encode ...` and `tessor queue ...`. Chosen by the first
// argument before any GUI application object exists, so it runs without a display.
namespace CommandLineFront
{

// Whether the first argument names one of the window-less commands.
bool handles(int argc, char *argv[]);

// Runs the command with a QCoreApplication of its own; returns the exit status.
int run(int argc, char *argv[]);

} // namespace CommandLineFront

#pragma once

// SIGTERM, SIGINT and SIGHUP end the event loop as a normal quit, so the app's own teardown
// stops a running encoder (which lives in its own process group and would outlive us).
namespace TerminationSignals
{
void quitApplicationOnSignal();
}

// The program's entry and the free functions beside it.
#pragma once

#include <QtGlobal>

class QApplication;
class QString;

// Wall-clock time (ms since the epoch) at which this copy was allowed to
// run; written once, before the Qt application object exists.
extern qint64 gApplicationStartTime;

// The whole program: single-instance guard, Qt application, registrations,
// event logger, settings store, graphics globals, initial set-up, launcher,
// tear-down. Returns the exit status.
int KalixVantorMain(int argc, char **argv);

// Switches the action ticks off.
void ApplicationStopping();

// Shows `text` over the splash image and runs the event loop until it
// ends; true when the loop ended with a non-zero status.
bool DisplayErrorSplash(const QString &text, QApplication &application);

// Places for a crash reporter; they do nothing.
void InitialiseCrashPad();
void UnInitialiseCrashPad();

// What the launcher's restart loop does with the remote connection manager:
// makes it once, hands it each pass's show-recall activation manager and
// network connection table, and at the end of a pass keeps the attempt (a
// restart) or clears it up (the program quits).
#pragma once

#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"

void AddRemoteConnectionLauncherHooks(cApplicationLauncher::sHooks &hooks);

// The QML and meta types of the safes screens, registered once per process
// however many screens are built. GUI thread.
#pragma once

void RegisterSceneSafesQmlTypes();

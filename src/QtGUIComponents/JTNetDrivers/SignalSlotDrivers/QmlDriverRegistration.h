// Registers the QML drivers of "JTDrivers" 1.0, the value format
// "JTCCFormat" and the value types they pass to QML. Once, at start-up,
// before any QML is loaded; GUI thread.
#pragma once

void RegisterQmlDriverTypes();

// The meter bank's classes as its QML meets them, in the module
// "JTDrivers" 1.0: the channels, the spacers and the strips' back ends,
// every one uncreatable in QML (the display makes them), and the strips'
// meters. Registered once:
// at start-up before any QML loads, and again (doing nothing) by each meter
// display. GUI thread.
#pragma once

void RegisterSouthMeterQmlTypes();

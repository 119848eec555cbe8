// The touch screen's registrations with Qt: its QML singletons, the value
// aliases of the network core, the value types its queued signals and QML
// carry, and the QML types of its own. Once, at program start, before any
// QML engine exists.
#pragma once

void RegisterTouchScreenMetaTypes();

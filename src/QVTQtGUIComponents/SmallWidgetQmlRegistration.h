// The QML types of the project's small widgets: "ZoomedContentObject" in
// "JTItems" 1.0, the base of what tells the pinch-zoom item its content's
// size.
#pragma once

// GUI thread, once, before the first QML is loaded.
void RegisterSmallWidgetQmlTypes();

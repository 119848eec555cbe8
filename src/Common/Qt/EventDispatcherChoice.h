// Which event loop Qt runs in this process.
#pragma once

// Asks Qt for its own UNIX event dispatcher instead of the GLib one, unless
// the environment already says which (QT_NO_GLIB set, to any value). Call it
// before the application object exists; every thread made afterwards takes
// the same choice.
//
// The touch-screen models post events by the hundred thousand while a
// configuration is built (every safes node posts its recomputes). The GLib
// dispatcher writes its wake-up descriptor on every post; Qt's own writes
// once until the loop runs again. Nothing in this program runs on GLib's
// main context, so nothing else changes.
void ChooseEventDispatcher();

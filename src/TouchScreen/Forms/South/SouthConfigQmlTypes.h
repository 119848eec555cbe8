// The QML module "SouthConfig" 1.0: the south view configuration objects the
// set-up page edits, every one uncreatable in QML (the model makes them).
// Registered once, at start-up before any QML loads; a second call does
// nothing. GUI thread.
#pragma once

void RegisterSouthConfigQmlTypes();

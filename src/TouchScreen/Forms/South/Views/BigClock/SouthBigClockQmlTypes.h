// The clock view's display as its QML meets it: "SouthBigClockDisplay" of
// "SouthBigClock" 1.0, uncreatable, beside the general-information types
// its cells are. Registered once per process: at start-up and (doing
// nothing more) by each display. GUI thread.
#pragma once

void RegisterSouthBigClockQmlTypes();

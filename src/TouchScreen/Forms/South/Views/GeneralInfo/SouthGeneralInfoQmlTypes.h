// The general-information view's classes as its QML meets them: the
// display as "SouthGeneralInfoDisplay" of "SouthGeneralInfo" 1.0 (for its
// enumerations) and the field objects as "GeneralInfoDisplayFieldBase" of
// the module of that name, 1.0; both uncreatable. Registered once per
// process: at start-up and (doing nothing more) by each display. GUI thread.
#pragma once

void RegisterSouthGeneralInfoQmlTypes();

// The "Static Output" key: only shows the setting's colour, lit from the
// moment it is built (never, with colour off) until it is deleted. Presses
// do nothing. On an IP controller or a GPIO unit the colour goes to the
// key's LED or the unit's output.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cStaticLEDSoftControl : public cSoftControl
{
public:
    cStaticLEDSoftControl(const char *name, const cSoftSetting &setting, UWORD index, bool ledRole,
                          cSoftLEDCallback *callback);
};

// Turns a function number, a message or a storage record into the setting
// of the right family. The base factory knows the functions of every unit;
// the surface's factory adds those only a surface has (selection, mix,
// spills, PAFL combo, scene go and control, MCA, peak hold, the surface
// PAFL number, bookmarks, USB transport). A function the factory does not
// know gives an unused setting, traced, never a failure.
//
// Any thread; the factories hold no state. Every setting returned is new
// and owned by the caller.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
class cSoftSetting;

class cSoftSettingFactoryBase
{
public:
    cSoftSettingFactoryBase() = default;
    virtual ~cSoftSettingFactoryBase() = default;
    cSoftSettingFactoryBase(const cSoftSettingFactoryBase &) = delete;
    cSoftSettingFactoryBase &operator=(const cSoftSettingFactoryBase &) = delete;

    // The blank setting of the function's class.
    virtual cSoftSetting *CreateBlankSoftSetting(eSoftFunction function) const;
    // The setting the payload holds from offset 0.
    cSoftSetting *FromJTNetMessage(const cJTNetMessage &message) const;
    // The setting at a running position, which is left after the record (at
    // the payload's end when it ends early). Fewer than the three base bytes
    // left give an unused setting, traced.
    cSoftSetting *FromJTNetMessage(const cJTNetMessage &message, UWORD &position) const;
    // The setting of a 42-byte storage record.
    cSoftSetting *FromBBSRAM(const UBYTE *record) const;
};

class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting *CreateBlankSoftSetting(eSoftFunction function) const override;
};

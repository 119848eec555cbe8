// Turns a soft setting's message form into a setting object. The base
// factory makes the settings every unit knows; the surface's factory also
// those only a surface has. Here both keep the received bytes as they are.
//
// Any thread; the factories hold no state.
#pragma once

class cJTNetMessage;
class cSoftSetting;

class cSoftSettingFactoryBase
{
public:
    cSoftSettingFactoryBase() = default;
    virtual ~cSoftSettingFactoryBase() = default;
    cSoftSettingFactoryBase(const cSoftSettingFactoryBase &) = delete;
    cSoftSettingFactoryBase &operator=(const cSoftSettingFactoryBase &) = delete;

    // A new setting (owned by the caller) from the payload of `message`,
    // never null: a payload shorter than the base data gives an unused
    // setting, traced.
    cSoftSetting *FromJTNetMessage(const cJTNetMessage &message) const;
};

class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
};

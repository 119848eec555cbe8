// The hardware description of a surface a surface discovery object has
// identified, with its bank switchers named under the discovery object's
// name prefix, so that code working with a surface anywhere on the network
// finds them.
#pragma once

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

class cRemoteSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr size_t MAX_NAME_LENGTH = 127;

    explicit cRemoteSurfaceHardwareDiscovery(const std::string &namePrefix);
    ~cRemoteSurfaceHardwareDiscovery() override;

    std::string GetBankSwitcherName(eBank bank) const override;
    void SetSurfaceUnitType(eUnitType type) { SetUnitType(type); }

private:
    std::string mLeftBankSwitcherName;
    std::string mMiddleBankSwitcherName;
    std::string mRightBankSwitcherName;
};

/*
 * Builds the three prefixed bank switcher names once, at construction, and afterwards hands out
 * copies by bank; an unknown bank is traced and gives an empty name.
 */
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"

#include "JTNet/Core/Trace.h"

// The qualified calls reach the base class's names; a virtual call would land in the override
// below, which reads the members still being built. A long prefix cuts off the end of the name.
cRemoteSurfaceHardwareDiscovery::cRemoteSurfaceHardwareDiscovery(const std::string &namePrefix)
    : mLeftBankSwitcherName((namePrefix + cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(BANK_LEFT))
                                .substr(0, MAX_NAME_LENGTH))
    , mMiddleBankSwitcherName((namePrefix + cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(BANK_MIDDLE))
                                  .substr(0, MAX_NAME_LENGTH))
    , mRightBankSwitcherName((namePrefix + cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(BANK_RIGHT))
                                 .substr(0, MAX_NAME_LENGTH))
{
}

cRemoteSurfaceHardwareDiscovery::~cRemoteSurfaceHardwareDiscovery() = default;

std::string cRemoteSurfaceHardwareDiscovery::GetBankSwitcherName(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT: return mLeftBankSwitcherName;
    case BANK_MIDDLE: return mMiddleBankSwitcherName;
    case BANK_RIGHT: return mRightBankSwitcherName;
    }
    ERR_TRACE("Unknown Bank %d", int(bank));
    return std::string();
}

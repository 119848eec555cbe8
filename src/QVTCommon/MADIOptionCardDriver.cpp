/*
 * Keeps the card's set-up in memory and packs it into the bytes the card takes. Setters store
 * their value and raise one shared request flag, which USBSetup reads and clears in a single step.
 * The sync source, redundancy and aux BNC setters also go through UpdateConfigByte, since these
 * three share a byte.
 */
#include "QVTCommon/MADIOptionCardDriver.h"

#include "QVTCommon/MADIOptionCardStatus.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

// Flag i becomes bit i and the value fills the upper four bits: flags 0 and 2 with value 9 give
// 0x95. Higher bits of the value are dropped.
UBYTE MADICommon::MADIRxConfigToUBYTE(const sMADIRxConfig &configuration)
{
    UBYTE value = 0;
    for (int i = 0; i < 4; ++i)
        if (configuration.mFlags[i])
            value = UBYTE(value | (1u << i));
    return UBYTE(value | ((configuration.mValue & 0x0F) << 4));
}

// Bits 0-6 are the count and bits 7-17 the eleven flags: 0x285 gives count 5 with flags 0 and 2
// set.
sMADIStatus MADICommon::ULONGToMADIStatus(ULONG value)
{
    sMADIStatus status;
    for (int k = 0; k < 11; ++k)
        status.mFlags[k] = ((value >> (7 + k)) & 1u) != 0;
    status.mCount = UBYTE(value & 0x7F);
    return status;
}

cMADIOptionCardDriver::cMADIOptionCardDriver(cUSBManager *manager, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
{
    AddDriver(CARD_SERVICE_ORDER, 0);
}

cMADIOptionCardDriver::~cMADIOptionCardDriver()
{
    // The status object holds a plain pointer to this driver, so it is released first.
    mStatusObject.reset();
    RemoveDriver();
}

void cMADIOptionCardDriver::SetupCard() { USBStart(); }

void cMADIOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                             cStrondDeviceManager *)
{
    mStatusObject = MakeNetObject<cMADIOptionCardStatus>(
        storage, PortName(OptionCardProtocol::MADI_SETUP_NAME, slotNumber).c_str(), this);
}

cNetObject *cMADIOptionCardDriver::GetNetObject() const { return mStatusObject.get(); }

void cMADIOptionCardDriver::SetRecallFilter(bool filter)
{
    // There is no status object until CreateNetObjects has run; a filter set before that is not
    // kept.
    if (mStatusObject)
        mStatusObject->SetRecallFilter(filter);
}

void cMADIOptionCardDriver::UpdateConfigByte()
{
    // Sync source in bits 0-1, redundancy in bit 2, aux BNC mode in bits 3-4. The defaults 0, on
    // and 3 give 0x04 + 0x18 = 0x1C, the initial value of mConfigByte, so the two must be changed
    // together.
    mConfigByte.store(UBYTE(((mEnableRedundant.load() ? 1 : 0) << 2) | (mSyncSource.load() & 3) |
                            ((mAuxBNCMode.load() << 3) & 0x18)));
    // Raised after the byte is stored, so whoever sees the flag also finds the new byte.
    mRequestPending.store(true);
}

void cMADIOptionCardDriver::SetSyncSource(ULONG source)
{
    mSyncSource.store(source);
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetEnableRedundant(bool enabled)
{
    mEnableRedundant.store(enabled);
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetAuxBNCMode(ULONG mode)
{
    mAuxBNCMode.store(mode);
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetInputRoutingByte(UBYTE routing)
{
    mInputRouting.store(routing);
    mRequestPending.store(true);
}

void cMADIOptionCardDriver::SetMADIRxConfig(const sMADIRxConfig &configuration, UBYTE link)
{
    mRxConfig[link == MADI_LINK_0 ? 0 : 1] = configuration;
    mRequestPending.store(true);
}

sMADIStatus cMADIOptionCardDriver::GetMADIStatus(UBYTE link)
{
    if (link != MADI_LINK_0)
        return mStatus[1];
    mRequestPending.store(true);
    return mStatus[0];
}

// Reading and clearing in one exchange means a request raised just afterwards stays pending for
// the next call.
bool cMADIOptionCardDriver::USBSetup() { return mRequestPending.exchange(false); }

void cMADIOptionCardDriver::USBReturn()
{
    mStatus[0] = sMADIStatus();
    mStatus[1] = sMADIStatus();
}

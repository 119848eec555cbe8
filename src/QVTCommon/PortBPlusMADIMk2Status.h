// The status object of an Orvalis MADI card, "Port B MADI Mk2 Status - Port
// %d": the card's configuration kept in the store, pushed into the driver
// at creation, with scenes and with every change from the user interface.
// 0x1000 relays the links' status, 0x1001 carries the sync source link (one
// byte), 0x1002 the 56-byte configuration.
//
// What the driver refuses (a sync link above 7, a routing against a
// redundant pair) is neither kept nor passed on: the sync link and the
// configuration it publishes, to the sender too, are the ones the card
// runs. A status shorter than its 58 bytes is refused whole.
//
// Dispatch thread; the driver owns it.
#pragma once

#include "QVTCommon/OptionCardStatusBase.h"
#include "QVTCommon/PortBPlusMADIMk2Driver.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

class cPortBPlusMADIMk2Status : public cOptionCardStatusBase
{
public:
    using tConfiguration = UBYTE[OptionCardProtocol::MADI_MK2_CONFIGURATION_LENGTH];

    cPortBPlusMADIMk2Status(cNonVolatileStorageManager &storage, const char *name, cPortBPlusMADIMk2Driver *driver);
    ~cPortBPlusMADIMk2Status() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    UBYTE GetSyncSourceLink() const { return *mSyncSourceLink; }
    // The 56 bytes of 0x1002 as stored.
    void PackConfiguration(UBYTE *bytes) const;

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    // Applies a sync link; false (nothing kept) when the driver refuses it.
    bool TakeSyncSourceLink(UBYTE link);
    // Applies the configuration at `offset` of the message, keeping what
    // the driver took.
    void TakeConfiguration(const cJTNetMessage &message, int offset);
    void PublishConfiguration();

    UBYTE *mSyncSourceLink = nullptr;
    UBYTE *mRedundant = nullptr;                 // 4
    sMADIRxConfig *mRxConfig = nullptr;          // 8
    UBYTE *mInputRouting = nullptr;              // 4
    UBYTE *mOutputRouting = nullptr;             // 8
    cPortBPlusMADIMk2Driver *mDriver;
};

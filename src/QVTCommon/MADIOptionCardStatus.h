// The status object of a first-generation MADI card: its stored set-up,
// pushed into the driver at construction and with every change. An aux BNC
// mode of 2 is never kept: it becomes 3, from the store, a message or a
// status. Version 2 statuses carry the receiver configurations, version 1
// statuses (still read) do not.
//
// Dispatch thread; the driver owns it.
#pragma once

#include "QVTCommon/MADIOptionCardDriver.h"
#include "QVTCommon/OptionCardStatusBase.h"

class cMADIOptionCardStatus : public cOptionCardStatusBase
{
public:
    cMADIOptionCardStatus(cNonVolatileStorageManager &storage, const char *name, cMADIOptionCardDriver *driver);
    ~cMADIOptionCardStatus() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    ULONG GetSyncSource() const { return *mSyncSource; }
    bool GetEnableRedundant() const { return *mRedundant != 0; }
    ULONG GetAuxBNCMode() const { return *mAuxBNCMode; }
    UBYTE GetInputRouting() const { return *mInputRouting; }
    const sMADIRxConfig &GetRxConfig(int link) const { return *mRxConfig[link == 0 ? 0 : 1]; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    static ULONG KeptAuxMode(ULONG mode) { return mode == 2 ? 3 : mode; }
    void PushAll();
    void PushRxConfigs();
    // The 10 bytes of both links' configurations.
    void RxConfigBytes(UBYTE *bytes) const;
    void TakeRxConfigBytes(const cJTNetMessage &message, int offset);

    ULONG *mSyncSource = nullptr;
    UBYTE *mRedundant = nullptr;
    ULONG *mAuxBNCMode = nullptr;
    UBYTE *mInputRouting = nullptr;
    sMADIRxConfig *mRxConfig[2] = {};
    cMADIOptionCardDriver *mDriver;
};

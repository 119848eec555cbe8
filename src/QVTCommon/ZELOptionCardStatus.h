// The status object of a ZEL card: stored receive port, redundancy and
// input-routing mode (0 inputs 33-64 from link 1, 1 from link 2), pushed
// into the driver at construction and with every change; the card's MAC
// address (0x1002) and its link status (0x1001, every 25 ticks).
//
// Dispatch thread; the driver owns it.
#pragma once

#include "QVTCommon/OptionCardStatusBase.h"
#include "QVTCommon/ZELOptionCardDriver.h"

class cZELOptionCardStatus : public cOptionCardStatusBase
{
public:
    static constexpr UWORD ZEL_STATUS_ACTION_TICK_DIVIDER = 25;

    cZELOptionCardStatus(cNonVolatileStorageManager &storage, const char *name, cZELOptionCardDriver *driver);
    ~cZELOptionCardStatus() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void SetDefaultRXPort(UBYTE port);
    void SetEnableRedundant(UBYTE enabled);
    void SetInputRoutingMode(ULONG mode);
    void SetMAC(const sZELMAC &address);
    void DistributeNewMAC(const sZELMAC &address);

    UBYTE GetDefaultRXPort() const { return *mRXPort; }
    UBYTE GetEnableRedundant() const { return *mRedundant; }
    ULONG GetInputRoutingMode() const { return *mRoutingMode; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    // Mode 0 or 1 to the driver; another mode is traced and kept from it.
    void FlushInputRoutingToDriver();
    void PushRXPort();
    void PushRedundant();
    void PublishLinkStatus(const sZELStatus &status);

    UBYTE *mRXPort = nullptr;
    UBYTE *mRedundant = nullptr;
    ULONG *mRoutingMode = nullptr;
    cZELOptionCardDriver *mDriver;
    UWORD mTickCounter = 0;
};

// The PX Link card (id 27), which carries PX remote I/O boxes through an
// option-card slot. The driver reads the card's MAC address from the
// card's memory and rewrites it on request, and holds the card's dual
// redundancy, which the remote I/O device manager asks for through the
// port manager. Its status object "Port B Plus PX Link Option Card, %02d"
// keeps the redundancy in the store and publishes the MAC address.
//
// Set-up states: 0 and 1 until the card is programmed, 2 to 6 reading the
// address, 7 to 11 writing it, 12 running. Redundancy on takes effect at
// the next service; off only once the redundancy timer, which grows by 80
// on each kick, passes 299.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/OptionCardStatusBase.h"

#include <array>
#include <atomic>
#include <cstdint>

class cPortBPlusPX;

class cPortBPlusPXNetObject : public cOptionCardStatusBase
{
public:
    cPortBPlusPXNetObject(cNonVolatileStorageManager &storage, const char *name, cPortBPlusPX *driver);
    ~cPortBPlusPXNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetRedundantMode() const { return *mRedundantMode != 0; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    void TakeMode(bool on);

    cPortBPlusPX *mDriver;
    UBYTE *mRedundantMode = nullptr;
};

class cPortBPlusPX : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE KICK_PERIOD = 4;
    static constexpr int STATE_RUNNING = 12;
    static constexpr int MAC_READ_REPLY_LENGTH = 9;
    static constexpr SLONG REDUNDANCY_TIMER_START = 20;
    static constexpr SLONG REDUNDANCY_TIMER_STEP = 80;
    static constexpr SLONG REDUNDANCY_OFF_AFTER = 299;
    // The card's FPGA image: about 465 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 465 * 1024;

    cPortBPlusPX(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress);
    ~cPortBPlusPX() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    bool IsExternalSPITransactionAllowed() const override;
    cNetObject *GetNetObject() const override { return mNetObject.get(); }
    void SetRecallFilter(bool filter) override;

    // The card's programming step, once done, lets the set-up go on.
    void CardProgrammed();

    void SetEnableRedundant(bool on);
    bool GetEnableRedundant() const { return mRedundantMode.load(); }
    bool IsRedundancyChangePending() const { return mRedundancyChangePending.load(); }
    SLONG GetRedundancyTimer() const { return mRedundancyTimer.load(); }
    // The first byte is the most significant of the 48 bits.
    void StoreMacAddress(const std::array<UBYTE, 6> &address);
    // The low 48 bits are the address.
    uint64_t GetMacAddress() const { return mMacAddress.load(); }
    bool IsMacWritePending() const { return mMacWritePending.load(); }
    int GetSetupState() const { return mSetupState.load(); }
    UBYTE GetControlAddress() const { return mControlAddress; }

private:
    void SetMacAddressBits(uint64_t address);
    std::vector<UBYTE> MacBytesLeastFirst() const;

    UBYTE mControlAddress;
    tNetObjectPtr<cPortBPlusPXNetObject> mNetObject;
    std::atomic<int> mSetupState{0};
    std::atomic<bool> mMacWritePending{false};
    std::atomic<uint64_t> mMacAddress{0};
    std::atomic<bool> mRedundantMode{true};
    std::atomic<bool> mRedundancyChangePending{true};
    std::atomic<SLONG> mRedundancyTimer{0};
};

// The AES XLR card (ids 28 to 31: 10 outputs; 2 in 8 out; 4 in 6 out; 6 in
// 4 out). Its status object "Port B Plus AES Option Card, %02d" keeps the
// sample-rate selection (0x1000, 0 to 3) and, for each of up to three AES
// inputs, whether the input's sample-rate converter is bypassed (0x1001 to
// 0x1003), and the driver's set-up sends them to the card.
//
// Set-up states: 0, then 1 until the card is programmed, 2 to 9 sending the
// settings, 10 waiting for a change. The values are written on the
// dispatch thread and read by the service; both take the object's lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/OptionCardStatusBase.h"

#include <atomic>
#include <mutex>

class cPortBPlusAESXLRNetObject : public cOptionCardStatusBase
{
public:
    static constexpr UBYTE DEFAULT_SAMPLE_RATE = 3;

    cPortBPlusAESXLRNetObject(cNonVolatileStorageManager &storage, const char *name);
    ~cPortBPlusAESXLRNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSampleRate() const;
    bool GetSRCBypass(int input) const;
    bool IsCardUpdatePending() const;
    void ClearCardUpdatePending();

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    mutable std::mutex mLock;
    ULONG *mSampleRate = nullptr;
    UBYTE *mBypass[3] = {};
    bool mCardUpdatePending = true;
};

class cPortBPlusAesXlr : public cOptionCardDriverBase
{
public:
    static constexpr int STATE_IDLE = 10;
    // The card's FPGA image: about 341 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 341 * 1024;

    cPortBPlusAesXlr(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress);
    ~cPortBPlusAesXlr() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    cNetObject *GetNetObject() const override { return mNetObject.get(); }
    void SetRecallFilter(bool filter) override;

    void CardProgrammed();
    int GetSetupState() const { return mSetupState.load(); }
    UBYTE GetControlAddress() const { return mControlAddress; }

private:
    // The card's set-up steps; none writes a frame yet.
    void ProgRegSPI(UBYTE) {}
    void ProgDIRsStep1() {}
    void ProgDIRsStep2() {}
    void ProgDITs() {}
    void ProgAndCtrlRegSPI(UBYTE, UBYTE) {}

    tNetObjectPtr<cPortBPlusAESXLRNetObject> mNetObject;
    UBYTE mControlAddress;
    std::atomic<int> mSetupState{0};
};

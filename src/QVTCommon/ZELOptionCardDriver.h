// The first-generation ZEL network card (id 3, behind the adapter). The
// driver holds the card's set-up (configuration byte, input routing, MAC
// address) and the last status block read, and runs the card's set-up by
// states:
//   2 read the MAC back, 3 and 4 write enable, 5 write disable, 6 clear the
//   memory's protection, 7 write the MAC, 8 send the set-up, 9 read the
//   status.
// A MAC change runs 3, 6, 4, 7, 5, 2, 8 (and 9 once if no status was read
// yet); a set-up change runs 8 alone; a set-up change during a MAC write
// sends the sequence to 8.
//
// Its status object "ZEL Option Card Status. Option Card, %02d" keeps the
// receive port, redundancy and input routing in the store and reports the
// card's link status every 25 ticks.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"

#include <array>
#include <atomic>

class cZELOptionCardStatus;

using sZELMAC = std::array<UBYTE, 6>;

struct sZELStatus
{
    UBYTE mS0 = 0;
    UBYTE mS1 = 0;
    UBYTE mS2 = 0;
    UBYTE mS3 = 0;
    ULONG mValueA = 0; // 24 bits
    UWORD mWordB = 0;
    ULONG mValueC = 0; // 24 bits
};

class cZELOptionCardDriver : public cOptionCardDriverBase
{
public:
    enum eState
    {
        STATE_READ_MAC = 2,
        STATE_WRITE_ENABLE_1 = 3,
        STATE_WRITE_ENABLE_2 = 4,
        STATE_WRITE_DISABLE = 5,
        STATE_CLEAR_PROTECTION = 6,
        STATE_WRITE_MAC = 7,
        STATE_SETUP = 8,
        STATE_READ_STATUS = 9
    };
    static constexpr UBYTE INITIAL_CONFIGURATION = 0xC1;
    static constexpr UBYTE ROUTING_MODE_1 = 0xF0;
    static constexpr UBYTE ROUTING_MODE_0 = 0x00;
    static constexpr int MAC_REPLY_LENGTH = 12;
    static constexpr int STATUS_REPLY_LENGTH = 18;
    // The card's FPGA image: about 146 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 146 * 1024;

    cZELOptionCardDriver(cUSBManager *manager, UBYTE cardAddress);
    ~cZELOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    cNetObject *GetNetObject() const override;
    void SetRecallFilter(bool filter) override;

    void SetZELTXConnectionType(UBYTE type);
    void SetInterfaceMode(UBYTE mode);
    void SetDefaultRXPort(bool port);
    void SetPLLEnabled(bool enabled);
    void SetBridgeEnabled(bool enabled);
    void SetEnableRedundant(bool enabled);
    void SetInputRouting(UBYTE routing);
    void SetMAC(const sZELMAC &address);
    // The last status read; asks for a fresh one at the next service.
    sZELStatus GetZELStatus();

    UBYTE GetConfiguration() const { return mConfiguration.load(); }
    UBYTE GetInputRouting() const { return mInputRouting.load(); }
    sZELMAC GetMAC() const;
    int GetState() const { return mState.load(); }
    bool IsRequestPending() const { return mRequestPending.load(); }
    // The status object selects the set-up once it has pushed its values.
    void RequestState(int state);

private:
    void SetConfigurationBits(UBYTE mask, UBYTE bits);
    bool UpdateHardwareSetup();
    void UpdateHardwareReturn();

    tNetObjectPtr<cZELOptionCardStatus> mStatus;
    std::atomic<UBYTE> mConfiguration{INITIAL_CONFIGURATION};
    std::atomic<UBYTE> mInputRouting{0};
    sZELStatus mLastStatus;
    std::atomic<bool> mRequestPending{false};
    std::atomic<bool> mAwaitingReply{false};
    std::atomic<bool> mStatusValid{false};
    std::atomic<int> mState{STATE_SETUP};
    std::array<std::atomic<UBYTE>, 6> mMAC;
};

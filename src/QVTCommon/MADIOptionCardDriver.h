// The first-generation MADI card (id 4, behind the adapter): 64 channels on
// two MADI links. The driver holds the card's set-up (sync source, link
// redundancy, aux BNC mode, input routing, one receiver configuration per
// link) and each link's last receiver status; its status object "MADI
// Set-up Option Card, %02d" keeps the set-up in the store.
//
// MADICommon packs a receiver configuration into the card's byte and
// unpacks a receiver status register; the second-generation card uses them
// too.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"

#include <atomic>

class cMADIOptionCardStatus;

struct sMADIRxConfig
{
    bool mFlags[4] = {};
    UBYTE mValue = 0; // low 4 bits sent
    UBYTE mUnused[3] = {};
};
static_assert(sizeof(sMADIRxConfig) == 8, "stored as 8 bytes");

struct sMADIStatus
{
    bool mFlags[11] = {};
    UBYTE mCount = 0; // 7 bits
};

namespace MADICommon
{
UBYTE MADIRxConfigToUBYTE(const sMADIRxConfig &configuration);
sMADIStatus ULONGToMADIStatus(ULONG value);
} // namespace MADICommon

class cMADIOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE MADI_LINK_0 = 0;
    static constexpr UBYTE MADI_LINK_1 = 1;
    static constexpr ULONG AUX_BNC_MODE_DEFAULT = 3;
    // The card's FPGA image: about 146 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 146 * 1024;

    cMADIOptionCardDriver(cUSBManager *manager, UBYTE cardAddress);
    ~cMADIOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    cNetObject *GetNetObject() const override;
    void SetRecallFilter(bool filter) override;

    void SetSyncSource(ULONG source);
    void SetEnableRedundant(bool enabled);
    void SetAuxBNCMode(ULONG mode);
    void UpdateConfigByte();
    void SetInputRoutingByte(UBYTE routing);
    void SetMADIRxConfig(const sMADIRxConfig &configuration, UBYTE link);
    sMADIStatus GetMADIStatus(UBYTE link);

    UBYTE GetConfigByte() const { return mConfigByte.load(); }
    UBYTE GetInputRoutingByte() const { return mInputRouting.load(); }
    sMADIRxConfig GetMADIRxConfig(UBYTE link) const { return link == MADI_LINK_0 ? mRxConfig[0] : mRxConfig[1]; }
    bool IsRequestPending() const { return mRequestPending.load(); }

private:
    std::atomic<bool> mRequestPending{true};
    std::atomic<ULONG> mSyncSource{0};
    std::atomic<bool> mEnableRedundant{true};
    std::atomic<ULONG> mAuxBNCMode{AUX_BNC_MODE_DEFAULT};
    std::atomic<UBYTE> mConfigByte{0x1C};
    sMADIStatus mStatus[2];
    sMADIRxConfig mRxConfig[2];
    std::atomic<UBYTE> mInputRouting{0};
    tNetObjectPtr<cMADIOptionCardStatus> mStatusObject;
};

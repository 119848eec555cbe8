// The driver of the Orvalis MADI card (id 26): eight MADI links in four
// pairs, seen by the console as four input and four output blocks of 32
// channels. It holds the card's configuration (sync source link, pair
// redundancy, which link feeds each input block, which output block each
// link carries, each link's receive settings) and turns the routing into
// the channel map of the card's FPGA router, writing only the entries that
// changed. Its status object "Port B MADI Mk2 Status - Port %d" keeps the
// configuration in the store.
//
// A routing that breaks a redundant pair's rules is refused whole, traced.
// The configuration step computes the pair, rate and receive bytes but
// sends no frame of them, and reads no link status from the card.
//
// Setters on the dispatch thread, the bus service on the thread that serves
// the board link: the configuration and the map are under one lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MADIOptionCardDriver.h"
#include "QVTCommon/OptionCardDriverBase.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class cFPGARouterUSBDriver;
class cPortBPlusMADIMk2Status;

class cPortBPlusMADIMk2Driver : public cOptionCardDriverBase
{
public:
    static constexpr int NUMBER_OF_LINKS = 8;
    static constexpr int NUMBER_OF_PAIRS = 4;
    static constexpr int NUMBER_OF_BLOCKS = 4;
    static constexpr int CHANNELS_PER_BLOCK = 32;
    static constexpr UWORD ROUTER_ENTRIES = 896;
    static constexpr UWORD ROUTER_RAM_BASE = 7168;
    static constexpr UBYTE CONSOLE_PORT = 12;
    static constexpr int FIRST_INPUT_ENTRY = 0;
    static constexpr int FIRST_SHARED_OUTPUT_ENTRY = 128;
    static constexpr int FIRST_OWN_OUTPUT_ENTRY = 384;
    static constexpr int USED_ENTRIES = 640;
    static constexpr UBYTE RATE_BYTE_HIGH_RATE = 0xF0;
    // The card's FPGA image: about 2.2 MB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 2200 * 1024;

    // A router entry: where an output of the router takes its audio from.
    struct sChannelMapEntry
    {
        UBYTE mSourcePort = 0;
        UWORD mSourceChannel = 0;
        UBYTE mDestinationPort = 0;
        UWORD mDestinationChannel = 0;
        UBYTE mSpare = 0;
        bool mEnabled = false;
        bool mChanged = true;
    };
    // The router ports of a link: its input, the pair's shared output and
    // its own output.
    struct sLinkPorts
    {
        UBYTE mInput;
        UBYTE mSharedOutput;
        UBYTE mOwnOutput;
    };
    static const sLinkPorts LINK_TO_ROUTER_PORT[NUMBER_OF_LINKS];

    cPortBPlusMADIMk2Driver(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                            const char *statusName);
    ~cPortBPlusMADIMk2Driver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void SetupCard() override {}
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    cNetObject *GetNetObject() const override;
    void SetRecallFilter(bool filter) override;
    cPortBPlusMADIMk2Status *GetStatusObject() const { return mStatusObject.get(); }

    // Each false when refused (traced), nothing changed.
    bool SetSyncSourceLinkNumber(UBYTE link);
    bool SetEnableRedundant(UBYTE pair, bool redundant);
    void UpdateConfigByte(UBYTE pair);
    bool SetMADIRxConfig(UBYTE link, const sMADIRxConfig &configuration);
    // Link above 7: traced, link 0's. Asking for link 0 asks for a
    // configuration step.
    sMADIStatus GetMADIStatus(UBYTE link);
    bool SetInputRouting(const UBYTE *fourLinks, bool rebuild);
    bool SetOutputRouting(const UBYTE *eightBlocks, bool rebuild);
    void SetControlReg(UBYTE) { mEnabled.store(true); }

    UBYTE GetControlAddress() const { return mControlAddress; }
    UBYTE GetSlotNumber() const { return mSlotNumber; }
    const std::string &GetStatusName() const { return mStatusName; }
    cFPGARouterUSBDriver *GetRouter() const { return mRouter.get(); }

    UBYTE GetSyncSourceLinkNumber() const;
    bool IsRedundant(UBYTE pair) const;
    UBYTE GetConfigByte(UBYTE pair) const;
    UBYTE GetRateByte(UBYTE pair) const;
    // The link's receive byte: bits 0-3 the ignore flags, 4-7 the rate mode.
    UBYTE GetRxConfigByte(UBYTE link) const;
    sMADIRxConfig GetMADIRxConfig(UBYTE link) const;
    std::array<UBYTE, NUMBER_OF_BLOCKS> GetInputRouting() const;
    std::array<UBYTE, NUMBER_OF_LINKS> GetOutputRouting() const;
    sChannelMapEntry GetChannelMapEntry(UWORD index) const;
    // The router words of the last channel-map write: {entry, word}.
    std::vector<std::pair<UWORD, ULONG>> GetLastChannelMapWrite() const;
    bool IsConfigUpdatePending() const { return mConfigUpdatePending.load(); }
    bool IsChannelMapWritePending() const { return mChannelMapWritePending.load(); }
    bool IsChannelMapRebuildPending() const { return mChannelMapRebuildPending.load(); }

private:
    // Under mLock.
    void UpdateConfigByteLocked(int pair);
    void SetupChannelMapLocked();
    void SetEntryLocked(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort,
                        UWORD destinationChannel);
    UBYTE RateMode(int link) const { return mRxConfig[size_t(link)].mValue; }

    UBYTE mControlAddress;
    UBYTE mSlotNumber;
    std::string mStatusName;
    std::unique_ptr<cFPGARouterUSBDriver> mRouter;
    tNetObjectPtr<cPortBPlusMADIMk2Status> mStatusObject;
    std::atomic<bool> mEnabled{true};
    std::atomic<bool> mConfigUpdatePending{true};
    std::atomic<bool> mChannelMapWritePending{false};
    std::atomic<bool> mChannelMapRebuildPending{false};

    mutable std::mutex mLock;
    UBYTE mSyncSourceLink = 0;
    std::array<bool, NUMBER_OF_PAIRS> mRedundant{};
    std::array<bool, NUMBER_OF_PAIRS> mUsedByInput{{true, true, true, true}};
    std::array<UBYTE, NUMBER_OF_PAIRS> mConfigBytes{{0x00, 0x60, 0x60, 0x00}};
    std::array<UBYTE, NUMBER_OF_PAIRS> mRateBytes{};
    std::array<sMADIStatus, NUMBER_OF_LINKS> mStatus{};
    std::array<sMADIRxConfig, NUMBER_OF_LINKS> mRxConfig{};
    std::array<UBYTE, NUMBER_OF_BLOCKS> mInputRouting{{0, 0, 2, 2}};
    std::array<UBYTE, NUMBER_OF_LINKS> mOutputRouting{};
    std::vector<sChannelMapEntry> mChannelMap;
    std::vector<std::pair<UWORD, ULONG>> mLastWrite;
};

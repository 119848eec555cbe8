// The Dante card (ids 32, 34, 36, 38, 40, 42, 44, 45) in an option-card
// slot: the card's board-link driver (service order 21, kicked every tick).
// It speaks the card controller's "DNTE" message protocol through the card's
// transfers: it sends the preamp settings of the channels the net object
// marked, reads the card's messages four bytes at a time into a queue that
// the net object drains on its tick, and follows the card's network bridge
// switch with the slot's port on the on-board Ethernet switch.
//
// A message to the card: "DNTE", u16 big-endian body length, 00 01, then
// the body (byte 1 the command, data from byte 4). From the card: "DNTE",
// a word whose first two bytes are the body length, then the body. A body
// over 129 bytes is dropped and the framer waits for "DNTE" again.
//
// The queue is filled in the bus poll and drained on the dispatch thread
// under its own lock, and holds at most 256 messages (newer ones are
// traced and dropped).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>

class cEthernetSwitchSetup;
class cPortBPlusDanteNetObject;
class cPortBSocketType;

struct sDanteSPIMessage
{
    static constexpr int MAXIMUM_BODY = 129;
    static constexpr int DATA_START = 4;
    UWORD mLength = 0;
    UBYTE mCommand = 0;
    // Body byte n at index n; bytes 0 to 3 carry no data.
    std::array<UBYTE, MAXIMUM_BODY> mData{};
};

class cPortBPlusDante : public cOptionCardDriverBase
{
public:
    enum eCommand : UBYTE
    {
        COMMAND_SET_MIC_PRE = 0,
        COMMAND_MIC_PRE_REPORT = 1,
        COMMAND_CHANNEL_STATUS = 2,
        COMMAND_VERSION = 3
    };
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_CARD_READ = 2,
        STATE_STATUS_READ_DUE = 3,
        STATE_STATUS_READ = 4,
        STATE_MIC_PRE_SENT = 5,
        STATE_PERIODIC_STATUS_READ = 6
    };
    static constexpr UBYTE KICK_PERIOD = 1;
    static constexpr int SENDS_PER_KICK = 8;
    static constexpr size_t QUEUE_LIMIT = 256;
    static constexpr UBYTE PHANTOM_POWER_MASK = 0x02;
    static constexpr UBYTE PAD_MASK = 0x01;
    static constexpr UBYTE DATA_AVAILABLE_BIT = 0x20;
    static constexpr UBYTE BRIDGE_BIT = 0x40;
    // The card's FPGA images, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 464 * 1024;
    static constexpr int FPGA_IMAGE_LATTICE_SIZE = 1035 * 1024;

    // `slotIndex` is the slot within the unit's manager.
    cPortBPlusDante(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, cEthernetSwitchSetup *ethernetSwitch,
                    UBYTE slotIndex, cPortBSocketType *socketTypes, UBYTE cardId);
    ~cPortBPlusDante() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;

    // The remote I/O analogue inputs of a system-wide slot (the Zorvane
    // card's too); null, traced, above slot 4.
    static const char *AnalogueInputFormat(UBYTE slotNumber);

    void SendMicPre(UBYTE channel);
    void GetDanteChannelStatus();
    // The oldest message the card sent; false when none waits.
    bool TakeMessage(sDanteSPIMessage &message);
    size_t GetQueueLength() const;
    // Takes one 4-byte read of the card.
    void FeedReceivedBytes(const UBYTE bytes[4]);

    cPortBPlusDanteNetObject *GetDanteNetObject() const { return mNetObject.get(); }
    bool Is128Channels() const { return mIs128Channels; }
    bool GetVariantFlagA() const { return mVariantA; }
    bool GetVariantFlagB() const { return mVariantB; }
    int GetState() const { return mState.load(); }
    bool GetBridgeState() const { return mBridge.load(); }
    UBYTE GetControlAddress() const { return mControlAddress; }
    cEthernetSwitchSetup *GetEthernetSwitch() const { return mEthernetSwitch; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    cPortBSocketType *GetSocketTypes() const { return mSocketTypes; }
    UBYTE GetCardId() const { return mCardId; }

private:
    void WriteMessage(const std::vector<UBYTE> &body);
    void WriteProgramRegisterValue(UBYTE value);
    void WriteStatusRead();
    bool SendPendingMicPres();
    UBYTE ReadStatusByte();

    std::atomic<int> mState{STATE_IDLE};
    UBYTE mControlAddress;
    cEthernetSwitchSetup *mEthernetSwitch;
    UBYTE mSlotIndex;
    cPortBSocketType *mSocketTypes;
    UBYTE mCardId;
    bool mIs128Channels = true;
    bool mVariantA = false;
    bool mVariantB = false;
    tNetObjectPtr<cPortBPlusDanteNetObject> mNetObject;
    std::atomic<bool> mProgramRegister99Pending{true};
    std::atomic<bool> mBridge{false};
    std::atomic<bool> mDataAvailable{false};
    bool mProgramRegister19Written = false;
    UBYTE mProgramRegister = 0;
    UBYTE mSendCount = 0;
    // The receive framer.
    bool mWaitingForSync = true;
    bool mExpectingLength = false;
    sDanteSPIMessage mReceiving;
    UWORD mReceivedBytes = 0;
    mutable std::mutex mQueueLock;
    std::deque<sDanteSPIMessage> mQueue;
};

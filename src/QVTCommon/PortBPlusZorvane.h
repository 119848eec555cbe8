// The Zorvane link card (id 17) and its Ostrena variant (id 25) in an
// option-card slot. The driver is the card's board-link driver (service
// order 21, kicked every 12 ticks) and the link's endpoint: it reads and
// rewrites the card's MAC address (published by the MAC set-up object),
// chooses the link's transmit format from the gain-sharing setting (2 while
// gain sharing is on and the far end can share gain, else 1) and keeps, per
// output, whether the output feeds a preamp, which it hands to the
// gain-sharing object.
//
// Set-up states: 0 and 1 until the card is programmed, 2 to 7 reading the
// address and setting the link up, 8 and 9 polling the link on each kick,
// 10 to 14 writing the address, 15 applying a requested format.
//
// Flags are single words: the bus poll and the dispatch thread share them.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/PortBPlusZorvaneMacAddress.h"
#include "QVTCommon/ZorvaneDriver.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

class cPortBPlusZorvane;
class cPortBSocketType;
class cPortBZorvaneNetObject;

// "Port B Plus Zorvane MAC Address Setup. Option Card, %02d": 0x1000 the
// card's MAC, six bytes; written first byte most significant, published
// least significant first. It stores nothing and tells nobody.
class cPortBZorvaneMACAddressNetObject : public cNetObject
{
public:
    cPortBZorvaneMACAddressNetObject(const char *name, cPortBPlusZorvane *card);
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    cPortBPlusZorvane *mCard;
};

class cPortBPlusZorvane : public cOptionCardDriverBase, public cZorvaneBase
{
public:
    static constexpr UBYTE KICK_PERIOD = 12;
    static constexpr int NUMBER_OF_OUTPUTS = 128;
    static constexpr int MAC_READ_REPLY_LENGTH = cCardMacAddress::READ_REPLY_LENGTH;
    static constexpr int STATE_WAITING_FOR_PROGRAMMING = 1;
    static constexpr int STATE_POLL = 8;
    static constexpr int STATE_REGISTERS = 9;
    static constexpr int STATE_APPLY_FORMAT = 15;
    // The card's FPGA image: about 341 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_LX9_SIZE = 341 * 1024;

    cPortBPlusZorvane(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                      cPortBSocketType *socketTypes, const char *statusName);
    ~cPortBPlusZorvane() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    void ForgetDeviceManager() override;
    bool IsExternalSPITransactionAllowed() const override;
    cNetObject *GetNetObject() const override;
    void SetRecallFilter(bool filter) override;
    void SetupCard() override {}
    // The card's programming step, once done, lets the set-up go on.
    void CardProgrammed();

    cPortBZorvaneNetObject *GetGainSharingObject() const { return mNetObject.get(); }
    cPortBZorvaneMACAddressNetObject *GetMacAddressObject() const { return mMacNetObject.get(); }

    // Output 0-127: whether it feeds a preamp; the patch bay tells it.
    void OutputHasMicPre(UBYTE output, bool hasMicPre);
    bool GetOutputHasMicPre(UBYTE output) const
    {
        return output < NUMBER_OF_OUTPUTS && mOutputHasMicPre[output].load();
    }

    bool IsFarEndZorvaneGainSharingCapable() const;
    bool IsGainSharingActive() const;
    bool ShouldSendGainSharingData() const;
    bool ShouldForceStrondMode() const;
    bool ShouldForceZorvaneMode() const;
    // Runs after the gain-sharing object is made and whenever its setting
    // changes.
    void GainSharingModeChanged();
    void RequestTXFormatChange(eZorvaneTxFormat format);
    void ReceivedTxFormatChanged(eZorvaneTxFormat format) override;
    void FarEndZorvaneIdChanged(int connection) override;

    // The first byte is the most significant of the 48 bits.
    void StoreMacAddress(const std::array<UBYTE, 6> &address);
    // The low 48 bits are the address.
    uint64_t GetMacAddress() const { return mMacAddress.Get(); }
    bool IsMacWritePending() const { return mMacAddress.IsWritePending(); }

    int GetSetupState() const { return mSetupState.load(); }
    eZorvaneTxFormat GetCurrentTxFormat() const { return mCurrentTxFormat.load(); }
    eZorvaneTxFormat GetRequestedTxFormat() const { return mRequestedTxFormat.load(); }
    bool IsFormatChangePending() const { return mFormatChangePending.load(); }
    UBYTE GetControlAddress() const { return mControlAddress; }
    UBYTE GetSlotNumber() const { return mSlotNumber; }
    cPortBSocketType *GetSocketTypes() const { return mSocketTypes; }
    const std::string &GetStatusName() const { return mStatusName; }

private:
    bool GainSharingOn() const;
    void FinishFormatChange();

    tNetObjectPtr<cPortBZorvaneMACAddressNetObject> mMacNetObject;
    tNetObjectPtr<cPortBZorvaneNetObject> mNetObject;
    UBYTE mControlAddress;
    UBYTE mSlotNumber;
    std::atomic<int> mSetupState{0};
    cCardMacAddress mMacAddress;
    std::atomic<eZorvaneTxFormat> mCurrentTxFormat{ZORVANE_TX_FORMAT_1};
    std::atomic<eZorvaneTxFormat> mRequestedTxFormat{ZORVANE_TX_FORMAT_1};
    std::atomic<bool> mFormatChangePending{false};
    cPortBSocketType *mSocketTypes;
    std::array<std::atomic<bool>, NUMBER_OF_OUTPUTS> mOutputHasMicPre{};
    std::string mStatusName;
};

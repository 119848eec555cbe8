// The net object of a Dante card, "Port B Plus Dante Option Card, %02d"
// (385 parameters, ticked): 0x1000 the card's firmware version text (at most
// 22 bytes, "Version Unknown" until the card reports one), and per channel
// ch the remote Dante device's preamp: 0x1001 + ch gain (2 bytes), 0x1081 +
// ch pad and 0x1101 + ch phantom power (1 byte each). Values set here are
// marked for the card driver to send; the card's reports update them, and
// its channel status marks the slot's socket types. Each of the card's 64
// or 128 channels is linked both ways to the slot's remote I/O analogue
// input of that channel.
//
// Messages and the tick on the dispatch thread; the driver reads the table
// and the pending marks under the object's lock in the bus poll.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <array>
#include <mutex>
#include <string>

class cPortBPlusDante;
class cPortBSocketType;
struct sDanteSPIMessage;

struct sDantePreamp
{
    UWORD mGain = 0x8500;
    bool mPad = false;
    bool mPhantomPower = false;
    bool mPending = false;
};

class cPortBPlusDanteNetObject : public cNetObject
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 128;

    // `inputFormat` null makes no links.
    cPortBPlusDanteNetObject(const char *name, cPortBPlusDante *driver, cPortBSocketType *socketTypes,
                             const char *inputFormat, bool is128Channels);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // The driver's side, under the object's lock.
    bool HasPendingChannels() const;
    // Clears and gives the lowest marked channel; none clears the
    // any-pending mark.
    bool TakeLowestPending(UBYTE &channel);
    sDantePreamp GetPreamp(UBYTE channel) const;

    std::string GetVersion() const;
    int GetNumberOfLinkedChannels() const { return mLinkedChannels; }

private:
    void TakeMessage(const sDanteSPIMessage &message);
    void TakeMicPreReport(const sDanteSPIMessage &message);
    void TakeChannelStatus(const sDanteSPIMessage &message);
    void PublishVersion();
    void Mark(UBYTE channel);

    cPortBPlusDante *mDriver;
    cPortBSocketType *mSocketTypes;
    int mLinkedChannels = 0;
    std::array<bool, NUMBER_OF_CHANNELS> mHasMicPre{};
    mutable std::mutex mLock;
    std::array<sDantePreamp, NUMBER_OF_CHANNELS> mPreamps{};
    bool mAnyPending = false;
    std::string mVersion;
};

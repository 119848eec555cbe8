/*
 * Holds the preamp table between the control network and the card driver. A value set by message
 * is stored and its channel marked under mLock, and the driver later takes the marks and reads the
 * settings from its own thread. In the other direction ActionTick empties the driver's queue, and
 * reports from the card are stored without a mark and published where they differ. Locks are
 * released before anything is published or forwarded.
 */
#include "QVTCommon/PortBPlusDanteNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusDante.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QString>

#include <cstring>

namespace PortBPlusDanteNetObjectDetail
{
using namespace OptionCardProtocol;
constexpr UWORD DANTE_CHANNELS = cPortBPlusDanteNetObject::NUMBER_OF_CHANNELS;
constexpr int DANTE_STATUS_BYTES = DANTE_CHANNELS / 8;
constexpr int DANTE_DATA = sDanteSPIMessage::DATA_START;

// Gives the channel of a method within a 128-wide block: with the pad block at 0x1081, method
// 0x1100 is channel 127 and 0x1101 is outside. On false `channel` is not touched, so tests can be
// chained on one variable.
bool InDanteBlock(UWORD method, UWORD first, UBYTE &channel)
{
    if (method < first || method >= first + DANTE_CHANNELS)
        return false;
    channel = UBYTE(method - first);
    return true;
}

// At most `limit` bytes of `text`, never ending inside a UTF-8 sequence.
std::string CutDanteVersion(const char *text, size_t length, size_t limit)
{
    if (length <= limit)
        return std::string(text, length);
    // Steps back while the first byte left out is a continuation byte. With a limit of 4, the
    // bytes 61 62 63 C3 A9 are cut to 3, because A9 belongs to the C3 before it.
    size_t cut = limit;
    while (cut > 0 && (UBYTE(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text, cut);
}
} // namespace PortBPlusDanteNetObjectDetail

using namespace PortBPlusDanteNetObjectDetail;

cPortBPlusDanteNetObject::cPortBPlusDanteNetObject(const char *name, cPortBPlusDante *driver,
                                                   cPortBSocketType *socketTypes, const char *inputFormat,
                                                   bool is128Channels)
    : cNetObject(name, DANTE_CARD_PARAMETERS, true)
    , mDriver(driver)
    , mSocketTypes(socketTypes)
    , mVersion(DANTE_VERSION_UNKNOWN)
{
    // Without a format the object works unlinked and the linked-channel count stays 0.
    if (inputFormat == nullptr)
        return;
    const int channels = is128Channels ? DANTE_CHANNELS : DANTE_CHANNELS / 2;
    // Input names count from 1 and parameters from channel 0, hence the -1: n = 1 links the first
    // gain, pad and phantom parameters. A 64-channel card links only the first half of each block,
    // though the table keeps all 128 channels.
    for (int n = 1; n <= channels; ++n)
    {
        const std::string input = QString::asprintf(inputFormat, n).toStdString();
        RequestOptionalParameterLink(GetName(), UWORD(DANTE_CARD_P_GAIN - 1 + n), input, AnalogueInputProtocol::P_GAIN,
                                     1, true);
        RequestOptionalParameterLink(GetName(), UWORD(DANTE_CARD_P_PAD - 1 + n), input, AnalogueInputProtocol::P_PAD,
                                     1, true);
        RequestOptionalParameterLink(GetName(), UWORD(DANTE_CARD_P_PHANTOM - 1 + n), input,
                                     AnalogueInputProtocol::P_PHANTOM_POWER, 1, true);
    }
    mLinkedChannels = channels;
}

// The caller must hold mLock. Both marks are set together, so a marked channel is never hidden
// from HasPendingChannels.
void cPortBPlusDanteNetObject::Mark(UBYTE channel)
{
    mPreamps[channel].mPending = true;
    mAnyPending = true;
}

void cPortBPlusDanteNetObject::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    UBYTE ch = 0;
    if (method == DANTE_CARD_P_FIRMWARE_VERSION)
    {
        const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
        // The text may arrive without a terminator, so the search stops at the message length. An
        // empty message gives an empty version.
        const size_t length = message.GetLength() > 0 ? strnlen(text, message.GetLength()) : 0;
        mVersion = CutDanteVersion(text, length, DANTE_VERSION_TEXT_LIMIT);
        InformOtherObjects(message);
        return;
    }
    const bool gain = InDanteBlock(method, DANTE_CARD_P_GAIN, ch);
    // The tests stop at the first block that matches, which leaves `ch` set for it. Methods
    // outside the three blocks go to the base class.
    if (!gain && !InDanteBlock(method, DANTE_CARD_P_PAD, ch) && !InDanteBlock(method, DANTE_CARD_P_PHANTOM, ch))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A gain needs two bytes, the switches one. A short message is refused before the table is
    // touched, and is not passed on to other objects either.
    if (message.GetLength() < (gain ? 2 : 1))
    {
        ERR_TRACE("Dante preamp value of %d bytes refused", int(message.GetLength()));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mLock);
        sDantePreamp &preamp = mPreamps[ch];
        if (gain)
            preamp.mGain = message.GetDataBufferUWORD(0);
        else if (method < DANTE_CARD_P_PHANTOM)
            preamp.mPad = message.GetDataBufferUBYTE(0) != 0;
        else
            preamp.mPhantomPower = message.GetDataBufferUBYTE(0) != 0;
        // The channel is marked even if the value is the same as before, so setting a value again
        // sends it again.
        Mark(ch);
    }
    // Called after the lock is released, because mLock is not recursive and GetPreamp takes it
    // too.
    InformOtherObjects(message);
}

// Answers a newly linked object with the current value, in the same size EntrypointMessage
// accepts. Methods not held here are answered by the base class, which is why that branch returns
// before the reply.
void cPortBPlusDanteNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    UBYTE ch = 0;
    if (sourceMethod == DANTE_CARD_P_FIRMWARE_VERSION)
    {
        // The terminator is counted in the length and copied with the text.
        mMessage.SetLength(UWORD(mVersion.size() + 1));
        memcpy(mMessage.GetDataBuffer(), mVersion.c_str(), mVersion.size() + 1);
    }
    else if (InDanteBlock(sourceMethod, DANTE_CARD_P_GAIN, ch))
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetPreamp(ch).mGain, 0);
    }
    else if (InDanteBlock(sourceMethod, DANTE_CARD_P_PAD, ch) || InDanteBlock(sourceMethod, DANTE_CARD_P_PHANTOM, ch))
    {
        // One copy is taken under the lock, and the method's block then decides which of the two
        // switches is sent.
        const sDantePreamp preamp = GetPreamp(ch);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE((sourceMethod < DANTE_CARD_P_PHANTOM ? preamp.mPad : preamp.mPhantomPower) ? 1 : 0,
                                    0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cPortBPlusDanteNetObject::ActionTick()
{
    if (mDriver == nullptr)
        return;
    sDanteSPIMessage message;
    // Empties the queue on every tick, so several messages from the card can be handled in one go.
    while (mDriver->TakeMessage(message))
        TakeMessage(message);
}

void cPortBPlusDanteNetObject::TakeMessage(const sDanteSPIMessage &message)
{
    switch (message.mCommand)
    {
    case cPortBPlusDante::COMMAND_SET_MIC_PRE: ERR_TRACE("Set Micpre Rx'd!"); return;
    case cPortBPlusDante::COMMAND_MIC_PRE_REPORT: TakeMicPreReport(message); return;
    case cPortBPlusDante::COMMAND_CHANNEL_STATUS: TakeChannelStatus(message); return;
    case cPortBPlusDante::COMMAND_VERSION:
        // Bytes the card did not send are zero in mData, so a short message would otherwise pass
        // for version 0. Data bytes 2 and 7 give "UF V2.7".
        if (message.mLength < DANTE_DATA + 2)
        {
            ERR_TRACE("Dante version of %d bytes dropped", int(message.mLength));
            return;
        }
        mVersion = QString::asprintf("UF V%d.%d", message.mData[DANTE_DATA], message.mData[DANTE_DATA + 1]).toStdString();
        PublishVersion();
        return;
    default: ERR_TRACE("Unknown DanteSPIMessage.mCommand = %d", int(message.mCommand)); return;
    }
}

void cPortBPlusDanteNetObject::TakeMicPreReport(const sDanteSPIMessage &message)
{
    // The report needs four data bytes: channel, gain high byte, gain low byte and flags. Data 05
    // 85 00 03 means channel 5, gain 0x8500, phantom power and pad on.
    if (message.mLength < DANTE_DATA + 4)
    {
        ERR_TRACE("Dante preamp report of %d bytes dropped", int(message.mLength));
        return;
    }
    const UBYTE ch = message.mData[DANTE_DATA];
    // The channel comes from the card as a full byte, so 128 to 255 must be stopped before it
    // indexes the table.
    if (ch >= DANTE_CHANNELS)
    {
        ERR_TRACE("Dante preamp report for channel %d dropped", int(ch));
        return;
    }
    const UWORD gain = UWORD((message.mData[DANTE_DATA + 1] << 8) | message.mData[DANTE_DATA + 2]);
    const UBYTE flags = message.mData[DANTE_DATA + 3];
    const bool phantom = (flags & cPortBPlusDante::PHANTOM_POWER_MASK) != 0;
    const bool pad = (flags & cPortBPlusDante::PAD_MASK) != 0;
    bool gainChanged = false;
    bool phantomChanged = false;
    bool padChanged = false;
    {
        // Comparing and storing under one lock keeps a reader from seeing half a report. The
        // pending mark is left alone, so a change already waiting for the driver is still sent,
        // with the values now stored.
        std::lock_guard<std::mutex> lock(mLock);
        sDantePreamp &preamp = mPreamps[ch];
        gainChanged = preamp.mGain != gain;
        phantomChanged = preamp.mPhantomPower != phantom;
        padChanged = preamp.mPad != pad;
        preamp.mGain = gain;
        preamp.mPhantomPower = phantom;
        preamp.mPad = pad;
    }
    // One buffer serves all three values: two bytes for the gain, then shortened to one for the
    // switches.
    cJTNetMessage value(2);
    if (gainChanged)
    {
        value.SetLength(2);
        value.SetDataBufferUWORD(gain, 0);
        Publish(UWORD(DANTE_CARD_P_GAIN + ch), value);
    }
    value.SetLength(1);
    if (phantomChanged)
    {
        value.SetDataBufferUBYTE(phantom ? 1 : 0, 0);
        Publish(UWORD(DANTE_CARD_P_PHANTOM + ch), value);
    }
    if (padChanged)
    {
        value.SetDataBufferUBYTE(pad ? 1 : 0, 0);
        Publish(UWORD(DANTE_CARD_P_PAD + ch), value);
    }
}

// One bit per channel, lowest bit first: channel 10 is bit 2 of the second status byte. All 16
// status bytes must be present, so a body under 20 bytes is dropped.
void cPortBPlusDanteNetObject::TakeChannelStatus(const sDanteSPIMessage &message)
{
    if (message.mLength < DANTE_DATA + DANTE_STATUS_BYTES)
    {
        ERR_TRACE("Dante channel status of %d bytes dropped", int(message.mLength));
        return;
    }
    for (UWORD ch = 0; ch < DANTE_CHANNELS; ++ch)
    {
        const bool bit = (message.mData[size_t(DANTE_DATA + ch / 8)] >> (ch % 8) & 1) != 0;
        // Only changed channels reach the socket types. The table starts all false, so the first
        // status reports just the channels whose bit is set.
        if (bit == mHasMicPre[ch])
            continue;
        mHasMicPre[ch] = bit;
        if (mSocketTypes != nullptr)
            mSocketTypes->SetInputSocketType(UBYTE(ch),
                                             bit ? cPortBSocketType::SOCKET_ANALOGUE : cPortBSocketType::SOCKET_NONE);
    }
}

void cPortBPlusDanteNetObject::PublishVersion()
{
    cJTNetMessage text(UWORD(mVersion.size() + 1));
    text.SetLength(UWORD(mVersion.size() + 1));
    memcpy(text.GetDataBuffer(), mVersion.c_str(), mVersion.size() + 1);
    Publish(DANTE_CARD_P_FIRMWARE_VERSION, text);
}

// Can be true with no channel marked, after the last one was taken. The driver relies on that
// extra pass to end its batch.
bool cPortBPlusDanteNetObject::HasPendingChannels() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mAnyPending;
}

// The mark is cleared before the driver reads the settings. A value set between the two marks the
// channel again and is sent once more, so it cannot be lost.
bool cPortBPlusDanteNetObject::TakeLowestPending(UBYTE &channel)
{
    std::lock_guard<std::mutex> lock(mLock);
    for (UWORD ch = 0; ch < DANTE_CHANNELS; ++ch)
        if (mPreamps[ch].mPending)
        {
            mPreamps[ch].mPending = false;
            channel = UBYTE(ch);
            return true;
        }
    // Cleared under the same lock as the scan, so a channel marked meanwhile keeps its any-pending
    // mark.
    mAnyPending = false;
    return false;
}

// Returns a copy, usable after the lock is released. A channel outside the table gives the default
// settings.
sDantePreamp cPortBPlusDanteNetObject::GetPreamp(UBYTE channel) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return channel < DANTE_CHANNELS ? mPreamps[channel] : sDantePreamp();
}

std::string cPortBPlusDanteNetObject::GetVersion() const { return mVersion; }

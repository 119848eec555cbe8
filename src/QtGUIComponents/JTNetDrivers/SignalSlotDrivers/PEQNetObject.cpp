/*
 * Holds the values of all bands of an equaliser in atomic arrays and maps each one to a net object
 * parameter. A setter stores its value and then calls the matching send method, which reads the
 * array again and passes the bytes to SendParameter. In the other direction EntrypointMessage
 * splits the method number into block and band, and Receive stores the value and emits the change
 * signal without sending. UpdateNewObject answers a newly linked object with the stored value.
 * Sends and replies are built in the same mMessage.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

namespace PEQNetObjectDetail
{
// Sends carry this connection id so that no inform-list entry is skipped
// as the sender.
constexpr UWORD ANY_CONNECTION = 0xFFFF;

// The trailing parentheses zero the elements. With no bands one element is still allocated, so the
// pointer is never null.
template <typename tValue> std::unique_ptr<std::atomic<tValue>[]> Zeros(UBYTE count)
{
    return std::unique_ptr<std::atomic<tValue>[]>(new std::atomic<tValue>[count == 0 ? 1 : count]());
}

// The payload length of each block's parameter; 0 for the blocks that are
// only traced.
constexpr UWORD BLOCK_LENGTH[cPEQNetObject::NUMBER_OF_BLOCKS] = {2, 2, 2, 1, 0, 4, 0, 1};
} // namespace PEQNetObjectDetail

// Eight blocks of one parameter per band plus the bypass of the whole EQ: 4 bands give 33
// parameters.
cPEQNetObject::cPEQNetObject(QObject *parent, const char *name, UBYTE numberOfBands)
    : cPEQDriverInterface(parent), cNetObject(name, UWORD(8 * numberOfBands + 1), false, false),
      mNumberOfBands(numberOfBands), mGains(PEQNetObjectDetail::Zeros<GAIN>(numberOfBands)),
      mFreqs(PEQNetObjectDetail::Zeros<UWORD>(numberOfBands)), mWidths(PEQNetObjectDetail::Zeros<UWORD>(numberOfBands)),
      mTypes(PEQNetObjectDetail::Zeros<UBYTE>(numberOfBands)),
      mFreqMins(PEQNetObjectDetail::Zeros<UWORD>(numberOfBands)),
      mFreqMaxs(PEQNetObjectDetail::Zeros<UWORD>(numberOfBands)),
      mBypassed(PEQNetObjectDetail::Zeros<bool>(numberOfBands))
{
}

cPEQNetObject::~cPEQNetObject() = default;

// Parameters lie block by block, with the bands side by side inside a block; the 1 keeps
// PARAMETER_BASE itself outside the blocks. With 4 bands, block 3 and band 2 give PARAMETER_BASE +
// 1 + 12 + 2 = PARAMETER_BASE + 15. The numbers thus depend on the band count, and UpdateNewObject
// and EntrypointMessage undo this same formula.
UWORD cPEQNetObject::ParameterOf(eBlock block, UBYTE band) const
{
    return UWORD(PARAMETER_BASE + 1 + int(block) * mNumberOfBands + band);
}

// Guards every array access by a caller's index. On a bad index the getters return 0 or false and
// the setters and send methods do nothing, each with a trace.
bool cPEQNetObject::BandInRange(uint band) const
{
    if (band < mNumberOfBands)
        return true;
    ERR_TRACE("Band index out of range %u", band);
    return false;
}

GAIN cPEQNetObject::GetGain(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mGains[BandIndex].load() : GAIN(0);
}

UWORD cPEQNetObject::GetFreq(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreqs[BandIndex].load() : UWORD(0);
}

UWORD cPEQNetObject::GetWidth(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mWidths[BandIndex].load() : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMin(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreqMins[BandIndex].load() : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMax(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreqMaxs[BandIndex].load() : UWORD(0);
}

UBYTE cPEQNetObject::GetType(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mTypes[BandIndex].load() : UBYTE(0);
}

bool cPEQNetObject::IsBypassed(uint BandIndex) const
{
    return BandInRange(BandIndex) && mBypassed[BandIndex].load();
}

// The lock is held from the first write to mMessage until the message has been handed on, so that
// two sends cannot mix their contents.
void cPEQNetObject::SendParameter(UWORD parameter, const UBYTE *payload, UWORD length)
{
    cSyscallPollLocker lock;
    mMessage.mConnectionId = PEQNetObjectDetail::ANY_CONNECTION;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = parameter;
    mMessage.SetLength(length);
    for (UWORD i = 0; i < length; ++i)
        mMessage.SetDataBufferUBYTE(payload[i], i);
    InformOtherObjects(mMessage);
}

void cPEQNetObject::SendGainMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    // The word goes out high byte first: 0x1234 becomes 0x12, 0x34.
    const UWORD word = GainToUWORD(mGains[band].load());
    const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
    SendParameter(ParameterOf(GAIN_BLOCK, band), payload, 2);
}

void cPEQNetObject::SendFreqMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    const UWORD word = mFreqs[band].load();
    const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
    SendParameter(ParameterOf(FREQ_BLOCK, band), payload, 2);
}

// Sends the band's width word; there is no separate Q value.
void cPEQNetObject::SendQMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    const UWORD word = mWidths[band].load();
    const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
    SendParameter(ParameterOf(WIDTH_BLOCK, band), payload, 2);
}

void cPEQNetObject::SendEQTypeMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    const UBYTE payload[1] = {mTypes[band].load()};
    SendParameter(ParameterOf(TYPE_BLOCK, band), payload, 1);
}

void cPEQNetObject::SendBypassMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    const UBYTE payload[1] = {UBYTE(mBypassed[band].load() ? 1 : 0)};
    SendParameter(ParameterOf(BYPASS_BLOCK, band), payload, 1);
}

void cPEQNetObject::SendFreqRangeMessage(UBYTE band)
{
    if (!BandInRange(band))
        return;
    const UWORD low = mFreqMins[band].load();
    const UWORD high = mFreqMaxs[band].load();
    // Minimum first, then maximum, the order in which Receive reads them: 0x0064 and 0x07D0 become
    // 00 64 07 D0.
    const UBYTE payload[4] = {UBYTE(low >> 8), UBYTE(low), UBYTE(high >> 8), UBYTE(high)};
    SendParameter(ParameterOf(FREQ_RANGE_BLOCK, band), payload, 4);
}

void cPEQNetObject::SendFullyBypassedMessage()
{
    const UBYTE payload[1] = {UBYTE(mFullyBypassed.load() ? 1 : 0)};
    SendParameter(M_FULLY_BYPASSED, payload, 1);
}

// Repeats gain, frequency, width and range of each band from the stored values; types and bypasses
// are not part of it.
void cPEQNetObject::ReSend()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band)
    {
        SendGainMessage(band);
        SendFreqMessage(band);
        SendQMessage(band);
        SendFreqRangeMessage(band);
    }
}

// Like the other setters, stores first because the send method reads the value back from the
// array, and emits no change signal: those come from Receive, EntrypointMessage and the defaults
// in LinkBand.
void cPEQNetObject::SetBandGain(uint BandIndex, GAIN Gain)
{
    if (!BandInRange(BandIndex))
        return;
    mGains[BandIndex] = Gain;
    // Narrowed only after the range check; index 256 would otherwise turn into band 0.
    SendGainMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandFreq(uint BandIndex, UWORD Freq)
{
    if (!BandInRange(BandIndex))
        return;
    mFreqs[BandIndex] = Freq;
    SendFreqMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandWidth(uint BandIndex, UWORD Width)
{
    if (!BandInRange(BandIndex))
        return;
    mWidths[BandIndex] = Width;
    SendQMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax)
{
    if (!BandInRange(BandIndex))
        return;
    // Both ends are stored before the one message, so receivers get the new pair together.
    mFreqMins[BandIndex] = FreqMin;
    mFreqMaxs[BandIndex] = FreqMax;
    SendFreqRangeMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandType(uint BandIndex, UBYTE Type)
{
    if (!BandInRange(BandIndex))
        return;
    mTypes[BandIndex] = Type;
    SendEQTypeMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandBypassed(uint BandIndex, bool Bypass)
{
    if (!BandInRange(BandIndex))
        return;
    mBypassed[BandIndex] = Bypass;
    SendBypassMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetFullyBypassed(bool Bypass)
{
    mFullyBypassed = Bypass;
    SendFullyBypassedMessage();
}

void cPEQNetObject::LinkBypass(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    cSyscallPollLocker lock;
    QueueControlLink(sourceName, sourceParameter, GetName(), M_FULLY_BYPASSED, remove != 0, true, true);
}

// Links one band to a source, or removes those links. A source parameter of 0 means that the
// source has no such value: the default is then stored instead, whatever remove says, and
// signalled if it differs from the stored value, but not sent. Frequency range and type are linked
// one way, the others both ways.
void cPEQNetObject::LinkBand(int band, const char *sourceName, UWORD bypassParameter, UWORD freqRangeParameter,
                             UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter,
                             UBYTE remove, bool defaultBypass, UWORD defaultMinimum, UWORD defaultMaximum,
                             UWORD defaultFreq, UWORD defaultWidth, GAIN defaultGain, UBYTE defaultType)
{
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
    if (band < 0 || !BandInRange(uint(band)))
        return;
    const UBYTE b = UBYTE(band);
    // Takes the lock for each link by itself, so the change signals below are emitted without
    // holding it.
    const auto link = [&](UWORD source, eBlock block, bool bidirectional) {
        cSyscallPollLocker lock;
        QueueControlLink(sourceName, source, GetName(), ParameterOf(block, b), remove != 0, true, bidirectional);
    };
    if (bypassParameter != 0)
        link(bypassParameter, BYPASS_BLOCK, true);
    else if (mBypassed[b].exchange(defaultBypass) != defaultBypass)
        emit BypassChanged(b, defaultBypass);
    if (freqRangeParameter != 0)
        link(freqRangeParameter, FREQ_RANGE_BLOCK, false);
    else if (mFreqMins[b].load() != defaultMinimum || mFreqMaxs[b].load() != defaultMaximum)
    {
        mFreqMins[b] = defaultMinimum;
        mFreqMaxs[b] = defaultMaximum;
        emit FreqRangeChanged(b, defaultMinimum, defaultMaximum);
    }
    if (freqParameter != 0)
        link(freqParameter, FREQ_BLOCK, true);
    else if (mFreqs[b].exchange(defaultFreq) != defaultFreq)
        emit FreqChanged(b, defaultFreq);
    if (widthParameter != 0)
        link(widthParameter, WIDTH_BLOCK, true);
    else if (mWidths[b].exchange(defaultWidth) != defaultWidth)
        emit WidthChanged(b, defaultWidth);
    if (gainParameter != 0)
        link(gainParameter, GAIN_BLOCK, true);
    else if (mGains[b].exchange(defaultGain) != defaultGain)
        emit GainChanged(b, defaultGain);
    if (typeParameter != 0)
        link(typeParameter, TYPE_BLOCK, false);
    else if (mTypes[b].exchange(defaultType) != defaultType)
        emit TypeChanged(b, defaultType);
}

// Stores a received value and tells the listeners, even when it equals the old one. The caller has
// already checked that block and band are in range.
void cPEQNetObject::Receive(eBlock block, UBYTE band, const cJTNetMessage &message)
{
    // These two blocks have no stored value and a table length of 0, so they have to leave before
    // the length check.
    if (block == CONST_Q_BLOCK)
    {
        ERR_TRACE("EQ Graph Driver ConstQ. Handling NYI");
        return;
    }
    if (block == Q_RANGES_BLOCK)
    {
        ERR_TRACE("EQ Graph Driver QRanges. Handling NYI");
        return;
    }
    // A message that fails the length check is dropped before its payload is read, leaving the
    // stored value unchanged.
    if (!ControlMessageHasLength(*this, message, PEQNetObjectDetail::BLOCK_LENGTH[block]))
        return;
    switch (block)
    {
    case GAIN_BLOCK:
    {
        const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
        mGains[band] = gain;
        emit GainChanged(band, gain);
        break;
    }
    case FREQ_BLOCK:
        mFreqs[band] = message.GetDataBufferUWORD(0);
        emit FreqChanged(band, mFreqs[band].load());
        break;
    case WIDTH_BLOCK:
        mWidths[band] = message.GetDataBufferUWORD(0);
        emit WidthChanged(band, mWidths[band].load());
        break;
    case TYPE_BLOCK:
        mTypes[band] = message.GetDataBufferUBYTE(0);
        emit TypeChanged(band, mTypes[band].load());
        break;
    case FREQ_RANGE_BLOCK:
    {
        const UWORD low = message.GetDataBufferUWORD(0);
        // The index counts bytes, so the second word starts at 2.
        const UWORD high = message.GetDataBufferUWORD(2);
        mFreqMins[band] = low;
        mFreqMaxs[band] = high;
        emit FreqRangeChanged(band, low, high);
        break;
    }
    case BYPASS_BLOCK:
    {
        const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
        mBypassed[band] = bypass;
        emit BypassChanged(band, bypass);
        break;
    }
    default:
        break;
    }
}

// Replies to one new object with the present value of the parameter it was linked to. Parameters
// without a stored value here go to the base class.
void cPEQNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Reverses ParameterOf: with 4 bands, offset 14 is block 14 / 4 = 3 and band 14 % 4 = 2, and
    // valid offsets run from 0 to 31. The test for zero bands keeps the division and remainder
    // below from dividing by zero.
    const int offset = int(sourceMethod) - (PARAMETER_BASE + 1);
    const bool bandParameter = mNumberOfBands != 0 && offset >= 0 && offset < NUMBER_OF_BLOCKS * mNumberOfBands;
    if (sourceMethod != M_FULLY_BYPASSED && !bandParameter)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // For the bypass of the whole EQ, block and band are only fillers that pass the next test;
    // bandParameter decides what is sent.
    const eBlock block = bandParameter ? eBlock(offset / mNumberOfBands) : BYPASS_BLOCK;
    const UBYTE band = bandParameter ? UBYTE(offset % mNumberOfBands) : 0;
    if (block == CONST_Q_BLOCK || block == Q_RANGES_BLOCK)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (!bandParameter)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mFullyBypassed.load() ? 1 : 0, 0);
    }
    else
        switch (block)
        {
        case GAIN_BLOCK:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(GainToUWORD(mGains[band].load()), 0);
            break;
        case FREQ_BLOCK:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(mFreqs[band].load(), 0);
            break;
        case WIDTH_BLOCK:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(mWidths[band].load(), 0);
            break;
        case TYPE_BLOCK:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(mTypes[band].load(), 0);
            break;
        case FREQ_RANGE_BLOCK:
            mMessage.SetLength(4);
            mMessage.SetDataBufferUWORD(mFreqMins[band].load(), 0);
            mMessage.SetDataBufferUWORD(mFreqMaxs[band].load(), 2);
            break;
        // Only the band bypass arrives here, since the two blocks without a value have returned
        // above.
        default:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(mBypassed[band].load() ? 1 : 0, 0);
            break;
        }
    SendReply(connectionId, handle, destinationMethod);
}

// Handles the bypass of the whole EQ itself, hands band parameters to Receive and leaves all other
// methods to the base class.
void cPEQNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_FULLY_BYPASSED)
    {
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        // Any non-zero byte counts as bypassed.
        const bool bypass = message.GetDataBufferUBYTE(0) != 0;
        mFullyBypassed = bypass;
        emit FullyBypassedChanged(bypass);
        return;
    }
    const int first = PARAMETER_BASE + 1;
    const int offset = int(message.mMethod) - first;
    // The offset is checked while still an int, so a method below the first band parameter gives a
    // negative number and is turned away before the narrowing casts.
    if (mNumberOfBands != 0 && offset >= 0 && offset < NUMBER_OF_BLOCKS * mNumberOfBands)
    {
        Receive(eBlock(offset / mNumberOfBands), UBYTE(offset % mNumberOfBands), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

/*
 * Translates between numbered net parameters and the band values of a graph widget. The driver
 * keeps its own copy of each band's values, and both directions go through it: incoming messages
 * write the copy and then the widget, while the tick compares the widget with the copy and
 * publishes the differences. BandOf and BandParameter convert between a parameter number and a
 * band and block, and FillPayload encodes what Send publishes. The widget must have its bands
 * before a driver is constructed, because the constructor reads them all.
 */
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/ParametricWidgetDriverInterface.h"

namespace ParametricWidgetDriverDetail
{
// The blocks of band parameters, in their order after the first three.
enum eBlock : UWORD
{
    // The order is the parameter layout itself: BandOf and BandParameter calculate with these
    // values, so moving an entry renumbers the parameters. NUMBER_OF_BLOCKS must stay last, as it
    // bounds the range BandOf accepts.
    BLOCK_GAIN,
    BLOCK_FREQUENCY,
    BLOCK_WIDTH,
    BLOCK_TYPE,
    BLOCK_Q_TYPE,
    BLOCK_BYPASS,
    BLOCK_RANGE,
    NUMBER_OF_BLOCKS
};

// High byte first: 0x1234 at offset 2 puts 0x12 in byte 2 and 0x34 in byte 3.
void PutWord(cJTNetMessage &message, UWORD offset, UWORD word)
{
    message.SetDataBufferUBYTE(UBYTE(word >> 8), offset);
    message.SetDataBufferUBYTE(UBYTE(word), UWORD(offset + 1));
}
} // namespace ParametricWidgetDriverDetail

cParametricWidgetDriver::cParametricWidgetDriver(const char *name, UBYTE bands,
                                                 cParametricWidgetDriverInterface *widget)
    : cParametricWidgetDriver(name, bands, widget, PEQGraphWidgetProtocol::Gain(bands, 0),
                              PEQGraphWidgetProtocol::NumberOfParameters(bands))
{
}

cParametricWidgetDriver::cParametricWidgetDriver(const char *name, UBYTE bands,
                                                 cParametricWidgetDriverInterface *widget, UWORD firstBandParameter,
                                                 UWORD parameters)
    : cNetObject(name, parameters, true, false), mWidget(widget), mBands(bands), mFirstBand(firstBandParameter),
      mCopies(bands)
{
    // Starting from the widget's present values means the first tick finds no difference and sends
    // nothing by itself; listeners get the initial values through ReSend.
    for (UBYTE band = 0; band < mBands; ++band)
    {
        sBandCopy &copy = mCopies[band];
        copy.mGain = mWidget->GetGraphGain(band);
        copy.mFreq = mWidget->GetGraphFreq(band);
        copy.mWidth = mWidget->GetWidthIndex(band);
        copy.mType = mWidget->GetEQType(band);
        copy.mRangeMin = mWidget->GetFreqRangeMin(band);
        copy.mRangeMax = mWidget->GetFreqRangeMax(band);
        copy.mBypass = mWidget->GetBandBypass(band);
    }
    mBandPassFreq = mWidget->GetBandPassFreq();
}

cParametricWidgetDriver::~cParametricWidgetDriver() = default;

// Each block holds one parameter per band, so the remainder gives the band and the quotient the
// block. With 4 bands starting at parameter 3, parameter 9 has offset 6, which is band 2 of block
// 1, the frequency. The outputs are written only when the result is true.
bool cParametricWidgetDriver::BandOf(UWORD parameter, UBYTE &band, UWORD &block) const
{
    using namespace ParametricWidgetDriverDetail;
    // Calculated as int, so that a parameter below the first band goes negative instead of
    // wrapping round to a large unsigned offset.
    const int offset = int(parameter) - int(mFirstBand);
    if (mBands == 0 || offset < 0 || offset >= int(NUMBER_OF_BLOCKS) * mBands)
        return false;
    band = UBYTE(offset % mBands);
    block = UWORD(offset / mBands);
    return true;
}

// Encodes from the copies, never from the widget, so a caller must update the copy first. The
// return value is the number of bytes used, which Send then sets as the message length.
UWORD cParametricWidgetDriver::FillPayload(UWORD parameter, cJTNetMessage &message) const
{
    using namespace ParametricWidgetDriverDetail;
    // Room for the longest payload first: growing drops the bytes.
    message.SetLength(4);
    if (parameter == PEQGraphWidgetProtocol::P_BAND_PASS_FREQ)
    {
        PutWord(message, 0, mBandPassFreq);
        return 2;
    }
    UBYTE band = 0;
    UWORD block = 0;
    if (!BandOf(parameter, band, block))
        return 0;
    const sBandCopy &copy = mCopies[band];
    switch (block)
    {
    case BLOCK_GAIN:
        PutWord(message, 0, GainToUWORD(copy.mGain));
        return 2;
    case BLOCK_FREQUENCY:
        PutWord(message, 0, copy.mFreq);
        return 2;
    case BLOCK_WIDTH:
        PutWord(message, 0, copy.mWidth);
        return 2;
    case BLOCK_TYPE:
        message.SetDataBufferUBYTE(copy.mType, 0);
        return 1;
    case BLOCK_BYPASS:
        message.SetDataBufferUBYTE(copy.mBypass, 0);
        return 1;
    case BLOCK_RANGE:
        PutWord(message, 0, copy.mRangeMin);
        PutWord(message, 2, copy.mRangeMax);
        return 4;
    // The Q type has no copy, so it yields no bytes and Send publishes nothing for it.
    default:
        return 0;
    }
}

// The inverse of BandOf: with 4 bands starting at parameter 3, block 1 and band 2 give 3 + 1 * 4 +
// 2 = 9.
UWORD cParametricWidgetDriver::BandParameter(UWORD block, UBYTE band) const
{
    return UWORD(mFirstBand + block * mBands + band);
}

void cParametricWidgetDriver::Send(UWORD parameter)
{
    const UWORD length = FillPayload(parameter, mMessage);
    if (length == 0)
        return;
    // Cuts the 4 bytes reserved by FillPayload down to the real payload, so a one-byte type does
    // not go out with three stray bytes.
    mMessage.SetLength(length);
    Publish(parameter, mMessage);
}

// Sends the copies as they stand. A change made on the graph since the last tick is not included
// yet; the next tick finds and publishes it.
void cParametricWidgetDriver::ReSend()
{
    using namespace PEQGraphWidgetProtocol;
    for (UBYTE band = 0; band < mBands; ++band)
    {
        Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_GAIN, band));
        Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_FREQUENCY, band));
        Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_WIDTH, band));
        Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_RANGE, band));
    }
    Send(P_BAND_PASS_FREQ);
}

// Polls the values that can differ from the copies and sends one message for each difference, so
// several moves between two ticks go out as the latest value only. Frequency range and band bypass
// are not compared here.
void cParametricWidgetDriver::ActionTick()
{
    using namespace PEQGraphWidgetProtocol;
    // Each getter reads under its curve's lock: the GUI thread writes them.
    for (UBYTE band = 0; band < mBands; ++band)
    {
        sBandCopy &copy = mCopies[band];
        const GAIN gain = mWidget->GetGraphGain(band);
        if (gain != copy.mGain)
        {
            // The copy is updated before Send, because the payload is built from it; the other way
            // round would publish the old value.
            copy.mGain = gain;
            Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_GAIN, band));
        }
        const UWORD freq = mWidget->GetGraphFreq(band);
        if (freq != copy.mFreq)
        {
            copy.mFreq = freq;
            Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_FREQUENCY, band));
        }
        const UWORD width = mWidget->GetWidthIndex(band);
        if (width != copy.mWidth)
        {
            copy.mWidth = width;
            Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_WIDTH, band));
        }
        const UBYTE type = mWidget->GetEQType(band);
        if (type != copy.mType)
        {
            copy.mType = type;
            Send(BandParameter(ParametricWidgetDriverDetail::BLOCK_TYPE, band));
        }
    }
    const UWORD bandPassFreq = mWidget->GetBandPassFreq();
    if (bandPassFreq != mBandPassFreq)
    {
        mBandPassFreq = bandPassFreq;
        Send(P_BAND_PASS_FREQ);
    }
}

// Whole-EQ parameters are matched first, then band parameters through BandOf, and what neither
// knows goes to the base class. A message that fails its length check changes neither copy nor
// widget.
void cParametricWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    using namespace ParametricWidgetDriverDetail;
    const UWORD parameter = message.mMethod;
    switch (parameter)
    {
    case PEQGraphWidgetProtocol::P_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case PEQGraphWidgetProtocol::P_BAND_PASS:
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetBandPass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case PEQGraphWidgetProtocol::P_BAND_PASS_FREQ:
        if (ControlMessageHasLength(*this, message, 2))
        {
            // Stored first, so that the tick sees no difference. If the widget ends up holding
            // another value than the one received, the next tick publishes that one.
            mBandPassFreq = message.GetDataBufferUWORD(0);
            mWidget->SetBandPassFreq(mBandPassFreq);
        }
        return;
    default:
        break;
    }
    UBYTE band = 0;
    UWORD block = 0;
    if (!BandOf(parameter, band, block))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    sBandCopy &copy = mCopies[band];
    switch (block)
    {
    case BLOCK_GAIN:
        if (ControlMessageHasLength(*this, message, 2))
        {
            // The copy holds the converted gain, the same form GetGraphGain returns, so the tick
            // can compare the two directly.
            copy.mGain = UWORDToGain(message.GetDataBufferUWORD(0));
            mWidget->SetGain(band, copy.mGain);
        }
        return;
    case BLOCK_FREQUENCY:
        if (ControlMessageHasLength(*this, message, 2))
        {
            copy.mFreq = message.GetDataBufferUWORD(0);
            mWidget->SetFreq(band, copy.mFreq);
        }
        return;
    case BLOCK_WIDTH:
        if (ControlMessageHasLength(*this, message, 2))
        {
            copy.mWidth = message.GetDataBufferUWORD(0);
            mWidget->SetWidthIndex(band, copy.mWidth);
        }
        return;
    case BLOCK_TYPE:
        if (ControlMessageHasLength(*this, message, 1))
        {
            copy.mType = message.GetDataBufferUBYTE(0);
            mWidget->SetEQType(band, copy.mType);
        }
        return;
    case BLOCK_Q_TYPE:
        ERR_TRACE("PEQ Graph Driver QType. Handling NYI");
        return;
    case BLOCK_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
        {
            copy.mBypass = message.GetDataBufferUBYTE(0);
            mWidget->SetBandBypass(band, copy.mBypass);
        }
        return;
    // BandOf only yields blocks 0 to 6 and the six others have their own case, so only the range
    // arrives here. Its minimum is in bytes 0 and 1, its maximum in bytes 2 and 3.
    default: // BLOCK_RANGE
        if (ControlMessageHasLength(*this, message, 4))
        {
            copy.mRangeMin = message.GetDataBufferUWORD(0);
            copy.mRangeMax = message.GetDataBufferUWORD(2);
            mWidget->SetFreqRange(band, copy.mRangeMin, copy.mRangeMax);
        }
        return;
    }
}

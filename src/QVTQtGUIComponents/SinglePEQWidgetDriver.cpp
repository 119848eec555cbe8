/*
 * Keeps its own copy of the curve's values so that changes pass both ways without being sent back
 * to where they came from. A received value is stored in the copy and then set on the widget; the
 * tick reads the widget again, compares it with the copy and sends just what differs, so a value
 * that has just arrived causes no new message. Outgoing values all end in SendParameter, which
 * fills one reused message and hands it to the inform list.
 */
#include "QVTQtGUIComponents/SinglePEQWidgetDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/SinglePEQWidget.h"

#include <QMetaObject>

namespace SinglePEQWidgetDriverDetail
{
// Sends carry this connection id so that no inform-list entry is skipped
// as the sender.
constexpr UWORD ANY_CONNECTION = 0xFFFF;
} // namespace SinglePEQWidgetDriverDetail

// The copies start from the widget's present values, so the first tick sends nothing unless the
// curve has changed since. The widget is read here and must already exist.
cSinglePEQWidgetDriver::cSinglePEQWidgetDriver(const char *name, cSinglePEQWidget *widget)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mWidget(widget), mGain(widget->GetGraphGain()),
      mFreq(widget->GetGraphFreq()), mWidth(widget->GetGraphWidthIndex()), mType(widget->GetEQType()),
      mBandBypass(widget->GetBandBypass()), mFreqRangeMin(widget->GetFreqRangeMin()),
      mFreqRangeMax(widget->GetFreqRangeMax())
{
    widget->setObjectName(QString::fromUtf8(name));
}

cSinglePEQWidgetDriver::~cSinglePEQWidgetDriver() = default;

void cSinglePEQWidgetDriver::SendParameter(UWORD parameter, const UBYTE *payload, UWORD length)
{
    mMessage.mConnectionId = SinglePEQWidgetDriverDetail::ANY_CONNECTION;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = parameter;
    mMessage.SetLength(length);
    for (UWORD i = 0; i < length; ++i)
        mMessage.SetDataBufferUBYTE(payload[i], i);
    InformOtherObjects(mMessage);
}

void cSinglePEQWidgetDriver::SendWord(UWORD parameter, UWORD word)
{
    // High byte first: 10699 is 0x29CB and goes out as 0x29, 0xCB.
    const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
    SendParameter(parameter, payload, 2);
}

void cSinglePEQWidgetDriver::SendGainMessage()
{
    // A gain is signed, so it is turned into a word here; M_GAIN turns it back with UWORDToGain.
    SendWord(M_GAIN, GainToUWORD(mGain));
}

void cSinglePEQWidgetDriver::SendFreqMessage()
{
    SendWord(M_FREQ, mFreq);
}

void cSinglePEQWidgetDriver::SendQMessage()
{
    SendWord(M_WIDTH, mWidth);
}

void cSinglePEQWidgetDriver::SendEQTypeMessage()
{
    const UBYTE payload[1] = {mType};
    SendParameter(M_TYPE, payload, 1);
}

void cSinglePEQWidgetDriver::SendBandBypassMessage()
{
    const UBYTE payload[1] = {mBandBypass};
    SendParameter(M_BAND_BYPASS, payload, 1);
}

void cSinglePEQWidgetDriver::SendFreqRangeMessage()
{
    // The minimum lies at byte 0 and the maximum at byte 2, the offsets at which M_FREQ_RANGE
    // reads them.
    const UBYTE payload[4] = {UBYTE(mFreqRangeMin >> 8), UBYTE(mFreqRangeMin), UBYTE(mFreqRangeMax >> 8),
                              UBYTE(mFreqRangeMax)};
    SendParameter(M_FREQ_RANGE, payload, 4);
}

void cSinglePEQWidgetDriver::ReSend()
{
    // Sent from the copies whether or not they changed; an edit the tick has not yet seen follows
    // with the next tick.
    SendGainMessage();
    SendFreqMessage();
    SendQMessage();
    SendFreqRangeMessage();
}

void cSinglePEQWidgetDriver::ActionTick()
{
    // Each value is read under its own curve lock: the GUI thread writes them.
    const GAIN gain = mWidget->GetGraphGain();
    if (gain != mGain)
    {
        // The copy is updated before the send because SendGainMessage takes its value from it. The
        // blocks below keep the same order.
        mGain = gain;
        SendGainMessage();
    }
    const UWORD freq = mWidget->GetGraphFreq();
    if (freq != mFreq)
    {
        mFreq = freq;
        SendFreqMessage();
    }
    const UWORD width = mWidget->GetGraphWidthIndex();
    if (width != mWidth)
    {
        mWidth = width;
        SendQMessage();
    }
    const UBYTE type = mWidget->GetEQType();
    if (type != mType)
    {
        mType = type;
        SendEQTypeMessage();
    }
    const UBYTE bandBypass = mWidget->GetBandBypass();
    if (bandBypass != mBandBypass)
    {
        mBandBypass = bandBypass;
        SendBandBypassMessage();
    }
}

void cSinglePEQWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    // The whole-EQ bypass has no copy here, so the tick never compares or sends it.
    case M_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetBypass(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_GAIN:
        if (ControlMessageHasLength(*this, message, 2))
        {
            // Storing the value here as well is what stops the next tick from taking it for a
            // change made in the widget and sending it out again.
            mGain = UWORDToGain(message.GetDataBufferUWORD(0));
            mWidget->SetGain(mGain);
        }
        return;
    case M_FREQ:
        if (ControlMessageHasLength(*this, message, 2))
        {
            mFreq = message.GetDataBufferUWORD(0);
            mWidget->SetFreq(mFreq);
        }
        return;
    case M_WIDTH:
        if (ControlMessageHasLength(*this, message, 2))
        {
            mWidth = message.GetDataBufferUWORD(0);
            mWidget->SetQ(mWidth);
        }
        return;
    case M_TYPE:
        if (ControlMessageHasLength(*this, message, 1))
        {
            mType = message.GetDataBufferUBYTE(0);
            mWidget->SetEQType(mType);
        }
        return;
    case M_Q_TYPE:
        ERR_TRACE("PEQ Graph Driver QType. Handling NYI");
        return;
    case M_BAND_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
        {
            mBandBypass = message.GetDataBufferUBYTE(0);
            mWidget->SetBandBypass(mBandBypass);
        }
        return;
    case M_FREQ_RANGE:
        if (ControlMessageHasLength(*this, message, 4))
        {
            mFreqRangeMin = message.GetDataBufferUWORD(0);
            mFreqRangeMax = message.GetDataBufferUWORD(2);
            // The call runs later on the GUI thread, when another message may have changed the
            // members, so the lambda carries its own copies. With the widget as context object, Qt
            // drops the queued call if the widget is destroyed first.
            const UWORD low = mFreqRangeMin;
            const UWORD high = mFreqRangeMax;
            cSinglePEQWidget *widget = mWidget;
            QMetaObject::invokeMethod(
                widget, [widget, low, high] { widget->SetFreqRange(low, high); }, Qt::QueuedConnection);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

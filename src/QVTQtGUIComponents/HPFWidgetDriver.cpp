/*
 * Keeps the high-pass curve of an EQ graph and its filter in step in both directions through a
 * remembered frequency and type. ActionTick compares the graph's values with the remembered ones
 * and publishes the differences. A received message updates the remembered value along with the
 * graph, so the next tick does not send it back.
 */
#include "QVTQtGUIComponents/HPFWidgetDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/HPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/PassFilterDriverMessages.h"

cHPFWidgetDriver::cHPFWidgetDriver(const char *name, cHPFWidgetDriverInterface *widget)
    : cNetObject(name, PEQGraphWidgetProtocol::HPF_PARAMETERS, true, false), mWidget(widget)
{
}

cHPFWidgetDriver::~cHPFWidgetDriver()
{
    cSyscallPollLocker lock;
    // Done under the lock and before the members go, so that the dispatch thread does not call a
    // half-destroyed object.
    Unregister();
}

void cHPFWidgetDriver::SendFreqMessage()
{
    PassFilterDriverMessages::PublishWord(*this, mMessage, PEQGraphWidgetProtocol::P_FILTER_FREQUENCY, mFreq);
}

void cHPFWidgetDriver::SendHPFTypeMessage()
{
    PassFilterDriverMessages::PublishByte(*this, mMessage, PEQGraphWidgetProtocol::P_HPF_TYPE, UBYTE(mType));
}

void cHPFWidgetDriver::ReSend()
{
    // These are the remembered values, not the graph's current ones; a move no tick has seen yet
    // follows with the next tick.
    SendHPFTypeMessage();
    SendFreqMessage();
}

void cHPFWidgetDriver::ActionTick()
{
    // The remembered frequency starts at 0, so a graph frequency other than 0 goes out on the
    // first tick unless a message has set it before.
    const UWORD freq = mWidget->GetHPFGraphFreq();
    if (freq != mFreq)
    {
        mFreq = freq;
        SendFreqMessage();
    }
    const eHighPassType type = mWidget->GetHPFType();
    if (type != mType)
    {
        mType = type;
        SendHPFTypeMessage();
    }
}

void cHPFWidgetDriver::NewFreq(cJTNetMessage &message)
{
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetHPFFreq(mFreq);
}

void cHPFWidgetDriver::NewType(cJTNetMessage &message)
{
    mType = eHighPassType(message.GetDataBufferUBYTE(0));
    mWidget->SetHPFType(mType);
}

void cHPFWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PEQGraphWidgetProtocol::P_FILTER_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetHPFBypass(message.GetDataBufferUBYTE(0));
        return;
    case PEQGraphWidgetProtocol::P_FILTER_FREQUENCY:
        if (ControlMessageHasLength(*this, message, 2))
            NewFreq(message);
        return;
    case PEQGraphWidgetProtocol::P_HPF_TYPE:
        if (ControlMessageHasLength(*this, message, 1))
            NewType(message);
        return;
    case PEQGraphWidgetProtocol::P_HPF_SPARE:
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

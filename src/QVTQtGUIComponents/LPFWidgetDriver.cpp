/*
 * Passes the low-pass frequency both ways between the graph widget and the network, and bypass
 * from the network to the widget.
 */
#include "QVTQtGUIComponents/LPFWidgetDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/LPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/PassFilterDriverMessages.h"

cLPFWidgetDriver::cLPFWidgetDriver(const char *name, cLPFWidgetDriverInterface *widget)
    : cNetObject(name, PEQGraphWidgetProtocol::LPF_PARAMETERS, true, false), mWidget(widget)
{
}

cLPFWidgetDriver::~cLPFWidgetDriver()
{
    // Held until Unregister has returned, so the object leaves the network under the dispatch
    // lock.
    cSyscallPollLocker lock;
    Unregister();
}

void cLPFWidgetDriver::SendFreqMessage()
{
    PassFilterDriverMessages::PublishWord(*this, mMessage, PEQGraphWidgetProtocol::P_FILTER_FREQUENCY, mFreq);
}

void cLPFWidgetDriver::ReSend()
{
    // Publishes the stored frequency without asking the widget again.
    SendFreqMessage();
}

void cLPFWidgetDriver::ActionTick()
{
    // Polls the graph and sends only a value that differs from the last one sent or received.
    const UWORD freq = mWidget->GetLPFGraphFreq();
    if (freq == mFreq)
        return;
    mFreq = freq;
    SendFreqMessage();
}

void cLPFWidgetDriver::NewFreq(cJTNetMessage &message)
{
    // Stored as well as shown, so that the next tick finds the graph's value unchanged and does
    // not send it back.
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetLPFFreq(mFreq);
}

void cLPFWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PEQGraphWidgetProtocol::P_FILTER_BYPASS:
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetLPFBypass(message.GetDataBufferUBYTE(0));
        return;
    case PEQGraphWidgetProtocol::P_FILTER_FREQUENCY:
        // A UWORD takes two bytes, so the length is checked before NewFreq reads them.
        if (ControlMessageHasLength(*this, message, 2))
            NewFreq(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

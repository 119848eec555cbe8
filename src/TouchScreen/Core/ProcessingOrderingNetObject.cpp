/*
 * Routes a change made on the screen and one arriving from a linked object down the same path. The
 * setters post a one-byte message to the object itself, EntrypointMessage turns byte 0 into a
 * bool, raises a queued signal and passes the message on, and the queued slot updates the flag.
 * The setters do not touch the flag, so GetPEQComp gives the old value until that slot has run.
 */
#include "TouchScreen/Core/ProcessingOrderingNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"

cProcessingOrderingNetObject::cProcessingOrderingNetObject(QObject *parent)
    : QObject(parent), cNetObject(ProcessingOrderingProtocol::NET_OBJECT_NAME,
                                  ProcessingOrderingProtocol::NET_OBJECT_PARAMETERS, false, false)
{
    // Raised on the dispatch thread but queued, so the slot runs on the thread this object lives
    // in and mPEQComp needs no lock.
    connect(this, &cProcessingOrderingNetObject::NetworkPEQCompOrderingChanged, this,
            &cProcessingOrderingNetObject::NetworkStoreChannelPEQComp, Qt::QueuedConnection);
}

cProcessingOrderingNetObject::~cProcessingOrderingNetObject() = default;

void cProcessingOrderingNetObject::SendUsAMessage(UWORD method, bool PEQComp)
{
    PostByteToSelf(*this, method, BoolToUBYTE(PEQComp));
}

void cProcessingOrderingNetObject::SetChannelPEQComp(bool PEQComp)
{
    SendUsAMessage(ProcessingOrderingProtocol::P_CHANNEL_PEQ_COMP, PEQComp);
}

void cProcessingOrderingNetObject::SetGlobalPEQComp(bool PEQComp)
{
    SendUsAMessage(ProcessingOrderingProtocol::P_GLOBAL_PEQ_COMP, PEQComp);
}

void cProcessingOrderingNetObject::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = ProcessingOrderingProtocol;
    if (message.mMethod != P::P_CHANNEL_PEQ_COMP && message.mMethod != P::P_GLOBAL_PEQ_COMP)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Guards the read of byte 0 below; a message dropped here reaches neither the flag nor the
    // linked objects.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty processing ordering message to 0x%04x dropped", unsigned(message.mMethod));
        return;
    }
    emit NetworkPEQCompOrderingChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cProcessingOrderingNetObject::NetworkStoreChannelPEQComp(bool PEQComp)
{
    // An order that comes back unchanged, as over a two-way link, ends here without a second
    // PEQCompOrderingChanged.
    if (PEQComp == mPEQComp)
        return;
    mPEQComp = PEQComp;
    emit PEQCompOrderingChanged(PEQComp);
}

/*
 * Holds the sound-check range as two atomics and converts between the rack's count from 1 and the
 * count from 0 used by inRange. Words from the rack go through EntrypointMessage to StoreStart or
 * StoreEnd, which emit signals on a change, and are then passed on to linked objects. The setters
 * use the same two store methods but pass nothing on.
 */
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject(const std::string &rackPrefix)
    : cNetObject(IOScreenProtocol::RANGE_OBJECT_NAME, IOScreenProtocol::RANGE_NUMBER_OF_PARAMETERS)
{
    setObjectName(QString::fromLatin1(IOScreenProtocol::RANGE_OBJECT_NAME));
    namespace M = ChannelMapperProtocol;
    const std::string mapper = rackPrefix + M::OBJECT_NAME;
    RequestParameterLink(mapper, M::P_VIRTUAL_SOUND_CHECK_RANGE_START, GetName(), IOScreenProtocol::P_RANGE_FIRST,
                         true, true);
    RequestParameterLink(mapper, M::P_VIRTUAL_SOUND_CHECK_RANGE_END, GetName(), IOScreenProtocol::P_RANGE_LAST, true,
                         true);
}

// The holder deletes it through the net-object deleter, which takes it out
// of the router before this runs.
cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject() = default;

// Sockets 9 to 16 on the wire are held as start 8 and end 16, so indexes 8 to 15 are inside and 16
// is not. When start is not below end, no index is inside. The ends arrive in separate messages,
// so a query between them can combine a new start with an old end; the second change emits
// rangeChanged again.
bool cVirtualSoundCheckRangeNetObject::inRange(int InputNumber) const
{
    return mStart.load(std::memory_order_relaxed) <= InputNumber && InputNumber < mEnd.load(std::memory_order_relaxed);
}

void cVirtualSoundCheckRangeNetObject::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = IOScreenProtocol;
    const UWORD method = message.mMethod;
    if (method != P::P_RANGE_FIRST && method != P::P_RANGE_LAST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Virtual sound-check range 0x%04X of %d bytes refused, 2 needed", unsigned(method),
                  int(message.GetLength()));
        return;
    }
    // Taken as the rack sends it: the rack keeps its own range within its
    // limits, and the range here is only ever compared with.
    const int socket = message.GetDataBufferUWORD(0);
    // Only the first socket is shifted. The last one counted from 1 already equals the exclusive
    // end counted from 0.
    if (method == P::P_RANGE_FIRST)
        StoreStart(socket - 1);
    else
        StoreEnd(socket);
    // Passed on changed or not: the listeners hear every word the rack says.
    InformOtherObjects(message);
}

void cVirtualSoundCheckRangeNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                       UWORD sourceMethod)
{
    namespace P = IOScreenProtocol;
    if (sourceMethod != P::P_RANGE_FIRST && sourceMethod != P::P_RANGE_LAST)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    // GetStart adds back the 1 that was taken off on arrival, so a first socket received as 9 is
    // held as 8 and answered as 9.
    mMessage.SetDataBufferUWORD(UWORD(sourceMethod == P::P_RANGE_FIRST ? GetStart() : GetEnd()), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    StoreStart(start);
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    StoreEnd(end);
}

void cVirtualSoundCheckRangeNetObject::StoreStart(int start)
{
    // The exchange stores and returns the old value in one step, so with the dispatch and GUI
    // threads both writing, each compares against the very value it replaced.
    if (mStart.exchange(start, std::memory_order_relaxed) == start)
        return;
    // Emitted after the store, so a directly connected receiver that calls inRange already gets
    // the new start.
    emit startChanged(start + 1);
    emit rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::StoreEnd(int end)
{
    if (mEnd.exchange(end, std::memory_order_relaxed) == end)
        return;
    emit endChanged(end);
    emit rangeChanged();
}

#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"

namespace VirtualSoundCheckRangeNetObjectDetail
{
namespace P = IOScreenProtocol;

// The range as the members count it: the first socket from 0, the end as
// the socket after the last.
constexpr int LOWEST_START = P::RANGE_LOWEST_SOCKET - 1;
constexpr int HIGHEST_START = P::RANGE_HIGHEST_SOCKET - 1;
constexpr int LOWEST_END = P::RANGE_LOWEST_SOCKET;
constexpr int HIGHEST_END = P::RANGE_HIGHEST_SOCKET;

// True for a value from `lowest` to `highest`; any other is traced.
bool Allowed(const char *what, int value, int lowest, int highest)
{
    if (value >= lowest && value <= highest)
        return true;
    ERR_TRACE("Virtual sound-check range %s %d refused, %d to %d allowed", what, value, lowest, highest);
    return false;
}
} // namespace VirtualSoundCheckRangeNetObjectDetail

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
    const int socket = message.GetDataBufferUWORD(0);
    const char *what = method == P::P_RANGE_FIRST ? "first socket" : "last socket";
    if (!VirtualSoundCheckRangeNetObjectDetail::Allowed(what, socket, P::RANGE_LOWEST_SOCKET, P::RANGE_HIGHEST_SOCKET))
        return;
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
    mMessage.SetDataBufferUWORD(UWORD(sourceMethod == P::P_RANGE_FIRST ? GetStart() : GetEnd()), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    using namespace VirtualSoundCheckRangeNetObjectDetail;
    if (Allowed("start", start, LOWEST_START, HIGHEST_START))
        StoreStart(start);
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    using namespace VirtualSoundCheckRangeNetObjectDetail;
    if (Allowed("end", end, LOWEST_END, HIGHEST_END))
        StoreEnd(end);
}

void cVirtualSoundCheckRangeNetObject::StoreStart(int start)
{
    if (mStart.exchange(start, std::memory_order_relaxed) == start)
        return;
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

/*
 * Lets a connector of the user interface keep one fixed address while the audio behind it moves
 * with the link between surface and rack. The static functions translate between surface locations
 * and link channels from one table of ranges, and TopologyChanged applies them whenever the mode
 * is set. A proxy works with two sockets: mOwnSocket, found once by the unmapped key, answers
 * mostly for the connector itself, while mRealSocket, chosen anew with the mode, answers mostly
 * for the routing. When the real socket is replaced by another, the proxy announces its properties
 * again.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace SocketProxyMapping
{
// One surface location's share of the Zorvane link's channels.
struct sLinkRange
{
    cSocket::eSocketLocation mLocation;
    // Starts are inclusive and ends exclusive: strond inputs 12 to 44 are the 32 channels 12 to
    // 43. Inputs and outputs are numbered separately.
    int mInputStart;
    int mInputEnd;
    int mOutputStart;
    int mOutputEnd;
};

// The headphones carry no link input: their input range is empty and its
// start is refused.
const sLinkRange LINK_RANGES[] = {
    {cSocket::LOC_SURFACE_LOCAL, 0, 12, 0, 14},         {cSocket::LOC_SURFACE_HEADPHONES, -1, 12, 14, 16},
    {cSocket::LOC_SURFACE_STROND, 12, 44, 16, 48},      {cSocket::LOC_SURFACE_IO_PORT_A, 44, 172, 48, 176},
    {cSocket::LOC_SURFACE_IO_PORT_B, 172, 300, 176, 304}, {cSocket::LOC_SURFACE_USB, 300, 302, 304, 306},
};

// Null for a location without a share of the link, such as the rack's own connectors. The offset
// functions turn that into a trace and 0.
const sLinkRange *RangeOf(cSocket::eSocketLocation location)
{
    for (const sLinkRange &range : LINK_RANGES)
        if (range.mLocation == location)
            return &range;
    return nullptr;
}

// The search orders of the link channels, through an I/O-port card (which
// carries only the surface's local and remote I/O box connectors) and
// through the rack's main link port.
const cSocket::eSocketLocation PORT_SEARCH[] = {cSocket::LOC_SURFACE_LOCAL, cSocket::LOC_SURFACE_HEADPHONES,
                                                cSocket::LOC_SURFACE_STROND};
// Listed by rising range end, because SearchLink stops at the first end above the index.
const cSocket::eSocketLocation MAIN_SEARCH[] = {cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_HEADPHONES,
                                                cSocket::LOC_SURFACE_STROND,    cSocket::LOC_SURFACE_IO_PORT_A,
                                                cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};

// The rack location that carries the surface's channels under modes 1 to 4.
cSocket::eSocketLocation TargetOf(eZorvaneConnection mode)
{
    // A mode without a case of its own gives the main link, so callers test IsLinkMode before they
    // come here.
    switch (mode)
    {
    case ZORVANE_VODAZUV_IO_PORT_A: return cSocket::LOC_VODAZUV_IO_PORT_A;
    case ZORVANE_VODAZUV_IO_PORT_B: return cSocket::LOC_VODAZUV_IO_PORT_B;
    case ZORVANE_VODAZUV_IO_PORT_C: return cSocket::LOC_VODAZUV_IO_PORT_C;
    default: return cSocket::LOC_VODAZUV_ZORVANE_MAIN;
    }
}

bool IsLinkMode(eZorvaneConnection mode)
{
    // Depends on the four link modes being consecutive in the enum, from the main link to I/O port
    // C.
    return mode >= ZORVANE_VODAZUV_MAIN && mode <= ZORVANE_VODAZUV_IO_PORT_C;
}

bool IsDaisyChain(eZorvaneConnection mode)
{
    return mode == ZORVANE_SURFACE_1 || mode == ZORVANE_SURFACE_2;
}

bool IsSurfaceLinkLocation(cSocket::eSocketLocation location)
{
    // Depends on the order of eSocketLocation: every value up to LOC_SURFACE_IO_PORT_B counts, and
    // USB is named on its own. A location inserted before that bound would count as a surface one
    // and need an entry in LINK_RANGES.
    return location <= cSocket::LOC_SURFACE_IO_PORT_B || location == cSocket::LOC_SURFACE_USB;
}

bool IsValidMode(eZorvaneConnection mode)
{
    // A range test on the enum, so a mode added after ZORVANE_SURFACE_2 is refused until the bound
    // is moved.
    return mode >= ZORVANE_NOT_CONNECTED && mode <= ZORVANE_SURFACE_2;
}

// A channel's input-assigned state is shown through the proxy of the socket
// that feeds it: when a proxy takes or lets go of that socket, the channel
// tells its listeners again.
void ReannounceChannelOf(const cSocket *socket)
{
    cChannel *channel = socket ? socket->GetChannel() : nullptr;
    // Leaves alone a socket that feeds no channel and a channel type without a preamp.
    if (!channel || !channel->HasChannelTypeGotPreamp())
        return;
    emit channel->HasInputAssignedChanged(channel->HasInputAssigned());
    emit channel->HasVirtualInputAssignedChanged(channel->HasVirtualInputAssigned());
}

// A socket's point, or the manager's unassigned one where the socket has
// none (an output has no send point, an input no receive point).
QString PointDescription(const cAudioPoint *point, bool receive)
{
    // The casts give both kinds of point one common type, which the conditional needs. Without a
    // point manager the text is empty.
    if (!point)
        if (const cAudioSendReceivePointManager *points =
                cUIManagerHolder::Instance()->GetAudioSendReceivePointManager())
            point = receive ? static_cast<const cAudioPoint *>(points->GetUnassignedReceivePoint())
                            : static_cast<const cAudioPoint *>(points->GetUnassignedSendPoint());
    return point ? point->GetDescription() : QString();
}

// The four rack locations that TargetOf can return.
bool IsLinkCarrier(cSocket::eSocketLocation location)
{
    return location == cSocket::LOC_VODAZUV_IO_PORT_A || location == cSocket::LOC_VODAZUV_IO_PORT_B ||
           location == cSocket::LOC_VODAZUV_IO_PORT_C || location == cSocket::LOC_VODAZUV_ZORVANE_MAIN;
}

// The first location of the search whose end lies above the index; the index
// becomes relative to its start. False when the index lies beyond them all.
template <class Key, size_t N>
bool SearchLink(Key &key, const cSocket::eSocketLocation (&order)[N])
{
    // Output channel 20 on the main order passes the ends 14 and 16 and stops at 48, the strond
    // range, which starts at 16. The key becomes strond index 4.
    for (cSocket::eSocketLocation location : order)
    {
        // For inputs the headphones' end of 12 equals that of the local connectors before them, so
        // no input channel can stop there and their refused start is not asked for.
        if (cSocketProxy::GetZorvaneEndOffset(key.mDirection, location) > key.mIndex)
        {
            // The key is changed only on a match, so a failed search leaves it as it came.
            key.mIndex -= cSocketProxy::GetZorvaneStartOffset(key.mDirection, location);
            key.mLocation = location;
            return true;
        }
    }
    return false;
}
} // namespace SocketProxyMapping

// ---- static key mappings

bool cSocketProxy::IsSocketLocationValidOnZorvaneConnection(cSocket::eSocketLocation location,
                                                            eZorvaneConnection mode)
{
    // Tested first so that the modes below can accept by exclusion, as the main link does, without
    // letting a value outside the enum through.
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return false;
    switch (mode)
    {
    case ZORVANE_NOT_CONNECTED: return cSocket::IsLocationReal(location);
    // The main link carries every surface location that has sockets. The headphones own link
    // channels but are refused, so a proxy for them follows no socket.
    case ZORVANE_VODAZUV_MAIN: return location != cSocket::LOC_SURFACE_HEADPHONES;
    case ZORVANE_VODAZUV_IO_PORT_A:
    case ZORVANE_VODAZUV_IO_PORT_B:
    case ZORVANE_VODAZUV_IO_PORT_C:
        // An I/O-port card brings over only these two surface locations, the same limit that
        // PORT_SEARCH keeps.
        return cSocket::IsLocationReal(location) || location == cSocket::LOC_SURFACE_LOCAL ||
               location == cSocket::LOC_SURFACE_STROND;
    // Nothing is valid while surfaces are chained, so every proxy then lets go of its real socket.
    case ZORVANE_SURFACE_1:
    case ZORVANE_SURFACE_2: return false;
    }
    ERR_TRACE("Invalid Zorvane Connection or Socket Location");
    return false;
}

int cSocketProxy::GetZorvaneStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    if (direction == cSocket::Input)
        return GetZorvaneInputStartOffset(location);
    if (direction == cSocket::Output)
        return GetZorvaneOutputStartOffset(location);
    // An unknown direction has start and end 0. SearchLink therefore finds no end above an index
    // of 0 or more and reports failure.
    ERR_TRACE("Invalid Direction");
    return 0;
}

int cSocketProxy::GetZorvaneEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    if (direction == cSocket::Input)
        return GetZorvaneInputEndOffset(location);
    if (direction == cSocket::Output)
        return GetZorvaneOutputEndOffset(location);
    ERR_TRACE("Invalid Direction");
    return 0;
}

int cSocketProxy::GetZorvaneInputStartOffset(cSocket::eSocketLocation location)
{
    const SocketProxyMapping::sLinkRange *range = SocketProxyMapping::RangeOf(location);
    // The headphones' start of -1 is refused here, as an offset of -1 would shift an index onto
    // the wrong channel.
    if (!range || range->mInputStart < 0)
    {
        ERR_TRACE("Not a Zorvane channel (input, location %d)", int(location));
        return 0;
    }
    return range->mInputStart;
}

int cSocketProxy::GetZorvaneOutputStartOffset(cSocket::eSocketLocation location)
{
    const SocketProxyMapping::sLinkRange *range = SocketProxyMapping::RangeOf(location);
    if (!range)
    {
        ERR_TRACE("Not a Zorvane channel (output, location %d)", int(location));
        return 0;
    }
    return range->mOutputStart;
}

int cSocketProxy::GetZorvaneInputEndOffset(cSocket::eSocketLocation location)
{
    const SocketProxyMapping::sLinkRange *range = SocketProxyMapping::RangeOf(location);
    // Unlike the start, the headphones' end is handed out, because SearchLink asks for the end of
    // each location it passes.
    if (!range)
    {
        ERR_TRACE("Not a Zorvane channel (input, location %d)", int(location));
        return 0;
    }
    return range->mInputEnd;
}

int cSocketProxy::GetZorvaneOutputEndOffset(cSocket::eSocketLocation location)
{
    const SocketProxyMapping::sLinkRange *range = SocketProxyMapping::RangeOf(location);
    if (!range)
    {
        ERR_TRACE("Not a Zorvane channel (output, location %d)", int(location));
        return 0;
    }
    return range->mOutputEnd;
}

// Finds the socket that carries a connector's audio. It does not check that the location is
// allowed under the mode; TopologyChanged does that before it looks up a socket.
cSocketProxy::RealSocketKey cSocketProxy::MapProxyToReal(const ProxySocketKey &key, eZorvaneConnection mode)
{
    RealSocketKey real = key.convertKey<cSocket>();
    if (SocketProxyMapping::IsDaisyChain(mode))
    {
        ERR_TRACE("Daisy chaining Surfaces not supported");
        return real;
    }
    // Without a link, and for rack locations under any link, a connector carries its own audio and
    // the key keeps its values.
    if (!SocketProxyMapping::IsLinkMode(mode) || !SocketProxyMapping::IsSurfaceLinkLocation(key.mLocation))
        return real;
    // Strond input 5 starts from 12 and becomes channel 17; strond output 5 starts from 16 and
    // becomes 21. The rack location then depends only on the mode.
    real.mIndex = key.mIndex + GetZorvaneStartOffset(key.mDirection, key.mLocation);
    real.mLocation = SocketProxyMapping::TargetOf(mode);
    return real;
}

// Works in both directions across the link: a channel at the rack's target location comes back as
// a surface location, and a local surface connector comes back as a channel of the target. Keys
// elsewhere keep their values.
cSocketProxy::ProxySocketKey cSocketProxy::MapRealToProxy(const RealSocketKey &key, eZorvaneConnection mode)
{
    if (SocketProxyMapping::IsDaisyChain(mode))
    {
        ERR_TRACE("Daisy chaining Surfaces not supported");
        return key.convertKey<cSocketProxy>();
    }
    if (!SocketProxyMapping::IsLinkMode(mode))
        return key.convertKey<cSocketProxy>();
    const cSocket::eSocketLocation target = SocketProxyMapping::TargetOf(mode);
    ProxySocketKey proxy = key.convertKey<cSocketProxy>();
    // The index needs no shift, as the local connectors start at channel 0 in both directions.
    if (key.mLocation == cSocket::LOC_SURFACE_LOCAL)
        proxy.mLocation = target;
    else if (key.mLocation == cSocket::LOC_SURFACE_STROND)
    {
        proxy.mLocation = target;
        proxy.mIndex = key.mIndex + cSocket::GetNumberOfSockets(key.mDirection, cSocket::LOC_SURFACE_LOCAL);
    }
    else if (key.mLocation == target)
        proxy = MapSurfaceSocketsToZorvane(key, target != cSocket::LOC_VODAZUV_ZORVANE_MAIN)
                    .convertKey<cSocketProxy>();
    return proxy;
}

// Splits a link channel into a surface location and the index within it. On the main link input 50
// becomes index 6 of surface port A. Through an I/O port the search ends at 44, so the same key
// comes back unchanged.
cSocketProxy::RealSocketKey cSocketProxy::MapSurfaceSocketsToZorvane(const RealSocketKey &key, bool throughIOPort)
{
    RealSocketKey mapped = key;
    const bool found = throughIOPort ? SocketProxyMapping::SearchLink(mapped, SocketProxyMapping::PORT_SEARCH)
                                     : SocketProxyMapping::SearchLink(mapped, SocketProxyMapping::MAIN_SEARCH);
    return found ? mapped : key;
}

cSocketProxy::ProxySocketKey cSocketProxy::MapZorvaneSocketsToSurface(const ProxySocketKey &key)
{
    // The search works on a copy. It takes the main order whatever port the key names, so all six
    // surface locations can come out.
    ProxySocketKey mapped = key;
    if (SocketProxyMapping::SearchLink(mapped, SocketProxyMapping::MAIN_SEARCH))
        return mapped;
    ERR_TRACE("Failed to map Zorvane socket to surface");
    return key;
}

// Exchanges the two sides for one given port: a surface key becomes a channel of the port, and a
// key on the port becomes a surface key. Strond output 4 becomes channel 20, and channel 20 of the
// port becomes strond output 4.
cSocketProxy::RealSocketKey cSocketProxy::IOPortAsLocalSurface(const ProxySocketKey &key,
                                                               cSocket::eSocketLocation port)
{
    if (key.mLocation == cSocket::LOC_VIRTUAL_SOUND_CHECK)
        return key.convertKey<cSocket>();
    if (SocketProxyMapping::IsSurfaceLinkLocation(key.mLocation))
        return RealSocketKey{key.mDirection, port, key.mIndex + GetZorvaneStartOffset(key.mDirection, key.mLocation)};
    // Only the port asked for is translated. The other link carriers keep their keys, since their
    // channels are not the surface's here.
    if (SocketProxyMapping::IsLinkCarrier(key.mLocation) && key.mLocation == port)
        return MapZorvaneSocketsToSurface(key).convertKey<cSocket>();
    return key.convertKey<cSocket>();
}

cSocketProxy::ProxySocketKey cSocketProxy::LocalSurfaceAsIOPort(const RealSocketKey &key,
                                                                cSocket::eSocketLocation port)
{
    if (key.mLocation == cSocket::LOC_SURFACE_LOCAL)
        return ProxySocketKey{key.mDirection, port, key.mIndex};
    if (key.mLocation == cSocket::LOC_SURFACE_STROND)
        return ProxySocketKey{key.mDirection, port,
                              key.mIndex + cSocket::GetNumberOfSockets(key.mDirection, cSocket::LOC_SURFACE_LOCAL)};
    // A port other than the main link is searched with the short order, so its channels beyond the
    // strond range stay on the port.
    if (SocketProxyMapping::IsLinkCarrier(key.mLocation) && key.mLocation == port)
        return MapSurfaceSocketsToZorvane(key, port != cSocket::LOC_VODAZUV_ZORVANE_MAIN).convertKey<cSocketProxy>();
    return key.convertKey<cSocketProxy>();
}

// ---- the proxy

cSocketProxy::cSocketProxy(const ProxySocketKey &key, cSocketManager *sockets, eZorvaneConnection mode,
                           QObject *parent)
    : cSocketInterface(parent), mMode(mode), mProxyKey(key), mRealKey(MapProxyToReal(key, mode)), mSockets(sockets)
{
    // Looked up by the proxy key without any mapping and not replaced afterwards. Without a socket
    // manager both sockets stay null and the getters give their defaults.
    if (mSockets)
        mOwnSocket = mSockets->GetSocket(key.convertKey<cSocket>());
    TopologyChanged(mode);
}

cSocketProxy::~cSocketProxy()
{
    // The socket must forget the proxy before it is gone, or its next announcement would go to a
    // deleted object.
    if (mRealSocket)
        mRealSocket->RemoveFollower(this);
}

void cSocketProxy::RealSocketDestroyed(cSocket *socket)
{
    // Forgetting the pointer keeps the destructor and Follow from calling RemoveFollower on a
    // deleted socket. A report about a socket that is no longer followed is ignored.
    if (socket == mRealSocket)
        mRealSocket = nullptr;
}

// Chooses the real socket for a mode. It stays null for an invalid mode, without a manager, for a
// location the mode does not allow, and where the mapped location is not a real one.
void cSocketProxy::TopologyChanged(eZorvaneConnection mode)
{
    mMode = mode;
    mRealKey = MapProxyToReal(mProxyKey, mode);
    cSocket *socket = nullptr;
    if (!SocketProxyMapping::IsValidMode(mode))
        ERR_TRACE("Invalid Zorvane Connection or Socket Location");
    else if (mSockets && IsSocketLocationValidOnZorvaneConnection(mProxyKey.mLocation, mode) &&
             cSocket::IsLocationReal(mRealKey.mLocation))
        socket = mSockets->GetSocket(mRealKey);
    // A mode change that leads to the same socket skips the full announcement; only the
    // description texts below are refreshed.
    if (socket != mRealSocket)
        Follow(socket);
    if (!mRealSocket)
        return;
    // The texts of a link channel's point read after the mode.
    cAudioPoint *point = mRealSocket->IsInput() ? static_cast<cAudioPoint *>(mRealSocket->GetSendPoint())
                                                : static_cast<cAudioPoint *>(mRealSocket->GetReceivePoint());
    if (point)
        point->UpdateDescription();
    // Comes last because Follow has announced the text stored for the socket before; this reads
    // the new one and announces it again.
    UpdateAssignmentsDescription();
}

void cSocketProxy::Follow(cSocket *socket)
{
    // The socket tells its followers whatever it emits (cSocket::Announce).
    if (mRealSocket)
    {
        // Detached before the old socket's channel speaks up, so that its listeners no longer find
        // this proxy among the followers.
        mRealSocket->RemoveFollower(this);
        SocketProxyMapping::ReannounceChannelOf(mRealSocket);
    }
    // Set before AnnounceAll, whose signals carry values read through this pointer. A null socket
    // ends the work here, with the old one already released.
    mRealSocket = socket;
    if (!socket)
        return;
    socket->AddFollower(this);
    AnnounceAll();
    SocketProxyMapping::ReannounceChannelOf(socket);
}

// Repeats every signal whether or not its value differs, because a new socket may change them all
// at once. A property left out would keep showing the previous socket's value until its next
// change.
void cSocketProxy::AnnounceAll()
{
    emit SocketAudioChanged();
    emit AssignedChanged(Assigned());
    emit AssignmentsDescriptionChanged(mAssignmentsDescription);
    emit PolarityChanged(Polarity());
    emit PhantomPowerChanged(PhantomPower());
    emit AssignedInvalidChanged(GetAssignedInvalid());
    emit HasPreampChanged();
    emit HasDeluxePreampChanged();
    emit HasPolarityChanged(HasPolarity());
    emit HasSRCChanged(HasSRC());
    emit HasSRCBypassChanged(HasSRCBypass());
    emit SocketTypeChanged();
    emit ExistsChanged(Exists());
    emit VJStereoLinkChanged(VJStereoLink());
    emit OtherTypeFittedChanged(OtherTypeFitted());
    emit SlotTypeChanged(GetSlotType());
    emit SocketOutOfRangeChanged(SocketOutOfRange());
    emit virtualInputActiveChanged();
    emit virtualSourceChanged(VirtualOutputSource());
    emit virtualRecordSendActiveChanged(virtualRecordSendActive());
}

// The socket layer keeps each socket's assignments text; the proxy shows
// that of the socket really carrying the audio.
void cSocketProxy::UpdateAssignmentsDescription()
{
    // Without a real socket the last text is kept and nothing is announced.
    if (!mRealSocket)
        return;
    mAssignmentsDescription = mRealSocket->GetAssignmentsDescription();
    emit AssignmentsDescriptionChanged(mAssignmentsDescription);
}

// ---- properties

std::string cSocketProxy::GetSocketObjectName() const
{
    return mOwnSocket ? mOwnSocket->GetPreampName() : std::string();
}

QString cSocketProxy::GetName() const
{
    // The connector's own name, which stays the same in every mode. GetConsistentUniqueName gives
    // that of the socket behind it.
    return mOwnSocket ? mOwnSocket->GetName() : QString();
}

bool cSocketProxy::Assigned() const
{
    return mRealSocket && mRealSocket->Assigned();
}

bool cSocketProxy::GetAssignedInvalid() const
{
    return mRealSocket && mRealSocket->GetAssignedInvalid();
}

bool cSocketProxy::IsInput() const
{
    // False means an output or no real socket at all, so it does not prove that the proxy is an
    // output.
    return mRealSocket && mRealSocket->IsInput();
}

cSocket::eSocketType cSocketProxy::GetSocketType() const
{
    return mOwnSocket ? mOwnSocket->GetSocketType() : cSocket::SOCKET_XLR;
}

bool cSocketProxy::Polarity() const
{
    return mOwnSocket && mOwnSocket->Polarity();
}

bool cSocketProxy::PhantomPower() const
{
    return mOwnSocket && mOwnSocket->PhantomPower();
}

bool cSocketProxy::HasPreamp() const
{
    // The own socket answers by its location, type and option card.
    return mRealSocket && mOwnSocket && mOwnSocket->HasPreamp();
}

bool cSocketProxy::HasPolarity() const
{
    return mOwnSocket && mOwnSocket->HasPolarity();
}

bool cSocketProxy::HasSRC() const
{
    // Outputs only; HasSRCBypass makes the same test for inputs, so the two are never true
    // together. Both ask the own socket and therefore do not depend on the mode.
    return mOwnSocket && mOwnSocket->Exists() && mOwnSocket->GetSocketType() == cSocket::SOCKET_AES &&
           !mOwnSocket->IsInput();
}

bool cSocketProxy::HasSRCBypass() const
{
    return mOwnSocket && mOwnSocket->Exists() && mOwnSocket->GetSocketType() == cSocket::SOCKET_AES &&
           mOwnSocket->IsInput();
}

bool cSocketProxy::IsSurfaceDigitalOut() const
{
    return mOwnSocket && mOwnSocket->IsSurfaceDigitalOut();
}

bool cSocketProxy::HasSafe() const
{
    // True for a socket that could have a preamp, even if it has none now, and for any strond
    // input.
    return mOwnSocket && (mOwnSocket->CouldHavePreamp() || (mOwnSocket->IsInput() && mOwnSocket->IsStrondSocket()));
}

bool cSocketProxy::Exists() const
{
    return mOwnSocket && mOwnSocket->Exists();
}

bool cSocketProxy::OtherTypeFitted() const
{
    return mRealSocket && mRealSocket->OtherTypeFitted();
}

cSocket::eStrondSlotType cSocketProxy::GetSlotType() const
{
    // A proxy without a real socket looks like an empty slot.
    return mRealSocket ? mRealSocket->GetSlotType() : cSocket::StrondEmptySlot;
}

bool cSocketProxy::IsVodAzuvLocalSocket() const
{
    return mRealSocket && mRealSocket->IsVodAzuvLocalSocket();
}

bool cSocketProxy::IsSurfaceLocalAnalogueSocket() const
{
    return mOwnSocket && mOwnSocket->IsSurfaceLocalAnalogueSocket();
}

bool cSocketProxy::IsSurfaceLocalDigitalSocket() const
{
    return mOwnSocket && mOwnSocket->IsSurfaceLocalDigitalSocket();
}

bool cSocketProxy::IsIOPortSocket() const
{
    return mOwnSocket && mOwnSocket->IsIOPortSocket();
}

bool cSocketProxy::IsVJOutputSocket() const
{
    return mOwnSocket && mOwnSocket->IsVJOutputSocket();
}

// The own socket sits at the proxy key and asks the option-card manager
// about its slot; an empty slot counts as both kinds.
bool cSocketProxy::IsStrondSocket() const
{
    return mOwnSocket && mOwnSocket->IsStrondSocket();
}

bool cSocketProxy::IsDanteSocket() const
{
    return mOwnSocket && mOwnSocket->IsDanteSocket();
}

bool cSocketProxy::IsVirtualSoundCheckSocket() const
{
    return mOwnSocket && mOwnSocket->IsVirtualSoundCheckSocket();
}

bool cSocketProxy::SocketOutOfRange() const
{
    return mOwnSocket && mOwnSocket->SocketOutOfRange();
}

bool cSocketProxy::VJStereoLink() const
{
    return mRealSocket && mRealSocket->VJStereoLink();
}

bool cSocketProxy::virtualInputActive() const
{
    // The virtual-input and record-send states belong to the routing, so they are read from the
    // real socket and go quiet when there is none.
    return mRealSocket && mRealSocket->virtualInputActive();
}

QString cSocketProxy::VirtualAssignmentDescription() const
{
    return mRealSocket ? mRealSocket->VirtualAssignmentDescription() : QString();
}

QString cSocketProxy::VirtualOutputSource() const
{
    return mRealSocket ? mRealSocket->VirtualOutputSource() : QString();
}

bool cSocketProxy::virtualRecordSendActive() const
{
    return mRealSocket && mRealSocket->virtualRecordSendActive();
}

// ---- setters

void cSocketProxy::SetSocketType(cSocket::eSocketType SocketType)
{
    if (mRealSocket)
        mRealSocket->SetSocketType(SocketType);
}

// The socket's own setters store only a differing value into an existing
// driver, then announce it.
void cSocketProxy::setPolarity(bool Polarity)
{
    // Goes to the connector's own socket, the one the getter reads, so the setting stays with the
    // connector when the mode changes. Without that socket the value is dropped.
    if (mOwnSocket)
        mOwnSocket->setPolarity(Polarity);
}

void cSocketProxy::setPhantomPower(bool PhantomPower)
{
    if (mOwnSocket)
        mOwnSocket->setPhantomPower(PhantomPower);
}

void cSocketProxy::setExists(bool exists)
{
    if (mOwnSocket)
        mOwnSocket->setExists(exists);
}

void cSocketProxy::setOtherTypeFitted(bool otherTypeFitted)
{
    if (mRealSocket)
        mRealSocket->setOtherTypeFitted(otherTypeFitted);
}

void cSocketProxy::setSlotType(cSocket::eStrondSlotType slotType)
{
    if (mRealSocket)
        mRealSocket->setSlotType(slotType);
}

void cSocketProxy::setSocketOutOfRange(bool outOfRange)
{
    if (mRealSocket)
        mRealSocket->setSocketOutOfRange(outOfRange);
}

void cSocketProxy::setVJStereoLink(bool stereoLink)
{
    if (mRealSocket)
        mRealSocket->setVJStereoLink(stereoLink);
}

void cSocketProxy::setVirtualRecordSendActive(bool VirtualRecordSendActive)
{
    if (mRealSocket)
        mRealSocket->setVirtualRecordSendActive(VirtualRecordSendActive);
}

// ---- descriptions and consistency

bool cSocketProxy::IsDescribedByName() const
{
    // Tested before the location check below, which would trace the same error once more.
    if (!SocketProxyMapping::IsValidMode(mMode))
    {
        ERR_TRACE("Invalid Zorvane Connection or Socket Location");
        return true;
    }
    // In these cases no link channel stands behind the connector, so its plain name is shown
    // instead of a point's text.
    return mMode == ZORVANE_NOT_CONNECTED || SocketProxyMapping::IsDaisyChain(mMode) ||
           !IsSocketLocationValidOnZorvaneConnection(mProxyKey.mLocation, mMode);
}

const cSocket *cSocketProxy::DescribedSocket() const
{
    // A real location describes its own socket. A surface one, reached only over the link, is
    // described by the link channel that carries it.
    return cSocket::IsLocationReal(mProxyKey.mLocation) ? mOwnSocket : mRealSocket;
}

QString cSocketProxy::GetSendPointDescription() const
{
    if (IsDescribedByName())
        return GetName();
    const cSocket *socket = DescribedSocket();
    // An output passes null on purpose and gets the text of the unassigned send point.
    return SocketProxyMapping::PointDescription(socket && socket->IsInput() ? socket->GetSendPoint() : nullptr,
                                                false);
}

QString cSocketProxy::GetReceivePointDescription() const
{
    if (IsDescribedByName())
        return GetName();
    const cSocket *socket = DescribedSocket();
    return SocketProxyMapping::PointDescription(socket && !socket->IsInput() ? socket->GetReceivePoint() : nullptr,
                                                true);
}

bool cSocketProxy::IsConsistent() const
{
    // Following nothing counts as consistent, since there is no socket that could disagree with
    // the key.
    if (!mRealSocket)
        return true;
    // Compares what the socket says of itself with the key it was looked up by. This holds as long
    // as list position and socket index agree in the manager.
    return mRealSocket->IsInput() == (mRealKey.mDirection == cSocket::Input) &&
           mRealSocket->GetLocation() == mRealKey.mLocation && mRealSocket->GetSocketIndex() == mRealKey.mIndex;
}

QString cSocketProxy::GetConsistentUniqueName() const
{
    return mRealSocket ? mRealSocket->GetName() : QString();
}

// Only appends a task to the caller's list; no routing changes in this call. The target is the
// real socket, so over the link the source goes to the rack's link output and not to the surface
// connector's own socket.
void cSocketProxy::AddSetOutputSourceTask(cAudioSendPoint *source,
                                          QList<cAudioSendReceivePointManager::sASRPMTask> &tasks) const
{
    const cAudioSendReceivePointManager *points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    const cAudioReceivePoint *target = mRealSocket && !mRealSocket->IsInput() ? mRealSocket->GetReceivePoint() : nullptr;
    // The tests run left to right, so `points` is known to be set before its unassigned point is
    // asked for. That point is refused as a target because it stands for having no output.
    if (!points || !source || !target || target == points->GetUnassignedReceivePoint())
    {
        ERR_TRACE("Output source of %s not set", qPrintable(GetName()));
        return;
    }
    tasks.append(points->CreateTaskSetTargetToHaveSource(target->GetTargetType(), target->GetTargetNumber(),
                                                         source->GetSourceType(), source->GetSourceNumber()));
}

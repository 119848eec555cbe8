/*
 * Carries box statuses from the dispatch thread to the position objects and sockets of the GUI
 * thread. EntrypointMessage lets the base class take a message, while the Inform hooks note the
 * sockets the box served and what has changed. It then queues one update with copies of all that,
 * which ShowSockets and ShowStatus work through. A hub change queues a second call behind it for
 * the option-card model. Redundancy takes a separate way: a parameter link made by
 * CreateRedundancyAssignments brings it to EntrypointMessage, which signals it through the
 * position objects.
 */
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"
#include "QVTCommon/TouchScreen/StrondUtils.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdio>

namespace TouchScreenStrondStatusManagerDetail
{
// A WK3612 takes both links: its second half carries the first names.
constexpr UBYTE WK36_RENAMED[][2] = {{4, 0}, {6, 2}};
// Slots 0 to 7 are the ones below FIRST_HUB_POSITION, so hubs are not told of the redundancy.
constexpr UBYTE FIRST_BOX_OF_THE_REDUNDANCY = 0;
constexpr UBYTE LAST_BOX_OF_THE_REDUNDANCY = 7;

// The rack's ports 1 to 3 and the surface's 4 and 5.
bool IsOptionCardLocation(int location)
{
    return (location >= int(cStrondStatusManager::LOCATION_VODAZUV_PORT_1) &&
            location <= int(cStrondStatusManager::LOCATION_VODAZUV_PORT_3)) ||
           location == cStrondStatusManager::LOCATION_SURFACE_PORT_4 ||
           location == cStrondStatusManager::LOCATION_SURFACE_PORT_5;
}
} // namespace TouchScreenStrondStatusManagerDetail

using namespace TouchScreenStrondStatusManagerDetail;

cTouchScreenStrondStatusManager::cTouchScreenStrondStatusManager(int location, const char *name)
    : cTouchScreenStrondStatusManager(location, name, sPeers(), nullptr)
{
}

// The position objects must exist before RefreshAliases, which calls each of them. They are
// children of this object, so Qt deletes them with it.
cTouchScreenStrondStatusManager::cTouchScreenStrondStatusManager(int location, const char *name, const sPeers &peers,
                                                                 QObject *parent)
    : QObject(parent)
    , cStrondStatusManager(this, location, name, NUMBER_OF_PARAMETERS)
    , mPeers(peers)
    , mSockets(peers.mSockets)
    , mCards(peers.mOptionCards)
{
    for (UBYTE position = 0; position < NUMBER_OF_BOX_SLOTS; ++position)
        mDevices[position] = new cStrondDeviceStatus(position, this);
    RefreshAliases();
    // Makes the link at once if the card type is already known; otherwise PortBCardIDDiscovered
    // makes it later.
    CreateRedundancyAssignments();
    if (mPeers.mProxies != nullptr)
    {
        // The signal brings only later changes, so the present connection is fetched by hand.
        cStrondStatusManager::ZorvaneConnection.store(int(mPeers.mProxies->GetZorvaneConnection()));
        connect(mPeers.mProxies, &cSocketProxyManager::TopologyChanged, this,
                &cTouchScreenStrondStatusManager::TopologyChanged);
    }
    if (mPeers.mOptionCards != nullptr)
        connect(mPeers.mOptionCards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                &cTouchScreenStrondStatusManager::PortBCardIDDiscovered);
}

cTouchScreenStrondStatusManager::~cTouchScreenStrondStatusManager()
{
    // The holder deletes it under the dispatch lock: the router lets go of
    // it before its QObject part and its positions' objects go.
    Unregister();
}

cStrondDeviceStatus *cTouchScreenStrondStatusManager::GetDeviceStatusObject(UBYTE position) const
{
    return position < NUMBER_OF_BOX_SLOTS ? mDevices[position] : nullptr;
}

// A box that is not present gives PRODUCT_NONE even if its object still holds a type, and so does
// a position out of range.
ULONG cTouchScreenStrondStatusManager::GetAudioRackProductTypeShown(UBYTE position) const
{
    const cStrondDeviceStatus *device = GetDeviceStatusObject(position);
    return device != nullptr && device->IsPresent() ? ULONG(device->GetProductType()) : ULONG(PRODUCT_NONE);
}

bool cTouchScreenStrondStatusManager::HasPXHubsConnected() const
{
    for (UBYTE position = FIRST_HUB_POSITION; position < NUMBER_OF_BOX_SLOTS; ++position)
        if (mDevices[position]->IsPresent())
            return true;
    return false;
}

// Only the hub positions, 8 and up, are searched, so a WK3612 reported in a lower slot would not
// count.
bool cTouchScreenStrondStatusManager::HasWK36Connected() const
{
    for (UBYTE position = FIRST_HUB_POSITION; position < NUMBER_OF_BOX_SLOTS; ++position)
        if (mDevices[position]->IsPresent() && mDevices[position]->GetProductType() == PRODUCT_WK3612)
            return true;
    return false;
}

// Only the first location counts, even when the manager serves several.
int cTouchScreenStrondStatusManager::GetSocketIOPort() const
{
    return mPeers.mSocketLocations.isEmpty() ? -1 : cSocket::LocationToIOPort(mPeers.mSocketLocations.first());
}

bool cTouchScreenStrondStatusManager::IsPXLinkCard() const
{
    // The location is checked first, so only option-card ports are turned into a port number.
    if (!IsOptionCardLocation(GetLocation()) || mCards.isNull())
        return false;
    const int port = StrondUtils::GetIOPortNumberForStrondLocation(eStrondLocation(GetLocation()));
    return mCards->GetOptionCardType(UBYTE(port)) == OPTION_CARD_PX_LINK;
}

// Links the PX Link card's redundancy to this object's P_REDUNDANCY, so that its value arrives in
// EntrypointMessage. Without such a card in the port it does nothing.
void cTouchScreenStrondStatusManager::CreateRedundancyAssignments()
{
    if (!IsPXLinkCard())
        return;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, no PX Link redundancy", GetName());
        return;
    }
    const int port = StrondUtils::GetIOPortNumberForStrondLocation(eStrondLocation(GetLocation()));
    const std::string &prefix = IsVodazuvStrondLocation(GetLocation()) ? mPeers.mRackPrefix : mPeers.mSurfacePrefix;
    char card[128];
    // Ports count from 0 and the card names from 1: port 3 gives the name with 4.
    std::snprintf(card, sizeof card, OptionCardProtocol::PX_LINK_CARD_NAME, port + 1);
    sParameterLinkingCommand command;
    if (!command.SetSourcePath((prefix + card).c_str()) || !command.SetDestinationPath(GetName()))
        return;
    command.mSourceParam = OptionCardProtocol::PX_LINK_CARD_P_DUAL_REDUNDANCY;
    command.mDestParam = P_REDUNDANCY;
    command.mSync = 1;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cTouchScreenStrondStatusManager::PortBCardIDDiscovered(UBYTE Port)
{
    if (!IsOptionCardLocation(GetLocation()))
        return;
    // The signal comes for any port; only this location's own leads to a link.
    if (int(Port) == StrondUtils::GetIOPortNumberForStrondLocation(eStrondLocation(GetLocation())))
        CreateRedundancyAssignments();
}

void cTouchScreenStrondStatusManager::TopologyChanged(eZorvaneConnection NewZorvaneConnection)
{
    cStrondStatusManager::ZorvaneConnection.store(int(NewZorvaneConnection));
}

// Joins the locations' lists in their given order, and a box's start position indexes the joined
// list. If the first location gives 16 sockets, index 18 is the third socket of the second.
// Without a socket model the list is empty and ShowSockets touches nothing.
QList<cSocket *> cTouchScreenStrondStatusManager::GetSockets(cSocket::eDirection direction) const
{
    QList<cSocket *> sockets;
    if (mSockets.isNull())
        return sockets;
    for (cSocket::eSocketLocation location : mPeers.mSocketLocations)
        sockets.append(mSockets->GetSockets(location, direction));
    return sockets;
}

void cTouchScreenStrondStatusManager::InformSockets(UBYTE DeviceID)
{
    if (DeviceID >= NUMBER_OF_BOX_SLOTS)
    {
        ERR_TRACE("%s: no box slot %d", GetName(), int(DeviceID));
        return;
    }
    const sStrondDeviceStatus record = GetDeviceStatus(DeviceID);
    // The run comes from the record itself, so a box that is absent has no run and its sockets
    // stay as they are. ReSyncAllDevices clears them beforehand for that reason.
    ShowSockets(record, RunOf(record));
}

// An absent box gets PRODUCT_NONE whatever type its record still names, which leaves it without
// sockets.
cTouchScreenStrondStatusManager::sSocketRun cTouchScreenStrondStatusManager::RunOf(const sStrondDeviceStatus &record)
{
    return {record.mInputStart, record.mOutputStart, record.mPresent ? record.mProductType : ULONG(PRODUCT_NONE)};
}

// The run says which sockets to tell and the record says what to tell them. The two may stem from
// different moments: a box that has gone comes with its earlier run, and that is how its sockets
// turn absent.
void cTouchScreenStrondStatusManager::ShowSockets(const sStrondDeviceStatus &record, const sSocketRun &run)
{
    const ULONG type = run.mProductType;
    // Unknown products and those without local I/O have no sockets to show; this also stops the
    // empty run.
    if (GetAudioRackDevice(type) == nullptr || !HasLocalIO(type))
        return;
    struct sRun
    {
        cSocket::eDirection mDirection;
        int mStart;
        int mLength;
        int mPerCard;
    };
    const sRun runs[] = {{cSocket::Input, run.mInputStart, GetNumberOfInputs(type), GetNumberOfInputsPerCard(type)},
                         {cSocket::Output, run.mOutputStart, GetNumberOfOutputs(type), GetNumberOfOutputsPerCard(type)}};
    for (const sRun &each : runs)
    {
        // With start 24, length 16 and 32 sockets, end is 32 and k runs from 0 to 7.
        const QList<cSocket *> sockets = GetSockets(each.mDirection);
        // The run stops where the location's sockets end.
        const int end = std::min(each.mStart + each.mLength, int(sockets.size()));
        for (int k = 0; each.mStart + k < end; ++k)
        {
            cSocket *socket = sockets[each.mStart + k];
            if (!record.mPresent)
            {
                socket->StrondDeviceChanged(false, 0);
                continue;
            }
            // With 4 sockets per card, k = 9 lies on card 2. The upper limit keeps the index
            // inside mCardIds, and a product with 0 per card uses card 0 instead of dividing by
            // zero.
            const int card = each.mPerCard > 0 ? std::min(k / each.mPerCard, CARDS_PER_BOX - 1) : 0;
            socket->StrondDeviceChanged(true, record.mCardIds[card]);
        }
    }
}

void cTouchScreenStrondStatusManager::ReSyncAllDevices()
{
    // Clearing has to come first: run after the loop below, it would wipe out the boxes just
    // shown.
    for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output})
        for (cSocket *socket : GetSockets(direction))
            socket->StrondDeviceChanged(false, 0);
    for (UBYTE id = 0; id < NUMBER_OF_BOX_SLOTS; ++id)
        InformSockets(id);
}

void cTouchScreenStrondStatusManager::NotifyOptionCards()
{
    // Told once the positions' objects show the hubs' new status.
    mHubsChanged = true;
}

void cTouchScreenStrondStatusManager::InformPresentChanged(UBYTE slot)
{
    // Nothing is marked for the other slots here; InformStatusChanged marks the sockets for any
    // slot.
    if (IsHub(slot))
        NotifyOptionCards();
}

void cTouchScreenStrondStatusManager::InformBoardIdChanged(UBYTE slot)
{
    if (IsHub(slot))
        NotifyOptionCards();
    else
        mSocketsChanged = true;
}

void cTouchScreenStrondStatusManager::InformIOCardsChanged(UBYTE slot)
{
    if (IsHub(slot))
        NotifyOptionCards();
    else
        mSocketsChanged = true;
}

void cTouchScreenStrondStatusManager::InformStatusChanging(UBYTE slot)
{
    // The record is still the old one: the run of sockets the box served.
    mLeftRun = RunOf(GetDeviceStatus(slot));
}

void cTouchScreenStrondStatusManager::InformStatusChanged(UBYTE)
{
    mSocketsChanged = true;
}

void cTouchScreenStrondStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == P_REDUNDANCY)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: redundancy without its byte", GetName());
            return;
        }
        const bool mode = message.GetDataBufferUBYTE(0) != 0;
        // A repeated mode is dropped, so the signals go out only on a real change.
        if (mode == mRedundancyMode)
            return;
        mRedundancyMode = mode;
        for (UBYTE slot = FIRST_BOX_OF_THE_REDUNDANCY; slot <= LAST_BOX_OF_THE_REDUNDANCY; ++slot)
            emit mDevices[slot]->RedundantModeChanged(mode);
        return;
    }
    // The hooks called from here fill mLeftRun, mSocketsChanged and mHubsChanged, which are read
    // below.
    cStrondStatusManager::EntrypointMessage(message);
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + NUMBER_OF_BOX_SLOTS)
        return;
    const UBYTE position = UBYTE(message.mMethod - PARAMETER_BASE);
    // A copy of the record as it now stands goes to the GUI thread, with
    // the run of sockets the box served before the message: the sockets are
    // told from the copy, never from the record this thread goes on
    // changing (read there, a box that went could be shown as it was).
    const sStrondDeviceStatus status = GetDeviceStatus(position);
    const sSocketRun left = mLeftRun;
    // Unmarked sockets get the default run, which has no product and makes ShowSockets return at
    // once.
    const sSocketRun served = mSocketsChanged ? RunOf(status) : sSocketRun();
    // Reset for the next message, which may concern another box; a run left over would be told
    // from the wrong record.
    mLeftRun = sSocketRun();
    mSocketsChanged = false;
    // With this object as context, Qt drops the queued call if the manager is deleted first. The
    // lambda holds only copies apart from this, so later messages cannot alter what it shows.
    QMetaObject::invokeMethod(
        this,
        [this, position, status, left, served] {
            ShowSockets(status, left);
            ShowSockets(status, served);
            ShowStatus(position, status);
        },
        Qt::QueuedConnection);
    const int port = GetSocketIOPort();
    // Without a card model or a socket location there is nobody to tell, and the mark stays set.
    if (!mHubsChanged || mCards.isNull() || port < 0)
        return;
    mHubsChanged = false;
    // Qt delivers queued calls to one object in order, so this one runs after the status update
    // above. The guarded pointer covers a card model deleted in between.
    QPointer<cUIOptionCardManager> cards(mCards);
    QMetaObject::invokeMethod(
        this,
        [cards, port] {
            if (cards)
                emit cards->NotifyZorvaneOptionCardTxFormatChanged(UBYTE(port));
        },
        Qt::QueuedConnection);
}

void cTouchScreenStrondStatusManager::RefreshAliases()
{
    const bool wk36 = HasWK36Connected();
    for (UBYTE position = 0; position < NUMBER_OF_BOX_SLOTS; ++position)
    {
        // With a WK3612 connected, position 4 takes the name of 0 and position 6 that of 2; the
        // others keep their own.
        UBYTE named = position;
        for (const auto &renamed : WK36_RENAMED)
            if (wk36 && renamed[0] == position)
                named = renamed[1];
        mDevices[position]->SetAlias(StrondUtils::GetStrondDeviceString(eStrondLocation(GetLocation()),
                                                                        eStrondDevice(named)));
    }
}

void cTouchScreenStrondStatusManager::ShowStatus(UBYTE position, const sStrondDeviceStatus &status)
{
    // Read before Apply so that the signal marks only the first hub coming or the last one going.
    // A second hub changes nothing here.
    const bool hubs = HasPXHubsConnected();
    mDevices[position]->Apply(status);
    // Needs the applied status, because a WK3612 that comes or goes in a hub position renames
    // other positions.
    RefreshAliases();
    if (HasPXHubsConnected() != hubs)
        emit HasPXHubsConnectedChanged();
}

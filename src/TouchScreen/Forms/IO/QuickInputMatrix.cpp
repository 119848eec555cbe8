/*
 * Patches input channels, and the mixes' external inputs, to input sockets. The constructor fixes
 * the order of the channel and socket tabs, and AnyInputABCDUpdate shows or hides the tabs for
 * sources B to D. Patch requests come in through assign, with a row, or AssignForSquish, with
 * plain numbers; both compare with the present patch, move a stereo channel to an even socket and
 * hand the sources for both legs to cChannelIORow::SetChannelSource. Changes are shown separately:
 * a row's AssignedChanged signal leads to InputAssignedChanged, which places its cell.
 */
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QCoreApplication>

namespace QuickInputMatrix
{
// Upper bounds that AssignForSquish tests before it casts its unsigned numbers to narrower types.
constexpr int LAST_STRIP_TYPE = 18;
constexpr int LAST_INPUT_INDEX = 127;

cAudioSendReceivePointManager *Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

// The send point that stands for "no patch". It is null when there is no point manager, so callers
// that compare with it also test for a null source.
cAudioSendPoint *Unassigned()
{
    cAudioSendReceivePointManager *points = Points();
    return points ? points->GetUnassignedSendPoint() : nullptr;
}

cSocketProxyList *InputSockets(cSocket::eSocketLocation location)
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return proxies ? proxies->GetInputSockets(location) : nullptr;
}

cActiveInputChannelManager *ActiveInputs()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder->GetHeld<cActiveInputChannelManager>(cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER);
}

// The source selection a group patches: B to D for their groups, A for
// every other (the current source is A while selection is off).
eActiveInputSource SourceOfGroup(ePatchScreenGroupings group)
{
    // Group B is 1 and becomes source 2, and D is 3 and becomes 4. The sum holds only while both
    // enums keep B to D in the same order, one apart.
    if (group >= PATCH_GROUP_INPUT_B && group <= PATCH_GROUP_INPUT_D)
        return eActiveInputSource(group + 1);
    return ACTIVE_INPUT_SOURCE_A;
}

cSocketProxy *ProxyAt(cSocket::eSocketLocation location, int index)
{
    const cSocketProxyList *list = InputSockets(location);
    // Every miss gives nullptr: no manager, no list, or an index outside it. Callers can therefore
    // step to a neighbouring socket with index - 1 or index + 1 without checking the range
    // themselves.
    return list && index >= 0 && index < list->Count() ? list->At(index) : nullptr;
}

cChannelIORow *ChannelRow(cIORow *row)
{
    return qobject_cast<cChannelIORow *>(row);
}
} // namespace QuickInputMatrix

cQuickInputMatrix::cQuickInputMatrix(QQuickItem *parent)
    : cQuickMatrix(PATCHING_MATRIX_INPUT, PERMISSION_30_INPUT_PATCHBAY, parent)
{
    setObjectName(QStringLiteral("QuickInputMatrix"));
    // Group A gets id 0 and must stay ahead of B to D, because AnyInputABCDUpdate falls back to
    // A's tab while it walks the later ones.
    const ePatchScreenGroupings groups[] = {PATCH_GROUP_INPUT_A, PATCH_GROUP_INPUT_B, PATCH_GROUP_INPUT_C,
                                            PATCH_GROUP_INPUT_D, PATCH_GROUP_MIX_EXT_IN};
    int id = 0;
    for (const ePatchScreenGroupings group : groups)
        mChannelTabs.insert(id++, group);
    InitChannelTabModel();
    // The rack's locations first, then the surface's; the personal-monitor
    // outputs have no inputs.
    const cSocket::eSocketLocation locations[] = {
        cSocket::LOC_VODAZUV_LOCAL,     cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34,
        cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_IO_PORT_B, cSocket::LOC_VODAZUV_IO_PORT_C,
        cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_STROND,    cSocket::LOC_SURFACE_IO_PORT_A,
        cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    id = 0;
    for (const cSocket::eSocketLocation location : locations)
        mSocketTabs.insert(id++, location);
    InitSocketTabModel();
}

cQuickInputMatrix::~cQuickInputMatrix()
{
    // A virtual call in a destructor runs this class's own version, so the cells are cleaned up
    // before the base class is torn down.
    CleanupCells();
}

void cQuickInputMatrix::updateChildren()
{
    cQuickMatrix::updateChildren();
    cActiveInputChannelManager *active = QuickInputMatrix::ActiveInputs();
    // The unique connection lets updateChildren run again without the slot being called twice for
    // one signal.
    if (active)
        connect(active, &cActiveInputChannelManager::AnyInputABCDUpdate, this, &cQuickInputMatrix::AnyInputABCDUpdate,
                Qt::UniqueConnection);
    // The present state is applied at once, since the signal reports only later changes. A missing
    // manager counts as no active B to D inputs.
    AnyInputABCDUpdate(active && active->IsAnyABCDInputsActive());
}

void cQuickInputMatrix::AnyInputABCDUpdate(bool Active)
{
    cTabModel *tabs = channelTabModel();
    int index = 0;
    int firstTab = -1;
    // The index advances with the iterator even when an entry is skipped, so the tab model must
    // list its tabs in the order of mChannelTabs.
    for (auto it = mChannelTabs.constBegin(); it != mChannelTabs.constEnd(); ++it, ++index)
    {
        cTabInfo *tab = tabs ? tabs->get(index) : nullptr;
        if (!tab)
            continue;
        const ePatchScreenGroupings group = it.value();
        if (group == PATCH_GROUP_INPUT_A)
        {
            firstTab = it.key();
            // The tab carries the group's own name while the alternative sources are in use, and
            // plain "Input" when A is the only one offered.
            tab->setName(Active ? cIORow::GetChannelTypeName(PATCH_GROUP_INPUT_A)
                                : QCoreApplication::translate("cQuickInputMatrix", "Input"));
            continue;
        }
        // The external-input tab is left alone, and so is a tab whose visibility is already right,
        // so the switching below happens only on a real change.
        if (group < PATCH_GROUP_INPUT_B || group > PATCH_GROUP_INPUT_D || tab->visible() == Active)
            continue;
        tab->setVisible(Active);
        const cPatchingMatrixRowHeaderRegion *region = GetRowHeaderRegion(group);
        // A tab that was just hidden may still have its rows on show. In radio mode, switching on
        // A's tab takes its place; otherwise the hidden tab itself is switched off. With B showing
        // in radio mode, for example, B's tab is hidden and tab 0 activated.
        if (Active || !region || !region->Active())
            continue;
        if (IsRadioMode() && firstTab >= 0)
            channelTypeTabActivated(firstTab, true, false);
        else
            channelTypeTabActivated(it.key(), false, false);
    }
    // Outside radio mode, the loop may have switched off the last tab in use; A is then switched
    // on so that the matrix still has rows.
    if (!Active && !IsRadioMode() && GetActiveChannelTabCount() <= 0 && firstTab >= 0)
        channelTypeTabActivated(firstTab, true, false);
}

void cQuickInputMatrix::CreateCells()
{
    // qAsConst keeps the range loop from detaching the shared Qt container.
    for (const ePatchScreenGroupings group : qAsConst(mChannelTabs))
        for (cChannelIORow *row : mCells.Create(group))
            connect(row, &cIORow::AssignedChanged, this, &cQuickInputMatrix::InputAssignedChanged);
    TRACE("Input patching matrix: %d rows, %d socket tabs", mCells.Count(), mSocketTabs.size());
}

void cQuickInputMatrix::CleanupCells()
{
    mCells.Cleanup();
}

void cQuickInputMatrix::InputAssignedChanged(bool Assigned)
{
    // sender() names the row, so this works only as a slot run by a row's signal, not as a plain
    // call.
    auto *row = qobject_cast<cIORow *>(sender());
    // Read before Place, which can move the cell; the comparison further down needs the old
    // socket.
    const cSocketProxy *before = mCells.Shown(row);
    if (!mCells.Place(row, Assigned))
        return;
    const cSocketProxy *after = mCells.Shown(row);
    // The channel tells of every patch update; only a cell that moved is news.
    if (after == before)
        return;
    TRACE("Input patching matrix: %s %s %s", qPrintable(cIORow::GetChannelTypeName(row->Grouping())),
          qPrintable(row->Name()), after ? qPrintable(QStringLiteral("fed from ") + after->GetName()) : "unpatched");
}

cAudioSendPoint *cQuickInputMatrix::SendPointOf(const cSocketProxy *socket)
{
    // A proxy may have no real socket behind it. The crosspoint tests take such a proxy as the
    // "unpatched" choice.
    const cSocket *real = socket ? socket->GetRealSocket() : nullptr;
    return real ? real->GetSendPoint() : nullptr;
}

void cQuickInputMatrix::TraceFXOrPAFL(const cChannel *channel, const char *operation)
{
    // This only logs; the caller carries on with its lookup or patch.
    if (channel && (channel->IsFXSend() || channel->IsPAFL()))
        ERR_TRACE("cQuickInputMatrix:%s incorectly asking an FX/PAFL for GetInputSource", operation);
}

cSocketProxy *cQuickInputMatrix::lookupRowAssignment(cIORow *Row)
{
    cChannelIORow *row = QuickInputMatrix::ChannelRow(Row);
    if (!row)
        return nullptr;
    TraceFXOrPAFL(row->GetChannel(), "lookupRowAssignment");
    if (!row->GetChannel()->HasInputAssigned())
        return nullptr;
    return row->lookupAssignment();
}

QString cQuickInputMatrix::lookupAssignmentString(cIORow *Row)
{
    cChannelIORow *row = QuickInputMatrix::ChannelRow(Row);
    if (!row)
        return QString();
    const cChannel *channel = row->GetChannel();
    TraceFXOrPAFL(channel, "lookupAssignmentString");
    if (!channel->HasInputAssigned())
        return QString();
    const cAudioSendPoint *left = row->GetInputSource();
    const QString leftText = left ? left->GetDescription() : QString();
    if (!channel->IsStereo())
        return leftText;
    const cChannel *partner = channel->GetPairedChannel();
    // Groups A to D are 0 to 3, and for those the partner is asked for the source of the row's own
    // group. Any other row uses the partner's current input source. Without a partner, the
    // right-hand text stays empty.
    const cAudioSendPoint *right =
        partner ? (row->Grouping() <= PATCH_GROUP_INPUT_D && channel->IsInput()
                       ? partner->GetInputChannelSource(QuickInputMatrix::SourceOfGroup(row->Grouping()))
                       : partner->GetInputSource())
                : nullptr;
    return tr("Left: %1\nRight: %2").arg(leftText, right ? right->GetDescription() : QString());
}

bool cQuickInputMatrix::CrosspointAssigned(cIORow *Row, cSocketProxy *Socket)
{
    cChannelIORow *row = QuickInputMatrix::ChannelRow(Row);
    if (!row || !Socket)
        return false;
    TraceFXOrPAFL(row->GetChannel(), "CrosspointAssigned");
    const cAudioSendPoint *source = row->GetInputSource();
    // A socket with nothing real behind it counts as assigned when the row has no source or the
    // unassigned one.
    if (!Socket->GetRealSocket())
        return !source || source == QuickInputMatrix::Unassigned();
    return source == SendPointOf(Socket);
}

bool cQuickInputMatrix::CrosspointAssignedByChannel(cChannel *channel, cSocketProxy *socket,
                                                    eActiveInputSource source)
{
    if (!channel || !socket)
        return false;
    TraceFXOrPAFL(channel, "CrosspointAssignedByChannel");
    // Only input channels keep separate sources A to D; for other channels the source argument has
    // no effect.
    const cAudioSendPoint *current =
        channel->IsInput() ? channel->GetInputChannelSource(source) : channel->GetInputSource();
    if (!socket->GetRealSocket())
        return !current || current == QuickInputMatrix::Unassigned();
    return current == SendPointOf(socket);
}

cSocketProxy *cQuickInputMatrix::StereoAdjusted(const cChannel *channel, cSocketProxy *socket)
{
    if (!channel->IsStereo() || !socket)
        return socket;
    const cSocket *real = socket->GetRealSocket();
    // Whether the socket is odd is judged by the real socket where there is one, but the step back
    // is made in the proxy list. Proxy 3 standing for real socket 5 becomes proxy 2, while proxy 3
    // standing for real socket 4 stays.
    const int index = real ? real->GetSocketIndex() : socket->GetSocketIndex();
    if (index % 2 == 0)
        return socket;
    cSocketProxy *even = QuickInputMatrix::ProxyAt(cSocket::eSocketLocation(socket->GetProxyKey().mLocation),
                                                  socket->GetSocketIndex() - 1);
    // If there is no proxy one place lower, as for proxy 0, the chosen socket is kept.
    return even ? even : socket;
}

// Patching a stereo channel takes the pair: the right leg is fed from the
// socket above the left one, and unpatching clears both.
namespace QuickInputMatrix
{
cAudioSendPoint *RightLegSource(const cChannel *channel, const cSocketProxy *left, cAudioSendPoint *leftSource)
{
    cAudioSendPoint *unassigned = Unassigned();
    // A mono channel has no right leg, and clearing the left one clears the right as well.
    if (!channel->IsStereo() || !left || leftSource == unassigned)
        return unassigned;
    // With the left leg on index 4, the right is fed from 5. If the left is the last socket of its
    // location, the lookup finds nothing and the right leg stays unassigned.
    const cSocketProxy *right =
        ProxyAt(cSocket::eSocketLocation(left->GetProxyKey().mLocation), left->GetSocketIndex() + 1);
    const cSocket *real = right ? right->GetRealSocket() : nullptr;
    cAudioSendPoint *point = real ? real->GetSendPoint() : nullptr;
    return point ? point : unassigned;
}

} // namespace QuickInputMatrix

void cQuickInputMatrix::assign(cIORow *Row, cSocketProxy *Socket, bool Assign)
{
    cChannelIORow *row = QuickInputMatrix::ChannelRow(Row);
    if (!row || !Socket)
        return;
    cChannel *channel = row->GetChannel();
    TraceFXOrPAFL(channel, "assign");
    // A request for the state that already holds ends here. Without this test, asking twice for
    // the same crosspoint would remove it, because the choice of source below works as a toggle.
    if (Assign == CrosspointAssigned(Row, Socket))
        return;
    cSocketProxy *socket = StereoAdjusted(channel, Socket);
    cAudioSendPoint *unassigned = QuickInputMatrix::Unassigned();
    cAudioSendPoint *point = SendPointOf(socket);
    // Assign is not looked at again. For a mono channel, switching on means the point differs from
    // the present source and is taken; switching off means they are equal and the result is
    // unassigned. A socket without a send point also unpatches.
    cAudioSendPoint *source = (!point || row->GetInputSource() == point) ? unassigned : point;
    cChannelIORow::SetChannelSource(channel, QuickInputMatrix::SourceOfGroup(row->Grouping()), source,
                                QuickInputMatrix::RightLegSource(channel, socket, source));
}

// Returns false when the numbers name nothing that can be patched, and true when the crosspoint
// already has the wanted state or the change was handed on.
bool cQuickInputMatrix::AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                        bool Assign, uint ActiveInputSource)
{
    // The limits come before the casts: a channel index of 256 would otherwise wrap to 0 in a
    // UBYTE and patch the wrong channel.
    if (ChannelType > uint(QuickInputMatrix::LAST_STRIP_TYPE) ||
        (ChannelType == uint(INPUT_CHANNEL) && ChannelIndex > uint(QuickInputMatrix::LAST_INPUT_INDEX)) ||
        ChannelIndex > 255)
        return false;
    const cChannelManager *manager = cUIManagerHolder::Instance()->GetChannelManager();
    cChannel *channel = manager ? manager->GetChannel(eChannelStripType(ChannelType), UBYTE(ChannelIndex)) : nullptr;
    // Besides input channels, only mix outputs are accepted.
    if (!channel || (ChannelType != uint(INPUT_CHANNEL) && !channel->IsMixOutput()))
        return false;
    if (SocketLocation == uint(cSocket::LOC_VODAZUV_VJ) || SocketLocation > uint(cSocket::LOC_VIRTUAL_SOUND_CHECK))
        return false;
    cSocketProxy *socket = QuickInputMatrix::ProxyAt(cSocket::eSocketLocation(SocketLocation), int(SocketIndex));
    if (!socket || SocketIndex > uint(INT_MAX))
        return false;
    // Any number outside B to D is taken as source A, not refused.
    const eActiveInputSource source = ActiveInputSource >= uint(ACTIVE_INPUT_SOURCE_B) &&
                                              ActiveInputSource <= uint(ACTIVE_INPUT_SOURCE_D)
                                          ? eActiveInputSource(ActiveInputSource)
                                          : ACTIVE_INPUT_SOURCE_A;
    if (Assign == CrosspointAssignedByChannel(channel, socket, source))
        return true;
    socket = StereoAdjusted(channel, socket);
    // SetChannelSource is given the left leg's source first, so a right-hand channel is replaced
    // by its partner before the present source is read.
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend() || channel->IsPAFL())
        return false;
    cAudioSendPoint *unassigned = QuickInputMatrix::Unassigned();
    cAudioSendPoint *point = SendPointOf(socket);
    const cAudioSendPoint *current = channel->IsInput() ? channel->GetInputChannelSource(source) : channel->GetInputSource();
    // The same toggle as in assign: a point that already feeds the channel is cleared, and a
    // different one replaces it.
    cAudioSendPoint *newSource = (!point || current == point) ? unassigned : point;
    cChannelIORow::SetChannelSource(channel, source, newSource,
                                    QuickInputMatrix::RightLegSource(channel, socket, newSource));
    return true;
}

cQuickMatrix::eDragDirection cQuickInputMatrix::GetDirectionFromAngle(double angle)
{
    // The tests run upwards, so each bound belongs to the band below it: -4 is up-left, -3
    // down-left, 1 still down and 7 up-right. Beyond 7 at one end, and from -7 at the other, the
    // result is up.
    if (angle <= -7)
        return DRAG_UP;
    if (angle <= -4)
        return DRAG_UP_LEFT;
    if (angle <= -1)
        return DRAG_DOWN_LEFT;
    if (angle <= 1)
        return DRAG_DOWN;
    if (angle <= 4)
        return DRAG_DOWN_RIGHT;
    if (angle <= 7)
        return DRAG_UP_RIGHT;
    return DRAG_UP;
}

/*
 * Patches input channels to virtual sound-check sockets and answers which crosspoints are set. A
 * user's request enters through requestAssign, which patches at once or first asks for
 * confirmation; assign then clears the send points of the sockets involved and sets the channel's
 * virtual input source. It moves no cells itself: the AssignedChanged signal of a created row
 * leads to the slot that places that row's cell. The helpers in the namespace turn a socket proxy
 * into its send point, with null for a missing step. Within a pair of sockets the even index is
 * the left one, the odd index the right one.
 */
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"

#include <QStringList>
#include <QVariant>

#include <climits>

namespace QuickVirtualSoundCheckMatrix
{
// The macro only marks the text for translation; tr() in requestAssign looks it up, so the context
// named here must stay equal to the class name.
const char *const BREAK_TEXT = QT_TRANSLATE_NOOP("cQuickVirtualSoundCheckMatrix",
                                                 "This assignment will break the following existing assignments:\n"
                                                 "%1\n\nDo you want to reassign?");

cAudioSendReceivePointManager *Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

const cSocketProxyList *VirtualInputs()
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return proxies ? proxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK) : nullptr;
}

// The input socket next to `socket` in its location, `offset` along.
cSocketProxy *Neighbour(const cSocketProxy *socket, int offset)
{
    // The bounds check lets callers step off either end: offset -1 from index 5 gives socket 4,
    // while from index 0 it gives null.
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const cSocketProxyList *list =
        proxies ? proxies->GetInputSockets(cSocket::eSocketLocation(socket->GetProxyKey().mLocation)) : nullptr;
    const int index = socket->GetSocketIndex() + offset;
    return list && index >= 0 && index < list->Count() ? list->At(index) : nullptr;
}

// Accepts null and passes it on, so the result of Neighbour() can be handed over unchecked.
cAudioSendPoint *SendPointOf(const cSocketProxy *socket)
{
    const cSocket *real = socket ? socket->GetRealSocket() : nullptr;
    return real ? real->GetSendPoint() : nullptr;
}

bool IsFXOrPAFL(const cChannel *channel)
{
    return channel && (channel->IsFXSend() || channel->IsPAFL());
}

// Only reports; the callers carry on with their lookup afterwards.
void TraceFXOrPAFL(const cChannel *channel, const char *text)
{
    if (IsFXOrPAFL(channel))
        ERR_TRACE("%s", text);
}

// Takes the socket away from whatever it feeds, as its own patch task.
void Clear(const cSocketProxy *socket)
{
    // A null socket, or one without a send point, makes this a no-op, which assign relies on at
    // the ends of the socket list.
    cAudioSendReceivePointManager *points = Points();
    cAudioSendPoint *point = SendPointOf(socket);
    if (points && point)
        points->PerformTask({cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT, nullptr, point});
}

// Whether the socket feeds the right half of a stereo pair.
bool FeedsRightOfPair(const cSocket &socket)
{
    // Looks at the first receive point only. The parent type is tested before the cast, so a point
    // that belongs to something other than a channel answers false.
    const cAudioSendPoint *point = socket.GetSendPoint();
    const cAudioReceivePoint *first = point ? point->GetFirstReceivePoint() : nullptr;
    if (!first || first->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return false;
    const auto *channel = dynamic_cast<const cChannel *>(first->GetParent());
    return channel && channel->IsStereo() && !channel->IsLeftHandSide();
}

QString DescriptionOf(const cAudioSendPoint *point)
{
    return point ? point->GetDescription() : QString();
}
} // namespace QuickVirtualSoundCheckMatrix

using namespace QuickVirtualSoundCheckMatrix;

cQuickVirtualSoundCheckMatrix::cQuickVirtualSoundCheckMatrix(QQuickItem *parent)
    : cQuickMatrix(PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PERMISSION_41_VIRTUAL_SOUNDCHECK, parent)
{
    setObjectName(QStringLiteral("cQuickVirtualSoundCheckMatrix"));
    mChannelTabs.insert(0, PATCH_GROUP_INPUT_CHANNELS);
    InitChannelTabModel();
    mSocketTabs.insert(0, cSocket::LOC_VIRTUAL_SOUND_CHECK);
    InitSocketTabModel();
}

cQuickVirtualSoundCheckMatrix::~cQuickVirtualSoundCheckMatrix()
{
    // A virtual call made in a destructor runs this class's own version, and mCells still exists
    // at this point because members are destroyed after the body.
    CleanupCells();
}

void cQuickVirtualSoundCheckMatrix::CreateCells()
{
    // Each row is connected as it is created, since the slot depends on the row being the sender.
    for (const ePatchScreenGroupings group : qAsConst(mChannelTabs))
        for (cChannelIORow *row : mCells.Create(group))
            connect(row, &cIORow::AssignedChanged, this, &cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged);
    const cSocketProxyList *sockets = VirtualInputs();
    TRACE("Virtual sound-check patching matrix: %d rows, %d sockets", mCells.Count(), sockets ? sockets->Count() : 0);
}

void cQuickVirtualSoundCheckMatrix::CleanupCells()
{
    mCells.Cleanup();
}

void cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged(bool Assigned)
{
    // sender() is valid only while a signal is being delivered, so this slot has to be reached
    // through the connection and not by a direct call.
    mCells.Place(qobject_cast<cIORow *>(sender()), Assigned);
}

cSocketProxy *cQuickVirtualSoundCheckMatrix::lookupRowAssignment(cIORow *Row)
{
    auto *row = qobject_cast<cChannelIORow *>(Row);
    if (!row)
        return nullptr;
    TraceFXOrPAFL(row->GetChannel(), "cQuickVirtualSoundCheckMatrix::lookupRowAssignment incorrectly asking an FX/PAFL "
                                     "for GetInputSource");
    if (!row->GetChannel()->HasVirtualInputAssigned())
        return nullptr;
    return row->lookupAssignment();
}

QString cQuickVirtualSoundCheckMatrix::lookupAssignmentString(cIORow *Row)
{
    auto *row = qobject_cast<cChannelIORow *>(Row);
    if (!row)
        return QString();
    const cChannel *channel = row->GetChannel();
    TraceFXOrPAFL(channel, "cQuickVirtualSoundCheckMatrix::lookupAssignmentString incorrectly asking an FX/PAFL for "
                           "GetInputSource");
    if (!channel->HasVirtualInputAssigned())
        return QString();
    const QString left = DescriptionOf(channel->GetVirtualInputSource());
    if (!channel->IsStereo())
        return left;
    const cChannel *partner = channel->GetPairedChannel();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the left description
    // stays as text. A stereo channel without a partner gets an empty right side.
    return tr("Left: %1\nRight: %2").arg(left, DescriptionOf(partner ? partner->GetVirtualInputSource() : nullptr));
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssigned(cIORow *Row, cSocketProxy *Socket)
{
    auto *row = qobject_cast<cChannelIORow *>(Row);
    if (!row)
        return false;
    TraceFXOrPAFL(row->GetChannel(),
                  "cQuickVirtualSoundCheckMatrix:CrosspointAssigned incorrectly asking an FX for GetInputSource");
    return CrosspointAssignedByChannel(row->GetChannel(), Socket);
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssignedByChannel(cChannel *channel, cSocketProxy *socket)
{
    if (!channel || !socket)
        return false;
    TraceFXOrPAFL(channel, "cQuickVirtualSoundCheckMatrix:CrosspointAssignedByChannel incorrectly asking an FX/PAFL "
                           "for GetInputSource");
    const cAudioSendPoint *current = channel->GetVirtualInputSource();
    const cSocket *real = socket->GetRealSocket();
    // A proxy without a real socket stands for "nothing assigned": it matches a channel that has
    // no source or has the unassigned send point.
    if (!real)
    {
        const cAudioSendReceivePointManager *points = Points();
        return !current || (points && current == points->GetUnassignedSendPoint());
    }
    const cAudioSendPoint *point = real->GetSendPoint();
    if (!point)
        return false;
    if (current == point)
        return true;
    // The right socket of a stereo channel's pair belongs to its cell too.
    const cChannel *partner = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    // With a stereo channel on sockets 4 and 5, asking for 5 finds the channel's own source on 4.
    // The answer is still true, because 5 is odd, the partner is fed by 5 and the channel by its
    // neighbour 4.
    return partner && real->GetSocketIndex() % 2 != 0 && partner->GetVirtualInputSource() == point &&
           current == SendPointOf(Neighbour(socket, -1));
}

void cQuickVirtualSoundCheckMatrix::assign(cIORow *Row, cSocketProxy *Socket, bool Assign)
{
    // Leaving early when the crosspoint is already as asked matters: the steps below toggle by the
    // present source and would undo an assignment that is repeated.
    auto *row = qobject_cast<cChannelIORow *>(Row);
    cAudioSendReceivePointManager *points = Points();
    // A socket without a send point can be nobody's virtual input.
    if (!row || !Socket || !points || (Assign && !SendPointOf(Socket)) || CrosspointAssigned(Row, Socket) == Assign)
        return;
    cChannel *channel = row->GetChannel();
    cSocketProxy *socket = Socket;
    const cSocket *real = Socket->GetRealSocket();
    // For sockets 4 and 5, a stereo channel dropped on 5 is patched from 4. A mono channel taking
    // 5 from a stereo pair has 4 cleared here and 5 further down, so no half pair remains.
    if (real && real->GetSocketIndex() % 2 != 0)
    {
        // A stereo channel takes the pair from its left socket; a mono one
        // taking the right socket of a stereo channel's pair breaks the pair.
        if (channel->IsStereo())
        {
            if (cSocketProxy *left = Neighbour(Socket, -1))
                socket = left;
        }
        else if (FeedsRightOfPair(*real))
            Clear(Neighbour(Socket, -1));
    }
    // A pair is patched through its left half, so a right half hands over to its partner; without
    // a partner it is patched itself.
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    TraceFXOrPAFL(channel, "cQuickVirtualSoundCheckMatrix::assign incorrectly asking an FX/PAFL for GetInputSource");
    cAudioSendPoint *unassigned = points->GetUnassignedSendPoint();
    cAudioSendPoint *point = SendPointOf(socket);
    // Chosen before the clears below, which can take the point from this very channel. If it were
    // compared afterwards, removing an assignment would no longer find the point in place and
    // would set it again.
    cAudioSendPoint *source = (!point || channel->GetVirtualInputSource() == point) ? unassigned : point;
    // No other channel keeps the sockets as its virtual input.
    Clear(socket);
    // A stereo channel also takes the next socket, so 5 is freed along with 4.
    if (channel->IsStereo())
        Clear(Neighbour(socket, 1));
    channel->SetVirtualInputSource(source, unassigned);
}

void cQuickVirtualSoundCheckMatrix::requestAssign(cIORow *Row, cSocketProxy *Socket, bool Assign)
{
    // Removing an assignment, or setting one that replaces nothing, needs no question.
    if (!Assign || !Reassigning(Row, Socket))
    {
        assign(Row, Socket, Assign);
        return;
    }
    const QString pairs = QStringLiteral(" \u2194 ");
    QStringList broken;
    // Up to two lines are collected: what the row loses here, and what the socket loses below.
    if (Row->Assigned())
        broken.append(Row->ShortName() + pairs + Row->AssignmentString());
    const cSocket *real = Socket->GetRealSocket();
    if (real && real->Assigned())
    {
        const cChannel *fed = real->GetChannel();
        // The name of the fed channel is preferred; the proxy's own description stands in when the
        // socket reports no channel.
        broken.append((fed ? fed->ShortName() : Socket->GetAssignmentsDescription()) + pairs + real->GetName());
    }
    const QString message = tr(BREAK_TEXT).arg(broken.join(QLatin1Char('\n')));
    // Nothing is patched until the answer comes back through confirmAssign.
    if (QObject *popup = AskToConfirm(Row, Socket))
        QMetaObject::invokeMethod(popup, "showConfirmationMessage", Q_ARG(QVariant, message),
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(Row))),
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(Socket))));
}

bool cQuickVirtualSoundCheckMatrix::AssignForSquish(uint ChannelIndex, uint SocketIndex, bool Assign)
{
    // Larger values would turn negative in the conversion to int, 2147483648 being the first of
    // them.
    if (ChannelIndex > uint(INT_MAX) || SocketIndex > uint(INT_MAX))
        return false;
    cIORow *row = RowToChannel(int(ChannelIndex));
    cSocketProxy *socket = ColumnToSocket(int(SocketIndex));
    if (!row || !socket)
        return false;
    assign(row, socket, Assign);
    // True means that the row and the socket were found; assign may still have left the patch as
    // it was.
    return true;
}

cQuickMatrix::eDragDirection cQuickVirtualSoundCheckMatrix::GetDirectionFromAngle(double angle)
{
    // Only diagonals: a drag maps successive channels to successive sockets.
    if (angle > 0)
        return angle <= 4 ? DRAG_DOWN_RIGHT : DRAG_UP_RIGHT;
    // Zero falls in with the negative angles. So 3 gives down-right and 10 up-right, while 0 and
    // -3 give down-left and -4 gives up-left.
    return angle <= -4 ? DRAG_UP_LEFT : DRAG_DOWN_LEFT;
}

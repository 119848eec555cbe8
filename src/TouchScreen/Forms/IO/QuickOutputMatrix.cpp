/*
 * Patches sources to output sockets and keeps each socket's cell on the row of its source.
 * Requests arrive as a row and socket through assign, or as plain numbers through the ForSquish
 * methods, and both end in OutputPatch::SetSource. No cell is touched on that path: the socket's
 * own change signal reaches OutputAssignmentChanged, which has mCells place the cell again through
 * PlaceCell. The lookups read the socket's current feed and hold no copy of it, so the socket
 * stays the one record of what is patched.
 */
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

namespace QuickOutputMatrix
{
constexpr uint PAFL_OUTPUTS = 2;
constexpr uint RACK_FX_OUTPUTS = cFXRack::NUMBER_OF_FX_UNITS * cFXUnitIORow::NUMBER_OF_FX_OUTS;
// Input channels have a tighter limit than the 255 that applies to the other kinds: index 127
// passes and 128 is refused.
constexpr uint LAST_INPUT_INDEX = 127;

// Strip kinds whose channels cannot feed an output from this matrix.
bool RefusedStripType(uint type)
{
    return type == NO_CHANNEL_STRIP || type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == FX_RETURN_CHANNEL || type == DCA_CHANNEL || type == MIDI_STRIP_CHANNEL;
}
} // namespace QuickOutputMatrix

cQuickOutputMatrix::cQuickOutputMatrix(QQuickItem *parent)
    : cQuickMatrix(PATCHING_MATRIX_OUTPUT, PERMISSION_31_OUTPUT_AND_FX_PATCHBAY, parent)
{
    // The tab maps are filled before the Init calls that build the tab models. Ids count up from 0
    // in list order, so the order of the array is the order of the tab ids.
    setObjectName(QStringLiteral("QuickOutputMatrix"));
    const ePatchScreenGroupings groups[] = {PATCH_GROUP_MIX_OUT, PATCH_GROUP_INPUT_DIRECT_OUT, PATCH_GROUP_RACK_FX,
                                            PATCH_GROUP_PAFL};
    int id = 0;
    for (const ePatchScreenGroupings group : groups)
        mChannelTabs.insert(id++, group);
    InitChannelTabModel();
    id = 0;
    for (const cSocket::eSocketLocation location : OutputPatch::Locations())
        mSocketTabs.insert(id++, location);
    InitSocketTabModel();
}

cQuickOutputMatrix::~cQuickOutputMatrix()
{
    // Must run here: once the base destructor runs, mCells is gone and a virtual call no longer
    // reaches this class.
    CleanupCells();
}

// Finds the row of the source feeding a socket by first asking what kind of object owns the feed,
// then searching that group's row header region. Null means no socket, no known source, or no row
// region to show it in.
cIORow *cQuickOutputMatrix::lookupSocketAssignment(cSocketProxy *Socket)
{
    const cSocket *real = Socket ? Socket->GetRealSocket() : nullptr;
    if (!real)
        return nullptr;
    cAudioSendPoint *feed = OutputPatch::FeedOf(Socket);
    switch (real->GetAudioPointParentType())
    {
    case AUDIO_POINT_PARENT_PAFL:
    {
        const cPatchingMatrixRowHeaderRegion *region = GetRowHeaderRegion(PATCH_GROUP_PAFL);
        auto *pafl = feed ? dynamic_cast<cPAFLObject *>(feed->GetParent()) : nullptr;
        return region && pafl ? region->RowFromData(pafl) : nullptr;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
    {
        const cPatchingMatrixRowHeaderRegion *region = GetRowHeaderRegion(PATCH_GROUP_RACK_FX);
        const auto *unit = feed ? dynamic_cast<const cFXUnit *>(feed->GetParent()) : nullptr;
        if (!region || !unit)
            return nullptr;
        // A unit fed out through neither of its outputs has no row.
        for (int side = 0; side < cFXUnitIORow::NUMBER_OF_FX_OUTS; ++side)
            if (unit->GetAudioSendPoint(UBYTE(side)) == feed)
                return region->RowFromRowNumber(unit->GetNumber() * cFXUnitIORow::NUMBER_OF_FX_OUTS + side);
        return nullptr;
    }
    case AUDIO_POINT_PARENT_CHANNEL:
    {
        cChannel *channel = real->GetChannel();
        if (!channel)
            return nullptr;
        // The group comes from the channel's strip type, so one parent kind covers rows on
        // different tabs, such as mixes and input direct outputs.
        const ePatchScreenGroupings group = cIORow::GetOutputPatchSourceType(channel->GetStripType());
        const cPatchingMatrixRowHeaderRegion *region = GetRowHeaderRegion(group);
        if (!region)
        {
            ERR_TRACE("lookupSocketAssignment failed for %s, assignment was: %s", qPrintable(Socket->GetName()),
                      channel->GetChannelTypeShortName());
            return nullptr;
        }
        return region->RowFromData(channel);
    }
    default:
        return nullptr;
    }
}

cSocketProxy *cQuickOutputMatrix::lookupRowAssignment(cIORow *)
{
    // A source may feed many sockets: no one socket answers for a row.
    return nullptr;
}

// Compares the row's source with the socket's feed directly, without looking up a row region, so
// it does not depend on where a cell is placed.
bool cQuickOutputMatrix::CrosspointAssigned(cIORow *Row, cSocketProxy *Socket)
{
    const cSocket *real = Socket ? Socket->GetRealSocket() : nullptr;
    if (!real || !Row)
        return false;
    switch (real->GetAudioPointParentType())
    {
    case AUDIO_POINT_PARENT_PAFL:
    {
        const cAudioSendPoint *feed = OutputPatch::FeedOf(Socket);
        return feed && Row->raw() == dynamic_cast<cPAFLObject *>(feed->GetParent());
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
    {
        const auto *fx = qobject_cast<cFXUnitIORow *>(Row);
        // The row's send point is checked for null first; otherwise a row without one would match
        // a socket without a feed.
        return fx && fx->GetSendPoint() && fx->GetSendPoint() == OutputPatch::FeedOf(Socket);
    }
    case AUDIO_POINT_PARENT_CHANNEL:
        return Row->raw() == static_cast<QObject *>(real->GetChannel());
    default:
        return false;
    }
}

// Clearing a socket means feeding it from the manager's unassigned send point. That needs no row,
// which is why a null Channel is refused only when assigning.
void cQuickOutputMatrix::assign(cIORow *Channel, cSocketProxy *Socket, bool Assign)
{
    cAudioSendReceivePointManager *points = OutputPatch::Points();
    if (!points || !Socket || (Assign && !Channel))
        return;
    // The socket's own change moves the cell; the matrix changes none here.
    OutputPatch::SetSource(Socket, Assign ? points->GetSendPoint(Channel->SourceType(), Channel->SourceNumber())
                             : points->GetUnassignedSendPoint());
}

// Shared end of the three ForSquish methods. True means the manager and the socket were found and
// the request was passed on, not that the feed has been checked afterwards.
bool cQuickOutputMatrix::AssignByIndex(eAudioSourceType type, UWORD number, uint location, uint index, bool assign)
{
    cAudioSendReceivePointManager *points = OutputPatch::Points();
    cSocketProxy *socket = OutputPatch::OutputSocketAt(location, index);
    if (!points || !socket)
        return false;
    OutputPatch::SetSource(socket, assign ? points->GetSendPoint(type, number) : points->GetUnassignedSendPoint());
    return true;
}

// Takes raw numbers, so they are checked before being cast to enums and narrower types. The same
// checks apply when clearing, so an unknown channel is refused then too.
bool cQuickOutputMatrix::AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                         bool Assign)
{
    // The range test has to come before the UBYTE cast below, which would wrap 256 to 0 and so
    // address a different channel.
    if (QuickOutputMatrix::RefusedStripType(ChannelType) || ChannelIndex > 255 ||
        (ChannelType == uint(INPUT_CHANNEL) && ChannelIndex > QuickOutputMatrix::LAST_INPUT_INDEX))
        return false;
    const cChannelManager *manager = cUIManagerHolder::Instance()->GetChannelManager();
    if (!manager || !manager->GetChannel(eChannelStripType(ChannelType), UBYTE(ChannelIndex)))
        return false;
    const eAudioSourceType type = cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(ChannelType));
    return AssignByIndex(type, UWORD(ChannelIndex), SocketLocation, SocketIndex, Assign);
}

bool cQuickOutputMatrix::AssignPAFLOutForSquish(uint PAFLChannel, uint SocketLocation, uint SocketIndex, bool Assign)
{
    if (PAFLChannel >= QuickOutputMatrix::PAFL_OUTPUTS)
        return false;
    return AssignByIndex(SOURCE_PAFL, UWORD(PAFLChannel), SocketLocation, SocketIndex, Assign);
}

// The index counts outputs through the whole rack, not units; the highest one accepted is units
// times outputs per unit, minus one.
bool cQuickOutputMatrix::AssignRackFXForSquish(uint RackFXChannel, uint SocketLocation, uint SocketIndex, bool Assign)
{
    if (RackFXChannel >= QuickOutputMatrix::RACK_FX_OUTPUTS)
        return false;
    return AssignByIndex(SOURCE_FX_RETURN, UWORD(RackFXChannel), SocketLocation, SocketIndex, Assign);
}

void cQuickOutputMatrix::CreateCells()
{
    mCells.Create(mSocketTabs.values(), this, &cQuickOutputMatrix::OutputAssignmentChanged);
    TRACE("Output patching matrix: %d sockets, %d socket tabs", mCells.Count(), mSocketTabs.size());
}

void cQuickOutputMatrix::CleanupCells()
{
    mCells.Cleanup();
}

// Depends on sender(), so it is meaningful only as a slot run by a socket's signal; called
// directly it would pass a null socket on.
void cQuickOutputMatrix::OutputAssignmentChanged()
{
    mCells.Place(qobject_cast<cSocketProxy *>(sender()));
}

// Runs as the callback given to mCells. Region and row number go together: a socket whose source
// has no row or no cell region is shown with a null region and -1. A non-null region implies that
// rows was found, so it can be dereferenced.
void cQuickOutputMatrix::PlaceCell(cSocketProxy *socket, cIOCell *cell)
{
    cIORow *row = lookupSocketAssignment(socket);
    const cPatchingMatrixRowHeaderRegion *rows = row ? GetRowHeaderRegion(row->Grouping()) : nullptr;
    cPatchingMatrixRegion *region =
        rows ? GetCellRegion(cSocket::eSocketLocation(socket->GetProxyKey().mLocation), row->Grouping()) : nullptr;
    mCells.Show(cell, socket, region, region ? rows->RowNumberFromRow(row) : -1);
}

cQuickMatrix::eDragDirection cQuickOutputMatrix::GetDirectionFromAngle(double angle)
{
    // Never straight up or down: one socket takes one source.
    return OutputPatch::DirectionWithoutVertical(angle);
}

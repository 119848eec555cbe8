/*
 * Patches output sockets from the sources of input sockets, so the rows here are sockets instead
 * of channels. Row header regions and cell regions are therefore kept per input location in this
 * class's own maps, and the layout, tab and lookup methods work from those. Both assign and
 * AssignForSquish go through Tie, which only changes the output's source. The output's signal then
 * leads to OutputAssignmentChanged and PlaceCell, which looks up the tied input and moves the
 * output's cell to its row. A topology change repeats that placing for the outputs of the socket
 * tabs.
 */
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/LocationTabs.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickMatrixBlocks.h"
#include "TouchScreen/Forms/IO/TabModel.h"

namespace QuickTieLineMatrix
{
cSocket::eSocketLocation LocationOf(const cSocketProxy *socket)
{
    return cSocket::eSocketLocation(socket->GetProxyKey().mLocation);
}

const cSocketProxyManager *Proxies()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}

// The input socket whose source feeds an output through a tie line, as
// the socket proxy that shows it; null for an output fed otherwise.
cSocketProxy *TiedInputOf(const cSocketProxy *output)
{
    const cSocket *real = output ? output->GetRealSocket() : nullptr;
    // The tie-line socket is read only when the feed's parent is a socket, so outputs fed by
    // channels, FX units or PAFL come back as null.
    if (!real || real->GetAudioPointParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    const cSocketProxyManager *proxies = Proxies();
    return proxies ? proxies->GetProxyForSocket(real->GetTieLineSocket()) : nullptr;
}

// The source an input socket gives a tie line; null for a socket that is
// not on the rack or has no source of its own.
cAudioSendPoint *SourceOf(const cSocketProxy *input, const cAudioSendReceivePointManager &points)
{
    const cSocket *real = input ? input->GetRealSocket() : nullptr;
    cAudioSendPoint *source = real ? real->GetSendPoint() : nullptr;
    // The unassigned send point is treated as no source. Passed on as it is, it would make a
    // request to tie an output clear that output instead.
    return source != points.GetUnassignedSendPoint() ? source : nullptr;
}

// Ties an output to an input, or unties it whatever feeds it.
void Tie(const cSocketProxy *input, cSocketProxy *output, bool assign)
{
    cAudioSendReceivePointManager *points = OutputPatch::Points();
    if (!points || !output)
        return;
    // Untying ignores the input altogether. Tying to an input without a source leaves the output
    // with whatever feeds it now.
    if (!assign)
        OutputPatch::SetSource(output, points->GetUnassignedSendPoint());
    else if (cAudioSendPoint *source = SourceOf(input, *points))
        OutputPatch::SetSource(output, source);
}
} // namespace QuickTieLineMatrix

cQuickTieLineMatrix::cQuickTieLineMatrix(QQuickItem *parent)
    : cQuickMatrix(PATCHING_MATRIX_TIE_LINE, PERMISSION_31_OUTPUT_AND_FX_PATCHBAY, parent)
{
    setObjectName(QStringLiteral("QuickTieLineMatrix"));
    // No rows for the personal mixers, the headphones, the link card or
    // the virtual sound check.
    const cSocket::eSocketLocation inputs[] = {
        cSocket::LOC_VODAZUV_LOCAL,     cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34,
        cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_IO_PORT_B, cSocket::LOC_VODAZUV_IO_PORT_C,
        cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_STROND,    cSocket::LOC_SURFACE_IO_PORT_A,
        cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    int id = 0;
    // Filled before InitChannelTabModel, whose override here reads mInputTabs. The call is made in
    // this constructor because a call from the base constructor would not reach the override.
    for (const cSocket::eSocketLocation location : inputs)
        mInputTabs.insert(id++, location);
    InitChannelTabModel();
    id = 0;
    for (const cSocket::eSocketLocation location : OutputPatch::Locations())
        mSocketTabs.insert(id++, location);
    InitSocketTabModel();
    // The row header regions need the visible area to know which cells to keep, so they follow
    // each change of the view.
    connect(this, &cQuickMatrix::viewRectChanged, this, &cQuickTieLineMatrix::UpdateRowViews);
}

cQuickTieLineMatrix::~cQuickTieLineMatrix()
{
    CleanupCells();
}

void cQuickTieLineMatrix::InitChannelTabModel()
{
    // The base makes the model, empty without channel groups; its tabs
    // are the input locations.
    cQuickMatrix::InitChannelTabModel();
    // The queued connection runs the renaming later from the event loop, after the code that
    // changed the name has returned.
    if (const cUIIOCustomNameManager *names = cUIManagerHolder::Instance()->GetIOCustomNameManager())
        connect(names, &cUIIOCustomNameManager::IOCustomNameChanged, this, &cQuickTieLineMatrix::CustomNamesChanged,
                Qt::QueuedConnection);
    LocationTabs::Append(*channelTabModel(), mInputTabs);
}

void cQuickTieLineMatrix::CustomNamesChanged(cSocket::eSocketLocation Location)
{
    LocationTabs::Rename(*channelTabModel(), mInputTabs, Location);
}

// After the base has handled the change, the input tabs are enabled anew and the cells of the
// outputs are placed again, since a tie may now resolve to another input without the output itself
// having signalled.
void cQuickTieLineMatrix::TopologyChanged(eZorvaneConnection mode)
{
    cQuickMatrix::TopologyChanged(mode);
    LocationTabs::Enable(*channelTabModel(), mInputTabs);
    // A socket carried by the link may now be another one or none.
    const cSocketProxyManager *proxies = QuickTieLineMatrix::Proxies();
    for (const cSocket::eSocketLocation location : qAsConst(mSocketTabs))
    {
        const cSocketProxyList *list = proxies ? proxies->GetOutputSockets(location) : nullptr;
        // A location without a list is skipped by the null test in the loop condition.
        for (int i = 0; list && i < list->Count(); ++i)
            mCells.Place(list->At(i));
    }
}

// Builds one row header region per input location. The regions are children of the matrix for
// ownership, although they are drawn on the row header surface.
void cQuickTieLineMatrix::CreateChannelHeaders()
{
    CreateColumnHeaders();
    for (const cSocket::eSocketLocation location : qAsConst(mInputTabs))
    {
        auto *region = new cPatchingMatrixSocketRowHeaderRegion(cellSize(), location, mType, rowHeaderSurface());
        region->setParent(this);
        // Set before CreateCells, so that the setting is already in force when the cells are made.
        region->SetCellsOnlyWhileShown(true);
        mInputRegions.insert(location, region);
        region->CreateCells();
    }
    // The new regions have not seen a viewRectChanged signal yet, so they are given the current
    // view here.
    UpdateRowViews();
}

// Makes a cell region for each crossing of an output and an input location; with eleven input
// locations an output tab gets eleven. The same pointer is filed in both maps, one for going
// across and one for going down, so a change to one map has to be made in the other.
void cQuickTieLineMatrix::CreateSubSurfaces()
{
    for (const cSocket::eSocketLocation output : qAsConst(mSocketTabs))
        for (const cSocket::eSocketLocation input : qAsConst(mInputTabs))
        {
            cPatchingMatrixRegion *region = CreateCellRegion(output, PATCH_GROUP_SOCKET_SOURCE, input);
            mRegionsByOutput[output].insert(input, region);
            mRegionsByInput[input].insert(output, region);
        }
}

cPatchingMatrixSocketRowHeaderRegion *cQuickTieLineMatrix::GetInputRegion(cSocket::eSocketLocation location) const
{
    return mInputRegions.value(location, nullptr);
}

// Uses value() at both levels, so an unknown pair gives null and does not add empty entries to the
// map.
cPatchingMatrixRegion *cQuickTieLineMatrix::GetTieLineRegion(cSocket::eSocketLocation input,
                                                             cSocket::eSocketLocation output) const
{
    return mRegionsByInput.value(input).value(output, nullptr);
}

cPatchingMatrixRowHeaderRegion *cQuickTieLineMatrix::ChannelTabRegion(int tabId) const
{
    // The contains test is needed because value() on an unknown id returns a default location,
    // which could be taken for a real tab.
    return mInputTabs.contains(tabId) ? GetInputRegion(mInputTabs.value(tabId)) : nullptr;
}

// Collects the base class's column regions in the map form that the layout and fading helpers
// take. It is built anew on each call, so it holds no stale pointers between calls.
QMap<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion *> cQuickTieLineMatrix::ColumnRegions() const
{
    QMap<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion *> columns;
    for (const cSocket::eSocketLocation location : mSocketTabs)
        columns.insert(location, GetColumnHeaderRegion(location));
    return columns;
}

void cQuickTieLineMatrix::FadeCellRegions()
{
    QuickMatrix::FadeCrossings(mRegionsByOutput, ColumnRegions(), mInputRegions);
}

// Lays the blocks out in tab order and takes the resulting extent as the width. The implicit width
// is one cell more: an extent of 1280 with cells of 40 gives 1280 and 1320. The vertical method
// does the same with the input locations and the height.
void cQuickTieLineMatrix::relayoutSubRegionsHorizontally()
{
    const double x = QuickMatrix::LayOutBlocks(mSocketTabs.values(), ColumnRegions(), mRegionsByOutput, true);
    setWidth(x);
    setImplicitWidth(x + cellSize());
}

void cQuickTieLineMatrix::relayoutSubRegionsVertically()
{
    const double y = QuickMatrix::LayOutBlocks(mInputTabs.values(), mInputRegions, mRegionsByInput, false);
    setHeight(y);
    setImplicitHeight(y + cellSize());
}

void cQuickTieLineMatrix::UpdateRowViews()
{
    for (cPatchingMatrixSocketRowHeaderRegion *region : qAsConst(mInputRegions))
        region->SetMatrixView(viewRect(), false);
}

// Recovers the input socket from a row. A null row, or one of another grouping, gives null, which
// the callers treat as no input.
cSocketProxy *cQuickTieLineMatrix::InputOf(const cIORow *row)
{
    return row && row->Grouping() == PATCH_GROUP_SOCKET_SOURCE ? qobject_cast<cSocketProxy *>(row->raw()) : nullptr;
}

// Follows the output back to its tied input and looks for that input in the header region of its
// location. An output that is not tied, or whose input's location has no region, gives null.
cIORow *cQuickTieLineMatrix::lookupSocketAssignment(cSocketProxy *Socket)
{
    cSocketProxy *input = QuickTieLineMatrix::TiedInputOf(Socket);
    const cPatchingMatrixSocketRowHeaderRegion *region =
        input ? GetInputRegion(QuickTieLineMatrix::LocationOf(input)) : nullptr;
    return region ? region->RowFromData(input) : nullptr;
}

cSocketProxy *cQuickTieLineMatrix::lookupRowAssignment(cIORow *)
{
    // An input may feed many outputs: no one socket answers for a row.
    return nullptr;
}

bool cQuickTieLineMatrix::CrosspointAssigned(cIORow *Row, cSocketProxy *Socket)
{
    const cSocketProxy *input = InputOf(Row);
    // The input is tested first; otherwise a row without an input would match an output without a
    // tie, both being null.
    return input && QuickTieLineMatrix::TiedInputOf(Socket) == input;
}

void cQuickTieLineMatrix::assign(cIORow *Channel, cSocketProxy *Socket, bool Assign)
{
    // The output's own change moves the cell; the matrix changes none here.
    QuickTieLineMatrix::Tie(InputOf(Channel), Socket, Assign);
}

// Ties two sockets given by location and index. True says that both sockets exist; an input
// without a source still gives true although the output is left unchanged.
bool cQuickTieLineMatrix::AssignForSquish(uint InputSocketLocation, uint InputSocketIndex, uint OutputSocketLocation,
                                          uint OutputSocketIndex, bool Assign)
{
    const cSocketProxy *input = OutputPatch::InputSocketAt(InputSocketLocation, InputSocketIndex);
    cSocketProxy *output = OutputPatch::OutputSocketAt(OutputSocketLocation, OutputSocketIndex);
    if (!input || !output)
        return false;
    QuickTieLineMatrix::Tie(input, output, Assign);
    return true;
}

void cQuickTieLineMatrix::CreateCells()
{
    mCells.Create(mSocketTabs.values(), this, &cQuickTieLineMatrix::OutputAssignmentChanged);
    TRACE("Tie-line patching matrix: %d sockets, %d socket tabs, %d input location tabs", mCells.Count(),
          mSocketTabs.size(), mInputTabs.size());
}

void cQuickTieLineMatrix::CleanupCells()
{
    mCells.Cleanup();
}

// Places the cell again and traces the change if the tie differs. It reads sender(), so it has to
// be run by a socket's signal.
void cQuickTieLineMatrix::OutputAssignmentChanged()
{
    auto *socket = qobject_cast<cSocketProxy *>(sender());
    const cIOCell *cell = mCells.CellOf(socket);
    // A placed cell sits on a cell region, a hidden one on the matrix; the
    // region itself may be closed (its tabs not open), and the tie holds.
    const auto tiedTo = [this, cell]() -> const cSocketProxy * {
        return cell && cell->parentItem() != this ? cell->socket2() : nullptr;
    };
    const cSocketProxy *before = tiedTo();
    mCells.Place(socket);
    const cSocketProxy *after = tiedTo();
    // A socket tells of every patch update; only a cell that moved is news.
    if (!socket || after == before)
        return;
    TRACE("Tie-line patching matrix: %s %s", qPrintable(socket->GetName()),
          after ? qPrintable(QStringLiteral("tied from ") + after->GetName()) : "untied");
}

// The cell region is found from two locations, the input's for the row side and the output's for
// the column side. If either step finds nothing, region is null and the row number is -1; if it is
// set, rows is set as well.
void cQuickTieLineMatrix::PlaceCell(cSocketProxy *socket, cIOCell *cell)
{
    // An input of a location without a row tab has no row: no cell.
    cIORow *row = lookupSocketAssignment(socket);
    cSocketProxy *input = InputOf(row);
    const cPatchingMatrixSocketRowHeaderRegion *rows =
        input ? GetInputRegion(QuickTieLineMatrix::LocationOf(input)) : nullptr;
    cPatchingMatrixRegion *region =
        rows ? GetTieLineRegion(QuickTieLineMatrix::LocationOf(input), QuickTieLineMatrix::LocationOf(socket))
             : nullptr;
    mCells.Show(cell, socket, region, region ? rows->RowNumberFromRow(row) : -1, input);
}

cQuickMatrix::eDragDirection cQuickTieLineMatrix::GetDirectionFromAngle(double angle)
{
    // As for the output matrix: one output takes one source.
    return OutputPatch::DirectionWithoutVertical(angle);
}

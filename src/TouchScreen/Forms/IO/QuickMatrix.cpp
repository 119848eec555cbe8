/*
 * Builds the blocks of a patching matrix and keeps them in step with tabs, configuration and view.
 * updateChildren() makes headers, cell regions and cells from the tab maps, so those maps must be
 * filled beforehand. Every later tab change then runs through SetActive(), which switches a
 * header, fades the cell regions that cross it and lays out the blocks of that direction.
 * ColumnToSocket() and RowToChannel() count through the same tabs in the same order as the layout,
 * so a grid number matches what is on screen. Configuration changes drop waiting assignments
 * first, then rebuild the affected rows.
 */
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/LocationTabs.h"
#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRackFXRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/QuickMatrixBlocks.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QQmlComponent>
#include <QQmlEngine>


cQuickMatrix::cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem *parent)
    : QQuickItem(parent), mType(type), mPermission(permission)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *profiles = holder->GetUserProfileManager();
    if (profiles)
    {
        // Written straight to the member, since nothing can be connected to the matrix yet; later
        // changes come through PermissionChanged(). Without a profile manager the default of true
        // stands.
        mHavePermission = profiles->GetCurrentUserPermission(permission);
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cQuickMatrix::PermissionChanged);
    }
    if (cSocketProxyManager *proxies = holder->GetSocketProxyManager())
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cQuickMatrix::TopologyChanged);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Lets childMouseEventFilter() see presses on the cells before the cells do, so a drag may
    // begin on a child item.
    setFiltersChildMouseEvents(true);
}

cQuickMatrix::~cQuickMatrix()
{
    // The regions, spare cells and tab models are Qt children and go with
    // the matrix.
    DeleteHighlighters();
}

// Looks the object up anew on each call, so a host that publishes it late is still found. Only the
// trace is limited to once.
QObject *cQuickMatrix::Config() const
{
    QObject *config = PatchingMatrixQml::FindInContext(this, QStringLiteral("_config"));
    // The host publishes it; without one the matrix neither warns nor runs
    // in radio mode.
    if (!config && !mConfigMissingTraced)
    {
        ERR_TRACE("not wired: _config");
        mConfigMissingTraced = true;
    }
    return config;
}

// Call it after mSocketTabs is filled, because the model is built from that map here. The queued
// connection makes a renaming reach the tabs from the event loop, after the code that signalled it
// has returned.
void cQuickMatrix::InitSocketTabModel()
{
    mSocketTabModel = new cTabModel(this);
    if (const cUIIOCustomNameManager *names = cUIManagerHolder::Instance()->GetIOCustomNameManager())
        connect(names, &cUIIOCustomNameManager::IOCustomNameChanged, this, &cQuickMatrix::CustomNamesChanged,
                Qt::QueuedConnection);
    LocationTabs::Append(*mSocketTabModel, mSocketTabs);
}

// Ids are counted from 0 in key order, while ChannelTabRegion() looks a tab up by its map key. The
// keys of mChannelTabs therefore have to run 0, 1, 2 and so on without gaps, or a tab would open
// another group's rows.
void cQuickMatrix::InitChannelTabModel()
{
    mChannelTabModel = new cTabModel(this);
    int id = 0;
    for (const ePatchScreenGroupings group : mChannelTabs)
        mChannelTabModel->Append(new cTabInfo(cIORow::GetChannelTypeName(group), id++, true, true, QVariant()));
}

void cQuickMatrix::CustomNamesChanged(cSocket::eSocketLocation Location)
{
    if (mSocketTabModel)
        LocationTabs::Rename(*mSocketTabModel, mSocketTabs, Location);
}

void cQuickMatrix::TopologyChanged(eZorvaneConnection)
{
    // Only the socket tabs follow the link: the tie-line matrix decides its
    // channel tabs itself.
    if (mSocketTabModel)
        LocationTabs::Enable(*mSocketTabModel, mSocketTabs);
}

// The order matters: cells need the regions, and opening a tab fades and moves regions that must
// already exist. Expects to run once, since each call makes a new set of regions and raises the
// open-tab counts.
void cQuickMatrix::updateChildren()
{
    if (QObject *config = Config())
        mRadioMode = config->property("RadioMode").toBool();
    CreateChannelHeaders();
    CreateSubSurfaces();
    if (QQmlEngine *engine = qmlEngine(this))
        mHighlighterComponent =
            PatchingMatrixQml::MakeComponent(engine, QUrl(QStringLiteral("qrc:/IO/CellHighlighter.qml")), this);
    CreateCells();
    if (!mSocketTabs.isEmpty())
    {
        // Set before the tab opens, so that radio mode sees no other tab to close. With a first
        // key of 2 and the default current tab 0, SetActive() would otherwise close tab 0, never
        // opened, and take the count from 1 back to 0.
        mCurrentSocketTab = mSocketTabs.firstKey();
        socketLocationTabActivated(mCurrentSocketTab, true, false);
    }
    if (!ChannelTabIds().isEmpty())
    {
        mCurrentChannelTab = 0;
        channelTypeTabActivated(0, true, false);
    }
    // The view may have come before the regions.
    UpdateRegionViews();
    mInitialised = true;
}

void cQuickMatrix::CreateColumnHeaders()
{
    for (const cSocket::eSocketLocation location : mSocketTabs)
    {
        auto *region = new cPatchingMatrixColumnHeaderRegion(mCellSize, location, mType, mColumnHeaderSurface);
        // The matrix becomes the QObject owner, so the header's lifetime does not hang on the
        // surface it is shown on.
        region->setParent(this);
        // Its socket cells are made as its tab opens on a page shown.
        region->SetCellsOnlyWhileShown(true);
        mColumnHeaders.insert(location, region);
        region->CreateCells();
    }
}

void cQuickMatrix::CreateChannelHeaders()
{
    CreateColumnHeaders();
    for (const ePatchScreenGroupings group : mChannelTabs)
    {
        cPatchingMatrixRowHeaderRegion *region = nullptr;
        if (group == PATCH_GROUP_RACK_FX)
            region = new cPatchingMatrixRackFXRowHeaderRegion(mCellSize, group, mType, mRowHeaderSurface);
        else
            region = new cPatchingMatrixChannelRowHeaderRegion(mCellSize, group, mType, mRowHeaderSurface);
        region->setParent(this);
        region->SetCellsOnlyWhileShown(true);
        mRowHeaders.insert(group, region);
        region->CreateCells();
    }
}

// Makes one region for each pair of location and group: 3 locations and 4 groups give 12. Each is
// entered in two tables, because the horizontal layout moves all regions of a location and the
// vertical one all regions of a group.
void cQuickMatrix::CreateSubSurfaces()
{
    for (const cSocket::eSocketLocation location : mSocketTabs)
        for (const ePatchScreenGroupings group : mChannelTabs)
        {
            cPatchingMatrixRegion *region =
                CreateCellRegion(location, group, cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION));
            mRegionsByLocation[location].insert(group, region);
            mRegionsByGroup[group].insert(location, region);
            mRegions.append(region);
        }
}

cPatchingMatrixRegion *cQuickMatrix::CreateCellRegion(cSocket::eSocketLocation location, ePatchScreenGroupings group,
                                                      cSocket::eSocketLocation rowLocation)
{
    auto *region = new cPatchingMatrixRegion(mCellSize, location, group, mType, rowLocation);
    // Two separate parents in Qt Quick: setParent() decides who deletes the region,
    // setParentItem() where it is drawn.
    region->setParent(this);
    region->setParentItem(this);
    region->UpdateSize();
    region->CreateCells();
    return region;
}

cPatchingMatrixColumnHeaderRegion *cQuickMatrix::GetColumnHeaderRegion(cSocket::eSocketLocation location) const
{
    return mColumnHeaders.value(location, nullptr);
}

cPatchingMatrixRowHeaderRegion *cQuickMatrix::GetRowHeaderRegion(ePatchScreenGroupings group) const
{
    return mRowHeaders.value(group, nullptr);
}

cPatchingMatrixRegion *cQuickMatrix::GetCellRegion(cSocket::eSocketLocation location,
                                                   ePatchScreenGroupings group) const
{
    // An unknown location yields an empty temporary map, so the second lookup gives null and no
    // entry is added.
    return mRegionsByLocation.value(location).value(group, nullptr);
}

void cQuickMatrix::socketLocationTabActivated(int Location, bool Active, bool NoRelayout)
{
    SetActive(Location, Active, NoRelayout, true);
}

void cQuickMatrix::channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout)
{
    SetActive(TabIndex, Active, NoRelayout, false);
}

// Each call must be a real change of state, as the open count moves by one without asking whether
// the tab was already open. The response signal goes out even when the tab has no header region.
void cQuickMatrix::SetActive(int tabId, bool active, bool noRelayout, bool socketTab)
{
    if (socketTab)
        emit socketTabChangeResponse(tabId, active);
    else
        emit channelTabChangeResponse(tabId, active);
    // A drag remembers its start as grid row and column numbers, and these count open blocks only.
    // Once a block opens or closes, the same numbers can mean another crosspoint.
    if (socketTab || ChannelTabCancelsDrag())
        CancelDragAssignment();
    int &count = socketTab ? mActiveSocketTabs : mActiveChannelTabs;
    count += active ? 1 : -1;
    cPatchingMatrixHeaderRegion *region = nullptr;
    if (socketTab && mSocketTabs.contains(tabId))
        region = mColumnHeaders.value(mSocketTabs.value(tabId), nullptr);
    else if (!socketTab)
        region = ChannelTabRegion(tabId);
    if (region)
    {
        region->setActive(active);
        if (active)
            region->FadeIn();
        else
            region->FadeOut();
    }
    // Has to follow setActive(), because the crossings are decided from the Active() state of both
    // headers.
    FadeCellRegions();
    if (noRelayout)
        return;
    int &current = socketTab ? mCurrentSocketTab : mCurrentChannelTab;
    // In radio mode with tab 0 open, opening tab 2 takes the count to 2; the nested call closes
    // tab 0 and brings it back to 1, then 2 becomes current. The nested call passes noRelayout, so
    // it returns before this block and the layout runs once.
    if (mRadioMode && active && tabId != current)
    {
        SetActive(current, false, true, socketTab);
        current = tabId;
    }
    if (socketTab)
        relayoutSubRegionsHorizontally();
    else
        relayoutSubRegionsVertically();
}

cPatchingMatrixRowHeaderRegion *cQuickMatrix::ChannelTabRegion(int tabId) const
{
    // The contains() test is needed because value() on a missing key returns a default group,
    // which could be a real one with a header of its own.
    return mChannelTabs.contains(tabId) ? mRowHeaders.value(mChannelTabs.value(tabId), nullptr) : nullptr;
}

void cQuickMatrix::FadeCellRegions()
{
    QuickMatrix::FadeCrossings(mRegionsByLocation, mColumnHeaders, mRowHeaders);
}

// Leaving radio mode changes no tab. Entering it with tabs 1, 3 and 4 open keeps 1 as current and
// closes 3 and 4. They close without a relayout, so both directions are laid out once at the end.
void cQuickMatrix::radioModeChanged(bool RadioMode)
{
    mRadioMode = RadioMode;
    if (!RadioMode)
        return;
    QuickMatrix::KeepFirstOpen(
        mSocketTabs.keys(),
        [this](int tab) -> const cPatchingMatrixHeaderRegion * {
            return mColumnHeaders.value(mSocketTabs.value(tab), nullptr);
        },
        mCurrentSocketTab, [this](int tab) { socketLocationTabActivated(tab, false, true); });
    QuickMatrix::KeepFirstOpen(
        ChannelTabIds(), [this](int tab) -> const cPatchingMatrixHeaderRegion * { return ChannelTabRegion(tab); },
        mCurrentChannelTab, [this](int tab) { channelTypeTabActivated(tab, false, true); });
    relayoutSubRegionsHorizontally();
    relayoutSubRegionsVertically();
}

// Closed blocks add nothing to the length. Open headers 400 and 200 wide give a width of 600 and,
// with cells of 50, an implicit width of 650: one cell to spare.
void cQuickMatrix::relayoutSubRegionsHorizontally()
{
    const double x = QuickMatrix::LayOutBlocks(mSocketTabs.values(), mColumnHeaders, mRegionsByLocation, true);
    setWidth(x);
    setImplicitWidth(x + mCellSize);
}

void cQuickMatrix::relayoutSubRegionsVertically()
{
    const double y = QuickMatrix::LayOutBlocks(mChannelTabs.values(), mRowHeaders, mRegionsByGroup, false);
    setHeight(y);
    setImplicitHeight(y + mCellSize);
}

void cQuickMatrix::setViewRect(const QRectF &rect)
{
    if (rect == mViewRect)
        return;
    mViewRect = rect;
    UpdateRegionViews();
    emit viewRectChanged(rect);
}

void cQuickMatrix::UpdateRegionViews()
{
    for (cPatchingMatrixColumnHeaderRegion *region : mColumnHeaders)
        if (region)
            region->SetMatrixView(mViewRect, true);
    for (cPatchingMatrixRowHeaderRegion *region : mRowHeaders)
        if (region)
            region->SetMatrixView(mViewRect, false);
}

// With open blocks of 16 and 8 sockets, column 18 is index 2 of the second block and column 24 is
// past the end, so null. isVisible() also depends on the parent items: while the header surface is
// hidden, no column finds a socket.
cSocketProxy *cQuickMatrix::ColumnToSocket(int column) const
{
    if (column < 0)
        return nullptr;
    int first = 0;
    for (const cSocket::eSocketLocation location : mSocketTabs)
    {
        const cPatchingMatrixColumnHeaderRegion *region = mColumnHeaders.value(location, nullptr);
        if (!region || !region->isVisible())
            continue;
        const int count = region->GetSocketCount();
        if (column < first + count)
            return region->GetSockets().at(column - first);
        first += count;
    }
    return nullptr;
}

cIORow *cQuickMatrix::RowToChannel(int row) const
{
    if (row < 0)
        return nullptr;
    int first = 0;
    // Goes through the two virtual functions and not the tab map, so a matrix that keeps its own
    // row tables gets the right rows without overriding this.
    for (const int tab : ChannelTabIds())
    {
        const cPatchingMatrixRowHeaderRegion *region = ChannelTabRegion(tab);
        if (!region || !region->isVisible())
            continue;
        const int count = region->GetRowCount();
        if (row < first + count)
            return region->RowFromRowNumber(row - first);
        first += count;
    }
    return nullptr;
}

// Lends a spare cell before making a new one. A reused cell is only made visible again, so the
// caller must place it and set its content. The mode driver is looked up for new cells alone and
// is null if any link of the chain is absent.
cIOCell *cQuickMatrix::CreateCell()
{
    cIOCell *cell = nullptr;
    while (!mSpareCells.isEmpty() && !cell)
        cell = mSpareCells.takeFirst();
    if (!cell)
    {
        cQtSignalSlotSwitchDriver *mode = nullptr;
        if (QObject *config = Config())
            if (QObject *backend = config->property("soundCheckBackend").value<QObject *>())
                mode = qobject_cast<cQtSignalSlotSwitchDriver *>(backend->property("modeDriver").value<QObject *>());
        cell = new cIOCell(mode, this);
        cell->setParent(this);
    }
    cell->setVisible(true);
    return cell;
}

// Hands cells back to the pool, which still belongs to the matrix. Return a cell once per loan and
// drop the pointer: the pool does not check for duplicates, and a cell listed twice would be lent
// to two places. Null entries are skipped.
void cQuickMatrix::ReleaseCells(const QList<cIOCell *> &cells)
{
    for (cIOCell *cell : cells)
    {
        if (!cell)
            continue;
        cell->setVisible(false);
        // Takes the cell off the region that showed it, so it no longer moves, fades or disappears
        // with that region.
        cell->setParentItem(this);
        mSpareCells.append(cell);
    }
}

void cQuickMatrix::addChild(QQuickItem *Item)
{
    if (Item)
        Item->setParentItem(this);
}

void cQuickMatrix::ForgetPendingRows()
{
    // Read before the cancelling calls, which may clear it. The pointers are guarded and turn null
    // when their object dies, so one survivor is enough to count as an open question.
    const bool confirming = mPendingConfirmation.mRow || mPendingConfirmation.mSocket;
    CancelDragAssignment();
    cancelPending();
    if (!confirming)
        return;
    QObject *popup = ConfirmPopup();
    // The popup is known only as a QObject, so its method is checked by full signature first;
    // invokeMethod() takes the bare name and would log a warning if it were absent.
    if (popup && popup->metaObject()->indexOfMethod("close()") >= 0)
        QMetaObject::invokeMethod(popup, "close");
}

// Rebuilds the rows of the mix and PAFL groups only. Waiting assignments go first because they
// point at rows the headers are about to replace; headers come before their cell regions, and the
// crosspoint cells are made again last.
void cQuickMatrix::mixerConfigurationChanged()
{
    ForgetPendingRows();
    for (const ePatchScreenGroupings group : mChannelTabs)
    {
        if (group != PATCH_GROUP_MIX_EXT_IN && group != PATCH_GROUP_INPUT_PAFL && group != PATCH_GROUP_MIX_OUT &&
            group != PATCH_GROUP_PAFL)
            continue;
        if (cPatchingMatrixRowHeaderRegion *region = mRowHeaders.value(group, nullptr))
            region->MixerConfigurationChanged();
        for (cPatchingMatrixRegion *cells : mRegionsByGroup.value(group))
            cells->MixerConfigurationChanged();
        CleanupCells();
        CreateCells();
    }
    // Only the number of rows can differ, so heights and vertical positions are redone and the
    // columns stay put.
    relayoutSubRegionsVertically();
}

// Takes the same steps in the same order as mixerConfigurationChanged(), for the groups that
// IsInputGroup() accepts.
void cQuickMatrix::inputConfigurationChanged()
{
    ForgetPendingRows();
    for (const ePatchScreenGroupings group : mChannelTabs)
    {
        if (!PatchingMatrixTypes::IsInputGroup(group))
            continue;
        if (cPatchingMatrixRowHeaderRegion *region = mRowHeaders.value(group, nullptr))
            region->InputConfigurationChanged();
        for (cPatchingMatrixRegion *cells : mRegionsByGroup.value(group))
            cells->InputConfigurationChanged();
        CleanupCells();
        CreateCells();
    }
    relayoutSubRegionsVertically();
}

void cQuickMatrix::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    // The manager signals changes of every permission; only the one this matrix was built with
    // counts.
    if (Permission == mPermission)
        setHavePermission(NewPermission);
}

void cQuickMatrix::setHavePermission(bool havePermission)
{
    if (havePermission == mHavePermission)
        return;
    mHavePermission = havePermission;
    emit havePermissionChanged(havePermission);
}

void cQuickMatrix::setCellSize(double cellSize)
{
    // The comparison is relative: at a size of 50, differences up to about 5e-11 count as equal.
    // Regions receive the size when they are made and this setter does not pass it on to them, so
    // set it before updateChildren().
    if (qFuzzyCompare(cellSize, mCellSize))
        return;
    mCellSize = cellSize;
    emit cellSizeChanged(cellSize);
}

void cQuickMatrix::setColumnHeaderSurface(QQuickItem *surface)
{
    // The stored pointer is guarded and becomes null when the surface is destroyed. As with the
    // cell size, headers take the surface when they are made.
    if (surface == mColumnHeaderSurface)
        return;
    mColumnHeaderSurface = surface;
    emit columnHeaderSurfaceChanged(surface);
}

void cQuickMatrix::setRowHeaderSurface(QQuickItem *surface)
{
    if (surface == mRowHeaderSurface)
        return;
    mRowHeaderSurface = surface;
    emit rowHeaderSurfaceChanged(surface);
}

void cQuickMatrix::setMayAssign(bool mayAssign)
{
    if (mayAssign == mMayAssign)
        return;
    mMayAssign = mayAssign;
    // The flag is already down when the drag is cancelled, and listeners hear of the change only
    // after the drag has been dropped.
    if (!mayAssign)
        CancelDragAssignment();
    emit mayAssignChanged(mayAssign);
}

// Stores and announces the flag only; touch points, pending pairs and highlighters are left as
// they are.
void cQuickMatrix::setDragAssignActive(bool active)
{
    if (active == mDragAssignActive)
        return;
    mDragAssignActive = active;
    emit dragAssignActiveChanged(active);
}

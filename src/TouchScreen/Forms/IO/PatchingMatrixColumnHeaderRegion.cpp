/*
 * Heads the columns of one socket location with a cell per socket and a title above them. The
 * matrix type selects the location's input or output sockets, and their list order fixes both the
 * column numbers and the lookup in headerItem. Cells are handed to the base class, which decides
 * when items exist for them. The title is made once and rewritten when the option card manager
 * reports a card.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"

cPatchingMatrixColumnHeaderRegion::cPatchingMatrixColumnHeaderRegion(double cellSize,
                                                                     cSocket::eSocketLocation location,
                                                                     ePatchingMatrixType type, QQuickItem *parent)
    : cPatchingMatrixHeaderRegion(QUrl(QStringLiteral("qrc:/IO/ColumnHeaderCell.qml")), cellSize, type, parent),
      mLocation(location)
{
}

cPatchingMatrixColumnHeaderRegion::~cPatchingMatrixColumnHeaderRegion()
{
    // In a destructor the call reaches this class's own CleanupCells. It puts the cells into the
    // pool, which the base destructor then deletes.
    CleanupCells();
}

QString cPatchingMatrixColumnHeaderRegion::Title() const
{
    return LocationTitle(mLocation, mType);
}

void cPatchingMatrixColumnHeaderRegion::CreateCells()
{
    mSockets.clear();
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const cSocketProxyList *list = nullptr;
    // Tie lines have output sockets as columns, and virtual sound check has input sockets. For
    // another type, or without a manager, the list stays null and the region gets no cells.
    if (proxies && (mType == PATCHING_MATRIX_OUTPUT || mType == PATCHING_MATRIX_TIE_LINE))
        list = proxies->GetOutputSockets(mLocation);
    else if (proxies && (mType == PATCHING_MATRIX_INPUT || mType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK))
        list = proxies->GetInputSockets(mLocation);
    if (list)
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
            mSockets.append(it->get());
    QVector<sCell> cells;
    cells.reserve(mSockets.size());
    for (int i = 0; i < mSockets.size(); ++i)
        cells.append({mSockets[i], i});
    tCellProperties shared;
    if (mType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
        shared.insert("virtual", true);
    SetCells("column", shared, cells);
    // The flag keeps a repeated CreateCells from connecting twice, which would run the slot twice
    // per signal. Without a manager it stays false, so the next call tries again.
    if (!mCardsFollowed)
        if (const cUIOptionCardManager *cards = cUIManagerHolder::Instance()->GetOptionCardManager())
        {
            connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                    &cPatchingMatrixColumnHeaderRegion::UpdateHeaderForPortB);
            mCardsFollowed = true;
        }
    // Kept over later calls. If the item could not be made, the next call tries again.
    if (!mGroupHeader)
        mGroupHeader = CreateItem(QUrl(QStringLiteral("qrc:/IO/GroupHeader.qml")),
                                  {{"titleText", Title()}, {"widthInCells", mSockets.size()}});
    // Twelve sockets with a cell size of 20 make the region 240 wide and 40 high.
    setWidth(mSockets.size() * mCellSize);
    setHeight(2 * mCellSize);
}

void cPatchingMatrixColumnHeaderRegion::CleanupCells()
{
    ClearCells();
}

void cPatchingMatrixColumnHeaderRegion::UpdateHeaderForPortB()
{
    // Title() is built afresh because it includes the name of the card in the location's port.
    if (mGroupHeader)
        PatchingMatrixQml::Set(mGroupHeader, "titleText", Title());
}

QQuickItem *cPatchingMatrixColumnHeaderRegion::headerItem(cSocketProxy *Socket) const
{
    // The cells stand in the order of the sockets.
    const int index = Socket ? mSockets.indexOf(Socket) : -1;
    // A null or unknown socket gives index -1 and so null. The result is also null for a socket
    // whose cell item does not exist at the moment.
    return GetCellItems().value(index, nullptr);
}

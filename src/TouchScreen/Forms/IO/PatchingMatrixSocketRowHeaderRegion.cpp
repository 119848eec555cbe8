/*
 * Builds the row headers for one location's input sockets and answers lookups between row numbers,
 * row objects and socket proxies. CreateCells fetches the rows, notes each socket's row number in
 * mRowMap, draws the cells and adds the group title. The lookups rest on that pass, since a number
 * from mRowMap is an index into mRows. The title text is set again when the card in port B is
 * discovered.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"

cPatchingMatrixSocketRowHeaderRegion::cPatchingMatrixSocketRowHeaderRegion(double cellSize,
                                                                           cSocket::eSocketLocation location,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem *parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/ColumnHeaderCell.qml")), cellSize,
                                     PATCH_GROUP_SOCKET_SOURCE, type, parent, location)
{
}

cPatchingMatrixSocketRowHeaderRegion::~cPatchingMatrixSocketRowHeaderRegion() = default;

QString cPatchingMatrixSocketRowHeaderRegion::Title() const
{
    // Socket rows are always inputs.
    return LocationTitle(mRowLocation, PATCHING_MATRIX_INPUT);
}

void cPatchingMatrixSocketRowHeaderRegion::CleanupCells()
{
    ClearCells();
}

void cPatchingMatrixSocketRowHeaderRegion::CreateCells()
{
    mRows = cPatchingMatrixRegion::GetChannelsForTab(PATCH_GROUP_SOCKET_SOURCE, mType, mRowLocation);
    QVector<sCell> cells;
    cells.reserve(mRows.size());
    for (int k = 0; k < mRows.size(); ++k)
    {
        // The cast is unchecked, so GetChannelsForTab must give socket rows for
        // PATCH_GROUP_SOCKET_SOURCE.
        cSocketIORow *row = static_cast<cSocketIORow *>(mRows[k]);
        mRowMap.insert(row->GetSocket(), k);
        cells.append({row->GetSocket(), k});
    }
    SetCells("row", RowCellProperties(), cells);
    mRowCount = mRows.size();
    // The signal must be connected once, however often the cells are created. The flag is set only
    // after a manager was found, so a later call tries again if there was none.
    if (!mCardsFollowed)
        if (const cUIOptionCardManager *cards = cUIManagerHolder::Instance()->GetOptionCardManager())
        {
            connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                    &cPatchingMatrixSocketRowHeaderRegion::UpdateHeaderForPortB);
            mCardsFollowed = true;
        }
    if (!mGroupHeader)
    {
        mGroupHeader = CreateItem(QUrl(QStringLiteral("qrc:/IO/ChannelGroupHeader.qml")),
                                  {{"titleText", Title()}, {"heightInCells", mRowCount}});
        if (mGroupHeader)
            mFurtherItems.append(mGroupHeader);
    }
    // Three cells wide and one cell high per row: 16 rows with a cell size of 20 give 60 by 320.
    setWidth(3 * mCellSize);
    setHeight(mRowCount * mCellSize);
}

void cPatchingMatrixSocketRowHeaderRegion::UpdateHeaderForPortB()
{
    if (mGroupHeader)
        PatchingMatrixQml::Set(mGroupHeader, "titleText", Title());
}

cIORow *cPatchingMatrixSocketRowHeaderRegion::RowFromRowNumber(int number) const
{
    return number >= 0 && number < mRows.size() ? mRows[number] : nullptr;
}

cIORow *cPatchingMatrixSocketRowHeaderRegion::RowFromData(QObject *object) const
{
    cSocketProxy *socket = qobject_cast<cSocketProxy *>(object);
    // A null object, an object of another type and an unknown socket all become -1, which the
    // range check in RowFromRowNumber turns into nullptr.
    return RowFromRowNumber(socket ? mRowMap.value(socket, -1) : -1);
}

int cPatchingMatrixSocketRowHeaderRegion::RowNumberFromRow(cIORow *row) const
{
    return row ? row->SourceNumber() : -1;
}

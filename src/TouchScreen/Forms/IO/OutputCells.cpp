/*
 * Keeps one matrix cell per output socket and changes output patches through the send and receive
 * points. Create takes cells from the matrix's pool, fixes their column and lets the placement
 * callback choose the row; Place runs that callback again after a patch change, and Cleanup
 * returns the cells. The callback can use Show to attach a cell to a region or to hide it. The
 * free functions look sockets up, find the source of an output and patch it.
 */
#include "TouchScreen/Forms/IO/OutputCells.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/IOCell.h"

namespace OutputPatch
{
namespace
{
cSocketProxy *SocketAt(cSocket::eDirection direction, uint location, uint index)
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    // The location is checked while still a number, before it is cast to the enum. Being unsigned,
    // a negative value passed in turns into a huge one and is refused too.
    if (!proxies || location >= uint(cSocket::NUMBER_OF_SOCKET_LOCATIONS))
        return nullptr;
    const cSocketProxyList *list = proxies->GetSockets(direction, cSocket::eSocketLocation(location));
    if (!list || index >= uint(list->Count()))
        return nullptr;
    return list->At(int(index));
}
} // namespace

const QList<cSocket::eSocketLocation> &Locations()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const QList<cSocket::eSocketLocation> locations{
        cSocket::LOC_VODAZUV_LOCAL,     cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34,
        cSocket::LOC_VODAZUV_VJ,        cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_IO_PORT_B,
        cSocket::LOC_VODAZUV_IO_PORT_C, cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_STROND,
        cSocket::LOC_SURFACE_IO_PORT_A, cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    return locations;
}

cAudioSendReceivePointManager *Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

cSocketProxy *InputSocketAt(uint location, uint index)
{
    return SocketAt(cSocket::Input, location, index);
}

cSocketProxy *OutputSocketAt(uint location, uint index)
{
    return SocketAt(cSocket::Output, location, index);
}

cAudioSendPoint *FeedOf(const cSocketProxy *socket)
{
    // Follows the proxy to its real socket, then to that socket's receive point, then to the send
    // point feeding it. A null at one step makes the result null.
    const cSocket *real = socket ? socket->GetRealSocket() : nullptr;
    const cAudioReceivePoint *target = real ? real->GetReceivePoint() : nullptr;
    return target ? target->GetSendPoint() : nullptr;
}

void SetSource(cSocketProxy *socket, cAudioSendPoint *source)
{
    cAudioSendReceivePointManager *points = Points();
    if (!points || !socket)
        return;
    // The socket adds what the change needs to the list, and the manager then performs it in one
    // call. An empty list means there is nothing to perform.
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    socket->AddSetOutputSourceTask(source, tasks);
    if (!tasks.isEmpty())
        points->PerformTasks(tasks);
}

// A bound belongs to the range below it: -5 gives up-left, -4 and -3 left, 0 down-left, 3
// down-right, 4 right and 5.1 up-right.
cQuickMatrix::eDragDirection DirectionWithoutVertical(double angle)
{
    if (angle <= -5)
        return cQuickMatrix::DRAG_UP_LEFT;
    if (angle <= -3)
        return cQuickMatrix::DRAG_LEFT;
    if (angle <= 0)
        return cQuickMatrix::DRAG_DOWN_LEFT;
    if (angle <= 3)
        return cQuickMatrix::DRAG_DOWN_RIGHT;
    if (angle <= 5)
        return cQuickMatrix::DRAG_RIGHT;
    return cQuickMatrix::DRAG_UP_RIGHT;
}
} // namespace OutputPatch

// Returns only the sockets that got a cell in this call, so that the public Create connects just
// those.
QList<cSocketProxy *> cOutputCells::Create(const QList<cSocket::eSocketLocation> &locations)
{
    QList<cSocketProxy *> made;
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (!proxies)
        return made;
    const double size = mMatrix.cellSize();
    for (const cSocket::eSocketLocation location : locations)
    {
        const cSocketProxyList *list = proxies->GetOutputSockets(location);
        for (int i = 0; list && i < list->Count(); ++i)
        {
            cSocketProxy *socket = list->At(i);
            if (!socket || mCells.contains(socket))
                continue;
            cIOCell *cell = mMatrix.CreateCell();
            // The column is the index within the location and starts again at 0 for the next one:
            // with a cell size of 20, index 3 stands at x 60. A skipped socket still uses up its
            // column.
            cell->setX(i * size);
            // Stored before it is placed, so that CellOf already finds the cell while the callback
            // runs.
            mCells.insert(socket, cell);
            mPlace(socket, cell);
            made.append(socket);
        }
    }
    return made;
}

void cOutputCells::Place(cSocketProxy *socket)
{
    if (cIOCell *cell = CellOf(socket))
        mPlace(socket, cell);
}

void cOutputCells::Cleanup()
{
    // The sockets' connections stay: a socket may already be gone, the
    // rebuild connects each one once, and a change finds its cell by sender.
    QList<cIOCell *> cells;
    // A cell deleted elsewhere has left a null pointer here and is not handed to the pool.
    for (const QPointer<cIOCell> &cell : qAsConst(mCells))
        if (cell)
            cells.append(cell);
    // Emptied before the release, so that a later Place finds no cell and cannot move one that the
    // pool may have given out again.
    mCells.clear();
    mMatrix.ReleaseCells(cells);
}

void cOutputCells::Show(cIOCell *cell, cSocketProxy *socket, QQuickItem *region, int row, cSocketProxy *other)
{
    if (!cell)
        return;
    if (!region || row < 0)
    {
        // A hidden cell is moved to the matrix so that it does not stay a child of the region it
        // was shown in.
        cell->setParentItem(&mMatrix);
        cell->setVisible(false);
        return;
    }
    cell->setParentItem(region);
    // Only the row is set; x stays as Create left it. Row 2 with a cell size of 20 gives y 40.
    cell->setY(row * mMatrix.cellSize());
    cell->setSocket(socket);
    // Set on each showing, also to null, so that a second socket from an earlier row does not stay
    // on the cell.
    cell->setSocket2(other);
    cell->setVisible(true);
}

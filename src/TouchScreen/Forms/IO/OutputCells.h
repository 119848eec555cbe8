// What the matrices whose columns are output sockets share: an output has
// one source, so such a matrix keeps one cell per output socket, in the
// socket's column, and moves it to the row of whatever feeds the socket.
// Also the patch of one output and the drag rule that never gives a socket
// two sources. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <utility>

class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cIOCell;
class cSocketProxy;

namespace OutputPatch
{
// The locations of the output sockets, in socket tab order: the rack's
// seven, then the surface's five.
const QList<cSocket::eSocketLocation> &Locations();
cAudioSendReceivePointManager *Points();
// The socket at an index of a location, of either direction; null for a
// location or index that is not there.
cSocketProxy *InputSocketAt(uint location, uint index);
cSocketProxy *OutputSocketAt(uint location, uint index);
// The send point feeding an output socket; null without a rack socket.
cAudioSendPoint *FeedOf(const cSocketProxy *socket);
// Feeds an output socket from a source (the unassigned point clears it).
void SetSource(cSocketProxy *socket, cAudioSendPoint *source);
// Drags of one source to many sockets: never straight up or down.
cQuickMatrix::eDragDirection DirectionWithoutVertical(double angle);
} // namespace OutputPatch

class cOutputCells
{
public:
    // Puts a socket's cell on the row of the socket's source, or hides it.
    using tPlace = std::function<void(cSocketProxy *socket, cIOCell *cell)>;

    cOutputCells(cQuickMatrix &matrix, tPlace place) : mMatrix(matrix), mPlace(std::move(place)) {}
    cOutputCells(const cOutputCells &) = delete;
    cOutputCells &operator=(const cOutputCells &) = delete;

    // A cell from the matrix's pool for every output socket of the
    // locations, in order, at the socket's column and placed; each socket's
    // patch change then calls `changed` of the matrix.
    template <class tMatrix>
    void Create(const QList<cSocket::eSocketLocation> &locations, tMatrix *matrix, void (tMatrix::*changed)())
    {
        for (cSocketProxy *socket : Create(locations))
            QObject::connect(socket, &cSocketInterface::SocketAudioChanged, matrix, changed, Qt::UniqueConnection);
    }
    // Places a socket's cell again; nothing for a socket without one.
    void Place(cSocketProxy *socket);
    // Every cell back to the pool.
    void Cleanup();
    cIOCell *CellOf(cSocketProxy *socket) const { return mCells.value(socket, nullptr); }
    int Count() const { return mCells.size(); }
    // The cell shown on `row` of a cell region, or hidden on the matrix
    // without a region; `other` is the socket at the row's end, if any.
    void Show(cIOCell *cell, cSocketProxy *socket, QQuickItem *region, int row, cSocketProxy *other = nullptr);

private:
    // The sockets that got a cell.
    QList<cSocketProxy *> Create(const QList<cSocket::eSocketLocation> &locations);

    cQuickMatrix &mMatrix;
    tPlace mPlace;
    QMap<cSocketProxy *, QPointer<cIOCell>> mCells;
};

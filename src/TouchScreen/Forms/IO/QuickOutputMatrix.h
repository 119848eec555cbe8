// The patching matrix of sources to output sockets: mix outputs, input
// direct outputs, the rack FX units' outputs and the PAFL outputs feed the
// output sockets of the rack and the surface. An output has one source, so
// the matrix keeps one cell per socket and moves it to the row of the
// socket's source; a cell's column never changes. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/OutputCells.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

class cQuickOutputMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickOutputMatrix(QQuickItem *parent = nullptr);
    ~cQuickOutputMatrix() override;

    cIOCell *CellOf(cSocketProxy *socket) const { return mCells.CellOf(socket); }

public slots:
    cIORow *lookupSocketAssignment(cSocketProxy *Socket);
    cSocketProxy *lookupRowAssignment(cIORow *Row) override;
    void assign(cIORow *Channel, cSocketProxy *Socket, bool Assign) override;
    bool AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex, bool Assign);
    bool AssignPAFLOutForSquish(uint PAFLChannel, uint SocketLocation, uint SocketIndex, bool Assign);
    bool AssignRackFXForSquish(uint RackFXChannel, uint SocketLocation, uint SocketIndex, bool Assign);
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double angle) override;
    bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) override;

private slots:
    void OutputAssignmentChanged();

private:
    void PlaceCell(cSocketProxy *socket, cIOCell *cell);
    // Feeds the socket at an index of a location from a source, or clears
    // it; false for a socket that is not there.
    bool AssignByIndex(eAudioSourceType type, UWORD number, uint location, uint index, bool assign);

    cOutputCells mCells{*this, [this](cSocketProxy *socket, cIOCell *cell) { PlaceCell(socket, cell); }};
};

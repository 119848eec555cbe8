// The virtual sound-check matrix: input channels to the virtual
// sound-check input sockets (the recorder returns) that feed them instead
// of their normal patch while virtual sound check is on. A channel has one
// virtual input, so each row has at most one cell, moved along the row to
// its socket; a stereo channel takes a pair of sockets from the left one
// and its cell spans both. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/MatrixRowCells.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

class cChannel;

class cQuickVirtualSoundCheckMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickVirtualSoundCheckMatrix(QQuickItem *parent = nullptr);
    ~cQuickVirtualSoundCheckMatrix() override;

    // The cell the matrix keeps for row `rowNumber`; null when there is none.
    cIOCell *CellOf(int rowNumber) const { return mCells.CellOf(PATCH_GROUP_INPUT_CHANNELS, rowNumber); }
    // Whether the channel's virtual input is the socket. A stereo channel
    // covers both sockets of its pair, as its cell does.
    bool CrosspointAssignedByChannel(cChannel *channel, cSocketProxy *socket);

public slots:
    cSocketProxy *lookupRowAssignment(cIORow *Row) override;
    QString lookupAssignmentString(cIORow *Row);
    // Sets (Assign) or clears the row's virtual input; a crosspoint that
    // already is as asked is left alone.
    void assign(cIORow *Row, cSocketProxy *Socket, bool Assign) override;
    void requestAssign(cIORow *Row, cSocketProxy *Socket, bool Assign) override;
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double angle) override;
    bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) override;
    // By matrix row and column, without a question; false when either is
    // beyond the visible rows or the columns.
    bool AssignForSquish(uint ChannelIndex, uint SocketIndex, bool Assign);

private slots:
    void VirtualInputAssignedChanged(bool Assigned);

private:
    cMatrixRowCells mCells{*this};
};

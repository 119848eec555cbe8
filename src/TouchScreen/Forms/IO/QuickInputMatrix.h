// The patching matrix of input sockets to input channels (sources A to D)
// and to the external inputs of mixes. A channel has one source per source
// selection, so each row has at most one cell, drawn where the row meets
// the socket that feeds it; stereo channels are patched from the even
// socket of a pair and their cell spans both. GUI thread.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
#include "TouchScreen/Forms/IO/MatrixRowCells.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

class cChannel;
class cAudioSendPoint;

class cQuickInputMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickInputMatrix(QQuickItem *parent = nullptr);
    ~cQuickInputMatrix() override;

    // The cell the matrix keeps for a row of the given group and number;
    // null when there is none.
    cIOCell *CellOf(ePatchScreenGroupings group, int rowNumber) const { return mCells.CellOf(group, rowNumber); }
    bool CrosspointAssignedByChannel(cChannel *channel, cSocketProxy *socket, eActiveInputSource source);

public slots:
    cSocketProxy *lookupRowAssignment(cIORow *Row) override;
    QString lookupAssignmentString(cIORow *Row);
    void assign(cIORow *Row, cSocketProxy *Socket, bool Assign) override;
    bool AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex, bool Assign,
                         uint ActiveInputSource = 0);
    void updateChildren() override;
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double angle) override;
    bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) override;

private slots:
    void InputAssignedChanged(bool Assigned);
    void AnyInputABCDUpdate(bool Active);

private:
    // The left socket of a pair for a stereo channel patched on its odd one.
    static cSocketProxy *StereoAdjusted(const cChannel *channel, cSocketProxy *socket);
    static cAudioSendPoint *SendPointOf(const cSocketProxy *socket);
    static void TraceFXOrPAFL(const cChannel *channel, const char *operation);

    cMatrixRowCells mCells{*this};
};

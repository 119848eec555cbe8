// The patching matrix of tie lines: an input socket straight to output
// sockets, without a channel between them. The rows are the input sockets
// in blocks by location, opened through the channel tabs; the columns are
// the output sockets of the output matrix's locations. An output has one
// source, so the matrix keeps one cell per output socket and moves it to
// the row of the input that feeds it. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/OutputCells.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include <QList>
#include <QMap>

class cPatchingMatrixSocketRowHeaderRegion;

class cQuickTieLineMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickTieLineMatrix(QQuickItem *parent = nullptr);
    ~cQuickTieLineMatrix() override;

    cIOCell *CellOf(cSocketProxy *socket) const { return mCells.CellOf(socket); }
    // The input location of each channel tab, by tab id.
    const QMap<int, cSocket::eSocketLocation> &GetInputLocationTabs() const { return mInputTabs; }
    cPatchingMatrixSocketRowHeaderRegion *GetInputRegion(cSocket::eSocketLocation location) const;
    cPatchingMatrixRegion *GetTieLineRegion(cSocket::eSocketLocation input, cSocket::eSocketLocation output) const;

public slots:
    cIORow *lookupSocketAssignment(cSocketProxy *Socket);
    cSocketProxy *lookupRowAssignment(cIORow *Row) override;
    void assign(cIORow *Channel, cSocketProxy *Socket, bool Assign) override;
    bool AssignForSquish(uint InputSocketLocation, uint InputSocketIndex, uint OutputSocketLocation,
                         uint OutputSocketIndex, bool Assign);
    void relayoutSubRegionsHorizontally() override;
    void relayoutSubRegionsVertically() override;
    void TopologyChanged(eZorvaneConnection mode) override;
    void InitChannelTabModel() override;
    void CreateChannelHeaders() override;
    void CreateSubSurfaces() override;
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double angle) override;
    bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) override;

protected:
    QList<int> ChannelTabIds() const override { return mInputTabs.keys(); }
    cPatchingMatrixRowHeaderRegion *ChannelTabRegion(int tabId) const override;
    void FadeCellRegions() override;
    // A drag may run on while row blocks open and close.
    bool ChannelTabCancelsDrag() const override { return false; }

private slots:
    void OutputAssignmentChanged();
    void CustomNamesChanged(cSocket::eSocketLocation Location);

private:
    void PlaceCell(cSocketProxy *socket, cIOCell *cell);
    // The input socket a row stands for; null for any other row.
    static cSocketProxy *InputOf(const cIORow *row);
    // The row regions learn which of their cells are in view.
    void UpdateRowViews();
    QMap<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion *> ColumnRegions() const;

    QMap<int, cSocket::eSocketLocation> mInputTabs;
    QMap<cSocket::eSocketLocation, cPatchingMatrixSocketRowHeaderRegion *> mInputRegions;
    // The cell regions, by output then input location and the other way.
    QMap<cSocket::eSocketLocation, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion *>> mRegionsByOutput;
    QMap<cSocket::eSocketLocation, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion *>> mRegionsByInput;
    cOutputCells mCells{*this, [this](cSocketProxy *socket, cIOCell *cell) { PlaceCell(socket, cell); }};
};

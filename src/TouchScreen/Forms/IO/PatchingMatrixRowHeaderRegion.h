// The row headers of one channel group: a column of row cells beside the
// group's title. It owns the row objects and builds them again from the UI
// model when the configuration changes. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QList>

class cIORow;

class cPatchingMatrixRowHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(int channelType READ GetChannelType CONSTANT)
public:
    cPatchingMatrixRowHeaderRegion(QUrl cellComponent, double cellSize, ePatchScreenGroupings group,
                                   ePatchingMatrixType type, QQuickItem *parent, cSocket::eSocketLocation rowLocation);
    ~cPatchingMatrixRowHeaderRegion() override;

    int GetChannelType() const { return mGroup; }
    int GetRowCount() const { return mRowCount; }
    const QList<cIORow *> &GetRows() const { return mRows; }
    const QList<QQuickItem *> &GetCells() const { return GetCellItems(); }
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

public slots:
    void CleanupCells() override;
    void CreateCells() override;
    virtual ePatchScreenGroupings channelType() const { return mGroup; }
    virtual cIORow *RowFromRowNumber(int number) const = 0;
    virtual cIORow *RowFromData(QObject *object) const = 0;
    virtual int RowNumberFromRow(cIORow *row) const = 0;
    virtual void ClearRowMap() = 0;

signals:
    // The rows were built again; the old row objects are going.
    void RowsRebuilt();

protected:
    void DeleteRows();
    // What every row cell of the region takes: whether the matrix is the
    // output matrix, and its place beside the group's title.
    tCellProperties RowCellProperties() const;

    ePatchScreenGroupings mGroup;
    cSocket::eSocketLocation mRowLocation;
    QList<cIORow *> mRows;
    QList<QObject *> mFurtherItems;
    int mRowCount = 0;
};

// One safes area as the screens see it: its tab name, its root column and
// row headers, its cells by key and its all-cell. The concrete areas derive
// from it and own their headers and cells. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class cChannelProxyManager;
class cSurfaceHardwareDiscoveryBase;
struct sSafesCellTable;

typedef QHash<QString, cSceneSafeCell *> CellModel;

class cSafesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(cSceneSafeNode *columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(cSceneSafeNode *rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(CellModel cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(cSceneSafeCell *allNode READ allNode NOTIFY allNodeChanged)
    Q_PROPERTY(bool shouldShow READ shouldShow CONSTANT)

public:
    explicit cSafesModel(QObject *parent);
    ~cSafesModel() override;

    // The area's tab name.
    virtual QString name() const = 0;
    // A copy of the area's cells by key text. Every change of them is
    // followed by `cellsChanged` before control returns to the event loop:
    // the cell table is built again only then.
    virtual CellModel cells() const = 0;
    // The root headers (cSceneSafeHeader) of the area's two trees.
    virtual cSceneSafeNode *columns() const = 0;
    virtual cSceneSafeNode *rows() const = 0;
    // The cell whose state is that of the whole area, or none.
    virtual cSceneSafeCell *allNode() const = 0;
    // Whether the screens give the area a tab and a grid.
    virtual bool shouldShow() const { return true; }
    // Builds the area's trees and cells anew for the channels and surface,
    // keeping every header and cell whose key is unchanged.
    virtual void Rebuild(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) = 0;
    // The name of the cell under the key, empty when there is none.
    virtual QString CellName(const QString &hash) const = 0;
    // How many of the cells the area had before its last rebuild it kept.
    int keptCells() const { return mKeptCells; }
    // The cells as one flat table for the grid's frames, built from `cells`
    // again on the first call after `cellsChanged`. GUI thread, or the
    // render thread while the GUI thread waits for it.
    const sSafesCellTable &CellTable() const;

protected:
    void SetKeptCells(int kept) { mKeptCells = kept; }
    // Takes the cells, children of this model about to be deleted, out of
    // its children in one walk down the list (see the definition).
    void TakeOutOfChildren(const std::vector<cSceneSafeCell *> &leaving);

signals:
    void columnsChanged();
    void rowsChanged();
    void cellsChanged();
    void allNodeChanged();

private:
    static constexpr size_t TAKE_IN_ONE_WALK_FROM = 256;

    mutable std::unique_ptr<sSafesCellTable> mCellTable;
    mutable bool mCellTableStale = true;
    int mKeptCells = 0;
};

Q_DECLARE_METATYPE(CellModel)

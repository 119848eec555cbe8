// The base of the header regions of a patching matrix: a sub-surface that
// makes its QML cells from one component and keeps released cells in a
// pool, so that rebuilding the cells makes no new items. A region of a
// matrix holds its cell items only from the time it is drawn until it is
// hidden itself: a closed block, or an open one of a matrix whose I/O tab
// has not been shown yet, keeps only the list of the cells it would make.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QVariant>
#include <QVector>

class QQmlComponent;

class cPatchingMatrixHeaderRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive NOTIFY ActiveChanged)
    Q_PROPERTY(bool alternateColour READ alternateColour WRITE setAlternateColour NOTIFY alternateColourChanged)
    // The part of the region in view, in its own coordinates, widened to
    // whole cells; a cell outside it keeps only its own box in the scene,
    // since the renderer walks every shown item on every frame. Everything
    // is in view until the matrix says otherwise.
    Q_PROPERTY(QRectF viewRect READ viewRect NOTIFY viewRectChanged)
public:
    cPatchingMatrixHeaderRegion(QUrl cellComponent, double cellSize, ePatchingMatrixType type, QQuickItem *parent);
    ~cPatchingMatrixHeaderRegion() override;

    bool alternateColour() const { return mAlternateColour; }
    // " Inputs", " Outputs" or nothing, by matrix type.
    static QString SocketLocationSuffix(ePatchingMatrixType type);
    // How many cell items this region has ever made (the pool reuses them).
    int GetMadeCellCount() const { return mMadeCells; }
    // How many cell items the region holds now, in use or in its pool.
    int GetHeldCellCount() const;
    // Whether the region makes its cell items only once it is shown (a
    // matrix's regions: shown as their tab opens on a page shown), and
    // drops them once it is hidden again (its tab closed and faded out);
    // otherwise it makes them as its cells are set.
    void SetCellsOnlyWhileShown(bool onlyWhileShown);
    QRectF viewRect() const { return mViewRect; }
    // The part of the matrix in view, in the matrix's coordinates, and
    // whether the region's cells run across it (columns) or down it (rows);
    // an empty view holds every cell. The region follows its own moves.
    void SetMatrixView(const QRectF &view, bool across);
    // A view that holds every cell.
    static QRectF Everything();

public slots:
    virtual bool Active() const { return mActive; }
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    void setActive(bool active);
    void setAlternateColour(bool alternate);

signals:
    void ActiveChanged(bool active);
    void alternateColourChanged(bool alternate);
    void viewRectChanged(QRectF rect);

protected:
    using tCellProperties = QHash<const char *, QVariant>;
    // One cell: what it shows and its line of the region (its column or
    // its row), all a region keeps of a cell it holds no item for.
    struct sCell
    {
        QObject *mBackend = nullptr;
        int mLine = 0;
    };

    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void ShownChanged() override;
    // Emits viewRectChanged only on a change.
    void SetViewRect(const QRectF &rect);
    // The region's cells, replacing those it had (whose items go back into
    // the pool): each item takes `shared`, its back end as "backend" and
    // its line as `lineProperty`. The items are made now if the region
    // holds its cells now, else once it does.
    void SetCells(const char *lineProperty, const tCellProperties &shared, const QVector<sCell> &cells);
    // The cell items in the order of the cells set; empty while the
    // region holds none, shorter when an item could not be made.
    const QList<QQuickItem *> &GetCellItems() const { return mCells; }
    // Every cell goes; its items go back into the pool.
    void ClearCells();
    // Every cell goes; its items are deleted rather than pooled.
    void DeleteCells();
    // A cell from the pool, or a new one from the cell component.
    QQuickItem *CreateCell(const QHash<const char *, QVariant> &properties, QQuickItem *parent, bool visible);
    void ReleaseCells(const QList<QQuickItem *> &cells);
    // An item of `url`, made in the context of the region's parent item,
    // with the region as its Qt parent and parent item; null on errors.
    QQuickItem *CreateItem(const QUrl &url, const QHash<const char *, QVariant> &properties);
    // The card fitted behind an I/O port location, as " - <name>".
    static QString GetPortBCardDescription(int location);
    // A location's title: its name, then (except for USB) the suffix of
    // the matrix type and the card description.
    static QString LocationTitle(int location, ePatchingMatrixType type);

private:
    // Whether the cell items are to be made now: always for a free region,
    // for a matrix's region while it is drawn (shown on a page shown).
    bool WantsCells() const;
    // Whether the region may hold cell items: a matrix's region until it
    // is hidden itself, whether or not its page is shown.
    bool MayKeepCells() const;
    // Makes or drops the cell items as those two say.
    void FollowShown();
    void MakeCellItems();
    // The items in use and the pool are deleted; the cells stay set.
    void DropCellItems();
    static void Discard(QQuickItem *cell);

    bool mActive = false;
    bool mAlternateColour = false;
    bool mCellsOnlyWhileShown = false;
    const char *mLineProperty = "row";
    tCellProperties mSharedProperties;
    QVector<sCell> mCellList;
    QList<QQuickItem *> mCells;
    QList<QPointer<QQuickItem>> mPool;
    QQmlComponent *mCellComponent = nullptr;
    QUrl mCellUrl;
    int mMadeCells = 0;
    QRectF mViewRect = Everything();
    QRectF mMatrixView;
    bool mAcross = true;

    void UpdateViewRect();
};

// The base of the header regions of a patching matrix: a sub-surface that
// makes its QML cells from one component and keeps released cells in a
// pool, so that rebuilding the cells makes no new items. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QVariant>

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
    // Emits viewRectChanged only on a change.
    void SetViewRect(const QRectF &rect);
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
    bool mActive = false;
    bool mAlternateColour = false;
    QList<QPointer<QQuickItem>> mPool;
    QQmlComponent *mCellComponent = nullptr;
    QUrl mCellUrl;
    int mMadeCells = 0;
    QRectF mViewRect = Everything();
    QRectF mMatrixView;
    bool mAcross = true;

    void UpdateViewRect();
};

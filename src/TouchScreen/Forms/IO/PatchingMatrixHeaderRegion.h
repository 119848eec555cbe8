// The base of the header regions of a patching matrix: a sub-surface that
// makes its QML cells from one component and keeps released cells in a
// pool, so that rebuilding the cells makes no new items. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class QQmlComponent;

class cPatchingMatrixHeaderRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive NOTIFY ActiveChanged)
    Q_PROPERTY(bool alternateColour READ alternateColour WRITE setAlternateColour NOTIFY alternateColourChanged)
public:
    cPatchingMatrixHeaderRegion(QUrl cellComponent, double cellSize, ePatchingMatrixType type, QQuickItem *parent);
    ~cPatchingMatrixHeaderRegion() override;

    bool alternateColour() const { return mAlternateColour; }
    // " Inputs", " Outputs" or nothing, by matrix type.
    static QString SocketLocationSuffix(ePatchingMatrixType type);
    // How many cell items this region has ever made (the pool reuses them).
    int GetMadeCellCount() const { return mMadeCells; }

public slots:
    virtual bool Active() const { return mActive; }
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    void setActive(bool active);
    void setAlternateColour(bool alternate);

signals:
    void ActiveChanged(bool active);
    void alternateColourChanged(bool alternate);

protected:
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
};

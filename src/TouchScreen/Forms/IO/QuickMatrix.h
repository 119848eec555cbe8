// The base of every patching matrix of the I/O screen: a QML item whose
// columns are sockets grouped by socket location and whose rows are
// sources grouped by channel group. It builds the header and cell regions
// (a header region makes its cell items only while its tab is open on a
// page shown), keeps the two tab models through which groups open and
// close, lays the open groups side by side, turns grid coordinates into
// rows and sockets, lends out crosspoint cells, and turns taps and drags
// into patch requests with the reassignment warning. The derived matrices
// fill the tab maps in their constructors and give the patch itself. GUI
// thread.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TouchScreen/Forms/IO/PatchingMatrixTypes.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

class QQmlComponent;
class cIOCell;
class cIORow;
class cPatchingMatrixColumnHeaderRegion;
class cPatchingMatrixRegion;
class cPatchingMatrixRowHeaderRegion;
class cTabModel;

class cQuickMatrix : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QQuickItem *columnHeaderSurface READ columnHeaderSurface WRITE setColumnHeaderSurface NOTIFY
                   columnHeaderSurfaceChanged)
    Q_PROPERTY(QQuickItem *rowHeaderSurface READ rowHeaderSurface WRITE setRowHeaderSurface NOTIFY
                   rowHeaderSurfaceChanged)
    Q_PROPERTY(cTabModel *socketTabModel READ socketTabModel CONSTANT)
    Q_PROPERTY(cTabModel *channelTabModel READ channelTabModel CONSTANT)
    Q_PROPERTY(bool mayAssign READ mayAssign WRITE setMayAssign NOTIFY mayAssignChanged)
    Q_PROPERTY(bool dragAssignActive READ dragAssignActive WRITE setDragAssignActive NOTIFY dragAssignActiveChanged)
    Q_PROPERTY(bool havePermission READ havePermission WRITE setHavePermission NOTIFY havePermissionChanged)
    // The part of the matrix in view, in its own coordinates (the screen's
    // zoom area tells it); an empty rectangle, the default, puts every
    // header cell in view.
    Q_PROPERTY(QRectF viewRect READ viewRect WRITE setViewRect NOTIFY viewRectChanged)
public:
    // "Up" is towards row 0, "left" towards column 0.
    enum eDragDirection
    {
        DRAG_UP_LEFT = 0,
        DRAG_UP = 1,
        DRAG_UP_RIGHT = 2,
        DRAG_RIGHT = 3,
        DRAG_DOWN_RIGHT = 4,
        DRAG_DOWN = 5,
        DRAG_DOWN_LEFT = 6,
        DRAG_LEFT = 7
    };
    Q_ENUM(eDragDirection)

    using tAssignment = QPair<cIORow *, cSocketProxy *>;

    cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem *parent);
    ~cQuickMatrix() override;

    int type() const { return mType; }
    double cellSize() const { return mCellSize; }
    QQuickItem *columnHeaderSurface() const { return mColumnHeaderSurface; }
    QQuickItem *rowHeaderSurface() const { return mRowHeaderSurface; }
    cTabModel *socketTabModel() const { return mSocketTabModel; }
    cTabModel *channelTabModel() const { return mChannelTabModel; }
    bool mayAssign() const { return mMayAssign; }
    bool dragAssignActive() const { return mDragAssignActive; }
    bool havePermission() const { return mHavePermission; }
    QRectF viewRect() const { return mViewRect; }

    // What the tab bars and the host read back.
    int GetActiveSocketTabCount() const { return mActiveSocketTabs; }
    int GetActiveChannelTabCount() const { return mActiveChannelTabs; }
    int GetCurrentSocketTab() const { return mCurrentSocketTab; }
    int GetCurrentChannelTab() const { return mCurrentChannelTab; }
    bool IsRadioMode() const { return mRadioMode; }
    bool IsInitialised() const { return mInitialised; }
    cPatchingMatrixColumnHeaderRegion *GetColumnHeaderRegion(cSocket::eSocketLocation location) const;
    cPatchingMatrixRowHeaderRegion *GetRowHeaderRegion(ePatchScreenGroupings group) const;
    cPatchingMatrixRegion *GetCellRegion(cSocket::eSocketLocation location, ePatchScreenGroupings group) const;
    const QList<QQuickItem *> &GetHighlighters() const { return mHighlighters; }
    int GetPendingAssignmentCount() const { return mPendingAssignments.size(); }

    // Cells from the pool, and back into it.
    cIOCell *CreateCell();
    void ReleaseCells(const QList<cIOCell *> &cells);
    // The socket of a grid column and the row of a grid row; null outside
    // the open blocks.
    cSocketProxy *ColumnToSocket(int column) const;
    void CancelDragAssignment();

public slots:
    virtual void updateChildren();
    virtual void socketLocationTabActivated(int Location, bool Active, bool NoRelayout = false);
    virtual void channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout = false);
    virtual void relayoutSubRegionsHorizontally();
    virtual void relayoutSubRegionsVertically();
    virtual void requestAssign(cIORow *Row, cSocketProxy *Socket, bool Assign);
    virtual void assign(cIORow *Channel, cSocketProxy *Socket, bool Assign) = 0;
    virtual cSocketProxy *lookupRowAssignment(cIORow *Row) = 0;
    virtual void radioModeChanged(bool RadioMode);
    virtual void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    virtual void TopologyChanged(eZorvaneConnection mode);
    virtual void InitChannelTabModel();
    virtual cIORow *RowToChannel(int row) const;
    virtual void CreateChannelHeaders();
    virtual void CreateSubSurfaces();
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    virtual eDragDirection GetDirectionFromAngle(double angle) = 0;
    virtual bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) = 0;

    void addChild(QQuickItem *Item);
    void mixerConfigurationChanged();
    void inputConfigurationChanged();
    void setHavePermission(bool havePermission);
    void setCellSize(double cellSize);
    void setColumnHeaderSurface(QQuickItem *surface);
    void setRowHeaderSurface(QQuickItem *surface);
    void setMayAssign(bool mayAssign);
    void setDragAssignActive(bool active);
    void setViewRect(const QRectF &rect);
    void requestAssignMultiple(QList<QPair<cIORow *, cSocketProxy *>> AssignmentPairs, bool Assign);
    void assignMultiple();
    void cancelPending();
    // The single confirmation's answer: patches the crosspoint it asked
    // about, unless its row or socket has gone meanwhile.
    void confirmAssign();

signals:
    void cellSizeChanged(double arg);
    void columnHeaderSurfaceChanged(QQuickItem *arg);
    void rowHeaderSurfaceChanged(QQuickItem *arg);
    void mayAssignChanged(bool arg);
    void dragAssignActiveChanged(bool arg);
    void havePermissionChanged(bool arg);
    void viewRectChanged(QRectF rect);
    void socketTabChangeResponse(int tabId, bool active);
    void channelTabChangeResponse(int tabId, bool active);

protected:
    void InitSocketTabModel();
    // The column headers of every socket tab; a matrix that makes its own
    // row headers still makes these through the base.
    void CreateColumnHeaders();
    // A cell region of the matrix's type, with its empty cells, on the
    // matrix; the caller enters it in its tables.
    cPatchingMatrixRegion *CreateCellRegion(cSocket::eSocketLocation location, ePatchScreenGroupings group,
                                            cSocket::eSocketLocation rowLocation);
    // The row side as the tab machinery sees it: the channel tab ids in
    // order and the row-header region each opens. A matrix whose rows are
    // not channel groups keeps its own tables and answers from them.
    virtual QList<int> ChannelTabIds() const { return mChannelTabs.keys(); }
    virtual cPatchingMatrixRowHeaderRegion *ChannelTabRegion(int tabId) const;
    // Each cell region fades in where both its column and its row block
    // are open.
    virtual void FadeCellRegions();
    // Whether opening or closing a channel tab ends a drag in progress.
    virtual bool ChannelTabCancelsDrag() const { return true; }
    // The reassignment question for one crosspoint: the answer comes back
    // through confirmAssign(), which patches only while both still exist.
    // Null without the popup (traced once).
    QObject *AskToConfirm(cIORow *row, cSocketProxy *socket);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    // The "_config" object of the matrix's QML (the I/O screen's host).
    QObject *Config() const;
    bool WarnReassign() const;
    bool Reassigning(cIORow *row, cSocketProxy *socket) const;

    ePatchingMatrixType mType;
    eUserPermissions mPermission;
    QMap<int, cSocket::eSocketLocation> mSocketTabs;
    QMap<int, ePatchScreenGroupings> mChannelTabs;

private slots:
    void CustomNamesChanged(cSocket::eSocketLocation Location);

private:
    struct sGuardedAssignment
    {
        QPointer<cIORow> mRow;
        QPointer<cSocketProxy> mSocket;
    };

    void SetActive(int tabId, bool active, bool noRelayout, bool socketTab);
    // Each header region learns which of its cells are in view.
    void UpdateRegionViews();
    // Rows are about to be built again: what waits on the old ones goes.
    void ForgetPendingRows();
    void UpdateDragAssignment(const QTouchEvent::TouchPoint &point);
    void CompleteDragAssignment();
    QList<QPair<int, int>> ConstructDiagonal(int r0, int c0, int r1, int c1);
    void AddPair(QList<QPair<int, int>> &pairs, int row, int column) const;
    void DeleteHighlighters();
    void ShowHighlighters();
    void SendMouseAsTouch(QMouseEvent *event, QEvent::Type type, Qt::TouchPointState state);
    QTouchEvent InMatrixCoordinates(const QTouchEvent &event) const;
    QObject *ConfirmPopup() const;
    QString ReassignmentLine(cIORow *row, cSocketProxy *socket);

    double mCellSize = 50.0;
    QPointer<QQuickItem> mColumnHeaderSurface;
    QPointer<QQuickItem> mRowHeaderSurface;
    cTabModel *mSocketTabModel = nullptr;
    cTabModel *mChannelTabModel = nullptr;
    QMap<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion *> mColumnHeaders;
    QMap<ePatchScreenGroupings, cPatchingMatrixRowHeaderRegion *> mRowHeaders;
    QMap<cSocket::eSocketLocation, QMap<ePatchScreenGroupings, cPatchingMatrixRegion *>> mRegionsByLocation;
    QMap<ePatchScreenGroupings, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion *>> mRegionsByGroup;
    QList<cPatchingMatrixRegion *> mRegions;
    int mActiveSocketTabs = 0;
    int mActiveChannelTabs = 0;
    int mCurrentSocketTab = 0;
    int mCurrentChannelTab = 0;
    bool mRadioMode = false;
    QList<cIOCell *> mSpareCells;
    QQmlComponent *mHighlighterComponent = nullptr;
    bool mMayAssign = true;
    bool mDragAssignActive = false;
    bool mHavePermission = true;
    bool mInitialised = false;
    QRectF mViewRect;

    // The drag.
    static constexpr int NO_DRAG = -3;
    static constexpr int MOUSE_POINT_ID = -1;
    QMap<int, QTouchEvent::TouchPoint> mTouchPoints;
    int mDragId = NO_DRAG;
    QTouchEvent::TouchPoint mMousePoint;
    int mStartRow = 0;
    int mStartColumn = 0;
    QList<QPair<int, int>> mPendingPairs;
    bool mAllAssigned = true;
    bool mMoved = false;
    QList<QQuickItem *> mHighlighters;
    QList<sGuardedAssignment> mPendingAssignments;
    bool mPendingAssign = true;
    sGuardedAssignment mPendingConfirmation;
    mutable bool mConfigMissingTraced = false;
    mutable bool mPopupMissingTraced = false;
};

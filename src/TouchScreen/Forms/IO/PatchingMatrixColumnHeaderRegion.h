// The column headers of one socket location: a title over a row of
// numbered socket cells. The title follows option cards found later.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QList>

class cSocketProxy;

class cPatchingMatrixColumnHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(int socketLocation READ GetSocketLocation CONSTANT)
public:
    cPatchingMatrixColumnHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                      QQuickItem *parent);
    ~cPatchingMatrixColumnHeaderRegion() override;

    int GetSocketLocation() const { return mLocation; }
    const QList<cSocketProxy *> &GetSockets() const { return mSockets; }
    int GetSocketCount() const { return mSockets.size(); }
    QString Title() const;
    QQuickItem *GetGroupHeader() const { return mGroupHeader; }

public slots:
    void CreateCells() override;
    void CleanupCells() override;
    void UpdateHeaderForPortB();
    QQuickItem *headerItem(cSocketProxy *Socket) const;

private:
    cSocket::eSocketLocation mLocation;
    QList<cSocketProxy *> mSockets;
    QQuickItem *mGroupHeader = nullptr;
    bool mCardsFollowed = false;
};

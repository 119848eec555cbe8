// The crosspoints where one channel group of a patching matrix meets one
// socket location: a sub-surface as wide as the location has sockets and
// as high as the group has rows, tiled with empty cells. Also the row sets
// of the channel groups, which every row-header region and matrix shares.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QList>

class cIORow;

class cPatchingMatrixRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(int socketLocation READ GetSocketLocation CONSTANT)
    Q_PROPERTY(int channelType READ GetChannelType CONSTANT)
public:
    // No location: the row location of every group but the socket rows.
    static constexpr int NO_LOCATION = 15;

    cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation socketLocation, ePatchScreenGroupings channelType,
                          ePatchingMatrixType type, cSocket::eSocketLocation rowLocation);

    int GetSocketLocation() const { return mSocketLocation; }
    int GetChannelType() const { return mChannelType; }

    void UpdateSize();
    void CreateCells();
    int GetSocketCount() const;
    int GetRowCount() const;
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

    // The rows of a group, new objects that the caller owns.
    static QList<cIORow *> GetChannelsForTab(ePatchScreenGroupings group, ePatchingMatrixType type,
                                             cSocket::eSocketLocation location);
    static int GetRowCountForTab(ePatchScreenGroupings group, ePatchingMatrixType type,
                                 cSocket::eSocketLocation location);
    // The sockets of a location that a matrix type shows as columns:
    // inputs for the input and virtual sound-check matrices, outputs for
    // the output and tie-line matrices; 0 for a location without a list.
    static int GetColumnSocketCount(cSocket::eSocketLocation location, ePatchingMatrixType type);

private:
    cSocket::eSocketLocation mSocketLocation;
    ePatchScreenGroupings mChannelType;
    cSocket::eSocketLocation mRowLocation;
};

// The editor's remote connection as the touch screen follows it: whether it
// is connected, to which units, whether a unit's IP controllers are held
// back, and a call on each change, on each change about to begin and on
// each unit that links or goes. The editor's remote connection manager
// answers it (cRemoteConnectionManager) and the program hands it to the
// user-interface manager holder with the rest of the remote connection.
// GUI thread.
#pragma once

#include <QObject>

#include <functional>

class cRemoteConnectionState
{
public:
    virtual ~cRemoteConnectionState() = default;

    // Connected, to the rack (and the surface, where it is the target).
    virtual bool IsConnected() const = 0;
    virtual bool IsConnectedToRack() const = 0;
    virtual bool IsConnectedToSurface() const = 0;
    // The rack's or the surface's IP controllers are held back while the
    // editor is not connected to that unit.
    virtual bool RackInhibitsIPControllers() const = 0;
    virtual bool SurfaceInhibitsIPControllers() const = 0;

    // Calls change, while context lives, after each change of the connection
    // state; FollowInhibits after each change of either inhibit.
    virtual void FollowConnectionState(QObject *context, std::function<void()> change,
                                       Qt::ConnectionType type = Qt::AutoConnection) = 0;
    virtual void FollowInhibits(QObject *context, std::function<void()> change) = 0;
    // Calls changing, while context lives, as a change of the connection
    // begins (before the units go or come).
    virtual void FollowStateChanging(QObject *context, std::function<void()> changing) = 0;

    // What is called, while the context lives, as each remote unit has
    // linked (its initial enquiry answered) or has gone. An empty call is
    // left out.
    struct sUnitChanges
    {
        std::function<void()> mRackConnected;
        std::function<void()> mRackDisconnected;
        std::function<void()> mSurfaceConnected;
        std::function<void()> mSurfaceDisconnected;
    };
    virtual void FollowUnits(QObject *context, const sUnitChanges &changes) = 0;
};

// The editor's remote connection as the touch screen and the user-interface
// manager holder follow it (cRemoteConnectionState), for cases without the
// editor's manager: a case sets the answers itself and tells the followers
// of each change with Tell. A follower is called through its context, with
// the connection type it asked for, and only while the context lives.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/RemoteConnectionState.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class cRemoteConnectionStandIn : public QObject, public cRemoteConnectionState
{
public:
    enum eChange
    {
        CONNECTION_STATE,
        INHIBITS,
        STATE_CHANGING,
        RACK_CONNECTED,
        RACK_DISCONNECTED,
        SURFACE_CONNECTED,
        SURFACE_DISCONNECTED,
        NUMBER_OF_CHANGES
    };

    bool IsConnected() const override { return mConnected; }
    bool IsConnectedToRack() const override { return mRack; }
    bool IsConnectedToSurface() const override { return mSurface; }
    bool RackInhibitsIPControllers() const override { return mRackInhibit; }
    bool SurfaceInhibitsIPControllers() const override { return mSurfaceInhibit; }
    void FollowConnectionState(QObject *context, std::function<void()> change, Qt::ConnectionType type) override
    {
        Add(CONNECTION_STATE, context, std::move(change), type);
    }
    void FollowInhibits(QObject *context, std::function<void()> change) override
    {
        Add(INHIBITS, context, std::move(change), Qt::AutoConnection);
    }
    void FollowStateChanging(QObject *context, std::function<void()> changing) override
    {
        Add(STATE_CHANGING, context, std::move(changing), Qt::AutoConnection);
    }
    void FollowUnits(QObject *context, const sUnitChanges &changes) override
    {
        const std::pair<eChange, const std::function<void()> &> calls[] = {
            {RACK_CONNECTED, changes.mRackConnected},
            {RACK_DISCONNECTED, changes.mRackDisconnected},
            {SURFACE_CONNECTED, changes.mSurfaceConnected},
            {SURFACE_DISCONNECTED, changes.mSurfaceDisconnected}};
        for (const auto &call : calls)
            if (call.second)
                Add(call.first, context, call.second, Qt::AutoConnection);
    }

    // Calls every follower of the change whose context lives.
    void Tell(eChange change)
    {
        const std::vector<sFollower> followers = mFollowers[size_t(change)];
        for (const sFollower &follower : followers)
            if (!follower.mContext.isNull())
                QMetaObject::invokeMethod(follower.mContext.data(), follower.mCall, follower.mType);
    }
    // How many followers the change has had (living or not).
    size_t Followers(eChange change) const { return mFollowers[size_t(change)].size(); }

    bool mConnected = false;
    bool mRack = false;
    bool mSurface = false;
    bool mRackInhibit = false;
    bool mSurfaceInhibit = false;

private:
    struct sFollower
    {
        QPointer<QObject> mContext;
        std::function<void()> mCall;
        Qt::ConnectionType mType = Qt::AutoConnection;
    };
    void Add(eChange change, QObject *context, std::function<void()> call, Qt::ConnectionType type)
    {
        mFollowers[size_t(change)].push_back({context, std::move(call), type});
    }

    std::array<std::vector<sFollower>, NUMBER_OF_CHANGES> mFollowers;
};

// The touch screen's mirror of the remote I/O boxes at one location (the
// rack's or the surface's own links, or one of their option-card ports):
// the location's box statuses, handed to one status object per position on
// the GUI thread, and whether hubs or the WK36 box hang behind it.
//
// It keeps the location's sockets in step with the boxes and their cards:
// each box's run of input and output sockets (from its start positions)
// shows present with the card behind it, or absent once the box has gone.
// Once a box status is taken whole, one update goes to the GUI thread with a
// copy of the record and the run of sockets the box served before it, so
// the sockets a box left are cleared from what it has become.
// In an option-card port it follows the redundancy of a PX Link card there
// (parameter 0x100A), and it tells the option-card model when the hubs
// behind a link card change.
//
// Create and delete under the dispatch lock; box statuses and the
// redundancy arrive on the dispatch thread, the positions' objects and the
// sockets change on the GUI thread.
#pragma once

#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <string>

class cSocketManager;
class cSocketProxyManager;
class cStrondDeviceStatus;
class cUIOptionCardManager;

class cTouchScreenStrondStatusManager : public QObject, public cStrondStatusManager, public cStrondStatusManagerParent
{
    Q_OBJECT
    Q_PROPERTY(bool HasPXHubsConnected READ HasPXHubsConnected NOTIFY HasPXHubsConnectedChanged)
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = StrondLinkProtocol::TOUCH_SCREEN_STATUS_MANAGER_PARAMETERS;
    static constexpr UWORD P_REDUNDANCY = StrondLinkProtocol::P_TOUCH_SCREEN_REDUNDANCY;
    static constexpr UBYTE FIRST_HUB_POSITION = 8;

    // What the manager works with; every pointer may be null (no sockets, no
    // card notices, no topology).
    struct sPeers
    {
        QList<cSocket::eSocketLocation> mSocketLocations;
        const cSocketManager *mSockets = nullptr;
        cUIOptionCardManager *mOptionCards = nullptr;
        cSocketProxyManager *mProxies = nullptr;
        // The units' name prefixes, for the PX Link card's redundancy.
        std::string mRackPrefix;
        std::string mSurfacePrefix;
    };

    cTouchScreenStrondStatusManager(int location, const char *name);
    cTouchScreenStrondStatusManager(int location, const char *name, const sPeers &peers, QObject *parent);
    ~cTouchScreenStrondStatusManager() override;

    cStrondDeviceStatus *GetDeviceStatusObject(UBYTE position) const;
    // GUI thread: what the positions' objects hold.
    ULONG GetAudioRackProductTypeShown(UBYTE position) const;
    bool HasPXHubsConnected() const;
    bool HasWK36Connected() const;

    // The sockets of the manager's locations in one direction, in list
    // order.
    QList<cSocket *> GetSockets(cSocket::eDirection direction) const;
    // GUI thread: every socket of the locations absent, then each slot's
    // boxes told again.
    void ReSyncAllDevices();
    // A rack or surface option-card port holding a PX Link card.
    bool IsPXLinkCard() const;
    bool GetRedundancyMode() const { return mRedundancyMode; }
    // The I/O port of the first socket location, -1 without one.
    int GetSocketIOPort() const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void StrondDeviceStatusChanging(int, const sStrondDeviceStatus &) override {}
    void StrondDeviceStatusChanged(int, const sStrondDeviceStatus &) override {}

public slots:
    // GUI thread: the box's sockets told from its record.
    void InformSockets(UBYTE DeviceID);
    void PortBCardIDDiscovered(UBYTE Port);
    void TopologyChanged(eZorvaneConnection NewZorvaneConnection);

signals:
    void HasPXHubsConnectedChanged();

protected:
    void InformPresentChanged(UBYTE slot) override;
    void InformBoardIdChanged(UBYTE slot) override;
    void InformIOCardsChanged(UBYTE slot) override;
    void InformStatusChanging(UBYTE slot) override;
    void InformStatusChanged(UBYTE slot) override;

private:
    // A run of sockets a box serves: from its start positions, as many as
    // its product type has; none for a box that is not there.
    struct sSocketRun
    {
        UBYTE mInputStart = 0;
        UBYTE mOutputStart = 0;
        ULONG mProductType = PRODUCT_NONE;
    };
    static sSocketRun RunOf(const sStrondDeviceStatus &record);
    // GUI thread: each socket of the run present with the card behind it,
    // or absent when the record's box is not.
    void ShowSockets(const sStrondDeviceStatus &record, const sSocketRun &run);
    void ShowStatus(UBYTE position, const sStrondDeviceStatus &status);
    void RefreshAliases();
    void CreateRedundancyAssignments();
    // The option-card model hears, after the positions' objects, that the
    // hubs behind the port changed.
    void NotifyOptionCards();
    static bool IsHub(UBYTE slot) { return slot >= FIRST_HUB_POSITION; }

    cStrondDeviceStatus *mDevices[NUMBER_OF_BOX_SLOTS];
    sPeers mPeers;
    // The socket and card models may go first when the holder tears down.
    QPointer<const cSocketManager> mSockets;
    QPointer<cUIOptionCardManager> mCards;
    bool mRedundancyMode = false;
    // Dispatch thread: a hub's status changed in the message at hand.
    bool mHubsChanged = false;
    // Dispatch thread, for the message at hand: the run the box served
    // before it changed, and whether its sockets are to be told again.
    sSocketRun mLeftRun;
    bool mSocketsChanged = false;
};

// The touch screen's mirror of the remote I/O boxes at one location (the
// rack's or the surface's own links, or one of their option-card ports):
// the location's box statuses, handed to one status object per position on
// the GUI thread, and whether hubs or the WK36 box hang behind it. For now
// without the remote I/O sockets, redundancy or card notices.
//
// Create and delete under the dispatch lock; box statuses arrive on the
// dispatch thread, the positions' objects change on the GUI thread.
#pragma once

#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/StrondStatusManagerParent.h"

#include <QObject>

class cStrondDeviceStatus;

class cTouchScreenStrondStatusManager : public QObject, public cStrondStatusManager, public cStrondStatusManagerParent
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;
    static constexpr UBYTE FIRST_HUB_POSITION = 8;

    cTouchScreenStrondStatusManager(int location, const char *name);
    ~cTouchScreenStrondStatusManager() override;

    cStrondDeviceStatus *GetDeviceStatusObject(UBYTE position) const;
    // GUI thread: what the positions' objects hold.
    ULONG GetAudioRackProductTypeShown(UBYTE position) const;
    bool HasPXHubsConnected() const;
    bool HasWK36Connected() const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void StrondDeviceStatusChanging(int, const sStrondDeviceStatus &) override {}
    void StrondDeviceStatusChanged(int, const sStrondDeviceStatus &) override {}

signals:
    void HasPXHubsConnectedChanged();

private:
    void ShowStatus(UBYTE position, const sStrondDeviceStatus &status);

    cStrondDeviceStatus *mDevices[NUMBER_OF_BOX_SLOTS];
};

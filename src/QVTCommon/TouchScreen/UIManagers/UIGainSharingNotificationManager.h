// "UI Gain Sharing Notification Manager": the warning state behind the
// touch screens' gain-sharing notices. A remote mixer can switch gain
// sharing on at one of the rack's Zorvane link cards; the card object then
// raises its far-end flag, which reaches this manager over a link per port.
// The manager tells every touch screen to show the port's warning 4.5 s
// later, and to show a short "please wait" panel whenever a warning clears.
// The user's answer goes back to the card over the same links: "Allow"
// clears the card's prompt, "Disable" also switches gain sharing off.
//
// Messages arrive on the dispatch thread; the warning change is handed to
// the GUI thread by a queued signal, where everything else runs. The
// per-port flags are atomics, written on one thread and read on the other.
// Create and delete it on the GUI thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/GainSharingNotificationProtocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <atomic>
#include <string>

class cUIOptionCardManager;

class cUIGainSharingNotificationManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_PORTS = GainSharingNotificationProtocol::NUMBER_OF_PORTS;
    static constexpr int PLEASE_WAIT_MS = 4500;
    static constexpr int WARNING_DELAY_MS = 4500;

    // The option-card ports a rack of that unit type (eUnitType) has.
    static int PortsOfUnitType(int unitType);

    // Links every port that holds a Zorvane card now; `cards` (may be null)
    // reports later cards. Caller holds the dispatch lock.
    cUIGainSharingNotificationManager(const std::string &rackPrefix, int unitType, cUIOptionCardManager *cards,
                                      const char *name = GainSharingNotificationProtocol::OBJECT_NAME);
    ~cUIGainSharingNotificationManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    void CreateAssignments();
    // Links or unlinks the port's card object by the card now in the port.
    void UpdatePortAssignments(UBYTE port);

    int GetNumberOfPorts() const { return mNumberOfPorts; }
    bool IsPortLinked(UBYTE port) const { return port < NUMBER_OF_PORTS && mLinked[port]; }
    // True when the port exists and its warning is raised.
    bool GetShouldShowGainShareWarning(UBYTE port) const;
    // As the card last reported it.
    bool IsGainSharingEnabled(UBYTE port) const;
    bool IsPleaseWaitRunning() const { return mPleaseWait.isActive(); }
    void StartShowPleaseWaitPopup();
    // Messages to itself, passed on to the card.
    void SendClearGainShareNotificationPrompt(UBYTE port);
    void SendDisableGainShare(UBYTE port);

signals:
    void ShowGainShareWarningSignal(UBYTE PortNumber);
    void CloseGainShareWarningSignal(UBYTE PortNumber);
    void PrivateGainShareWarnUpdateSignal(UBYTE PortNumber, bool Warn);
    void ShowPleaseWaitPopupSignal();
    void ClosePleaseWaitPopupSignal();

public slots:
    void UserAcknowledgedWarning(UBYTE PortNumber);
    void UserDisableGainSharing(UBYTE PortNumber);
    void HandleGainShareWarnUpdate(UBYTE PortNumber, bool Warn);
    void HandleUpdatedPortBCard(UBYTE PortNumber);
    void HandlePleaseWaitTimeout();

private:
    void QueueLinks(UBYTE port, bool remove);
    void SendToSelf(UWORD method, bool value);

    const std::string mRackPrefix;
    const int mNumberOfPorts;
    QPointer<cUIOptionCardManager> mCards;
    std::array<bool, NUMBER_OF_PORTS> mLinked{};
    std::array<std::atomic<bool>, NUMBER_OF_PORTS> mWarning{};
    std::array<std::atomic<bool>, NUMBER_OF_PORTS> mEnabled{};
    QTimer mPleaseWait;
};

// The I/O port page of a Zorvane or Ostrena link card: the gain-sharing
// switch of the card (both ends of the link see and set each other's
// preamps), and while it is on, two buttons that set or clear the scene
// safe of all 128 preamps of the port at once, each after a confirmation.
// A press of the switch shows "Please wait..." for 4.5 s.
//
// Only the rack's ports (0 to 2) have preamp safes: on the surface's ports
// the safes text and buttons stay hidden and no safe is linked. A port
// above 4 has no card to link to.
//
// GUI thread, all of it.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/TabController.h"

#include <QList>

class QTimer;
class cFormBase;
class cLabeledComponent;
class cPopupMessage;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cZorvaneOptionCardForm : public cTabLinkedWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 734;
    static constexpr int HEIGHT = 402;
    static constexpr int WAIT_MS = 4500;
    static constexpr int PREAMPS = 128;
    static constexpr int RACK_PORTS = 3;
    static constexpr int PORTS = 5;

    // `port` 0 to 4 (shown as port + 1); `form` owns the page and shows its
    // popups.
    cZorvaneOptionCardForm(int port, cFormBase *form, QWidget *parent);
    ~cZorvaneOptionCardForm() override;

    int GetPort() const { return mPort; }
    cSwitchWidget *GetGainSharingSwitch() const { return mGainSharingSwitch; }
    const QList<cSwitchWidget *> &GetSafeSwitches() const { return mSafeSwitches; }
    cPopupMessage *GetWaitPopup() const { return mWaitPopup; }
    cPopupMessage *GetSafesOnPopup() const { return mSafesOnPopup; }
    cPopupMessage *GetSafesOffPopup() const { return mSafesOffPopup; }
    bool HasSafes() const { return mPort >= 0 && mPort < RACK_PORTS; }

public slots:
    void PopupResult(cPopupMessage *Source, eMessageResult Result);

private slots:
    void GainSharingReleasedSlot();
    void GainSharingChangedTimerFired();
    void GainSharingChangedSlot();
    void SetPreampSafesOnReleasedSlot();
    void SetPreampSafesOffReleasedSlot();

private:
    void BuildPage();
    void CreateHiddenSwitches();
    void CreateAssignments();
    void CreateSafesPopups();

    int mPort;
    cFormBase *mForm;
    cLabeledComponent *mGainSharing = nullptr;
    cSwitchWidget *mGainSharingSwitch = nullptr;
    cPopupMessage *mWaitPopup = nullptr;
    cTextDisplay *mBothConsolesText = nullptr;
    cTextDisplay *mNetworkText = nullptr;
    QTimer *mTimer = nullptr;
    cTextDisplay *mSafesText = nullptr;
    cSwitchWidget *mSafesOnButton = nullptr;
    cSwitchWidget *mSafesOffButton = nullptr;
    cPopupMessage *mSafesOnPopup = nullptr;
    cPopupMessage *mSafesOffPopup = nullptr;
    cSwitchControlDriverWrapper *mGainSharingDriver = nullptr;
    QList<cSwitchWidget *> mSafeSwitches;
    QList<cSwitchControlDriverWrapper *> mSafeDrivers;
};

// The solo-in-place notice of one touch screen: an invisible widget that
// tells the user, through the notification popups, when solo in place is
// armed or active on the surface's PAFL. It follows the rack's SIP state
// and SIP PAFL bus and the surface's PAFL number one way, and says nothing
// while the two PAFL numbers differ. The screen's dialog makes it once
// with the user interface, without a parent, and deletes it with the menu
// handlers.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cQtSignalSlotSwitchDriver;

class cSoloInPlaceNotification : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. Hidden for its whole life.
    cSoloInPlaceNotification(const cControlData &data, QWidget *parent);
    // Hides the notification it may be showing.
    ~cSoloInPlaceNotification() override;
    cSoloInPlaceNotification(const cSoloInPlaceNotification &) = delete;
    cSoloInPlaceNotification &operator=(const cSoloInPlaceNotification &) = delete;

    // The three drivers take the rack's and the surface's values, with sync.
    void CreateAssignments();

    UBYTE GetSurfacePAFLNumber() const { return mSurfacePAFLNumber; }
    UBYTE GetSIPPAFLNumber() const { return mSIPPAFLNumber; }
    cQtSignalSlotSwitchDriver *GetStateDriver() const { return mStateDriver; }
    cQtSignalSlotSwitchDriver *GetSIPPAFLDriver() const { return mSIPPAFLDriver; }
    cQtSignalSlotSwitchDriver *GetSurfacePAFLDriver() const { return mSurfacePAFLDriver; }
    const sNotificationLookAndFeel &GetArmedLook() const { return mArmedLook; }
    const sNotificationLookAndFeel &GetActiveLook() const { return mActiveLook; }

public slots:
    void SIPStateChanged();
    void SurfacePAFLNumberChangedSlot(int NewSurfacePAFLNumber);
    void SIPPAFLNumberChangedSlot(int NewSIPPAFLNumber);

private:
    cQtSignalSlotSwitchDriver *mStateDriver = nullptr;
    cQtSignalSlotSwitchDriver *mSIPPAFLDriver = nullptr;
    cQtSignalSlotSwitchDriver *mSurfacePAFLDriver = nullptr;
    UBYTE mSurfacePAFLNumber = 0;
    UBYTE mSIPPAFLNumber = 0;
    sNotificationLookAndFeel mArmedLook;
    sNotificationLookAndFeel mActiveLook;
};

// The mute groups page: one of the rack's eight mute groups with its mute
// and PAFL switches, a jump to the surface's soft key setup (settings and
// unified screens only), and the grid of its members. The mix rack setup
// screen shows the one page under all eight mute group tabs and tells it
// the group of the tab chosen. The PAFL switch follows the PAFL bus the
// surface listens to.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cMuteGroupsQuickWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;

class cMuteGroupsForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it; takes the dispatch lock for its drivers.
    cMuteGroupsForm(const cControlData &controlData, QWidget *parent);
    ~cMuteGroupsForm() override;

    // 0 to 7; anything else is traced and changes nothing.
    void SetMuteGroupNumber(UBYTE group);
    UBYTE GetMuteGroupNumber() const { return mMuteGroupNumber; }
    UBYTE GetPAFLBusNumber() const { return mPAFLBusNumber; }

    cMuteGroupsQuickWidget *GetQuickWidget() const { return mQuickWidget; }
    cTextDisplay *GetTitleLabel() const { return mTitleLabel; }
    cSwitchWidget *GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget *GetPAFLSwitch() const { return mPAFLSwitch; }
    cSwitchWidget *GetJumpToSoftKeyButton() const { return mJumpToSoftKeyButton; }

private slots:
    void JumpToSoftKeysPressed();
    void PAFLChannelChanged(UBYTE PAFLNumber);

private:
    void CreateUI();
    void CreateSurfacePAFLDriver();
    void LinkMuteSwitch(UBYTE group, UBYTE remove);
    void LinkPAFLSwitch(UBYTE paflBus, UBYTE group, UBYTE remove);
    void LinkSwitch(cSwitchControlDriverWrapper *wrapper, UWORD parameter, UBYTE remove);

    cStyledPanel *mMainPanel = nullptr;
    cTextDisplay *mTitleLabel = nullptr;
    cSwitchWidget *mMuteSwitch = nullptr;
    cSwitchWidget *mPAFLSwitch = nullptr;
    cSwitchWidget *mJumpToSoftKeyButton = nullptr;
    cMuteGroupsQuickWidget *mQuickWidget = nullptr;
    UBYTE mMuteGroupNumber = 0;
    UBYTE mPAFLBusNumber = 0;
    cSwitchControlDriverWrapper *mMuteDriver = nullptr;
    cSwitchControlDriverWrapper *mPAFLDriver = nullptr;
    bool mMuteLinked = false;
    bool mPAFLLinked = false;
    cSwitchWidgetDriver *mSurfacePAFLDriver = nullptr;
    bool mSurfacePAFLLinked = false;
};

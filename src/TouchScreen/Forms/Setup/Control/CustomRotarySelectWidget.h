// One row of the surface preferences page: what one custom rotary of the
// surface strips does. The row shows the rotary's mode and, for a send
// level, the send channel with a button that opens the channel popup and a
// cross while the channel is not in the mixer configuration. It keeps no
// setting of its own: it reads and writes the UI custom rotary manager's
// definition and follows its changes. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cCustomRotaryPopup;
class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class QVBoxLayout;

class cCustomRotarySelectWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 105;

    cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase *form, QWidget *parent);
    ~cCustomRotarySelectWidget() override;

    eCustomRotaryId GetId() const { return mId; }
    sCustomRotaryDefinition GetDefinition() const { return mDefinition; }
    sChannelStripKey GetRememberedChannel() const { return mRememberedChannel; }
    cListSelectionWidget *GetModeList() const { return mModeList; }
    cListboxControlDriverWrapper *GetModeDriver() const { return mModeDriver; }
    cSwitchWidget *GetSetupButton() const { return mSetupButton; }
    cRotaryAssignWidget *GetAssignDisplay() const { return mAssignDisplay; }
    cImageWidget *GetValidImage() const { return mValidImage; }
    cCustomRotaryPopup *GetPopup() const { return mPopup; }
    cLabeledComponent *GetFunctionComponent() const { return mFunctionComponent; }

public slots:
    void OpenPopup();
    void UpdateIsValidState();
    void CustomRotaryModeChanged(int Mode);
    void ChannelSelectApplyPressed();
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition CustomRotaryDefinition);

private:
    void SyncUI();
    void CreateUI();
    void ConnectSignalSlots();
    void ShowChannelControls(bool shown);
    void SendDefinition();

    eCustomRotaryId mId;
    cFormBase *mForm;
    sCustomRotaryDefinition mDefinition;
    sChannelStripKey mRememberedChannel{MONO_AUX_CHANNEL, 0};

    cStyledPanel *mNamePanel = nullptr;
    cLabeledComponent *mFunctionComponent = nullptr;
    QWidget *mDisplayHolder = nullptr;
    QVBoxLayout *mDisplayLayout = nullptr;
    cImageWidget *mValidImage = nullptr;
    cSwitchWidget *mSetupButton = nullptr;
    cListSelectionWidget *mModeList = nullptr;
    cListboxControlDriverWrapper *mModeDriver = nullptr;
    cRotaryAssignWidget *mAssignDisplay = nullptr;
    cCustomRotaryPopup *mPopup = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
};

// The QML host of the I/O screen: it publishes itself as "_config" to the
// patching matrices, carries the screen's options (reassignment warning,
// patch-button mode, full screen, one tab at a time) and the current
// user's patch permissions, and loads the I/O screen: a tab per matrix
// (outputs, inputs, tie lines, virtual sound check), each in its own
// loader, and the patch-mode bar. It owns the virtual sound-check back end
// and the controllers that the socket pop-ups link to one socket at a
// time. GUI thread.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/MicPreController.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

class cPatchingMatrixWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign READ WarnReassign WRITE setWarnReassign NOTIFY WarnReassignChanged)
    Q_PROPERTY(bool AssignMode READ AssignMode WRITE setAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY FullScreenChanged)
    Q_PROPERTY(bool RadioMode READ RadioMode WRITE setRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex NOTIFY TabIndexChanged)
    Q_PROPERTY(cVirtualSoundCheckBackend *soundCheckBackend READ soundCheckBackend CONSTANT)
    Q_PROPERTY(cDigitalOutputSRCListBoxBackend *digitalOutputSRCListBoxBackend READ digitalOutputSRCListBoxBackend CONSTANT)
    Q_PROPERTY(cMicPreController *micPreController READ micPreController CONSTANT)
    Q_PROPERTY(cAESInSRCBypassController *aesInSRCBypassController READ aesInSRCBypassController CONSTANT)
    Q_PROPERTY(bool haveInputPreAmpPermission READ haveInputPreAmpPermission NOTIFY haveInputPreAmpPermissionChanged)
    Q_PROPERTY(bool haveOutputInsertFXRoutingPermission READ haveOutputInsertFXRoutingPermission NOTIFY
                   haveOutputInsertFXRoutingPermissionChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission NOTIFY haveAudioPermissionChanged)
    // Whether the pop-ups' rotaries may take the surface's touch-screen
    // rotary.
    Q_PROPERTY(bool tftConnectable READ tftConnectable CONSTANT)
public:
    enum eTabType
    {
        TAB_OUTPUTS = 0,
        TAB_INPUTS = 1,
        TAB_TIE_LINES = 2,
        TAB_VIRTUAL_SOUND_CHECK = 3
    };
    Q_ENUM(eTabType)

    cPatchingMatrixWidget(const cControlData &controlData, QWidget *parent);
    ~cPatchingMatrixWidget() override;

    bool WarnReassign() const { return mWarnReassign; }
    bool AssignMode() const { return mAssignMode; }
    bool fullScreen() const { return mFullScreen; }
    bool RadioMode() const { return mRadioMode; }
    int TabIndex() const { return mTabIndex; }
    cVirtualSoundCheckBackend *soundCheckBackend() const { return mSoundCheck; }
    cDigitalOutputSRCListBoxBackend *digitalOutputSRCListBoxBackend() const { return mDigitalOutputSRC; }
    cMicPreController *micPreController() const { return mMicPre; }
    cAESInSRCBypassController *aesInSRCBypassController() const { return mAESInSRCBypass; }
    bool haveInputPreAmpPermission() const;
    bool haveOutputInsertFXRoutingPermission() const;
    bool haveAudioPermission() const;
    bool tftConnectable() const;

public slots:
    void setWarnReassign(bool on);
    void setAssignMode(bool on);
    void setFullScreen(bool on);
    void setRadioMode(bool on);
    void setTabIndex(int id);
    void MixerConfigurationChanged(bool);
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

signals:
    void WarnReassignChanged(bool arg);
    void AssignModeChanged(bool arg);
    void FullScreenChanged(bool arg);
    void radioModeChanged(bool arg);
    void TabIndexChanged(int arg);
    void haveInputPreAmpPermissionChanged(bool arg);
    void haveOutputInsertFXRoutingPermissionChanged(bool arg);
    void haveAudioPermissionChanged(bool arg);
    void forceTabSettingSignal(int whichTab, int whichSubTab);
    // A row header asks for its channel's name and colour.
    void showNameAndColourPopup(cChannel *Channel);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();
    void InputOutputTabChanged(cPatchingMatrixWidget::eTabType TabType);
    void usbOutputStateRequested();
    void usbInputStateRequested();
    void virtualSoundCheckStateRequested();

protected:
    Q_INVOKABLE void load();

private:
    bool mWarnReassign = false;
    bool mAssignMode = false;
    bool mFullScreen = false;
    bool mRadioMode = false;
    int mTabIndex = 0;
    cVirtualSoundCheckBackend *mSoundCheck;
    cDigitalOutputSRCListBoxBackend *mDigitalOutputSRC;
    cMicPreController *mMicPre;
    cAESInSRCBypassController *mAESInSRCBypass;
};

// The "Ext In" page of the processing screen: the source of a mix
// channel's external input, the preamp or digital input settings of the
// chosen socket, and the signal generator and talkback assignments.
//
// The source is chosen in a source chooser (the one the input channels
// use) and takes effect on Apply; Cancel reads the patch back. Trim,
// polarity, gain tracking and the preamp controls act at once through the
// surface's channel selector, which follows the selected channel; the Safe
// switch is linked to the scene-safe flag of the socket feeding the mix.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/ExternalDevicePreampPanelBase.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"

#include <QMetaObject>
#include <QPointer>

#include <string>

// Declares a form that also listens for name changes and answers external device panels. Its state
// falls into three groups: the channel with its source and socket proxies, the assignment flags,
// and pointers to widgets and drivers that start null and are filled during construction or on the
// first channel change. Slots bring in changes from the managers, the channel and the popups. The
// confirm signals carry an answer back to the assign widgets, which are replaced at run time and
// so are reached by connection. Private functions taking a `remove` or `show` flag do and undo the
// same work, and callers must pair them.
class cAudioSendPoint;
class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cExternalDeviceAssociatePreampPopupForm;
class cExternalDevicePreampPanel;
class cImageWidget;
class cInputSourceAssignPanel;
class cJTCCExponentSwitcher;
class cLEDWidgetDriver;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQtSignalSlotSwitchDriver;
class cSennheiserMediaControlDevicePreampPanel;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStripWidgetIndicator;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserInterfaceDialog;
class cValueWidget;

// cFormBase must stay the first base, since moc expects the QObject-derived class there. The other
// two are plain listener interfaces.
class cMixChannelExternalInputForm : public cFormBase, public cNameChangeListener, public cExternalDevicePreampPanelBase
{
    Q_OBJECT
public:
    // Names of the net objects the page creates.
    static constexpr const char *SCENE_SAFE_SWITCH_NAME = "Mix External Input Scene Safe Switch";
    // The driver under this name counts active talkback groups. TalkbackMainsChannelSelectedSlot
    // asks its question from a count of 1 upwards.
    static constexpr const char *GROUPS_ACTIVE_DRIVER_NAME = "Mix External Talkback Number Of Groups Active";
    // This name and the next are passed to the assign widgets, which create their switch drivers
    // with them and link these to the channel mapper.
    static constexpr const char *SIG_GEN_ASSIGN_NAME = "Mix External SigGen Assign Switch";
    static constexpr const char *TALKBACK_ASSIGN_NAME = "Mix External Talkback Assign Switch";

    // The preamp panel's three modes.
    enum ePreampMode
    {
        // Also the starting value of mPreampMode, so a page without a channel reports no preamp.
        PREAMP_MODE_NONE = 0,
        PREAMP_MODE_PREAMP = 1,
        PREAMP_MODE_AES = 2
    };

    cMixChannelExternalInputForm(const cControlData &controlData, QWidget *parent);
    ~cMixChannelExternalInputForm() override;

    // Null until a suitable mix output is selected. Selecting an unsuitable channel does not reset
    // it, so it can differ from the surface's selected channel.
    cChannel *GetChannel() const { return mChannel; }

    // Closes the page's popups before the base class hides the form, so no question outlives the
    // page it belongs to.
    void AboutToHideForm() override;
    // The popup is recognised by its pointer, and a result other than the positive one counts as a
    // refusal.
    void ActionPopupResult(cPopupMessage *popup, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ShowExternalDevicePreampPanel() override;

    // Only the outermost bracket runs the dirty test.
    bool SuspendTestForDirtyStatus();
    // Pass the value SuspendTestForDirtyStatus returned, not a constant. A fixed true in an inner
    // bracket would start the test while the outer one is still updating.
    void PerformTestForDirtyStatus(bool perform);
    // A socket location whose socket can carry a wireless device.
    static bool IsExternalDeviceAssociableLocation(int location);
    bool IsExternalDeviceAssociable(cAudioSendPoint *source) const;
    void UpdatePreampBlock();
    void UpdateTFTConnectedControls();
    // The first call creates the assign widget and later calls point the existing one at the new
    // channel. The talkback counterpart works the same way.
    void UpdateSigGenPanelForChannelChange();
    void UpdateTalkbackPanelForChannelChange();

    // What tests and the processing screen look at.
    cInputSourceAssignPanel *GetSourcePanel() const { return mSourcePanel; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cStyledPanel *GetPreampPanel() const { return mPreampPanel; }
    ePreampMode GetPreampMode() const { return mPreampMode; }
    cSwitchWidget *GetSceneSafeSwitch() const { return mSceneSafeSwitch; }
    cSwitchWidget *Get48VSwitch() const { return m48VSwitch; }
    cSwitchWidget *GetPadSwitch() const { return mPadSwitch; }
    cSwitchWidget *GetGainTrackingSwitch() const { return mGainTrackingSwitch; }
    cSwitchWidget *GetSRCBypassSwitch() const { return mSRCBypassSwitch; }
    cSwitchWidget *GetPolaritySwitch() const { return mPolaritySwitch; }
    cValueWidget *GetGainValue() const { return mGainValue; }
    cValueWidget *GetTrimValue() const { return mTrimValue; }
    cPermissionBlockingWidget *GetPreampBlock() const { return mPreampBlock; }
    // Null when the source has no proxy and also after the proxy has been destroyed, so test it on
    // each use.
    cSocketProxy *GetSocketProxy() const { return mSocketProxy; }
    cSocketProxy *GetPairedSocketProxy() const { return mPairedSocketProxy; }
    // Do not keep this pointer or the talkback one: a mixer configuration change deletes the
    // widget and makes another.
    cChannelStripAssignWidgetStereoPair *GetSigGenAssignWidget() const { return mSigGenAssign; }
    cChannelStripAssignWidgetStereoPair *GetTalkbackAssignWidget() const { return mTalkbackAssign; }
    cPopupMessage *GetSigGenMainsPopup() const { return mSigGenMainsPopup; }
    cPopupMessage *GetTalkbackMainsPopup() const { return mTalkbackMainsPopup; }
    // The page owns this driver and deletes it in its destructor.
    cQtSignalSlotSwitchDriver *GetGroupsActiveDriver() const { return mGroupsActiveDriver; }
    cStyledPanel *GetRFInfoPanel() const { return mRFInfoPanel; }
    cTextDisplay *GetAssociateText() const { return mAssociateText; }
    cTextDisplay *GetTransmitterText() const { return mTransmitterText; }
    cColouredWidget *GetPressArea() const { return mPressArea; }
    cExternalDevicePreampPanel *GetExternalDevicePanel() const { return mExternalDevicePanel; }
    cSennheiserMediaControlDevicePreampPanel *GetSennheiserPanel() const { return mSennheiserPanel; }
    cExternalDeviceAssociatePreampPopupForm *GetAssociatePopup() const { return mAssociatePopup; }
    // The scene-safe manager and parameters the Safe switch is linked to
    // now; an empty object while it is linked to none.
    const std::string &GetSceneSafeObject() const { return mSafeObject; }
    UWORD GetSceneSafeParameter() const { return mSafeParameter; }
    UWORD GetSceneSafePartnerParameter() const { return mSafePartnerParameter; }

signals:
    void SigGenMainsChannelSelectedSignal();
    // 1 confirms and 0 refuses. The connection ends with the assign widget, so a rebuilt widget is
    // connected anew.
    void SigGenMainsChannelSelectConfirmSignal(UBYTE State);
    void TalkbackMainsChannelSelectedSignal();
    // As above, but 0 is also sent without a question when no talkback group is active.
    void TalkbackMainsChannelSelectConfirmSignal(UBYTE State);
    // Emitted once when the talkback panel is filled and then relayed from the assign widget, so
    // the starting state and later changes take one path.
    void TalkbackAssignedForMixChannelSignal(UBYTE State);

public slots:
    // Both device managers are connected here, so the indices can come from either of them.
    void ExternalDeviceAudioSourceChanged(int DeviceIndex, int ChannelIndex, sAudioSource AudioSource);
    void ExternalDeviceValidChanged();
    void ChangeChannel(cChannel *Channel);
    // A call for a channel other than the shown one is ignored.
    void ReceivePointUpdated(cChannel *Channel);
    void SocketSelectChanged(int Index);
    void SocketViewChanged(QString Text);
    void TopologyChanged(eZorvaneConnection Connection);
    // Called directly after a change of source and also by the socket proxy when its preamp
    // appears or goes.
    void UpdatePreampPanel();
    void ShowRFInfo();
    void DisplayExternalDeviceAssociatePopup();
    void ApplyPressed();
    void CancelPressed();
    void ExternalDeviceAssociatePreampPopupFormClosed();
    void SigGenMainsChannelSelectedSlot();
    // A component that is neither left nor right sets both sides: with left on and right off, a 0
    // for the whole channel leaves both off.
    void SigGenStateChanged(UBYTE State, cChannelStripAssignWidgetStereoPair::eChannelType Component);
    void UpdateSigGenMuteStateChange();
    void TalkbackMainsChannelSelectedSlot();
    void UpdateForTalkbackSigGenChanges();
    void TalkbackAssignedStateChanged(UBYTE State);
    void MixerConfigurationChanged();

private slots:
    void ApplyCancelUpdated();

private:
    // Layout and links.
    void CreateUI();
    void CreateSourcePanel();
    void CreateTrimPanel();
    void CreatePreampPanel();
    void CreateRFPanel();
    void CreateAssignPanels();
    void CreateStaticAssignments();
    void CreateMainsPopups();
    cStyledPanel *MakePanel(const char *name, const QString &title, const QRect &rect);
    static void SetPanelTitle(cStyledPanel *panel, const QString &title);
    cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &label, const QString &style,
                              const QRect &rect);
    // Source.
    void UpdateToReceivePoint();
    cSocketProxy *ProxyOf(cAudioSendPoint *source) const;
    // True takes the links of the present source away and false makes them. UpdateToReceivePoint
    // calls it once on each side of the change.
    void CreateDynamicSocketAssignments(bool remove);
    const PreampPageParts::sRFPanel &RFPanel() const { return mRF; }
    // The dialog of the page's screen, for its help page; null without one.
    cUserInterfaceDialog *Dialog() const;
    // Preamp panel.
    void ShowPreamp(bool show);
    void ShowAESIn(bool show);
    // Assign panels.
    void CreateSigGenPanel();
    void CreateTalkbackPanel();
    void SigGenAssignedStateChanged();
    // Takes the pointer by reference so that the caller's member is null before the widget behind
    // it is deleted.
    void ClearAssignPanel(cStyledPanel *panel, cChannelStripAssignWidgetStereoPair *&widget);

    cChannel *mChannel = nullptr;
    // Read again at each UpdateToReceivePoint. It is a plain pointer, unlike the proxies below,
    // and does not clear itself.
    cAudioSendPoint *mChannelSource = nullptr;
    // QPointer turns null by itself when the proxy is destroyed, so these do not dangle between
    // two readings of the patch.
    QPointer<cSocketProxy> mSocketProxy;
    QPointer<cSocketProxy> mPairedSocketProxy;
    // Keeping the handle lets the page cut exactly this link and leave its other connections
    // alone.
    QMetaObject::Connection mReceivePointConnection;
    QMetaObject::Connection mProxyConnection;
    // Copies of the two sides of the assign widget, read from it when the channel changes and then
    // kept by SigGenStateChanged. One side on is enough to count as assigned.
    bool mSigGenLeftOn = false;
    bool mSigGenRightOn = false;
    // Set through TalkbackAssignedForMixChannelSignal alone. It says the mix is assigned, not that
    // somebody is talking.
    bool mTalkbackAssigned = false;
    ePreampMode mPreampMode = PREAMP_MODE_NONE;
    std::string mChannelMapperName;
    std::string mSafeObject;
    UWORD mSafeParameter = 0;
    UWORD mSafePartnerParameter = 0;

    cInputSourceAssignPanel *mSourcePanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cStyledPanel *mTrimPanel = nullptr;
    // The meter and its driver must agree on mono or stereo, so ChangeChannel sets both from the
    // same channel.
    cStereoReadyMeterContainer *mTrimMeter = nullptr;
    cSwitchWidget *mPolaritySwitch = nullptr;
    cValueWidget *mTrimValue = nullptr;
    cSwitchWidget *mGainTrackingSwitch = nullptr;
    cStyledPanel *mPreampPanel = nullptr;
    cSwitchWidget *mSceneSafeSwitch = nullptr;
    cSwitchWidget *m48VSwitch = nullptr;
    cSwitchWidget *mPadSwitch = nullptr;
    cValueWidget *mGainValue = nullptr;
    cSwitchWidget *mSRCBypassSwitch = nullptr;
    cPermissionBlockingWidget *mPreampBlock = nullptr;
    cCPRHighlightWidget *mTrimHighlight = nullptr;
    cCPRHighlightWidget *mPreampHighlight = nullptr;
    cStyledPanel *mRFInfoPanel = nullptr;
    PreampPageParts::sRFPanel mRF;
    cExternalDevicePreampPanel *mExternalDevicePanel = nullptr;
    cSennheiserMediaControlDevicePreampPanel *mSennheiserPanel = nullptr;
    cTextDisplay *mAssociateText = nullptr;
    cTextDisplay *mTransmitterText = nullptr;
    cColouredWidget *mPressArea = nullptr;
    cExternalDeviceAssociatePreampPopupForm *mAssociatePopup = nullptr;
    // The frame stays for the life of the page, and just its layout and the container in it are
    // replaced.
    cStyledPanel *mSigGenPanel = nullptr;
    cMeterWidget *mSigGenMeter = nullptr;
    cColouredWidget *mSigGenMeterOverlay = nullptr;
    cTextDisplay *mSigGenMutedText = nullptr;
    cColouredWidget *mSigGenOverlay = nullptr;
    // Null doubles as the mark that the panel is still unfilled, which decides between creating
    // and updating.
    cChannelStripAssignWidgetStereoPair *mSigGenAssign = nullptr;
    cStyledPanel *mTalkbackPanel = nullptr;
    cTextDisplay *mTalkActiveText = nullptr;
    cChannelStripAssignWidgetStereoPair *mTalkbackAssign = nullptr;
    cPopupMessage *mSigGenMainsPopup = nullptr;
    cPopupMessage *mTalkbackMainsPopup = nullptr;

    cSwitchControlDriverWrapper *mPolarityDriver = nullptr;
    cUserControlDriverWrapper *mTrimDriver = nullptr;
    cSwitchControlDriverWrapper *mGainTrackingDriver = nullptr;
    cSwitchControlDriverWrapper *m48VDriver = nullptr;
    cSwitchControlDriverWrapper *mPadDriver = nullptr;
    cSwitchControlDriverWrapper *mSRCBypassDriver = nullptr;
    cSwitchControlDriverWrapper *mSceneSafeDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;
    // A child of the page that the destructor still deletes by hand, while the lock is held.
    cJTCCExponentSwitcher *mPadExponentSwitcher = nullptr;
    cStereoReadyMeterDriverWrapper *mTrimMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mSigGenMeterDriver = nullptr;
    cStripWidgetIndicator *mSigGenMuteIndicator = nullptr;
    cStripWidgetIndicator *mTalkActiveIndicator = nullptr;
    // This driver and the two after it are owned by the page, unlike the wrappers above.
    cLEDWidgetDriver *mSigGenMuteDriver = nullptr;
    cLEDWidgetDriver *mTalkActiveDriver = nullptr;
    cQtSignalSlotSwitchDriver *mGroupsActiveDriver = nullptr;
};

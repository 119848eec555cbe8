// The preamp page of the selected input channel: where its signal comes
// from (a source list and socket number, or the four sources A to D while
// ABCD is on), the socket preamp and the trim, the stereo image, the
// wireless receiver on the socket and the valve preamp model.
//
// The processing controls are linked once to the surface's channel
// selector lite, which follows the selected channel; only the preamp
// option, the socket's scene-safe links and the meters belong to one
// channel or socket and are remade on a change. While the channel's preamp
// is not on the surface, 48 V, pad and gain ask before they change.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "TouchScreen/Core/ExternalDevicePreampPanelBase.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <vector>
#include <string>

// Gathers what the page needs between events: the shown channel, its socket proxies, the names of
// the links in force and pointers to the widgets and drivers. Construction has an order, since the
// drivers take the widgets as arguments and the links are queued by the drivers' names. After
// that, control comes in through the slots: changes of channel, socket, topology or mode on one
// side, button and press-area signals on the other. Connections to the channel and to the proxies
// are held in separate lists, so either set can be dropped without the other. The inline getters
// expose members and change nothing.
class cAudioSendPoint;
class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cExternalDeviceAssociatePreampPopupForm;
class cExternalDevicePreampPanel;
class cFormContextMenu;
class cGlobalPreAmpOptions;
class cImageWidget;
class cInputSourceAssignPopup;
class cJTCCExponentSwitcher;
class cLEDWidget;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQtSignalSlotSwitchDriver;
class cRadioButtonContainer;
class cRotaryWidget;
class cSennheiserMediaControlDevicePreampPanel;
class cSocketStatusWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserInterfaceDialog;
class cValueWidget;
class cVirtualSoundCheckRange;

// Qt's moc takes the first base as the QObject one, so cFormBase has to stay at the front of this
// list; the two other bases only add virtual methods to override.
class cInputChannelPreampForm : public cFormBase, public cNameChangeListener, public cExternalDevicePreampPanelBase
{
    Q_OBJECT
public:
    // The source list's entries are the chooser's.
    using sSourceSettings = cInputSourceAssignPanel::sSourceSettings;

    // The rectangles come in pairs that differ only in position, one for a layout with the virtual
    // sound check button and one without. Buttons are created in the VS places, so a page that
    // shows no such button has to be moved to the NoVS set.
    static const QRect SourceSelectRectNoVS;
    static const QRect SourceSelectRectVS;
    static const QRect ABCDPreampOnSurfaceRectNoVS;
    static const QRect ABCDPreampOnSurfaceRectVS;
    static const QRect ABCDSourceSetupRectNoVS;
    static const QRect ABCDSourceSetupRectVS;
    static const QRect ABCDDisableRectNoVS;
    static const QRect ABCDDisableRectVS;

    // The faces of the preamp model panel.
    enum eModelFace
    {
        // The values are given explicitly, so a new face should get a new number and leave these
        // as they are.
        MODEL_FACE_EMPTY = 0,
        MODEL_FACE_DSV = 1,
        MODEL_FACE_TSV = 2
    };
    // The TSV drive label's states.
    enum eTSVLabel
    {
        // These values are kept in the byte mTSVLabelState and cast back by GetTSVLabelState, so
        // they have to fit in a UBYTE.
        TSV_LABEL_COMPRESSION = 0,
        TSV_LABEL_THICK = 1,
        TSV_LABEL_BIAS = 2,
        TSV_LABEL_DRIVE = 3
    };
    // The protected controls.
    enum eProtected
    {
        // The starting value of mLastPressed, so "no control pressed yet" needs no flag of its
        // own.
        PROTECTED_NONE = 0,
        PROTECTED_48V = 1,
        PROTECTED_PAD = 2,
        PROTECTED_GAIN = 3
    };

    cInputChannelPreampForm(const cControlData &controlData, QWidget *parent);
    ~cInputChannelPreampForm() override;

    bool eventFilter(QObject *object, QEvent *event) override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *popup, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ShowExternalDevicePreampPanel() override;

    // Works on what belongs to one channel, while CreateDynamicSocketAssignments does the same for
    // one socket. They are separate because a channel can change its socket while it stays the
    // selected one.
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);
    void ShowStereoImage(bool stereo);
    void UpdatePreampBlock();
    void UpdateTFTConnectedControls();
    void SetupHelpTags();
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool perform);
    void TestForDirtyStatus();
    void UpdateToReceivePoint();
    // The three press handlers match the entries of eProtected: 48 V, pad and gain. Gain alone
    // also has a release handler, because its gesture goes on after the first touch.
    bool PhantomPowerSwitchPress();
    bool PadSwitchPress();
    bool GainValuePress();
    // True swallows the release of a gain gesture that was not confirmed.
    bool GainValueRelease();
    // The settings of a send point on the shown channel.
    sSourceSettings CalculateCurrentSourceSettings(cAudioSendPoint *point) const;
    // Static, and driven by the connection alone, so the answer can't depend on the channel on
    // show.
    static QList<UBYTE> GetDisabledSelections(eZorvaneConnection connection);
    static bool IsExternalDeviceAssociableLocation(int location);
    bool IsExternalDeviceAssociable(cAudioSendPoint *source) const;

    // What tests and the processing screen look at.
    cInputSourceAssignPopup *GetInputSourcePopup() const { return mSourcePopup; }
    // The button that opens the source setup window of A to D.
    cSwitchWidget *GetSourceSelectButton() const { return mABCDSourceSetupButton; }
    // Null until a channel has been set, so a caller has to check the result before using it.
    cChannel *GetChannel() const { return mChannel; }
    // Lends the watcher out: the tNetObjectPtr member keeps its hold on the object, so the caller
    // must not delete it.
    cPreampModelTypeWatcher *GetPreampModelWatcher() const { return mPreampModelWatcher.get(); }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cGlobalPreAmpOptions *GetGlobalOptions() const { return mGlobalOptions; }
    cInputSourceAssignPanel *GetSourcePanel() const { return mSourcePanel; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cSwitchWidget *GetVSCButton() const { return mVSCButton; }
    cStyledPanel *GetPreampOptionPanel() const { return mPreampOptionPanel; }
    cSwitchWidget *GetEnableABCDButton() const { return mEnableABCDButton; }
    // This button and the one from GetABCDPreampOnSurfaceButton carry the same object name, so a
    // search by name can't tell them apart; these getters can.
    cSwitchWidget *GetPreampOnSurfaceButton() const { return mPreampOnSurfaceButton; }
    // The ABCD panel and the preamp option panel are both named PreampOptionPanel, so use the
    // getters to reach a particular one.
    cStyledPanel *GetABCDPanel() const { return mABCDPanel; }
    cStyledPanel *GetABCDSourcesPanel() const { return mABCDSourcesPanel; }
    cSwitchWidget *GetABCDPreampOnSurfaceButton() const { return mABCDPreampOnSurfaceButton; }
    cSwitchWidget *GetABCDDisableButton() const { return mABCDDisableButton; }
    cSwitchWidget *GetABCDVSCButton() const { return mABCDVSCButton; }
    // The index runs from 0 for source A to 3 for D and isn't checked. A negative value turns into
    // a huge size_t and reads far outside the array. The four getters that follow have the same
    // precondition.
    cSwitchWidget *GetSourceButton(int source) const { return mSourceButtons[size_t(source)]; }
    cTextDisplay *GetSourceDescription(int source) const { return mSourceDescriptions[size_t(source)]; }
    cTextDisplay *GetSourcePAFLWarning(int source) const { return mSourcePAFLWarnings[size_t(source)]; }
    cImageWidget *GetSourceCross(int source) const { return mSourceCrosses[size_t(source)]; }
    cColouredWidget *GetSourcePressArea(int source) const { return mSourcePressAreas[size_t(source)]; }
    cColouredWidget *GetInputOverlay() const { return mInputOverlay; }
    // Read from a QPointer, so the result is null before the popup exists and again once it has
    // been destroyed. Don't store it across events.
    cPopupMessage *GetDisableABCDPopup() const { return mDisableABCDPopup; }
    cStyledPanel *GetPreampPanel() const { return mPreampPanel; }
    cSwitchWidget *Get48VSwitch() const { return m48VSwitch; }
    cSwitchWidget *GetPadSwitch() const { return mPadSwitch; }
    cValueWidget *GetGainValue() const { return mGainValue; }
    cSwitchWidget *GetSceneSafeSwitch() const { return mSceneSafeSwitch; }
    cSwitchWidget *GetSRCBypassSwitch() const { return mSRCBypassSwitch; }
    cPermissionBlockingWidget *GetPreampBlock() const { return mPreampBlock; }
    cStyledPanel *GetTrimPanel() const { return mTrimPanel; }
    cSwitchWidget *GetPolaritySwitch() const { return mPolaritySwitch; }
    cValueWidget *GetTrimValue() const { return mTrimValue; }
    cSwitchWidget *GetGainTrackingSwitch() const { return mGainTrackingSwitch; }
    cStyledPanel *GetStereoImagePanel() const { return mStereoImagePanel; }
    cListSelectionWidget *GetStereoImageMode() const { return mStereoImageMode; }
    cValueWidget *GetStereoWidth() const { return mStereoWidth; }
    cPermissionBlockingWidget *GetStereoImageBlock() const { return mStereoImageBlock; }
    cStyledPanel *GetRFInfoPanel() const { return mRFInfoPanel; }
    cTextDisplay *GetAssociateText() const { return mAssociateText; }
    cTextDisplay *GetTransmitterText() const { return mTransmitterText; }
    cColouredWidget *GetPressArea() const { return mPressArea; }
    cExternalDevicePreampPanel *GetExternalDevicePanel() const { return mExternalDevicePanel; }
    cSennheiserMediaControlDevicePreampPanel *GetSennheiserPanel() const { return mSennheiserPanel; }
    cExternalDeviceAssociatePreampPopupForm *GetAssociatePopup() const { return mAssociatePopup; }
    bool IsAssociateHelpPushed() const { return mAssociateHelpPushed; }
    cStyledPanel *GetEmptyModelFace() const { return mEmptyModelFace; }
    cImageWidget *GetDSVFace() const { return mDSVFace; }
    cImageWidget *GetTSVFace() const { return mTSVFace; }
    std::vector<cRotaryWidget *> GetDSVRotaries() const
    {
        // Built afresh on each call in the order harmonic, bias, grid, output trim. A caller that
        // picks by index depends on that order, and the entries are null until the model panel has
        // been built.
        return {mHarmonicRotary, mBiasRotary, mGridRotary, mOutTrimRotary};
    }
    std::vector<cRotaryWidget *> GetTSVRotaries() const { return {mTSVTypeRotary, mTSVDriveRotary, mTSVLevelRotary}; }
    eModelFace GetModelFace() const;
    // The cast checks nothing, so whoever writes mTSVLabelState must store one of the four label
    // values, 0 to 3.
    eTSVLabel GetTSVLabelState() const { return eTSVLabel(mTSVLabelState); }
    cImageWidget *GetTSVDriveLabel() const { return mTSVDriveLabel; }
    cLEDWidget *GetDSVInLED() const { return mDSVInLED; }
    cLEDWidget *GetTSVInLED() const { return mTSVInLED; }
    cSwitchWidget *GetDSVInSwitch() const { return mDSVInSwitch; }
    cColouredWidget *GetEmptyModelPressArea() const { return mEmptyModelPressArea; }
    cLibraryForm *GetLibraryForm() const { return mLibraryForm; }
    cUserControlDriverWrapper *GetTSVTypeDriver() const { return mTSVTypeDriver; }
    // Null whenever no question is open, because the QPointer behind it clears itself when the
    // popup is destroyed.
    cPopupMessage *GetBlockedPopup() const { return mBlockedPopup; }
    bool IsGainEditAllowed() const { return mGainEditAllowed; }
    // The raw option byte, as PreampOptionChanged receives it from the option driver.
    UBYTE GetPreampOption() const { return mPreampOption; }
    cQtSignalSlotSwitchDriver *GetVSCModeDriver() const { return mVSCModeDriver; }
    // A stored flag, separate from the mode held by the driver that GetVSCModeDriver returns; it
    // is false until it is first worked out.
    bool IsVirtualSoundCheckInForce() const { return mVSCInForce; }
    // The scene-safe manager and parameters the Safe switch is linked to
    // now; an empty object while it is linked to none.
    const std::string &GetSceneSafeObject() const { return mSafeObject; }
    UWORD GetSceneSafeParameter() const { return mSafeParameter; }
    UWORD GetSceneSafePartnerParameter() const { return mSafePartnerParameter; }
    // The option manager parameter the option driver follows, 0 for none.
    UWORD GetOptionParameter() const { return mOptionParameter; }

public slots:
    void ExternalDeviceAudioSourceChanged(int ExternalDeviceIndex, int ChannelIndex, sAudioSource AudioSource);
    void ExternalDeviceValidChanged();
    void ChangeChannel(cChannel *Channel);
    void ReceivePointUpdated(cChannel *Channel);
    void SocketSelectChanged(int Index);
    void SocketViewChanged(QString Text);
    // Called by the option driver's Pressed signal, which passes the new option along. The driver
    // follows the parameter noted in mOptionParameter.
    void PreampOptionChanged(UBYTE Option);
    void TopologyChanged(eZorvaneConnection ZorvaneConnection);
    // Qt clears QPointers before it emits destroyed, so when that signal calls this slot,
    // mBlockedPopup already reads null and can't be used to tell which popup went.
    void BlockedPopupDestroyed();
    // Receives the position in the mode list, 0 for "L / R" up to 7 for "M / S". It is connected
    // only after the list has been filled, so building the list doesn't call it.
    void StereoImageModeChanged(int Index);
    void UpdatePreampPanel();
    void PreampModelModeChanged();
    void PreampModelInStateChanged(UBYTE State);
    void PreampModelTSVTypeChanged();
    // Takes no argument although a value change triggers it, so the new mode has to be read back
    // from mVSCModeDriver.
    void VirtualSoundCheckModeChanged();
    // Also runs when the Sennheiser panel reports that its device was connected or lost, not just
    // on a change of channel or socket.
    void ShowRFInfo();
    void DisplayExternalDeviceAssociatePopup();
    // Answers the release of the ABCD Source Setup button, despite "Pressed" in its name; the
    // apply, cancel, enable and disable slots are tied to releases in the same way.
    void SourceSelectPressed();
    void ApplyPressed();
    void CancelPressed();
    void ExternalDeviceAssociatePreampPopupFormClosed();
    void InputChannelStartReceivePointUpdated(eActiveInputSource ActiveInputSource, cChannel *Channel);
    void InputABCDUpdate(UBYTE InputChannel, bool Active);
    void EnableABCDPressed();
    void DisableABCDPressed();
    void ActiveInputChannelChanged();
    // One slot for each source, since the press area's signal is connected through a table of
    // slots without arguments. The position in that table, A first, ties an area to its source.
    void AButtonExtenderMouseRedirectionPressed();
    void BButtonExtenderMouseRedirectionPressed();
    void CButtonExtenderMouseRedirectionPressed();
    void DButtonExtenderMouseRedirectionPressed();
    void ConfigurationChanged();

private slots:
    void ApplyCancelUpdated();

private:
    // Construction.
    void CreateUI();
    void CreateSourcePanels();
    void CreateABCDPanel();
    void CreatePreampPanel();
    void CreateTrimPanel();
    void CreateStereoImagePanel();
    void CreateRFPanel();
    void CreatePreampModelPanel();
    void CreateSetupMenuPopup();
    void CreateLibraryForm();
    // Has to follow CreateUI, because the drivers it makes take the finished widgets as arguments.
    void CreateStaticAssignments();
    // Called from CreateStaticAssignments once the page's other links are queued, so it needs no
    // call of its own.
    void CreateModelAssignments();
    void SetChannelAndInitState();
    // Sources.
    static cSocketProxy *ProxyOf(cAudioSendPoint *source);
    void SetActiveSource(int source);
    void ShowPreamp(bool show);
    void ShowAESIn(bool show);
    // A reference to the member, not a copy. Its pointers are filled in by CreateRFPanel and
    // shouldn't be used before that.
    const PreampPageParts::sRFPanel &RFPanel() const { return mRF; }
    void CloseAssociatePopup();
    cUserInterfaceDialog *Dialog() const;
    void WatchVirtualSoundCheckRange();
    void SwitchProtection(bool on);
    // The control is passed along with the texts, so one popup routine can serve all three
    // protected controls.
    void OpenBlockedPopup(eProtected control, const QString &title, const QString &question);
    void ReleaseModelRotaries(bool dsv, bool tsv);

    // Plain pointers, here and for the source below: unlike the QPointer members that follow, they
    // don't turn null when their object dies, so they must be reset or replaced when the channel
    // or its source goes.
    cChannel *mChannel = nullptr;
    cAudioSendPoint *mChannelSource = nullptr;
    // Null once the proxy has been destroyed, and that may happen between two events, so each use
    // needs its own check.
    QPointer<cSocketProxy> mSocketProxy;
    QPointer<cSocketProxy> mPairedSocketProxy;
    QPointer<cSocketProxy> mVirtualSocketProxy;
    // Handles that let disconnect undo exactly these connections. An entry added without being
    // cleared on the next channel change would leave the old channel still calling into the page.
    QList<QMetaObject::Connection> mChannelConnections;
    QList<QMetaObject::Connection> mProxyConnections;
    QPointer<cVirtualSoundCheckRange> mWatchedRange;
    // Belongs to the range in mWatchedRange; both have to be replaced together, or the page would
    // go on listening to a range it no longer watches.
    QMetaObject::Connection mRangeConnection;
    // Starts as the key for no channel, so a name change can't match the page before a channel has
    // been set.
    sChannelStripKey mNameKey = UNUSED_CHANNEL_KEY;
    std::string mSafeObject;
    UWORD mSafeParameter = 0;
    UWORD mSafePartnerParameter = 0;
    UWORD mOptionParameter = 0;
    UBYTE mPreampOption = 0;
    bool mProtectionOn = false;
    // Gain editing starts out refused, so permission has to be given explicitly.
    bool mGainEditAllowed = false;
    eProtected mLastPressed = PROTECTED_NONE;
    bool mVSCInForce = false;
    bool mAssociateHelpPushed = false;
    // Held as a byte rather than as eTSVLabel, hence the cast in the getter.
    UBYTE mTSVLabelState = TSV_LABEL_COMPRESSION;

    tNetObjectPtr<cPreampModelTypeWatcher> mPreampModelWatcher;
    cFormContextMenu *mSetupMenu = nullptr;
    cGlobalPreAmpOptions *mGlobalOptions = nullptr;
    cInputSourceAssignPopup *mSourcePopup = nullptr;
    cLibraryForm *mLibraryForm = nullptr;

    // Source select and preamp option panels.
    cInputSourceAssignPanel *mSourcePanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cSwitchWidget *mVSCButton = nullptr;
    cStyledPanel *mPreampOptionPanel = nullptr;
    cSwitchWidget *mEnableABCDButton = nullptr;
    cSwitchWidget *mPreampOnSurfaceButton = nullptr;
    // ABCD panel.
    cStyledPanel *mABCDPanel = nullptr;
    cStyledPanel *mABCDSourcesPanel = nullptr;
    cSwitchWidget *mABCDPreampOnSurfaceButton = nullptr;
    cSwitchWidget *mABCDSourceSetupButton = nullptr;
    cSwitchWidget *mABCDDisableButton = nullptr;
    cSwitchWidget *mABCDVSCButton = nullptr;
    // The empty braces set all four pointers to null. CreateABCDPanel fills this array and the
    // five below with the same index, 0 for A to 3 for D.
    std::array<cSwitchWidget *, 4> mSourceButtons{};
    std::array<cTextDisplay *, 4> mSourceDescriptions{};
    std::array<cTextDisplay *, 4> mSourcePAFLWarnings{};
    std::array<cSocketStatusWidget *, 4> mSourceStatus{};
    std::array<cImageWidget *, 4> mSourceCrosses{};
    std::array<cColouredWidget *, 4> mSourcePressAreas{};
    cRadioButtonContainer *mSourceButtonGroup = nullptr;
    cColouredWidget *mInputOverlay = nullptr;
    QPointer<cPopupMessage> mDisableABCDPopup;
    // Preamp and trim.
    cStyledPanel *mPreampPanel = nullptr;
    cValueWidget *mGainValue = nullptr;
    cSwitchWidget *m48VSwitch = nullptr;
    cSwitchWidget *mPadSwitch = nullptr;
    cSwitchWidget *mSceneSafeSwitch = nullptr;
    cSwitchWidget *mSRCBypassSwitch = nullptr;
    cPermissionBlockingWidget *mPreampBlock = nullptr;
    // The popup can be closed and deleted on its own, so it is held through a QPointer that then
    // reads null.
    QPointer<cPopupMessage> mBlockedPopup;
    cStyledPanel *mTrimPanel = nullptr;
    cStereoReadyMeterContainer *mTrimMeter = nullptr;
    cSwitchWidget *mPolaritySwitch = nullptr;
    cValueWidget *mTrimValue = nullptr;
    cSwitchWidget *mGainTrackingSwitch = nullptr;
    // Stereo image.
    cStyledPanel *mStereoImagePanel = nullptr;
    cListSelectionWidget *mStereoImageMode = nullptr;
    cValueWidget *mStereoWidth = nullptr;
    cPermissionBlockingWidget *mStereoImageBlock = nullptr;
    // RF info.
    cStyledPanel *mRFInfoPanel = nullptr;
    // The five pointers below, from mExternalDevicePanel to mPressArea but without the popup, are
    // copies of pointers in this structure. Building the panel again means copying them again.
    PreampPageParts::sRFPanel mRF;
    cExternalDevicePreampPanel *mExternalDevicePanel = nullptr;
    cSennheiserMediaControlDevicePreampPanel *mSennheiserPanel = nullptr;
    cTextDisplay *mAssociateText = nullptr;
    cTextDisplay *mTransmitterText = nullptr;
    cColouredWidget *mPressArea = nullptr;
    cExternalDeviceAssociatePreampPopupForm *mAssociatePopup = nullptr;
    // Preamp model.
    cStyledPanel *mEmptyModelFace = nullptr;
    cColouredWidget *mEmptyModelPressArea = nullptr;
    cImageWidget *mDSVFace = nullptr;
    cImageWidget *mTSVFace = nullptr;
    cStereoReadyMeterContainer *mDSVMeter = nullptr;
    cStereoReadyMeterContainer *mTSVMeter = nullptr;
    cSwitchWidget *mDSVInSwitch = nullptr;
    cLEDWidget *mDSVInLED = nullptr;
    cSwitchWidget *mStage1Switch = nullptr;
    cRotaryWidget *mHarmonicRotary = nullptr;
    cRotaryWidget *mBiasRotary = nullptr;
    cSwitchWidget *mStage2Switch = nullptr;
    cSwitchWidget *mDriveSwitch = nullptr;
    cRotaryWidget *mGridRotary = nullptr;
    cRotaryWidget *mOutTrimRotary = nullptr;
    cRotaryWidget *mTSVTypeRotary = nullptr;
    cRotaryWidget *mTSVDriveRotary = nullptr;
    cRotaryWidget *mTSVLevelRotary = nullptr;
    cLEDWidget *mTSVInLED = nullptr;
    cSwitchWidget *mTSVInSwitch = nullptr;
    cImageWidget *mTSVDriveLabel = nullptr;

    // Drivers.
    cSwitchControlDriverWrapper *mVSCDriver = nullptr;
    cSwitchControlDriverWrapper *mABCDVSCDriver = nullptr;
    cUserControlDataRepresenter *mWidthDriver = nullptr;
    cListboxControlDriverWrapper *mStereoModeDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;
    cUserControlDriverWrapper *mTrimDriver = nullptr;
    cSwitchControlDriverWrapper *m48VDriver = nullptr;
    cSwitchControlDriverWrapper *mPadDriver = nullptr;
    // Works on the value interpreter of mGainDriver, so the gain driver has to exist before it and
    // must not be replaced without it.
    cJTCCExponentSwitcher *mPadExponentSwitcher = nullptr;
    cSwitchControlDriverWrapper *mPolarityDriver = nullptr;
    cSwitchControlDriverWrapper *mSRCBypassDriver = nullptr;
    cSwitchControlDriverWrapper *mGainTrackingDriver = nullptr;
    cQtSignalSlotSwitchDriver *mVSCModeDriver = nullptr;
    // Made at construction but not linked there: the option belongs to one channel, and
    // mOptionParameter records what it follows.
    cSwitchWidgetDriver *mOptionDriver = nullptr;
    cSwitchControlDriverWrapper *mOnSurfaceDriver = nullptr;
    cSwitchControlDriverWrapper *mABCDOnSurfaceDriver = nullptr;
    // Not linked at construction either; mSafeObject and the two parameters beside it record the
    // link in force, which is what makes it possible to undo it later.
    cSwitchControlDriverWrapper *mSceneSafeDriver = nullptr;
    cStereoReadyMeterDriverWrapper *mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper *mDSVMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper *mTSVMeterDriver = nullptr;
    cSwitchControlDriverWrapper *mDSVInDriver = nullptr;
    cSwitchControlDriverWrapper *mTSVInDriver = nullptr;
    cSwitchControlDriverWrapper *mStage1Driver = nullptr;
    cSwitchControlDriverWrapper *mStage2Driver = nullptr;
    cSwitchControlDriverWrapper *mDriveDriver = nullptr;
    cUserControlDriverWrapper *mGridDriver = nullptr;
    cUserControlDriverWrapper *mBiasDriver = nullptr;
    cUserControlDriverWrapper *mHarmonicDriver = nullptr;
    cUserControlDriverWrapper *mOutTrimDriver = nullptr;
    cUserControlDriverWrapper *mTSVLevelDriver = nullptr;
    cUserControlDriverWrapper *mTSVTypeDriver = nullptr;
    cUserControlDriverWrapper *mTSVDriveDriver = nullptr;
};

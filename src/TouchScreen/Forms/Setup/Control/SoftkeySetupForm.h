// The surface's soft-key set-up page: the key list on the right, the
// function selector at the top, and the option frames of the chosen
// function in between. The page builds a soft setting from its sub-forms,
// hands it to the UI soft control manager as the key's switch and LED
// setting with Apply, reverts with Cancel, asks before leaving a key with
// unsaved changes, and reloads the key when its stored setting or the
// configuration changes. GUI thread, all of it.
#pragma once

#include "Constants/PopupButtons.h"
#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"

#include <QList>

#include <memory>

// Forward declarations are enough because the class only holds, takes and returns pointers to
// these types. A source file that calls into one of them has to include its header.
class QWidget;
class cBookmarkSoftkeyForm;
class cChannelSelectWithMuteGroupsForm;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMinMaxGainForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQVTListboxWidget;
class cSelMixPAFLComboForm;
class cSoloInPlaceForm;
class cSquishableWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUSBMediaTransportSoftkeyForm;

// cFormBase stays first in the base list because Qt's meta-object compiler expects the QObject
// base there; the listener interface comes after it. Three numberings meet in this class and must
// not be mixed: rows of the function selector, eSoftFunction values and soft-key indices.
class cSoftkeySetupForm : public cFormBase, public cRadioButtonChangeListener
{
    Q_OBJECT
public:
    // Selector rows run from 0 to 36, so row 37 is the first for which FunctionOfRow gives
    // SOFT_FUNCTION_UNUSED.
    static constexpr int NUMBER_OF_FUNCTION_ROWS = 37;
    // Taken from the protocol so that the page cannot disagree with it about the number of keys.
    // UWORD is also the type of the key indices below.
    static constexpr UWORD NUMBER_OF_SOFT_KEYS = SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS;
    static constexpr int PAGE_WIDTH = 788;
    static constexpr int PAGE_HEIGHT = 468;
    // The names the sub-forms' drivers are made from.
    static constexpr const char *TALKBACK_FORM_NAME = "SoftkeySetupForm Talkback";
    static constexpr const char *CHANNEL_RANGE_FORM_NAME = "Softkey ABCDRange";
    // For the range source form the screen's prefix goes in front and SOURCE_DRIVER_SUFFIX behind,
    // so the driver name ends in "Softkey ABCDSetRange On Driver". Changing this text renames the
    // driver.
    static constexpr const char *ABCD_SOURCE_FORM_NAME = "Softkey ABCDSetRange";
    static constexpr const char *CHANNEL_PROCESSING_FORM_NAME = "Softkey Chnl Proc";
    static constexpr const char *VIRTUAL_SOUND_CHECK_FORM_NAME = "VSC Softkey";
    static constexpr const char *USB_MEDIA_TRANSPORT_FORM_NAME = "PlayRec Softkey";

    cSoftkeySetupForm(const cControlData &controlData, QWidget *parent);
    ~cSoftkeySetupForm() override;

    void AboutToShowForm() override;
    // The page has two popups, mApplyPopup and mInvalidPopup, and source is what tells their
    // answers apart.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    bool CanChangeRadioButton() override;

    // The function of a selector row, or SOFT_FUNCTION_UNUSED beyond them.
    static eSoftFunction FunctionOfRow(int row);
    // The help tags of a function (none for 0 and unknown values).
    static QStringList HelpTagsFor(eSoftFunction function);

    // Takes a list because the options of one function can be spread over several frames, such as
    // a send and a receive channel.
    void ShowHideFrames(const QList<cSquishableWidget *> &frames);
    void SelectFunctionInList(eSoftFunction function);
    void UpdateHelpTags(eSoftFunction function);
    // Reset in the bookmark, A-D range and channel processing forms emits no FormControlsChanged,
    // so these resets do not reach the page as user edits. The dirty state has to be brought up to
    // date separately.
    void ResetAllForms();
    // The caller owns the setting.
    cSoftSetting *BuildNewSoftkeySettingFromUI() const;
    void SetUIFromSoftkeySetting(const cSoftSetting *setting);
    // Static, like DoesSettingFitConfig: the answer rests on the argument and the current
    // configuration, not on what the page is showing. It can change for the same key when the
    // configuration does.
    static bool IsChannelStripKeyInCurrentConfig(const sChannelStripKey &key);
    static bool DoesSettingFitConfig(const cSoftSetting &setting);
    void UpdateIsDirtyState();
    // The buttons follow the page's flags, so those have to be up to date before this runs;
    // otherwise Apply and Cancel reflect the state before the last edit.
    void UpdateApplyCancelEnabled();
    // The manager reports the stored setting back through SwitchSettingChanged. mLastApplied and
    // mLastAppliedKey are what let the page recognise that report as its own.
    void ApplyUISoftkeySetting();
    void ResetForm();

    // What tests and the running program look at.
    eSoftFunction GetSelectedFunction() const;
    // The key the page is working on. While a question about unsaved changes is open, the list
    // selection read by SelectedKey may already be a different key.
    UWORD GetCurrentKeyIndex() const { return mCurrentKey; }
    bool IsChanged() const { return mChanged; }
    bool IsUnsaved() const { return mUnsaved; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsStoredValid() const { return mStoredValid; }
    cListSelectionWidget *GetFunctionSelect() const { return mFunctionSelect; }
    cQVTListboxWidget *GetKeyList() const { return mSoftkeyListbox; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mResetButton; }
    cTextDisplay *GetInactiveLabel() const { return mSoftkeyInactiveLabel; }
    cStyledPanel *GetSetupPanel() const { return mSetupPanel; }
    cPopupMessage *GetApplyPopup() const { return mApplyPopup; }
    cPopupMessage *GetInvalidPopup() const { return mInvalidPopup; }
    // A reference to the page's own list, so it is valid only as long as the page. The list is
    // const but the frames it points to are not.
    const QList<cSquishableWidget *> &GetFrames() const { return mFrames; }
    const QList<QWidget *> &GetValidityList() const { return mValidityList; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mBlocker; }

    cChannelSelectForm *GetChannelForm() const { return mChannelSelect; }
    cChannelSelectWithMuteGroupsForm *GetChannelWithMuteGroupsForm() const { return mChannelSelectWithMutes; }
    cInvertLEDForm *GetInvertLEDForm() const { return mInvertLED; }
    cPAFLChannelSelectForm *GetPAFLChannelForm() const { return mPAFLChannel; }
    cSelMixPAFLComboForm *GetSelMixPAFLForm() const { return mSelMixPAFL; }
    cMinMaxGainForm *GetGainForm() const { return mGain; }
    cChannelSelectForm *GetSendForm() const { return mSendChannel; }
    cChannelSelectForm *GetReceiveForm() const { return mReceiveChannel; }
    cChannelSelectForm *GetAssignSendForm() const { return mAssignSendChannel; }
    // The assign target uses the form with mute groups, while GetReceiveForm returns the plain
    // channel form.
    cChannelSelectWithMuteGroupsForm *GetAssignReceiveForm() const { return mAssignReceiveChannel; }
    cFXUnitSelectForm *GetFXUnitForm() const { return mFXUnit; }
    cCustomMIDISoftkeyForm *GetCustomMIDIForm() const { return mCustomMIDI; }
    cSceneControlForm *GetSceneControlForm() const { return mSceneControl; }
    cMuteGroupSelectForm *GetMuteGroupForm() const { return mMuteGroup; }
    cAMMSoftkeyForm *GetAMMForm() const { return mAMM; }
    cSoloInPlaceForm *GetSoloInPlaceForm() const { return mSoloInPlace; }
    cTalkbackSoftkeyForm *GetTalkbackForm() const { return mTalkback; }
    cChannelSelectForm *GetABCDChannelForm() const { return mABCDChannel; }
    cABCDChannelSoftkeyForm *GetABCDChannelSourceForm() const { return mABCDChannelSource; }
    cABCDSetAllSoftkeyForm *GetABCDSetAllForm() const { return mABCDSetAll; }
    cChannelSelectRangeForm *GetChannelRangeForm() const { return mChannelRange; }
    // Easily confused with GetABCDChannelSourceForm: this one returns the source form for a range
    // of channels, the other the source form for a single channel.
    cABCDSetRangeSoftkeyForm *GetABCDSourceForm() const { return mRangeSource; }
    cBookmarkSoftkeyForm *GetBookmarkForm() const { return mBookmark; }
    cChannelSelectForm *GetProcessingChannelForm() const { return mProcessingChannel; }
    cChannelProcessingSoftkeyForm *GetChannelProcessingForm() const { return mChannelProcessing; }
    cVirtualSoundCheckSoftkeyForm *GetVirtualSoundCheckForm() const { return mVirtualSoundCheck; }
    cUSBMediaTransportSoftkeyForm *GetUSBMediaTransportForm() const { return mUSBMediaTransport; }

public slots:
    // Row is a position in the selector, not an eSoftFunction; FunctionOfRow does the conversion.
    void FunctionSelectionChanged(int Row);
    void SoftKeySelectionChanged();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void AssignReceiveChannelTypeChanged(eChannelStripType Type);
    // The processing blocks on offer depend on the strip type. cChannelProcessingSoftkeyForm lists
    // eight for an input channel but just one for an FX return, so its list has to be rebuilt when
    // the type changes.
    void ChannelProcessingChannelTypeChanged(eChannelStripType Type);
    // The bookmark, A-D range and channel processing forms emit their signal of this name for user
    // edits and stay silent in their setters, so filling them from a setting does not look like an
    // edit.
    void FormControlsChanged();
    // Has no parameter, so a flag carried by a sub-form's signal is not available here. One flag
    // would not settle the matter anyway when several forms make up the selection.
    void SelectionValidityChanged();
    // Index may name a key other than mCurrentKey, and the change may be the echo of the page's
    // own Apply.
    void SwitchSettingChanged(UWORD Index);
    // A new configuration can make a stored setting stop fitting, or fit again, without the
    // setting itself changing.
    void ConfigChanged();

private:
    void CreateUI();
    void CreateKeyList();
    void MakeConnections();
    void CreatePopups();
    cSquishableWidget *AddFrame(const char *name, QWidget *form, int x, int y);
    void CreateChannelSelectFrame();
    void CreateChannelSelectWithMuteGroupsFrame();
    void CreateInvertLEDFrame();
    void CreatePAFLChannelSelectFrame();
    void CreateSelMixPAFLComboSelectFrame();
    void CreateGainFrame();
    void CreateReceiveChannelSelectFrame();
    void CreateAssignReceiveChannelSelectFrame();
    void CreateFXUnitSelectFrame();
    void CreateCustomMIDIFrame();
    void CreateSceneControlFrame();
    void CreateMuteGroupSelectFrame();
    void CreateAMMSoftKeyFrame();
    void CreateSoloInPlaceFrame();
    void CreateTalkbackGroupFrame();
    void CreateABCDInputChannelSelectFrame();
    void CreateABCDSetAllFrame();
    void CreateABCDSetRangeFrame();
    void CreateBookmarkFrame();
    void CreateChannelProcessingFrame();
    void CreateVirtualSoundCheckFrame();
    void CreateUSBMediaTransportFrame();
    // There is a single invert-LED frame, so it is moved to where the chosen function has room for
    // it.
    void PlaceInvertLEDFrame(int x, int y);
    // Must not run twice without a disconnect in between: Qt keeps duplicate connections, and one
    // edit would then call the slot twice. mFormStateConnected records which state the page is in.
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    // The key list's selection, and whether the surface has that key.
    UWORD SelectedKey() const;
    // The surface's own count, separate from the protocol's NUMBER_OF_SOFT_KEYS. Indices start at
    // 0, so with a count of 10 key 9 is the last one present.
    static int SurfaceSoftKeyCount();
    void TakeSelectedKey();
    void LoadStoredSetting(UWORD index);
    void UpdateKeyDot(UWORD index);
    void UpdateKeyActivity();
    // Quiet so that a selection made by code is not taken for the user's choice, which would run
    // SoftKeySelectionChanged and could ask about unsaved changes again.
    void SelectKeyQuietly(UWORD index);
    bool IsAsking() const;
    // mReloadHeldBack is one flag, so it does not tell how many reloads waited or for which key.
    // What runs here has to work from the state stored now.
    void RunHeldBackReloads();
    // Takes a reference, so a caller that holds a pointer, as SetUIFromSoftkeySetting does, has to
    // deal with null first.
    void FillFromSetting(const cSoftSetting &setting);
    // The panels the controller key editor has too, for the shared conversions.
    sSoftkeySettingPanels Panels() const;
    // The source form keeps its key while its type is still offered.
    static void OfferSources(cChannelSelectForm *form, const struct sChannelTypes *types, const QString &caption);

    // This and the widget pointers below are null until the widget is created, and the getters
    // return them unchecked.
    cStyledPanel *mSetupPanel = nullptr;
    cLabeledComponent *mFunctionComponent = nullptr;
    cListSelectionWidget *mFunctionSelect = nullptr;
    cListboxControlDriverWrapper *mFunctionDriver = nullptr;
    cTextDisplay *mSoftkeyInactiveLabel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cStyledPanel *mSoftKeyPanel = nullptr;
    cQVTListboxWidget *mSoftkeyListbox = nullptr;
    cListboxControlDriverWrapper *mKeyListDriver = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
    cPopupMessage *mApplyPopup = nullptr;
    cPopupMessage *mInvalidPopup = nullptr;

    QList<cSquishableWidget *> mFrames;
    QList<QWidget *> mValidityList;
    // Kept as QObject because the sub-forms have different base classes: the bookmark form is a
    // plain QWidget, while the A-D range form derives from cListSoftkeyForm.
    QList<QObject *> mStateForms;
    cSquishableWidget *mInvertLEDFrame = nullptr;
    cSquishableWidget *mChannelSelectFrame = nullptr;
    cSquishableWidget *mChannelSelectWithMutesFrame = nullptr;
    cSquishableWidget *mPAFLChannelSelectFrame = nullptr;
    cSquishableWidget *mSelMixPAFLComboFrame = nullptr;
    cSquishableWidget *mMinMaxGainFrame = nullptr;
    cSquishableWidget *mSendChannelSelectFrame = nullptr;
    cSquishableWidget *mReceiveChannelSelectFrame = nullptr;
    cSquishableWidget *mAssignSendChannelSelectFrame = nullptr;
    cSquishableWidget *mAssignReceiveChannelSelectFrame = nullptr;
    cSquishableWidget *mFXUnitSelectFrame = nullptr;
    cSquishableWidget *mCustomMIDIFrame = nullptr;
    cSquishableWidget *mSceneControlFrame = nullptr;
    cSquishableWidget *mMuteGroupSelectFrame = nullptr;
    cSquishableWidget *mAMMSoftkeyFrame = nullptr;
    // A frame despite its name, like mTalkbackSoftkeyForm and mBookmarkSoftkeyForm. The forms
    // themselves are mSoloInPlace, mTalkback and mBookmark.
    cSquishableWidget *mSoloInPlaceSelectForm = nullptr;
    cSquishableWidget *mTalkbackSoftkeyForm = nullptr;
    cSquishableWidget *mABCDInputChannelSelectFrame = nullptr;
    cSquishableWidget *mABCDInputChannelSourceSelectFrame = nullptr;
    cSquishableWidget *mABCDSetAllSelectFrame = nullptr;
    cSquishableWidget *mABCDRangeFrame = nullptr;
    cSquishableWidget *mABCDSetRangeFrame = nullptr;
    cSquishableWidget *mBookmarkSoftkeyForm = nullptr;
    cSquishableWidget *mChannelProcessingChannelSelectFrame = nullptr;
    cSquishableWidget *mSubFunctionSelectFrame = nullptr;
    cSquishableWidget *mVirtualSoundCheckFrame = nullptr;
    cSquishableWidget *mUSBMediaTransportFrame = nullptr;

    cChannelSelectForm *mChannelSelect = nullptr;
    cChannelSelectWithMuteGroupsForm *mChannelSelectWithMutes = nullptr;
    cInvertLEDForm *mInvertLED = nullptr;
    cPAFLChannelSelectForm *mPAFLChannel = nullptr;
    cSelMixPAFLComboForm *mSelMixPAFL = nullptr;
    cMinMaxGainForm *mGain = nullptr;
    cChannelSelectForm *mSendChannel = nullptr;
    cChannelSelectForm *mReceiveChannel = nullptr;
    cChannelSelectForm *mAssignSendChannel = nullptr;
    cChannelSelectWithMuteGroupsForm *mAssignReceiveChannel = nullptr;
    cFXUnitSelectForm *mFXUnit = nullptr;
    cCustomMIDISoftkeyForm *mCustomMIDI = nullptr;
    cSceneControlForm *mSceneControl = nullptr;
    cMuteGroupSelectForm *mMuteGroup = nullptr;
    cAMMSoftkeyForm *mAMM = nullptr;
    cSoloInPlaceForm *mSoloInPlace = nullptr;
    cTalkbackSoftkeyForm *mTalkback = nullptr;
    cChannelSelectForm *mABCDChannel = nullptr;
    cABCDChannelSoftkeyForm *mABCDChannelSource = nullptr;
    cABCDSetAllSoftkeyForm *mABCDSetAll = nullptr;
    cChannelSelectRangeForm *mChannelRange = nullptr;
    cABCDSetRangeSoftkeyForm *mRangeSource = nullptr;
    cBookmarkSoftkeyForm *mBookmark = nullptr;
    cChannelSelectForm *mProcessingChannel = nullptr;
    cChannelProcessingSoftkeyForm *mChannelProcessing = nullptr;
    cVirtualSoundCheckSoftkeyForm *mVirtualSoundCheck = nullptr;
    cUSBMediaTransportSoftkeyForm *mUSBMediaTransport = nullptr;

    // This flag and the three after it start as false, so a page that has not loaded a key reports
    // no changes and nothing valid.
    bool mChanged = false;
    bool mUnsaved = false;
    bool mSelectionValid = false;
    bool mStoredValid = false;
    // Unsigned, and 0 is a real key, so there is no value here that means "no key".
    UWORD mCurrentKey = 0;
    // A selector row, to be passed through FunctionOfRow before it is compared with an
    // eSoftFunction.
    int mFunctionRow = 0;
    bool mFormStateConnected = false;
    // Reloads that arrived while a question was up, run once it is answered.
    bool mReloadHeldBack = false;
    // What Apply stored last, to know the manager's echo of it.
    std::unique_ptr<cSoftSetting> mLastApplied;
    // Means something only while mLastApplied holds a setting, since the initial 0 is also the
    // index of a real key.
    UWORD mLastAppliedKey = 0;
};

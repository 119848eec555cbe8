// The detailed options of one east page in the set-up: what the page's
// rotaries follow (the selected channel, the selected mix or one locked
// channel), the locked channel, the mix each send-level rotary sends to and
// the FX unit of an FX page. It keeps the page as last loaded and the
// user's edited values; from them it makes the page Apply sends and tells
// whether a page differs from what applying would give. GUI thread.
#pragma once

#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <array>

// Only pointers to these types are used here, so declarations are enough; code that calls through
// one of the getters must include that widget's own header.
class cEastSetupForm;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// cSquishableWidget must stay the first base, because moc expects the QObject side first. Three
// things work together: mStoredPage is the reference, the mEdited members hold the user's choices,
// and a new page is calculated on request, so no merged copy is kept that could go stale.
class cEastSetupOptionsWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    // Two halves of ROTARIES rows each, top first. The number cannot be raised alone: the slots
    // below and the tables in ConnectSendRow are written out for exactly six rows.
    static constexpr int SEND_ROWS = 6;
    static constexpr int ROTARIES = 3;

    // Hidden; a child of the form, sharing its control data.
    cEastSetupOptionsWidget(cEastSetupForm *form, UBYTE pageIndex);
    ~cEastSetupOptionsWidget() override;

    // The controls and edited values again from the stored page.
    void Cancel();
    void DisconnectControls();
    // True when applying would change `page`.
    bool TestForDirtyStatus(const sSoftPage &page) const;
    // Whether the panel was edited since it was last loaded.
    bool TestForLocalDirtyStatus() const { return TestForDirtyStatus(mStoredPage); }
    // Uses the stored page as reference; the overload below lets the caller supply another one.
    sSoftPage CalculateNewSoftPage() const { return CalculateNewSoftPage(mStoredPage); }
    sSoftPage CalculateNewSoftPage(const sSoftPage &reference) const;
    // Returns a copy, so changing the result does not affect the panel.
    sSoftPage GetLocallyCachedCurrentSoftPage() const { return mStoredPage; }
    // Replaces the reference only; the controls and edited values keep what they had. From then on
    // the local dirty test compares against the new page, and Cancel is what brings the panel into
    // line with it.
    void SetStoredPage(const sSoftPage &page) { mStoredPage = page; }
    UBYTE GetPageIndex() const { return mPageIndex; }
    // Changes only the number that is reported and passed to the form. The object name and the
    // driver names were made from the index given at construction and do not follow.
    void SetPageIndex(UBYTE page) { mPageIndex = page; }

    void NoneSelected();
    void GateAndCompSelected();
    void CompSelected();
    void GateSelected();
    void SendsSelected();
    void FXSelected();
    void SceneSelected();

    void SetSoftRotaryBlockTypes(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    void SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour behaviour);

    // These tests are static and depend only on the two block types, so a page can be classified
    // without a panel.
    static bool IsNone(ULONG top, ULONG bottom);
    static bool IsGateAndComp(ULONG top, ULONG bottom);
    static bool IsGate(ULONG top, ULONG bottom);
    static bool IsComp(ULONG top, ULONG bottom);
    static bool IsSends(ULONG top, ULONG bottom);
    static bool IsFX(ULONG top, ULONG bottom);
    static bool IsScene(ULONG top, ULONG bottom);
    // The page overloads pass the upper block's type as top and the lower block's as bottom, so
    // both forms give the same answer for the same pair.
    static bool IsNone(const sSoftPage &page) { return IsNone(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsGateAndComp(const sSoftPage &page) { return IsGateAndComp(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsGate(const sSoftPage &page) { return IsGate(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsComp(const sSoftPage &page) { return IsComp(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsSends(const sSoftPage &page) { return IsSends(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsFX(const sSoftPage &page) { return IsFX(page.mUpper.Type(), page.mLower.Type()); }
    static bool IsScene(const sSoftPage &page) { return IsScene(page.mUpper.Type(), page.mLower.Type()); }

    // For the form's tests and the screen's own views of the panel.
    cStyledPanel *GetBasePanel() const { return mBasePanel; }
    // The pointers from these getters still belong to the widget tree: they are set once the
    // constructor has run, end with this widget and must not be deleted by the caller.
    cSwitchWidget *GetBackButton() const { return mBackButton; }
    cRadioButtonContainer *GetBehaviourButtons() const { return mBehaviourButtons; }
    cSwitchWidget *GetFollowSelButton() const { return mFollowSelButton; }
    cSwitchWidget *GetFollowMixButton() const { return mFollowMixButton; }
    cSwitchWidget *GetChannelLockedButton() const { return mChannelLockedButton; }
    cStyledPanel *GetChannelPanel() const { return mChannelPanel; }
    cListSelectionWidget *GetChannelLockedList() const { return mChannelLockedList; }
    cListSelectionWidget *GetSendsChannelLockedList() const { return mSendsChannelLockedList; }
    cUserControlDataRepresenter *GetChannelNumberRepresenter() const { return mChannelNumberRepresenter; }
    cUserControlDataRepresenter *GetFXUnitRepresenter() const { return mFXUnitRepresenter; }
    cTextDisplay *GetChannelLabel() const { return mChannelLabel; }
    cTextDisplay *GetChannelName() const { return mChannelName; }
    // The row wraps round, so 7 gives row 1. In C++ a negative row stays negative after %, so
    // callers must pass 0 or more; the same holds for the other getters that take a row or index.
    cListSelectionWidget *GetSendsChannelList(int row) const { return mSendsChannelLists[row % SEND_ROWS]; }
    cUserControlDataRepresenter *GetSendsChannelNumberRepresenter(int row) const
    {
        return mSendsChannelNumberRepresenters[row % SEND_ROWS];
    }
    cTextDisplay *GetSendsChannelName(int row) const { return mSendsChannelNames[row % SEND_ROWS]; }
    cStyledPanel *GetDynamicsPanel() const { return mDynamicsPanel; }
    cStyledPanel *GetSendsPanel() const { return mSendsPanel; }
    cStyledPanel *GetFXPanel() const { return mFXPanel; }
    cStyledPanel *GetScenesPanel() const { return mScenesPanel; }
    cTextDisplay *GetTopFXTitle() const { return mTopFXTitle; }
    cTextDisplay *GetTopFXName() const { return mTopFXName; }
    // `control` counts within one half, unlike the send rows: the middle rotary of the bottom half
    // is control 1 with `top` false, where the sends call it row 4.
    cTextDisplay *GetFXParameterName(bool top, int control) const
    {
        return (top ? mTopFXParameterNames : mBottomFXParameterNames)[control % ROTARIES];
    }
    // These return the user's present choices, which can differ from the stored page until they
    // are applied or cancelled.
    ULONG GetEditedTopType() const { return mEditedTopType; }
    ULONG GetEditedBottomType() const { return mEditedBottomType; }
    ULONG GetEditedBehaviour() const { return mEditedBehaviour; }
    sChannelStripKey GetEditedLockedChannel() const { return mEditedLockedChannel; }
    UBYTE GetEditedFXUnit() const { return mEditedFXUnit; }
    sChannelStripKey GetEditedSendChannel(int row) const { return mEditedSendChannels[row % SEND_ROWS]; }
    eRGBLEDColours GetEditedColour(int index) const { return mEditedColours[index % SEND_ROWS]; }

private slots:
    void Back();
    // Receives the index from the radio button container, which follows the order in which the
    // buttons were added.
    void SetBehaviour(UBYTE Behaviour);
    void ChannelLockedListChanged(int ListIndex);
    void SendsChannelLockedListChanged(int ListIndex);
    void ChannelLockedChannelNumberChanged(UWORD ChannelNumber);
    void ChannelLockedFXChanged(UWORD FXUnit);
    // Each slot only adds its fixed row number and passes on to one common method. Top 1 to 3 are
    // rows 0 to 2 and bottom 1 to 3 are rows 3 to 5, which must agree with the tables in
    // ConnectSendRow.
    void SendsTop1ChannelListChanged(int ListIndex) { SendsChannelListChanged(0, ListIndex); }
    void SendsTop2ChannelListChanged(int ListIndex) { SendsChannelListChanged(1, ListIndex); }
    void SendsTop3ChannelListChanged(int ListIndex) { SendsChannelListChanged(2, ListIndex); }
    void SendsBottom1ChannelListChanged(int ListIndex) { SendsChannelListChanged(3, ListIndex); }
    void SendsBottom2ChannelListChanged(int ListIndex) { SendsChannelListChanged(4, ListIndex); }
    void SendsBottom3ChannelListChanged(int ListIndex) { SendsChannelListChanged(5, ListIndex); }
    // The same scheme for numbers: a change on bottom 2 arrives as row 4.
    void SendsTop1ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(0, Number); }
    void SendsTop2ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(1, Number); }
    void SendsTop3ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(2, Number); }
    void SendsBottom1ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(3, Number); }
    void SendsBottom2ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(4, Number); }
    void SendsBottom3ChannelChannelNumberChanged(UWORD Number) { SendsChannelChannelNumberChanged(5, Number); }
    QString GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex) const;

private:
    void CreateDetailedSetupGUI();
    void CreateBehaviourPanel();
    void CreateSendsPanel();
    void CreateFXPanel();
    void ConnectSendRow(int row);
    void SendsChannelListChanged(int row, int listIndex);
    void SendsChannelChannelNumberChanged(int row, UWORD number);
    // A kind chosen anew: the pair, a behaviour and the resets of that kind.
    bool SelectKind(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom, UBYTE behaviourButton);
    void ResetChannelAndFX();
    // An edited value and what shows it, set at once.
    void ShowLockedChannel(const sChannelStripKey &key);
    void ShowSendChannel(int row, const sChannelStripKey &key);
    void ShowFXUnit(UBYTE unit);
    // Send destination `row` of `page` as a reload gives it.
    static sChannelStripKey ReloadedSend(const sSoftPage &page, int row);
    // `page` with its send destinations as a reload gives them.
    static sSoftPage AsReloaded(const sSoftPage &page);
    QString ParameterName(UBYTE control) const;
    void ShowFXTexts();

    // Not owned. The form is also the Qt parent and so normally outlives this widget; Back uses it
    // without a null check.
    cEastSetupForm *mForm;
    bool mSuppressDirtyTest = false;
    // Value-initialised, so it can be read before the first SetStoredPage, but it then describes
    // no loaded page.
    sSoftPage mStoredPage{};
    // Zero-based; the control names add one. It has no default here because the constructor always
    // sets it.
    UBYTE mPageIndex;
    // The starting values describe a page with no block types and a locked-channel behaviour.
    // Types are held as ULONG, the form the static tests take.
    ULONG mEditedTopType = SOFT_ROTARY_BLOCK_NONE;
    ULONG mEditedBottomType = SOFT_ROTARY_BLOCK_NONE;
    ULONG mEditedBehaviour = SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED;
    // Starts as the unused key, so no real channel is locked until one is chosen or loaded.
    sChannelStripKey mEditedLockedChannel = UNUSED_CHANNEL_KEY;
    UBYTE mEditedFXUnit = 0;
    // One destination per send row, in the same row order as the widget arrays below. They start
    // value-initialised and not from UNUSED_CHANNEL_KEY, so do not assume the two are equal.
    std::array<sChannelStripKey, SEND_ROWS> mEditedSendChannels{};
    std::array<eRGBLEDColours, SEND_ROWS> mEditedColours{};

    // The pointers from here on are null only until the constructor has built the panel; Qt
    // parents own the objects.
    cStyledPanel *mBasePanel = nullptr;
    cSwitchWidget *mBackButton = nullptr;
    cSwitchWidget *mFollowSelButton = nullptr;
    cSwitchWidget *mFollowMixButton = nullptr;
    cSwitchWidget *mChannelLockedButton = nullptr;
    cRadioButtonContainer *mBehaviourButtons = nullptr;
    cStyledPanel *mChannelPanel = nullptr;
    cListSelectionWidget *mChannelLockedList = nullptr;
    cListboxControlDriverWrapper *mChannelLockedListDriver = nullptr;
    cListSelectionWidget *mSendsChannelLockedList = nullptr;
    cListboxControlDriverWrapper *mSendsChannelLockedListDriver = nullptr;
    cTextDisplay *mChannelLabel = nullptr;
    cValueWidget *mChannelNumber = nullptr;
    // Works as a pair with mChannelNumber: the representer reports changes of the value, while
    // disconnecting is asked of the widget. The FX unit and the send rows are paired in the same
    // way.
    cUserControlDataRepresenter *mChannelNumberRepresenter = nullptr;
    cTextDisplay *mFXLabel = nullptr;
    cValueWidget *mFXUnitWidget = nullptr;
    cUserControlDataRepresenter *mFXUnitRepresenter = nullptr;
    cTextDisplay *mChannelName = nullptr;
    cStyledPanel *mBehaviourPanel = nullptr;
    cStyledPanel *mDynamicsPanel = nullptr;
    cStyledPanel *mSendsPanel = nullptr;
    cStyledPanel *mFXPanel = nullptr;
    cStyledPanel *mScenesPanel = nullptr;
    // Five parallel arrays: the same index in each belongs to one line of the sends panel, so they
    // must be filled together.
    std::array<cListSelectionWidget *, SEND_ROWS> mSendsChannelLists{};
    std::array<cListboxControlDriverWrapper *, SEND_ROWS> mSendsChannelListDrivers{};
    std::array<cValueWidget *, SEND_ROWS> mSendsChannelNumbers{};
    std::array<cUserControlDataRepresenter *, SEND_ROWS> mSendsChannelNumberRepresenters{};
    std::array<cTextDisplay *, SEND_ROWS> mSendsChannelNames{};
    cTextDisplay *mTopFXTitle = nullptr;
    cTextDisplay *mTopFXName = nullptr;
    // Indexed by rotary within its half, 0 to 2, not by send row.
    std::array<cTextDisplay *, ROTARIES> mTopFXParameterNames{};
    cTextDisplay *mBottomFXTitle = nullptr;
    cTextDisplay *mBottomFXName = nullptr;
    std::array<cTextDisplay *, ROTARIES> mBottomFXParameterNames{};
};

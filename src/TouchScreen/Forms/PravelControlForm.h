// The touch-screen page of one multiband dynamics (Kiv6) unit: the
// compressor and dynamic-EQ graphs, four compressor band columns with the
// shared crossover, slope, ballistics, knee, link and relative controls,
// four dynamic-EQ band columns, master trim, input and output meters,
// bypass, unassign, the insert state and the external-key (side-chain)
// button with its source popup, in three pages: overview, compressor and
// dynamic EQ. Every control is bound to one parameter point through a
// driver named "<form> Dyn ParamControl <point + 1>", linked where the
// unit's client says (the local unit or the client's relays of a remote
// one); the meters and graph meter objects take their levels from the
// "Metering Repeater". The unit, its client and every link are fixed at
// construction. GUI thread; the client's signals arrive queued.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQGraphDriver.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompDrivers.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include <QPointer>

#include <array>
#include <string>

class cColouredWidget;
class cDynamicsDynEQWidget;
class cDynamicsImages;
class cDynamicsMultiBCompWidget;
class cDynamicsSideChainSelectPopup;
class cDynamicsThresholdMeterWidget;
class cDynamicsUnitClient;
class cFXMouseRedirectingValueWidget;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetBase;
class cSystemBuilderIdleWait;
class cMeterWidgetDriverWrapper;
class cPopupMessage;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cPravelControlForm : public cFormBase,
                           public iDynamicsDynEQGraphDriver,
                           public iDynamicsMultiBCompGainDriver,
                           public iDynamicsMultiBCompFreqDriver
{
    Q_OBJECT
public:
    enum ePravelMBCControlMode : qint32
    {
        MBC_CONTROL_NORMAL = 0,
        MBC_CONTROL_LINKED = 1,
        MBC_CONTROL_RELATIVE = 2
    };
    enum ePravelMBCActiveControl : qint32
    {
        MBC_ACTIVE_NONE = 0,
        MBC_ACTIVE_ATTACK = 1,
        MBC_ACTIVE_RELEASE = 2,
        MBC_ACTIVE_THRESHOLD = 3,
        MBC_ACTIVE_GAIN = 4,
        MBC_ACTIVE_RATIO = 5
    };
    enum ePage : UBYTE
    {
        PAGE_OVERVIEW = 0,
        PAGE_MBC = 1,
        PAGE_DYN_EQ = 2
    };
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    static constexpr int BANDS = 4;

    // `name` is the host form's; the client is not owned and outlives the form.
    cPravelControlForm(const char *name, cFormBase *parent, cDynamicsUnitClient *client, bool stereo);
    ~cPravelControlForm() override;

    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // iDynamicsDynEQGraphDriver, iDynamicsMultiBComp*Driver
    void DynEQFrequencyDragged(ePravelDynEQBandSubType band, UWORD frequency) override;
    void DynEQFrequencyDragpointActive(ePravelDynEQBandSubType band) override;
    void DynEQCutBoostDragged(ePravelDynEQBandSubType band, UWORD cutBoost) override;
    void DynEQCutBoostDragpointActive(ePravelDynEQBandSubType band) override;
    double DynEQGetRatioForCutBoost(signed char index) override;
    void MultiBandCompGainDragged(ePravelMBCBandSubType band, UWORD code) override;
    void MultiBandCompGainDragpointActive(ePravelMBCBandSubType band) override;
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD code) override;
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override;

    void SetDynamicsUnitStereo(bool stereo);
    // A band's side chain as its switches show it (a switch shows the
    // inverse of the flag); a band beyond the fourth counts as self-keyed
    // and wide, and setting it does nothing. Nothing goes to the unit.
    bool IsSelectedMBCBandSelfKeyed(ePravelMBCBandSubType band) const;
    bool IsSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType band) const;
    bool IsSelectedMBCBandWide(ePravelMBCBandSubType band) const;
    bool IsSelectedDynEQBandWide(ePravelDynEQBandSubType band) const;
    void SetSelectedMBCBandSelfKeyed(ePravelMBCBandSubType band, bool selfKeyed);
    void SetSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType band, bool selfKeyed);
    void SetSelectedMBCBandWide(ePravelMBCBandSubType band, bool wide);
    void SetSelectedDynEQBandWide(ePravelDynEQBandSubType band, bool wide);
    void SetDynamicsLibraryPanelCanShow() { mLibraryPanelCanShow = true; }
    void SetDynamicsLibraryPanelMustHide();
    void ClosePopups();
    void ShowTFTConnectedGraphVisuals(QObject *driven);
    void UpdateToCurrentDynamicsTFTGraphMode();
    void UpdateToCurrentDynamicsDynEQHoverTextMode(bool useSelectedBand);
    void SetMultiBCompControlMode(ePravelMBCControlMode mode);
    // A kind without a band hands the joint control no value.
    void SetMultiBCompActiveControl(ePravelMBCActiveControl control) { SetMultiBCompActiveControl(control, -1); }
    void SetMultiBCompActiveControl(ePravelMBCActiveControl control, signed char band);
    void MultiBCompLinkedControlChange();
    void MultiBCompRelativeControlChange();
    void MultiBCompLinkRelConectionChanged(bool connected);
    void SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    // The relative step on three or four band wrappers: every band moves by
    // the same amount within the range, or none moves.
    static void SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper *w1, cUserControlDriverWrapper *w2,
                                              cUserControlDriverWrapper *w3, int step, UWORD minimum, UWORD maximum);
    static void SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper *w1, cUserControlDriverWrapper *w2,
                                              cUserControlDriverWrapper *w3, cUserControlDriverWrapper *w4, int step,
                                              UWORD minimum, UWORD maximum);
    cUserControlDriverWrapper *GetMBCLinkWrapper() const { return mMBCLinkWrapper; }
    cUserControlDriverWrapper *GetMBCRelWrapper() const { return mMBCRelWrapper; }
    cSwitchWidget *GetMBCLinkSwitch() const { return mMBCLinkSwitch; }
    cSwitchWidget *GetMBCRelSwitch() const { return mMBCRelSwitch; }
    ePravelMBCControlMode GetMultiBCompControlMode() const { return mMBCControlMode; }
    ePravelMBCActiveControl GetMultiBCompActiveControl() const { return mMBCActiveControl; }

    // What the page shows, for its host and its tests.
    const std::string &GetName() const { return mName; }
    UBYTE GetUnitNumber() const { return mUnitNumber; }
    bool IsUnitStereo() const { return mUnitStereo; }
    cDynamicsUnitClient *GetClient() const { return mClient; }
    UBYTE GetPage() const { return mPage; }
    QString GetHelpTag() const { return GetActiveHelpTags().value(0); }
    qint32 GetTFTGraphMode() const { return mTFTGraphMode; }
    qint32 GetDynEQHoverTextMode() const { return mDynEQHoverTextMode; }
    bool GetLibraryPanelCanShow() const { return mLibraryPanelCanShow; }
    cDynamicsMultiBCompWidget *GetMBCGraph() const { return mMBCGraph; }
    cDynamicsDynEQWidget *GetDynEQGraph() const { return mDynEQGraph; }
    cColouredWidget *GetMBCGraphPressArea() const { return mMBCGraphPressArea; }
    cColouredWidget *GetDynEQGraphPressArea() const { return mDynEQGraphPressArea; }
    cImageWidget *GetOverviewSidePanel() const { return mOverviewSidePanel; }
    cImageWidget *GetMBCLowerPanel() const { return mMBCLowerPanel; }
    cImageWidget *GetDynEQLowerPanel() const { return mDynEQLowerPanel; }
    cSwitchWidget *GetModeSwitch(int page) const { return mModeSwitches[size_t(page)]; }
    cUserControlSwitch *GetBypassSwitch() const { return mBypassSwitch; }
    cSwitchWidget *GetSlopeSwitch() const { return mMBCSlopeSwitch; }
    cUserControlSwitch *GetSlopeState() const { return mMBCSlopeState; }
    cUserControlSwitch *GetTypeState() const { return mMBCTypeState; }
    cTextDisplay *GetUnitNameLabel() const { return mUnitNameLabel; }
    cTextDisplay *GetInsertBypassedLabel() const { return mInsertBypassedLabel; }
    cColouredWidget *GetSideChainSwitch() const { return mSideChainSwitch; }
    cTextDisplay *GetSideChainSourceLabel() const { return mSideChainSourceLabel; }
    cDynamicsSideChainSelectPopup *GetSideChainSelectPopup() const { return mSideChainSelectPopup; }
    cPopupMessage *GetUnassignPopup() const { return mUnassignPopup; }
    cImageWidget *GetDynEQDragModeImage() const { return mDynEQDragModeImage; }
    cTransparentMouseWidget *GetMBCBandColumn(int band) const { return mMBC[size_t(band)].mColumn; }
    cTransparentMouseWidget *GetDynEQBandColumn(int band) const { return mDynEQ[size_t(band)].mColumn; }
    cUserControlSwitch *GetMBCBandInSwitch(int band) const { return mMBC[size_t(band)].mBandIn; }
    cFXMouseRedirectingValueWidget *GetMBCThreshold(int band) const { return mMBC[size_t(band)].mThreshold; }
    cFXMouseRedirectingValueWidget *GetMBCGain(int band) const { return mMBC[size_t(band)].mGain; }
    cFXMouseRedirectingValueWidget *GetMBCRatio(int band) const { return mMBC[size_t(band)].mRatio; }
    cValueWidget *GetMBCCrossover(int crossover) const { return mMBCCrossover[size_t(crossover)]; }
    cFXMouseRedirectingValueWidget *GetMBCLinkControl() const { return mMBCLinkControl; }
    cFXMouseRedirectingValueWidget *GetMBCRelControl() const { return mMBCRelControl; }
    cValueWidget *GetDynEQFrequency(int band) const { return mDynEQ[size_t(band)].mFrequency; }
    cRotaryWidget *GetDynEQCutBoost(int band) const { return mDynEQ[size_t(band)].mCutBoost; }
    cDynamicsThresholdMeterWidget *GetDynEQThresholdMeter(int band) const { return mDynEQ[size_t(band)].mThresholdMeter; }
    cColouredWidget *GetDynEQShade(int band) const { return mDynEQ[size_t(band)].mShade; }
    cDynamicsThresholdMeterWidget *GetMBCThresholdMeter(int band) const { return mMBC[size_t(band)].mThresholdMeter; }
    cColouredWidget *GetMBCShade(int band) const { return mMBC[size_t(band)].mShade; }
    cFXMouseRedirectingValueWidget *GetMBCAttack(int band) const { return mMBC[size_t(band)].mAttack; }
    cFXMouseRedirectingValueWidget *GetMBCRelease(int band) const { return mMBC[size_t(band)].mRelease; }
    cValueWidget *GetMasterTrim() const { return mMasterTrim; }
    // The control bound to parameter point p, and its driver wrapper.
    cUserControl *GetPointControl(int point) const;
    cUserControlDriverWrapper *GetPointWrapper(int point) const;
    // The order the points were linked in.
    const std::vector<int> &GetLinkOrder() const { return mLinkOrder; }
    cMeterWidgetDriverWrapper *GetInMeterWrapper(bool right) const { return mInMeterWrapper[right ? 1 : 0]; }
    cMeterWidgetDriverWrapper *GetOutMeterWrapper(bool right) const { return mOutMeterWrapper[right ? 1 : 0]; }
    cColouredWidget *GetInMeterBack(bool right) const { return mInMeterBack[right ? 1 : 0]; }

private slots:
    void LayoutGraphsByMode(UBYTE Page);
    void MBCGraphMouseRedirectionPressed();
    void DynEqGraphMouseRedirectionPressed();
    void TFTConnectionEstablished();
    void TFTConnectionRemoved();
    void DynEQDragModePressed();
    void SetDynamicsUnitBypassed();
    void SetInsertIn();
    void DynamicsTypeChanged();
    void SetTargetSideChainSettings();
    void UpdateSideChainBands();
    void UnassignPressed();
    void MultiBCompSlopeStateChanged();
    void MultiBCompTypeStateChanged();
    void MultiBCompLinkPressed();
    void MultiBCompRelativePressed();

private:
    struct sMBCBand
    {
        cTransparentMouseWidget *mColumn = nullptr;
        cFXMouseRedirectingValueWidget *mThreshold = nullptr;
        cDynamicsThresholdMeterWidget *mThresholdMeter = nullptr;
        cColouredWidget *mReductionMeterBack = nullptr;
        cMeterWidget *mReductionMeter = nullptr;
        cFXMouseRedirectingValueWidget *mGain = nullptr;
        cFXMouseRedirectingValueWidget *mRatio = nullptr;
        cSwitchWidget *mSideChain = nullptr;
        cColouredWidget *mSideChainPressArea = nullptr;
        cSwitchWidget *mWide = nullptr;
        cFXMouseRedirectingValueWidget *mAttack = nullptr;
        cFXMouseRedirectingValueWidget *mRelease = nullptr;
        cColouredWidget *mShade = nullptr;
        cListenHighlightWidget *mListen = nullptr;
        cUserControlSwitch *mBandIn = nullptr;
    };
    struct sDynEQBand
    {
        cTransparentMouseWidget *mColumn = nullptr;
        cValueWidget *mWidth = nullptr;
        cUserControlSwitch *mAboveBelow = nullptr;
        cRotaryWidget *mCutBoost = nullptr;
        cValueWidget *mThreshold = nullptr;
        cDynamicsThresholdMeterWidget *mThresholdMeter = nullptr;
        cValueWidget *mFrequency = nullptr;
        cUserControlSwitch *mRelease = nullptr;
        cSwitchWidget *mSideChain = nullptr;
        cColouredWidget *mSideChainPressArea = nullptr;
        cSwitchWidget *mWide = nullptr;
        cColouredWidget *mShade = nullptr;
        cListenHighlightWidget *mListen = nullptr;
        cUserControlSwitch *mBandIn = nullptr;
    };

    void CreateFrame(cDynamicsImages *images);
    void CreateGraphs();
    void CreateMultiBCompComponents(cDynamicsImages *images);
    void CreateDynEQ4Components(cDynamicsImages *images);
    void LayoutMultiBCompComponents();
    void LayoutDynEQ4Components();
    void CreateMultiBCompControls();
    void CreateDynEQ4Controls();
    void LinkMultiBCompSignalsAndInit();
    void ConnectDynEQ4SignalsAndInitStates();
    // The compressor band's values into the compressor graph and its
    // threshold meter.
    void ConnectMultiBCompValues();
    void ConnectMultiBCompJointEditing();
    // The point of a joint kind's band control, and its parameter type.
    static int JointPoint(ePravelMBCActiveControl kind, int band);
    static ePravelParamType JointType(ePravelMBCActiveControl kind);
    cUserControl *JointControl(ePravelMBCActiveControl kind, int band) const;
    bool ExternalControlBit() const;
    // Steps 3 to 5 of making a kind active, once the controller has let go.
    void CompleteActiveControl(ePravelMBCActiveControl kind, signed char band);
    void MultiBCompBandThresholdChanged(int band);
    void MultiBCompFrequencyChanged(int crossover);
    void MultiBCompBandGainChanged(int band);
    void MultiBCompBandRatioChanged(int band);
    void MultiBCompBlockBand(int band);
    // The dynamic-EQ band's values into its graph band and threshold meter.
    void DynEQ4BandAboveBelowChanged(int band);
    void DynEQ4BandCutBoostChanged(int band);
    void DynEQ4BandFrequencyChanged(int band);
    void DynEQ4BandWidthChanged(int band);
    void DynEQ4BandThresholdChanged(int band);
    void BlockDynEQ4Band(int band);
    // The current value of a point's control; 0 without one.
    UWORD PointValue(int point) const;
    // Traces a band beyond the fourth.
    static bool GraphBandValid(int band);
    void CreateSideChain(cDynamicsImages *images);
    void CreateListenHighlights();

    // Binds point p to its control (Algorithms of linking, steps 1 to 4).
    void LinkPoint(int point);
    void LinkTarget(cUserControlDriverWrapper *wrapper, int point);
    cMeterWidgetDriverWrapper *MakeMeter(cMeterWidgetBase *widget, const std::string &name, SLONG meterType, int unit);
    void LinkGraphMeters(const std::string &object, SLONG firstMeterType);
    void ReleaseExternalControl();
    void SetSideChainImage(bool active);
    QRect Scaled(int x, int y, int w, int h) const;

    UBYTE mUnitNumber;
    bool mUnitStereo;
    std::string mName;
    cDynamicsUnitClient *mClient;
    bool mLibraryPanelCanShow = true;
    qint32 mTFTGraphMode = 0;
    qint32 mDynEQHoverTextMode = 1;
    ePravelMBCBandSubType mMBCActiveBand = PRAVEL_MBC_BAND_0;
    ePravelMBCControlMode mMBCControlMode = MBC_CONTROL_NORMAL;
    ePravelMBCActiveControl mMBCActiveControl = MBC_ACTIVE_NONE;
    UWORD mLastLinkedValue = 0;
    bool mLinkedValuePending = false;
    UWORD mLastRelativeValue = 0;
    // An activation waiting for the system builder after the controller let
    // go of the joint control; a newer activation replaces it.
    cSystemBuilderIdleWait *mHandOverWait = nullptr;
    ePravelMBCActiveControl mPendingKind = MBC_ACTIVE_NONE;
    signed char mPendingBand = -1;
    UBYTE mPage = PAGE_OVERVIEW;

    cImageWidget *mBackground = nullptr;
    cDynamicsMultiBCompWidget *mMBCGraph = nullptr;
    cDynamicsDynEQWidget *mDynEQGraph = nullptr;
    cColouredWidget *mMBCGraphPressArea = nullptr;
    cColouredWidget *mDynEQGraphPressArea = nullptr;
    cImageWidget *mOverviewSidePanel = nullptr;
    cColouredWidget *mMBCBandSwitchPanel = nullptr;
    cColouredWidget *mDynEQBandSwitchPanel = nullptr;
    cImageWidget *mMBCLowerPanel = nullptr;
    cImageWidget *mDynEQLowerPanel = nullptr;
    std::array<cSwitchWidget *, 3> mModeSwitches{};
    cRadioButtonContainer *mModeButtons = nullptr;
    cUserControlSwitch *mBypassSwitch = nullptr;
    cTextDisplay *mUnitNameLabel = nullptr;
    cTextDisplay *mInsertBypassedLabel = nullptr;
    cColouredWidget *mUnassignSwitch = nullptr;
    cColouredWidget *mSideChainSwitch = nullptr;
    cImageWidget *mSideChainImage = nullptr;
    cTextDisplay *mSideChainSourceLabel = nullptr;
    // Either may go with its layer's owner before the form does.
    QPointer<cDynamicsSideChainSelectPopup> mSideChainSelectPopup;
    QPointer<cPopupMessage> mUnassignPopup;
    cImageWidget *mMasterTrimImage = nullptr;
    cValueWidget *mMasterTrim = nullptr;
    std::array<cColouredWidget *, 2> mInMeterBack{};
    std::array<cColouredWidget *, 2> mOutMeterBack{};
    std::array<cMeterWidget *, 2> mInMeter{};
    std::array<cMeterWidget *, 2> mOutMeter{};
    std::array<cMeterWidgetDriverWrapper *, 2> mInMeterWrapper{};
    std::array<cMeterWidgetDriverWrapper *, 2> mOutMeterWrapper{};
    cImageWidget *mDynEQDragModeImage = nullptr;
    cColouredWidget *mDynEQDragModePressArea = nullptr;

    std::array<sMBCBand, BANDS> mMBC{};
    std::array<cValueWidget *, 3> mMBCCrossover{};
    cSwitchWidget *mMBCSlopeSwitch = nullptr;
    cUserControlSwitch *mMBCSlopeState = nullptr;
    cSwitchWidget *mMBCTypeSwitch = nullptr;
    cUserControlSwitch *mMBCTypeState = nullptr;
    cUserControlSwitch *mMBCKneeSwitch = nullptr;
    cSwitchWidget *mMBCLinkSwitch = nullptr;
    cSwitchWidget *mMBCRelSwitch = nullptr;
    cFXMouseRedirectingValueWidget *mMBCLinkControl = nullptr;
    cFXMouseRedirectingValueWidget *mMBCRelControl = nullptr;
    cUserControlDriverWrapper *mMBCLinkWrapper = nullptr;
    cUserControlDriverWrapper *mMBCRelWrapper = nullptr;
    std::array<sDynEQBand, BANDS> mDynEQ{};

    std::array<cUserControl *, NUMBER_OF_PRAVEL_PARAM_POINTS> mPointControls{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_PRAVEL_PARAM_POINTS> mPointWrappers{};
    std::vector<int> mLinkOrder;
};

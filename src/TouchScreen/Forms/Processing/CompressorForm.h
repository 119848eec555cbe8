// The compressor page of the processing screen, for input and mix
// channels: the side-chain filter panel, the standard layout (transfer
// graph, side-chain, gain-reduction and output meters, eight value boxes
// and the soft-knee switch), the parallel path, and the in/out strip with
// the gain-reduction histogram, the side-chain filter button and the
// library. It rearranges itself for the ten compressor types; the vintage
// models' skins stand behind it as backgrounds (their controls come with
// the skins).
//
// Every control is bound once, at construction, to the surface's channel
// selector lite, which relays the selected channel's compressor, and the
// meters to the local metering repeater; a channel change moves only the
// histogram, the side-chain popup, the help tag and the permission block.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinWidgets.h"

#include <array>
#include <string>

class cChannel;
class cCompressorTypeWatcher;
class cCPRHighlightWidget;
class cHistogramWidget;
class cImageWidget;
class cLabeledComponent;
class cLibraryForm;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cSideChainFilterPanel;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchableColouredPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

// The page's own state is small: the channel, the type it is laid out for, the permission and
// whether the side-chain panel is shown. The channel and type change independently, through
// ChangeChannel and CompressorTypeChanged, and neither calls the other.
class cCompressorForm : public cFormBase
{
    Q_OBJECT
public:
    // Size before scaling. The constructor multiplies by the screen's factor and drops the
    // fraction: at 1.5 the page is 1185 x 840.
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    // The type numbers run from 0 to 9.
    static constexpr int NUMBER_OF_TYPES = 10;
    // Indices into mSkins, which are not the type numbers: the 27J is skin 1 but type 3.
    // SetToCompressorType translates between them.
    enum eSkin : int
    {
        SKIN_OPTO,
        SKIN_27J,
        SKIN_27VU,
        SKIN_A76,
        SKIN_DYNA_COMP,
        SKIN_LEVEL_AMP,
        SKIN_BUS,
        // Not a model of its own but a background shown together with the 27J, 27VU, A76 or level
        // amp skin.
        SKIN_SHARED,
        // Must stay last, as it sizes mSkins; a new skin goes before it.
        NUMBER_OF_SKINS
    };

    cCompressorForm(const cControlData &controlData, QWidget *parent);
    ~cCompressorForm() override;

    void AboutToShowForm() override;

    void UpdatePermissionsBlocks();
    // Call this after UpdatePermissionsBlocks, since it reads the block's current state. It
    // disconnects the external controller from a control on this page if the block is blocking.
    void UpdateTFTConnectedControls();

    // The type the page is laid out for. While the page is hidden this can lag behind the watcher,
    // and it catches up in AboutToShowForm.
    int GetCurrentType() const { return mCurrentType; }
    // Null until a channel with a compressor is taken, and again after the configuration of that
    // channel's kind changes. Callers must test it.
    cChannel *GetChannel() const { return mChannel; }
    // Reports the page's own flag, not the widget's visibility, so it can be true while the whole
    // page is hidden.
    bool IsSideChainPanelShown() const { return mSideChainShown; }
    // The permission the block asks for; -1 while it is off.
    int GetPermission() const { return mPermission; }
    cSideChainFilterPanel *GetSideChainPanel() const { return mSideChain; }
    cCompressorGraphWidget *GetGraph() const { return mGraph; }
    // The page keeps ownership, and the watcher is gone once the page is destroyed.
    cCompressorTypeWatcher *GetTypeWatcher() const { return mTypeWatcher.get(); }
    cStyledPanel *GetCompPanel() const { return mCompPanel; }
    cStyledPanel *GetAttackReleasePanel() const { return mAttackReleasePanel; }
    cValueWidget *GetThresholdBox() const { return mThreshold; }
    cValueWidget *GetRatioBox() const { return mRatio; }
    cValueWidget *GetGainBox() const { return mGain; }
    cValueWidget *GetDepthBox() const { return mDepth; }
    cValueWidget *GetAttackBox() const { return mAttack; }
    cValueWidget *GetReleaseBox() const { return mRelease; }
    cValueWidget *GetHoldBox() const { return mHold; }
    cValueWidget *GetDryBox() const { return mDry; }
    cValueWidget *GetWetBox() const { return mWet; }
    cValueWidget *GetDisabledDryBox() const { return mDisabledDry; }
    cValueWidget *GetDisabledWetBox() const { return mDisabledWet; }
    cSwitchWidget *GetInOutSwitch() const { return mInOut; }
    cSwitchWidget *GetKneeSwitch() const { return mKnee; }
    cSwitchWidget *GetParallelSwitch() const { return mParallel; }
    cSwitchWidget *GetSCFSwitch() const { return mSCFSwitch; }
    cSwitchableColouredPanel *GetSCFPanel() const { return mSCFPanel; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm *GetLibrary() const { return mLibrary; }
    cLabeledComponent *GetInOutComponent() const { return mInOutComponent; }
    cImageWidget *GetPeakWatermark() const { return mPeakWatermark; }
    cImageWidget *GetRMSWatermark() const { return mRMSWatermark; }
    cImageWidget *GetDuckerLogo() const { return mDuckerLogo; }
    // The index is not checked, so it must be from 0 to NUMBER_OF_SKINS - 1; a negative one turns
    // into a huge size_t.
    cImageWidget *GetSkin(int skin) const { return mSkins[size_t(skin)]; }
    cHistogramWidget *GetHistogram() const { return mHistogram; }
    cMeterWidget *GetSideChainMeter() const { return mSideChainMeter; }
    cMeterWidget *GetGainReductionMeter() const { return mGainReductionMeter; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mBlock; }
    cCPRHighlightWidget *GetCPRHighlight() const { return mCPRHighlight; }
    // Empty when the in/out component or its caption is missing. Otherwise it follows the type:
    // the ducker has its own caption and the others share one.
    QString GetInOutCaption() const;

    // The model skins' widgets and drivers.
    const sComp27JSkin &Get27JSkin() const { return m27J; }
    const sComp27VUSkin &Get27VUSkin() const { return m27VU; }
    // Like the other skin getters, this returns a reference to a member, so it shows the current
    // state and is valid only while the page exists.
    const sCompOptoSkin &GetOptoSkin() const { return mOpto; }
    const sCompA76Skin &GetA76Skin() const { return mA76; }
    const sCompDynaCompSkin &GetDynaCompSkin() const { return mDynaComp; }
    const sCompLevelAmpSkin &GetLevelAmpSkin() const { return mLevelAmp; }
    const sCompBusSkin &GetBusSkin() const { return mBus; }

    // The A76 ratio buttons' index: 0 all buttons in, then 4, 8, 12, 20.
    enum eAmplifier76Ratio : int
    {
        AMPLIFIER_76_RATIO_ALL = 0,
        AMPLIFIER_76_RATIO_4 = 1,
        AMPLIFIER_76_RATIO_8 = 2,
        AMPLIFIER_76_RATIO_12 = 3,
        AMPLIFIER_76_RATIO_20 = 4
    };
    // Takes the index and not the ratio: 12 is passed as AMPLIFIER_76_RATIO_12, whose value is 3.
    void SetAmplifier76ToRatio(eAmplifier76Ratio ratio);

signals:
    // The way from boxes to graph: emitted when the threshold, ratio, gain or depth box gains the
    // external controller.
    void RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint DragPoint);

public slots:
    void ChangeChannel(cChannel *Channel);
    void GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);
    // Finds the box through sender(), so connect it to the boxes' signals and do not call it
    // directly.
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void ParallelPathMode(UBYTE On);
    // Acts on the switch's current state, so the switch must already have changed when this is
    // called.
    void SCFButtonPressed();
    // Clears the channel only if it is an input; MixerConfigurationChanged does the same for the
    // others. Each kind of change thus leaves the other kind's channel alone.
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    // Does nothing while the page is hidden or if the type is the one already laid out.
    void CompressorTypeChanged();
    // Only picks the opto and dyna comp background pictures to match the in switch; it does not
    // switch the compressor itself.
    void CompressorIn();

    void Comp27JThresholdChanged();
    void Comp27VUThresholdChanged();
    void Comp27JInputStateChanged(UBYTE State);
    void Comp27VUInputPressed();
    void Comp27VUOutputPressed();
    void Comp27VUGainPressed();
    void CompOptoVUMeterStateChanged(UBYTE State);
    void CompOptoAttackStateChanged();
    void CompOptoRecoveryStateChanged();
    void CompOptoBurnStateChanged();
    void CompOptoTransientStateChanged();

    void SetAmplifier76AB(UBYTE AB);
    void SetAmplifier76Ratio(UBYTE Ratio);
    // These five slots follow the order of sCompA76Skin::mTouchAreas, which is the reverse of
    // eAmplifier76Ratio.
    void Amplifier76TransparentRatio20Pressed();
    void Amplifier76TransparentRatio12Pressed();
    void Amplifier76TransparentRatio8Pressed();
    void Amplifier76TransparentRatio4Pressed();
    void Amplifier76TransparentRatioAllPressed();
    void Amplifier76InputRotaryConnectionChanged(bool Connected);
    void Amplifier76OutputRotaryConnectionChanged(bool Connected);
    void Amplifier76AttackRotaryConnectionChanged(bool Connected);
    void Amplifier76ReleaseRotaryConnectionChanged(bool Connected);
    void SetAmplifier76VUMode(UBYTE Mode);
    void SetLevelAmpVUMode();
    void SetLevelAmpABState();

private:
    void CreateSkins();
    void Create27JSkin();
    void Create27VUSkin();
    void CreateOptoSkin();
    void CreateA76Skin();
    void CreateDynaCompSkin();
    void CreateLevelAmpSkin();
    void CreateBusSkin();
    // The skins' meter switches' first states, once their meters are linked.
    void InitialiseSkins();
    // Takes its rotaries from a list written by hand, so a rotary added to a skin must be added
    // there as well.
    void ReleaseSkinRotaries();
    // Passes the channel's width to the dyna comp peak wrapper and, through SetBusStereo, to the
    // bus skin.
    void SetSkinsStereo(bool stereo);
    void SetBusStereo(bool stereo);
    void ShowSkinBackgrounds();
    void Amplifier76Lamp(int rotary, bool connected);
    void ApplyAmplifier76Look();
    // A touch area's ratio, sent even where it is the one shown.
    void PickAmplifier76Ratio(eAmplifier76Ratio ratio);

    void CreateUI();
    void CreatePanels();
    void CreateStandardLayout();
    void CreateValueBoxes();
    void CreateParallelPath();
    void CreateInOutStrip();
    void CreateOverlays();
    void CreateCompGraphPanelAndMeters();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    // Lays the page out for mCurrentType, so that must be set before the call. It does not compare
    // with the previous type; CompressorTypeChanged does that.
    void SetToCompressorType();
    // Go through this instead of calling show or hide on the panel, because the side-chain button
    // and the type change both decide by mSideChainShown.
    void ShowSideChainPanel(bool show);
    // Places the movable parts for the ducker or the standard layout, but does not show or hide
    // them.
    void ApplyPositions(bool ducker);
    std::string Prefixed(const char *name) const;

    // Not owned. It is cleared on a configuration change so that it is not used for a channel that
    // may be gone.
    cChannel *mChannel = nullptr;
    // The constructor replaces this with the watcher's type before the first layout.
    int mCurrentType = 0;
    bool mSideChainShown = false;
    // Negative means no permission applies, and UpdatePermissionsBlocks then turns the block off.
    int mPermission = -1;

    cSideChainFilterPanel *mSideChain = nullptr;
    cStyledPanel *mCompPanel = nullptr;
    cStyledPanel *mParallelPanel = nullptr;
    cStyledPanel *mInOutPanel = nullptr;
    cStyledPanel *mAttackReleasePanel = nullptr;
    // Indexed by eSkin. Every entry must be filled before the first layout, which hides them all
    // without a null test.
    std::array<cImageWidget *, NUMBER_OF_SKINS> mSkins{};

    cMeterWidget *mSideChainMeter = nullptr;
    cCompressorGraphWidget *mGraph = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cHistogramWidget *mHistogram = nullptr;

    cValueWidget *mGain = nullptr;
    cValueWidget *mRatio = nullptr;
    cValueWidget *mThreshold = nullptr;
    cValueWidget *mAttack = nullptr;
    cValueWidget *mRelease = nullptr;
    // The standard layout hides hold and depth; the ducker shows them in place of ratio, gain and
    // knee.
    cValueWidget *mHold = nullptr;
    cValueWidget *mDepth = nullptr;
    cSwitchWidget *mKnee = nullptr;
    // The layouts move, show and hide these labelled components and not the boxes themselves. The
    // boxes are used for connecting and disconnecting the external controller.
    cLabeledComponent *mGainComponent = nullptr;
    cLabeledComponent *mKneeComponent = nullptr;
    cLabeledComponent *mRatioComponent = nullptr;
    cLabeledComponent *mThresholdComponent = nullptr;
    cLabeledComponent *mAttackComponent = nullptr;
    cLabeledComponent *mReleaseComponent = nullptr;
    cLabeledComponent *mHoldComponent = nullptr;
    cLabeledComponent *mDepthComponent = nullptr;
    cImageWidget *mPeakWatermark = nullptr;
    cImageWidget *mRMSWatermark = nullptr;
    cImageWidget *mDuckerLogo = nullptr;

    cSwitchWidget *mParallel = nullptr;
    cValueWidget *mDry = nullptr;
    cValueWidget *mWet = nullptr;
    cValueWidget *mDisabledDry = nullptr;
    cValueWidget *mDisabledWet = nullptr;
    // Entries 0 and 1 are visible while the parallel path is on, 2 and 3 while it is off, so the
    // order matters.
    std::array<cLabeledComponent *, 4> mDryWetComponents{};

    cSwitchWidget *mInOut = nullptr;
    // Its caption is found among its direct children and rewritten on every type change.
    cLabeledComponent *mInOutComponent = nullptr;
    cSwitchableColouredPanel *mSCFPanel = nullptr;
    // A type change reads this switch only for the 27J and 27VU, where it decides whether the
    // side-chain panel opens. The other types open or close the panel regardless.
    cSwitchWidget *mSCFSwitch = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cLibraryForm *mLibrary = nullptr;

    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cSwitchControlDriverWrapper *mKneeDriver = nullptr;
    cSwitchControlDriverWrapper *mParallelDriver = nullptr;
    cSwitchControlDriverWrapper *mSCFPanelDriver = nullptr;
    cUserControlDriverWrapper *mAttackDriver = nullptr;
    cUserControlDriverWrapper *mReleaseDriver = nullptr;
    cUserControlDriverWrapper *mHoldDriver = nullptr;
    cUserControlDriverWrapper *mDepthDriver = nullptr;
    cUserControlDriverWrapper *mThresholdDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;
    cUserControlDriverWrapper *mRatioDriver = nullptr;
    cUserControlDriverWrapper *mDryDriver = nullptr;
    cUserControlDriverWrapper *mWetDriver = nullptr;
    cMeterWidgetDriverWrapper *mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionMeterDriver = nullptr;
    // Told on each accepted channel change whether the channel is stereo, so it must exist before
    // the constructor takes the first one.
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    // Reset first in the destructor, so it cannot report to a page that is partly destroyed.
    tNetObjectPtr<cCompressorTypeWatcher> mTypeWatcher;

    cCPRHighlightWidget *mCPRHighlight = nullptr;
    std::array<cListenHighlightWidget *, 8> mListenHighlights{};
    // May be null: the permission code tests it and then only stores mPermission.
    cPermissionBlockingWidget *mBlock = nullptr;

    // Asked for by the skins as they are built, made in the static assignments.
    sCompSkinLinks mSkinLinks;
    // The pointers in these holders start out null and are filled as each skin is created. The
    // widgets belong to their Qt parents, so destroying a holder frees none of them.
    sComp27JSkin m27J;
    sComp27VUSkin m27VU;
    sCompOptoSkin mOpto;
    sCompA76Skin mA76;
    sCompDynaCompSkin mDynaComp;
    sCompLevelAmpSkin mLevelAmp;
    sCompBusSkin mBus;
};

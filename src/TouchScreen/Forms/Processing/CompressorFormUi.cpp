// How the compressor page builds its widgets, drivers and links.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"

namespace CompressorFormUiDetail
{
namespace D = DynamicsFormsProtocol;
namespace S = ChannelSelectorProtocol;
using P = cDynamicsFormParts;
// Given in unscaled units and multiplied by the screen's scaling factor before use: at a factor of
// 1.5, 25 becomes 37.5 and rounds to 38. The result is cast to UBYTE, so the scaled inset must not
// pass 255.
constexpr int RATIO_TWIN_TEXT_INSET = 25;
// The limits from here to GAIN_MAX are raw controller values, not seconds or decibels. The format
// object passed to a driver beside its pair turns them into the text the user reads.
constexpr UWORD ATTACK_MIN = 8801;
constexpr UWORD ATTACK_MAX = 32633;
constexpr UWORD RELEASE_MIN = 27996;
constexpr UWORD RELEASE_MAX = 37541;
constexpr UWORD HOLD_MIN = 23832;
constexpr UWORD HOLD_MAX = 39912;
constexpr UWORD DEPTH_MIN = 0x8000;
constexpr UWORD DEPTH_MAX = 0xBC00;
constexpr UWORD THRESHOLD_MIN = 20992;
constexpr UWORD THRESHOLD_MAX = 0x9200;
constexpr UWORD GAIN_MIN = 28160;
constexpr UWORD GAIN_MAX = 0x9200;
// The side-chain and output meters share this pair, so equal levels stand at equal heights on
// both. Change it for one and the two columns no longer compare.
constexpr short LEVEL_MIN = -23040;
constexpr short LEVEL_MAX = 512;
// Lower end for both the gain reduction meter and the histogram; 0 is the upper end of each, since
// reduction is counted downwards from none.
constexpr short GR_MIN = -6400;
constexpr unsigned short HISTORY = 500;
const QColor SCF_ON(255, 255, 0);
const QColor SCF_OFF(180, 180, 180);

// Looks text up under the form's own translation context from code outside the class. A string
// without a translation in that context comes back as written.
QString FormText(const char *text)
{
    return QCoreApplication::translate("cCompressorForm", text);
}

// Fetches the shared artwork without creating it. The result is null when there is no holder, so
// callers test it before asking for a picture.
cCompImages *CompImages()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES) : nullptr;
}
} // namespace CompressorFormUiDetail

// Builds the object name a driver registers under by adding the prefix for this touch screen type.
// It returns a temporary string, so a c_str() taken from it lasts only to the end of the calling
// statement.
std::string cCompressorForm::Prefixed(const char *name) const
{
    return cControlData::ApplyPrefix(GetTouchScreenType(), name).mName;
}

// Builds the page in a fixed order: panels first, because later widgets are their children, then
// contents, scaling and finally overlays. Nothing is linked to the channel's parameters here;
// CreateStaticAssignments does that once the drivers exist.
void cCompressorForm::CreateUI()
{
    using namespace CompressorFormUiDetail;
    CreatePanels();
    // The skins are direct children of the form and start hidden. They must exist before
    // CreateSkins and CreateOverlays, which need the array filled.
    for (size_t skin = 0; skin < mSkins.size(); ++skin)
    {
        mSkins[skin] = new cImageWidget(this);
        mSkins[skin]->setObjectName(QStringLiteral("CompSkinBackground%1").arg(skin));
        // An offset of 5 with 10 taken off each dimension leaves an even margin of 5 on all four
        // sides.
        mSkins[skin]->setGeometry(5, 5, WIDTH - 10, HEIGHT - 10);
        mSkins[skin]->hide();
    }
    // New siblings stack above older ones, so without this the shared background would cover the
    // panels made by CreatePanels.
    mSkins[SKIN_SHARED]->lower();

    cSideChainFilterPanel::sSetup setup;
    setup.mCompressor = true;
    setup.mDriverPrefix = Prefixed(D::COMP_SIDE_CHAIN_PREFIX);
    setup.mGraphName = Prefixed(D::COMP_SCF_GRAPH);
    setup.mInOutName = QStringLiteral("SCInOutLEDSwitch");
    // The same parameter is linked to the button panel's driver in CreateStaticAssignments, so the
    // lit button follows the filter's bypass value.
    setup.mIn = S::PARAM_COMPRESSOR_SC_BYPASS;
    setup.mBandPass = S::PARAM_COMPRESSOR_SC_BAND_PASS;
    setup.mBandPassFrequency = S::PARAM_COMPRESSOR_SC_BAND_PASS_FREQUENCY;
    setup.mHPFFrequency = S::PARAM_COMPRESSOR_SC_FREQUENCY;
    // The low-pass frequency and type are addressed as the high-pass parameter plus one, so each
    // pair must stay adjacent in the channel selector protocol.
    setup.mLPFFrequency = UWORD(S::PARAM_COMPRESSOR_SC_FREQUENCY + 1);
    setup.mHPFType = S::PARAM_COMPRESSOR_SC_TYPE;
    setup.mLPFType = UWORD(S::PARAM_COMPRESSOR_SC_TYPE + 1);
    mSideChain = new cSideChainFilterPanel(this, setup);

    CreateStandardLayout();
    {
        // The inner braces keep the poll lock only while the watcher is created, so the rest of
        // the page is built without it. The watcher stays unlinked until CreateStaticAssignments.
        cSyscallPollLocker lock;
        mTypeWatcher = MakeNetObject<cCompressorTypeWatcher>(Prefixed(D::COMP_TYPE_WATCHER).c_str(), nullptr);
    }
    // This must run before CreateInOutStrip, which labels and places the in/out switch made here.
    CreateValueBoxes();
    CreateParallelPath();
    CreateInOutStrip();
    CreateSkins();
    // Everything created so far is laid out in unscaled coordinates. The overlays come afterwards
    // because they copy the finished rectangles of these widgets.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateOverlays();
    // Needs the library button from CreateInOutStrip, so it cannot move above that call.
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_COMP, std::string(), cLibraryForm::NO_INDEX);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, &cLibraryForm::Open);
    // The panel's visibility and the flag describe the same state and are set together; change one
    // without the other and they disagree about which view is open.
    mSideChain->hide();
    mSideChainShown = false;
}

// The three panels tile the form with gaps of 6: the top one ends at 10 + 385 = 395 and the lower
// two start at 401. Both right-hand panels end at 780, as 296 + 484 and 247 + 533.
void cCompressorForm::CreatePanels()
{
    using P = cDynamicsFormParts;
    mCompPanel = P::MakePanel(this, QStringLiteral("CompPanel"), QRect(296, 10, 484, 385));
    mParallelPanel = P::MakePanel(this, QStringLiteral("CompParallelPathComponentPanel"), QRect(10, 401, 231, 149));
    mInOutPanel = P::MakePanel(this, QStringLiteral("InOutComponentPanel"), QRect(247, 401, 533, 149));
}

// Creates the meters, graph and type pictures as plain widgets. Their drivers come later, in
// CreateCompGraphPanelAndMeters, so they show no live data yet.
void cCompressorForm::CreateStandardLayout()
{
    using namespace CompressorFormUiDetail;
    // This is only a backdrop. It is created before the attack, release and hold components, which
    // go on the same parent panel and so stack above it.
    mAttackReleasePanel = new cStyledPanel(mCompPanel);
    mAttackReleasePanel->setObjectName(QStringLiteral("mCompAttackReleaseComponentPanel"));
    mAttackReleasePanel->SetStyle(QStringLiteral("DEFAULT"));
    mAttackReleasePanel->setGeometry(20, 10, 347, 85);

    // Meters and graph share a top of 110 and a height of 260. From the left they span 30 to 46,
    // 53 to 313, 320 to 336 and 338 to 354, so widening one means moving its neighbours.
    mSideChainMeter = P::MakeMeter(mCompPanel, "SideChainOutputMeter", QRect(30, 110, 16, 260), LEVEL_MIN, LEVEL_MAX,
                                   cMeterWidget::DEFAULT_METER);
    mGraph = new cCompressorGraphWidget(mCompPanel);
    mGraph->setObjectName(QStringLiteral("CompGraph"));
    mGraph->setGeometry(53, 110, 260, 260);
    mGainReductionMeter = P::MakeMeter(mCompPanel, "GainReductionMeter", QRect(320, 110, 16, 260), GR_MIN, 0,
                                       cMeterWidget::GR_METER);
    mGainReductionMeter->ShowScaleNumbers(true);
    // One container serves mono and stereo. CreateStaticAssignments gives its driver two metering
    // parameters, not the single one the other meters take.
    mOutputMeter = new cStereoReadyMeterContainer(mCompPanel);
    mOutputMeter->setObjectName(QStringLiteral("CompressorOutputMeter"));
    mOutputMeter->setGeometry(338, 110, 16, 260);
    mOutputMeter->Init(LEVEL_MIN, LEVEL_MAX);
    mOutputMeter->ShowScaleNumbers(true);

    cCompImages *images = CompImages();
    // The manual types name themselves with their watermarks, the ducker
    // with its logo, all from the compressor page's own artwork.
    mPeakWatermark = new cImageWidget(mAttackReleasePanel);
    mPeakWatermark->setObjectName(QStringLiteral("CompPeakWatermark"));
    mRMSWatermark = new cImageWidget(mAttackReleasePanel);
    mRMSWatermark->setObjectName(QStringLiteral("CompRMSWatermark"));
    mDuckerLogo = new cImageWidget(mCompPanel);
    mDuckerLogo->setObjectName(QStringLiteral("CompDuckerLogo"));
    // Without the shared artwork each widget gets an empty image but is still created, so code
    // that shows or hides it needs no null test.
    const std::pair<cImageWidget *, QImage> pictures[] = {
        {mPeakWatermark, images != nullptr ? images->GetManualPeakWatermark() : QImage()},
        {mRMSWatermark, images != nullptr ? images->GetManualRMSWatermark() : QImage()},
        {mDuckerLogo, images != nullptr ? images->GetDuckerLogo() : QImage()}};
    for (const auto &[widget, picture] : pictures)
    {
        widget->SetImage(picture, cImageWidget::NATURAL_SIZE);
        // An empty image has zero size, so resizing to it would collapse the widget; it keeps its
        // default size instead.
        if (!picture.isNull())
            widget->resize(picture.size());
        widget->hide();
    }
    // Both watermarks sit at the same point of the attack and release panel, so only one should be
    // visible at a time.
    mPeakWatermark->move(17, 12);
    mRMSWatermark->move(17, 12);
    mDuckerLogo->move(30, 20);
}

// Each control is built in the same steps: widget, driver, value interpreter, then a labelled
// component placed on the panel. The components are kept as members so that they can be moved or
// hidden as a unit.
void cCompressorForm::CreateValueBoxes()
{
    using namespace CompressorFormUiDetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const QString common = QStringLiteral("Processing control");
    const auto box = [this](const QString &name) {
        cValueWidget *widget = P::MakeValueBox(this, mCompPanel);
        widget->setObjectName(name);
        return widget;
    };
    mInOut = P::MakeSwitch(mInOutPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30));
    // The first text belongs to the off state and the second to the on state, so state 0 reads
    // "Out".
    mInOut->SetLabelText(P::CommonText("Out"), P::CommonText("In"));
    mKnee = P::MakeSwitch(mCompPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, Prefixed(D::COMP_IN_OUT).c_str());
    mKneeDriver = new cSwitchControlDriverWrapper(mKnee, Prefixed(D::COMP_KNEE).c_str());
    mInOut->setObjectName(QStringLiteral("InOutLEDSwitch"));
    mKnee->setObjectName(QStringLiteral("CompKneeLEDSwitch"));
    connect(mInOut, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompressorIn);

    mAttack = box(QStringLiteral("CompAttackTextField"));
    mRelease = box(QStringLiteral("CompReleaseTextField"));
    mHold = box(QStringLiteral("CompHoldTextField"));
    mDepth = box(QStringLiteral("CompDepthTextField"));
    mRatio = box(QStringLiteral("CompRatioTextField"));
    mThreshold = box(QStringLiteral("CompThresholdTextField"));
    mGain = box(QStringLiteral("CompGainTextField"));
    mAttackDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mAttack, Prefixed(D::COMP_ATTACK).c_str(),
                                                  ATTACK_MIN, ATTACK_MAX, false, manager);
    mReleaseDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mRelease, Prefixed(D::COMP_RELEASE).c_str(),
                                                   RELEASE_MIN, RELEASE_MAX, false, manager);
    mHoldDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mHold, Prefixed(D::COMP_HOLD).c_str(), HOLD_MIN,
                                                HOLD_MAX, false, manager);
    mDepthDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDepth, Prefixed(D::COMP_DEPTH).c_str(),
                                                 DEPTH_MIN, DEPTH_MAX, false, manager);
    mThresholdDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mThreshold,
                                                     Prefixed(D::COMP_THRESHOLD).c_str(), THRESHOLD_MIN,
                                                     THRESHOLD_MAX, false, manager);
    mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mGain, Prefixed(D::COMP_GAIN).c_str(),
                                                GAIN_MIN, GAIN_MAX, false, manager);
    // The ratio picks from a table of represented values, where the other boxes run between a
    // minimum and a maximum. It therefore has a different driver type and no place in the table of
    // pairs below.
    mRatioDriver = new cUserControlDataRepresenter(mRatio, Prefixed(D::COMP_RATIO).c_str(),
                                                   cProjectUIUtility::GetCompressorStandardRatioRepresentedData(),
                                                   manager, cUserControl::LINEAR, false, nullptr);
    // A new box with a range driver must be added here too, or its widget is never connected to
    // the interpreter that turns raw values into text.
    const std::pair<cValueWidget *, cUserControlDriverWrapper *> pairs[] = {
        {mAttack, mAttackDriver}, {mRelease, mReleaseDriver},     {mHold, mHoldDriver}, {mDepth, mDepthDriver},
        {mThreshold, mThresholdDriver}, {mGain, mGainDriver}};
    for (const auto &pair : pairs)
    {
        const QString name = pair.first->objectName();
        pair.first->ConnectToValueInterpreter(pair.second->GetValueInterpreter());
        // The drivers name their boxes after themselves; the page's go back.
        pair.first->setObjectName(name);
    }
    mRatio->setObjectName(QStringLiteral("CompRatioTextField"));
    // The ratio's two parts (value and ":1") sit right, clear of the edge.
    mRatio->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT,
                                 UBYTE(qRound(RATIO_TWIN_TEXT_INSET * cScreenScaling::GetScalingFactor())));

    mGainComponent = P::Label(mCompPanel, P::CommonText("Gain"), mGain, QPoint(380, 300));
    mKneeComponent = P::Label(mCompPanel, FormText("Soft Knee"), mKnee, QPoint(380, 20));
    mRatioComponent = P::Label(mCompPanel, FormText("Ratio"), mRatio, QPoint(380, 113));
    mThresholdComponent = P::Label(mCompPanel, P::CommonText("Threshold"), mThreshold, QPoint(380, 207));
    mAttackComponent = P::Label(mCompPanel, P::CommonText("Attack"), mAttack, QPoint(140, 20));
    mReleaseComponent = P::Label(mCompPanel, P::CommonText("Release"), mRelease, QPoint(260, 20));
    mHoldComponent = P::Label(mCompPanel, FormText("Hold"), mHold, QPoint(18, 10));
    // Depth takes the same point as Gain, (380, 300), so one of the two components has to be
    // hidden whenever the other is shown.
    mDepthComponent = P::Label(mCompPanel, FormText("Depth"), mDepth, QPoint(380, 300));
    Q_UNUSED(common);
}

// Makes two sets of dry and wet boxes: a live pair with drivers and a fixed pair without.
// ParallelPathMode is given the switch state and is called whenever that changes.
void cCompressorForm::CreateParallelPath()
{
    using namespace CompressorFormUiDetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mParallel = P::MakeSwitch(mParallelPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(111, 30));
    mParallel->SetLabelText(FormText("Off"), FormText("On"));
    mParallelDriver = new cSwitchControlDriverWrapper(mParallel, Prefixed(D::COMP_PARALLEL).c_str());
    mParallel->setObjectName(QStringLiteral("ParallelSwitch"));
    P::Label(mParallelPanel, FormText("Parallel Path"), mParallel, QPoint(60, 10), QSize(111, 55));

    const auto box = [this](const QString &name) {
        cValueWidget *widget = P::MakeValueBox(this, mParallelPanel);
        // A box of 68 by 40 fits inside the 70 by 62 component that later carries it with its
        // label.
        widget->setFixedSize(68, 40);
        widget->setObjectName(name);
        return widget;
    };
    mDry = box(QStringLiteral("ParallelDryTextField"));
    mWet = box(QStringLiteral("ParallelWetTextField"));
    mDisabledDry = box(QStringLiteral("ParallelDryDisabledTextField"));
    mDisabledWet = box(QStringLiteral("ParallelWetDisabledTextField"));
    // These two drivers take a fader lookup table, not a linear minimum and maximum, so the
    // controls are set to non-linear before the drivers are built.
    for (cValueWidget *widget : {mDry, mWet})
        widget->SetContinuousControllerType(cUserControl::NON_LINEAR);
    mDryDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDry, Prefixed(D::COMP_DRY).c_str(),
                                               &FADER_LOOKUP_TO_0DB, manager);
    mWetDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mWet, Prefixed(D::COMP_WET).c_str(),
                                               &FADER_LOOKUP_TO_0DB, manager);
    mDry->ConnectToValueInterpreter(mDryDriver->GetValueInterpreter());
    mWet->ConnectToValueInterpreter(mWetDriver->GetValueInterpreter());
    mDry->setObjectName(QStringLiteral("ParallelDryTextField"));
    mWet->setObjectName(QStringLiteral("ParallelWetTextField"));

    // With the path off the boxes show where it leaves the signal: all dry,
    // nothing wet, at the ends of the fader law.
    const auto fixed = [](cValueWidget *widget, UWORD value) {
        // Touch and the external controller are both suspended, because no driver stands behind
        // these boxes and a change would go nowhere.
        widget->SetMouseControlSuspended(true);
        widget->SetExternalControlSuspended(true);
        // Uses the same format as the live pair so the text matches in style. It is written once;
        // a null result leaves the box as it was.
        const std::unique_ptr<cValueUnitStrings> text = CC_FORMAT_GAIN_DB_1DP.InterpretValue(value, 1.0);
        if (text != nullptr)
        {
            widget->GetTextDisplay()->SetText(text->GetValueText());
            // A value box may have no separate units display, so this is tested apart from the
            // value text.
            if (cTextDisplay *units = widget->GetUnitsTextDisplay())
                units->SetText(text->GetUnitsText());
        }
    };
    fixed(mDisabledDry, FADER_LOOKUP_TO_0DB.GetValue(0));
    fixed(mDisabledWet, FADER_LOOKUP_TO_0DB.GetValue(FADER_LOOKUP_TO_0DB.GetLastIndex()));

    // Entries 0 and 1 are the live pair, 2 and 3 the fixed pair. Entry 0 shares its rectangle with
    // 2, and 1 with 3, so swapping the pairs does not shift the layout. Code that uses the array
    // depends on this order.
    mDryWetComponents[0] = P::Label(mParallelPanel, P::CommonText("Dry"), mDry, QPoint(30, 75), QSize(70, 62));
    mDryWetComponents[1] = P::Label(mParallelPanel, P::CommonText("Wet"), mWet, QPoint(131, 75), QSize(70, 62));
    mDryWetComponents[2] =
        P::Label(mParallelPanel, P::CommonText("Dry"), mDisabledDry, QPoint(30, 75), QSize(70, 62));
    mDryWetComponents[3] =
        P::Label(mParallelPanel, P::CommonText("Wet"), mDisabledWet, QPoint(131, 75), QSize(70, 62));
    mDryWetComponents[2]->setObjectName(QStringLiteral("ParallelDryDisabled"));
    mDryWetComponents[3]->setObjectName(QStringLiteral("ParallelWetDisabled"));
    connect(mParallel, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::ParallelPathMode);
    // The connection reports only later changes, so the first state is applied by hand. This comes
    // last because all four components must exist by then.
    ParallelPathMode(mParallel->GetState());
}

// Fills the bottom right panel with the histogram, the in/out switch, the side-chain filter button
// and the library button. The switch itself comes from CreateValueBoxes.
void cCompressorForm::CreateInOutStrip()
{
    using namespace CompressorFormUiDetail;
    mHistogram = new cHistogramWidget(mInOutPanel);
    mHistogram->setObjectName(QStringLiteral("HistogramMeter"));
    mHistogram->setGeometry(83, 34, 305, 80);
    // Uses the same range as the gain reduction meter, so the history and the meter agree on what
    // full scale means.
    mHistogram->Init(GR_MIN, 0, HISTORY);
    mInOutComponent = P::Label(mInOutPanel, FormText("Comp"), mInOut, QPoint(433, 64), QSize(70, 60));
    mInOut->setObjectName(QStringLiteral("InOutLEDSwitch"));

    // The side-chain filter button sits on a panel that lights with it.
    const int histogramMiddle = 34 + 80 / 2;
    mSCFPanel = new cSwitchableColouredPanel(mInOutPanel, SCF_OFF, SCF_ON);
    mSCFPanel->setObjectName(QStringLiteral("SCFButtonPanel"));
    // The histogram's middle is 34 + 40 = 74, so the panel runs from 57 to 91, centred on it. Its
    // right edge at 70 stays 13 clear of the histogram. The 55 by 30 switch inside leaves a thin
    // coloured border.
    mSCFPanel->setGeometry(12, histogramMiddle - 17, 70 - 12, 34);
    mSCFSwitch = P::MakeSwitch(mSCFPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30));
    mSCFSwitch->setObjectName(QStringLiteral("SCFSwitch"));
    // The third argument is the translation's disambiguation, not displayed text. It is part of
    // the lookup key, which is why FormText is not used here.
    const QString scf = QCoreApplication::translate("cCompressorForm", "SCF", "Side Chain Filter");
    // The label is the same in both states; the colour of the panel behind tells them apart.
    mSCFSwitch->SetLabelText(scf, scf);
    mSCFSwitch->move(2, 2);
    // The slot is attached to both the press and the state change, so a state set from elsewhere
    // reaches it too, and a single touch may call it more than once.
    connect(mSCFSwitch, &cSwitchWidget::Pressed, this, &cCompressorForm::SCFButtonPressed);
    connect(mSCFSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::SCFButtonPressed);
    mSCFPanel->hide();

    mLibraryButton = P::MakeLibraryButton(mInOutPanel, QRect(413, 13, 110, 30));
}

// Must run after scaling, since the overlays take their size from the form and its panels as they
// stand at that moment.
void cCompressorForm::CreateOverlays()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The alpha of 0 makes this colour fully transparent, so the page beneath stays visible.
    mCPRHighlight = new cCPRHighlightWidget(this, CPR_TARGET_COMPRESSOR, QString(), QString(), QColor(0, 0, 0, 0));
    mCPRHighlight->setObjectName(QStringLiteral("CPRCompHighlightWidget"));
    mCPRHighlight->setGeometry(rect());
    mCPRHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                         cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    // Without a holder or manager the highlight still exists but stays unconnected, so later code
    // can use the pointer freely.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        mCPRHighlight->ConnectToCopyPasteResetManager();
    // The filter panel listens at its own point. The standard panel and the listed skins are faces
    // of the same compressor and share MONITOR_COMP.
    const std::pair<QWidget *, eMonitorSourcePoint> points[] = {
        {mSideChain, MONITOR_COMP_SC_FILTER}, {mCompPanel, MONITOR_COMP},       {mSkins[SKIN_27J], MONITOR_COMP},
        {mSkins[SKIN_27VU], MONITOR_COMP},    {mSkins[SKIN_OPTO], MONITOR_COMP}, {mSkins[SKIN_A76], MONITOR_COMP},
        {mSkins[SKIN_LEVEL_AMP], MONITOR_COMP}, {mSkins[SKIN_BUS], MONITOR_COMP}};
    // The loop below is bounded by the member array, not by this table. With eight points the
    // array must hold eight entries; a new skin needs both extended, or the loop would read past
    // the table.
    static_assert(sizeof(points) / sizeof(points[0]) == std::tuple_size<decltype(mListenHighlights)>::value,
                  "one listen overlay per point");
    for (size_t i = 0; i < mListenHighlights.size(); ++i)
    {
        auto *listen = new cListenHighlightWidget(points[i].first, points[i].second, tr("Listen"));
        // The overlay is a child of the widget it covers, so it takes that widget's local
        // rectangle and is hidden along with it.
        listen->setGeometry(points[i].first->rect());
        if (holder != nullptr && holder->GetUIListenManager() != nullptr)
            listen->ConnectToListenManager();
        mListenHighlights[i] = listen;
    }
}

// Gives the graph and meters their drivers. It needs the widgets from CreateUI and must itself run
// before CreateStaticAssignments, which uses all three meter drivers.
void cCompressorForm::CreateCompGraphPanelAndMeters()
{
    using namespace CompressorFormUiDetail;
    mGraph->Init(Prefixed(D::COMP_GRAPH).c_str());
    // Selection travels both ways: a drag point picked on the graph reaches the form, and a value
    // box connecting reaches it as well. The form's request signal then sets the graph's point.
    // Only the four values listed below take part; attack, release and hold do not.
    connect(mGraph, &cCompressorGraphWidget::DragPointSelected, this, &cCompressorForm::GraphDragPointSelected);
    for (cValueWidget *widget : {mThreshold, mRatio, mGain, mDepth})
        connect(widget, &cValueWidget::ConnectionChanged, this, &cCompressorForm::GraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestGraphDragPointSelection, mGraph,
            &cCompressorGraphWidget::ExternalSetCurrentDragpoint);

    // Their links come last in the static assignments.
    mSideChainMeterDriver = P::MakeMeterDriver(mSideChainMeter, Prefixed(D::COMP_SIDE_CHAIN_METER), false);
    mGainReductionMeterDriver = P::MakeMeterDriver(mGainReductionMeter, Prefixed(D::COMP_GR_METER), true);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, Prefixed(D::COMP_OUT_METER).c_str());
    mOutputMeter->setObjectName(QStringLiteral("CompressorOutputMeter"));
}

void cCompressorForm::CreatePermissionsBlocks()
{
    mBlock = new cPermissionBlockingWidget(this, eUserPermissions(13), true);
    // Applies the current permissions at once, so the page does not wait for a change before it is
    // blocked or released.
    UpdatePermissionsBlocks();
}

// Links every driver to its parameter, so all drivers must have been created first. The order is
// controls, side chain, skins, graph and then meters; the skins are initialised last, when their
// links are in place.
void cCompressorForm::CreateStaticAssignments()
{
    using namespace CompressorFormUiDetail;
    mTypeWatcher->Link(P::Selector().c_str(), S::PARAM_COMPRESSOR_TYPE, 0, 1);
    P::LinkValue(S::PARAM_COMPRESSOR_IN, mInOutDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_KNEE, mKneeDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_ATTACK, mAttackDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_RELEASE, mReleaseDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_HOLD, mHoldDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_DEPTH, mDepthDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_RATIO, mRatioDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_THRESHOLD, mThresholdDriver->GetAudioObject());
    // The gain driver receives two links: its range here and its value next. Keep the range first,
    // because the value is measured against it.
    P::Link(S::PARAM_COMPRESSOR_MAKEUP_RANGE, P::DriverName(mGainDriver->GetAudioObject()),
            cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, false);
    P::LinkValue(S::PARAM_COMPRESSOR_MAKEUP, mGainDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_PARALLEL, mParallelDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_DRY, mDryDriver->GetAudioObject());
    P::LinkValue(S::PARAM_COMPRESSOR_WET, mWetDriver->GetAudioObject());
    // This driver is made here, not with its panel, and has to exist before the bypass link a few
    // lines below.
    mSCFPanelDriver = new cSwitchControlDriverWrapper(mSCFPanel, Prefixed(D::COMP_SCF_PANEL).c_str());
    mSCFPanel->setObjectName(QStringLiteral("SCFButtonPanel"));
    using B = cSideChainFilterPanel;
    // The filter's own in/out binding goes ahead of the button panel's link to the bypass
    // parameter; the remaining filter bindings follow both.
    mSideChain->QueueBinding(B::BINDING_IN_OUT);
    P::LinkValue(S::PARAM_COMPRESSOR_SC_BYPASS, mSCFPanelDriver->GetAudioObject());
    mSideChain->QueueBindings({B::BINDING_HPF, B::BINDING_LPF, B::BINDING_BAND_PASS, B::BINDING_HPF_TYPE,
                               B::BINDING_LPF_TYPE, B::BINDING_BAND_PASS_TYPE});
    // The skins' links were stored as functions while their widgets were being built. They run
    // here in stored order, after the page's own controls.
    for (const std::function<void()> &binding : mSkinLinks.mBindings)
        binding();

    // The name must match the one given to the graph's Init, as it is how the curve link finds its
    // target.
    P::LinkCompressorCurve(Prefixed(D::COMP_GRAPH));
    mSideChain->QueueGraphLinks();
    // The in/out parameter feeds a second target besides the switch: it toggles the gain reduction
    // meter's display, so the meter follows the compressor in and out.
    P::Link(S::PARAM_COMPRESSOR_IN, mGainReductionMeterDriver->GetObjectName().toStdString(),
            cMeterNet::M_METER_DISPLAY_TOGGLE, false);

    namespace M = MeteringProtocol;
    mSideChainMeterDriver->Link(M::METERING_REPEATER_NAME, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN, 0);
    // The second side of the stereo meter is the parameter right after the first, so the two must
    // stay adjacent in the metering protocol.
    mOutputMeterDriver->Link(M::METERING_REPEATER_NAME, M::P_SELECTED_POST_COMPRESSOR,
                             UWORD(M::P_SELECTED_POST_COMPRESSOR + 1), 0, true);
    mGainReductionMeterDriver->Link(M::METERING_REPEATER_NAME, M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION, 0);
    for (const std::function<void()> &meter : mSkinLinks.mMeters)
        meter();
    // Replacing the struct drops the stored functions and whatever they captured. A second run of
    // this method would then find no skin links to repeat.
    mSkinLinks = sCompSkinLinks();
    InitialiseSkins();
}

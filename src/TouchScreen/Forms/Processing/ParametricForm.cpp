/*
 * Builds the touch page that edits the four-band parametric EQ of the selected channel or of an FX
 * unit, and keeps it following the channel selection. Widgets are created first, then drivers that
 * tie each widget to a network object, and last the links between those objects and the channel
 * selector. After that, values travel through the links, while a channel change only updates the
 * meter, the graph, the permissions and the help tags. The construction order matters, because
 * each step uses pointers that an earlier one has set. The Channel and FX Unit variants share this
 * code and differ by mFXUnit and GetKind().
 */
#include "TouchScreen/Forms/Processing/ParametricForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/PFBand.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cmath>

namespace ParametricFormDetail
{
// A band's values on the selector, in the selector's own band layout.
constexpr UWORD SELECTOR_WIDTH = ChannelSelectorProtocol::PEQ_WIDTH;
constexpr UWORD SELECTOR_FREQUENCY = ChannelSelectorProtocol::PEQ_FREQUENCY;
constexpr UWORD SELECTOR_GAIN = ChannelSelectorProtocol::PEQ_GAIN;
constexpr UWORD SELECTOR_RANGE = ChannelSelectorProtocol::PEQ_FREQUENCY_RANGE;
constexpr UWORD SELECTOR_BYPASS = ChannelSelectorProtocol::PEQ_BYPASS;
constexpr UWORD SELECTOR_IN_OUT = ChannelSelectorProtocol::PARAM_PEQ_IN;
constexpr UWORD SELECTOR_LF_TYPE = ChannelSelectorProtocol::PARAM_PEQ_BAND_1_TYPE;
constexpr UWORD SELECTOR_HF_TYPE = ChannelSelectorProtocol::PARAM_PEQ_BAND_4_TYPE;
// Every driver's value, its first parameter.
constexpr UWORD VALUE = PARAMETER_BASE;
// A continuous driver's range (lower, upper, level flag).
constexpr UWORD RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;

// Turns a band number and an item of the band layout into one selector parameter number, so the
// four bands can be linked in a loop instead of by named constants.
constexpr UWORD SelectorBand(int band, UWORD item) { return ChannelSelectorProtocol::PEQBand(band, item); }

using PEQBandControls::MakeSwitch;
// Left edges of the band fields on the PEQ page in unscaled pixels, 115 apart and in band order.
// The index is the same band number that mBands, the selector and the graph use, so reordering the
// columns alone would put a band's controls in the wrong place.
const int BAND_COLUMNS[cParametricForm::NUMBER_OF_BANDS] = {116, 231, 346, 461};
constexpr std::array<int, 3> FIELD_ROWS = {13, 68, 123};

// Permission areas.
constexpr int PERMISSION_EQ = 12;
constexpr int PERMISSION_PEQ = 18;
constexpr int PERMISSION_PARAMETERS = 26;

// Copy/paste/reset targets of the graph and the first band's gain.
constexpr int CHANNEL_GAIN_TARGET = CPR_TARGET_PEQ_LF_GAIN;
// The gain targets are used as a base to which the band number is added, so band 2 uses this value
// plus 2. The targets of the bands must therefore stay consecutive and in band order.
constexpr int FX_UNIT_GAIN_TARGET = CPR_TARGET_FX_PEQ_LF_GAIN;

// Looks the text up in the shared "cUICommonTr" context rather than in this form's own, which tr()
// would use. Both the text and the comment are part of the lookup, so changing either one loses
// the existing translation.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Which permission guards the PEQ of a strip type; -1 none.
int PermissionOf(eChannelStripType type)
{
    // The strip type alone decides the permission, so every type that can show a PEQ here needs a
    // case. A type that falls to the default gets -1, and UpdatePermissionsBlocks then switches
    // both blocking widgets off for it.
    switch (type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return PERMISSION_EQ;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return PERMISSION_PEQ;
    case FX_RETURN_CHANNEL:
        return PERMISSION_PARAMETERS;
    default:
        return -1;
    }
}

// The surface prefix makes the name specific to the surface this program runs on, so the links of
// this page attach to that surface's own selector.
std::string SelectorName()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}
} // namespace ParametricFormDetail

// The four creation calls depend on each other: CreateUI needs the PEQ page and its gain fields,
// CreateSetupMenuPopup needs the graph, and CreateStaticAssignments needs every driver. The first
// ChangeChannel comes after all of them, because it uses the meter driver, the graph and the
// permission blocks without checking that the first two exist.
cParametricForm::cParametricForm(const cControlData &controlData, bool fxUnit, QWidget *parent)
    : cFormBase(controlData, parent), mFXUnit(fxUnit)
{
    setObjectName(QStringLiteral("%1ParametricForm").arg(fxUnit ? QStringLiteral("FX") : QStringLiteral("Channel")));
    SetHelpName(QStringLiteral("PEQ"));
    const double s = cScreenScaling::GetScalingFactor();
    // The menu size is scaled here and truncated to whole pixels. A factor of 1.5 gives 375 by
    // 570.
    mOptionsMenuWidth = UWORD(250 * s);
    mOptionsMenuHeight = UWORD(380 * s);

    CreateBaseUIComponents();
    CreateUI();
    CreateSetupMenuPopup();
    CreateStaticAssignments();

    // The queued connection runs the slot from the event loop, after the tab widget has finished
    // the work during which it sent the signal. TabChanged below is connected directly and runs at
    // once.
    connect(mTabWidget, &cTabWidget::DisconnectTFTRotarys, this, &cParametricForm::TabDisconnectTFTRotarys,
            Qt::QueuedConnection);
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cParametricForm::TabChanged);
    UpdateDynamicSubHelpTags();

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cParametricForm::UserProfileChanged);

    ConnectRTASignals();

    if (holder != nullptr)
    {
        // The signal only reports later changes, so the channel that is already selected is
        // applied by hand straight after connecting. With nothing selected the pointer is null,
        // and ChangeChannel ignores it.
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cParametricForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
    UpdateForHardwareLibrarySwitch();
}

// The visibility managers were built on band controls that live on the PEQ page, so they are
// released before the panel takes that page down.
cParametricForm::~cParametricForm()
{
    for (std::unique_ptr<PEQBandControls::cBandVisibility> &visibility : mVisibility)
        visibility.reset();
    // The tab panel holds the tab widget and both pages, which draw with the
    // tab style and the resize images: they go first.
    delete mTabPanel;
    // The pointers are cleared because IsPEQTabActive and IsRTATabActive test mTabWidget. A call
    // that arrives during the rest of the destruction then gets false instead of reading a deleted
    // widget.
    mTabPanel = nullptr;
    mTabWidget = nullptr;
    delete mResizeImages;
    mResizeImages = nullptr;
    mTabStyle.reset();
}

// ------------------------------------------------------------ building

void cParametricForm::CreateBaseUIComponents()
{
    using namespace ParametricFormDetail;
    // CreateTabPanel sets mPEQPage, which CreatePEQPage uses as the parent of its controls.
    CreateTabPanel();
    CreatePEQPage();

    mOutputMeter = new cStereoReadyMeterContainer(this);
    mOutputMeter->setObjectName(QStringLiteral("mPEQOutputMeter"));
    mOutputMeter->setGeometry(764, 10, 16, 334);
    mOutputMeter->Init(-12288, 0);
    mOutputMeter->ShowScaleNumbers(true);
    // The name constant is a format string that GetKind() fills in, which gives the two variants
    // different meter objects. The temporary byte array lives until the end of this full
    // expression, so the pointer is valid during the constructor call but must not be kept beyond
    // it.
    mOutputMeterDriver =
        new cStereoReadyMeterDriverWrapper(mOutputMeter, QString::asprintf(PEQGraphWidgetProtocol::OUT_METER_NAME, GetKind())
                                                             .toUtf8()
                                                             .constData());

    CreateRTAComponents();
    // Everything built up to here has unscaled coordinates and is scaled in this one pass. Widgets
    // created later, such as the graph and the highlights in CreateUI, have to scale themselves.
    // Moving a widget across this line without changing its geometry code would leave it unscaled
    // or scaled twice.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * s), int(HEIGHT * s));
}

void cParametricForm::CreateTabPanel()
{
    using namespace ParametricFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTabPanel = new cStyledPanel(this);
    mTabPanel->setObjectName(QStringLiteral("mTabPanel"));
    mTabPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mTabPanel->setGeometry(10, 350, 770, 200);

    // Builds one tab page and hands back two things: the return value is the page that the tab
    // shows, and content receives the coloured widget inside it. Controls belong on the content
    // widget, whose object name is set after the call.
    const auto makePage = [this](const QString &name, QWidget *&content, bool rounded) {
        auto *page = new cTabLinkedWidget(this);
        page->setObjectName(name);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *coloured = new cColouredWidget(page, QColor(0, 0, 0, 0));
        // This is the room left inside the tab widget below. From its 756 by 186 come off the 32
        // passed to Init and the pane margin of 5 on both sides: 756 - 32 - 10 = 714 and 186 - 10
        // = 176. Change these numbers together.
        coloured->setFixedSize(714, 176);
        if (rounded)
            coloured->SetCornerRadius(2, 2);
        layout->addWidget(coloured);
        content = coloured;
        return page;
    };
    cTabLinkedWidget *peqPage = makePage(QStringLiteral("ParametricForm PEQControlsTab"), mPEQPage, false);
    cTabLinkedWidget *rtaPage = makePage(QStringLiteral("ParametricForm RTAControlsTab"), mRTAPage, true);
    mPEQPage->setObjectName(QStringLiteral("PEQPage"));
    mRTAPage->setObjectName(QStringLiteral("RTAPage"));

    auto *group = new cTabGroup;
    // The padding spaces are part of the translation key, so trimming them here would also miss
    // the translated label.
    mPEQTab = new cTab(CommonText("      PEQ       ", "Tab label"), peqPage);
    mRTATab = new cTab(CommonText("RTA", "Tab label"), rtaPage);
    group->AddTab(mPEQTab);
    group->AddTab(mRTATab);

    // The form owns the style, while the tab widget receives only a plain pointer to it in Init.
    // It has to outlive the tab widget, which the destructor ensures by resetting it last.
    mTabStyle = std::make_unique<sTabWidgetStyle>();
    mTabStyle->mStyleName = QStringLiteral("LEFT_EDGE");
    mTabStyle->mFirstTabPosition = QStringLiteral("NORMAL_TAB");
    mTabStyle->mLastTabPosition = QStringLiteral("NORMAL_TAB");
    // The style stores the addresses of fonts held by the font manager, not copies, so those fonts
    // must stay alive for as long as the tabs are drawn.
    mTabStyle->mInactiveText = {&fonts->mLabelStyle.mFont->mFont, fonts->mLabelStyle.mColour};
    mTabStyle->mActiveText = {&fonts->mLargeWhiteTextStyle.mFont->mFont, fonts->mLargeWhiteTextStyle.mColour};
    mTabStyle->mHighlightedText = {&fonts->mYellowTextStyle.mFont->mFont, fonts->mYellowTextStyle.mColour};
    mTabStyle->mTabLength = 0;
    mTabStyle->mTabSpacing = 6;
    mTabStyle->mBarMargin = 0;
    mTabStyle->mVariableLength = true;
    mTabStyle->mOrientation = sTabWidgetStyle::VERTICAL_TURNED;
    mTabStyle->mPaneStyle = QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER");
    mTabStyle->mPaneMargin = 5;

    mTabWidget = new cTabWidget(mTabPanel);
    mTabWidget->setObjectName(QStringLiteral("ControlsTabWidget"));
    mTabWidget->setGeometry(7, 7, 756, 186);
    mTabWidget->setStyleSheet(QString());
    mTabWidget->Init(32, 0, mTabStyle.get());
    mTabWidget->SetHideHelpOnTabChange(false);
    mTabWidget->AddTabGroup(group);
    mTabWidget->ShowTabGroup(group);
}

void cParametricForm::CreatePEQPage()
{
    using namespace ParametricFormDetail;
    CreateTypeControls();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        CreateBandControls(band);

    mPEQLibraryButton = MakeSwitch(mPEQPage, QStringLiteral("mPEQLibraryButton"), MOMENTARY_GREEN,
                                   QRect(637, 13, 70, 60));
    const QString library = CommonText("PEQ\nLibrary", "Button label");
    mPEQLibraryButton->SetLabelText(library, library);
    connect(mPEQLibraryButton, &cSwitchWidget::Pressed, this, &cParametricForm::PEQLibraryButtonPressed);

    mPEQTabRTASwitch = MakeSwitch(mPEQPage, QStringLiteral("mPEQTabRTASwitch"), QStringLiteral("LATCHING_RTA"),
                                  QRect(637, 123, 70, 30));
    mPEQTabRTASwitch->SetLabelText(QStringLiteral("RTA"), QStringLiteral("RTA"));

    mInOutSwitch = MakeSwitch(mPEQPage, QStringLiteral("mInOutSwitch"), QStringLiteral("LATCHING_GREY_GREEN"),
                              QRect(3, 135, 40, 28));
    mInOutSwitch->setFixedSize(40, 28);
    mInOutSwitch->SetInverted(true);
    mInOutSwitch->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    // The driver's object name is built from the same naming scheme as the other PEQ controls.
    // CreateStaticAssignments later reads the name back from the driver, so the link follows any
    // change made here.
    mInOutDriver = new cSwitchControlDriverWrapper(
        mInOutSwitch,
        PEQBandControls::sNaming{QByteArray(GetKind())}.Name(PEQGraphWidgetProtocol::IN_OUT_SWITCH_NAME).constData());
}

void cParametricForm::CreateTypeControls()
{
    using namespace ParametricFormDetail;
    using PEQBandControls::MakeTypeControls;
    const PEQBandControls::sNaming naming{QByteArray(GetKind())};
    // Index 0 is the low band and index 1 the high band, the same order as in mVisibility. The two
    // sets mirror each other at the outer edges of the page, and FIELD_ROWS is passed in so that
    // they share the rows of the band fields.
    mTypes[0] = MakeTypeControls(mPEQPage, PEQBandControls::SIDE_LOW, QRect(35, 40, 46, 106), 50, FIELD_ROWS,
                                 naming);
    mTypes[1] = MakeTypeControls(mPEQPage, PEQBandControls::SIDE_HIGH, QRect(576, 40, 46, 106), 561, FIELD_ROWS,
                                 naming);
}

// Places the controls of one band in its column. For band 2 the frequency, width and gain fields
// start at x 346 and at y 13, 68 and 123. No drivers exist yet; CreateBandDrivers adds them later.
void cParametricForm::CreateBandControls(int band)
{
    using namespace ParametricFormDetail;
    const QString name = QString::fromLatin1(PEQBandControls::BandName(band));
    const int x = BAND_COLUMNS[band];
    sBand &controls = mBands[size_t(band)];
    const auto makeField = [&](const QString &what, int row) {
        cValueWidget *field = PEQBandControls::MakeField(mPEQPage, int(GetControlFlags()), band,
                                                         QStringLiteral("m%1Band%2TextField").arg(name, what),
                                                         QPoint(x, FIELD_ROWS[size_t(row)]), cValueWidget::VALUE_BOX);
        // When a field is taken over by an external control, this connection makes the graph
        // select the same band.
        connect(field, &cValueWidget::ConnectionChanged, this, &cParametricForm::GraphRepresentedTextFieldSelected);
        return field;
    };
    controls.mFrequency = makeField(QStringLiteral("Frequency"), 0);
    controls.mWidth = makeField(QStringLiteral("Width"), 1);
    controls.mGain = makeField(QStringLiteral("Gain"), 2);
    controls.mBypass = MakeSwitch(mPEQPage, QStringLiteral("m%1BandBypassSwitch").arg(name),
                                  QStringLiteral("LATCHING_GREY_GREEN"), QRect(x, 5, 80, 40));
    // The bypass switch is never shown by this code, but it has to exist because its driver
    // carries the band's bypass value to and from the selector. If shown, it would cover the start
    // of the frequency field, since it spans y 5 to 45 and the field begins at y 13.
    controls.mBypass->hide();
}

void cParametricForm::CreateUI()
{
    using namespace ParametricFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    mGraph = new cPEQWithRTAWidget(this, *this, false);
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 10, 748, 334));

    mGraphHighlight = new cCPRHighlightWidget(this, mFXUnit ? CPR_TARGET_FX_PEQ : CPR_TARGET_PEQ, QString(),
                                              QString(), QColor(0, 0, 0, 0));
    mGraphHighlight->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    // The highlights copy the graph's geometry once, so the graph must be placed before them. A
    // later move of the graph would have to move them as well.
    mGraphHighlight->setGeometry(mGraph->geometry());
    mListenHighlight = new cListenHighlightWidget(this, MONITOR_PEQ, tr("Listen"));
    mListenHighlight->setGeometry(mGraph->geometry());
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const bool copyPasteReset = holder != nullptr && holder->GetCopyPasteResetManager() != nullptr;
    if (copyPasteReset)
        mGraphHighlight->ConnectToCopyPasteResetManager();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        mListenHighlight->ConnectToListenManager();
    const int firstGainTarget = mFXUnit ? FX_UNIT_GAIN_TARGET : CHANNEL_GAIN_TARGET;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        sBand &controls = mBands[size_t(band)];
        // The gain field has already been scaled by CreateBaseUIComponents, so its geometry is
        // used as it stands and only the margin and icon are scaled here. A factor of 1.5 gives a
        // margin of 7, truncated from 7.5, and an icon of 180 by 30.
        controls.mGainHighlight = PEQBandControls::MakeHighlight(
            mPEQPage, firstGainTarget + band,
            QStringLiteral("CPR%1GainHighlightWidget").arg(QString::fromLatin1(PEQBandControls::BandName(band))),
            controls.mGain->geometry(), int(5 * s));
        controls.mGainHighlight->SetIndicatorIconSize(QSize(int(std::lround(120 * s)), int(std::lround(20 * s))));
        // A band's gain can only be reset.
        controls.mGainHighlight->mNoCopy = true;
        controls.mGainHighlight->mNoPaste = true;
        if (copyPasteReset)
            controls.mGainHighlight->ConnectToCopyPasteResetManager();
    }

    // The drivers come first because the visibility managers are built from the band structures
    // that this call fills in.
    CreateBandDrivers();
    CreateVisibilityManagers();

    if (mFXUnit)
    {
        mGraph->Init("FX Unit", cPEQWithRTAWidget::RTA_PEQ_MODE_FX_UNIT);
        mGraph->SetFillSeparateCurves(true);
    }
    else
    {
        // Only the channel variant works with high-pass and low-pass filters. The same split
        // returns in ChangeChannel and CreateStaticAssignments, so filter code added elsewhere
        // needs the same test of mFXUnit.
        mGraph->Init("Channel", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
        connect(this, &cParametricForm::RequestHPFGraphBandSelection, mGraph,
                &cPEQWithRTAWidget::ExternalSelectHPFBand);
    }
    // The graph names itself after its drivers; the page's own name goes
    // back, kept whole: the touch widget's setObjectName would drop its
    // leading letter.
    mGraph->QWidget::setObjectName(QStringLiteral("mPEQGraph"));
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, mGraph, &cPEQWithRTAWidget::ExternalSelectPEQBand);

    CreateLibraries();
    CreatePermissionsBlocks();
}

void cParametricForm::CreateBandDrivers()
{
    using namespace ParametricFormDetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        sBand &controls = mBands[size_t(band)];
        // Fills in the frequency, width and gain drivers of the band. The bypass driver is not
        // part of that shared helper and is made separately below.
        PEQBandControls::MakeBandDrivers(controls, band, PEQBandControls::sNaming{QByteArray(GetKind())}, manager);
        const QByteArray prefix = QByteArray(GetKind()) + " PEQ " + PEQBandControls::BandName(band);
        controls.mBypass->SetInverted(true);
        controls.mBypassDriver =
            new cSwitchControlDriverWrapper(controls.mBypass, (prefix + " Band Bypass Switch").constData());
        // A driver names its control after itself; the page's names stay.
        const QString bandName = QString::fromLatin1(PEQBandControls::BandName(band));
        controls.mFrequency->setObjectName(QStringLiteral("m%1BandFrequencyTextField").arg(bandName));
        controls.mWidth->setObjectName(QStringLiteral("m%1BandWidthTextField").arg(bandName));
        controls.mGain->setObjectName(QStringLiteral("m%1BandGainTextField").arg(bandName));
        controls.mBypass->setObjectName(QStringLiteral("m%1BandBypassSwitch").arg(bandName));
    }
}

void cParametricForm::CreateVisibilityManagers()
{
    using PEQBandControls::cBandVisibility;
    const PEQBandControls::sNaming naming{QByteArray(GetKind())};
    // Only the outermost bands can change type, so only they get a visibility manager.
    const sBand &low = mBands[BAND_LF];
    const sBand &high = mBands[BAND_HF];
    mVisibility[0] = std::make_unique<cBandVisibility>(PEQBandControls::SIDE_LOW, low, low.mGainHighlight, naming,
                                                       GetExternalControllerManager());
    mVisibility[1] = std::make_unique<cBandVisibility>(PEQBandControls::SIDE_HIGH, high, high.mGainHighlight, naming,
                                                       GetExternalControllerManager());
    // The slots are matched by position: shelf, bell and pass for the low band, then the same
    // three for the high band. A swapped pair would still compile, because all six have the same
    // signature, but the buttons would choose the wrong type.
    PEQBandControls::ConnectTypeControls<cParametricForm>(
        mTypes, this,
        {&cParametricForm::LFShelfButtonPressed, &cParametricForm::LFBellButtonPressed,
         &cParametricForm::LFHPassButtonPressed, &cParametricForm::HFShelfButtonPressed,
         &cParametricForm::HFBellButtonPressed, &cParametricForm::HFLPassButtonPressed},
        {&cParametricForm::LFTypeChangedPressed, &cParametricForm::HFTypeChangedPressed});
}

void cParametricForm::CreateLibraries()
{
    // The PEQ library is opened without an index, while each RTA below gets its own library form,
    // told apart by its number.
    mPEQLibrary = new cLibraryForm(this, mFXUnit ? LIBRARY_TYPE_FX_PEQ : LIBRARY_TYPE_PEQ, std::string(),
                                   cLibraryForm::NO_INDEX);
    mPEQLibrary->setObjectName(QStringLiteral("PEQ Library"));
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        mRTA[size_t(rta)].mLibraryForm = new cLibraryForm(this, LIBRARY_TYPE_RTA, "PEQ ", UBYTE(rta));
        mRTA[size_t(rta)].mLibraryForm->setObjectName(QStringLiteral("PEQ RTA Library %1").arg(rta));
    }
}

void cParametricForm::CreatePermissionsBlocks()
{
    using namespace ParametricFormDetail;
    // The permission given here is only a starting value. UpdatePermissionsBlocks replaces it at
    // once, or switches the block off if there is no channel yet, and does so again on every
    // accepted channel change.
    mPEQBlock = new cPermissionBlockingWidget(mPEQPage, this, eUserPermissions(PERMISSION_EQ), true);
    mGraphBlock = new cPermissionBlockingWidget(mGraph, this, eUserPermissions(PERMISSION_EQ), true);
    UpdatePermissionsBlocks();
}

void cParametricForm::CreateSetupMenuPopup()
{
    const QSize size(mOptionsMenuWidth, mOptionsMenuHeight);
    mOptionsMenu = new cFormContextMenu(size, this, tr("PEQ Options"), Qt::Vertical,
                                        QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mOptionsMenu);
    mOptionsMenu->SetMenuPanelTitle(tr("Global Input Channels\nPEQ Options"));
    mOptionsMenu->SetHelpTag(QStringLiteral("PEQOptions"));
    // This form is itself the control data that the options form is built with, while the widget
    // parent is the menu's panel, so the options appear inside the popup.
    mOptionsForm = new cPEQOptionsForm(*this, mFXUnit, mOptionsMenu->GetMenuPanel());
    AddChildForm(mOptionsForm);
    mOptionsForm->setGeometry(0, 0, size.width(), size.height());
    mOptionsForm->show();
    // The signal connected below only reports changes, so the current choice is copied to the
    // graph once. This also replaces the value that CreateUI set for an FX unit.
    mGraph->SetFillSeparateCurves(mOptionsForm->GetFillCurves());
    connect(mOptionsForm, &cPEQOptionsForm::FillCurvesOptionChanged, mGraph, &cPEQWithRTAWidget::SetFillSeparateCurves);
}

void cParametricForm::CreateStaticAssignments()
{
    using namespace ParametricFormDetail;
    using ProcessingLinks::Queue;
    const std::string selector = SelectorName();
    const auto name = [](const cNetObject *object) { return std::string(object->GetName()); };
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sBand &controls = mBands[size_t(band)];
        Queue(selector, SelectorBand(band, SELECTOR_WIDTH), name(controls.mWidthDriver->GetAudioObject()), VALUE, true);
        Queue(selector, SelectorBand(band, SELECTOR_FREQUENCY), name(controls.mFrequencyDriver->GetAudioObject()), VALUE,
              true);
        Queue(selector, SelectorBand(band, SELECTOR_GAIN), name(controls.mGainDriver->GetAudioObject()), VALUE, true);
        // The range is linked to the same object as the frequency value, but to its range
        // parameter. The limits of the frequency control can therefore follow the selector, for
        // example when a channel uses a different frequency range.
        Queue(selector, SelectorBand(band, SELECTOR_RANGE), name(controls.mFrequencyDriver->GetAudioObject()), RANGE,
              false);
        Queue(selector, SelectorBand(band, SELECTOR_BYPASS), name(controls.mBypassDriver->GetAudioObject()), VALUE,
              true);
    }
    Queue(selector, SELECTOR_IN_OUT, name(mInOutDriver->GetAudioObject()), VALUE, true);
    Queue(selector, SELECTOR_LF_TYPE, name(mTypes[0].mDriver->GetAudioObject()), VALUE, true);
    Queue(selector, SELECTOR_HF_TYPE, name(mTypes[1].mDriver->GetAudioObject()), VALUE, true);
    // Each type item is linked twice: above to the driver of the type switch and here to the
    // switch object of the visibility manager. Both follow the same selector value, so the buttons
    // and the visible fields agree.
    Queue(selector, SELECTOR_LF_TYPE, name(mVisibility[0]->GetDriver()->GetSwitchObject()), VALUE, false);
    Queue(selector, SELECTOR_HF_TYPE, name(mVisibility[1]->GetDriver()->GetSwitchObject()), VALUE, false);

    // The graph follows the selector as every four-band PEQ graph does; its
    // band types only come from the selector.
    ProcessingLinks::QueueFourBandGraph(selector, ProcessingLinks::NameOf(mGraph->GetPEQObject()), false);
    if (!mFXUnit)
        ProcessingLinks::QueueFilterGraphs(selector, ProcessingLinks::NameOf(mGraph->GetHPFObject()),
                                           ProcessingLinks::NameOf(mGraph->GetLPFObject()), true);
    CreateRTAAssignments();
}

// ------------------------------------------------------------ channel

void cParametricForm::ChangeChannel(cChannel *Channel)
{
    // A channel without any PEQ is ignored completely, so the page keeps showing the previous
    // channel and mChannel still points to it.
    if (Channel == nullptr || (!Channel->HasPEQ() && !Channel->HasFXUnitPEQ()))
        return;
    // This has to be set before the calls below, since the help tags and the permission lookup
    // read mChannel rather than the argument.
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
    cGUIMeteringUtility::LinkToMeteringRepeater(mOutputMeterDriver, Channel->GetPostPEQMeterPoint());
    UpdateDynamicSubHelpTags();
    if (!mFXUnit)
    {
        mGraph->GetPreampHPFBand()->SetVisible(Channel->IsInput());
        mGraph->GetPreampLPFBand()->SetVisible(Channel->IsInput());
    }
    mGraph->ChangeChannel(Channel->GetChannelStripKey());
    // The permissions are updated before the external control is checked, because
    // UpdateTFTConnectedControls asks the PEQ block whether it is blocking for the new channel.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
    UpdateControlsHiddenText(false, false);
}

void cParametricForm::UpdatePermissionsBlocks()
{
    const int permission =
        mChannel != nullptr ? ParametricFormDetail::PermissionOf(mChannel->GetStripType()) : -1;
    mPEQPermission = permission;
    for (cPermissionBlockingWidget *block : {mPEQBlock, mGraphBlock})
    {
        if (block == nullptr)
            continue;
        // The negative value means that no permission applies, so it is never cast to the
        // enumeration.
        if (permission < 0)
        {
            block->SetEnabled(false);
            continue;
        }
        // The new permission is set before the block is enabled, so it does not come into force
        // with the permission of the previous channel.
        block->SetPermission(eUserPermissions(permission));
        block->SetEnabled(true);
    }
}

void cParametricForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr || mPEQBlock == nullptr || !mPEQBlock->IsBlocking())
        return;
    // Only a control inside this form is disconnected; one on another page keeps its external
    // control. The cast gives null if nothing is connected or the object is not a widget, and then
    // nothing happens.
    auto *widget = qobject_cast<QWidget *>(manager->GetCurrentWidget());
    if (widget != nullptr && isAncestorOf(widget))
        manager->DisconnectCurrentWidget();
}

void cParametricForm::UpdateDynamicSubHelpTags()
{
    // The list is rebuilt from nothing each time, so no tag of an earlier channel or tab remains.
    // An input channel with the RTA tab open gives "PEQInput" and "PEQRTATab".
    QStringList tags;
    if (mChannel != nullptr && mChannel->IsInput())
        tags << QStringLiteral("PEQInput");
    if (IsRTATabActive())
        tags << QStringLiteral("PEQRTATab");
    else if (IsPEQTabActive())
        tags << QStringLiteral("PEQPEQTab");
    // The help path reads the tags from here: an open help follows the tab.
    SetActiveHelpTags(tags);
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->UpdateHelpPath();
}

void cParametricForm::TabChanged()
{
    UpdateForHardwareLibrarySwitch();
    UpdateDynamicSubHelpTags();
}

bool cParametricForm::IsPEQTabActive() const
{
    return mTabWidget != nullptr && mTabWidget->GetActiveTab() == mPEQTab;
}

bool cParametricForm::IsRTATabActive() const
{
    return mTabWidget != nullptr && mTabWidget->GetActiveTab() == mRTATab;
}

void cParametricForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // Losing the external control leaves the graph's selection as it is; only a new connection
    // moves it.
    if (!ConnectedToExternalControl)
        return;
    // One slot serves the fields of all bands and finds the band by the sender, so it only works
    // when called through a signal. A sender that is none of these fields selects nothing.
    const QObject *field = sender();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sBand &controls = mBands[size_t(band)];
        if (field == controls.mFrequency || field == controls.mWidth || field == controls.mGain)
        {
            emit RequestPEQGraphBandSelection(UBYTE(band));
            return;
        }
    }
}

void cParametricForm::PEQLibraryButtonPressed()
{
    mPEQLibrary->Open();
}

// ------------------------------------------------------------ band types

void cParametricForm::LFShelfButtonPressed()
{
    // The type buttons only set the state of the type switch: 0 is shelf, 1 is bell and 2 is the
    // pass filter. They do not change the display themselves; that happens in the type-changed
    // slots below.
    GetLFTypeSwitch()->SetState(0);
}

void cParametricForm::LFBellButtonPressed()
{
    GetLFTypeSwitch()->SetState(1);
}

void cParametricForm::LFHPassButtonPressed()
{
    // State 2 means high pass on the low band, whereas the same number means low pass on the high
    // band.
    GetLFTypeSwitch()->SetState(2);
}

void cParametricForm::HFShelfButtonPressed()
{
    GetHFTypeSwitch()->SetState(0);
}

void cParametricForm::HFBellButtonPressed()
{
    GetHFTypeSwitch()->SetState(1);
}

void cParametricForm::HFLPassButtonPressed()
{
    GetHFTypeSwitch()->SetState(2);
}

void cParametricForm::LFTypeChangedPressed(UBYTE State)
{
    // Updates the type controls from the state that arrives, not from the button that was pressed,
    // so a type that changes with the selected channel is shown in the same way.
    PEQBandControls::ShowType(mTypes[0], PEQBandControls::SIDE_LOW, State);
}

void cParametricForm::HFTypeChangedPressed(UBYTE State)
{
    PEQBandControls::ShowType(mTypes[1], PEQBandControls::SIDE_HIGH, State);
}

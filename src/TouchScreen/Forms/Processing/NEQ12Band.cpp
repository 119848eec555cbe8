/*
 * Builds the page for a twelve-band parametric EQ: a response graph above a tabbed panel with
 * three pages of four bands and a last page for the analyser. The constructor makes the widgets
 * and their drivers first, then the permission blocks, then the signal connections, and last
 * queues the links between the channel selector's parameters and the drivers. Band values travel
 * over those links, while Qt signals keep the graph, the tabs and the box in use on the same band
 * or page. A channel change updates the graph and the permission blocks; the links stay as they
 * are.
 */
#include "TouchScreen/Forms/Processing/NEQ12Band.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace NEQ12BandDetail
{
namespace N = NEQ12BandProtocol;
namespace S = ChannelSelectorProtocol;

// The page's design size; its panels fill it less a margin.
constexpr int PAGE_WIDTH = 790;
constexpr int PAGE_HEIGHT = 560;
// Band columns and the rows of the three boxes.
constexpr int BAND_X = 114;
// Columns count within a page: band 0 sits at x 114 and band 3 at 114 + 3 * 119 = 471, and band 4
// starts again at 114 on the next page.
constexpr int BAND_COLUMN = 119;
constexpr int FREQUENCY_ROW = 61;
constexpr int WIDTH_ROW = 114;
constexpr int GAIN_ROW = 167;
constexpr int BOX_WIDTH = 80;
constexpr int BOX_HEIGHT = 40;
// Until a band's range arrives its box takes 35 Hz to 1 kHz.
constexpr UWORD FREQUENCY_MIN = 14420;
constexpr UWORD FREQUENCY_MAX = 36707;
// -15 dB to +15 dB.
constexpr UWORD GAIN_MIN = 0x7100;
// The span is 0x1E00, or 7680 steps over 30 dB, which averages 256 steps per dB about a midpoint
// of 0x8000.
constexpr UWORD GAIN_MAX = 0x8F00;
constexpr int SELECT_SPACING = 13;
// Every driver's value, its first parameter; a continuous driver's range.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UWORD RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
// The tab style keeps the address of this colour, so it must have static storage and not become a
// local.
const QColor PANEL_COLOUR(96, 162, 148);

// The cast truncates: at a factor of 1.5 a length of 145 gives 217, not 218. Offsets that must
// round to the nearest pixel use std::lround instead.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// A driver's name from one of the page's formats, "Channel" for its kind.
QByteArray Named(const char *format, int number)
{
    // The format must take a string and then an integer, in that order, as nothing checks the
    // arguments against it. The result is a temporary, so a caller may use its constData() only
    // within the same full expression.
    return QString::asprintf(format, N::CONTROL_KIND, number).toUtf8();
}

// For formats that take the kind alone, such as the names of the two shelf visibility drivers.
QByteArray Named(const char *format)
{
    return QString::asprintf(format, N::CONTROL_KIND).toUtf8();
}

std::string NameOf(const cNetObject *object)
{
    return ProcessingLinks::NameOf(object);
}

// An in/out switch of the page: "Out" while off, drawn inverted.
cSwitchWidget *MakeInOutSwitch(QWidget *parent, const QString &name, const QRect &geometry)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(cQVTScreenScaling::GetScaledGeometry(geometry));
    widget->SetStyle(QStringLiteral("LATCHING_RTA"));
    widget->SetFonts(fonts->mSmallWhiteTextStyle, fonts->mSmallWhiteTextStyle, fonts->mSmallGreyTextStyle);
    widget->SetInverted(true);
    widget->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    return widget;
}

// A button that reports presses instead of holding a state. Null images are allowed and leave the
// widget without switch images.
cSwitchWidget *MakeImageButton(QWidget *parent, const QString &name, cSwitchImages *images, const QRect &geometry)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(cQVTScreenScaling::GetScaledGeometry(geometry));
    widget->SetMomentary(true);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    return widget;
}

// Permissions of the graph and of the band pages by strip type; -1 none.
struct sPermissions
{
    int mGraph;
    int mPages;
};

// A missing channel, or a strip type not listed here, gives -1 for both, which ApplyPermission
// turns into a disabled block. A new strip type that uses this page needs its own case.
sPermissions PermissionsOf(const cChannel *channel)
{
    if (channel == nullptr)
        return {-1, -1};
    switch (channel->GetStripType())
    {
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return {PERMISSION_19_NEQ, PERMISSION_12_EQ};
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return {PERMISSION_12_EQ, PERMISSION_12_EQ};
    default:
        return {-1, -1};
    }
}

void ApplyPermission(cPermissionBlockingWidget *block, int permission)
{
    if (block == nullptr)
        return;
    // With a negative value the block keeps the permission it had and is only disabled; the next
    // valid value sets the permission before enabling it again.
    if (permission >= 0)
        block->SetPermission(eUserPermissions(permission));
    block->SetEnabled(permission >= 0);
}
} // namespace NEQ12BandDetail

const eGEQType cNEQ12Band::mNEQType = GEQ_TWELVE_BAND_PEQ;

// The order matters: the blocks lie over the graph and pages that CreateUI makes, ConnectPage
// already runs ChangeChannel, which uses the graph and the blocks, and the assignments read the
// names of drivers that must exist by then.
cNEQ12Band::cNEQ12Band(cFormBase *form, const cControlData &controlData)
    : QWidget(form), cControlData(controlData), mForm(form)
{
    setObjectName(QStringLiteral("NEQ12Band"));
    using NEQ12BandDetail::Scaled;
    setFixedSize(Scaled(NEQ12BandDetail::PAGE_WIDTH), Scaled(NEQ12BandDetail::PAGE_HEIGHT));
    CreateUI();
    CreateRTAComponents();
    CreatePermissionsBlocks();
    CreateRTAPermissionsBlocks();
    ConnectPage();
    CreateStaticAssignments();
}

cNEQ12Band::~cNEQ12Band()
{
    {
        // The drivers call into the managers until they leave the router.
        cSyscallPollLocker lock;
        // Each driver holds a pointer to its manager, so both drivers go before either manager.
        // The exchange clears the member before the delete runs, so no dangling pointer can be
        // read from it meanwhile.
        for (cUserControlVisibilityDriver *&driver : mVisibilityDrivers)
            delete std::exchange(driver, nullptr);
        for (cEQUserControlVisibilityManager *&manager : mVisibilityManagers)
            delete std::exchange(manager, nullptr);
    }
    // The pages draw with the tab style and the position images, so they go
    // first: with the tab widget, which lets go of the bar it did not make
    // and so must go before it.
    delete mTabWidget;
    mTabWidget = nullptr;
    // The tab bar and the background image are children of this panel and are deleted with it,
    // which is why the bar's pointer is only cleared below.
    delete mControlsPanel;
    mControlsPanel = nullptr;
    mTabBar = nullptr;
    mPositionImages.reset();
    mTabStyle.reset();
}

// ------------------------------------------------------------ building

void cNEQ12Band::CreateUI()
{
    // The band pages must exist before CreateBand, which places its controls on them, and before
    // CreateRTAPage, which puts all the tabs into one group and adds that to the tab widget.
    CreateGraph();
    CreateControlsPanel();
    for (int page = 0; page < NUM_OF_PEQ_BAND_PAGES; ++page)
        CreateBandPage(page);
    CreateRTAPage();
    for (int band = 0; band < NUM_OF_PEQ_BANDS; ++band)
        CreateBand(band);

    connect(this, &cNEQ12Band::RequestPEQGraphBandSelection, mGraph,
            &cPEQFiltSlopeSelectWithRTAWidget::ExternalSelectPEQBand);
    // This connection and the next keep graph and tabs on the same page whichever side the change
    // starts from: a new tab moves the graph's page, and a band picked in the graph asks for its
    // tab.
    connect(mTabWidget, &cTabWidget::TabChanged, mGraph, &cPEQFiltSlopeSelectWithRTAWidget::ExternalSelectBandPage);
    connect(mGraph, &cPEQFiltSlopeSelectWithRTAWidget::PEQBandSelectedPage, mTabWidget,
            qOverload<UBYTE>(&cTabWidget::RequestTabChangeSlot));
    // Passed on as the page's own signal without the index; a listener can read that from
    // GetCurrentTabIndex.
    connect(mTabWidget, &cTabWidget::TabChanged, this, [this](UBYTE) { emit TabChanged(); });
    // The tab group was shown before the connections above were made, so the graph has to be told
    // the starting page once by hand.
    mGraph->ExternalSelectBandPage(GetCurrentTabIndex());
    CreateVisibilityManagers();
}

void cNEQ12Band::CreateGraph()
{
    using namespace NEQ12BandDetail;
    auto *panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mNEQ12GraphPanel"));
    panel->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 10, PANEL_WIDTH, 411));
    panel->SetStyle(QStringLiteral("TRANSPARENT"));

    // The page is itself a cControlData, so the graph is built with the same control data as the
    // boxes below it.
    mGraph = new cPEQFiltSlopeSelectWithRTAWidget(panel, *this);
    mGraph->QWidget::setObjectName(QStringLiteral("mPEQGraph"));
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, GRAPH_WIDTH, GRAPH_HEIGHT));
    mGraph->setEnabled(true);
    mGraph->Init(N::GRAPH_KIND, cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, NUM_OF_BANDS_PER_PAGE, true);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cPreferencesManagerClient *preferences = holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr)
    {
        // The connection only brings later changes of the preference; the call after it applies
        // the present value. Without a preferences client the graph keeps its own default.
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, mGraph,
                &cPEQWithRTAWidget::SetFillSeparateCurves);
        mGraph->SetFillSeparateCurves(
            preferences->GetBoolPreference(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES));
    }

    // Both highlights are siblings of the graph with its exact geometry. Qt stacks later siblings
    // on top, so they must be created after the graph to be drawn over it.
    mGraphHighlight = new cCPRHighlightWidget(panel, CPR_TARGET_NEQ, QString(), QString(), QColor(0, 0, 0, 0));
    mGraphHighlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
    mGraphHighlight->setGeometry(mGraph->geometry());
    mListenHighlight = new cListenHighlightWidget(panel, MONITOR_GEQ, tr("Listen"));
    mListenHighlight->setGeometry(mGraph->geometry());
    // The managers are optional: without a holder or a manager the highlights exist but stay
    // unconnected.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        mGraphHighlight->ConnectToCopyPasteResetManager();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        mListenHighlight->ConnectToListenManager();
}

void cNEQ12Band::CreateControlsPanel()
{
    using namespace NEQ12BandDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mControlsPanel = new cStyledPanel(this);
    mControlsPanel->setObjectName(QStringLiteral("mNEQ12ControlPanel"));
    mControlsPanel->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 288, PANEL_WIDTH, CONTROL_PANEL_HEIGHT));
    mControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mControlsPanel->SetBackground(PANEL_COLOUR);

    auto *background = new cImageWidget(mControlsPanel);
    background->setObjectName(QStringLiteral("mNEQ12ControlsBackground"));
    const double s = cScreenScaling::GetScalingFactor();
    background->setFixedSize(Scaled(768), Scaled(260));
    // One design pixel of inset, rounded to the nearest: at a factor of 1.5 this gives 2, where
    // Scaled(1) would give 1.
    background->move(int(std::lround(s)), int(std::lround(s)));
    // The images may not be loaded, in which case the panel shows only its plain colour.
    if (cNEQImages *images = cNEQImages::Held())
        background->SetImage(images->GetControlsBackground(), cImageWidget::STRETCHED);

    mTabBar = new cTabBar(mControlsPanel);
    mTabBar->setObjectName(QStringLiteral("mNEQ12TabBar"));
    mTabBar->setGeometry(cQVTScreenScaling::GetScaledGeometry(1, 9, 768, 30));

    // The bar and the tab widget get a raw pointer to this style, so the page owns it and must
    // keep it for as long as either of them exists.
    mTabStyle = std::make_unique<sTabWidgetStyle>();
    mTabStyle->mStyleName = QStringLiteral("NEQ_TAB_TOP_EDGE");
    mTabStyle->mFirstTabPosition = QStringLiteral("NORMAL_TAB");
    mTabStyle->mLastTabPosition = QStringLiteral("NORMAL_TAB");
    // The text styles borrow the addresses of fonts and colours held by the font manager and copy
    // nothing here.
    mTabStyle->mInactiveText = {&fonts->mLabelStyle.mFont->mFont, fonts->mLabelStyle.mColour};
    mTabStyle->mActiveText = {&fonts->mLargeWhiteTextStyle.mFont->mFont, &PANEL_COLOUR};
    mTabStyle->mHighlightedText = {&fonts->mYellowTextStyle.mFont->mFont, fonts->mYellowTextStyle.mColour};
    // Tabs have a fixed length, so the four of them take 4 * 145 + 3 * 12 = 616 of the bar's 768
    // design pixels. A further tab would need 773 and no longer fit.
    mTabStyle->mTabLength = UWORD(Scaled(145));
    mTabStyle->mTabSpacing = UWORD(Scaled(12));
    mTabStyle->mBarMargin = 0;
    mTabStyle->mVariableLength = false;
    mTabStyle->mOrientation = sTabWidgetStyle::HORIZONTAL;
    mTabStyle->mPaneStyle = QStringLiteral("NEQ_PANEL_TRANSPARENT");
    mTabStyle->mPaneMargin = 0;
    mTabBar->SetStyle(mTabStyle.get());

    mTabWidget = new cTabWidget(mControlsPanel);
    mTabWidget->setObjectName(QStringLiteral("PEQBandSelectTabWidget"));
    // The bar covers y 9 to 39, so the tab widget starts at 39, directly below it.
    mTabWidget->setGeometry(cQVTScreenScaling::GetScaledGeometry(1, 39, 768, 222));
    mTabWidget->Init(mTabBar, mTabStyle.get());
    mTabWidget->SetPaneMargins(0, 0, 0, 0);
    mTabWidget->SetHideHelpOnTabChange(false);
}

// A tab's page: a transparent area of the pane's size that the controls sit on.
QWidget *cNEQ12Band::MakeTabPage(const QString &name, cTabLinkedWidget *&page)
{
    using namespace NEQ12BandDetail;
    // The caller gets two widgets: the linked widget through the reference, to hand to a cTab, and
    // the inner area as the return value, to use as the parent of the controls.
    page = new cTabLinkedWidget(this);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *contents = new cColouredWidget(page, QColor(0, 0, 0, 0));
    contents->setFixedSize(Scaled(768), Scaled(220));
    layout->addWidget(contents);
    return contents;
}

void cNEQ12Band::CreateBandPage(int p)
{
    using namespace NEQ12BandDetail;
    static const char *const TAB_TYPES[NUM_OF_PEQ_BAND_PAGES] = {"NEQ_TAB_CIRCLE", "NEQ_TAB_TRIANGLE",
                                                                 "NEQ_TAB_SQUARE"};
    sBandPage &page = mPages[size_t(p)];
    page.mContents = MakeTabPage(QStringLiteral("NEQControlsTab %1").arg(p), page.mTabPage);
    // Bands are numbered from 1 in the label: page 1 gives "Band 5-8", from 4 * 1 + 1 and 4 * 1 +
    // 4, after three leading spaces.
    const QString label = QStringLiteral("   Band %1-%2").arg(4 * p + 1).arg(4 * p + 4);
    // The width of -12 pads on the right to at least 12 characters: the label for bands 5-8 has 11
    // and gains one space, while that for 9-12 has 12 and stays as it is.
    page.mTab = new cTab(QStringLiteral("%1").arg(label, -12), page.mTabPage);
    page.mTab->SetIndividualTabType(QString::fromLatin1(TAB_TYPES[p]));

    page.mInOut = MakeInOutSwitch(page.mContents, QStringLiteral("mNEQ12InOutSwitch"), QRect(675, 32, 50, 35));
    page.mInOutDriver = new cSwitchControlDriverWrapper(page.mInOut, Named(N::IN_OUT_SWITCH_NAME, p).constData());
    // Set again because making the driver renamed the switch. The switches of all band pages share
    // this name, so a search by name must start from one page's contents.
    page.mInOut->setObjectName(QStringLiteral("mNEQ12InOutSwitch"));
    cNEQImages *images = cNEQImages::Held();
    page.mLibrary = MakeImageButton(page.mContents, QStringLiteral("mNEQ12LibraryButton"),
                                    images != nullptr ? images->GetLibrarySwitchImages() : nullptr,
                                    QRect(665, 92, 70, 45));
    connect(page.mLibrary, &cSwitchWidget::Pressed, this, &cNEQ12Band::RequestNEQLibraryForm);
    page.mType = MakeImageButton(page.mContents, QStringLiteral("mNEQ12TypeButton"),
                                 images != nullptr ? images->GetNEQTypeSwitchImages() : nullptr,
                                 QRect(665, 162, 70, 45));
    connect(page.mType, &cSwitchWidget::Pressed, this, &cNEQ12Band::RequestNEQTypeSelect);

    // Only the outermost bands have a type selector: the low one stands left of band 1 on the
    // first page, and the high one right of band 12 on the last. The high one's x of 581 clears
    // the last box, which ends at 471 + 80 = 551.
    if (p == 0)
    {
        mLowSide = new cNEQEQSelectWidget(page.mContents, cEQTypeSwitchDriver::EQ_FREQUENCY_LOW, Qt::Vertical);
        mLowSide->move(cQVTScreenScaling::GetScaledGeometry(38, 61, 0, 0).topLeft());
    }
    if (p == NUM_OF_PEQ_BAND_PAGES - 1)
    {
        mHighSide = new cNEQEQSelectWidget(page.mContents, cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH, Qt::Vertical);
        mHighSide->move(cQVTScreenScaling::GetScaledGeometry(581, 61, 0, 0).topLeft());
    }
    // On a middle page both entries are null and nothing happens. The spacing has to be set before
    // adjustSize, which computes the size from it.
    for (cNEQEQSelectWidget *side : {p == 0 ? mLowSide : nullptr, p == NUM_OF_PEQ_BAND_PAGES - 1 ? mHighSide : nullptr})
        if (side != nullptr)
        {
            side->SetButtonSpacing(Scaled(SELECT_SPACING));
            side->adjustSize();
        }
}

void cNEQ12Band::CreateRTAPage()
{
    cTabLinkedWidget *page = nullptr;
    mRTAPage = MakeTabPage(QStringLiteral("NEQ12 RTAControlsTab"), page);
    // Replaces the name given by MakeTabPage on the contents widget; the linked widget around it
    // had the other name and keeps it.
    mRTAPage->setObjectName(QStringLiteral("RTAPage"));
    mRTATab = new cTab(QStringLiteral("RTA"), page);

    auto *group = new cTabGroup;
    // The order of adding sets the tab index: band pages take their own page number and the
    // analyser tab comes last. GetCurrentTabIndex and SetCurrentTabIndex rely on RTA_TAB being the
    // highest index.
    for (const sBandPage &bandPage : mPages)
        group->AddTab(bandPage.mTab);
    group->AddTab(mRTATab);
    mTabWidget->AddTabGroup(group);
    mTabWidget->ShowTabGroup(group);
}

void cNEQ12Band::CreateBand(int b)
{
    using namespace NEQ12BandDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // Band 5, for example, goes to page 5 / 4 = 1 and column 5 % 4 = 1, so its x is 119 + 114 =
    // 233.
    QWidget *parent = mPages[size_t(b / NUM_OF_BANDS_PER_PAGE)].mContents;
    const int x = BAND_COLUMN * (b % NUM_OF_BANDS_PER_PAGE) + BAND_X;
    // The style number is the zero-based band padded to two digits, so band 5 uses PEQ_12BAND_05.
    const QString style = QStringLiteral("PEQ_12BAND_%1").arg(b, 2, 10, QLatin1Char('0'));
    sBand &band = mBands[size_t(b)];
    // Makes one of the band's three value boxes, which differ only in their row. Each box reports
    // to the same slot, which finds the band from the sender.
    const auto makeBox = [&](int row) {
        auto *box = new cValueWidget(int(GetControlFlags()), parent);
        box->SetCustomStyle(style);
        box->Init(fonts->mValueStyle, cValueWidget::SLIDER);
        box->setGeometry(cQVTScreenScaling::GetScaledGeometry(x, row, BOX_WIDTH, BOX_HEIGHT));
        box->setFixedSize(Scaled(BOX_WIDTH), Scaled(BOX_HEIGHT));
        connect(box, &cValueWidget::ConnectionChanged, this, &cNEQ12Band::GraphRepresentedTextFieldSelected);
        return box;
    };
    band.mFrequency = makeBox(FREQUENCY_ROW);
    band.mWidth = makeBox(WIDTH_ROW);
    band.mGain = makeBox(GAIN_ROW);
    // The offset of 15 centres the 50 wide switch over the 80 wide boxes. The name is empty
    // because the driver will rename the switch anyway; the final name is set at the end.
    band.mBypass = MakeInOutSwitch(parent, QString(), QRect(x + 15, 13, 50, 35));

    // The target is the first band's value plus the band index, so the twelve gain targets must
    // stay consecutive and in band order in the enum.
    band.mGainHighlight = new cCPRHighlightWidget(parent, eCopyPasteResetTarget(CPR_TARGET_NEQ_BAND_1_GAIN + b),
                                                  QString(), QString(), QColor(0, 0, 0, 0));
    // The highlight reaches 5 design pixels beyond the gain box on each side, so it frames the
    // box.
    band.mGainHighlight->setGeometry(band.mGain->geometry().adjusted(-Scaled(5), -Scaled(5), Scaled(5), Scaled(5)));
    const double s = cScreenScaling::GetScalingFactor();
    band.mGainHighlight->SetIndicatorIconSize(QSize(int(std::lround(120 * s)), int(std::lround(20 * s))));
    band.mGainHighlight->SetFontStyle(fonts->mSmallWhiteTextStyle);
    band.mGainHighlight->SetImageOffset(0);
    band.mGainHighlight->SetRoundedCornerFlags(6);
    band.mGainHighlight->hide();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        band.mGainHighlight->ConnectToCopyPasteResetManager();

    // The limits given here are only starting values; the range link queued in
    // CreateStaticAssignments delivers the band's own range to this driver.
    band.mFrequencyDriver =
        new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, band.mFrequency, Named(N::FREQUENCY_BOX_NAME, b).constData(),
                                      FREQUENCY_MIN, FREQUENCY_MAX, false, manager);
    band.mFrequency->ConnectToValueInterpreter(band.mFrequencyDriver->GetValueInterpreter());
    // The width uses a data representer with a shared table of represented values, so unlike
    // frequency and gain it has no limits here and no value interpreter to connect.
    band.mWidthDriver = new cUserControlDataRepresenter(band.mWidth, Named(N::WIDTH_BOX_NAME, b).constData(),
                                                        cProjectUIUtility::GetPEQWidthRepresentedData(), manager,
                                                        cUserControl::LINEAR, false, nullptr);
    band.mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, band.mGain,
                                                     Named(N::GAIN_BOX_NAME, b).constData(), GAIN_MIN, GAIN_MAX,
                                                     false, manager);
    band.mGain->ConnectToValueInterpreter(band.mGainDriver->GetValueInterpreter());
    band.mBypassDriver = new cSwitchControlDriverWrapper(band.mBypass, Named(N::BAND_BYPASS_NAME, b).constData());
    // A driver names its control after itself; the page's names stay.
    band.mFrequency->setObjectName(QStringLiteral("mFrequencyTextField Band %1").arg(b));
    band.mWidth->setObjectName(QStringLiteral("mWidthTextField Band %1").arg(b));
    band.mGain->setObjectName(QStringLiteral("mGainTextField Band %1").arg(b));
    band.mBypass->setObjectName(QStringLiteral("mBypassSwitch Band %1").arg(b));
    band.mBypass->show();
}

void cNEQ12Band::CreateVisibilityManagers()
{
    using namespace NEQ12BandDetail;
    const sBand &low = mBands.front();
    const sBand &high = mBands.back();
    cSyscallPollLocker lock;
    // Index 0 serves the first band and index 1 the last; CreateStaticAssignments relies on this
    // order when it links the band types. Each manager is given its band's widgets before its
    // driver is made, as the driver is what calls into it.
    for (size_t side = 0; side < mVisibilityManagers.size(); ++side)
    {
        const sBand &band = side == 0 ? low : high;
        mVisibilityManagers[side] = new cEQUserControlVisibilityManager(GetExternalControllerManager(), nullptr);
        mVisibilityManagers[side]->Init(band.mFrequency, band.mWidth, band.mGain, band.mGainHighlight);
        mVisibilityDrivers[side] = new cUserControlVisibilityDriver(
            mVisibilityManagers[side],
            Named(side == 0 ? N::LOW_SHELF_VISIBILITY_NAME : N::HIGH_SHELF_VISIBILITY_NAME).constData());
    }
}

// The permission passed here is only a starting value. UpdatePermissionsBlocks straight away
// replaces it, or disables the block, according to the channel.
void cNEQ12Band::CreatePermissionsBlocks()
{
    mGraphBlock = new cPermissionBlockingWidget(mGraph, mForm, PERMISSION_19_NEQ, true);
    for (sBandPage &page : mPages)
        page.mBlock = new cPermissionBlockingWidget(page.mContents, mForm, PERMISSION_19_NEQ, true);
    UpdatePermissionsBlocks();
}

// Runs at creation and after each accepted channel change, because the permissions needed depend
// on the channel's strip type.
void cNEQ12Band::UpdatePermissionsBlocks()
{
    using namespace NEQ12BandDetail;
    const sPermissions permissions = PermissionsOf(mChannel);
    ApplyPermission(mGraphBlock, permissions.mGraph);
    for (const sBandPage &page : mPages)
        ApplyPermission(page.mBlock, permissions.mPages);
}

void cNEQ12Band::ConnectPage()
{
    // Queued, so the slot runs from the event loop after the tab widget has finished the code that
    // emitted the signal.
    connect(mTabWidget, &cTabWidget::DisconnectTFTRotarys, this, &cNEQ12Band::TabDisconnectTFTRotarys,
            Qt::QueuedConnection);
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cNEQ12Band::UpdateForHardwareLibrarySwitch);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cNEQ12Band::UserProfileChanged);
    ConnectRTAManager();
    connect(mGraph, &cPEQWithRTAWidget::RTASourceChanged, this, &cNEQ12Band::RTASourceChanged);
    // The signal only reports later changes, so the slot is called once with the graph's present
    // source.
    RTASourceChanged(mGraph->GetRTANumber(), mGraph->GetRTAChannel());
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cNEQ12Band::ChangeChannel);
        // Takes over the channel already selected, as the connection brings only later ones.
        // ChangeChannel accepts null, so there may be no selection yet.
        ChangeChannel(holder->GetSelectedChannel());
    }
    UpdateForHardwareLibrarySwitch();
    StartRTAManagerState();
}

void cNEQ12Band::CreateStaticAssignments()
{
    using namespace NEQ12BandDetail;
    using ProcessingLinks::Queue;
    mLowSide->Init(N::LOW_SIDE);
    mHighSide->Init(N::HIGH_SIDE);
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // The in/out switch of each band page is linked to the same parameter, so all of them show and
    // set one state for the whole EQ.
    for (const sBandPage &page : mPages)
        Queue(selector, S::PARAM_GEQ_IN, NameOf(page.mInOutDriver->GetAudioObject()), VALUE, true);
    for (int b = 0; b < NUM_OF_PEQ_BANDS; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        const std::string frequency = NameOf(band.mFrequencyDriver->GetAudioObject());
        // The range goes to the same driver as the frequency value, but to its range parameter. It
        // is queued with false, as are the band types below, while the values a user can set are
        // queued with true.
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY_RANGE), frequency, RANGE, false);
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY), frequency, VALUE, true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_WIDTH), NameOf(band.mWidthDriver->GetAudioObject()), VALUE, true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_GAIN), NameOf(band.mGainDriver->GetAudioObject()), VALUE, true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_BYPASS), NameOf(band.mBypassDriver->GetAudioObject()), VALUE, true);
    }
    // The types of bands 1 and 12 drive the visibility switches, so a change of type decides which
    // controls of that band are shown.
    Queue(selector, S::PARAM_GEQ12_BAND_1_TYPE, NameOf(mVisibilityDrivers[0]->GetSwitchObject()), VALUE, false);
    Queue(selector, S::PARAM_GEQ12_BAND_12_TYPE, NameOf(mVisibilityDrivers[1]->GetSwitchObject()), VALUE, false);

    ProcessingLinks::QueueTwelveBandGraph(selector, NameOf(mGraph->GetPEQObject()));
    CreateRTAAssignments();
}

// ------------------------------------------------------------ behaviour

QRect cNEQ12Band::GetReqestedStereoMeterPosition() const
{
    // Given in design pixels, not scaled. A QRect made from two points includes both corners, so
    // this one is 16 wide and 273 high.
    return QRect(QPoint(762, 10), QPoint(777, 282));
}

UBYTE cNEQ12Band::GetCurrentTabIndex() const
{
    const int index = mTabBar != nullptr ? mTabBar->GetActiveTabIndex() : -1;
    // With no bar, no active tab or an index beyond the analyser tab the answer is 0, so a caller
    // can't tell these cases from the first band page.
    return index >= 0 && index <= RTA_TAB ? UBYTE(index) : 0;
}

void cNEQ12Band::SetCurrentTabIndex(UBYTE tab)
{
    // An index past the last tab is traced and ignored, and the current tab stays. UBYTE is
    // unsigned, so there is no lower bound to check.
    if (tab > RTA_TAB)
    {
        ERR_TRACE("NEQ12Band: no tab %d", int(tab));
        return;
    }
    mTabWidget->RequestTabChange(tab);
}

void cNEQ12Band::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before the update below, so the page already counts as shown when that runs.
    mShown = true;
    UpdateForHardwareLibrarySwitch();
}

void cNEQ12Band::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    mShown = false;
}

void cNEQ12Band::ChangeChannel(cChannel *Channel)
{
    // A null channel or one without a graphic EQ is ignored, and the page goes on showing the last
    // channel it accepted.
    if (Channel == nullptr || !Channel->HasGEQ())
        return;
    mChannel = Channel;
    mGraph->ChangeChannel(Channel->GetChannelStripKey());
    // Must follow the assignment of mChannel, from which the permissions are worked out.
    UpdatePermissionsBlocks();
    // The reason the analyser controls are hidden names the channel.
    UpdateControlsHiddenText(false, false);
}

void cNEQ12Band::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // The boxes also signal when they lose their external control; only gaining one selects a
    // band, so the graph's selection stays after a box is released.
    if (!ConnectedToExternalControl)
        return;
    // sender() is valid only while a signal is being delivered. Called as a plain function this
    // slot would get null, match no box and do nothing.
    const QObject *box = sender();
    for (int b = 0; b < NUM_OF_PEQ_BANDS; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        if (box == band.mFrequency || box == band.mWidth || box == band.mGain)
        {
            // The band is sent zero-based across all pages, 0 to 11, not as a column of the
            // current page.
            emit RequestPEQGraphBandSelection(UBYTE(b));
            return;
        }
    }
}

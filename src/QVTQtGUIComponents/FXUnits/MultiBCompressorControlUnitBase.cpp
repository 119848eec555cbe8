/*
 * Builds a multiband compressor panel from a description that gives its bands, crossovers,
 * positions and images, and joins it to the unit. The constructor makes the widgets, places them
 * and binds them to parameters, in that order, because each step uses pointers the earlier ones
 * stored. LinkSignalsAndInit then connects touches and returning values to slots and pushes the
 * first state through them. Levels take a separate path, from the metering repeater to the meters
 * and the graph's meter object. Two band counts run side by side: the panel's index picks widgets
 * and slots, the unit's band number picks metering and listen points.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorControlUnitBase.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphGrids.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTimer>

#include <cstdio>

using cMBC = cMultiBCompressorControlUnitBase;

const QColor cMBC::GRAPH_DARK_GRID_LINE_COLOUR(85, 85, 85);
const QColor cMBC::GRAPH_LIGHT_GRID_LINE_COLOUR(125, 125, 125);
const QColor cMBC::GRAPH_BACKGROUND_COLOUR(0, 0, 0);
const QColor cMBC::GRAPH_LEGEND_COLOUR(145, 145, 145);

namespace MultiBCompressorControlUnitBaseDetail
{
// The panels' FX font styles.
constexpr int SOURCE_FONT = 56;
constexpr int LIBRARY_FONT = 58;
constexpr int SWITCH_FONT = 59;
constexpr int BOX_LABEL_FONT = 60;
constexpr int LINK_LABEL_FONT = 61;
constexpr int VALUE_FONT = 62;
constexpr int UNITS_FONT = 63;
// The font manager's styles are counted from 1.
const sFontStyle &Font(int style) { return cFXGUIFontManager::Instance()->GetStyle(style + 1); }

// Along the top: each band's listen area, which holds its switch.
constexpr QRect LISTEN_AREA_PLACE(0, 0, 63, 35);
// Lies inside the 63 by 35 listen area, ending at x 60 and y 27. Adding a band's mListenAreaX
// gives its place on the panel, so an area at x 100 puts the switch at x 130.
constexpr QRect LISTEN_SWITCH_PLACE(30, 10, 30, 17);
constexpr QRect CROSSOVER_PLACE(0, 5, 65, 27);
// Band panels side by side; their controls relative to them.
constexpr QRect BAND_PANEL_PLACE(0, 175, 138, 94);
constexpr QRect BAND_IN_PLACE(6, 14, 50, 29);
constexpr QSize BAND_IN_TOP_LEFT(10, 10);
constexpr QSize BAND_IN_BOTTOM_RIGHT(10, 2);
constexpr QRect GAIN_PLACE(80, 15, 54, 27);
constexpr QRect RATIO_PLACE(80, 63, 54, 27);
constexpr QRect THRESHOLD_PLACE(5, 46, 55, 44);
constexpr QRect THRESHOLD_METER_PLACE(62, 15, cMBC::THRESHOLD_METER_WIDTH, cMBC::THRESHOLD_METER_HEIGHT);
constexpr QRect FOCUSED_METER_PLACE(45, 5, cMBC::THRESHOLD_FOCUSED_METER_WIDTH, cMBC::THRESHOLD_FOCUSED_METER_HEIGHT);
constexpr QRect BAND_FADE_PLACE(2, 2, 134, 90);
// The attack/release boxes all in one place; their contents relative.
constexpr QRect BOX_PLACE(2, 132, 93, 138);
constexpr QRect LINK_LABEL_PLACE(5, 12, 25, 15);
constexpr QRect ATTACK_LABEL_PLACE(9, 35, 75, 15);
constexpr QRect RELEASE_LABEL_PLACE(9, 84, 75, 15);
constexpr QRect ATTACK_PLACE(9, 50, 75, 27);
constexpr QRect RELEASE_PLACE(9, 99, 75, 27);
constexpr QRect BOX_FADE_PLACE(3, 3, 87, 132);
// The two frames touch: the left one starts at 757 and is 10 wide, so the right one starts at 767.
// Moving or widening one means moving the other.
constexpr QRect OUTPUT_FRAMES[2] = {{757, 101, 10, 59}, {767, 101, 10, 59}};
// The right meter starts one pixel further left in its frame than the left meter does. With meters
// 3 pixels narrower than their touching frames, that leaves 3 - 1 = 2 pixels between the two bars,
// whatever the border is.
constexpr int OUTPUT_METER_X[2] = {cMBC::OUTPUT_METER_BORDER, cMBC::OUTPUT_METER_BORDER - 1};
constexpr QRect LINK_BUTTON_PLACE(687, 41, 47, 35);
constexpr QRect RELATIVE_BUTTON_PLACE(736, 41, 47, 35);
constexpr int BUTTON_INSET = 5;
constexpr QRect GRAPH_PLACE(103, 40, 573, cMBC::GRAPH_NORMAL_HEIGHT);
// Reaches 4 units past the graph on the left, top and right: 103 - 99, 40 - 36, and 99 + 581 = 680
// against 103 + 573 = 676. A change to GRAPH_PLACE needs the same change here to keep that rim.
constexpr QRect LARGE_GRAPH_BACKGROUND_PLACE(99, 36, 581, 235);
constexpr QRect GRAPH_TOGGLE_PLACE(684, 0, 106, 40);
constexpr QSize GROUP_CONTROL_SIZE(80, 40);
// The group controls take any word; the band's bounds are posted with it.
constexpr UWORD GROUP_LOWER = 0;
constexpr UWORD GROUP_UPPER = 0xFFFF;
// The meter drivers' ballistics and the output meters' scale.
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;
constexpr short OUTPUT_METER_MINIMUM = -12288;
constexpr short OUTPUT_METER_SCALE_OFFSET = 4608;
const QColor LINK_LABEL_COLOUR(255, 200, 0);

// Turns a rectangle in design coordinates into one at the panel's present size. Per-band offsets
// are added before the call, so that they are scaled together with the rectangle.
QRect Place(const QRect &design)
{
    return cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
}
// Parameters are counted from 0 but the control names from 1, so parameter 0 belongs to control 1.
// BindControl and BindRatio must both get names made this way.
int Number(UWORD parameter) { return int(parameter) + 1; }
// Shared by every panel, made with the first.
const sGraphStyleData &GraphStyle()
{
    // The arguments are evaluated on the first call only, so the font manager has to be ready
    // before the first panel is made. Later panels get a reference to the same object.
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0,
                                       cMBC::GRAPH_DARK_GRID_LINE_COLOUR, cMBC::GRAPH_LIGHT_GRID_LINE_COLOUR,
                                       cMBC::GRAPH_BACKGROUND_COLOUR, cMBC::GRAPH_LEGEND_COLOUR);
    return style;
}
// Calls one of the image getters through a member pointer, which lets the description name a
// different box image for each band. Missing artwork or an unset getter gives a null QImage
// instead of a call through a null pointer.
QImage Image(cFXImages *images, QImage (cFXImages::*getter)())
{
    return images != nullptr && getter != nullptr ? (images->*getter)() : QImage();
}
} // namespace MultiBCompressorControlUnitBaseDetail

cMultiBCompressorControlUnitBase::cMultiBCompressorControlUnitBase(const char *name, cFormBase *parentForm,
                                                                   cFXUnit *unit, const sDescription &description)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(description.mType)), mDescription(description)
{
    mRelativeBase.fill(-1);
    SetHelpTag(QString::fromLatin1(mDescription.mHelpTag));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap((images->*mDescription.mBackground)());
    // CreateComponents must come first, since the layout and the binding dereference or pass on
    // the widgets it stores. Slots are not connected here: while this constructor runs,
    // metaObject() is still the base's, so a lookup by name would not find slots declared in the
    // derived panel.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// The widgets and their drivers go with the panel; the listen drivers with
// the base, before the switches they read.
cMultiBCompressorControlUnitBase::~cMultiBCompressorControlUnitBase() = default;

cValueWidget *cMultiBCompressorControlUnitBase::GetCrossover(int crossover) const
{
    // The lower bound is tested before the cast, as -1 would become a huge size_t. The upper bound
    // is the description's count and not the array's size, because only that many entries are
    // filled in.
    return crossover >= 0 && crossover < mDescription.mCrossovers ? mCrossovers[size_t(crossover)] : nullptr;
}

cUserControlDriverWrapper *cMultiBCompressorControlUnitBase::GetCrossoverWrapper(int crossover) const
{
    return crossover >= 0 && crossover < mDescription.mCrossovers ? mCrossoverWrappers[size_t(crossover)] : nullptr;
}

// Goes from the unit's band number back to the panel's index by searching the description. If
// mBandNumber held 0, 1 and 3, number 3 would give index 2, and number 2 would give -1. Callers
// have to test for -1 before using the result as an index.
int cMultiBCompressorControlUnitBase::BandOfNumber(int number) const
{
    for (int b = 0; b < mDescription.mBands; ++b)
        if (mDescription.mBandNumber[size_t(b)] == number)
            return b;
    return -1;
}

bool cMultiBCompressorControlUnitBase::Connectable() const
{
    // LinkGroupEditing reads this to decide who moves the hidden group controls: with the flag
    // set, the band controls keep their own touches and no redirect is set up.
    return (int(GetControlFlags()) & cControlData::CONTROL_FLAG_EXTERNAL_CONNECT) != 0;
}

cFXMouseRedirectingValueWidget *cMultiBCompressorControlUnitBase::MakeBandValue(QWidget *parent,
                                                                                sValueWidgetImages *images)
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    // The parent decides which coordinates the control is later placed in: gain, ratio and
    // threshold are children of the band's panel, attack and release of its box.
    auto *control = new cFXMouseRedirectingValueWidget(Font(VALUE_FONT), Font(UNITS_FONT), images,
                                                       int(GetControlFlags()), parent);
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return control;
}

// The order of creation matters here beyond the pointers: Qt stacks a new child above its existing
// siblings, so what is made later covers what was made earlier and gets the touches first where
// they overlap.
void cMultiBCompressorControlUnitBase::CreateComponents()
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    cFXImages *images = Artwork();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(Font(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(Font(LIBRARY_FONT));

    // The slope and type are stepped by momentary buttons; their switches
    // only hold the parameter.
    cSwitchImages *momentary = images != nullptr ? images->GetMBCGreyGreenMomentrySwitch() : nullptr;
    // Creates a visible button that has no parameter behind it. Its captures are references to
    // locals of this method, so the lambda must not be kept after the method returns.
    const auto button = [&](const char *objectName) {
        auto *made = new cSwitchWidget(this);
        made->setObjectName(QLatin1String(objectName));
        if (momentary != nullptr)
            made->SetSwitchImages(momentary);
        made->SetMomentary(true);
        made->SetFonts(Font(SWITCH_FONT), Font(SWITCH_FONT));
        return made;
    };
    mSlopeSwitch = new cUserControlSwitch(UBYTE(3), GetControlFlags(), this);
    mSlopeSwitch->hide();
    mSlopeButton = button("SlopeButton");
    mTypeSwitch = new cUserControlSwitch(UBYTE(6), GetControlFlags(), this);
    mTypeSwitch->hide();
    mTypeButton = button("TypeButton");

    mKneeSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyGreenLatchingSwitch() : nullptr,
                                         GetControlFlags(), this);
    mKneeSwitch->SetFonts(Font(SWITCH_FONT), Font(SWITCH_FONT));
    mKneeSwitch->SetLabelText(QStringLiteral("Hard Knee"), QStringLiteral("Soft Knee"));
    mBypassSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyRedLatchingSwitch() : nullptr,
                                           GetControlFlags(), this);
    mBypassSwitch->SetFonts(Font(SWITCH_FONT), Font(SWITCH_FONT));
    mBypassSwitch->SetLabelText(QStringLiteral("Bypass"));
    mTrim = new cValueWidget(Font(VALUE_FONT), Font(UNITS_FONT),
                             images != nullptr ? images->GetMBCTrimTFTControlImages() : nullptr, flags, this);
    mTrim->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const int bands = mDescription.mBands;
    // Boxes, listen areas and panels are made in three separate loops, so that every box lies
    // below every listen area and every listen area below every panel. Joining the loops would
    // interleave the bands in the stacking order.
    for (int b = 0; b < bands; ++b)
    {
        mBands[size_t(b)].mBox = new cImageWidget(this);
        mBands[size_t(b)].mBox->SetImage(Image(images, mDescription.mBoxImages[size_t(b)]), cImageWidget::STRETCHED);
    }
    for (int b = 0; b < bands; ++b)
        mBands[size_t(b)].mListenArea = new cTransparentMouseWidget(this);
    for (int b = 0; b < bands; ++b)
        mBands[size_t(b)].mPanel = new cTransparentMouseWidget(this);
    for (int b = 0; b < bands; ++b)
    {
        // Made on the panel at its place there, then carried into its area.
        sBand &band = mBands[size_t(b)];
        const int x = mDescription.mListenAreaX[size_t(b)];
        // The listen point follows the unit's band number and not b, so a panel whose bands are
        // numbered differently still listens to the band it shows.
        band.mListenSwitch = MakeListenSwitch(LISTEN_SWITCH_PLACE.translated(x, LISTEN_AREA_PLACE.y()),
                                              images != nullptr ? images->GetMBCPFLSwitch() : nullptr,
                                              MONITOR_FX_POINT_1 + mDescription.mBandNumber[size_t(b)]);
        // QWidget::setParent hides the widget and moves it to the corner of its new parent. That
        // is why show() has to follow, and why LayoutComponents sets the switch's geometry again,
        // relative to the area.
        band.mListenSwitch->setParent(band.mListenArea);
        band.mListenSwitch->show();
    }
    sValueWidgetImages *frequency = images != nullptr ? images->GetMBCFrequencyTFTControlImages() : nullptr;
    for (int k = 0; k < mDescription.mCrossovers; ++k)
    {
        mCrossovers[size_t(k)] = new cValueWidget(Font(VALUE_FONT), Font(UNITS_FONT), frequency, flags, this);
        mCrossovers[size_t(k)]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    for (int b = 0; b < bands; ++b)
        CreateBandComponents(b);

    for (int side = 0; side < 2; ++side)
    {
        // The meter is a child of its black frame, so the frame shows through as a border wherever
        // the meter leaves pixels free, and the meter is placed in the frame's coordinates.
        auto *frame = new cColouredWidget(this, Qt::black);
        mOutputFrames[size_t(side)] = frame;
        auto *meter = new cMeterWidget(frame);
        meter->Init(OUTPUT_METER_MINIMUM, 0, cMeterWidget::SQUARE_THREE_COLOUR_METER_BALLISTICS, nullptr,
                    OUTPUT_METER_SCALE_OFFSET);
        mOutputMeters[size_t(side)] = meter;
        char name[2 * UNIT_NAME_SIZE];
        std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, GetUnitName(), GetUnitNumber(),
                      side == 0 ? FXControlUnitProtocol::LEFT_TAP_METER : FXControlUnitProtocol::RIGHT_TAP_METER);
        // The prefixed name is a temporary, so its characters are copied into a QByteArray within
        // the same expression. Keeping a pointer to mName beyond this statement would leave it
        // dangling.
        FeedMeter(meter, QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName),
                  side == 0 ? LEFT_OUTPUT_METER_TYPE : RIGHT_OUTPUT_METER_TYPE);
    }

    // The fades over the controls, letting touches through to them.
    const QImage bandFade = images != nullptr ? images->GetMBCBandPanelFade() : QImage();
    const QImage boxFade = images != nullptr ? images->GetMBCAttackRelPanelFade() : QImage();
    for (int b = 0; b < bands; ++b)
    {
        sBand &band = mBands[size_t(b)];
        // Made after CreateBandComponents has filled the panel, so that the fade lies above the
        // gain, ratio and threshold controls. Creating it earlier would put it underneath them,
        // where it could not dim anything.
        band.mBandFade = new cImageWidget(band.mPanel);
        band.mBandFade->SetImage(bandFade, cImageWidget::STRETCHED);
        band.mBandFade->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int b = 0; b < bands; ++b)
    {
        sBand &band = mBands[size_t(b)];
        // The same holds in the box: the labels and the attack and release controls already exist,
        // so the fade covers them.
        band.mBoxFade = new cImageWidget(band.mBox);
        band.mBoxFade->SetImage(boxFade, cImageWidget::STRETCHED);
        band.mBoxFade->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    mLinkButton = new cSwitchWidget(this);
    mLinkButton->setObjectName(QStringLiteral("LinkButton"));
    mRelativeButton = new cSwitchWidget(this);
    mRelativeButton->setObjectName(QStringLiteral("RelButton"));
    if (images != nullptr)
    {
        mLinkButton->SetSwitchImages(images->GetMBCLinkSwitch());
        mRelativeButton->SetSwitchImages(images->GetMBCRelativeSwitch());
    }

    // Comes before the graph so that the graph is drawn on top of it; the two overlap over the
    // graph's whole width.
    mLargeGraphBackground = new cImageWidget(this);
    mLargeGraphBackground->SetImage(images != nullptr ? images->GetMultiBCompLargeGraphBackground() : QImage(),
                                    cImageWidget::STRETCHED);
    char graphName[2 * UNIT_NAME_SIZE];
    std::snprintf(graphName, sizeof graphName, FXControlUnitProtocol::MBC_GRAPH_METER_OBJECT_FORMAT, GetUnitName(),
                  GetUnitNumber());
    // Kept in a local because the name is needed twice: the graph registers its meter object under
    // it, and each link command below has it as destination. If the two differed, the gain
    // reductions would not arrive.
    const sNetObjectName graphObject = ApplyPrefix(GetTouchScreenType(), graphName);
    mGraph = new cMultiBCompWidget(graphObject.mName, mDescription.mGraphBands, &GraphStyle(), &MBC_GRAPH_LINE_DATA,
                                   this);
    // Each band's gain reduction reaches the graph's meter object.
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    for (int b = 0; b < bands; ++b)
    {
        sParameterLinkingCommand command;
        // Source and destination count bands differently. The source point uses the unit's band
        // number, the destination method the panel's index, as the graph knows only its own bands.
        // A band with index 2 and number 3 therefore reads GAIN_REDUCTION_METER_TYPE + 3 and sends
        // to M_BAND_METER + 2.
        command.mSourceParam =
            cMeteringUtility::GetParamPoint(GAIN_REDUCTION_METER_TYPE + mDescription.mBandNumber[size_t(b)], unit);
        command.mDestParam = UWORD(DynamicsFormProtocol::M_BAND_METER + b);
        if (command.mSourceParam == 0 || !command.SetSourcePath(RTAControlProtocol::METERING_REPEATER_NAME) ||
            !command.SetDestinationPath(graphObject.mName) || gSystemBuilder == nullptr)
        {
            // A point of 0 means there is no such meter. Any failure costs only this band its gain
            // reduction display; the loop goes on with the others, and the graph still follows the
            // parameters.
            ERR_TRACE("%s: no gain reduction for band %d", graphObject.mName, b);
            continue;
        }
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    mGraphToggle = new cTransparentMouseWidget(this);

    CreateGroupControls();
    // Has to be set before the constructor goes on to LayoutComponents, because LayoutGraph reads
    // mLargeGraph to choose the graph's height and to show or hide its background.
    mLargeGraph = false;
    mLinkValue = 0;
    mRelativeValue = 0;
    mLinkEchoPending = false;
}

// Hidden: a surface control or the band controls' mouse input moves them.
void cMultiBCompressorControlUnitBase::CreateGroupControls()
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    const int flags = int(GetControlFlags());
    // Each control is made before its wrapper, which takes the pointer. Both wrappers must exist
    // by the time LinkGroupEditing runs, since it asks them for their interpreters without a null
    // test.
    mLinkControl = new cFXMouseRedirectingValueWidget(Font(VALUE_FONT), flags, this);
    mLinkControl->setFixedSize(GROUP_CONTROL_SIZE);
    mLinkControl->hide();
    mRelativeControl = new cFXMouseRedirectingValueWidget(Font(VALUE_FONT), flags, this);
    mRelativeControl->setFixedSize(GROUP_CONTROL_SIZE);
    mRelativeControl->hide();
    mLinkWrapper = MakeGroupWrapper(mLinkControl, mDescription.mLinkFormat);
    mRelativeWrapper = MakeGroupWrapper(mRelativeControl, mDescription.mRelativeFormat);
}

// Linked to no parameter: it only lets a surface control drive the group
// control.
cUserControlDriverWrapper *cMultiBCompressorControlUnitBase::MakeGroupWrapper(cFXMouseRedirectingValueWidget *control,
                                                                              const char *format)
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, format, GetUnitName(), GetUnitNumber());
    const sNetObjectName full = ApplyPrefix(GetTouchScreenType(), name);
    // The range covers every UWORD, 0 to 65535, so these bounds exclude no position of a surface
    // control.
    return new cUserControlDriverWrapper(&CC_FORMAT_DONT_INTERPRET, control, full.mName, GROUP_LOWER, GROUP_UPPER,
                                         false, GetExternalControllerManager(), cUserControl::LINEAR);
}

void cMultiBCompressorControlUnitBase::CreateBandComponents(int b)
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    cFXImages *images = Artwork();
    sBand &band = mBands[size_t(b)];
    band.mIn = new cUserControlSwitch(images != nullptr ? images->GetMBCInSwitch() : nullptr, GetControlFlags(),
                                      band.mPanel);
    sValueWidgetImages *small = images != nullptr ? images->GetMBCSmallTFTControlImages() : nullptr;
    band.mGain = MakeBandValue(band.mPanel, small);
    band.mRatio = MakeBandValue(band.mPanel, small);
    band.mThreshold = MakeBandValue(band.mPanel, images != nullptr ? images->GetMBCSquareTFTControlImages() : nullptr);
    band.mThresholdMeter = new cFXThresholdMeterWidget(THRESHOLD_METER_BOTTOM, THRESHOLD_METER_TOP, band.mPanel);
    // A child of the threshold control and not of the panel, so the control must be made first,
    // and FOCUSED_METER_PLACE is measured from the control's corner.
    band.mFocusedMeter = new cFXThresholdFocusedMeterWidget(THRESHOLD_FOCUSED_METER_BOTTOM_DB,
                                                            THRESHOLD_FOCUSED_METER_TOP_DB, band.mThreshold);
    const int number = mDescription.mBandNumber[size_t(b)];
    // Both meters of a band read the same metering point but need a driver name each, hence the
    // two formats below. The type takes the band number as it is while the names count from 1:
    // band number 2 gives THRESHOLD_METER_TYPE + 2 and a name ending its arguments with 3.
    const SLONG meterType = THRESHOLD_METER_TYPE + number;
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, FXControlUnitProtocol::BAND_METER_FORMAT, GetUnitName(), GetUnitNumber(),
                  FXControlUnitProtocol::MBC_THRESHOLD_METER, number + 1);
    FeedMeter(band.mThresholdMeter, QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName), meterType);
    std::snprintf(name, sizeof name, FXControlUnitProtocol::BAND_METER_FORMAT, GetUnitName(), GetUnitNumber(),
                  FXControlUnitProtocol::THRESHOLD_FOCUS_METER, number + 1);
    FeedMeter(band.mFocusedMeter, QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName), meterType);

    // The colour passed in is the one used while the label is active. The parent is the band's
    // box, so the three labels show and hide together with it.
    const auto label = [&](const QString &text, int font, const QColor &active) {
        auto *made = new cTextDisplay(text, Font(font), band.mBox);
        made->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        made->SetActiveColour(active);
        return made;
    };
    band.mLinkLabel = label(QStringLiteral("Link"), LINK_LABEL_FONT, LINK_LABEL_COLOUR);
    band.mAttackLabel = label(QStringLiteral("Attack"), BOX_LABEL_FONT, Qt::white);
    band.mReleaseLabel = label(QStringLiteral("Release"), BOX_LABEL_FONT, Qt::white);
    sValueWidgetImages *times = images != nullptr ? images->GetMBCAttackRelTFTControlImages() : nullptr;
    band.mAttack = MakeBandValue(band.mBox, times);
    band.mRelease = MakeBandValue(band.mBox, times);
}

cMeterWidgetDriverWrapper *cMultiBCompressorControlUnitBase::FeedMeter(cMeterWidgetBase *meter,
                                                                       const QByteArray &name, SLONG meterType)
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    // The driver is made even when there is no metering point for the unit. In that case it stays
    // unlinked and the meter gets no levels from it, but the caller still receives a valid
    // pointer.
    auto *driver = new cMeterWidgetDriverWrapper(meter, name.constData(), METER_ATTACK, METER_DECAY, false, 0);
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    const UWORD point = cMeteringUtility::GetParamPoint(meterType, unit);
    if (point != 0)
        driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
    return driver;
}

// Sets geometry only and creates nothing, so it can run again on the same widgets. It tests no
// pointer and therefore relies on CreateComponents having finished.
void cMultiBCompressorControlUnitBase::LayoutComponents()
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    mSourceName->setGeometry(Design(685, 205, 99, 28));
    mLibraryScroller->setGeometry(Design(685, 180, 99, 20));
    mSlopeButton->setGeometry(Design(12, 5, 75, 27));
    mTypeButton->setGeometry(Design(12, 48, 75, 27));
    mKneeSwitch->setGeometry(Design(12, 90, 75, 27));
    mBypassSwitch->setGeometry(Design(698, 238, 75, 27));
    mTrim->setGeometry(Design(691, 118, 57, 27));
    for (int k = 0; k < mDescription.mCrossovers; ++k)
        mCrossovers[size_t(k)]->setGeometry(Place(CROSSOVER_PLACE.translated(mDescription.mCrossoverX[size_t(k)], 0)));
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        sBand &band = mBands[size_t(b)];
        // Every band's box gets the same rectangle, so no more than one may be visible at a time;
        // LinkSignalsAndInit starts with band 0's.
        band.mBox->setGeometry(Place(BOX_PLACE));
        const int x = mDescription.mListenAreaX[size_t(b)];
        // Area and switch are both scaled as places on the panel, and the area's corner is then
        // subtracted to get the switch's place in its parent. At design scale with x = 100, the
        // area starts at (100, 0) and the switch at (130, 10), which leaves (30, 10).
        const QRect area = Place(LISTEN_AREA_PLACE.translated(x, 0));
        band.mListenArea->setGeometry(area);
        // Where the switch sits on the panel, now inside its area.
        band.mListenSwitch->setGeometry(
            Place(LISTEN_SWITCH_PLACE.translated(x, LISTEN_AREA_PLACE.y())).translated(-area.topLeft()));
        band.mPanel->setGeometry(Place(BAND_PANEL_PLACE.translated(mDescription.mBandPanelX[size_t(b)], 0)));
        PlaceSwitch(band.mIn, BAND_IN_PLACE, BAND_IN_TOP_LEFT, BAND_IN_BOTTOM_RIGHT);
        band.mGain->setGeometry(Place(GAIN_PLACE));
        band.mRatio->setGeometry(Place(RATIO_PLACE));
        band.mThreshold->setGeometry(Place(THRESHOLD_PLACE));
        band.mThresholdMeter->setGeometry(Place(THRESHOLD_METER_PLACE));
        band.mFocusedMeter->setGeometry(Place(FOCUSED_METER_PLACE));
        band.mLinkLabel->setGeometry(Place(LINK_LABEL_PLACE));
        band.mAttackLabel->setGeometry(Place(ATTACK_LABEL_PLACE));
        band.mReleaseLabel->setGeometry(Place(RELEASE_LABEL_PLACE));
        band.mAttack->setGeometry(Place(ATTACK_PLACE));
        band.mRelease->setGeometry(Place(RELEASE_PLACE));
        band.mBandFade->setGeometry(Place(BAND_FADE_PLACE));
        band.mBoxFade->setGeometry(Place(BOX_FADE_PLACE));
    }
    for (int side = 0; side < 2; ++side)
    {
        const QRect frame = Place(OUTPUT_FRAMES[side]);
        mOutputFrames[size_t(side)]->setGeometry(frame);
        // Border and margins are in real pixels, taken off after scaling, so they do not grow with
        // the panel. A frame of 10 by 59 holds a meter of 7 by 55.
        mOutputMeters[size_t(side)]->setGeometry(OUTPUT_METER_X[side], OUTPUT_METER_BORDER,
                                                 frame.width() - 3, frame.height() - 4);
    }
    mLinkButton->setGeometry(Place(LINK_BUTTON_PLACE));
    // Only the width and height of this rectangle are used. They give the image inset of 5 design
    // units at the panel's present size.
    const QRect linkInset = Design(LINK_BUTTON_PLACE.x(), LINK_BUTTON_PLACE.y(), BUTTON_INSET, BUTTON_INSET);
    mLinkButton->SetOffsets(linkInset.width(), linkInset.height());
    mRelativeButton->setGeometry(Place(RELATIVE_BUTTON_PLACE));
    const QRect relativeInset =
        Design(RELATIVE_BUTTON_PLACE.x(), RELATIVE_BUTTON_PLACE.y(), BUTTON_INSET, BUTTON_INSET);
    mRelativeButton->SetOffsets(relativeInset.width(), relativeInset.height());
    mGraphToggle->setGeometry(Place(GRAPH_TOGGLE_PLACE));
    LayoutGraph();
}

// Depends on mLargeGraph alone and touches just the graph and its background, so it can run
// without the rest of the layout. The graph keeps its corner and width in both modes; the new
// height reaches it as a resize event.
void cMultiBCompressorControlUnitBase::LayoutGraph()
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    mLargeGraphBackground->setGeometry(Place(LARGE_GRAPH_BACKGROUND_PLACE));
    mLargeGraphBackground->setVisible(mLargeGraph);
    const int height = mLargeGraph ? GRAPH_LARGE_HEIGHT : GRAPH_NORMAL_HEIGHT;
    mGraph->setGeometry(Design(GRAPH_PLACE.x(), GRAPH_PLACE.y(), GRAPH_PLACE.width(), height));
}

// Stands in for BindControl because the ratio is shown through a table of represented values.
// Without a control or a unit it returns null, which LinkSignalsAndInit checks for before it
// follows the wrapper.
cUserControlDataRepresenter *cMultiBCompressorControlUnitBase::BindRatio(cUserControl *control, UWORD index)
{
    if (control == nullptr || GetFXUnit() == nullptr)
        return nullptr;
    const QByteArray name =
        ControlName(FXControlUnitProtocol::PARAM_CONTROL, MultiBCompressorControlUnitBaseDetail::Number(index));
    auto *representer = new cUserControlDataRepresenter(control, name.constData(),
                                                        cFXGUIIdentity::GetMBCRatioRepresentedData(),
                                                        GetExternalControllerManager(), cUserControl::LINEAR, true,
                                                        nullptr);
    // As every other control: the unit's own manager, or its relay.
    cFXUnit *unit = GetFXUnit();
    // Held in a named string because both link calls below use its c_str(); the pointer would not
    // outlive a temporary.
    const std::string target = unit->GetFXCCNameToLinkTo(index);
    representer->LinkRange(target.c_str(), unit->GetFXCCRangeParamToLinkTo(index), 0);
    representer->Link(target.c_str(), unit->GetFXCCValueParamToLinkTo(index), 0, true);
    return representer;
}

void cMultiBCompressorControlUnitBase::CreateControls()
{
    using namespace MultiBCompressorControlUnitBaseDetail;
    if (GetFXUnit() != nullptr)
        mBuiltFor = GetFXUnit()->GetIFXDSPProgType();
    const auto absolute = cUserControl::LINEAR;
    BindControl(mSlopeSwitch, SLOPE_PARAM, Number(SLOPE_PARAM), absolute);
    BindControl(mTypeSwitch, TYPE_PARAM, Number(TYPE_PARAM), absolute);
    BindControl(mKneeSwitch, SOFT_KNEE_PARAM, Number(SOFT_KNEE_PARAM), absolute);
    BindControl(mBypassSwitch, GLOBAL_BYPASS_PARAM, Number(GLOBAL_BYPASS_PARAM), absolute);
    BindControl(mTrim, TRIM_PARAM, Number(TRIM_PARAM), absolute);
    for (int k = 0; k < mDescription.mCrossovers; ++k)
    {
        const UWORD parameter = Parameter(FREQUENCY_0_PARAM, k);
        // The wrapper is kept because its value interpreter later tells the panel about new
        // frequencies. The wrappers of the slope and type switches above are not kept, as those
        // are followed through the switches' own StateChangedSignal.
        mCrossoverWrappers[size_t(k)] = BindControl(mCrossovers[size_t(k)], parameter, Number(parameter), absolute);
    }
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        sBand &band = mBands[size_t(b)];
        // Turns the parameter of band 0 into that of band b before binding, so each line below
        // names just the first parameter of its group.
        const auto bind = [&](cUserControl *control, UWORD first) {
            const UWORD parameter = Parameter(first, b);
            return BindControl(control, parameter, Number(parameter), absolute);
        };
        band.mInWrapper = bind(band.mIn, BAND_IN_BAND_0_PARAM);
        band.mGainWrapper = bind(band.mGain, GAIN_BAND_0_PARAM);
        band.mRatioWrapper = BindRatio(band.mRatio, Parameter(RATIO_BAND_0_PARAM, b));
        band.mThresholdWrapper = bind(band.mThreshold, THRESHOLD_BAND_0_PARAM);
        band.mAttackWrapper = bind(band.mAttack, ATTACK_BAND_0_PARAM);
        band.mReleaseWrapper = bind(band.mRelease, RELEASE_BAND_0_PARAM);
    }
}


// Must be called once the derived panel is constructed, because connecting by name looks the slots
// up in the object's actual meta-object. Calling it twice would double every connection, and each
// slot would then run twice per signal.
void cMultiBCompressorControlUnitBase::LinkSignalsAndInit(const sSlots &named)
{
    using U = cMultiBCompressorControlUnitBase;
    // By name: the slots are the derived panel's own.
    const auto link = [this](const QObject *sender, const char *signal, const char *slot,
                             Qt::ConnectionType type = Qt::AutoConnection) {
        // The null tests come first, so connect is not reached with a null sender or slot. A
        // misspelt slot name is found only at run time: it is traced here and the remaining
        // connections are still made.
        if (sender == nullptr || slot == nullptr || !connect(sender, signal, this, slot, type))
            ERR_TRACE("%s: no connection to %s", GetUnitName(), slot != nullptr ? slot : "(none)");
    };
    connect(mGraphToggle, &cTransparentMouseWidget::Pressed, this, &U::ToggleGraphMode);
    connect(mSlopeButton, &cSwitchWidget::Pressed, mSlopeSwitch, &cUserControlSwitch::AdvanceState);
    // Queued, so the slot runs from the event loop after the switch has finished changing state
    // and its emitter has returned. The type switch is treated the same way.
    connect(mSlopeSwitch, &cUserControlSwitch::StateChangedSignal, this, &U::SlopeStateChanged, Qt::QueuedConnection);
    connect(mTypeButton, &cSwitchWidget::Pressed, mTypeSwitch, &cUserControlSwitch::AdvanceState);
    connect(mTypeSwitch, &cUserControlSwitch::StateChangedSignal, this, &U::TypeStateChanged, Qt::QueuedConnection);

    // A press anywhere on a band chooses it first, before a band control's
    // press hands it to a group control.
    const int bands = mDescription.mBands;
    for (int b = 0; b < bands; ++b)
    {
        // Qt calls the slots of a signal in the order they were connected, so this loop has to
        // stay ahead of the next one, which connects the same Pressed signals to the bands'
        // control slots.
        const sBand &band = mBands[size_t(b)];
        const char *selected = named.mSelected[size_t(b)];
        link(band.mListenArea, SIGNAL(Pressed()), selected);
        link(band.mListenSwitch, SIGNAL(Pressed()), selected);
        link(band.mPanel, SIGNAL(Pressed()), selected);
        link(band.mIn, SIGNAL(Pressed()), selected);
        for (cFXMouseRedirectingValueWidget *control : {band.mGain, band.mRatio, band.mThreshold})
            link(control, SIGNAL(Pressed()), selected);
    }
    for (int b = 0; b < bands; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        link(band.mAttack, SIGNAL(Pressed()), named.mAttackPressed[size_t(b)]);
        link(band.mRelease, SIGNAL(Pressed()), named.mReleasePressed[size_t(b)]);
        link(band.mGain, SIGNAL(Pressed()), named.mGainPressed[size_t(b)]);
        link(band.mThreshold, SIGNAL(Pressed()), named.mThresholdPressed[size_t(b)]);
        link(band.mRatio, SIGNAL(Pressed()), named.mRatioPressed[size_t(b)]);
    }
    for (int b = 0; b < bands; ++b)
    {
        link(mBands[size_t(b)].mIn, SIGNAL(StateChangedSignal(UBYTE)), named.mBlock[size_t(b)]);
        // The single bypass switch is connected once per band, so on a panel with four bands one
        // change of bypass runs four slots, one for each band.
        link(mBypassSwitch, SIGNAL(StateChangedSignal(UBYTE)), named.mBlock[size_t(b)]);
    }
    // The signals above report changes only, so each band is brought to its present state here by
    // a direct call. The calls to SlopeStateChanged and TypeStateChanged below do the same for
    // their buttons.
    for (int b = 0; b < bands; ++b)
        BlockBand(b);
    LinkGroupEditing();
    SlopeStateChanged();
    TypeStateChanged();
    for (int b = 0; b < bands; ++b)
        mBands[size_t(b)].mBox->hide();
    mBands[0].mBox->show();
    // Has to name the band whose box was just shown; the two are set together.
    mActiveBand = 0;
    // The whole change to the normal mode, once.
    mControlMode = MBC_CONTROL_MODE_LINK;
    mActiveControl = MBC_ACTIVE_CONTROL_NONE;
    SetControlMode(MBC_CONTROL_MODE_NORMAL);

    // The graph follows the values as they come back.
    const auto follow = [&](cUserControlDriverWrapper *wrapper, const char *slot) {
        // The wrapper may be null, as with a ratio that has no unit, and so may its interpreter.
        // Such a value is not followed, and the graph gets only the direct call for it.
        if (wrapper != nullptr && wrapper->GetValueInterpreter() != nullptr)
            link(wrapper->GetValueInterpreter(), SIGNAL(ValueChanged()), slot);
    };
    for (int b = 0; b < bands; ++b)
        follow(mBands[size_t(b)].mThresholdWrapper, named.mThresholdChanged[size_t(b)]);
    // Connecting first and calling afterwards leaves no gap: a value that came in earlier is
    // picked up by this call, and a later one raises the signal. The frequencies, gains and ratios
    // below keep the same order.
    for (int b = 0; b < bands; ++b)
        ThresholdChanged(b);
    for (int k = 0; k < mDescription.mCrossovers; ++k)
        follow(mCrossoverWrappers[size_t(k)], named.mFrequencyChanged[size_t(k)]);
    for (int k = 0; k < mDescription.mCrossovers; ++k)
        FrequencyChanged(k);
    for (int b = 0; b < bands; ++b)
        follow(mBands[size_t(b)].mGainWrapper, named.mGainChanged[size_t(b)]);
    for (int b = 0; b < bands; ++b)
        GainChanged(b);
    for (int b = 0; b < bands; ++b)
        follow(mBands[size_t(b)].mRatioWrapper, named.mRatioChanged[size_t(b)]);
    for (int b = 0; b < bands; ++b)
        RatioChanged(b);
}

// The buttons change the mode first, then toggle the group control's
// surface connection.
void cMultiBCompressorControlUnitBase::LinkGroupEditing()
{
    using U = cMultiBCompressorControlUnitBase;
    // Qt's connection order makes the mode change run before PublicToggleConnection, so these two
    // lines must stay above the next two.
    connect(mLinkButton, &cSwitchWidget::Pressed, this, &U::LinkPressed);
    connect(mRelativeButton, &cSwitchWidget::Pressed, this, &U::RelativePressed);
    connect(mLinkButton, &cSwitchWidget::Pressed, mLinkControl, &cUserControl::PublicToggleConnection);
    connect(mRelativeButton, &cSwitchWidget::Pressed, mRelativeControl, &cUserControl::PublicToggleConnection);
    // Both group controls report to one slot, so either one gaining or losing its surface
    // connection is handled in the same place.
    connect(mLinkControl, &cUserControl::ConnectionChanged, this, &U::LinkRelConectionChanged);
    connect(mRelativeControl, &cUserControl::ConnectionChanged, this, &U::LinkRelConectionChanged);
    if (mLinkWrapper->GetValueInterpreter() != nullptr)
        connect(mLinkWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &U::LinkedControlChange);
    if (mRelativeWrapper->GetValueInterpreter() != nullptr)
        connect(mRelativeWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &U::RelativeControlChange);
    if (Connectable())
        return;
    // Without a surface control the band controls pass their touches on,
    // while their redirecting is on.
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        // All five controls can hand their touches to the link control, but only gain, threshold
        // and ratio to the relative one. Attack and release thus have a single redirect target,
        // and relative editing does not reach them by touch.
        for (cFXMouseRedirectingValueWidget *control :
             {band.mAttack, band.mRelease, band.mGain, band.mThreshold, band.mRatio})
            control->EventRedirectTo(mLinkControl, true);
        for (cFXMouseRedirectingValueWidget *control : {band.mGain, band.mThreshold, band.mRatio})
            control->EventRedirectTo(mRelativeControl, true);
    }
}

/*
 * Builds the panel of a four-band dynamic EQ and keeps its graph in step with the unit's
 * parameters. The constructor runs four stages in a fixed order: make the widgets, place them,
 * bind them to parameters, then connect signals and push the current values once. User input goes
 * out through driver wrappers, and the value interpreters of those wrappers report changes back to
 * per-band slots, so the display follows the parameter rather than the touch. Meter readings take
 * another route, linked from the metering repeater to the bar meters and to the graph's own meter
 * object. Widgets, wrappers and meter points are all indexed by band, 0 to 3.
 */
#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphGrids.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

#include <cstdio>

namespace DynamicEQ4ControlUnitDetail
{
using U = cDynamicEQ4ControlUnit;
// FX font styles of the panel, as the font manager numbers them.
constexpr int SOURCE_FONT = 50;
constexpr int LIBRARY_FONT = 52;
constexpr int SWITCH_FONT = 53;
constexpr int IN_FONT = 54;
constexpr int VALUE_FONT = 55;
constexpr int UNITS_FONT = 56;

// Horizontal distance in design units from one band's column to the next. Band 3 is therefore
// shifted by 3 * 131 = 393, which puts its release switch at 141 + 393 = 534.
constexpr int BAND_STEP = 131;
// The meters' ballistics.
constexpr SWORD METER_ATTACK = 0x7FFF;
constexpr SWORD METER_DECAY = -384;
constexpr short METER_SCALE_OFFSET = 4608;
// The cut and boost meters of a band read the same gain point, and their ranges divide it without
// overlapping. With METER_SCALE_OFFSET added, cut runs from -8448 + 4608 = -3840 to -38 and boost
// from 0 to -768 + 4608 = 3840. The outer ends equal BAND_LOW_GAIN and BAND_HIGH_GAIN of the
// graph, so the three must be changed together.
constexpr short CUT_MINIMUM = -8448;
constexpr short CUT_MAXIMUM = -4646;
constexpr short BOOST_MINIMUM = -4608;
constexpr short BOOST_MAXIMUM = -768;
constexpr short TAP_MINIMUM = -12288;
constexpr short THRESHOLD_MINIMUM = -18176;
constexpr short THRESHOLD_MAXIMUM = 512;
// A narrower window on the reading the threshold meter shows: 3840 steps wide against 18688, and
// wholly inside THRESHOLD_MINIMUM to THRESHOLD_MAXIMUM.
constexpr short FOCUS_MINIMUM = -6912;
constexpr short FOCUS_MAXIMUM = -3072;
// The border a meter keeps inside its frame.
constexpr int FRAME_BORDER = 2;
const QSize NO_INSET(0, 0);

// The band In switches sit two by two.
constexpr QPoint BAND_IN_PLACES[U::NUMBER_OF_BANDS] = {{672, 17}, {733, 17}, {672, 66}, {733, 66}};

// One style shared by the panels of this kind. The graph copies it.
const sGraphStyleData &GraphStyle()
{
    // Built on the first call and not at program load, because it reads a font from the font
    // manager, which must be up by then.
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont10, 0, 3, 1, 0, QColor(0, 112, 0),
                                       QColor(0, 160, 80), QColor(0, 0, 0), QColor(230, 230, 230));
    return style;
}

// Fetches an image set through a getter, or null when there is no artwork, so that the panel can
// still be built without pictures. The pointer is passed on as it is, and callers that use it
// themselves test it first.
template <typename T> T *Either(cFXImages *images, T *(cFXImages::*getter)())
{
    return images != nullptr ? (images->*getter)() : nullptr;
}
// As Either, for getters that return a picture by value; without artwork the result is a null
// QImage.
QImage Picture(cFXImages *images, QImage (cFXImages::*getter)())
{
    return images != nullptr ? (images->*getter)() : QImage();
}

// Looks the label up when called, so a label keeps the language installed when the panel was
// built. Text with no translation comes back unchanged.
QString Text(const char *text) { return QCoreApplication::translate("FXControlUnits", text); }
} // namespace DynamicEQ4ControlUnitDetail

// The order of the four calls matters. Layout uses the widgets and the selected page, binding
// needs the widgets and the graph's meter name, and the signal stage needs the wrappers that
// binding stores.
cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(25))
{
    SetHelpTag(QStringLiteral("FXDynamicEQ4"));
    cFXImages *images = Artwork();
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetDynamicEQFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ConnectSignalsAndInitStates();
}

// findChildren searches at all depths, so meters inside frames and boxes are covered too. Qt would
// drop these connections itself, but not before the base QObject destructor, when the members the
// slots use are already gone. Connections between the children themselves are left alone.
cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit()
{
    // The children go after this part of the panel: nothing of theirs may
    // reach its slots on the way.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Returns the switch unplaced and unbound; LayoutComponents and CreateControls do the rest.
// Passing the same text twice, as for In and Bypass, keeps the label fixed in both states.
cUserControlSwitch *cDynamicEQ4ControlUnit::MakeSwitch(cSwitchImages *images, const sFontStyle &off,
                                                       const sFontStyle &on, const sFontStyle &disabled,
                                                       const QString &offText, const QString &onText)
{
    auto *control = new cUserControlSwitch(images, GetControlFlags(), this);
    control->SetFonts(off, on, disabled);
    control->SetLabelText(offText, onText);
    return control;
}

// Makes a meter on a black frame that shows as its border. The frame is handed back through the
// reference, because LayoutComponents has to size the two separately.
cMeterWidget *cDynamicEQ4ControlUnit::MakeFramedMeter(cColouredWidget *&frame, const QByteArray &name,
                                                      SLONG meterType, short minimum, short maximum, int style)
{
    using namespace DynamicEQ4ControlUnitDetail;
    frame = new cColouredWidget(this, QColor(0, 0, 0));
    cMeterWidget *meter = CreateNamedMeter(name, meterType, 0, nullptr, nullptr, METER_ATTACK, METER_DECAY, minimum);
    meter->Init(minimum, maximum, cMeterWidget::eMeterStyle(style), nullptr, METER_SCALE_OFFSET);
    // From here the meter's geometry counts from the frame's corner, and it moves and hides with
    // the frame. Qt hides a widget when its parent changes, hence the explicit show() that
    // follows.
    meter->setParent(frame);
    meter->show();
    return meter;
}

// Creation order is also stacking order, since Qt puts a new child above its siblings. The fades
// must come after the band controls, the large background after the fades, and the graph after
// that background. Moving a block here can hide a control or take its touches away.
void cDynamicEQ4ControlUnit::CreateComponents()
{
    using namespace DynamicEQ4ControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const sFontStyle &switchFont = fonts->GetStyle(SWITCH_FONT);
    const sFontStyle &valueFont = fonts->GetStyle(VALUE_FONT);
    const sFontStyle &unitsFont = fonts->GetStyle(UNITS_FONT);
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));
    mSideChain = MakeSwitch(Either(images, &cFXImages::GetDynamicEQGreySwitch), switchFont, switchFont, switchFont,
                            Text("Parallel"), Text("Cascade"));
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mBandIn[size_t(b)] = MakeSwitch(Either(images, &cFXImages::GetDynamicEQInSwitch), fonts->GetStyle(IN_FONT),
                                        switchFont, switchFont, Text("In"), Text("In"));
    mBypass = MakeSwitch(Either(images, &cFXImages::GetDynamicEQGreyRedSwitch), switchFont, switchFont, switchFont,
                         Text("Bypass"), Text("Bypass"));
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mRelease[size_t(b)] = MakeSwitch(Either(images, &cFXImages::GetDynamicEQReleaseSwitch), switchFont,
                                         switchFont, switchFont, Text("Std9"), Text("Fast9"));
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mAboveBelow[size_t(b)] = new cUserControlSwitch(Either(images, &cFXImages::GetDynamicEQAboveBelowSwitch),
                                                        GetControlFlags(), this);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        auto *marks = new cImageWidget(this);
        // The marks take 53 by 52 design units around a pot of 34 by 34. Being transparent to the
        // mouse, they do not catch presses that fall beside the pot.
        marks->setAttribute(Qt::WA_TransparentForMouseEvents);
        marks->SetImage(Picture(images, &cFXImages::GetDynamicEQPotMarks), cImageWidget::STRETCHED);
        mPotMarks[size_t(b)] = marks;
    }
    const sAffinePotImages *pot = images != nullptr ? images->GetDynamicEQTFTControlAffinePot() : nullptr;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        auto *rotary = new cRotaryWidget(flags, this);
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, false);
        mCutBoost[size_t(b)] = rotary;
    }
    // The size policy is fixed because LayoutComponents gives these boxes explicit rectangles.
    const auto box = [&](const sValueWidgetImages *boxImages) {
        auto *value = new cValueWidget(valueFont, unitsFont, boxImages, flags, this);
        value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return value;
    };
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mThresholdBox[size_t(b)] = box(Either(images, &cFXImages::GetDynamicEQSquareTFTControlImages));
    cSwitchImages *greyGreen = Either(images, &cFXImages::GetDynamicEQGreyGreenSwitch);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        // No member keeps these switches; LayoutComponents picks them up by band index from
        // GetListenSwitches(), so they have to be made in band order. The rectangle matches the
        // one set there, and the two should be changed together.
        cSwitchWidget *listen = MakeListenSwitch(QRect(144 + BAND_STEP * b, 231, 73, 28), greyGreen,
                                                 MONITOR_FX_POINT_1 + b);
        listen->SetFonts(switchFont, switchFont, switchFont);
        listen->SetLabelText(Text("Listen"), Text("Listen"));
    }
    const sValueWidgetImages *tft = images != nullptr ? images->GetDynamicEQTFTControlImages() : nullptr;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mFrequency[size_t(b)] = box(tft);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mWidth[size_t(b)] = box(tft);

    // The band meters, on this unit's points of the metering repeater.
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    // Meter names count bands from 1, so band 0 gets the number 1. The prefix for this touch
    // screen is applied last. The returned QByteArray holds its own copy of the text, as the local
    // buffer ends with the call.
    const auto bandMeterName = [this](const char *word, int band) {
        char name[2 * UNIT_NAME_SIZE];
        std::snprintf(name, sizeof name, FXControlUnitProtocol::BAND_METER_FORMAT, GetUnitName(), GetUnitNumber(),
                      word, band + 1);
        return QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName);
    };
    // Gives a meter its driver and links that to the metering repeater. A point of 0 is taken as
    // no point: the driver is still made, but the meter stays unlinked.
    const auto feed = [unit](cMeterWidgetBase *meter, const QByteArray &name, SLONG meterType) {
        auto *driver = new cMeterWidgetDriverWrapper(meter, name.constData(), METER_ATTACK, METER_DECAY, false, 0);
        const UWORD point = cMeteringUtility::GetParamPoint(meterType, unit);
        if (point != 0)
            driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
    };
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        auto *meter = new cFXThresholdMeterWidget(THRESHOLD_MINIMUM, THRESHOLD_MAXIMUM, this);
        feed(meter, bandMeterName(FXControlUnitProtocol::THRESHOLD_METER, b), THRESHOLD_METER_TYPE + b);
        mThresholdMeter[size_t(b)] = meter;
    }
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        // The focus meter is a child of the threshold box, so it shows and hides with the box and
        // is placed in the box's coordinates. It is fed from the same point as the band's
        // threshold meter.
        auto *meter = new cFXThresholdFocusedMeterWidget(FOCUS_MINIMUM, FOCUS_MAXIMUM, mThresholdBox[size_t(b)]);
        feed(meter, bandMeterName(FXControlUnitProtocol::THRESHOLD_FOCUS_METER, b), THRESHOLD_METER_TYPE + b);
        mFocusMeter[size_t(b)] = meter;
    }
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        mCutMeter[size_t(b)] = MakeFramedMeter(mCutFrame[size_t(b)], bandMeterName(FXControlUnitProtocol::CUT_METER, b),
                                               GAIN_METER_TYPE + b, CUT_MINIMUM, CUT_MAXIMUM,
                                               cMeterWidget::SQUARE_GREEN_METER_INVERTED);
        mCutMeter[size_t(b)]->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    }
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        mBoostMeter[size_t(b)] = MakeFramedMeter(
            mBoostFrame[size_t(b)], bandMeterName(FXControlUnitProtocol::BOOST_METER, b), GAIN_METER_TYPE + b,
            BOOST_MINIMUM, BOOST_MAXIMUM, cMeterWidget::SQUARE_RED_METER);
        mBoostMeter[size_t(b)]->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    }

    mTrim = box(Either(images, &cFXImages::GetDynamicEQSmallTFTControlImages));

    mPages = new cRadioButtonContainer(this);
    // A button's place in the container is its page number, because GetSelectedPage returns that
    // index. The threshold button has to be added before the filter button.
    const auto page = [&](const char *label) {
        auto *button = new cSwitchWidget(this);
        if (greyGreen != nullptr)
            button->SetSwitchImages(greyGreen);
        button->SetFonts(switchFont, switchFont, switchFont);
        button->SetLabelText(Text(label), Text(label));
        mPages->AddButton(button);
        return button;
    };
    mThresholdPage = page("Thresh");
    mFilterPage = page("Filter");

    // Unlike the gain meters, the two tap meters run from TAP_MINIMUM up to 0 in the three-colour
    // style. Their names carry no band number.
    const auto tap = [&](cColouredWidget *&frame, const char *word, SLONG meterType) {
        frame = new cColouredWidget(this, QColor(0, 0, 0));
        char name[2 * UNIT_NAME_SIZE];
        std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, GetUnitName(), GetUnitNumber(), word);
        cMeterWidget *meter = CreateNamedMeter(QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName), meterType, 0,
                                               nullptr, nullptr, METER_ATTACK, METER_DECAY, TAP_MINIMUM);
        meter->Init(TAP_MINIMUM, 0, cMeterWidget::SQUARE_THREE_COLOUR_METER_BALLISTICS, nullptr, METER_SCALE_OFFSET);
        meter->setParent(frame);
        meter->show();
        return meter;
    };
    mLeftMeter = tap(mLeftFrame, FXControlUnitProtocol::LEFT_TAP_METER, LEFT_TAP_METER_TYPE);
    mRightMeter = tap(mRightFrame, FXControlUnitProtocol::RIGHT_TAP_METER, RIGHT_TAP_METER_TYPE);

    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        // Lies over its band's controls, yet lets presses through to them.
        auto *fade = new cImageWidget(this);
        fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        fade->SetImage(Picture(images, &cFXImages::GetDynamicEQPanelFade), cImageWidget::STRETCHED);
        mFade[size_t(b)] = fade;
    }
    mLargeGraphBackground = new cImageWidget(this);
    mLargeGraphBackground->SetImage(Picture(images, &cFXImages::GetDynamicEQLargeGraphBackground),
                                    cImageWidget::STRETCHED);

    char meterObject[2 * UNIT_NAME_SIZE];
    std::snprintf(meterObject, sizeof meterObject, FXControlUnitProtocol::DYN_EQ_METER_OBJECT_FORMAT, GetUnitName(),
                  GetUnitNumber());
    // Kept as a member because the name is needed twice: the graph's meter object is created under
    // it, and LinkGraphMeters uses it as the destination path. If the two differed, the graph
    // would receive no gain readings.
    mGraphMeterName = QByteArray(ApplyPrefix(GetTouchScreenType(), meterObject).mName);
    mGraph = new cDynEQWidget(this, mGraphMeterName.constData(), DYN_EQ_MODE_NORMAL, &GraphStyle(), &DYN_EQ4_GRAPH_LINE_DATA_WITH_LEGEND, this);
    // Made last so that it lies on top. Its area reaches down to 80 and so covers most of the
    // source name, which runs from 61 to 81; a press there toggles the graph.
    mToggleArea = new cTransparentMouseWidget(this);

    // Connected and selected once the widgets of both pages exist. The direct call to
    // SetParamPageVisible sets the first page even if selecting the button emits no signal.
    connect(mPages, &cRadioButtonContainer::SelectedIndexChanged, this, &cDynamicEQ4ControlUnit::SetParamPageVisible);
    mPages->SetSelectedButtonIndex(THRESHOLD_PAGE);
    SetParamPageVisible(THRESHOLD_PAGE);
}

// Rectangles are in design units and pass through Design before they reach setGeometry, while
// PlaceSwitch is given the design rectangle itself.
void cDynamicEQ4ControlUnit::LayoutComponents()
{
    using namespace DynamicEQ4ControlUnitDetail;
    mSourceName->setGeometry(Design(5, 61, 124, 20));
    mLibraryScroller->setGeometry(Design(5, 86, 124, 30));
    PlaceSwitch(mSideChain, QRect(30, 143, 73, 28), NO_INSET, NO_INSET);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        PlaceSwitch(mBandIn[size_t(b)], QRect(BAND_IN_PLACES[b], QSize(40, 29)), NO_INSET, NO_INSET);
    PlaceSwitch(mBypass, QRect(687, 226, 73, 28), NO_INSET, NO_INSET);
    // The border goes through Design like any other size. Just its width and height are used, the
    // position being of no interest.
    const QRect frameInset = Design(0, 0, FRAME_BORDER, FRAME_BORDER);
    // Places a meter within its frame, counting from the frame's corner. Before any scaling, a cut
    // frame of 48 by 9 with 2 on each side leaves a meter of 44 by 5 at (2, 2).
    const auto inside = [&](QWidget *meter, const QRect &frame, int left, int right) {
        meter->setGeometry(left, frameInset.height(), frame.width() - left - right,
                           frame.height() - 2 * frameInset.height());
    };
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        // The controls of the two pages share one column and overlap: the threshold box covers 139
        // to 190 across and 219 to 263 down, the Listen switch 144 to 217 and 231 to 259. They
        // must not be shown together.
        const int x = BAND_STEP * b;
        PlaceSwitch(mRelease[size_t(b)], QRect(141 + x, 158, 45, 30), NO_INSET, NO_INSET);
        PlaceSwitch(mAboveBelow[size_t(b)], QRect(210 + x, 223, 46, 39), NO_INSET, NO_INSET);
        mPotMarks[size_t(b)]->setGeometry(Design(206 + x, 155, 53, 52));
        mCutBoost[size_t(b)]->setGeometry(Design(216 + x, 160, 34, 34));
        mThresholdBox[size_t(b)]->setGeometry(Design(139 + x, 219, 51, 44));
        GetListenSwitches()[size_t(b)]->setGeometry(Design(144 + x, 231, 73, 28));
        mFrequency[size_t(b)]->setGeometry(Design(144 + x, 161, 73, 28));
        mWidth[size_t(b)]->setGeometry(Design(144 + x, 196, 73, 28));
        // Relative to the threshold box, so no band offset is added. The meter ends at 46 across
        // and 39 down, inside the box's 51 by 44.
        mFocusMeter[size_t(b)]->setGeometry(Design(42, 5, 4, 34));
        const QRect cut = Design(140 + x, 207, 48, 9);
        mCutFrame[size_t(b)]->setGeometry(cut);
        inside(mCutMeter[size_t(b)], cut, frameInset.width(), frameInset.width());
        const QRect boost = Design(209 + x, 207, 48, 9);
        mBoostFrame[size_t(b)]->setGeometry(boost);
        inside(mBoostMeter[size_t(b)], boost, frameInset.width(), frameInset.width());
        mFade[size_t(b)]->setGeometry(Design(137 + x, 153, 123, 113));
    }
    LayoutThresholdMeters();
    mTrim->setGeometry(Design(676, 154, 60, 33));
    mThresholdPage->setGeometry(Design(30, 190, 73, 28));
    mFilterPage->setGeometry(Design(30, 230, 73, 28));
    // The tap meters share the line between them.
    const QRect single = Design(0, 0, 1, 1);
    const QRect left = Design(746, 137, 10, 59);
    mLeftFrame->setGeometry(left);
    // The frames touch at 756, and each meter leaves 1 unit on that side and 2 on the outer side.
    // The gap between the meters is then 2 units, as wide as the outer border, and each meter is
    // 10 - 2 - 1 = 7 wide.
    inside(mLeftMeter, left, frameInset.width(), single.width());
    const QRect right = Design(756, 137, 10, 59);
    mRightFrame->setGeometry(right);
    inside(mRightMeter, right, single.width(), frameInset.width());
    mLargeGraphBackground->setGeometry(Design(133, 3, 523, 266));
    LayoutGraph();
    mToggleArea->setGeometry(Design(0, 0, 130, 80));
}

// Switches between the small graph above the band controls and the large one over them. Small, it
// ends at 5 + 140 = 145, clear of the band columns that start at 153. Enlarged, its background
// spans 133 to 656 and 3 to 269, which covers the four columns and keeps presses from them.
void cDynamicEQ4ControlUnit::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mGraphEnlarged);
    // The width is 515 either way, so frequencies keep their columns and just the gain axis is
    // stretched. The new size makes the graph rebuild its grid and tables.
    mGraph->setGeometry(mGraphEnlarged ? Design(137, 5, 515, 262) : Design(137, 5, 515, 140));
}

// Kept apart from LayoutComponents because the place depends on the selected page. On the
// threshold page the meter stands at 192 to 207, between the threshold box ending at 190 and the
// above/below switch starting at 210. The filter page's boxes reach 217, so there it moves to 230.
void cDynamicEQ4ControlUnit::LayoutThresholdMeters()
{
    using namespace DynamicEQ4ControlUnitDetail;
    const bool filter = GetSelectedPage() != THRESHOLD_PAGE;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        mThresholdMeter[size_t(b)]->setGeometry(filter ? Design(230 + BAND_STEP * b, 174, 15, 73)
                                                       : Design(192 + BAND_STEP * b, 190, 15, 73));
}

// Gives page 0 while the container does not exist yet, and also when no listed button is selected,
// where indexOf returns -1.
UBYTE cDynamicEQ4ControlUnit::GetSelectedPage() const
{
    const int index = mPages != nullptr ? mPages->GetButtons().indexOf(mPages->GetSelectedButton()) : 0;
    return UBYTE(index < 0 ? 0 : index);
}

// Widths are bound here and not through BindControl because they show entries of a
// represented-data table, and the outer bands need a different table from the inner ones. Without
// an FX unit nothing is bound and no wrapper is stored for the band.
void cDynamicEQ4ControlUnit::BindWidth(int band)
{
    // The outer bands are shelves at their widest step.
    const bool outer = band == 0 || band == NUMBER_OF_BANDS - 1;
    const sRepresentedData *data = outer ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                                         : cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    cValueWidget *box = mWidth[size_t(band)];
    cFXUnit *unit = GetFXUnit();
    if (unit == nullptr)
        return;
    const UWORD index = UWORD(WIDTH_PARAM + band);
    // Control names count from 1 while parameter indices count from 0, the same index + 1 that
    // CreateControls passes to BindControl.
    const QByteArray name = ControlName(FXControlUnitProtocol::PARAM_CONTROL, index + 1);
    auto *wrapper = new cUserControlDataRepresenter(box, name.constData(), data, GetExternalControllerManager(),
                                                    cUserControl::LINEAR, true, nullptr);
    // Held in a local string so that the pointer from c_str() stays valid for both links.
    const std::string target = unit->GetFXCCNameToLinkTo(index);
    wrapper->LinkRange(target.c_str(), unit->GetFXCCRangeParamToLinkTo(index), 0);
    wrapper->Link(target.c_str(), unit->GetFXCCValueParamToLinkTo(index), 0, true);
    // The box and the band's width slot listen to the same interpreter, so the number shown and
    // the graph change together.
    box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    mWidthWrappers[size_t(band)] = wrapper;
}

// Asks the system builder to link the repeater's gain points to the graph's meter object, one
// method per band: bands 0 to 3 arrive on methods 256 to 259. These are the points the cut and
// boost meters read, so the bars and the dynamic curve show the same gain. With no FX unit or no
// system builder, no links are made.
void cDynamicEQ4ControlUnit::LinkGraphMeters()
{
    if (GetFXUnit() == nullptr || gSystemBuilder == nullptr)
        return;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        sParameterLinkingCommand command;
        // Both paths are the same for the four bands, so a failure ends the whole loop: the next
        // band would fail in the same way.
        if (!command.SetSourcePath(RTAControlProtocol::METERING_REPEATER_NAME) ||
            !command.SetDestinationPath(mGraphMeterName.constData()))
            return;
        command.mSourceParam = cMeteringUtility::GetParamPoint(GAIN_METER_TYPE + b, GetFXUnit()->GetNumber());
        command.mDestParam = UWORD(GRAPH_METER_METHOD + b);
        command.mDataGram = 0;
        command.mSync = 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

// Wrappers are stored just for the parameters the graph draws from a value: direction, cut/boost,
// threshold, frequency and width. Band In and Bypass are followed through their switches' own
// signals, and side chain, release and trim have no part in the graph.
void cDynamicEQ4ControlUnit::CreateControls()
{
    const auto absolute = cUserControl::LINEAR;
    const auto bind = [&](cUserControl *control, UWORD index) { return BindControl(control, index, index + 1, absolute); };
    bind(mSideChain, SIDE_CHAIN_PARAM);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        bind(mBandIn[size_t(b)], UWORD(BAND_IN_PARAM + b));
    bind(mBypass, BYPASS_PARAM);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        bind(mRelease[size_t(b)], UWORD(RELEASE_PARAM + b));
        mAboveBelowWrappers[size_t(b)] = bind(mAboveBelow[size_t(b)], UWORD(ABOVE_BELOW_PARAM + b));
        mCutBoostWrappers[size_t(b)] = bind(mCutBoost[size_t(b)], UWORD(CUT_BOOST_PARAM + b));
        mThresholdWrappers[size_t(b)] = bind(mThresholdBox[size_t(b)], UWORD(THRESHOLD_PARAM + b));
        mFrequencyWrappers[size_t(b)] = bind(mFrequency[size_t(b)], UWORD(FREQUENCY_PARAM + b));
        BindWidth(b);
    }
    bind(mTrim, TRIM_PARAM);
    LinkGraphMeters();
}

// The slots take no band argument, so the tables of member pointers turn a loop index into the
// slot for that band. Entry b of each table must be the slot of band b.
void cDynamicEQ4ControlUnit::ConnectSignalsAndInitStates()
{
    using U = cDynamicEQ4ControlUnit;
    connect(mToggleArea, &cTransparentMouseWidget::Pressed, this, &U::ToggleGraphMode);
    void (U::*const block[NUMBER_OF_BANDS])() = {&U::BlockBand0, &U::BlockBand1, &U::BlockBand2, &U::BlockBand3};
    void (U::*const aboveBelow[NUMBER_OF_BANDS])() = {&U::Band0AboveBelowChanged, &U::Band1AboveBelowChanged,
                                                      &U::Band2AboveBelowChanged, &U::Band3AboveBelowChanged};
    void (U::*const cutBoost[NUMBER_OF_BANDS])() = {&U::Band0CutBoostChanged, &U::Band1CutBoostChanged,
                                                    &U::Band2CutBoostChanged, &U::Band3CutBoostChanged};
    void (U::*const frequency[NUMBER_OF_BANDS])() = {&U::Band0FrequencyChanged, &U::Band1FrequencyChanged,
                                                     &U::Band2FrequencyChanged, &U::Band3FrequencyChanged};
    void (U::*const width[NUMBER_OF_BANDS])() = {&U::Band0WidthChanged, &U::Band1WidthChanged,
                                                 &U::Band2WidthChanged, &U::Band3WidthChanged};
    void (U::*const threshold[NUMBER_OF_BANDS])() = {&U::Band0ThresholdChanged, &U::Band1ThresholdChanged,
                                                     &U::Band2ThresholdChanged, &U::Band3ThresholdChanged};
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        connect(mBandIn[size_t(b)], &cUserControlSwitch::StateChangedSignal, this, block[b]);
    // Bypass also runs the block slot of each band, since a band's state depends on both switches.
    // Qt calls slots in the order they were connected, so the four bands are handled before
    // Bypass() itself.
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, block[b]);
    connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, &U::Bypass);
    // Skips a parameter without a wrapper or interpreter, as happens to the widths when the panel
    // has no FX unit.
    const auto follow = [this](cUserControlDriverWrapper *wrapper, void (U::*slot)()) {
        if (wrapper != nullptr && wrapper->GetValueInterpreter() != nullptr)
            connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, slot);
    };
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        follow(mAboveBelowWrappers[size_t(b)], aboveBelow[b]);
        follow(mCutBoostWrappers[size_t(b)], cutBoost[b]);
        follow(mFrequencyWrappers[size_t(b)], frequency[b]);
        follow(mWidthWrappers[size_t(b)], width[b]);
        follow(mThresholdWrappers[size_t(b)], threshold[b]);
    }

    // The display in step with the values there are now.
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        BlockBand(b);
    // Follows the four BlockBand calls, the same order as when the Bypass switch changes.
    Bypass();
    // Signals tell of later changes only, so each kind of value is pushed once by hand. Without
    // this the graph would keep its default band settings until a parameter moved.
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        AboveBelowChanged(b);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        CutBoostChanged(b);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        FrequencyChanged(b);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        WidthChanged(b);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        ThresholdChanged(b);
}

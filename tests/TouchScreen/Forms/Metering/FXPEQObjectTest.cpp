// The FX return PEQ panel rendered offscreen over the UI channel model, on a
// running core with stand-ins for the rack's FX return PEQ relays and the
// metering repeater: its layout at two scales and the names of its drivers,
// the links both ways, the graph and parameter views and what they release
// from the external controller, the band-type buttons, relinking with
// SetFXUnit, and where the meters are linked.
#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/PEQPageFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace FXPEQObjectTestDetail
{
namespace E = ParametricEQProtocol;

// Parameter numbers on a unit's relay. Each is used both for a value the relay sends to the panel
// and for an edit the panel sends back.
constexpr UWORD BYPASS = 0x1000;
constexpr UWORD LF_GAIN = 0x1006;
constexpr UWORD HM_FREQUENCY = 0x100C;
constexpr UWORD LF_TYPE = 0x1012;
constexpr UWORD HF_TYPE = 0x1015;
constexpr UWORD LF_RANGE = 0x101E;

// The relay name for a unit counted from 0; the name itself counts from 1 and starts with the
// discovery prefix. Build registers the relays under these names, so the panel's links can find
// them.
std::string IntermediateName(int unit)
{
    return QString::asprintf(E::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME, cDiscovery::NamePrefix().c_str(), unit + 1)
        .toStdString();
}

// Looks an object up by its registered name, with the poll lock held for the search. Null means
// that no such object exists.
cNetObject *Find(const std::string &name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name.c_str());
}

// The same mapping from meter point to parameter that Build uses to size the repeater.
UWORD MeterParameter(const sMeterPoint &point)
{
    return cMeteringUtility::GetParamPoint(point);
}

// Number of listeners linked to one parameter of an object, which must not be null. This is how
// the tests see that links were made, removed, or made twice.
int Listeners(cNetObject *object, UWORD method)
{
    cSyscallPollLocker lock;
    return object->GetNumberOfInformListItems(method);
}

// Lets the drivers tick a few times, as they do while the panel is up.
void LetTick()
{
    // A failed tick returns from this helper only, so callers that must stop as well wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
}

// Ticks the core before each look at the condition. Edits made on a control go out on a driver's
// tick, so waiting for one needs this form. Values sent by a relay are waited for with the plain
// Until.
bool UntilTicked(const std::function<bool()> &condition)
{
    return cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return condition();
    });
}
} // namespace FXPEQObjectTestDetail

// What every case here needs: the channel model at a scale, the switch
// images, a host form of the unified screen with an external controller
// manager of its own, the relays of FX units 1 and 2 and the repeater.
class cFXPEQObjectFixture
{
protected:
    // The order counts: the model sets the scale and the channels, the host needs the control data
    // record, and the relays and the repeater must exist before a panel is made and tries to link
    // to them.
    void Build(double scale)
    {
        mModel = std::make_unique<cTouchScreenModel>(scale);
        mImages = std::make_unique<cFormTestSwitchImages>();
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        const sInputConfigurationSettings input;
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 2, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        // The record points at mExternal, and the host is built on the record's address, so both
        // are members of the fixture and outlive the host.
        mRecord = {&mExternal, int(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT), TOUCHSCREEN_UNIFIED, nullptr};
        mHost = std::make_unique<cFormBase>(cControlData(&mRecord), nullptr);
        mHost->resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 560).size());
        namespace E = ParametricEQProtocol;
        cChannel *channel = cTouchScreenModel::Channel(FX_RETURN_CHANNEL, 1);
        ASSERT_NE(channel, nullptr);
        {
            cSyscallPollLocker lock;
            const UWORD parameters = E::IntermediateParameterCount(E::FX_RETURN_BANDS);
            // Only units 0 and 1 get a relay, so these are the units whose links a test can count
            // and feed.
            for (int unit = 0; unit < 2; ++unit)
                mRelays.emplace_back(
                    std::make_unique<cUnitStandIn>(FXPEQObjectTestDetail::IntermediateName(unit).c_str(), parameters));
            // Finds the highest parameter among the four meter points of the second unit, pre and
            // post EQ with left and right each. The repeater gets just enough parameters to reach
            // it: a highest one at PARAMETER_BASE + 9 would make ten.
            UWORD last = 0;
            for (const sMeterPoint &point :
                 {channel->GetFXUnitPreEQMeterPoint(), channel->GetFXUnitPostEQMeterPoint()})
                for (const sMeterPoint &side : {point, point.GetRHSMeterPoint()})
                    last = std::max(last, cMeteringUtility::GetParamPoint(side));
            mRepeater = std::make_unique<cUnitStandIn>(cGUIMeteringUtility::METERING_REPEATER_NAME,
                                                       UWORD(last - PARAMETER_BASE + 1));
        }
    }
    // The panel goes before the host that is its parent; the other way round, the host would
    // delete it and mPanel would delete it again. The relays follow once nothing is linked to them
    // any more, and the model goes last.
    void TearDownAll()
    {
        mPanel.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mRelays.clear();
            mRepeater.reset();
        }
        mImages.reset();
        mModel.reset();
    }
    // The rack panel of `unit`, shown on the host, with its links settled.
    void MakePanel(UBYTE unit)
    {
        mPanel = std::make_unique<cFXPEQObject>(mHost.get(), unit);
        ShowPanel();
    }
    void ShowPanel()
    {
        mHost->show();
        // Only the top left corner is used here, so the width and height of 1 do not matter.
        mPanel->move(cQVTScreenScaling::GetScaledGeometry(45, 160, 1, 1).topLeft());
        // Two different calls: Show() is the panel's own and brings back its view, show() is Qt's
        // and makes the widget visible. The host is shown first, as a child only becomes visible
        // with its parent.
        mPanel->Show();
        mPanel->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        // The drivers' first tick only learns their controls' states.
        ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
    }
    // Valid for units 0 and 1 only.
    cUnitStandIn &Relay(int unit) { return *mRelays[size_t(unit)]; }
    const PEQBandControls::sBandFields &Band(int band) const { return mPanel->GetBand(band); }
    // The states of one side's three type buttons from top to bottom, side 0 for the low band and
    // 1 for the high one. {0, 0, 1} means that only the third is lit.
    std::vector<int> Lit(int side) const
    {
        std::vector<int> lit;
        for (cSwitchWidget *button : mPanel->GetTypeControls(side).mButtons)
            lit.push_back(button->GetState());
        return lit;
    }
    // Every value box, band by band.
    std::vector<cValueWidget *> Boxes() const
    {
        // Four bands with three boxes each, so twelve entries.
        std::vector<cValueWidget *> boxes;
        for (int band = 0; band < cFXPEQObject::NUMBER_OF_BANDS; ++band)
            for (cValueWidget *box : Band(band).Fields())
                boxes.push_back(box);
        return boxes;
    }
    // Attaches a box to the external controller as a touch would.
    void Attach(cValueWidget *box)
    {
        // The name and range are of no account to these tests; what counts is that the box becomes
        // the controller's current widget. The assertion makes sure of it, so a later null really
        // means that the panel let go.
        mExternal.ConnectWidget(box, "box", PARAMETER_BASE, PARAMETER_BASE + 2,
                                cExternalControllerManagerBase::ABSOLUTE_VALUE);
        ASSERT_EQ(mExternal.GetCurrentWidget(), box);
    }

    // Members are destroyed from the last to the first, so the declaration order matches
    // TearDownAll: the panel before the host, and the host before the record and controller it was
    // built on.
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    cExternalControllerManagerBase mExternal;
    cControlData::cControlDataInternal mRecord{};
    std::unique_ptr<cFormBase> mHost;
    std::vector<std::unique_ptr<cUnitStandIn>> mRelays;
    std::unique_ptr<cUnitStandIn> mRepeater;
    std::unique_ptr<cFXPEQObject> mPanel;
};

// Scale 1 with the panel on unit 0, which goes by the name "FX 1".
class FXPEQObjectTest : public testing::Test, public cFXPEQObjectFixture
{
protected:
    void SetUp() override
    {
        Build(1.0);
        MakePanel(0);
    }
    void TearDown() override { TearDownAll(); }
};

// The same panel, built once for each scale under test.
class FXPEQObjectLayoutTest : public testing::TestWithParam<double>, public cFXPEQObjectFixture
{
protected:
    void SetUp() override
    {
        Build(GetParam());
        MakePanel(0);
    }
    void TearDown() override { TearDownAll(); }
    // Rectangles go through the program's own scaling, so the tests expect the same rounding as
    // the panel's. The single-length form below is for margins around a rectangle that is already
    // scaled.
    static QRect S(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
    static int S(int design) { return int(design * cScreenScaling::GetScalingFactor()); }
};

// Checks places relative to each parent. The columns do not overlap: the low type column ends at
// 113 + 56 = 169, the bands run from 180 to 480 + 90 = 570, and the high type column starts at
// 580.
TEST_P(FXPEQObjectLayoutTest, ThePanelHasItsSizeColumnsBoxesGraphSwitchesAndMetersWhereTheyBelong)
{
    EXPECT_EQ(mPanel->size(), S(0, 0, 700, 256).size());
    EXPECT_EQ(mPanel->minimumSize(), mPanel->maximumSize()) << "fixed";
    EXPECT_EQ(mPanel->GetMainPanel()->geometry(), S(5, 5, 690, 246));
    EXPECT_EQ(mPanel->GetMainPanel()->GetStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    const int columns[4] = {180, 280, 380, 480};
    const int rows[3] = {15, 70, 125};
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        EXPECT_EQ(mPanel->GetBandColumn(band)->geometry(), S(columns[band], 33, 90, 180));
        const std::array<cValueWidget *, 3> boxes = Band(band).Fields();
        for (int row = 0; row < 3; ++row)
        {
            // The geometry below is relative to the band's column, so the parent has to be right
            // for the numbers to mean anything.
            EXPECT_EQ(boxes[size_t(row)]->parentWidget(), mPanel->GetBandColumn(band));
            EXPECT_EQ(boxes[size_t(row)]->geometry(), S(5, rows[row], 80, 40)) << row;
            EXPECT_EQ(boxes[size_t(row)]->minimumSize(), boxes[size_t(row)]->maximumSize()) << row;
        }
        // The gain's highlight covers the box with 5 to spare on every side.
        cCPRHighlightWidget *highlight = mPanel->GetGainHighlight(band);
        // Relies on the four gain targets following one another in band order, from low to high.
        EXPECT_EQ(highlight->GetTarget(), CPR_TARGET_FX_PEQ_LF_GAIN + band);
        EXPECT_EQ(highlight->parentWidget(), mPanel->GetBandColumn(band));
        // At scale 1 the gain box is at (5, 125) with 80 by 40, so its highlight is at (0, 120)
        // with 90 by 50 and just fills the width of the column.
        EXPECT_EQ(highlight->geometry(), boxes[2]->geometry().adjusted(-S(5), -S(5), S(5), S(5)));
        EXPECT_EQ(highlight->GetLockedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, 0}));
    }
    for (int side = 0; side < 2; ++side)
    {
        SCOPED_TRACE(side);
        EXPECT_EQ(mPanel->GetTypeColumn(side)->geometry(), S(side == 0 ? 113 : 580, 33, 56, 180));
        const PEQBandControls::sTypeControls &types = mPanel->GetTypeControls(side);
        // The switch holds the type but is never seen; the three buttons stand in its place and
        // show its state. It keeps a geometry all the same.
        EXPECT_TRUE(types.mSwitch->isHidden());
        EXPECT_EQ(types.mSwitch->geometry(), S(5, 15, 46, 106));
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(types.mButtons[size_t(type)]->geometry(), S(5, rows[type], 46, 40)) << type;
    }
    // Widgets of the library keep their names without the member "m".
    EXPECT_EQ(mPanel->GetTypeControls(0).mButtons[2]->objectName(), "LFHPassSwitch");
    EXPECT_EQ(mPanel->GetTypeControls(1).mButtons[2]->objectName(), "HFLPassSwitch");
    EXPECT_EQ(mPanel->GetGraph()->geometry(), S(125, 10, 500, 226));
    EXPECT_EQ(mPanel->GetGraph()->GetMode(), cParametricWidget::PEQ_MODE_FOUR_BANDS);
    EXPECT_EQ(mPanel->GetGraphHighlight()->objectName(), "CPRParametricHighlightWidget");
    EXPECT_EQ(mPanel->GetGraphHighlight()->size(), mPanel->GetGraph()->size());
    EXPECT_EQ(mPanel->GetGraphHighlight()->GetTarget(), CPR_TARGET_FX_PEQ);
    EXPECT_EQ(mPanel->GetGraphModeSwitch()->geometry(), S(14, 14, 55, 30));
    EXPECT_EQ(mPanel->GetSwitchHighlight()->objectName(), "CPRGraphSwitchHighlightWidget");
    EXPECT_EQ(mPanel->GetSwitchHighlight()->geometry(),
              mPanel->GetGraphModeSwitch()->geometry().adjusted(-S(8), -S(8), S(8), S(8)));
    EXPECT_EQ(mPanel->GetInOutSwitch()->geometry(), S(14, 108, 55, 30));
    EXPECT_EQ(mPanel->GetInMeter()->geometry(), S(83, 17, 16, 212));
    EXPECT_EQ(mPanel->GetOutMeter()->geometry(), S(650, 17, 16, 212));
    EXPECT_EQ(mPanel->GetPermissionBlock()->GetPermission(), PERMISSION_26_FX_PARAMETERS);
    // The parameter view at first: the columns show, the graph does not.
    EXPECT_FALSE(mPanel->GetGraph()->isVisible());
    EXPECT_TRUE(Band(1).mWidth->isVisible());
    EXPECT_EQ(mPanel->GetGraphModeSwitch()->GetLabelText(), "Graph");

    // What a user sees: the panel's border where the main panel begins, and
    // nothing drawn in the transparent margin around it.
    const QImage image = mPanel->grab().toImage();
    // The main panel begins at 5, or 6 at scale 1.25, so the pixel at (1, 1) lies in the margin
    // and must be fully transparent.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPEQObjectLayoutTest, testing::Values(1.0, 1.25));

// Looks up a sample of the names in the registry, then makes a panel that is named after its host
// instead of a unit.
TEST_F(FXPEQObjectTest, EveryDriverIsNamedAfterTheScreenAndTheUnitFromOne)
{
    const std::vector<std::string> names = {
        "Un FX 1 PEQ Graph Widget",          "Un FX 1 PEQ In Out Switch",
        "Un FX 1 PEQ LF Freq TFT Edit Box",  "Un FX 1 PEQ LM Width TFT Edit Box",
        "Un FX 1 PEQ HM Gain TFT Edit Box",  "Un FX 1 PEQ HF Freq TFT Edit Box",
        "Un FX 1 PEQ Low Shelf Switch",      "Un FX 1 PEQ High Shelf Switch",
        "Un FX 1 PEQ Low Shelf Visibility Manager", "Un FX 1 PEQ High Shelf Visibility Manager"};
    for (const std::string &name : names)
        EXPECT_NE(FXPEQObjectTestDetail::Find(name), nullptr) << name;
    // The meters' drivers carry the stereo suffixes after the meter's name.
    EXPECT_TRUE(mPanel->GetInMeterDriver()->GetLeftAudioObjectName().startsWith("Un FX 1 PEQ In Meter"));
    EXPECT_TRUE(mPanel->GetOutMeterDriver()->GetRightAudioObjectName().startsWith("Un FX 1 PEQ Out Meter"));
    EXPECT_EQ(mPanel->GetPanelName(), "FX 1");
    EXPECT_EQ(mPanel->GetFXUnit(), 0);
    EXPECT_EQ(mPanel->GetChannel(), cTouchScreenModel::Channel(FX_RETURN_CHANNEL, 0));

    // A host's panel takes the host's name and has no unit, and so no links.
    cFXPEQObject named(mHost.get(), "Insert A");
    EXPECT_EQ(named.GetPanelName(), "Insert A FX");
    EXPECT_EQ(named.GetFXUnit(), cFXPEQObject::NO_UNIT);
    EXPECT_EQ(named.GetChannel(), nullptr);
    EXPECT_TRUE(named.isHidden());
    EXPECT_NE(FXPEQObjectTestDetail::Find("Un Insert A FX PEQ HF Gain TFT Edit Box"), nullptr);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Had the second panel linked itself to unit 1 by mistake, the count would be above 2.
    EXPECT_EQ(FXPEQObjectTestDetail::Listeners(&Relay(0), FXPEQObjectTestDetail::LF_GAIN), 2)
        << "only the first panel's box and graph";
}

// Follows one gain in both directions and checks at each end that its neighbours, another band and
// another unit, are left alone.
TEST_F(FXPEQObjectTest, TheRelaysGainReachesBoxAndGraphAndAnEditGoesBackToTheRelay)
{
    using namespace FXPEQObjectTestDetail;
    // The word has 0 dB at 0x8000 and 256 steps to a dB: 0x8600 is 0x600 = 1536 above it, and 1536
    // / 256 = 6. The graph holds the same gain as an offset from 0 dB, 0x0600.
    Relay(0).SendWord(LF_GAIN, 0x8600); // +6 dB
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Band(0).mGain->GetText().contains("6.0"); }))
        << qPrintable(Band(0).mGain->GetText());
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetGraph()->GetGraphGain(0) == 0x0600; }));
    EXPECT_FALSE(Band(1).mGain->GetText().contains("6.0")) << "the LM box keeps its gain";

    // Forgets what the relay has received so far, so a gain message found afterwards comes from
    // the edit on the next line.
    Relay(0).Clear();
    Band(0).mGain->SetCurrentPos(0.25f);
    EXPECT_TRUE(UntilTicked([&] { return !Relay(0).ReceivedWithMethod(LF_GAIN).empty(); }));
    EXPECT_TRUE(Relay(1).ReceivedWithMethod(LF_GAIN).empty()) << "unit 2's relay is not this panel's";
}

// The band boxes are sliders: under the figure a bar shows where the value
// sits in its range, so the lowest and the highest gain draw that strip
// differently while the figure above it is all that a plain box changes.
TEST_F(FXPEQObjectTest, TheBandBoxesDrawTheValuesPositionAsASliderBar)
{
    using namespace FXPEQObjectTestDetail;
    // The style is checked on every box, but the drawing only on the low band's gain.
    for (cValueWidget *box : Boxes())
        EXPECT_EQ(box->GetDisplayStyle(), cValueWidgetBase::SLIDER) << qPrintable(box->objectName());
    // The program's artwork, as it draws the boxes.
    struct sDrawing
    {
        // The order of the members matters: the old drawing utility is saved before the
        // constructor puts this one in its place. The destructor puts the old one back, also when
        // an assertion ends the test early, so later tests do not draw with an object that is
        // gone.
        cProjectDrawingUtility mDrawing;
        cDrawingUtility *mKept = gDrawingUtility;
        sDrawing() { gDrawingUtility = &mDrawing; }
        ~sDrawing() { gDrawingUtility = mKept; }
    } drawing;
    cValueWidget *gain = Band(0).mGain;
    const auto strip = [&] {
        const QImage image = gain->grab().toImage();
        // Keeps the lowest fifth of the box: of an image 40 high, the 8 rows from 32 on. The
        // figure sits above it, so a difference in the strip comes from the bar.
        const int top = image.height() * 4 / 5;
        return image.copy(0, top, image.width(), image.height() - top);
    };
    // 0x7100 is 0x0F00 = 15 * 256 below the 0 dB word of 0x8000, and 0x8F00 is as far above it.
    Relay(0).SendWord(LF_GAIN, 0x7100); // -15 dB, the bottom of the range
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return gain->GetText().contains("-15.0"); }))
        << qPrintable(gain->GetText());
    const QImage lowest = strip();
    Relay(0).SendWord(LF_GAIN, 0x8F00); // +15 dB, the top
    // "-15.0" contains "15.0" too, so without the check for the minus sign the old text would end
    // the wait at once and the strip could be the old one.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return gain->GetText().contains("15.0") && !gain->GetText().contains("-"); }))
        << qPrintable(gain->GetText());
    EXPECT_NE(strip(), lowest);
}

// Sends each kind of value from the relay and looks for it at every control that should follow it,
// box and graph alike.
TEST_F(FXPEQObjectTest, FrequencyRangesBypassAndTypesReachTheirControls)
{
    using namespace FXPEQObjectTestDetail;
    // The ranges the boxes have before any relay has sent one.
    EXPECT_EQ(Band(0).mFrequencyDriver->GetControllerRangeLower(), 10699);
    EXPECT_EQ(Band(3).mFrequencyDriver->GetControllerRangeUpper(), 56622);
    // The first two words are the limits, high byte first: 0x2EE0 is 12000 and 0x4E20 is 20000.
    // One more byte follows them.
    Relay(0).Send(LF_RANGE, {0x2E, 0xE0, 0x4E, 0x20, 0x00}); // 12000 to 20000
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return Band(0).mFrequencyDriver->GetControllerRangeLower() == 12000 &&
               Band(0).mFrequencyDriver->GetControllerRangeUpper() == 20000;
    }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetGraph()->GetFreqRangeMin(0) == 12000; }));
    EXPECT_EQ(Band(1).mFrequencyDriver->GetControllerRangeLower(), 14420) << "the LM box keeps its range";

    Relay(0).SendWord(HM_FREQUENCY, 40000);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetGraph()->GetGraphFreq(2) == 40000; }));

    // Bypassed: the inverted switch reads "Out".
    Relay(0).Send(BYPASS, {1});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetInOutSwitch()->GetLabelText() == "Out"; }));
    Relay(0).Send(BYPASS, {0});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetInOutSwitch()->GetLabelText() == "In"; }));

    // The engine's high pass on the low band, low pass on the high band.
    Relay(0).Send(LF_TYPE, {PEQ_HIGH_PASS});
    Relay(0).Send(HF_TYPE, {PEQ_LOW_PASS});
    // Both filters light the third button of their side, although the engine's type is a different
    // one on each.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Lit(0) == std::vector<int>{0, 0, 1}; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Lit(1) == std::vector<int>{0, 0, 1}; }));
    // A pass filter leaves only the frequency to set, so the boxes that no longer apply are
    // hidden. isHidden looks at the box's own state, whatever view the panel is in.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Band(0).mGain->isHidden() && Band(3).mWidth->isHidden(); }));
    EXPECT_FALSE(Band(0).mFrequency->isHidden());
    // The visibility manager works with the engine's type, not with the position of the button.
    EXPECT_EQ(mPanel->GetVisibility(0)->GetManager()->GetState(), PEQ_HIGH_PASS);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetGraph()->GetEQType(3) == PEQ_LOW_PASS; }));
}

// The button's position and the engine's type are two different numbers. The second button puts
// the hidden switch at 1, while the type that goes to the relay for a bell is 0.
TEST_F(FXPEQObjectTest, ATypeButtonSetsTheHiddenSwitchLightsAloneAndSendsTheEngineType)
{
    using namespace FXPEQObjectTestDetail;
    EXPECT_EQ(Lit(0), (std::vector<int>{1, 0, 0}));
    QTest::mouseClick(mPanel->GetTypeControls(0).mButtons[1], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(mPanel->GetTypeControls(0).mSwitch->GetState(), 1);
    EXPECT_EQ(Lit(0), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Lit(1), (std::vector<int>{1, 0, 0})) << "the high band is left alone";
    // The engine's bell is type 0.
    EXPECT_TRUE(UntilTicked([&] { return Relay(0).Got(LF_TYPE, {PEQ_BELL}); }));

    // The same on the high band, where the third position has to be sent as a low pass.
    QTest::mouseClick(mPanel->GetTypeControls(1).mButtons[2], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Lit(1), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(UntilTicked([&] { return Relay(0).Got(HF_TYPE, {PEQ_LOW_PASS}); }));

    // The lit button again: nothing changes and nothing is sent.
    ASSERT_NO_FATAL_FAILURE(LetTick());
    Relay(0).Clear();
    QTest::mouseClick(mPanel->GetTypeControls(0).mButtons[1], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // A message would leave on a tick, so without these ticks the empty list would prove nothing.
    ASSERT_NO_FATAL_FAILURE(LetTick());
    EXPECT_EQ(Lit(0), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(Relay(0).ReceivedWithMethod(LF_TYPE).empty());
}

// The buttons can only give 0 to 2, so the slots are called by name with 3, the first value past
// the end, and with 200. A direct connection runs the slot before the call returns, so the trace
// can be counted on the next line.
TEST_F(FXPEQObjectTest, ATypeOutsideShelfBellAndPassIsTracedAndChangesNothing)
{
    cTraceCollector traces;
    QMetaObject::invokeMethod(mPanel.get(), "LFTypeChangedPressed", Qt::DirectConnection, Q_ARG(UBYTE, 3));
    EXPECT_EQ(traces.Count("Unhandled LF Type: 3"), 1);
    EXPECT_EQ(Lit(0), (std::vector<int>{1, 0, 0}));
    QMetaObject::invokeMethod(mPanel.get(), "HFTypeChangedPressed", Qt::DirectConnection, Q_ARG(UBYTE, 200));
    EXPECT_EQ(traces.Count("Unhandled HF Type: 200"), 1);
    EXPECT_EQ(Lit(1), (std::vector<int>{1, 0, 0}));
}

// The external controller holds one widget at a time, so each of the twelve boxes has to be
// attached and released in a round of its own. A box the panel forgot would show up by its index.
TEST_F(FXPEQObjectTest, TheGraphViewAndHidingReleaseEveryBoxAndShowReturnsToTheLastView)
{
    const std::vector<cValueWidget *> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 12u);
    // Each box in turn is let go when the graph view comes up.
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Back to the parameter view first, so that the change to 1 below is a real one in every
        // round.
        mPanel->GetGraphModeSwitch()->SetState(0);
        ASSERT_NO_FATAL_FAILURE(Attach(boxes[i]));
        mPanel->GetGraphModeSwitch()->SetState(1);
        EXPECT_EQ(mExternal.GetCurrentWidget(), nullptr);
    }
    EXPECT_TRUE(mPanel->GetGraph()->isVisible());
    EXPECT_FALSE(mPanel->GetBandColumn(0)->isVisible());
    EXPECT_FALSE(mPanel->GetTypeColumn(1)->isVisible());
    EXPECT_EQ(mPanel->GetGraphModeSwitch()->GetLabelText(), "Param");

    // Hidden from the parameter view, every box is let go as well.
    mPanel->GetGraphModeSwitch()->SetState(0);
    EXPECT_FALSE(mPanel->GetGraph()->isVisible());
    EXPECT_TRUE(mPanel->GetBandColumn(3)->isVisible());
    // Hide must release the boxes by itself here, as the view does not change.
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        ASSERT_NO_FATAL_FAILURE(Attach(boxes[i]));
        mPanel->Hide();
        EXPECT_EQ(mExternal.GetCurrentWidget(), nullptr) << i;
        mPanel->Show();
    }
    // Checks with isHidden that each part was hidden for itself. isVisible would be false for all
    // of them as soon as the panel is hidden.
    mPanel->Hide();
    EXPECT_TRUE(mPanel->isHidden());
    EXPECT_TRUE(mPanel->GetInOutSwitch()->isHidden());
    EXPECT_TRUE(mPanel->GetInMeter()->isHidden());
    EXPECT_TRUE(mPanel->GetOutMeter()->isHidden());
    EXPECT_TRUE(mPanel->GetGraph()->isHidden());
    EXPECT_TRUE(mPanel->GetBandColumn(0)->isHidden());
    EXPECT_TRUE(mPanel->GetTypeColumn(0)->isHidden());
    EXPECT_FALSE(mPanel->GetGraphModeSwitch()->isHidden()) << "the switch stays for the next Show";

    // Show comes back to the view last chosen: the graph.
    mPanel->GetGraphModeSwitch()->SetState(1);
    mPanel->Hide();
    // Attached while the panel is hidden, so the release seen below can only come from Show.
    ASSERT_NO_FATAL_FAILURE(Attach(boxes[0]));
    mPanel->Show();
    EXPECT_EQ(mExternal.GetCurrentWidget(), nullptr) << "Show drops the external controller's widget";
    EXPECT_TRUE(mPanel->isVisible());
    EXPECT_TRUE(mPanel->GetGraph()->isVisible());
    EXPECT_TRUE(mPanel->GetOutMeter()->isVisible());
    EXPECT_FALSE(mPanel->GetBandColumn(2)->isVisible());
}

// Compares listener counts on both relays around each change of unit, for the same unit, another
// one and one that does not exist. Links left behind would show as a count that is too high.
TEST_F(FXPEQObjectTest, SetFXUnitRemovesEveryLinkAndMakesThemAgain)
{
    using namespace FXPEQObjectTestDetail;
    const std::vector<UWORD> parameters = {BYPASS, LF_GAIN, HM_FREQUENCY, LF_TYPE, HF_TYPE, LF_RANGE};
    // Box or switch, graph, and for the types the visibility driver.
    const std::vector<int> expected = {2, 2, 2, 3, 3, 2};
    for (size_t i = 0; i < parameters.size(); ++i)
        EXPECT_EQ(Listeners(&Relay(0), parameters[i]), expected[i]) << std::hex << parameters[i];

    // The same unit again: removed and made again, so each parameter has its
    // listeners once, and each is synced afresh.
    const size_t syncs = Relay(0).mSyncs.size();
    mPanel->SetFXUnit(0);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (size_t i = 0; i < parameters.size(); ++i)
        EXPECT_EQ(Listeners(&Relay(0), parameters[i]), expected[i]) << std::hex << parameters[i];
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        // The list of syncs is read under the poll lock, since the core may be adding to it
        // meanwhile.
        cSyscallPollLocker lock;
        return Relay(0).mSyncs.size() > syncs;
    }));

    // Another unit: the first relay loses every listener, the second gains them.
    mPanel->SetFXUnit(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        EXPECT_EQ(Listeners(&Relay(0), parameters[i]), 0) << std::hex << parameters[i];
        EXPECT_EQ(Listeners(&Relay(1), parameters[i]), expected[i]) << std::hex << parameters[i];
    }
    // The channel and the highlights' locked channel have to move with the unit, not only the
    // relay links.
    EXPECT_EQ(mPanel->GetChannel(), cTouchScreenModel::Channel(FX_RETURN_CHANNEL, 1));
    EXPECT_EQ(mPanel->GetGainHighlight(2)->GetLockedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, 1}));
    // 0x7A00 is 0x600 below 0x8000, so -6 dB. That it reaches the box proves the new links carry
    // values and are not merely listed.
    Relay(1).SendWord(LF_GAIN, 0x7A00); // -6 dB
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Band(0).mGain->GetText().contains("-6.0"); }))
        << qPrintable(Band(0).mGain->GetText());

    // A unit past the sixteenth is refused and the links stay.
    cTraceCollector traces;
    // Units run from 0 to 15, so 16 is the first one refused. It is traced, and the panel stays on
    // unit 1 with its links.
    mPanel->SetFXUnit(16);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count("no FX unit 16"), 1);
    EXPECT_EQ(mPanel->GetFXUnit(), 1);
    EXPECT_EQ(Listeners(&Relay(1), LF_GAIN), 2);
}

// Each of the four meters must listen to its own point and no other. A level is sent to one point
// at a time and all four meters are read, first on unit 1 and then, after a change of unit, on
// unit 2.
TEST_F(FXPEQObjectTest, TheMetersFollowTheReturnsPreAndPostEQPointsOfTheUnit)
{
    using namespace FXPEQObjectTestDetail;
    cStereoReadyMeterContainer *in = mPanel->GetInMeter();
    cStereoReadyMeterContainer *out = mPanel->GetOutMeter();
    EXPECT_TRUE(mPanel->GetInMeterDriver()->IsStereo());
    EXPECT_TRUE(mPanel->GetOutMeterDriver()->IsStereo());
    struct sCase
    {
        const char *mName;
        bool mPostEQ;
        bool mRight;
        cMeterWidget *mMeter;
    };
    const std::vector<sCase> cases = {{"pre-EQ left", false, false, in->GetLeftMeter()},
                                      {"pre-EQ right", false, true, in->GetRightMeter()},
                                      {"post-EQ left", true, false, out->GetLeftMeter()},
                                      {"post-EQ right", true, true, out->GetRightMeter()}};
    // Works out the parameter from the channel of the given unit, taking the right-hand point for
    // a right meter. It does not ask the panel, so a panel linked to the wrong point is found out.
    const auto parameter = [](int unit, const sCase &c) {
        cChannel *channel = cTouchScreenModel::Channel(FX_RETURN_CHANNEL, UBYTE(unit));
        const sMeterPoint point = c.mPostEQ ? channel->GetFXUnitPostEQMeterPoint() : channel->GetFXUnitPreEQMeterPoint();
        return MeterParameter(c.mRight ? point.GetRHSMeterPoint() : point);
    };
    const auto check = [&](int unit) {
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(c.mName);
            const UWORD point = parameter(unit, c);
            EXPECT_EQ(Listeners(mRepeater.get(), point), 1);
            // A level at the point (level and peak words) shows on this meter
            // alone; the listener is linked, so a level sent once is heard.
            const auto sends = [&](short value, const std::function<bool()> &shown) {
                // The value goes out twice, as level and as peak, high byte first: -256 is 0xFF00
                // and gives FF 00 FF 00, and -12288 is 0xD000.
                const UBYTE high = UBYTE(UWORD(value) >> 8);
                const UBYTE low = UBYTE(value & 0xFF);
                // The level is sent once and then only ticks follow, as the meter is moved towards
                // it by its driver.
                mRepeater->Send(point, {high, low, high, low});
                return UntilTicked(shown);
            };
            EXPECT_TRUE(sends(-256, [&] { return c.mMeter->GetLevel() > -2560; })) << c.mMeter->GetLevel();
            // Works only while the other three are low, which the last step of each round sees to.
            for (const sCase &other : cases)
                if (other.mMeter != c.mMeter)
                    EXPECT_LT(other.mMeter->GetLevel(), -6000) << other.mName;
            // Brings this meter down again before the next case, which expects it below -6000.
            EXPECT_TRUE(sends(-12288, [&] { return c.mMeter->GetLevel() < -6000; })) << c.mMeter->GetLevel();
        }
    };
    {
        SCOPED_TRACE("unit 1");
        check(0);
    }
    mPanel->SetFXUnit(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        SCOPED_TRACE("unit 2");
        check(1);
    }
    // After the change no meter may still listen to the first unit's points, or it would show two
    // units at once.
    for (const sCase &c : cases)
        EXPECT_EQ(Listeners(mRepeater.get(), parameter(0, c)), 0) << c.mName;

    // A host's panel without a unit links no meter.
    cFXPEQObject named(mHost.get(), "Insert B");
    EXPECT_FALSE(named.GetInMeterDriver()->IsLeftLinked());
    EXPECT_FALSE(named.GetOutMeterDriver()->IsRightLinked());
}

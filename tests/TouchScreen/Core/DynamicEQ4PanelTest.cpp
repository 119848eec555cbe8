// The four-band dynamic EQ's front panel as the FX screens' factory makes
// it for the real FX unit 1 of the real rack model, rendered offscreen at
// two scales, against stand-ins of the rack's FX managers and its metering
// repeater so that every link the panel queues is made: where its parts
// sit, which page and graph size it opens with, what the pages, the graph
// toggle, bypass and the band In switches show and which surface controls
// they let go, what each band value from the rack gives the graph and the
// threshold meters, what a dragged frequency sends the rack, and which
// objects it makes under which names.
#include "FXPanelRig.h"

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"
#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DynamicEQ4PanelTestDetail
{
using Rig = cFXPanelRig;
using U = cDynamicEQ4ControlUnit;
namespace M = FXManagerProtocol;
// Band indices run from 0 to BANDS - 1 throughout, while the object names and the failure texts
// for the In switches count bands from 1.
constexpr int BANDS = U::NUMBER_OF_BANDS;
// Horizontal distance in design units from one band's controls to the next band's. The threshold
// boxes, for example, start at 139, 270, 401 and 532.
constexpr int PITCH = 131;
// The dynamic EQ's FX unit type.
constexpr int TYPE = 25;

// Takes unscaled design units and returns the rectangle expected at the current scale, so one set
// of numbers serves both factors the suite runs at.
QRect R(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }

// The parameter word of a step.
UWORD StepWord(int step) { return UWORD(0x8000 + 16 * step); }
} // namespace DynamicEQ4PanelTestDetail

// The test parameter is the scale factor. Each test gets a fresh rig and panel, so nothing a test
// sends or switches carries over to the next one.
class DynamicEQ4PanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using namespace DynamicEQ4PanelTestDetail;
        // Controls a surface control may take, so that requests to let go
        // show.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
        // The listen switches follow the monitor manager.
        cProbe *monitor =
            mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, MonitorManagerProtocol::NUMBER_OF_PARAMETERS);
        // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, which therefore has to cope with a rig that has no panel.
        ASSERT_TRUE(mRig->StandInsComplete());
        ASSERT_NE(monitor, nullptr);
        // The program builds the FX label tables at start-up; the width
        // boxes show through them.
        if (cFXGUIIdentity::GetDynEQ4WidthRepresentedData() == nullptr)
        {
            // The tables are global, so they are built only if nobody has done so yet. The flag
            // remembers that this fixture built them, and TearDown frees them only in that case.
            cFXGUIIdentity::Init();
            mOwnTables = true;
        }
        mBefore = Rig::Objects();
        // Unit indices count from 0 here, so index 0 is the unit that appears as 1 in the object
        // names.
        mPanel = mRig->Make<U>(TYPE, 0);
        ASSERT_NE(mPanel, nullptr) << "the factory made no dynamic-EQ panel for type 25";
    }
    void TearDown() override
    {
        // The panel goes before the label tables its width boxes show through, and the rig that
        // owns it goes last.
        DeletePanel();
        if (mOwnTables)
            cFXGUIIdentity::CleanUp();
        mRig.reset();
    }
    // Can run twice in one test: the test of the object names calls it in its body and TearDown
    // calls it again. The second call finds no panel.
    void DeletePanel()
    {
        // Cleared before the rig deletes the panel, so the fixture never holds a pointer to a
        // deleted object.
        mPanel = nullptr;
        if (mRig != nullptr)
            mRig->DeletePanel();
    }
    cProbe *Manager() const { return mRig->Manager(0); }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    // Returns whether the condition came true within the limit. A condition that stays false makes
    // it a plain wait, as in Pump([] { return false; }, 200).
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    // The value and range links of every bound parameter made.
    bool AllLinked() const
    {
        // The whole list is worked out again at each check, so a link made late still counts.
        // Tests call this before sending values, because a value sent to a parameter without a
        // listener would be lost.
        return cFXPanelRig::Linked([&] { return Unlinked().empty(); });
    }
    // The parameters whose value or range links are not (or more than) one.
    std::string Unlinked() const
    {
        namespace M = FXManagerProtocol;
        // Stays empty when all is as expected. Otherwise each entry reads parameter:values/ranges,
        // so parameter 3 with its value link but no range link adds " 3:1/0".
        std::string missing;
        for (UWORD p = 0; p <= 34; ++p)
        {
            // Parameters 28 to 31 are not bound to any control and must have no listener. Two
            // listeners on a bound parameter count as a fault just as none does.
            const int expected = p >= 28 && p < 32 ? 0 : 1;
            const int values = Listeners(Manager(), UWORD(M::P_FIRST_VALUE + p));
            const int ranges = Listeners(Manager(), UWORD(M::P_FIRST_RANGE + p));
            if (values != expected || ranges != expected)
                missing += " " + std::to_string(p) + ":" + std::to_string(values) + "/" + std::to_string(ranges);
        }
        return missing;
    }
    // The rack gives parameter `p` the word, and the panel's driver for it
    // holds it.
    bool Rack(UWORD p, UWORD value, cUserControlDriverWrapper *wrapper)
    {
        // Success means the driver holds the word, which does not yet prove that the graph has
        // taken it. Tests therefore wait for the graph separately afterwards.
        return cFXPanelRig::SendsAndHolds(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + p), value, wrapper);
    }
    // Asks whether the widget would be seen if the panel were shown, so the answer depends on what
    // the panel hides and not on whether the panel itself is on screen.
    bool Shows(QWidget *widget) const { return widget->isVisibleTo(mPanel); }

    std::unique_ptr<cFXPanelRig> mRig;
    // Names of the objects that existed just before the panel was made, the baseline for finding
    // what it adds and what it leaves behind.
    std::set<std::string> mBefore;
    // True only if SetUp built the label tables itself.
    bool mOwnTables = false;
    cDynamicEQ4ControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(DynamicEQ4PanelTest, ItOpensOnTheThresholdPageWithTheGraphAtItsNormalSize)
{
    using namespace DynamicEQ4PanelTestDetail;
    const double s = GetParam();
    // At factor 1.25 the width of 987.5 rounds to 988, and the height is exactly 340.
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Dynamic EQ4");
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    // grab() renders the panel into a pixmap. The pixel checked next lies in the middle column,
    // third row from the bottom, which is y = 269 at factor 1.
    const QImage shot = mPanel->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() - 3), QColor(50, 250, 50));

    EXPECT_EQ(mPanel->GetSelectedPage(), U::THRESHOLD_PAGE);
    EXPECT_EQ(mPanel->GetPages()->GetSelectedButton(), mPanel->GetPageSwitch(U::THRESHOLD_PAGE));
    EXPECT_FALSE(mPanel->IsGraphEnlarged());
    EXPECT_EQ(mPanel->GetGraph()->geometry(), DynamicEQ4PanelTestDetail::R(137, 5, 515, 140));
    EXPECT_FALSE(Shows(mPanel->GetLargeGraphBackground()));
    // Both pages' controls exist from the start and share the same area of each band, so the page
    // shows only in which of them are hidden.
    for (int b = 0; b < DynamicEQ4PanelTestDetail::BANDS; ++b)
    {
        EXPECT_TRUE(Shows(mPanel->GetCutBoostRotary(b))) << b;
        EXPECT_TRUE(Shows(mPanel->GetThresholdBox(b))) << b;
        EXPECT_TRUE(Shows(mPanel->GetCutFrame(b))) << b;
        EXPECT_TRUE(Shows(mPanel->GetThresholdMeter(b))) << b;
        EXPECT_FALSE(Shows(mPanel->GetFrequencyBox(b))) << b;
        EXPECT_FALSE(Shows(mPanel->GetWidthBox(b))) << b;
        EXPECT_FALSE(Shows(mPanel->GetListenSwitches()[size_t(b)])) << b;
    }
    // The graph is drawn over its part of the artwork.
    EXPECT_FALSE(mPanel->GetGraph()->grab().toImage().isNull());
}

TEST_P(DynamicEQ4PanelTest, EveryPartSitsAtItsDesignRectangle)
{
    using namespace DynamicEQ4PanelTestDetail;
    // One expected position: a label for the failure message, the widget, and its rectangle
    // already scaled by R.
    struct sPlace
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mDesign;
    };
    // The parts that exist once, plus the band In switches, which stand two by two instead of
    // following the band pitch.
    std::vector<sPlace> places = {
        {"source", mPanel->GetSourceName(), R(5, 61, 124, 20)},
        {"library", mPanel->GetLibraryScroller(), R(5, 86, 124, 30)},
        {"side chain", mPanel->GetSideChainSwitch(), R(30, 143, 73, 28)},
        {"bypass", mPanel->GetBypassSwitch(), R(687, 226, 73, 28)},
        {"trim", mPanel->GetTrimBox(), R(676, 154, 60, 33)},
        {"thresh page", mPanel->GetPageSwitch(U::THRESHOLD_PAGE), R(30, 190, 73, 28)},
        {"filter page", mPanel->GetPageSwitch(U::FILTER_PAGE), R(30, 230, 73, 28)},
        {"left tap frame", mPanel->GetLeftTapFrame(), R(746, 137, 10, 59)},
        {"right tap frame", mPanel->GetRightTapFrame(), R(756, 137, 10, 59)},
        {"large background", mPanel->GetLargeGraphBackground(), R(133, 3, 523, 266)},
        {"toggle area", mPanel->GetToggleArea(), R(0, 0, 130, 80)},
        {"band 1 in", mPanel->GetBandInSwitch(0), R(672, 17, 40, 29)},
        {"band 2 in", mPanel->GetBandInSwitch(1), R(733, 17, 40, 29)},
        {"band 3 in", mPanel->GetBandInSwitch(2), R(672, 66, 40, 29)},
        {"band 4 in", mPanel->GetBandInSwitch(3), R(733, 66, 40, 29)},
    };
    // These repeat at the band pitch. For the fourth band x is 393, which puts its frequency box
    // at 144 + 393 = 537.
    for (int b = 0; b < BANDS; ++b)
    {
        const int x = PITCH * b;
        places.push_back({"release", mPanel->GetReleaseSwitch(b), R(141 + x, 158, 45, 30)});
        places.push_back({"above/below", mPanel->GetAboveBelowSwitch(b), R(210 + x, 223, 46, 39)});
        places.push_back({"pot marks", mPanel->GetPotMarks(b), R(206 + x, 155, 53, 52)});
        places.push_back({"cut/boost", mPanel->GetCutBoostRotary(b), R(216 + x, 160, 34, 34)});
        places.push_back({"threshold", mPanel->GetThresholdBox(b), R(139 + x, 219, 51, 44)});
        places.push_back({"listen", mPanel->GetListenSwitches()[size_t(b)], R(144 + x, 231, 73, 28)});
        places.push_back({"frequency", mPanel->GetFrequencyBox(b), R(144 + x, 161, 73, 28)});
        places.push_back({"width", mPanel->GetWidthBox(b), R(144 + x, 196, 73, 28)});
        places.push_back({"threshold meter", mPanel->GetThresholdMeter(b), R(192 + x, 190, 15, 73)});
        places.push_back({"cut frame", mPanel->GetCutFrame(b), R(140 + x, 207, 48, 9)});
        places.push_back({"boost frame", mPanel->GetBoostFrame(b), R(209 + x, 207, 48, 9)});
        // The fade is 123 wide against a pitch of 131, so 8 design units stay clear between the
        // fades of neighbouring bands.
        places.push_back({"fade", mPanel->GetFade(b), R(137 + x, 153, 123, 113)});
    }
    // The parent is checked as well because geometry is relative to it: the same numbers inside
    // another parent would be a different place on the panel.
    for (const sPlace &place : places)
    {
        ASSERT_NE(place.mWidget, nullptr) << place.mWhat;
        EXPECT_EQ(place.mWidget->parentWidget(), mPanel) << place.mWhat;
        EXPECT_EQ(place.mWidget->geometry(), place.mDesign) << place.mWhat;
    }
    // The focus meter sits inside its band's threshold box.
    for (int b = 0; b < BANDS; ++b)
    {
        EXPECT_EQ(mPanel->GetFocusMeter(b)->parentWidget(), mPanel->GetThresholdBox(b)) << b;
        // Relative to the threshold box, which is 51 by 44, so the meter stands near its right
        // edge with 5 units free above and below.
        EXPECT_EQ(mPanel->GetFocusMeter(b)->geometry(), R(42, 5, 4, 34)) << b;
    }
}

TEST_P(DynamicEQ4PanelTest, EachMeterFillsItsBlackFrameLessItsBorder)
{
    using namespace DynamicEQ4PanelTestDetail;
    // The borders go through the same scaling as the rectangles instead of being fixed pixel
    // counts, so the expected insets follow the rounding at each factor.
    const int two = R(0, 0, 2, 2).width();
    const int one = R(0, 0, 1, 1).width();
    // Checks that the meter is a child of its frame and covers it except for the given insets. At
    // factor 1 a cut frame of 48 by 9 with borders of 2 leaves a meter of 44 by 5 at (2, 2). The
    // ASSERT leaves only this lambda, so the remaining meters are still checked.
    const auto inside = [](cMeterWidget *meter, cColouredWidget *frame, int left, int right, int border) {
        EXPECT_EQ(frame->GetColour(), QColor(0, 0, 0));
        ASSERT_EQ(meter->parentWidget(), frame);
        EXPECT_EQ(meter->geometry(),
                  QRect(left, border, frame->width() - left - right, frame->height() - 2 * border));
    };
    for (int b = 0; b < BANDS; ++b)
    {
        inside(mPanel->GetCutMeter(b), mPanel->GetCutFrame(b), two, two, two);
        inside(mPanel->GetBoostMeter(b), mPanel->GetBoostFrame(b), two, two, two);
    }
    // The two tap meters share the line between them.
    inside(mPanel->GetLeftTapMeter(), mPanel->GetLeftTapFrame(), two, one, two);
    // The frames touch at x = 756, and each gives 1 unit on that side. Together that makes a line
    // of 2, as wide as the outer borders, and at factor 1 each meter is 7 wide.
    inside(mPanel->GetRightTapMeter(), mPanel->GetRightTapFrame(), one, two, two);
}

// The drivers, meters and the graph's meter object under the names other
// units find them by, and none for the four unused parameters.
TEST_P(DynamicEQ4PanelTest, ItMakesItsObjectsUnderTheirNamesAndTakesThemAlongWhenDeleted)
{
    using namespace DynamicEQ4PanelTestDetail;
    // The panel queues its links, so the names are compared only once these have been made.
    ASSERT_TRUE(AllLinked()) << Unlinked();
    std::set<std::string> expected;
    char name[128];
    // The names count from 1, so parameter p is called ParamControl p + 1. The gap from 29 to 32
    // is the same as parameters 28 to 31 in Unlinked().
    for (int k = 1; k <= 35; ++k)
    {
        if (k >= 29 && k <= 32)
            continue;
        std::snprintf(name, sizeof name, "Un FXForm Dynamic EQ4 1 ParamControl %d", k);
        expected.insert(name);
    }
    for (int b = 1; b <= BANDS; ++b)
        for (const char *word : {"Cut", "Boost", "Threshold", "ThrshFoc"})
        {
            std::snprintf(name, sizeof name, "Un FXForm Dynamic EQ4 FX:1 %s Meter %d", word, b);
            expected.insert(name);
        }
    // The listen switches are named by their point, 12 to 15, and not by their band number.
    for (int point = 12; point <= 15; ++point)
    {
        std::snprintf(name, sizeof name, "Un FXForm Dynamic EQ4 1 Listen Switch %d", point);
        expected.insert(name);
    }
    expected.insert("Un FXForm Dynamic EQ4 DynEQ 1 Meter Netobject");
    expected.insert("Un FXForm Dynamic EQ4 1 Left Tap Meter");
    expected.insert("Un FXForm Dynamic EQ4 1 Right Tap Meter");
    expected.insert("Un FXForm Dynamic EQ4 Library Driver 1");
    std::set<std::string> made;
    for (const std::string &object : Rig::Objects())
        if (mBefore.count(object) == 0)
            made.insert(object);
    // Compared in both directions, name by name, so that a failure says which object is missing or
    // surplus instead of printing two long sets.
    for (const std::string &object : expected)
        EXPECT_EQ(made.count(object), 1u) << "missing: " << object;
    for (const std::string &object : made)
        EXPECT_EQ(expected.count(object), 1u) << "not expected: " << object;
    EXPECT_EQ(mPanel->GetGraphMeterName(), QByteArray("Un FXForm Dynamic EQ4 DynEQ 1 Meter Netobject"));

    // Deleted here and not left to TearDown, so that the names left over can be examined while the
    // rig still stands.
    DeletePanel();
    for (const std::string &object : Rig::Objects())
        EXPECT_EQ(mBefore.count(object), 1u) << "left behind: " << object;
}

// Band gain meters of this unit reach the graph's meter object at methods
// 256 to 259, beside the cut and boost meters on the same points.
TEST_P(DynamicEQ4PanelTest, TheBandGainMetersReachTheGraphsMeterObject)
{
    using namespace DynamicEQ4PanelTestDetail;
    cDynamicsDynEQMeterNetObject *meters = mPanel->GetGraph()->GetMeterObject();
    ASSERT_NE(meters, nullptr);
    EXPECT_STREQ(meters->GetName(), "Un FXForm Dynamic EQ4 DynEQ 1 Meter Netobject");
    for (int b = 0; b < BANDS; ++b)
    {
        // Each band's gain meter has a meter type of its own, counted up from GAIN_METER_TYPE. The
        // 0 is the unit index.
        const UWORD point = cMeteringUtility::GetParamPoint(U::GAIN_METER_TYPE + b, 0);
        ASSERT_NE(point, 0);
        // Three listeners are the graph's meter object and the band's cut and boost meters. The
        // level below is sent once, so all three must be linked before it goes out.
        ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), point) == 3; }))
            << b << ": " << Listeners(mRig->Repeater(), point);
        // A different level for each band, from -1000 down to -1300, so that a mix-up between
        // bands would show. It travels high byte first with a flag byte behind it: -1000 is 0xFC18
        // and goes out as FC 18 00.
        const SWORD level = SWORD(-1000 - 100 * b);
        // The listeners are linked: a level sent once is heard.
        Rig::Sends(mRig->Repeater(), point, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), 0});
        EXPECT_TRUE(Pump([&] { return meters->GetLevel(b) == level; })) << b << ": " << meters->GetLevel(b);
    }
    // Each band's own: band 1 kept its level while the others came.
    EXPECT_EQ(meters->GetLevel(0), SWORD(-1000));
    // Together with the line above, this shows that the four levels are held separately and the
    // last one sent did not overwrite the first.
    EXPECT_EQ(meters->GetLevel(3), SWORD(-1300));
}

// What each band value from the rack gives the graph, band by band.
TEST_P(DynamicEQ4PanelTest, BandValuesFromTheRackReachTheGraphAsTheirTablesSay)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    cDynEQWidget *graph = mPanel->GetGraph();
    struct sCutBoost
    {
        int mStep;
        double mRatio;
    };
    // Steps 0 to 48 span ratios from -0.96 to 0.96, with 24 as the neutral middle. Step 24 comes
    // after 48, so the expected 0.0 has to be a real change and cannot be a value left from the
    // start.
    for (const sCutBoost &c : {sCutBoost{0, -0.96}, sCutBoost{48, 0.96}, sCutBoost{24, 0.0}, sCutBoost{37, 0.5}})
        for (int b = 0; b < BANDS; ++b)
        {
            ASSERT_TRUE(Rack(UWORD(U::CUT_BOOST_PARAM + b), StepWord(c.mStep), mPanel->GetCutBoostWrapper(b)));
            EXPECT_TRUE(Pump([&] { return std::abs(graph->GetBand(b).mRatio - c.mRatio) < 1e-9; }))
                << "step " << c.mStep << " band " << b << ": " << graph->GetBand(b).mRatio;
        }

    // One width word with the Q it gives in every band and the filter type it gives in each. The
    // type is listed per band because the lowest step does not mean the same for all of them.
    struct sWidth
    {
        UWORD mWord;
        int mTypes[BANDS];
        int mQ;
    };
    // Step 0 turns the first band into type 1, the low shelf, and the last band into type 2, while
    // the two middle bands stay bells, type 0. The later step 5 must turn the outer bands back
    // into bells.
    const sWidth widths[] = {{StepWord(32), {0, 0, 0, 0}, 3077},
                             {StepWord(0), {1, 0, 0, 2}, 148},
                             {StepWord(5), {0, 0, 0, 0}, 256}};
    for (const sWidth &w : widths)
        for (int b = 0; b < BANDS; ++b)
        {
            ASSERT_TRUE(Rack(UWORD(U::WIDTH_PARAM + b), w.mWord, mPanel->GetWidthWrapper(b))) << b;
            // Q and type are awaited together, so a graph that took the new Q but kept the old
            // type does not pass.
            EXPECT_TRUE(Pump([&] { return graph->GetBand(b).mQ == w.mQ && int(graph->GetBand(b).mType) == w.mTypes[b]; }))
                << "word " << w.mWord << " band " << b << ": type " << graph->GetBand(b).mType << " Q "
                << graph->GetBand(b).mQ;
        }

    // Step 1 means below the threshold and step 0 above it. Both are sent in turn, so at least one
    // of them has to change the band.
    for (int b = 0; b < BANDS; ++b)
    {
        ASSERT_TRUE(Rack(UWORD(U::ABOVE_BELOW_PARAM + b), StepWord(1), mPanel->GetAboveBelowWrapper(b)));
        EXPECT_TRUE(Pump([&] { return !graph->GetBand(b).mAbove; })) << b;
        ASSERT_TRUE(Rack(UWORD(U::ABOVE_BELOW_PARAM + b), StepWord(0), mPanel->GetAboveBelowWrapper(b)));
        EXPECT_TRUE(Pump([&] { return graph->GetBand(b).mAbove; })) << b;
    }
}

// A width word beyond the table, as a faulty peer might send it, is held to
// the table's ends, and never reads past it.
TEST_P(DynamicEQ4PanelTest, AWidthStepBeyondTheTableIsHeldToItsEnds)
{
    using namespace DynamicEQ4PanelTestDetail;
    // These conversions are called on the class without the panel. Steps -5 and 4000 show that the
    // limit holds at any distance from the table, not just one step past its ends.
    EXPECT_EQ(U::QOfWidthStep(-5), 148);
    EXPECT_EQ(U::QOfWidthStep(0), 148);
    EXPECT_EQ(U::QOfWidthStep(32), 3077);
    EXPECT_EQ(U::QOfWidthStep(33), 3077);
    EXPECT_EQ(U::QOfWidthStep(4000), 3077);
    // The cut/boost table keeps its own rule: outside it the first entry.
    EXPECT_DOUBLE_EQ(U::RatioGainOfStep(49), -0.96);
    // This table is not clamped: step 49 gives -0.96, although its neighbour 48 gives 0.96.
    EXPECT_DOUBLE_EQ(U::RatioGainOfStep(-1), -0.96);
    // Steps round towards zero on both sides of the middle word.
    EXPECT_EQ(U::StepOf(0x7FF1), 0);
    // 0x7FF1 lies 15 below the middle word and 0x800F lies 15 above it. Dividing by 16 towards
    // zero gives 0 for both, while an arithmetic shift would turn the first into -1.
    EXPECT_EQ(U::StepOf(0x800F), 0);
    // 0x7CE0 is 800 below 0x8000, and -800 / 16 is exactly -50.
    EXPECT_EQ(U::StepOf(0x7CE0), -50);

    // The same through the rack: past either end of the width's range.
    ASSERT_TRUE(AllLinked()) << Unlinked();
    cDynEQWidget *graph = mPanel->GetGraph();
    // Starts from a step in the middle, whose Q of 256 differs from both ends, so each limit
    // reached below is a visible change.
    ASSERT_TRUE(Rack(U::WIDTH_PARAM + 0, StepWord(5), mPanel->GetWidthWrapper(0)));
    ASSERT_TRUE(Pump([&] { return graph->GetBand(0).mQ == 256; }));
    // 0xFFF0 is step 2047, far above the last step 32. It is sent without waiting for the driver
    // to hold the word, since what counts here is the Q the graph ends up with.
    Rig::Sends(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + U::WIDTH_PARAM), Rig::Word(0xFFF0));
    EXPECT_TRUE(Pump([&] { return graph->GetBand(0).mQ == 3077; })) << graph->GetBand(0).mQ;
    EXPECT_EQ(graph->GetBand(0).mType, cDynEQBand::DYN_EQ_BELL);
    // 0x0010 is step -2047, which is held to step 0. For the first band that also brings the low
    // shelf.
    Rig::Sends(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + U::WIDTH_PARAM), Rig::Word(0x0010));
    EXPECT_TRUE(Pump([&] { return graph->GetBand(0).mQ == 148; })) << graph->GetBand(0).mQ;
    EXPECT_EQ(graph->GetBand(0).mType, cDynEQBand::DYN_EQ_LOW_SHELF);
}

TEST_P(DynamicEQ4PanelTest, AThresholdFromTheRackSetsBothMetersAndTheGraph)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    // One threshold on two scales. mT is the step times 256, so -50 gives -12800. mDBFS is the
    // step less 18, so step 18 is 0 dBFS and -50 is -68.
    struct sThreshold
    {
        int mStep;
        SWORD mT;
        double mDBFS;
    };
    for (const sThreshold &t : {sThreshold{-50, -12800, -68.0}, sThreshold{18, 4608, 0.0}, sThreshold{-20, -5120, -38.0}})
        for (int b = 0; b < BANDS; ++b)
        {
            ASSERT_TRUE(Rack(UWORD(U::THRESHOLD_PARAM + b), StepWord(t.mStep), mPanel->GetThresholdWrapper(b)));
            EXPECT_TRUE(Pump([&] { return mPanel->GetGraph()->GetBand(b).mThreshold == t.mDBFS; }))
                << t.mStep << " band " << b << ": " << mPanel->GetGraph()->GetBand(b).mThreshold;
            // The two meters expect different scales: this one takes the threshold less 18 dB
            // (4608 / 256), the focus meter takes mT unchanged. Neither is waited for, so both
            // must have their threshold by the time the graph shows it.
            EXPECT_EQ(mPanel->GetThresholdMeter(b)->GetThresholdLevelProperty(), SWORD(t.mT - 4608)) << t.mStep;
            EXPECT_EQ(mPanel->GetFocusMeter(b)->GetThreshold(), t.mT) << t.mStep;
        }
}

// The focus meter lights the level's distance from the threshold: a new
// threshold moves its bar with the level unchanged.
TEST_P(DynamicEQ4PanelTest, ANewThresholdMovesTheFocusMetersBar)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    cFXThresholdFocusedMeterWidget *focus = mPanel->GetFocusMeter(1);
    // 4.5 dB above a threshold of -24 dB (step -18) on the meter scale.
    ASSERT_TRUE(Rack(UWORD(U::THRESHOLD_PARAM + 1), StepWord(-18), mPanel->GetThresholdWrapper(1)));
    // Step -18 times 256. The level may go in only once the meter holds this threshold, because
    // the bar is worked out from the distance between them.
    ASSERT_TRUE(Pump([&] { return focus->GetThreshold() == -4608; }));
    // The level is threshold plus 1152 (4.5 dB at 256 units per dB), less the 4608 that lie
    // between the threshold scale and the level scale, so -8064 in all.
    focus->NewMeterValueLog(SWORD(-4608 + 1152 - 4608), 0);
    // The expected height for a distance between level and threshold. The window from -6912 to
    // -3072 is 3840 units or 15 dB wide. With the offset of 4608 taken out, it reaches from 9 dB
    // below the threshold to 6 dB above it.
    const auto bar = [&](int distance) {
        return cDynamicsThresholdMeterWidget::BarHeightFor(distance, -6912, -3072,
                                                           float(focus->height()) / 3840.0f, focus->height());
    };
    EXPECT_EQ(focus->GetBarHeight(), bar(1152 - 4608));
    // Guards the comparison above, which two heights of zero would also satisfy.
    EXPECT_GT(focus->GetBarHeight(), 0);
    // Three dB higher: the same level lies 1.5 dB above it.
    ASSERT_TRUE(Rack(UWORD(U::THRESHOLD_PARAM + 1), StepWord(-15), mPanel->GetThresholdWrapper(1)));
    ASSERT_TRUE(Pump([&] { return focus->GetThreshold() == -3840; }));
    // The threshold rose by 768 (3 dB) and no new level was sent, so the distance falls from -3456
    // to -4224. The meter must redraw from the level it remembers.
    EXPECT_EQ(focus->GetBarHeight(), bar(1152 - 768 - 4608));
    EXPECT_LT(focus->GetBarHeight(), bar(1152 - 4608));
}

TEST_P(DynamicEQ4PanelTest, TheFilterPageHidesTheThresholdControlsAndMovesTheMeters)
{
    using namespace DynamicEQ4PanelTestDetail;
    // The spies are grouped by the page their controls belong to, so that each page change can be
    // checked for which side it asks to let go. They sit behind pointers because a QSignalSpy
    // cannot be copied into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> thresholdPage;
    std::vector<std::unique_ptr<QSignalSpy>> filterPage;
    for (int b = 0; b < BANDS; ++b)
    {
        for (cUserControl *control : {static_cast<cUserControl *>(mPanel->GetCutBoostRotary(b)),
                                      static_cast<cUserControl *>(mPanel->GetThresholdBox(b))})
            thresholdPage.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
        for (cUserControl *control : {static_cast<cUserControl *>(mPanel->GetFrequencyBox(b)),
                                      static_cast<cUserControl *>(mPanel->GetWidthBox(b))})
            filterPage.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
    }

    // The page is changed through the button group, so this also covers the path from the group's
    // selection to the panel's page.
    ASSERT_TRUE(mPanel->GetPages()->SetSelectedButtonIndex(U::FILTER_PAGE));
    EXPECT_EQ(mPanel->GetSelectedPage(), U::FILTER_PAGE);
    for (int b = 0; b < BANDS; ++b)
    {
        for (QWidget *hidden : {static_cast<QWidget *>(mPanel->GetReleaseSwitch(b)),
                                static_cast<QWidget *>(mPanel->GetCutBoostRotary(b)),
                                static_cast<QWidget *>(mPanel->GetPotMarks(b)),
                                static_cast<QWidget *>(mPanel->GetAboveBelowSwitch(b)),
                                static_cast<QWidget *>(mPanel->GetCutFrame(b)),
                                static_cast<QWidget *>(mPanel->GetBoostFrame(b)),
                                static_cast<QWidget *>(mPanel->GetThresholdBox(b))})
            EXPECT_FALSE(Shows(hidden)) << b;
        // The cut meter is a child of the cut frame and disappears with it, without being hidden
        // itself.
        EXPECT_FALSE(mPanel->GetCutMeter(b)->isVisible()) << b;
        for (QWidget *shown : {static_cast<QWidget *>(mPanel->GetFrequencyBox(b)),
                               static_cast<QWidget *>(mPanel->GetWidthBox(b)),
                               static_cast<QWidget *>(mPanel->GetListenSwitches()[size_t(b)])})
            EXPECT_TRUE(Shows(shown)) << b;
        EXPECT_TRUE(Shows(mPanel->GetThresholdMeter(b))) << b;
        // The threshold meter serves both pages. Here it moves 38 units right and 16 up from its
        // place on the threshold page, and keeps its size.
        EXPECT_EQ(mPanel->GetThresholdMeter(b)->geometry(), R(230 + PITCH * b, 174, 15, 73)) << b;
    }
    // Only the controls of the page being left ask surface controls to let go, and they ask once.
    // The page coming into view asks nothing.
    for (size_t k = 0; k < thresholdPage.size(); ++k)
        EXPECT_EQ(thresholdPage[k]->count(), 1) << k;
    for (size_t k = 0; k < filterPage.size(); ++k)
        EXPECT_EQ(filterPage[k]->count(), 0) << k;

    // Back: the filter page's boxes let go, the meters return.
    ASSERT_TRUE(mPanel->GetPages()->SetSelectedButtonIndex(U::THRESHOLD_PAGE));
    for (size_t k = 0; k < filterPage.size(); ++k)
        EXPECT_EQ(filterPage[k]->count(), 1) << k;
    // Still 1 from the first change: showing these controls again must not make them ask a second
    // time.
    for (size_t k = 0; k < thresholdPage.size(); ++k)
        EXPECT_EQ(thresholdPage[k]->count(), 1) << k;
    for (int b = 0; b < BANDS; ++b)
    {
        EXPECT_TRUE(Shows(mPanel->GetCutBoostRotary(b))) << b;
        EXPECT_FALSE(Shows(mPanel->GetWidthBox(b))) << b;
        EXPECT_EQ(mPanel->GetThresholdMeter(b)->geometry(), R(192 + PITCH * b, 190, 15, 73)) << b;
    }
}

// A value for a control of the page not shown still reaches the graph.
TEST_P(DynamicEQ4PanelTest, AValueForAHiddenPagesControlStillMovesTheGraph)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    ASSERT_FALSE(Shows(mPanel->GetFrequencyBox(2)));
    // Unlike the stepped parameters, the frequency reaches the graph as the raw word, so 30615 is
    // expected there unchanged.
    ASSERT_TRUE(Rack(UWORD(U::FREQUENCY_PARAM + 2), 30615, mPanel->GetFrequencyWrapper(2)));
    EXPECT_TRUE(Pump([&] { return mPanel->GetGraph()->GetBand(2).mFrequency == 30615; }));
    // The same check the other way round: on the filter page the cut/boost rotaries are the hidden
    // ones.
    ASSERT_TRUE(mPanel->GetPages()->SetSelectedButtonIndex(U::FILTER_PAGE));
    ASSERT_FALSE(Shows(mPanel->GetCutBoostRotary(1)));
    ASSERT_TRUE(Rack(UWORD(U::CUT_BOOST_PARAM + 1), StepWord(48), mPanel->GetCutBoostWrapper(1)));
    EXPECT_TRUE(Pump([&] { return std::abs(mPanel->GetGraph()->GetBand(1).mRatio - 0.96) < 1e-9; }));
}

TEST_P(DynamicEQ4PanelTest, BypassFadesEveryBandAndOffAgainOnlyTheBandsThatAreOut)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    // A mixed pattern, so that bypass and a band being out can be told apart: the first and third
    // bands are in, the others out.
    const bool in[BANDS] = {true, false, true, false};
    for (int b = 0; b < BANDS; ++b)
        ASSERT_TRUE(Rack(UWORD(U::BAND_IN_PARAM + b), StepWord(in[b] ? 1 : 0), Rig::WrapperOf(mPanel->GetBandInSwitch(b))));
    // A band is faded if the unit is bypassed or the band is out. The graph must keep each band's
    // own in state during bypass, since that decides which fades remain afterwards. All bands and
    // the graph's bypass have to agree in the same check.
    const auto fades = [&](bool bypassed) {
        return Pump([&] {
            for (int b = 0; b < BANDS; ++b)
                if (Shows(mPanel->GetFade(b)) != (bypassed || !in[b]) || mPanel->GetGraph()->GetBand(b).mIn != in[b])
                    return false;
            return mPanel->GetGraph()->GetBypass() == bypassed;
        });
    };
    EXPECT_TRUE(fades(false));
    cUserControlDriverWrapper *bypass = Rig::WrapperOf(mPanel->GetBypassSwitch());
    ASSERT_TRUE(Rack(U::BYPASS_PARAM, StepWord(1), bypass));
    EXPECT_TRUE(fades(true));
    for (int b = 0; b < BANDS; ++b)
        EXPECT_TRUE(Shows(mPanel->GetFade(b))) << b;
    // Only the fades of the second and fourth bands may remain now, because those bands are out on
    // their own account.
    ASSERT_TRUE(Rack(U::BYPASS_PARAM, StepWord(0), bypass));
    EXPECT_TRUE(fades(false));
    EXPECT_FALSE(Shows(mPanel->GetFade(0)));
    EXPECT_TRUE(Shows(mPanel->GetFade(1)));
}

// The fades and pot marks lie over the band controls without taking their
// touches.
TEST_P(DynamicEQ4PanelTest, TheFadesLetTouchesThroughToTheControlsUnderThem)
{
    using namespace DynamicEQ4PanelTestDetail;
    for (int b = 0; b < BANDS; ++b)
    {
        // A precondition: the fade has to lie over the controls, or finding the rotary beneath it
        // would prove nothing.
        ASSERT_TRUE(Shows(mPanel->GetFade(b))) << "band " << b << " is out at first";
        cRotaryWidget *rotary = mPanel->GetCutBoostRotary(b);
        // childAt() passes over widgets that are transparent for mouse events, so it finds what a
        // touch at this point would reach. The hit may also be a child of the rotary, which is why
        // ancestry is accepted below.
        QWidget *under = mPanel->childAt(rotary->geometry().center());
        ASSERT_NE(under, nullptr) << b;
        EXPECT_TRUE(under == rotary || rotary->isAncestorOf(under)) << b << ": " << under->metaObject()->className();
        EXPECT_TRUE(mPanel->GetFade(b)->testAttribute(Qt::WA_TransparentForMouseEvents)) << b;
        EXPECT_TRUE(mPanel->GetPotMarks(b)->testAttribute(Qt::WA_TransparentForMouseEvents)) << b;
    }
}

TEST_P(DynamicEQ4PanelTest, APressOnTheCornerEnlargesTheGraphAndTheNextRestoresIt)
{
    using namespace DynamicEQ4PanelTestDetail;
    // Covers the controls of both pages, sixteen in all, because enlarging the graph asks the
    // hidden page's controls to let go as well.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int b = 0; b < BANDS; ++b)
        for (cUserControl *control : {static_cast<cUserControl *>(mPanel->GetCutBoostRotary(b)),
                                      static_cast<cUserControl *>(mPanel->GetThresholdBox(b)),
                                      static_cast<cUserControl *>(mPanel->GetFrequencyBox(b)),
                                      static_cast<cUserControl *>(mPanel->GetWidthBox(b))})
            spies.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
    cTransparentMouseWidget *area = mPanel->GetToggleArea();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    EXPECT_TRUE(mPanel->IsGraphEnlarged());
    // Only the height changes, from 140 to 262. The graph grows downwards over the band controls,
    // while its corner and width stay.
    EXPECT_EQ(mPanel->GetGraph()->geometry(), R(137, 5, 515, 262));
    EXPECT_TRUE(Shows(mPanel->GetLargeGraphBackground()));
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 1) << "control " << k;

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    EXPECT_FALSE(mPanel->IsGraphEnlarged());
    EXPECT_EQ(mPanel->GetGraph()->geometry(), R(137, 5, 515, 140));
    EXPECT_FALSE(Shows(mPanel->GetLargeGraphBackground()));
    // The counts stay at the 1 from enlarging, as going back to the normal size covers no control.
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 1) << "shrinking asked again, control " << k;
}

// A dragged frequency goes to the rack as the band's frequency; the graph
// waits for it to come back.
TEST_P(DynamicEQ4PanelTest, ADraggedFrequencyGoesToTheRackAndTheGraphFollowsItsReturn)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    // Lets messages still on their way from the start arrive before the record is cleared, so that
    // what is found later comes from the drag.
    Pump([] { return false; }, 200);
    Manager()->Clear();
    const UWORD before = mPanel->GetGraph()->GetBand(2).mFrequency;
    // If the band already stood at 41314, the checks below could not tell a drag from no change.
    ASSERT_NE(before, 41314);
    mPanel->FrequencyDraged(2, 41314);
    // Not drawn from the drag itself: only the value on its way back moves
    // the graph.
    EXPECT_EQ(mPanel->GetGraph()->GetBand(2).mFrequency, before);
    const UWORD method = UWORD(FXManagerProtocol::P_FIRST_VALUE + U::FREQUENCY_PARAM + 2);
    EXPECT_TRUE(Pump([&] {
        // The payload's length is checked before its first word is read, since a message may carry
        // fewer than two bytes.
        for (const sReceived &message : Manager()->ReceivedWithMethod(method))
            if (message.mPayload.size() >= 2 && message.Word(0) == 41314)
                return true;
        return false;
    }));
    Rig::Sends(Manager(), method, Rig::Word(41314));
    EXPECT_TRUE(Pump([&] { return mPanel->GetGraph()->GetBand(2).mFrequency == 41314; }));
    EXPECT_EQ(mPanel->GetFrequencyWrapper(2)->GetValueInterpreter()->GetCurrentValue(), 41314);
    // The other bands stay where they were.
    EXPECT_EQ(mPanel->GetGraph()->GetBand(1).mFrequency, before);

    // Must exist before the calls below, whose traces it counts.
    cTraceCollector traces;
    Manager()->Clear();
    // The indices just past either end of 0 to 3. Each leaves one trace and sends nothing to the
    // rack.
    mPanel->FrequencyDraged(4, 41314);
    mPanel->FrequencyDraged(-1, 41314);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Band Index: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Band Index: -1")), 1);
    // That nothing arrives can only be judged after a wait, so a message gets time to reach the
    // manager before its record is read.
    Pump([] { return false; }, 200);
    for (int b = 0; b < BANDS; ++b)
        EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + U::FREQUENCY_PARAM + b)).empty())
            << b;
}

// A program change that keeps the model leaves the panel as it was.
TEST_P(DynamicEQ4PanelTest, ResettingThePanelChangesNothing)
{
    using namespace DynamicEQ4PanelTestDetail;
    ASSERT_TRUE(AllLinked()) << Unlinked();
    // The filter page is not the one the panel opens with, so a reset that went back to the
    // opening state would be noticed.
    ASSERT_TRUE(mPanel->GetPages()->SetSelectedButtonIndex(U::FILTER_PAGE));
    // The page change settles first: two grabs in a row agree.
    QImage before = mPanel->grab().toImage();
    // Each round stores the latest picture in before, so the loop ends with the settled image that
    // the last check compares against.
    ASSERT_TRUE(Pump([&] {
        const QImage again = mPanel->grab().toImage();
        const bool settled = again == before;
        before = again;
        return settled;
    }));
    const QRect meter = mPanel->GetThresholdMeter(0)->geometry();
    mPanel->ResetControlUnit();
    // Runs events the reset may have posted, so that a delayed change would show in the checks
    // that follow.
    QCoreApplication::processEvents();
    EXPECT_EQ(mPanel->GetResetCount(), 0);
    EXPECT_EQ(mPanel->GetSelectedPage(), U::FILTER_PAGE);
    EXPECT_EQ(mPanel->GetThresholdMeter(0)->geometry(), meter);
    EXPECT_TRUE(Shows(mPanel->GetWidthBox(0)));
    // Compared pixel by pixel, which also catches changes that none of the getters above would
    // report.
    EXPECT_EQ(mPanel->grab().toImage(), before);
}

// At 1.25 many design coordinates do not scale to whole pixels, so rounding is exercised there as
// well as the plain layout at 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, DynamicEQ4PanelTest, testing::Values(1.0, 1.25));

// The three-band multiband compressor's front panel as the FX screens'
// factory makes it for the real FX unit 1 of the real rack model, rendered
// offscreen, against stand-ins of the rack's FX managers and its metering
// repeater: how it starts, where its parts sit, which band a press
// chooses, which fades a band-out or a bypass shows, what the detector type
// does, what the graph and meters make of the values that come back, the
// graph's gain-reduction links from the high band's fourth-band points,
// the large graph, and the names of what it makes and that it takes them
// with it.
#include "FXPanelRig.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MultiBCompThreePanelTestDetail
{
using Rig = cFXPanelRig;
using P = cMultiBCompressorThreeControlUnit;
// The flag that EnlargingTheGraph passes to Make, so that its panel's controls are built with the
// external-connect flag set; the panel from SetUp is built with no flags.
constexpr cControlData::ControlFlags CONNECTABLE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;
// Expected rectangles are written in design coordinates and go through the identity's own
// resizing, so the numbers in the tests stay the design's numbers at whatever scale is in force.
QRect Design(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }
// Maps a nested widget's top-left corner into panel coordinates and keeps its own size, so a
// widget that sits inside an area can be compared with a rectangle measured from the panel.
QRect OnPanel(const QWidget *child, const QWidget *panel)
{
    return QRect(child->mapTo(panel, QPoint(0, 0)), child->size());
}
} // namespace MultiBCompThreePanelTestDetail

class MultiBCompThreePanelTest : public testing::Test
{
protected:
    using P = cMultiBCompressorThreeControlUnit;

    void SetUp() override
    {
        mRig = std::make_unique<cFXPanelRig>(1.0);
        mMonitor = mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, MonitorManagerProtocol::NUMBER_OF_PARAMETERS);
        // The identity's tables are shared by the whole process. They are set up here just when
        // they do not exist yet, and mOwnTables remembers that, so TearDown leaves tables made by
        // somebody else in place.
        if (cFXGUIIdentity::GetMBCRatioRepresentedData() == nullptr)
        {
            cFXGUIIdentity::Init();
            mOwnTables = true;
        }
        Make({});
        ASSERT_NE(mPanel, nullptr) << "the factory made no three-band compressor panel for type 27";
    }
    // Replaces the panel with one on a new host, and can be called again inside a test to get a
    // panel with other flags. The result may be null, so callers check mPanel before they use it.
    void Make(cControlData::ExternalControlFlags flags)
    {
        // Cleared before the host is replaced, so the member never keeps the address of a panel
        // that belonged to the previous host.
        mPanel = nullptr;
        mRig->NewHost(flags);
        mPanel = mRig->Make<P>(P::FX_UNIT_TYPE, 0);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        // gtest runs TearDown even after a fatal failure in SetUp, so the rig is checked before it
        // is used.
        if (mRig != nullptr)
            mRig->DeletePanel();
        if (mOwnTables)
            cFXGUIIdentity::CleanUp();
        mRig.reset();
    }
    cProbe *Manager() const { return mRig->Manager(0); }
    // Sends a value as the FX manager would, with the index counted from P_FIRST_VALUE. It first
    // waits until something listens to that parameter, because a value sent earlier would reach
    // nobody; if no listener turns up it returns false and sends nothing.
    bool PeerSends(UWORD index, UWORD value)
    {
        const UWORD p = UWORD(FXManagerProtocol::P_FIRST_VALUE + index);
        if (!cFXPanelRig::Pump([&] { return cFXPanelRig::Listeners(Manager(), p) >= 1; }))
            return false;
        cFXPanelRig::Sends(Manager(), p, cFXPanelRig::Word(value));
        return true;
    }
    const P::sBand &Band(int b) const { return mPanel->GetBand(b); }
    // Asks whether the widget would be seen if the panel were shown, so the panel itself need not
    // be on a screen. A hidden parent between the two makes the answer false.
    bool Visible(const QWidget *widget) const { return widget->isVisibleTo(mPanel); }
    // Asks about the widget's own hidden state against its direct parent and ignores hidden
    // ancestors. A fade inside a band box that is not on show can therefore still count as shown.
    static bool Shown(const QWidget *widget) { return widget->isVisibleTo(widget->parentWidget()); }

    std::unique_ptr<cFXPanelRig> mRig;
    cProbe *mMonitor = nullptr;
    P *mPanel = nullptr;
    // True if SetUp created the identity's tables, in which case TearDown has to clean them up.
    bool mOwnTables = false;
};

TEST_F(MultiBCompThreePanelTest, ItStartsOnTheLowBandInTheNormalModeWithItsOwnTag)
{
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Multi Band Comp Three:1"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXMBCThree")});
    EXPECT_EQ(cFXPanelRig::Unit(0)->GetIFXDSPProgType(), IFX_MULTIBAND_COMP_THREE);
    EXPECT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    EXPECT_EQ(mPanel->GetBandCount(), 3);
    EXPECT_EQ(mPanel->GetGraph()->GetBandCount(), 3);
    EXPECT_EQ(mPanel->GetActiveBand(), 0);
    // Of the three boxes just the low band's may be visible, while the link labels stay hidden in
    // all three, the active band's included.
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(Visible(Band(b).mBox), b == 0) << b;
        EXPECT_FALSE(Visible(Band(b).mLinkLabel)) << b;
    }
    EXPECT_EQ(mPanel->GetControlMode(), MBC_CONTROL_MODE_NORMAL);
    EXPECT_EQ(mPanel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE);
    // Three bands meet at two crossovers, numbered 0 and 1, so asking for number 2 must give null
    // and not a third widget.
    EXPECT_EQ(mPanel->GetCrossover(2), nullptr) << "two crossovers only";
    // The link and relative group controls exist from the start with their full size, but stay
    // hidden as long as the panel is in the normal mode.
    for (cFXMouseRedirectingValueWidget *group : {mPanel->GetLinkControl(), mPanel->GetRelativeControl()})
    {
        EXPECT_FALSE(Visible(group));
        EXPECT_EQ(group->size(), QSize(80, 40));
    }
    EXPECT_EQ(mPanel->GetSlopeButton()->GetLabelText(), QStringLiteral("Slope 6"));
    EXPECT_EQ(mPanel->GetTypeButton()->GetLabelText(), QStringLiteral("Peak"));
}

TEST_F(MultiBCompThreePanelTest, PartsSitAtTheirDesignRectanglesOnTheirParents)
{
    using namespace MultiBCompThreePanelTestDetail;
    // One row of the table: the widget, the parent it must have, and its rectangle. The rectangle
    // is compared with geometry(), which counts from the parent's corner, so it holds together
    // with mParent alone.
    struct sPlace
    {
        std::string mName;
        const QWidget *mWidget;
        const QWidget *mParent;
        QRect mRect;
    };
    std::vector<sPlace> places = {
        {"source", mPanel->GetSourceName(), mPanel, Design(685, 205, 99, 28)},
        {"library", mPanel->GetLibraryScroller(), mPanel, Design(685, 180, 99, 20)},
        {"slope", mPanel->GetSlopeButton(), mPanel, Design(12, 5, 75, 27)},
        {"type", mPanel->GetTypeButton(), mPanel, Design(12, 48, 75, 27)},
        {"knee", mPanel->GetKneeSwitch(), mPanel, Design(12, 90, 75, 27)},
        {"bypass", mPanel->GetBypassSwitch(), mPanel, Design(698, 238, 75, 27)},
        {"trim", mPanel->GetTrim(), mPanel, Design(691, 118, 57, 27)},
        {"low crossover", mPanel->GetCrossover(0), mPanel, Design(267, 5, 65, 27)},
        {"high crossover", mPanel->GetCrossover(1), mPanel, Design(448, 5, 65, 27)},
        {"left frame", mPanel->GetOutputFrame(0), mPanel, Design(757, 101, 10, 59)},
        {"right frame", mPanel->GetOutputFrame(1), mPanel, Design(767, 101, 10, 59)},
        {"link", mPanel->GetLinkButton(), mPanel, Design(687, 41, 47, 35)},
        {"relative", mPanel->GetRelativeButton(), mPanel, Design(736, 41, 47, 35)},
        {"large background", mPanel->GetLargeGraphBackground(), mPanel, Design(99, 36, 581, 235)},
        {"graph", mPanel->GetGraph(), mPanel, Design(103, 40, 573, 128)},
        {"toggle", mPanel->GetGraphToggle(), mPanel, Design(684, 0, 106, 40)},
    };
    const int listenX[3] = {177, 359, 542};
    const int panelX[3] = {139, 320, 501};
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        const P::sBand &band = Band(b);
        const std::string n = " " + std::to_string(b);
        places.push_back({"listen area" + n, band.mListenArea, mPanel, Design(listenX[b], 0, 63, 35)});
        places.push_back({"band panel" + n, band.mPanel, mPanel, Design(panelX[b], 175, 138, 94)});
        // The three boxes share one rectangle because they lie on top of each other and the active
        // band decides which one is seen.
        places.push_back({"box" + n, band.mBox, mPanel, Design(2, 132, 93, 138)});
        places.push_back({"band in" + n, band.mIn, band.mPanel, Design(6, 14, 50, 29)});
        places.push_back({"gain" + n, band.mGain, band.mPanel, Design(80, 15, 54, 27)});
        places.push_back({"ratio" + n, band.mRatio, band.mPanel, Design(80, 63, 54, 27)});
        places.push_back({"threshold" + n, band.mThreshold, band.mPanel, Design(5, 46, 55, 44)});
        places.push_back({"threshold meter" + n, band.mThresholdMeter, band.mPanel, Design(62, 15, 15, 75)});
        // The focused meter is a child of the threshold control, not of the band panel. Its 45, 5
        // counts from the control's corner at 5, 46, which puts it at 50, 51 on the band panel.
        places.push_back({"focused meter" + n, band.mFocusedMeter, band.mThreshold, Design(45, 5, 4, 34)});
        places.push_back({"band fade" + n, band.mBandFade, band.mPanel, Design(2, 2, 134, 90)});
        places.push_back({"link label" + n, band.mLinkLabel, band.mBox, Design(5, 12, 25, 15)});
        places.push_back({"attack label" + n, band.mAttackLabel, band.mBox, Design(9, 35, 75, 15)});
        places.push_back({"release label" + n, band.mReleaseLabel, band.mBox, Design(9, 84, 75, 15)});
        places.push_back({"attack" + n, band.mAttack, band.mBox, Design(9, 50, 75, 27)});
        places.push_back({"release" + n, band.mRelease, band.mBox, Design(9, 99, 75, 27)});
        places.push_back({"box fade" + n, band.mBoxFade, band.mBox, Design(3, 3, 87, 132)});
    }
    for (const sPlace &place : places)
    {
        // A missing part stops the test here with its name, since the two checks below dereference
        // the pointer.
        ASSERT_NE(place.mWidget, nullptr) << place.mName;
        EXPECT_EQ(place.mWidget->parentWidget(), place.mParent) << place.mName;
        EXPECT_EQ(place.mWidget->geometry(), place.mRect) << place.mName;
    }
    // The listen switches keep their place on the panel inside their areas.
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(Band(b).mListenSwitch->parentWidget(), Band(b).mListenArea) << b;
        // The switch is compared in panel coordinates although its parent is the listen area: for
        // the low band the area starts at 177, so the switch starts at 207, 10 on the panel.
        EXPECT_EQ(OnPanel(Band(b).mListenSwitch, mPanel), Design(listenX[b] + 30, 10, 30, 17)) << b;
    }
    const QMargins in = Band(2).mIn->GetOffsets();
    EXPECT_EQ(in, QMargins(10, 10, 10, 2)) << "left, top, right, bottom";
    for (int side = 0; side < 2; ++side)
    {
        const QRect frame = mPanel->GetOutputFrame(side)->geometry();
        const QRect meter = mPanel->GetOutputMeter(side)->geometry();
        EXPECT_EQ(meter.topLeft(), QPoint(side == 0 ? 2 : 1, 2)) << side;
        // QRect's bottom right is the last pixel inside, not one beyond. In a frame 10 wide and 59
        // high the left meter covers x 2 to 8 and the right one x 1 to 7, both 7 wide, and y 2 to
        // 56 makes 55 high.
        EXPECT_EQ(meter.bottomRight(), QPoint(side == 0 ? frame.width() - 2 : frame.width() - 3, frame.height() - 3))
            << side;
    }
    EXPECT_EQ(mPanel->GetOutputMeter(0)->size(), QSize(7, 55));
}

TEST_F(MultiBCompThreePanelTest, APressOnABandShowsItsBoxAndTheFadesFollowTheSwitches)
{
    using namespace MultiBCompThreePanelTestDetail;
    // Four different parts of the high band are pressed in turn; the casts give the list one
    // common pointer type.
    for (QWidget *part : {static_cast<QWidget *>(Band(2).mListenArea), static_cast<QWidget *>(Band(2).mGain),
                          static_cast<QWidget *>(Band(2).mThreshold), static_cast<QWidget *>(Band(2).mIn)})
    {
        // Going back to the low band before every press means that each part has to bring about
        // the change by itself, and not inherit it from the part before.
        mPanel->SetActiveBand(0);
        // The point lies near the corner, clear of what sits on top of the part: in the listen
        // area the switch does not begin until 30 across.
        QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(mPanel->GetActiveBand(), 2);
        for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
            EXPECT_EQ(Visible(Band(b).mBox), b == 2) << b;
    }
    // All bands are switched in first, so that the middle band is the one band out whatever states
    // the switches started with.
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        Band(b).mIn->SetState(1);
    Band(1).mIn->SetState(0);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        // Shown is needed here rather than Visible. The presses above left the high band active,
        // so the middle band's box is hidden and Visible would report its box fade as hidden even
        // when it is on.
        EXPECT_EQ(Shown(Band(b).mBandFade), b == 1) << b;
        EXPECT_EQ(Shown(Band(b).mBoxFade), b == 1) << b;
        EXPECT_EQ(mPanel->GetGraph()->IsBandIn(b), b != 1) << b;
    }
    // A bypass fades every band, also those that are switched in, and the graph is told of the
    // bypass as a state apart from its band-in flags.
    mPanel->GetBypassSwitch()->SetState(1);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        EXPECT_TRUE(Shown(Band(b).mBandFade)) << b;
    EXPECT_TRUE(mPanel->GetGraph()->IsBypassed());

    // The automatic detectors take attack and release away.
    mPanel->GetTypeSwitch()->SetState(3);
    // Counts the parts that are in the wanted state: two controls and three labels in each of
    // three bands, 15 at most. Waiting for all 15 in both directions means that a change which
    // reaches some bands but not others does not pass.
    const auto count = [&](bool enabled) {
        int matching = 0;
        for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        {
            matching += (Band(b).mAttack->isEnabled() == enabled) + (Band(b).mRelease->isEnabled() == enabled);
            for (cTextDisplay *label : {Band(b).mLinkLabel, Band(b).mAttackLabel, Band(b).mReleaseLabel})
                matching += label->IsActive() == enabled;
        }
        return matching;
    };
    EXPECT_TRUE(cFXPanelRig::Pump([&] { return count(false) == 6 + 9; })) << "Auto Opto";
    EXPECT_EQ(mPanel->GetTypeButton()->GetLabelText(), QStringLiteral("Auto Opto"));
    // Back to a detector with manual times, to see that the controls and labels come alive again
    // and were not switched off for good.
    mPanel->GetTypeSwitch()->SetState(0);
    EXPECT_TRUE(cFXPanelRig::Pump([&] { return count(true) == 6 + 9; })) << "Peak";
}

// The values as the manager sends them: the high band is the graph's band
// 2, and the crossovers reach the graph as its three-band pair.
TEST_F(MultiBCompThreePanelTest, TheGraphAndMetersShowTheValuesThatComeBack)
{
    ASSERT_TRUE(mRig->StandInsComplete() && mMonitor != nullptr);
    cMultiBCompWidget *graph = mPanel->GetGraph();
    // One value from the manager and the check that it has arrived. The check is a function
    // because it is polled until it holds.
    struct sCase
    {
        const char *mName;
        UWORD mIndex;
        UWORD mValue;
        std::function<bool()> mShown;
    };
    const UWORD low = FreqToUWORD(200.0);
    const UWORD high = FreqToUWORD(4000.0);
    // The high band is band 3 in the parameter names but band 2 on the panel and graph. One
    // threshold value feeds two views, the focused meter with -11520 and the graph with -63.0. The
    // graph holds the ratio as 0.95, which is 1 - 1/20 for 20:1, and the gain as a linear factor,
    // about 0.501 for -6 dB, hence the small tolerance.
    const sCase cases[] = {
        {"high band threshold", P::THRESHOLD_BAND_3_PARAM, 32040,
         [&] { return Band(2).mFocusedMeter->GetThreshold() == -11520 && graph->GetThresholdDB(2) == -63.0; }},
        {"mid band ratio", P::RATIO_BAND_1_PARAM, 33600, [&] { return graph->GetRatioMultiplier(1) == 0.95; }},
        {"high band gain", P::GAIN_BAND_3_PARAM, 32576,
         [&] { return std::abs(graph->GetGain(2) - std::pow(10.0, -6.0 / 20.0)) < 1e-12; }},
        {"high crossover", P::FREQUENCY_1_PARAM, high, [&] { return graph->GetShownFrequency(1) == high; }},
        {"low crossover", P::FREQUENCY_0_PARAM, low, [&] { return graph->GetShownFrequency(0) == low; }},
    };
    for (const sCase &c : cases)
    {
        // Fails at once if nothing listens to the parameter, since waiting for its effect would
        // then be pointless.
        ASSERT_TRUE(PeerSends(c.mIndex, c.mValue)) << c.mName;
        EXPECT_TRUE(cFXPanelRig::Pump(c.mShown)) << c.mName;
    }
    EXPECT_EQ(Band(1).mRatioWrapper->GetText(), QStringLiteral("20 :1"));
    cFXPanelRig::Quiet();
    // Values that came from the manager must not be sent back to it. Neither crossover's parameter
    // may have been received there, even after the graph has taken both frequencies.
    for (UWORD index : {P::FREQUENCY_0_PARAM, P::FREQUENCY_1_PARAM})
        EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + index)).empty())
            << "a crossover is only shown";
}

// The high band meters and listens at a fourth band's points.
TEST_F(MultiBCompThreePanelTest, TheGainReductionsComeFromTheBandsOwnPoints)
{
    ASSERT_TRUE(mRig->StandInsComplete());
    auto *meters = mPanel->GetGraph()->GetMeterObject();
    ASSERT_NE(meters, nullptr);
    EXPECT_STREQ(meters->GetName(), "Un FXForm Multi Band Comp Three 1 Meter Netobject");
    // The meter types of the low, middle and high band. The high band takes 41 and skips 40, and
    // the last check confirms that nobody listens at 40.
    const int types[3] = {38, 39, 41};
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        const UWORD point = cMeteringUtility::GetParamPoint(types[b], 0);
        ASSERT_NE(point, 0) << b;
        // The level is sent once and not repeated, so the panel's subscription has to be there
        // first. Exactly one listener also shows that a point is not subscribed twice.
        ASSERT_TRUE(cFXPanelRig::Pump([&] { return cFXPanelRig::Listeners(mRig->Repeater(), point) == 1; })) << b;
        // Every band gets a level of its own, -512, -768 and -1024, so that a reduction which
        // lands on the wrong band is noticed.
        const short level = short(-256 * (b + 2));
        // The level travels high byte first: -512 is 0xFE00 and goes out as 0xFE, 0x00. The cast
        // to UWORD before the shift makes it work on plain bits, without the sign.
        cFXPanelRig::Sends(mRig->Repeater(), point, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF)});
        EXPECT_TRUE(cFXPanelRig::Pump([&] { return mPanel->GetGraph()->GetGainReduction(b) == level; })) << b;
    }
    EXPECT_EQ(cFXPanelRig::Listeners(mRig->Repeater(), cMeteringUtility::GetParamPoint(40, 0)), 0)
        << "no third band's point";
}

TEST_F(MultiBCompThreePanelTest, EnlargingTheGraphAsksTheBandAndGroupControlsToLeaveTheirSurfaceControl)
{
    using namespace MultiBCompThreePanelTestDetail;
    // Swaps SetUp's panel for one with connectable controls. The spies have to be attached after
    // this, because the earlier panel's controls are gone.
    Make(CONNECTABLE);
    ASSERT_NE(mPanel, nullptr);
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
    // Eleven are collected: gain, threshold and ratio of three bands, and the two group controls.
    std::vector<std::unique_ptr<QSignalSpy>> asked;
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        for (cUserControl *control : {static_cast<cUserControl *>(Band(b).mGain),
                                      static_cast<cUserControl *>(Band(b).mThreshold),
                                      static_cast<cUserControl *>(Band(b).mRatio)})
            asked.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
    asked.push_back(std::make_unique<QSignalSpy>(mPanel->GetLinkControl(), &cUserControl::DisconnectionRequested));
    asked.push_back(std::make_unique<QSignalSpy>(mPanel->GetRelativeControl(), &cUserControl::DisconnectionRequested));
    // The attack control serves as the counter-example: it sits in the band box, which the large
    // graph does not cover, and must not be asked in either direction.
    QSignalSpy attack(Band(0).mAttack, &cUserControl::DisconnectionRequested);
    QTest::mouseClick(mPanel->GetGraphToggle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Enlarging keeps the graph's corner and width and makes it 227 high instead of 128, down over
    // the area of the band panels.
    EXPECT_EQ(mPanel->GetGraph()->geometry(), Design(103, 40, 573, 227));
    EXPECT_TRUE(Visible(mPanel->GetLargeGraphBackground()));
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k]->count(), 1) << k;
    mPanel->ToggleGraphMode();
    EXPECT_EQ(mPanel->GetGraph()->geometry(), Design(103, 40, 573, 128));
    // Going back to the small graph must not send a second request, so the counts stay at one from
    // the first change.
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k]->count(), 1) << k << " asked again";
    EXPECT_EQ(attack.count(), 0);
}

TEST_F(MultiBCompThreePanelTest, NamesCarryTheBandNumbersAndThePanelTakesItsObjectsWithIt)
{
    const std::string unit = "Un FXForm Multi Band Comp Three ";
    std::vector<std::string> names;
    // The band parameters come in groups of four of which the fourth is left out: 1 to 3, 5 to 7,
    // 9 to 11, 13 to 15. The numbers skipped here are among those tested for absence below.
    for (int k : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35})
        names.push_back(unit + "1 ParamControl " + std::to_string(k));
    // The threshold meters follow the metering numbers and not the parameter numbers: the high
    // band is 4 here, though its controls above carry the third number of their group.
    for (int n : {1, 2, 4})
    {
        names.push_back(unit + "FX:1 Thresh Meter " + std::to_string(n));
        names.push_back(unit + "FX:1 ThrshFoc Meter " + std::to_string(n));
    }
    // The listen switches leave the same gap, with 15 for the high band and no 14.
    for (int point : {12, 13, 15})
        names.push_back(unit + "1 Listen Switch " + std::to_string(point));
    for (const char *own : {"1 Meter Netobject", "1 Left Tap Meter", "1 Right Tap Meter", "FX:1 Link Control",
                            "FX:1 Rel Control"})
        names.push_back(unit + own);
    for (const std::string &name : names)
        EXPECT_TRUE(cFXPanelRig::Exists(name)) << name;
    // Names of controls that a three-band panel must not create, such as 4, 8, 12 and 16, the
    // fourth in their groups.
    for (int k : {4, 8, 12, 16, 17, 20, 23, 32, 36})
        EXPECT_FALSE(cFXPanelRig::Exists(unit + "1 ParamControl " + std::to_string(k))) << k;
    for (const char *absent : {"FX:1 Thresh Meter 3", "1 Listen Switch 14", "FX:1 Link TFT Control"})
        EXPECT_FALSE(cFXPanelRig::Exists(unit + absent)) << absent;
    ASSERT_EQ(mPanel->GetListenSwitches().size(), 3u);
    // Cleared before the rig deletes the panel, so that TearDown and the helpers are not left with
    // a dangling pointer.
    mPanel = nullptr;
    mRig->DeletePanel();
    // Every name found before must be gone once the panel is deleted; an object that outlived it
    // would still be found under its name.
    for (const std::string &name : names)
        EXPECT_FALSE(cFXPanelRig::Exists(name)) << "left behind: " << name;
}

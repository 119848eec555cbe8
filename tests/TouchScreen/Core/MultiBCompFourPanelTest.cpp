// The four-band multiband compressor's front panel as the FX screens'
// factory makes it for the real FX unit 1 of the real rack model, rendered
// offscreen at two scales, against stand-ins of the rack's sixteen FX
// managers and its metering repeater: how it starts, where its parts sit,
// which band a press chooses, which fades a band-out or a bypass shows,
// what the detector type and slope do to the controls, what the graph makes
// of the values coming back (and of values beyond their bounds), that the
// crossovers are only shown, the graph's gain-reduction links, the large
// graph, the names of what it makes and that it takes them with it.
#include "FXPanelRig.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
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
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"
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
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MultiBCompFourPanelTestDetail
{
using Rig = cFXPanelRig;
using P = cMultiBCompressorFourControlUnit;
namespace M = FXManagerProtocol;
// Controls a surface control may take.
constexpr cControlData::ControlFlags CONNECTABLE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;

// The index counts from zero: Unit(0) is the unit whose names carry the number 1.
cFXUnit *Unit(int n) { return Rig::Unit(n); }

// Turns a rectangle written for scale 1 into the one expected at the scale under test. No scale is
// passed in, so the result rests on the scale in force at the time of the call, which means
// calling it after SetUp has made the rig.
QRect Design(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }

// Where a child sits on the panel.
QRect OnPanel(const QWidget *child, const QWidget *panel)
{
    // QWidget::mapTo climbs the parent chain, so panel has to be an ancestor of child. Only the
    // position is translated; the size is the child's own.
    return QRect(child->mapTo(panel, QPoint(0, 0)), child->size());
}
} // namespace MultiBCompFourPanelTestDetail

class MultiBCompFourPanelTest : public testing::TestWithParam<double>
{
protected:
    using P = cMultiBCompressorFourControlUnit;

    // An ASSERT that fails here skips the test body, yet googletest still calls TearDown, so
    // TearDown must cope with a set-up that stopped part way.
    void SetUp() override
    {
        mRig = std::make_unique<cFXPanelRig>(GetParam());
        // The builder makes links in order: the holder's wait on the
        // mapper, the listen switches' on the monitor manager, and the
        // panel's controls' come after them.
        mMonitor = mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, MonitorManagerProtocol::NUMBER_OF_PARAMETERS);
        // The program builds the FX label tables at start-up; the ratio
        // controls step through one of them.
        if (cFXGUIIdentity::GetMBCRatioRepresentedData() == nullptr)
        {
            // Built only when nobody has done so, and remembered in mOwnTables, so that TearDown
            // frees the tables just when this fixture built them.
            cFXGUIIdentity::Init();
            mOwnTables = true;
        }
        // With empty flags; the one test that needs controls open to a surface control calls Make
        // again with its own.
        Make({});
        ASSERT_NE(mPanel, nullptr) << "the factory made no four-band compressor panel for type 26";
    }
    // The panel of FX unit 1 on a new host built with `flags`.
    void Make(cControlData::ExternalControlFlags flags)
    {
        // Cleared before the host is replaced, so the fixture keeps no pointer to the earlier
        // panel while NewHost runs.
        mPanel = nullptr;
        mRig->NewHost(flags);
        // The 0 is the zero-based unit index. The pointer may come back null, so a caller asserts
        // on mPanel before using it.
        mPanel = mRig->Make<P>(P::FX_UNIT_TYPE, 0);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        if (mRig != nullptr)
            mRig->DeletePanel();
        if (mOwnTables)
            cFXGUIIdentity::CleanUp();
        mRig.reset();
    }
    // Lets a test destroy the panel and look at what is left while the rig still lives. TearDown
    // runs the same step again afterwards.
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    bool StandInsComplete() const { return mRig->StandInsComplete() && mMonitor != nullptr; }
    cProbe *Manager() const { return mRig->Manager(0); }
    static int Listeners(cNetObject *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    // Ticks let the builder try again the links that waited, and the drivers
    // read their controls; queued calls are handled between looks.
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        // Returns whether the condition came true within ms milliseconds. A condition that is
        // false throughout makes it a plain wait during which events are still handled.
        return cFXPanelRig::Pump(condition, ms);
    }
    // The unit's manager sends parameter `index` as a peer would, once the
    // panel's driver follows it.
    bool PeerSends(UWORD index, UWORD value)
    {
        // Value parameters are numbered from P_FIRST_VALUE, so the panel's index is an offset. The
        // sum is an int and is narrowed back to UWORD for the call.
        const UWORD p = UWORD(FXManagerProtocol::P_FIRST_VALUE + index);
        // False means that no listener turned up in time and nothing was sent. True means only
        // that the word was sent; whether it has arrived is for the caller to wait for.
        if (!Pump([&] { return Listeners(Manager(), p) >= 1; }))
            return false;
        cFXPanelRig::Sends(Manager(), p, cFXPanelRig::Word(value));
        return true;
    }
    // The reference points into the panel, so it must not be kept past DeletePanel or another
    // Make. b runs from 0 to 3.
    const P::sBand &Band(int b) const { return mPanel->GetBand(b); }
    // QWidget::isVisibleTo asks whether the widget would be seen if the panel were shown, so the
    // panel itself need not be on a screen. A hidden widget anywhere between the two makes it
    // false.
    bool Visible(const QWidget *widget) const { return widget->isVisibleTo(mPanel); }
    // Shown whenever its parent is: a fade inside a hidden box.
    static bool Shown(const QWidget *widget) { return widget->isVisibleTo(widget->parentWidget()); }
    // The point is in the widget's own coordinates. QTest delivers the click straight to that
    // widget, whatever lies over it, so a test about covered widgets has to find the target with
    // childAt first.
    void Press(QWidget *widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

    std::unique_ptr<cFXPanelRig> mRig;
    // Both owned by mRig.
    cProbe *mMonitor = nullptr;
    cMultiBCompressorFourControlUnit *mPanel = nullptr;
    // True when SetUp built the FX label tables, which makes this fixture the one to free them.
    bool mOwnTables = false;
};

TEST_P(MultiBCompFourPanelTest, ItStartsOnTheLowBandWithTheNormalGraphInTheNormalMode)
{
    const double s = GetParam();
    // At scale 1.25 the width is 987.5, which qRound takes to 988, and the height is exactly 340.
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Multi Band Comp Four:1"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXMBCFour")});
    EXPECT_EQ(MultiBCompFourPanelTestDetail::Unit(0)->GetIFXDSPProgType(), IFX_MULTIBAND_COMP_FOUR);
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    EXPECT_EQ(mPanel->GetActiveBand(), 0);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(Visible(Band(b).mBox), b == 0) << b;
        // The label is a child of the box. For band 0, whose box is visible, this shows that the
        // label itself is hidden; for the others the hidden box would be enough.
        EXPECT_FALSE(Visible(Band(b).mLinkLabel)) << b;
    }
    EXPECT_FALSE(mPanel->IsLargeGraph());
    EXPECT_FALSE(Visible(mPanel->GetLargeGraphBackground()));
    EXPECT_EQ(mPanel->GetGraph()->geometry(), MultiBCompFourPanelTestDetail::Design(103, 40, 573, 128));
    EXPECT_EQ(mPanel->GetControlMode(), MBC_CONTROL_MODE_NORMAL);
    EXPECT_EQ(mPanel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE);
    EXPECT_EQ(mPanel->GetLinkButton()->objectName(), QStringLiteral("LinkButton"));
    EXPECT_EQ(mPanel->GetRelativeButton()->objectName(), QStringLiteral("RelButton"));
    EXPECT_EQ(mPanel->GetLinkButton()->GetState(), 0);
    EXPECT_EQ(mPanel->GetRelativeButton()->GetState(), 0);
    for (cFXMouseRedirectingValueWidget *group : {mPanel->GetLinkControl(), mPanel->GetRelativeControl()})
    {
        EXPECT_FALSE(Visible(group));
        // Given as plain numbers and not through Design, so the same 80 by 40 is expected at both
        // scales.
        EXPECT_EQ(group->size(), QSize(80, 40));
        EXPECT_FALSE(group->IsMouseRedirectingEnabled());
    }
    EXPECT_FALSE(Visible(mPanel->GetSlopeSwitch()));
    EXPECT_FALSE(Visible(mPanel->GetTypeSwitch()));
    // No band has said it is in yet: each lies under its fades.
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        // Asked of the parent and not of the panel: the boxes of bands 1 to 3 are hidden, and
        // Visible would be false for their fades whatever state those were in.
        EXPECT_TRUE(Shown(Band(b).mBandFade)) << b;
        EXPECT_TRUE(Shown(Band(b).mBoxFade)) << b;
    }
    EXPECT_EQ(mPanel->GetKneeSwitch()->GetLabel()->GetText(), QStringLiteral("Hard Knee"));
    EXPECT_EQ(mPanel->GetBypassSwitch()->GetLabel()->GetText(), QStringLiteral("Bypass"));
    EXPECT_EQ(mPanel->GetSlopeButton()->GetLabelText(), QStringLiteral("Slope 6"));
    EXPECT_EQ(mPanel->GetTypeButton()->GetLabelText(), QStringLiteral("Peak"));
}

TEST_P(MultiBCompFourPanelTest, PartsSitAtTheirDesignRectanglesOnTheirParents)
{
    using namespace MultiBCompFourPanelTestDetail;
    // A rectangle is relative to the parent, so the parent is recorded and compared too; the same
    // numbers on another parent would be another place.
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
        {"crossover 0", mPanel->GetCrossover(0), mPanel, Design(210, 5, 65, 27)},
        {"crossover 2", mPanel->GetCrossover(2), mPanel, Design(503, 5, 65, 27)},
        {"left frame", mPanel->GetOutputFrame(0), mPanel, Design(757, 101, 10, 59)},
        {"right frame", mPanel->GetOutputFrame(1), mPanel, Design(767, 101, 10, 59)},
        {"link", mPanel->GetLinkButton(), mPanel, Design(687, 41, 47, 35)},
        {"relative", mPanel->GetRelativeButton(), mPanel, Design(736, 41, 47, 35)},
        {"large background", mPanel->GetLargeGraphBackground(), mPanel, Design(99, 36, 581, 235)},
        {"toggle", mPanel->GetGraphToggle(), mPanel, Design(684, 0, 106, 40)},
    };
    // Listed one by one because the steps are uneven: 147, 146 and 147. The band panels below do
    // follow a formula, 100 + 147 * b, giving 100, 247, 394 and 541.
    const int listenX[4] = {138, 285, 431, 578};
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        const P::sBand &band = Band(b);
        const std::string n = " " + std::to_string(b);
        places.push_back({"listen area" + n, band.mListenArea, mPanel, Design(listenX[b], 0, 63, 35)});
        places.push_back({"band panel" + n, band.mPanel, mPanel, Design(100 + 147 * b, 175, 138, 94)});
        // The four boxes share one rectangle beside the graph, which is why no more than the
        // active band's may be visible.
        places.push_back({"box" + n, band.mBox, mPanel, Design(2, 132, 93, 138)});
        places.push_back({"band in" + n, band.mIn, band.mPanel, Design(6, 14, 50, 29)});
        places.push_back({"gain" + n, band.mGain, band.mPanel, Design(80, 15, 54, 27)});
        places.push_back({"ratio" + n, band.mRatio, band.mPanel, Design(80, 63, 54, 27)});
        places.push_back({"threshold" + n, band.mThreshold, band.mPanel, Design(5, 46, 55, 44)});
        places.push_back({"threshold meter" + n, band.mThresholdMeter, band.mPanel, Design(62, 15, 15, 75)});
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
        // Stops the test before the null pointer would be dereferenced on the next lines.
        ASSERT_NE(place.mWidget, nullptr) << place.mName;
        EXPECT_EQ(place.mWidget->parentWidget(), place.mParent) << place.mName;
        EXPECT_EQ(place.mWidget->geometry(), place.mRect) << place.mName;
    }
    // The band-in switches' artwork insets scale as their corners do.
    const QMargins in = Band(1).mIn->GetOffsets();
    EXPECT_EQ(in.top(), Design(6, 14, 10, 10).height());
    EXPECT_EQ(in.left(), Design(6, 14, 10, 10).width());
    // The switch covers x 6 to 56 and y 14 to 43. The rectangle at 46, 41 of 10 by 2 ends at the
    // same corner, so its width is the right inset and its height the bottom one.
    EXPECT_EQ(in.right(), Design(46, 41, 10, 2).width());
    EXPECT_EQ(in.bottom(), Design(46, 41, 10, 2).height());
    // The output meters sit inside their frames, 2 (left) or 1 (right) in.
    for (int side = 0; side < 2; ++side)
    {
        const QRect frame = mPanel->GetOutputFrame(side)->geometry();
        EXPECT_EQ(mPanel->GetOutputMeter(side)->parentWidget(), mPanel->GetOutputFrame(side));
        // The insets are raw pixels at either scale. A side inset of 2 and one of 1 take 3 off the
        // width; 2 above and 2 below take 4 off the height.
        EXPECT_EQ(mPanel->GetOutputMeter(side)->geometry(),
                  QRect(side == 0 ? 2 : 1, 2, frame.width() - 3, frame.height() - 4))
            << side;
    }
    // Fixed numbers for the unscaled case: the frame of 10 by 59 leaves 7 by 55. The check above
    // would follow a wrong frame size, this one would not.
    if (GetParam() == 1.0)
        EXPECT_EQ(mPanel->GetOutputMeter(0)->size(), QSize(7, 55));
}

// The listen switches keep the drivers the panel made for them and the
// place they had on the panel, now inside their listen areas.
TEST_P(MultiBCompFourPanelTest, ListenSwitchesKeepTheirDriversAndTheirPlaces)
{
    using namespace MultiBCompFourPanelTestDetail;
    const int listenX[4] = {138, 285, 431, 578};
    ASSERT_EQ(mPanel->GetListenSwitches().size(), 4u);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        cSwitchWidget *listen = Band(b).mListenSwitch;
        EXPECT_EQ(listen, mPanel->GetListenSwitches()[size_t(b)]);
        EXPECT_EQ(listen->parentWidget(), Band(b).mListenArea) << b;
        // The switch is now a child of the listen area, so its position is mapped back to the
        // panel. Its design place is 30 right of the area's left edge and 10 down: for band 0 that
        // is x 168.
        EXPECT_EQ(OnPanel(listen, mPanel), Design(listenX[b] + 30, 10, 30, 17)) << b;
        EXPECT_TRUE(Visible(listen)) << b;
        ASSERT_NE(mPanel->GetListenDriver(b), nullptr) << b;
        char name[96];
        // The switches are numbered on from 12, so bands 0 to 3 give names ending in 12 to 15.
        std::snprintf(name, sizeof name, "Un FXForm Multi Band Comp Four 1 Listen Switch %d", 12 + b);
        EXPECT_STREQ(mPanel->GetListenDriver(b)->GetName(), name);
    }
}

// Any of band 1's parts chooses it; the fades over an out band let the
// press through.
TEST_P(MultiBCompFourPanelTest, APressOnAnyPartOfABandShowsItsBoxOnlyOnce)
{
    using namespace MultiBCompFourPanelTestDetail;
    const P::sBand &band = Band(1);
    struct sPress
    {
        const char *mName;
        QWidget *mWidget;
        QPoint mAt;
    };
    const sPress presses[] = {
        {"listen area", band.mListenArea, QPoint(2, 2)},
        {"listen switch", band.mListenSwitch, band.mListenSwitch->rect().center()},
        {"band panel", band.mPanel, Design(70, 5, 2, 2).topLeft()},
        {"band in", band.mIn, band.mIn->rect().center()},
        {"gain", band.mGain, band.mGain->rect().center()},
        {"ratio", band.mRatio, band.mRatio->rect().center()},
        {"threshold", band.mThreshold, band.mThreshold->rect().center()},
    };
    for (const sPress &press : presses)
    {
        // Each part starts from band 0 again; otherwise the band chosen by the previous press
        // would let a dead part pass.
        mPanel->SetActiveBand(0);
        ASSERT_TRUE(Visible(Band(0).mBox));
        Press(press.mWidget, press.mAt);
        EXPECT_EQ(mPanel->GetActiveBand(), 1) << press.mName;
        EXPECT_TRUE(Visible(band.mBox)) << press.mName;
        EXPECT_FALSE(Visible(Band(0).mBox)) << press.mName;
        // Again: nothing changes.
        Press(press.mWidget, press.mAt);
        // The second press lands on the band already active, and must neither hide its box nor
        // bring up another.
        for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
            EXPECT_EQ(Visible(Band(b).mBox), b == 1) << press.mName << " again, box " << b;
    }
    // With band 1 out its fade covers the panel, yet a touch lands beneath.
    mPanel->SetActiveBand(0);
    // Set outright, because the presses above included one on this very switch.
    band.mIn->SetState(0);
    ASSERT_TRUE(Visible(band.mBandFade));
    EXPECT_TRUE(band.mBandFade->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(band.mBoxFade->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QPoint onPanel = band.mPanel->mapTo(mPanel, Design(70, 5, 2, 2).topLeft());
    // QWidget::childAt passes over widgets that are transparent for mouse events, just as real
    // mouse delivery does. Clicking band.mPanel directly would reach it even under a fade that
    // blocks touches.
    QWidget *hit = mPanel->childAt(onPanel);
    ASSERT_EQ(hit, band.mPanel) << "the fade took the touch";
    Press(hit, hit->mapFrom(mPanel, onPanel));
    EXPECT_EQ(mPanel->GetActiveBand(), 1);
}

TEST_P(MultiBCompFourPanelTest, ABandOutShowsItsOwnFadesAndABypassShowsAllOfThem)
{
    // Bands start out faded, so they are switched in first; a fade seen later then comes from the
    // step under test.
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        Band(b).mIn->SetState(1);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        ASSERT_FALSE(Shown(Band(b).mBandFade)) << b;
    Band(2).mIn->SetState(0);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(Shown(Band(b).mBandFade), b == 2) << b;
        EXPECT_EQ(Shown(Band(b).mBoxFade), b == 2) << b;
        EXPECT_EQ(mPanel->GetGraph()->IsBandIn(b), b != 2) << b;
    }
    EXPECT_FALSE(mPanel->GetGraph()->IsBypassed());
    // The bypass adds the fades of the three bands that are in to those of band 2, which are
    // showing already.
    mPanel->GetBypassSwitch()->SetState(1);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_TRUE(Shown(Band(b).mBandFade)) << b;
        EXPECT_TRUE(Shown(Band(b).mBoxFade)) << b;
    }
    EXPECT_TRUE(mPanel->GetGraph()->IsBypassed());
    // The graph holds bypass and band state apart: the bypass fades the bands on the panel but
    // does not change what IsBandIn reports.
    EXPECT_FALSE(mPanel->GetGraph()->IsBandIn(2)) << "the band stays out under the bypass";
    EXPECT_TRUE(mPanel->GetGraph()->IsBandIn(1));
    // With the bypass lifted, band 2 would still be faded by its own switch, so both have to be
    // undone before the fades can be gone.
    mPanel->GetBypassSwitch()->SetState(0);
    Band(2).mIn->SetState(1);
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        EXPECT_FALSE(Shown(Band(b).mBandFade)) << b;
    EXPECT_FALSE(mPanel->GetGraph()->IsBypassed());
    EXPECT_TRUE(mPanel->GetGraph()->IsBandIn(2));
}

TEST_P(MultiBCompFourPanelTest, TheAutomaticTypesTakeAttackAndReleaseAwayAndTheSlopeNamesItself)
{
    // Counts five parts in each of four bands and is true only at 20 matches. So enabled(false) is
    // not the opposite of enabled(true): while some parts have changed and others have not, both
    // are false.
    const auto enabled = [&](bool expected) {
        int matching = 0;
        for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        {
            const P::sBand &band = Band(b);
            matching += band.mAttack->isEnabled() == expected;
            matching += band.mRelease->isEnabled() == expected;
            for (cTextDisplay *label : {band.mLinkLabel, band.mAttackLabel, band.mReleaseLabel})
                matching += label->IsActive() == expected;
        }
        return matching == 4 * 5;
    };
    ASSERT_TRUE(enabled(true)) << "Peak sets its own times";
    // The type and slope switches are hidden on the panel, so their states are set directly. The
    // effects are waited for with Pump, since they need not have happened when SetState returns.
    mPanel->GetTypeSwitch()->SetState(3);
    EXPECT_TRUE(Pump([&] { return enabled(false); })) << "Auto Opto";
    EXPECT_EQ(mPanel->GetTypeButton()->GetLabelText(), QStringLiteral("Auto Opto"));
    mPanel->GetTypeSwitch()->SetState(1);
    EXPECT_TRUE(Pump([&] { return enabled(true); })) << "RMS";
    EXPECT_EQ(mPanel->GetTypeButton()->GetLabelText(), QStringLiteral("RMS"));

    mPanel->GetSlopeSwitch()->SetState(1);
    EXPECT_TRUE(Pump([&] { return mPanel->GetSlopeButton()->GetLabelText() == QStringLiteral("Slope 18"); }));
    EXPECT_EQ(mPanel->GetGraph()->GetSlopeMode(), MBC_SLOPE_EIGHTEEN);
    // The momentary button steps the hidden switch on.
    emit mPanel->GetSlopeButton()->Pressed();
    EXPECT_TRUE(Pump([&] { return mPanel->GetSlopeButton()->GetLabelText() == QStringLiteral("Slope 24"); }));
}

// Values as the unit's manager sends them, and where the graph and the
// threshold meters take them.
TEST_P(MultiBCompFourPanelTest, TheGraphAndMetersShowTheValuesThatComeBack)
{
    using P = cMultiBCompressorFourControlUnit;
    ASSERT_TRUE(StandInsComplete());
    cMultiBCompWidget *graph = mPanel->GetGraph();
    // One word sent by the manager and the condition that shows it has arrived. The conditions
    // capture by reference, so the table must not outlive the locals it uses.
    struct sCase
    {
        const char *mName;
        UWORD mIndex;
        UWORD mValue;
        std::function<bool()> mShown;
    };
    // The two threshold words are 1024 apart for 64 dB, 16 to a dB. The focused meter's levels are
    // 16384 apart, 256 to a dB, with 0 dB at 4608: -64 * 256 + 4608 = -11776. The threshold
    // meter's property leaves the 4608 out, so it reads -16384.
    const sCase cases[] = {
        {"lowest threshold", P::THRESHOLD_BAND_0_PARAM + 1, 32032,
         [&] {
             return graph->GetThresholdDB(1) == -64.0 && Band(1).mFocusedMeter->GetThreshold() == -11776 &&
                    Band(1).mThresholdMeter->GetThresholdLevelProperty() == -11776 - 4608;
         }},
        {"highest threshold", P::THRESHOLD_BAND_0_PARAM + 1, 33056,
         [&] { return graph->GetThresholdDB(1) == 0.0 && Band(1).mFocusedMeter->GetThreshold() == 4608; }},
        {"highest ratio", P::RATIO_BAND_0_PARAM + 2, 33600, [&] { return graph->GetRatioMultiplier(2) == 0.95; }},
        {"lowest gain", P::GAIN_BAND_0_PARAM + 3, 32576,
         [&] { return std::abs(graph->GetGain(3) - std::pow(10.0, -6.0 / 20.0)) < 1e-12; }},
    };
    for (const sCase &c : cases)
    {
        // The cases run in order on one panel. The highest threshold follows the lowest on the
        // same band, so the second has to move a value that the first had set.
        ASSERT_TRUE(PeerSends(c.mIndex, c.mValue)) << c.mName;
        EXPECT_TRUE(Pump(c.mShown)) << c.mName;
    }
    // The text agrees with the multiplier the graph took for this band: 1 - 1/20 = 0.95.
    EXPECT_EQ(Band(2).mRatioWrapper->GetText(), QStringLiteral("20 :1"));
}

// A peer may send any range and any word within it; beyond the
// parameter's bounds a word is taken at the bound, so the 16-bit levels
// never wrap and the graph's ratio table is never overrun (the ratio's
// representer holds its words to its table as well).
TEST_P(MultiBCompFourPanelTest, AValueBeyondItsBoundsIsTakenAtTheBound)
{
    using P = cMultiBCompressorFourControlUnit;
    ASSERT_TRUE(StandInsComplete());
    cMultiBCompWidget *graph = mPanel->GetGraph();
    // The whole 16-bit range, then the word: the driver holds it as sent.
    const auto beyond = [&](UWORD index, cUserControlDriverWrapper *wrapper, UWORD value) {
        const UWORD range = UWORD(FXManagerProtocol::P_FIRST_RANGE + index);
        if (!Pump([&] { return Listeners(Manager(), range) >= 1; }))
            return false;
        // The zero bytes and the two 0xFF bytes open the range from 0 to 0xFFFF; the wait below
        // reads the upper end back from the driver.
        cFXPanelRig::Sends(Manager(), range, {0x00, 0x00, 0xFF, 0xFF, 0x00});
        // The new range reaches the driver before the word.
        return Pump([&] { return wrapper->GetControllerRangeUpper() == 0xFFFF; }) && PeerSends(index, value) &&
               cFXPanelRig::Holds(wrapper, value);
    };
    // Taken as 33056, the word gives 4608. Unbounded, at 16 level units to a word step, 0xFFFF
    // would come to 4608 + 32479 * 16 = 524272, far above the 32767 that a signed 16-bit level can
    // hold.
    ASSERT_TRUE(beyond(P::THRESHOLD_BAND_0_PARAM + 3, Band(3).mThresholdWrapper, 0xFFFF));
    EXPECT_TRUE(Pump([&] { return Band(3).mFocusedMeter->GetThreshold() == 4608; }))
        << Band(3).mFocusedMeter->GetThreshold();
    EXPECT_EQ(graph->GetThresholdDB(3), 0.0);
    ASSERT_TRUE(beyond(P::GAIN_BAND_0_PARAM + 1, Band(1).mGainWrapper, 0xFFFF));
    // The upper bound of the gain is 18 dB, a factor of about 7.94. The tolerance allows for
    // rounding in the power function.
    EXPECT_TRUE(Pump([&] { return std::abs(graph->GetGain(1) - std::pow(10.0, 18.0 / 20.0)) < 1e-12; }))
        << graph->GetGain(1);

    cTraceCollector traces;
    const UWORD ratioRange = UWORD(FXManagerProtocol::P_FIRST_RANGE + P::RATIO_BAND_0_PARAM);
    // Sent step by step and not through beyond(), whose last check wants the driver to hold the
    // word as sent; the ratio's representer limits it, so that check could not be relied on here.
    ASSERT_TRUE(Pump([&] { return Listeners(Manager(), ratioRange) >= 1; }));
    cFXPanelRig::Sends(Manager(), ratioRange, {0x00, 0x00, 0xFF, 0xFF, 0x00});
    ASSERT_TRUE(PeerSends(P::RATIO_BAND_0_PARAM, 0xFFF0));
    ASSERT_TRUE(Pump([&] { return graph->GetRatioMultiplier(0) == 0.95; }));
    // Counted after the graph has taken the ratio, when the word has been through the lookup and a
    // complaint would have been traced.
    EXPECT_EQ(traces.Count(QStringLiteral("Ratio out of range")), 0) << "an index past the table";
}

// The crossovers only reach the graph: nothing goes back to the unit.
TEST_P(MultiBCompFourPanelTest, ACrossoverIsShownOnTheGraphAndNothingIsSentBack)
{
    using P = cMultiBCompressorFourControlUnit;
    ASSERT_TRUE(StandInsComplete());
    cMultiBCompWidget *graph = mPanel->GetGraph();
    const UWORD words[3] = {FreqToUWORD(120.0), FreqToUWORD(1000.0), FreqToUWORD(6000.0)};
    // From the top down, so that each arrives with room below it.
    for (int k = 2; k >= 0; --k)
    {
        // Starting with the highest, 6000, then 1000, then 120, no crossover arrives above its
        // upper neighbour, and each is shown exactly as sent.
        ASSERT_TRUE(PeerSends(UWORD(P::FREQUENCY_0_PARAM + k), words[k])) << k;
        EXPECT_TRUE(Pump([&] { return graph->GetShownFrequency(k) == words[k]; })) << k;
    }
    // The low crossover pushed up against the middle one is shown below it.
    const UWORD close = FreqToUWORD(900.0);
    ASSERT_TRUE(PeerSends(P::FREQUENCY_0_PARAM, close));
    // The wait is for any change from 120, since the exact place of the limited crossover is not
    // fixed here; the next lines ask only that it is below 900 and that the middle one has not
    // moved.
    ASSERT_TRUE(Pump([&] { return graph->GetShownFrequency(0) != words[0]; }));
    EXPECT_LT(graph->GetShownFrequency(0), close);
    EXPECT_EQ(graph->GetShownFrequency(1), words[1]);
    // The limiting is for display alone: the driver still holds the word for 900.
    EXPECT_EQ(mPanel->GetCrossoverWrapper(0)->GetValueInterpreter()->GetCurrentValue(), close)
        << "the crossover itself stays as the unit has it";
    // The condition never comes true, so this spends 300 ms handling events. Without it a word on
    // its way back to the manager could arrive after the check and be missed.
    Pump([] { return false; }, 300);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + P::FREQUENCY_0_PARAM + k))
                        .empty())
            << k;
}

// Each band's gain reduction point feeds the graph's meter object, one way
// and without a first value.
TEST_P(MultiBCompFourPanelTest, EachBandsGainReductionReachesTheGraph)
{
    ASSERT_TRUE(StandInsComplete());
    auto *meters = mPanel->GetGraph()->GetMeterObject();
    ASSERT_NE(meters, nullptr);
    EXPECT_STREQ(meters->GetName(), "Un FXForm Multi Band Comp Four 1 Meter Netobject");
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
    {
        const UWORD point = cMeteringUtility::GetParamPoint(P::GAIN_REDUCTION_METER_TYPE + b, 0);
        // A point of 0 is no metering point, and listening or sending on it would prove nothing.
        ASSERT_NE(point, 0) << b;
        // Exactly one, so a link made twice fails as well as one never made.
        ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), point) == 1; })) << b;
        EXPECT_EQ(Listeners(meters, UWORD(DynamicsFormProtocol::M_BAND_METER + b)), 0) << "a link back, band " << b;
        {
            // Held while the recorded links are read; the inner block releases it before the test
            // goes on to send and pump.
            cSyscallPollLocker lock;
            for (const cProbe::sSync &sync : mRig->Repeater()->mSyncs)
                EXPECT_NE(sync.mSourceMethod, point) << "a synced link, band " << b;
        }
        // Each band gets its own level, -512, -1024, -1536 and -2048, so a link to the wrong band
        // would show a wrong number.
        const short level = short(-512 * (b + 1));
        // High byte first: -512 is 0xFE00 and goes out as 0xFE, 0x00. The cast to UWORD keeps the
        // shift from working on a negative number.
        cFXPanelRig::Sends(mRig->Repeater(), point, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF)});
        EXPECT_TRUE(Pump([&] { return mPanel->GetGraph()->GetGainReduction(b) == level; }))
            << b << ": " << mPanel->GetGraph()->GetGainReduction(b);
    }
}

TEST_P(MultiBCompFourPanelTest, OnlyEnlargingTheGraphAsksTheBandControlsToLeaveTheirSurfaceControl)
{
    using namespace MultiBCompFourPanelTestDetail;
    // Replaces the panel from SetUp, so pointers into the first panel are no longer to be used.
    Make(CONNECTABLE);
    ASSERT_NE(mPanel, nullptr);
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers. There are
    // fourteen: three controls for each of four bands, and the link and relative controls.
    std::vector<std::unique_ptr<QSignalSpy>> asked;
    for (int b = 0; b < P::NUMBER_OF_BANDS; ++b)
        for (cUserControl *control : {static_cast<cUserControl *>(Band(b).mGain),
                                      static_cast<cUserControl *>(Band(b).mThreshold),
                                      static_cast<cUserControl *>(Band(b).mRatio)})
            asked.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
    asked.push_back(std::make_unique<QSignalSpy>(mPanel->GetLinkControl(), &cUserControl::DisconnectionRequested));
    asked.push_back(std::make_unique<QSignalSpy>(mPanel->GetRelativeControl(), &cUserControl::DisconnectionRequested));
    // The counter-example: the attack control sits in the box left of the graph, where the large
    // graph does not reach.
    QSignalSpy attack(Band(0).mAttack, &cUserControl::DisconnectionRequested);

    Press(mPanel->GetGraphToggle(), mPanel->GetGraphToggle()->rect().center());
    EXPECT_TRUE(mPanel->IsLargeGraph());
    // The graph grows downwards from y 168 to 267 and so covers the band panels, which start at
    // 175, together with their gain, threshold and ratio controls.
    EXPECT_EQ(mPanel->GetGraph()->geometry(), Design(103, 40, 573, 227));
    EXPECT_TRUE(Visible(mPanel->GetLargeGraphBackground()));
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k]->count(), 1) << "control " << k;
    mPanel->ToggleGraphMode();
    EXPECT_FALSE(mPanel->IsLargeGraph());
    EXPECT_EQ(mPanel->GetGraph()->geometry(), Design(103, 40, 573, 128));
    EXPECT_FALSE(Visible(mPanel->GetLargeGraphBackground()));
    // The counts are totals since the spies were made, so still 1 means that shrinking the graph
    // asked nothing.
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k]->count(), 1) << "control " << k << " asked again";
    EXPECT_EQ(attack.count(), 0);
}

TEST_P(MultiBCompFourPanelTest, AProgramChangeOfTheSameModelLeavesThePanelAsItIs)
{
    // Band 3 and the large graph are both away from the starting state, so a panel that was set up
    // afresh would be noticed.
    mPanel->SetActiveBand(3);
    mPanel->ToggleGraphMode();
    cUserControlDriverWrapper *gain = Band(2).mGainWrapper;
    const QRect graph = mPanel->GetGraph()->geometry();
    mPanel->ResetControlUnit();
    EXPECT_EQ(mPanel->GetActiveBand(), 3);
    EXPECT_TRUE(Visible(Band(3).mBox));
    EXPECT_TRUE(mPanel->IsLargeGraph());
    EXPECT_EQ(mPanel->GetGraph()->geometry(), graph);
    // The same pointer as before the reset shows that the driver wrapper was kept and not
    // replaced.
    EXPECT_EQ(Band(2).mGainWrapper, gain);
    EXPECT_EQ(mPanel->GetControlMode(), MBC_CONTROL_MODE_NORMAL);
}

TEST_P(MultiBCompFourPanelTest, NamesCarryTheUnitAndThePanelTakesItsObjectsWithIt)
{
    using namespace MultiBCompFourPanelTestDetail;
    const std::string unit = "Un FXForm Multi Band Comp Four ";
    std::vector<std::string> names;
    // Leaves out 17 to 20, which gives 32 parameter names; the loop further down checks that those
    // four do not exist.
    for (int k = 1; k <= 36; ++k)
        if (k <= 16 || k >= 21)
            names.push_back(unit + "1 ParamControl " + std::to_string(k));
    for (int b = 1; b <= 4; ++b)
    {
        names.push_back(unit + "FX:1 Thresh Meter " + std::to_string(b));
        names.push_back(unit + "FX:1 ThrshFoc Meter " + std::to_string(b));
        names.push_back(unit + "1 Listen Switch " + std::to_string(11 + b));
    }
    for (const char *own : {"1 Meter Netobject", "1 Left Tap Meter", "1 Right Tap Meter", "FX:1 Link TFT Control",
                            "FX:1 Rel TFT Control"})
        names.push_back(unit + own);
    // Written out in full because its number comes at the end, after the words that name the
    // driver, so the common prefix does not fit.
    names.push_back("Un FXForm Multi Band Comp Four Library Driver 1");
    // Looked up before the deletion too: a misspelt name would otherwise count as properly removed
    // in the last loop.
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name)) << name;
    for (int k = 17; k <= 20; ++k)
        EXPECT_FALSE(Rig::Exists(unit + "1 ParamControl " + std::to_string(k))) << "the unused parameter " << k;
    DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
}

// Each test runs once per scale. At 1.25 many design numbers come out fractional, so rounding is
// put to the test as well.
INSTANTIATE_TEST_SUITE_P(Scales, MultiBCompFourPanelTest, testing::Values(1.0, 1.25));

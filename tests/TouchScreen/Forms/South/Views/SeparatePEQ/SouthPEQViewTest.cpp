// The separate band graphs on the real channel model, against stand-ins of
// the surface's channel selector and the rack's PEQ attributes: the links
// the view makes once, values that reach the graphs and read-outs and go
// nowhere else, the ranges by channel kind and attribute, the width by
// band type, channels without a PEQ, and the show-values setting.
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/SinglePEQWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQPanel.h"

#include "TouchScreen/Forms/South/Views/GraphViewsTestRig.h"

namespace SouthPEQViewTestDetail
{
using namespace GraphViewsTestRig;
constexpr int VIEW = 2;
const char *const BANDS[4] = {"LF", "LM", "HM", "HF"};
// FULL runs from the LF minimum to the HF maximum. LF therefore has the minimum 10699 and HF the
// maximum 56622 under either setting, so a wait for a range change on an outer band has to watch
// the LF maximum or the HF minimum.
const UWORD FULL[2] = {10699, 56622};
const UWORD RANGES[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};

// Driver names carry the view's index, so the 2 in this text has to match VIEW. Band 0 gives
// "South View 2 LF", and its graph "South View 2 LF PEQ Graph Widget". A view made with another
// index is not found under these names.
std::string Panel(int band) { return "South View 2 " + std::string(BANDS[band]); }
std::string Graph(int band) { return Panel(band) + " PEQ Graph Widget"; }

// The test parameter is the scaling factor. It goes to the rig in the constructor, so it is in
// place before Make builds a view.
class SouthPEQViewTest : public testing::TestWithParam<double>
{
protected:
    SouthPEQViewTest() : mRig(GetParam()) {}
    // Destroys the views while the rig still stands. The member order gives the same result, and
    // the explicit clear keeps it if the members are ever reordered.
    ~SouthPEQViewTest() override { mViews.clear(); }

    // Settles the core after construction, so the view's links have been made by the time a test
    // looks at them. The fixture owns the view and the returned pointer is borrowed. The record is
    // a local that ends with this call, so its address is good only while the constructor runs.
    cSouthPEQView *Make(bool showValues = false, int index = VIEW)
    {
        cSeparateGraphsConfigData record;
        record.ShowValuesOnChannelSelect = showValues;
        mViews.push_back(std::make_unique<cSouthPEQView>(index, &record, FormTestControlData()));
        EXPECT_TRUE(cCoreRunner::Settle());
        return mViews.back().get();
    }
    // Compares the ranges as they are now, without waiting. After a ChangeByte on an attribute the
    // caller has to wait until the new range has arrived.
    static void ExpectRanges(cSouthPEQView *view, bool full)
    {
        for (int band = 0; band < 4; ++band)
        {
            SCOPED_TRACE(BANDS[band]);
            const UWORD *range = full ? FULL : RANGES[band];
            EXPECT_EQ(view->GetPanel(band)->GetGraph()->GetFreqRangeMin(), range[0]);
            EXPECT_EQ(view->GetPanel(band)->GetGraph()->GetFreqRangeMax(), range[1]);
        }
    }
    // PanelsShown and PanelsHidden are not opposites: with some panels hidden and some not, both
    // return false, so either one proves that the four bands moved together. isHidden is a panel's
    // own flag and does not depend on the view itself being on screen.
    static bool PanelsShown(cSouthPEQView *view)
    {
        for (int band = 0; band < 4; ++band)
            if (view->GetPanel(band)->isHidden())
                return false;
        return true;
    }
    static bool PanelsHidden(cSouthPEQView *view)
    {
        for (int band = 0; band < 4; ++band)
            if (!view->GetPanel(band)->isHidden())
                return false;
        return true;
    }

    cRig mRig;
    std::vector<std::unique_ptr<cSouthPEQView>> mViews;
};

TEST_P(SouthPEQViewTest, EachBandLinksItsGraphDriversAndReadOutsToTheSelectorOnce)
{
    cSouthPEQView *view = Make();
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(BANDS[band]);
        // Each band takes five consecutive selector parameters: LF starts at 0x1034, LM at 0x1039,
        // HM at 0x103E and HF at 0x1043. Within a band, base is the width, base + 1 the frequency,
        // base + 2 the gain and base + 3 the range.
        const UWORD base = UWORD(0x1034 + 5 * band);
        // A link is listed as the selector's parameter, then the graph's. The vectors are compared
        // element by element, so the order in which the graph makes its links counts too. For LM
        // the frequency entry is 0x103A to 0x1004.
        std::vector<tLink> graph = {{UWORD(base + 3), 0x1009, true}, {UWORD(base + 1), 0x1004, true},
                                    {base, 0x1005, true},            {UWORD(base + 2), 0x1003, true},
                                    {UWORD(base + 4), 0x1008, true}, {0x1048, 0x1000, true}};
        // The band type lies outside the five-parameter blocks, at 0x1049 for LF and 0x104A for
        // HF. An outer band's graph thus has seven links and a middle band's six.
        if (band == 0)
            graph.emplace_back(0x1049, 0x1006, true);
        if (band == 3)
            graph.emplace_back(0x104A, 0x1006, true);
        EXPECT_EQ(LinksTo(*mRig.mSelector, Graph(band)), graph);
        // Both ways but for the range and the type.
        EXPECT_FALSE(InformsOf(Graph(band), 0x1009));
        EXPECT_FALSE(InformsOf(Graph(band), 0x1006));
        for (UWORD parameter : {0x1003, 0x1004, 0x1005, 0x1008, 0x1000})
            EXPECT_TRUE(InformsOf(Graph(band), parameter)) << std::hex << parameter;
        // The graph's frequency and gain read-outs follow the band.
        const std::vector<tLink> frequency = LinksTo(*mRig.mSelector, Graph(band) + "_Freq_Value");
        // Fatal, because the next line indexes the vector and an empty one has no element 0.
        ASSERT_EQ(frequency.size(), 1u);
        EXPECT_EQ(std::get<0>(frequency[0]), base + 1);
        const std::vector<tLink> gain = LinksTo(*mRig.mSelector, Graph(band) + "_Gain_Value");
        ASSERT_EQ(gain.size(), 1u);
        EXPECT_EQ(std::get<0>(gain[0]), base + 2);
        // The width read-out, and the outer bands' type indicator and type
        // follower.
        const std::vector<tLink> width = LinksTo(*mRig.mSelector, "Small " + Panel(band) + " Width Driver");
        ASSERT_EQ(width.size(), 1u);
        EXPECT_EQ(std::get<0>(width[0]), base);
        const bool outer = band == 0 || band == 3;
        const UWORD type = band == 0 ? 0x1049 : 0x104A;
        // For LM and HM the value of type is not used: they expect an empty list, since a middle
        // band has no type to follow.
        const std::vector<tLink> expectedType =
            outer ? std::vector<tLink>{{type, 0x1000, true}} : std::vector<tLink>{};
        EXPECT_EQ(LinksTo(*mRig.mSelector, "Small " + Panel(band) + " Band Type Switch Driver"), expectedType);
        EXPECT_EQ(LinksTo(*mRig.mSelector, "Small " + Panel(band) + " Band Type Driver"), expectedType);
        EXPECT_EQ(view->GetPanel(band)->GetBandTypeDriver() != nullptr, outer);

        // A display only: nothing of it takes a touch.
        cSouthPEQPanel *panel = view->GetPanel(band);
        EXPECT_TRUE(panel->GetBandTypeSwitch()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(panel->GetWidthValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(panel->GetGraph()->isEnabled());
        // No driver feeds a middle band's switch, so it has to stand at state 1 from construction.
        if (!outer)
            EXPECT_EQ(panel->GetBandTypeSwitch()->GetState(), 1);
        EXPECT_EQ(panel->GetTitle(), QString::fromLatin1(BANDS[band]));
        EXPECT_EQ(panel->GetTitleHeight(), int(32 * GetParam()));
        EXPECT_EQ(panel->GetStyle(), QStringLiteral("PEQ_BAND_%1").arg(band + 1));
        EXPECT_EQ(panel->GetWidthLabel()->GetText(), "Width:");
        EXPECT_EQ(panel->GetBandTypeSwitch()->minimumSize(), QSize(int(28 * GetParam()), int(28 * GetParam())));
    }
    EXPECT_EQ(LinksTo(*mRig.mInputAttributes, "South View 2 Input Full Range Driver"),
              (std::vector<tLink>{{0x1000, 0x1000, true}}));
    EXPECT_EQ(LinksTo(*mRig.mMixAttributes, "South View 2 Mix Full Range Driver"),
              (std::vector<tLink>{{0x1000, 0x1000, true}}));

    // Channel changes relink nothing.
    const size_t before = mRig.mSelector->Received().size();
    cRig::Select(cRig::Channel(MONO_AUX_CHANNEL, 0));
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 3));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRig.mSelector->Received().size(), before);

    // The view's drivers go with it.
    mViews.clear();
    for (const std::string &name : {Graph(0), "Small " + Panel(0) + " Band Type Driver",
                                    "Small " + Panel(3) + " Width Driver", std::string("South View 2 Mix Full Range Driver")})
        EXPECT_EQ(HandleOf(name), 0xFFFF) << name;
}

TEST_P(SouthPEQViewTest, SelectorValuesReachTheGraphAndReadOutsAndAreNotSentBack)
{
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    cSouthPEQView *view = Make();
    cSouthPEQPanel *lm = view->GetPanel(1);
    // Drops what the selector received while the view was made, so the check at the end sees only
    // what the four changes below bring about.
    mRig.mSelector->Clear();
    // The + 5 moves from the LF block to the LM block: 0x1035 + 5 is 0x103A, the LM frequency.
    mRig.mSelector->ChangeWord(0x1035 + 5, 30000);
    // Gain travels as an offset from 0x8000: 0x8000 + 1536 is sent, and the graph is expected to
    // hold 1536, which is 6 * 256.
    mRig.mSelector->ChangeWord(0x1036 + 5, UWORD(0x8000 + 6 * 256));
    mRig.mSelector->ChangeWord(0x1034 + 5, 0x0300);
    mRig.mSelector->ChangeByte(0x1049, 5);
    ASSERT_TRUE(cRig::Until([&] {
        return lm->GetGraph()->GetGraphFreq() == 30000 && lm->GetGraph()->GetGraphGain() == 6 * 256 &&
               !lm->GetWidthValue()->GetText().isEmpty() && view->GetPanel(0)->GetEQType() == 5;
    }));
    // The value and its units.
    EXPECT_FALSE(lm->GetWidthRepresenter()->GetText().isEmpty());
    EXPECT_TRUE(lm->GetWidthValue()->GetText().startsWith(lm->GetWidthRepresenter()->GetText()));
    EXPECT_FALSE(lm->GetGraph()->GetFrequencyLabel()->GetText().isEmpty());
    // The other bands did not move.
    EXPECT_NE(view->GetPanel(2)->GetGraph()->GetGraphFreq(), 30000);
    // A message that must not come cannot be waited for, so a few ticks and the pending Qt events
    // give an echo time to show up first.
    for (int tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mRig.mSelector->ParameterMessages().empty());
}

TEST_P(SouthPEQViewTest, OuterBandTypesWithoutWidthHideTheWidthAndMiddleBandsAlwaysShowIt)
{
    Make();
    cSouthPEQView *view = mViews.back().get();
    // Indexed by band type: types 0, 5 and 8 show the width, the others hide it. Counting down
    // from 8 to 0 makes the width disappear and return twice, so both directions are covered.
    const bool shown[9] = {true, false, false, false, false, true, false, false, true};
    for (int type = 8; type >= 0; --type)
    {
        SCOPED_TRACE(type);
        mRig.mSelector->ChangeByte(0x1049, UBYTE(type));
        mRig.mSelector->ChangeByte(0x104A, UBYTE(type));
        ASSERT_TRUE(cRig::Until(
            [&] { return view->GetPanel(0)->GetEQType() == type && view->GetPanel(3)->GetEQType() == type; }));
        for (int band : {0, 3})
        {
            EXPECT_EQ(!view->GetPanel(band)->GetWidthLabel()->isHidden(), shown[type]) << band;
            EXPECT_EQ(!view->GetPanel(band)->GetWidthValue()->isHidden(), shown[type]) << band;
        }
        for (int band : {1, 2})
            EXPECT_FALSE(view->GetPanel(band)->GetWidthValue()->isHidden()) << band;
    }
}

TEST_P(SouthPEQViewTest, RangesFollowTheAttributeOfTheSelectedChannelsKind)
{
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    cSouthPEQView *view = Make();
    ExpectRanges(view, false);
    mRig.mInputAttributes->ChangeByte(0x1000, 1);
    // Watches the LF maximum, which goes from 26007 to 56622. The LF minimum is the same in both
    // settings and would end the wait at once.
    ASSERT_TRUE(cRig::Until([&] { return view->GetPanel(0)->GetGraph()->GetFreqRangeMax() == FULL[1]; }));
    ExpectRanges(view, true);

    // An FX return goes by the input attribute, now 1, and a mono aux by the mix attribute, still
    // 0. The ranges change with the selection alone, without a new value from the rack.
    cRig::Select(cRig::Channel(FX_RETURN_CHANNEL, 0));
    ExpectRanges(view, true);
    cRig::Select(cRig::Channel(MONO_AUX_CHANNEL, 0));
    EXPECT_TRUE(PanelsShown(view));
    ExpectRanges(view, false);

    // The mix attribute changes nothing while an input shows.
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 1));
    mRig.mMixAttributes->ChangeByte(0x1000, 1);
    // No range is expected to move here, so the wait is on the driver's own value, which shows
    // that the mix attribute has arrived.
    ASSERT_TRUE(cRig::Until([&] { return view->GetMixFullRangeDriver()->GetIntegerValue() == 1; }));
    QCoreApplication::processEvents();
    ExpectRanges(view, true);
    // Now the input attribute is 0 and the mix attribute 1, so the narrow ranges can come only
    // from the input one. Selecting the aux afterwards has to bring the full range from the value
    // its driver already holds.
    mRig.mInputAttributes->ChangeByte(0x1000, 0);
    ASSERT_TRUE(cRig::Until([&] { return view->GetPanel(3)->GetGraph()->GetFreqRangeMin() == RANGES[3][0]; }));
    ExpectRanges(view, false);
    cRig::Select(cRig::Channel(MONO_AUX_CHANNEL, 0));
    ExpectRanges(view, true);
}

TEST_P(SouthPEQViewTest, AChannelWithoutAPEQHidesThePanels)
{
    // Selected before the view is made, so the constructor itself has to take up the current
    // channel and not wait for the next change.
    cRig::Select(nullptr);
    cSouthPEQView *view = Make();
    EXPECT_TRUE(PanelsHidden(view));
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    EXPECT_TRUE(PanelsShown(view));
    cRig::Select(cRig::Channel(DCA_CHANNEL, 0));
    EXPECT_TRUE(PanelsHidden(view));
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 2));
    EXPECT_TRUE(PanelsShown(view));
    ExpectRanges(view, false);
}

TEST_P(SouthPEQViewTest, WithTheSettingOnEveryGraphShowsItsValuesAfterAChannelChange)
{
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    // Two views with different indexes, and so different driver names, see the same channel
    // change; only the second has the setting on. It is switched on through SetConfig, which has
    // to reach the existing panels.
    cSouthPEQView *quiet = Make(false, 2);
    cSouthPEQView *shows = Make(false, 6);
    cSeparateGraphsConfigData on;
    on.ShowValuesOnChannelSelect = true;
    shows->SetConfig(&on);
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_TRUE(shows->GetPanel(band)->GetShowValuesWhenChangingChannel());
        EXPECT_FALSE(quiet->GetPanel(band)->GetShowValuesWhenChangingChannel());
    }
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 1));
    ASSERT_TRUE(cRig::Until([&] {
        for (int band = 0; band < 4; ++band)
            if (shows->GetPanel(band)->GetGraph()->GetFrequencyLabelOpacity() < 0.99 ||
                shows->GetPanel(band)->GetGraph()->GetGainLabelOpacity() < 0.99)
                return false;
        return true;
    }));
    // Checked once the other view's labels are up, so this view has had the same time to react to
    // the same change.
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(quiet->GetPanel(band)->GetGraph()->GetFrequencyLabelOpacity(), 0.0) << band;
}

TEST(SeparateGraphsConfigPage, ANewSettingShowsOffAndAPressTurnsItOnOnce)
{
    // This page test has no rig, so it builds its own model, which has to outlive the call below.
    cTouchScreenModel model;
    ExpectTheShowValuesSetting<cSeparateGraphsConfig>("qrc:/South/Views/SeparatePEQ/SeparateGraphsConfig.qml",
                                                      "Show values when changing channel");
}

INSTANTIATE_TEST_SUITE_P(Factors, SouthPEQViewTest, testing::Values(1.0, 1.25));
} // namespace SouthPEQViewTestDetail

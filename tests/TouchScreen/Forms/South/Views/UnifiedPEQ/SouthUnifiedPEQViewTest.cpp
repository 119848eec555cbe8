// The multiband graph on the real channel model, against a stand-in of the
// surface's channel selector: the links the view makes once, values that
// reach the graph and go nowhere else, channels without a PEQ, and the
// show-values setting.
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/GainFreqValueWidgetPair.h"
#include "QVTQtGUIComponents/LabelledPEQWidget.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "TouchScreen/Forms/South/Views/GraphViewsTestRig.h"

namespace SouthUnifiedPEQViewTestDetail
{
using namespace GraphViewsTestRig;
// A single graph widget carries the four bands, so one driver name collects the links that the
// separate view spreads over four graphs. The tests make a view, send values or change the
// selected channel through the rig, and read the graph, its band panels and its value pairs. GRAPH
// contains the index 6, which is Make's default; a view made with another index is not found under
// this name.
const std::string GRAPH = "South View 6 Combined PEQ Graph Widget";

class SouthUnifiedPEQViewTest : public testing::TestWithParam<double>
{
protected:
    SouthUnifiedPEQViewTest() : mRig(GetParam()) {}
    // The views hold links into the rig, so they are destroyed first, whatever the order of the
    // members.
    ~SouthUnifiedPEQViewTest() override { mViews.clear(); }
    // Returns a borrowed pointer to a view that mViews owns, after its links have settled. The
    // record starts with its defaults and ends with this call, so the view can use its address
    // only during construction.
    cSouthUnifiedPEQView *Make(int index = 6)
    {
        cUnifiedGraphsConfigData record;
        mViews.push_back(std::make_unique<cSouthUnifiedPEQView>(index, &record));
        EXPECT_TRUE(cCoreRunner::Settle());
        return mViews.back().get();
    }
    // True if the graph and the four band panels are all in the state asked for. Shown(view,
    // false) thus means that everything is hidden, which is more than the negation of Shown(view,
    // true): a mixed state fails both.
    static bool Shown(cSouthUnifiedPEQView *view, bool shown)
    {
        if (view->GetGraph()->isHidden() == shown)
            return false;
        for (int band = 0; band < 4; ++band)
            if (view->GetBandPanel(band)->isHidden() == shown)
                return false;
        return true;
    }
    cRig mRig;
    std::vector<std::unique_ptr<cSouthUnifiedPEQView>> mViews;
};

TEST_P(SouthUnifiedPEQViewTest, TheGraphLinksEveryBandAndThePEQInOnce)
{
    cSouthUnifiedPEQView *view = Make();
    // The expected list is built in the order the graph makes its links, as the comparison is by
    // position: the PEQ in first, then the bands from LF to HF. That gives 1 + 4 * 5 + 2 = 23
    // links.
    std::vector<tLink> expected = {{0x1048, 0x1000, true}};
    for (UWORD b = 0; b < 4; ++b)
    {
        const UWORD base = UWORD(0x1034 + 5 * b);
        // The selector groups its parameters by band, five to each, while the graph groups its own
        // by kind, four to each. For HM, b is 2 and base 0x103E, so the frequency link runs from
        // 0x103F to 0x1009.
        expected.insert(expected.end(), {tLink{UWORD(base + 3), UWORD(0x101B + b), true},
                                         tLink{UWORD(base + 1), UWORD(0x1007 + b), true},
                                         tLink{base, UWORD(0x100B + b), true},
                                         tLink{UWORD(base + 2), UWORD(0x1003 + b), true},
                                         tLink{UWORD(base + 4), UWORD(0x1017 + b), true}});
        if (b == 0)
            expected.emplace_back(0x1049, 0x100F, true);
        if (b == 3)
            expected.emplace_back(0x104A, 0x1012, true);
    }
    EXPECT_EQ(LinksTo(*mRig.mSelector, GRAPH), expected);
    // A sample of the two-way parameters: the PEQ in, four of LF, then the HF frequency, 0x1007 +
    // 3, and the HF gain, 0x1003 + 3.
    for (UWORD parameter : {0x1000, 0x1007, 0x100B, 0x1003, 0x1017, 0x100A, 0x1006})
        EXPECT_TRUE(InformsOf(GRAPH, parameter)) << std::hex << parameter;
    // The LF and HF ranges and the two band types come in from the selector but are not reported
    // back.
    for (UWORD parameter : {0x101B, 0x101E, 0x100F, 0x1012})
        EXPECT_FALSE(InformsOf(GRAPH, parameter)) << std::hex << parameter;
    EXPECT_EQ(LinksTo(*mRig.mSelector, "Small South View 6 LF Band Type Switch Driver"),
              (std::vector<tLink>{{0x1049, 0x1000, true}}));
    EXPECT_EQ(LinksTo(*mRig.mSelector, "Small South View 6 HF Band Type Switch Driver"),
              (std::vector<tLink>{{0x104A, 0x1000, true}}));
    // LM has no type to follow and so no switch driver. The switch of a middle band keeps the
    // fixed state 1, checked on HM below.
    EXPECT_EQ(view->GetBandTypeSwitchDriver(1), nullptr);
    EXPECT_FALSE(view->GetGraph()->isEnabled());
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_TRUE(view->GetBandTypeSwitch(band)->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(view->GetBandPanel(band)->GetTitleHeight(), int(32 * GetParam()));
        EXPECT_EQ(view->GetBandPanel(band)->GetStyle(), QStringLiteral("PEQ_BAND_%1").arg(band + 1));
    }
    EXPECT_EQ(view->GetBandTypeSwitch(2)->GetState(), 1);
    // QSize's multiplication rounds to the nearest integer, while the title height above is cut by
    // int(). At 1.25 the height 127 becomes 158.75 and so 159.
    EXPECT_EQ(view->GetGraph()->minimumSize(), QSize(1024, 127) * GetParam());

    mViews.clear();
    EXPECT_EQ(HandleOf(GRAPH), 0xFFFF);
    EXPECT_EQ(HandleOf("Small South View 6 HF Band Type Switch Driver"), 0xFFFF);
}

TEST_P(SouthUnifiedPEQViewTest, SelectorValuesReachTheGraphAndAreNotSentBack)
{
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    cSouthUnifiedPEQView *view = Make();
    // Forgets the messages from making the view, so that anything left at the end is an answer to
    // the change below.
    mRig.mSelector->Clear();
    // 0x1035 + 10 is 0x103F, the frequency of the third band, which the graph holds as band 2.
    mRig.mSelector->ChangeWord(0x1035 + 10, 40000);
    ASSERT_TRUE(cRig::Until([&] { return view->GetGraph()->GetBand(2)->GetFreq() == 40000; }));
    // Gives a returned value several ticks to appear before its absence is taken as the result.
    for (int tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mRig.mSelector->ParameterMessages().empty());
}

TEST_P(SouthUnifiedPEQViewTest, AChannelWithoutAPEQHidesTheGraphAndThePanels)
{
    // With no channel at construction the view has to start out hidden. The selections after it
    // alternate between kinds with and without a PEQ, so it has to both show and hide again.
    cRig::Select(nullptr);
    cSouthUnifiedPEQView *view = Make();
    EXPECT_TRUE(Shown(view, false));
    cRig::Select(cRig::Channel(FX_RETURN_CHANNEL, 0));
    EXPECT_TRUE(Shown(view, true));
    cRig::Select(cRig::Channel(DCA_CHANNEL, 0));
    EXPECT_TRUE(Shown(view, false));
    cRig::Select(cRig::Channel(MONO_AUX_CHANNEL, 0));
    EXPECT_TRUE(Shown(view, true));
}

TEST_P(SouthUnifiedPEQViewTest, WithTheSettingTheGraphShowsItsValuesAfterAChannelChange)
{
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 0));
    cSouthUnifiedPEQView *quiet = Make(6);
    cSouthUnifiedPEQView *shows = Make(10);
    cUnifiedGraphsConfigData on;
    on.ShowValuesOnChannelSelect = true;
    // Applied after construction, so the setting has to take effect on a view that already exists,
    // from the next channel change on.
    shows->SetConfig(&on);
    EXPECT_TRUE(shows->GetShowValuesOnChannelSelect());
    cRig::Select(cRig::Channel(INPUT_CHANNEL, 1));
    ASSERT_TRUE(cRig::Until([&] {
        for (cGainFreqValueWidgetPair *pair : shows->GetGraph()->GetPairs())
            if (pair->GetFrequencyOpacity() < 0.99 || pair->GetGainOpacity() < 0.99)
                return false;
        // An empty list would pass the loop without a single check, so the wait also requires that
        // there are pairs.
        return !shows->GetGraph()->GetPairs().isEmpty();
    }));
    for (cGainFreqValueWidgetPair *pair : quiet->GetGraph()->GetPairs())
        EXPECT_EQ(pair->GetFrequencyOpacity(), 0.0);
}

TEST(UnifiedGraphConfigPage, ANewSettingShowsOffAndAPressTurnsItOnOnce)
{
    // Built here because this test uses no rig; it has to stay alive while the page is exercised.
    cTouchScreenModel model;
    ExpectTheShowValuesSetting<cUnifiedGraphsConfig>("qrc:/South/Views/UnifiedPEQ/UnifiedGraphConfig.qml",
                                                     "Show values when changing channel");
}

INSTANTIATE_TEST_SUITE_P(Factors, SouthUnifiedPEQViewTest, testing::Values(1.0, 1.25));
} // namespace SouthUnifiedPEQViewTestDetail

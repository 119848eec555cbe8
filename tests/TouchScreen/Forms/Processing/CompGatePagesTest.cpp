// The compressor and gate pages of the processing screen offscreen at
// screen factors 1 and 1.25, bound to a stand-in for the surface's channel
// selector lite and the metering repeater on a running core: their panels,
// what the lite's values do to the boxes, the graphs and the layouts of
// each type, what a click sends back, the parallel path's resting boxes,
// the side-chain filter button's colours, the band-pass choice of the
// side-chain panel, and the permission block by channel.
#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/CompressorForm.h"
#include "TouchScreen/Forms/Processing/Gate/DualExpander.h"
#include "TouchScreen/Forms/Processing/Gate/SourceExpander.h"
#include "TouchScreen/Forms/Processing/GateForm.h"
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"

#include "TouchScreen/Forms/Processing/LinksAskedFor.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace CompGatePagesTestDetail
{
namespace S = ChannelSelectorProtocol;
namespace D = DynamicsFormsProtocol;

class cLiteStandIn : public cSurfaceStandIn
{
public:
    cLiteStandIn(const char *name, UWORD parameters) : cSurfaceStandIn(name, parameters) {}
    // Holds the poll lock for the length of the change only. The lock is gone when the call
    // returns, so the caller can let the core settle straight afterwards.
    void ChangeWord(UWORD method, UWORD value)
    {
        cSyscallPollLocker lock;
        Change(method, value);
    }
};

// Lets the tables below hold one set of unscaled rectangles for both screen factors. An expected
// rectangle takes its rounding from cQVTScreenScaling, so a widget placed by other arithmetic can
// miss it by a pixel at 1.25.
QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// Cuts fractions off instead of rounding them. At factor 1.25 the point (380, 207) becomes 475 and
// 258.75, and so (475, 258). Positions compared with this must have been cut down in the same way.
QPoint ScaledPoint(int x, int y)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QPoint(int(x * s), int(y * s));
}

QString Text(const char *text)
{
    return QString::fromLatin1(text);
}

using ProcessingTestLinks::LinksAskedFor;
} // namespace CompGatePagesTestDetail

class CompGatePagesTest : public testing::TestWithParam<double>
{
protected:
    using cLiteStandIn = CompGatePagesTestDetail::cLiteStandIn;

    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        cProjectUIUtility::Init();
        cSyscallPollLocker lock;
        mLite = std::make_unique<cLiteStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                               ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
        mRepeater = std::make_unique<cLiteStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                                   MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        mComp.reset();
        mGate.reset();
        {
            cSyscallPollLocker lock;
            mLite.reset();
            mRepeater.reset();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
    }
    // Runs the core and Qt's event queue in turn, since a change can cross between them more than
    // once: a value comes from the core to a widget, and what the widget does in answer goes back
    // to the core. The ASSERT leaves only this function on failure, not the test that called it.
    static void Settle()
    {
        for (int round = 0; round < 4; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    // The page as its holder shows it: on screen and told so.
    template <class T> std::unique_ptr<T> Make(bool show = true)
    {
        // The form has no parent, so it is a window of its own and the returned pointer is its
        // only owner.
        auto form = std::make_unique<T>(FormTestControlData(), nullptr);
        form->show();
        // With show false the widget is still on screen, because show() has run. Only the page's
        // own notice is held back, which is the state the two hidden-page tests need.
        if (show)
            form->AboutToShowForm();
        Settle();
        // The tick gives the core one timed step and the second Settle delivers what that step
        // produced. It is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(cCoreRunner::Tick());
        Settle();
        return form;
    }
    // Settles after the change, so the caller can look at boxes and graphs on its next line. The
    // value is the raw parameter word, not a figure in decibels.
    void Word(UWORD parameter, UWORD value)
    {
        mLite->ChangeWord(parameter, value);
        Settle();
    }
    // The same path as Word for parameters one byte wide, such as the types and the on/off
    // switches.
    void Byte(UWORD parameter, UBYTE value)
    {
        mLite->ChangeByte(parameter, value);
        Settle();
    }
    // The last value the page sent the lite for the parameter, -1 none.
    int LiteHeard(UWORD parameter)
    {
        // A click only starts the message on its way. Settling on both sides of a tick also
        // catches a value that the page sends on the core's next step.
        Settle();
        EXPECT_TRUE(cCoreRunner::Tick());
        Settle();
        const std::vector<sReceived> received = mLite->ReceivedWithMethod(parameter);
        // An empty payload counts as nothing heard, which also keeps the reads below inside the
        // payload.
        if (received.empty() || received.back().mPayload.empty())
            return -1;
        const sReceived &last = received.back();
        // Reads the width from the message itself: two bytes or more give the first word, a single
        // byte gives that byte. A switch that sends the one byte 1 therefore reads as 1, and the
        // callers need not know how wide the parameter is.
        return last.mPayload.size() >= 2 ? int(last.Word(0)) : int(last.mPayload[0]);
    }

    // Declared first, so it is built before the model and the pages and destroyed after them.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    // Both ends of the tests' conversation: its changes drive the page, and its record of received
    // messages shows what the page sent.
    std::unique_ptr<cLiteStandIn> mLite;
    // Stands under the repeater's name while the pages are up. No test changes a value on it.
    std::unique_ptr<cLiteStandIn> mRepeater;
    // A test fills this, mGate or both. TearDown resets the two in any case, and resetting an
    // empty pointer does nothing.
    std::unique_ptr<cCompressorForm> mComp;
    std::unique_ptr<cGateForm> mGate;
};

// Runs each test at both factors. At 1.25 many of the coordinates stop being whole numbers, which
// brings out differences in rounding that factor 1 cannot show.
INSTANTIATE_TEST_SUITE_P(Factors, CompGatePagesTest, testing::Values(1.0, 1.25));

TEST_P(CompGatePagesTest, TheCompressorPageHasItsFourPanelsAndSize)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    EXPECT_EQ(mComp->objectName(), Text("CompressorForm"));
    EXPECT_EQ(mComp->windowTitle(), Text("Compressor"));
    const double s = GetParam();
    // The page's size is cut down, not rounded: at 1.25 the width is 987.5 and so 987, and the
    // height is 700.
    EXPECT_EQ(mComp->size(), QSize(int(790 * s), int(560 * s)));
    const struct
    {
        const char *mName;
        QRect mRect;
    } panels[] = {{"SideChainFilterPanel", {10, 10, 280, 385}},
                  {"CompPanel", {296, 10, 484, 385}},
                  {"CompParallelPathComponentPanel", {10, 401, 231, 149}},
                  {"InOutComponentPanel", {247, 401, 533, 149}}};
    // The unscaled panels leave gaps of 6 inside a margin of 10. The left one ends at 10 + 280 =
    // 290 and the next starts at 296; the upper row ends at 395 and the lower starts at 401.
    for (const auto &panel : panels)
    {
        // Looks among the page's direct children only, so the geometry compared below is in the
        // page's own coordinates. A panel nested deeper would count as missing.
        auto *widget = mComp->findChild<cStyledPanel *>(Text(panel.mName), Qt::FindDirectChildrenOnly);
        ASSERT_NE(widget, nullptr) << panel.mName;
        EXPECT_EQ(widget->geometry(),
                  Scaled(panel.mRect.x(), panel.mRect.y(), panel.mRect.width(), panel.mRect.height()))
            << panel.mName;
        EXPECT_EQ(widget->GetStyle(), Text("GREY_BLUE_BACKGROUND_SILVER_BORDER")) << panel.mName;
    }
    EXPECT_EQ(mComp->GetHistogram()->geometry(), Scaled(83, 34, 305, 80));
    EXPECT_EQ(mComp->GetLibraryButton()->geometry(), Scaled(413, 13, 110, 30));
    // The ratio reads right-aligned, 25 pixels (scaled) in from the edge.
    EXPECT_EQ(mComp->GetRatioBox()->GetTwinTextAlignment(), cUIUtility::ALIGN_RIGHT);
    // The inset is rounded, unlike the page's size: 25 * 1.25 = 31.25 gives 31.
    EXPECT_EQ(mComp->GetRatioBox()->GetTwinTextInset(), qRound(25 * s));
    // Type 1 (manual RMS) is where a new page starts.
    EXPECT_EQ(mComp->GetCurrentType(), 1);
    EXPECT_TRUE(mComp->GetRMSWatermark()->isVisible());
    EXPECT_TRUE(mComp->GetSideChainPanel()->isVisible());
    // A picture for looking at, not a check: the result of save is ignored, so a failed write does
    // not fail the test. The factor in the name keeps the two runs from overwriting each other.
    mComp->grab().save(QStringLiteral("/tmp/i121-comp-%1.png").arg(GetParam()));
}

// The compressor's copy/paste/reset highlight covers the whole page with
// all four corners curved.
TEST_P(CompGatePagesTest, TheCompressorsCopyPasteResetHighlightCoversThePageWithRoundedCorners)
{
    mComp = Make<cCompressorForm>();
    const cCPRHighlightWidget *highlight = mComp->GetCPRHighlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->objectName(), QStringLiteral("CPRCompHighlightWidget"));
    // rect() starts at (0, 0) and has the page's size, so the highlight must sit at the page's
    // origin and cover all of it at either factor.
    EXPECT_EQ(highlight->geometry(), mComp->rect());
    // 15 is 1 + 2 + 4 + 8, one flag for each corner. A smaller value would leave at least one
    // corner square.
    EXPECT_EQ(highlight->GetRoundedCornerFlags(), 15);
}

TEST_P(CompGatePagesTest, TheLitesThresholdMovesTheBoxAndTheCurveAndAClickGoesBack)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    cDynamicsGraphDriver *graph = mComp->GetGraph()->GetDriver();
    ASSERT_NE(graph, nullptr);
    // The driver's full name is the protocol's name behind the prefix "Pr ". The comparison is
    // exact, so another prefix fails as well as another name.
    EXPECT_EQ(std::string(graph->GetName()), std::string("Pr ") + D::COMP_GRAPH);
    // -20 dB, then +6 dB.
    for (const auto &row : {std::make_pair(UWORD(0x8000 - 20 * 256), "-20.0  dB"),
                            std::make_pair(UWORD(0x8000 + 6 * 256), "6.0  dB")})
    {
        // A level is a word with 0 dB at 0x8000 and 256 steps to the decibel. -20 dB is 32768 -
        // 5120 = 27648 and +6 dB is 32768 + 1536 = 34304. The box turns the word into text, while
        // the graph must get the same word unchanged.
        const UWORD threshold = row.first;
        Word(S::PARAM_COMPRESSOR_THRESHOLD, threshold);
        EXPECT_EQ(mComp->GetThresholdBox()->GetText(), Text(row.second));
        // The protocol numbers the graph's parameters from PARAMETER_BASE and GetValue counts from
        // zero, so the base has to come off.
        EXPECT_EQ(graph->GetValue(D::P_COMP_GRAPH_THRESHOLD - PARAMETER_BASE), int(threshold));
    }
    // Each row pairs a parameter of the lite with the graph parameter it must arrive at. Crossed
    // links show up because a row is checked before the next one is changed.
    const std::pair<UWORD, UWORD> table[] = {{S::PARAM_COMPRESSOR_MAKEUP, D::P_COMP_GRAPH_GAIN},
                                             {S::PARAM_COMPRESSOR_DEPTH, D::P_COMP_GRAPH_DEPTH},
                                             {S::PARAM_COMPRESSOR_76_OUTPUT, D::P_COMP_GRAPH_76_OUTPUT}};
    for (const auto &row : table)
    {
        // Both bytes of 0x8123 are set and they differ, so a value cut to one byte or with its
        // bytes swapped would not compare equal.
        Word(row.first, 0x8123);
        EXPECT_EQ(graph->GetValue(row.second - PARAMETER_BASE), 0x8123) << std::hex << row.first;
    }
    // A click on the soft-knee and the parallel switches reaches the lite.
    for (const auto &row : {std::make_pair(mComp->GetKneeSwitch(), S::PARAM_COMPRESSOR_KNEE),
                            std::make_pair(mComp->GetParallelSwitch(), S::PARAM_COMPRESSOR_PARALLEL)})
    {
        // Nothing in this test has set either switch before, so the expected 1 also rests on both
        // being off on a new page.
        QTest::mouseClick(row.first, Qt::LeftButton);
        EXPECT_EQ(LiteHeard(row.second), 1) << std::hex << row.second;
    }
}

TEST_P(CompGatePagesTest, EachCompressorTypeShowsItsLayout)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    // Starts after the page has been made, so the count at the end covers the type changes alone.
    cTraceCollector traces;
    // Apart from the type and the caption, each field says whether one part of the page must be
    // visible. All of them are checked for every type, so a part left over from the row before
    // fails too.
    struct sCase
    {
        UBYTE mType;
        bool mCompPanel;
        bool mPeak;
        bool mRMS;
        bool mDucker;
        bool mSCFButton;
        bool mSideChain;
        const char *mCaption;
    };
    // The order of the rows matters. A new page is already at type 1, so that type comes late,
    // when selecting it is a real change. The ducker is followed by other types, which shows that
    // its logo and caption are taken away again. Type 12, which the page does not know, comes
    // last.
    const sCase cases[] = {{0, true, true, false, false, false, true, "Comp"},
                           {5, true, false, false, true, false, true, "Ducker"},
                           {3, false, false, false, false, true, false, "Comp"},
                           {6, false, false, false, false, false, false, "Comp"},
                           {2, false, false, false, false, false, true, "Comp"},
                           {8, false, false, false, false, false, false, "Comp"},
                           {1, true, false, true, false, false, true, "Comp"},
                           {12, false, false, false, false, false, true, "Comp"}};
    for (const sCase &c : cases)
    {
        Byte(S::PARAM_COMPRESSOR_TYPE, c.mType);
        EXPECT_EQ(mComp->GetCurrentType(), int(c.mType));
        EXPECT_EQ(mComp->GetCompPanel()->isVisible(), c.mCompPanel) << int(c.mType);
        EXPECT_EQ(mComp->GetPeakWatermark()->isVisible(), c.mPeak) << int(c.mType);
        EXPECT_EQ(mComp->GetRMSWatermark()->isVisible(), c.mRMS) << int(c.mType);
        EXPECT_EQ(mComp->GetDuckerLogo()->isVisible(), c.mDucker) << int(c.mType);
        EXPECT_EQ(mComp->GetSCFPanel()->isVisible(), c.mSCFButton) << int(c.mType);
        EXPECT_EQ(mComp->GetSideChainPanel()->isVisible(), c.mSideChain) << int(c.mType);
        // Asks the page as well as the widget, so that what the page reports about the panel
        // cannot drift from what is on screen.
        EXPECT_EQ(mComp->IsSideChainPanelShown(), c.mSideChain) << int(c.mType);
        EXPECT_EQ(mComp->GetInOutCaption(), Text(c.mCaption)) << int(c.mType);
        if (c.mType == 0)
        {
            // The box sits inside a component and it is the component that the layout moves, so
            // the position is read from the box's parent.
            EXPECT_EQ(mComp->GetThresholdBox()->parentWidget()->pos(), ScaledPoint(380, 207));
            EXPECT_EQ(mComp->GetGraph()->geometry(), Scaled(53, 110, 260, 260));
        }
        if (c.mType == 5)
        {
            // The ducker puts threshold and depth side by side in one row, 120 unscaled pixels
            // apart. Its graph shrinks from 260 to 220 square and moves up from 110 to 85. The
            // ratio and the attack and release panel give way to the hold box.
            EXPECT_EQ(mComp->GetThresholdBox()->parentWidget()->pos(), ScaledPoint(60, 315));
            EXPECT_EQ(mComp->GetDepthBox()->parentWidget()->pos(), ScaledPoint(180, 315));
            EXPECT_EQ(mComp->GetGraph()->geometry(), Scaled(53, 85, 220, 220));
            EXPECT_FALSE(mComp->GetRatioBox()->isVisible());
            EXPECT_TRUE(mComp->GetHoldBox()->isVisible());
            EXPECT_FALSE(mComp->GetAttackReleasePanel()->isVisible());
        }
    }
    // Exactly one: the unknown type must be reported, and not a second time while the page
    // settles.
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled compressor type: 12")), 1);
    // Runs after the loop, so it looks at the page in type 12. No skin may be left showing from
    // one of the earlier types.
    for (int skin = 0; skin < cCompressorForm::NUMBER_OF_SKINS; ++skin)
        EXPECT_FALSE(mComp->GetSkin(skin)->isVisible()) << skin;
}

TEST_P(CompGatePagesTest, ATypeChangeWhileHiddenWaitsForTheNextShow)
{
    // The page is on screen but has not been told so. The type that arrives now must be remembered
    // without touching the layout, so the page still reports its starting type, 1.
    mComp = Make<cCompressorForm>(false);
    Byte(ChannelSelectorProtocol::PARAM_COMPRESSOR_TYPE, 5);
    EXPECT_EQ(mComp->GetCurrentType(), 1);
    EXPECT_FALSE(mComp->GetDuckerLogo()->isVisible());
    // No settling follows this call: the waiting type must be applied by the time AboutToShowForm
    // returns.
    mComp->AboutToShowForm();
    EXPECT_EQ(mComp->GetCurrentType(), 5);
    EXPECT_TRUE(mComp->GetDuckerLogo()->isVisible());
}

TEST_P(CompGatePagesTest, TheSideChainFilterButtonLightsAndDrivesThePanel)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    // The button's panel must be up before its colours and clicks can be tried, and type 4 is one
    // that shows it.
    Byte(S::PARAM_COMPRESSOR_TYPE, 4);
    ASSERT_TRUE(mComp->GetSCFPanel()->isVisible());
    for (UBYTE on : {UBYTE(1), UBYTE(0)})
    {
        Byte(S::PARAM_COMPRESSOR_SC_BYPASS, on);
        // Despite the parameter's name, it is 1 that lights the button yellow and 0 that makes it
        // grey. The loop ends on 0, so the clicks below start with the button unlit.
        const QColor expected = on != 0 ? QColor(255, 255, 0) : QColor(180, 180, 180);
        EXPECT_EQ(mComp->GetSCFPanel()->GetCurrentColour(), expected);
        // The panel's own colour, with its switch out of the way.
        mComp->GetSCFSwitch()->hide();
        // Checks the painted pixel as well as the colour the panel reports. The sample is taken at
        // the centre, where the switch would otherwise be in the picture, and the switch is shown
        // again because the clicks below need it.
        const QImage image = mComp->GetSCFPanel()->grab().toImage();
        mComp->GetSCFSwitch()->show();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), expected) << int(on);
    }
    // The button on shows the side-chain panel; off hides it again.
    QTest::mouseClick(mComp->GetSCFSwitch(), Qt::LeftButton);
    // mouseClick does not wait for the core, so each click needs its own Settle before the panel's
    // visibility means anything.
    Settle();
    // Compares the panel with the switch's state instead of a fixed value. The second click then
    // has to reverse whatever the first one left, so the pair covers both directions.
    EXPECT_EQ(mComp->GetSCFSwitch()->GetState() != 0, mComp->GetSideChainPanel()->isVisible());
    const bool shown = mComp->GetSideChainPanel()->isVisible();
    QTest::mouseClick(mComp->GetSCFSwitch(), Qt::LeftButton);
    Settle();
    EXPECT_NE(mComp->GetSideChainPanel()->isVisible(), shown);
}

TEST_P(CompGatePagesTest, WithTheParallelPathOffTheRestingBoxesShowTheFaderLawsEnds)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    Byte(S::PARAM_COMPRESSOR_PARALLEL, 0);
    // Each side of the mix has two boxes, a live one and a resting one, and exactly one of the two
    // may be visible.
    EXPECT_TRUE(mComp->GetDisabledDryBox()->isVisible());
    EXPECT_TRUE(mComp->GetDisabledWetBox()->isVisible());
    EXPECT_FALSE(mComp->GetDryBox()->isVisible());
    EXPECT_FALSE(mComp->GetWetBox()->isVisible());
    // With the path off the dry side rests at silence and the wet side at unity gain, the two
    // values of a signal that is all compressed.
    EXPECT_EQ(mComp->GetDisabledDryBox()->GetText(), Text("-Inf  dB"));
    EXPECT_EQ(mComp->GetDisabledWetBox()->GetText(), Text("0.0  dB"));
    Byte(S::PARAM_COMPRESSOR_PARALLEL, 1);
    EXPECT_TRUE(mComp->GetDryBox()->isVisible());
    EXPECT_FALSE(mComp->GetDisabledDryBox()->isVisible());
}

TEST_P(CompGatePagesTest, ThePermissionBlockFollowsTheStripType)
{
    mComp = Make<cCompressorForm>();
    struct sCase
    {
        eChannelStripType mType;
        cChannel::eChannelKind mKind;
        int mPermission;
    };
    // Inputs and groups ask for permission 13; auxes, the main and matrices ask for 20. The FX
    // send has -1, meaning no permission to ask for, and there the block must be off.
    const sCase cases[] = {{INPUT_CHANNEL, cChannel::INPUT_KIND, 13},
                           {STEREO_GROUP_CHANNEL, cChannel::MIX_KIND, 13},
                           {MONO_AUX_CHANNEL, cChannel::MIX_KIND, 20},
                           {MAIN_CHANNEL, cChannel::MIX_KIND, 20},
                           {STEREO_MATRIX_CHANNEL, cChannel::MIX_KIND, 20},
                           {MONO_FX_SEND_CHANNEL, cChannel::MIX_KIND, -1}};
    // The page hands back the very pointer it was given, so each channel has to outlive its turn
    // in the loop. The unique_ptrs keep the channels at fixed addresses while the vector grows,
    // and the last one is needed again after the loop.
    std::vector<std::unique_ptr<cChannel>> channels;
    for (const sCase &c : cases)
    {
        channels.push_back(std::make_unique<cChannel>(sChannelStripKey{c.mType, 0}, c.mKind));
        mComp->ChangeChannel(channels.back().get());
        EXPECT_EQ(mComp->GetChannel(), channels.back().get());
        EXPECT_EQ(mComp->GetPermission(), c.mPermission) << int(c.mType);
        // Permission 0 would count as a real one: only a negative number turns the block off.
        EXPECT_EQ(mComp->GetPermissionBlock()->GetEnabled(), c.mPermission >= 0) << int(c.mType);
    }
    // A DCA has no compressor: the page stays where it was.
    cChannel dca(sChannelStripKey{DCA_CHANNEL, 0}, cChannel::DCA_KIND);
    mComp->ChangeChannel(&dca);
    // The channel is still the FX send from the last row, so the DCA was turned away without
    // clearing what the page held.
    EXPECT_EQ(mComp->GetChannel(), channels.back().get());
}

// The filter type switches are their own pictures: made without a word of
// complaint about their style.
TEST_P(CompGatePagesTest, TheSideChainTypeSwitchesTakeTheirOwnPictures)
{
    // Must exist before the page is made, because a complaint about a style would come while the
    // switches are being built.
    cTraceCollector traces;
    mComp = Make<cCompressorForm>();
    cSideChainFilterPanel *panel = mComp->GetSideChainPanel();
    EXPECT_EQ(panel->GetLFTypeSwitch()->GetStyle(), QStringLiteral("SC_LF_EQ_TYPE_SWITCH"));
    EXPECT_EQ(panel->GetBandPassTypeSwitch()->GetStyle(), QStringLiteral("SC_BP_EQ_TYPE_SWITCH"));
    EXPECT_EQ(panel->GetHFTypeSwitch()->GetStyle(), QStringLiteral("SC_HF_EQ_TYPE_SWITCH"));
    EXPECT_EQ(traces.Count(QStringLiteral("unknown switch style")), 0);
}

TEST_P(CompGatePagesTest, TheSideChainPanelFollowsTheBandPassChoice)
{
    using namespace CompGatePagesTestDetail;
    mComp = Make<cCompressorForm>();
    cSideChainFilterPanel *panel = mComp->GetSideChainPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(std::string(panel->GetGraph()->GetDriver()->GetName()), std::string("Pr ") + D::COMP_SCF_GRAPH);
    // Band pass replaces the two separate filters: its one box takes over from the high-pass and
    // low-pass boxes, and the two shelving type switches are disabled. A disabled widget does not
    // act on a mouse press, so a catcher is shown to take the press instead.
    Byte(S::PARAM_COMPRESSOR_SC_BAND_PASS, 1);
    EXPECT_TRUE(panel->GetBandPassBox()->isVisible());
    EXPECT_FALSE(panel->GetHPFBox()->isVisible());
    EXPECT_FALSE(panel->GetLPFBox()->isVisible());
    EXPECT_FALSE(panel->GetLFTypeSwitch()->isEnabled());
    EXPECT_FALSE(panel->GetHFTypeSwitch()->isEnabled());
    EXPECT_TRUE(panel->GetLFCatcher()->isVisible());
    // A press where a shelving type switch lies leaves band pass.
    QTest::mouseClick(panel->GetHFCatcher(), Qt::LeftButton, {}, QPoint(5, 5));
    // LiteHeard also settles the page, so the visibility checks after it need no Settle of their
    // own. They show the way back: the boxes return, the type switches work again and the catcher
    // is gone, since it would otherwise keep taking their presses.
    EXPECT_EQ(LiteHeard(S::PARAM_COMPRESSOR_SC_BAND_PASS), 0);
    EXPECT_TRUE(panel->GetHPFBox()->isVisible());
    EXPECT_TRUE(panel->GetLFTypeSwitch()->isEnabled());
    EXPECT_FALSE(panel->GetHFCatcher()->isVisible());
    // The lite's frequencies reach the boxes.
    Word(S::PARAM_COMPRESSOR_SC_FREQUENCY, 20000);
    // Checks only that some text arrived, not which frequency it reads.
    EXPECT_FALSE(panel->GetHPFBox()->GetText().isEmpty());
}

TEST_P(CompGatePagesTest, TheGatePageHasItsPanelsAndMovesForTheDucker)
{
    using namespace CompGatePagesTestDetail;
    mGate = Make<cGateForm>();
    EXPECT_EQ(mGate->objectName(), Text("GateForm"));
    EXPECT_EQ(mGate->GetHelpName(), Text("Gate"));
    EXPECT_EQ(mGate->GetGatePanel()->geometry(), Scaled(296, 10, 484, 385));
    EXPECT_EQ(mGate->GetBottomPanel()->geometry(), Scaled(10, 401, 770, 149));
    EXPECT_EQ(mGate->GetSideChainPanel()->geometry(), Scaled(10, 10, 280, 385));
    EXPECT_EQ(mGate->GetHistogram()->geometry(), Scaled(320, 56, 305, 80));
    mGate->grab().save(QStringLiteral("/tmp/i121-gate-%1.png").arg(GetParam()));

    cTraceCollector traces;
    struct sCase
    {
        UBYTE mType;
        bool mGatePanel;
        bool mDual;
        bool mSource;
        bool mDucker;
        const char *mCaption;
        const char *mTag;
    };
    // The gate page starts at type 0, so that row comes after the others, when it is a real change
    // back and must undo the ducker's layout. Type 7 lies outside the known types and must look
    // exactly like type 0.
    const sCase cases[] = {{1, true, false, false, true, "Ducker", "GateDucker"},
                           {2, false, true, false, false, "Expander", "GateDualExpander"},
                           {3, false, false, true, false, "Expander", "GateSourceExpander"},
                           {0, true, false, false, false, "Gate", "GateGate"},
                           {7, true, false, false, false, "Gate", "GateGate"}};
    for (const sCase &c : cases)
    {
        // The capture has to start before the change, and Byte settles before it returns, so
        // whatever the change prints falls inside this row. Every capture must be closed by
        // GetCapturedStdout before the next one can begin.
        testing::internal::CaptureStdout();
        Byte(S::PARAM_GATE_TYPE, c.mType);
        const std::string printed = testing::internal::GetCapturedStdout();
        // The gate unit keeps a type above 3 and runs it as a gate: a note, not an error.
        EXPECT_EQ(printed.find("ERROR"), std::string::npos) << int(c.mType) << printed;
        // Works both ways: the note has to appear for type 7 and must not appear for types 0 to 3.
        EXPECT_EQ(printed.find("Unhandled eGateType") != std::string::npos, c.mType > 3) << int(c.mType) << printed;
        EXPECT_EQ(mGate->GetGatePanel()->isVisible(), c.mGatePanel) << int(c.mType);
        EXPECT_EQ(mGate->GetDualExpander()->isVisible(), c.mDual) << int(c.mType);
        EXPECT_EQ(mGate->GetSourceExpander()->isVisible(), c.mSource) << int(c.mType);
        EXPECT_EQ(mGate->GetDuckerLogo()->isVisible(), c.mDucker) << int(c.mType);
        EXPECT_EQ(mGate->GetInOutCaption(), Text(c.mCaption)) << int(c.mType);
        EXPECT_EQ(mGate->GetActiveHelpTags(), QStringList{Text(c.mTag)}) << int(c.mType);
        if (c.mType == 1)
        {
            // The same places as in the compressor's ducker layout: the row at 315 and the graph
            // 220 square at (53, 85).
            EXPECT_EQ(mGate->GetThresholdComponent()->pos(), ScaledPoint(60, 315));
            EXPECT_EQ(mGate->GetDepthComponent()->pos(), ScaledPoint(180, 315));
            EXPECT_EQ(mGate->GetGraph()->geometry(), Scaled(53, 85, 220, 220));
        }
        if (c.mType == 0)
            EXPECT_EQ(mGate->GetGraph()->geometry(), Scaled(53, 110, 260, 260));
    }
    // The note about an unknown type belongs on standard output, where the loop found it. It must
    // not turn up among the collected traces as well.
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eGateType")), 0);
}

TEST_P(CompGatePagesTest, TheExpanderTypesTakeTheGatePanelsPlaceAndLeaveTheOtherPanelsClear)
{
    using namespace CompGatePagesTestDetail;
    mGate = Make<cGateForm>();
    // Filled after the page has been made, because the rows hold pointers to the page's own
    // widgets.
    const struct
    {
        UBYTE mType;
        QWidget *mExpander;
    } cases[] = {{2, mGate->GetDualExpander()}, {3, mGate->GetSourceExpander()}};
    for (const auto &c : cases)
    {
        Byte(S::PARAM_GATE_TYPE, c.mType);
        ASSERT_TRUE(c.mExpander->isVisible()) << int(c.mType);
        // The same rectangle as the gate panel's. In unscaled pixels it starts at 296, past the
        // side-chain panel's edge at 290, and ends at 395, above the bottom panel at 401. The gap
        // of 6 is wide enough to survive scaling.
        EXPECT_EQ(c.mExpander->geometry(), Scaled(296, 10, 484, 385)) << int(c.mType);
        // The side-chain filter and the histogram strip stay usable beside it.
        EXPECT_FALSE(c.mExpander->geometry().intersects(mGate->GetSideChainPanel()->geometry())) << int(c.mType);
        EXPECT_FALSE(c.mExpander->geometry().intersects(mGate->GetBottomPanel()->geometry())) << int(c.mType);
    }
}

// The gate page queues its links in the order of its tables: each
// control's binding (the side-chain filter's among the gate's own), then
// the gate graph's and the side-chain graph's links, the gain-reduction
// meter's display switch, and the two meters last.
TEST_P(CompGatePagesTest, TheGatePageQueuesItsBindingsThenItsGraphsThenItsMeters)
{
    using namespace CompGatePagesTestDetail;
    // The page is built inside the recording and is neither shown nor settled, so the list holds
    // what its construction asked for.
    const std::vector<sRecordedLink> links =
        LinksAskedFor([this] { mGate = std::make_unique<cGateForm>(FormTestControlData(), nullptr); });
    // The side-chain controls share their short names with the compressor's panel; the gate's
    // prefix is what makes them its own.
    const std::string sideChain = std::string(D::GATE_SIDE_CHAIN_PREFIX);
    const std::string scIn = sideChain + D::SC_IN_OUT, hpf = sideChain + D::SC_HPF, lpf = sideChain + D::SC_LPF;
    const std::string bandPass = sideChain + D::SC_BAND_PASS, hpfType = sideChain + D::SC_HPF_TYPE;
    const std::string lpfType = sideChain + D::SC_LPF_TYPE, bandPassType = sideChain + D::SC_BAND_PASS_TYPE;
    const std::string graph = D::GATE_GRAPH, scGraph = D::GATE_SCF_GRAPH, grMeter = D::GATE_GR_METER;
    // The first parameter of a destination, which is where a control with a single value takes it.
    const UWORD V = PARAMETER_BASE;
    // One row for each link, in the order of the queue, which is checked exactly. The low-pass
    // frequency and type sit one parameter above their high-pass partners. The order differs
    // between the blocks: among the boxes the low-pass frequency comes before the high-pass one,
    // among the graph's links after it. A destination parameter of 0 means that it is not
    // compared.
    const struct
    {
        UWORD mSource;
        std::string mDestination;
        UWORD mDestinationParameter;
    } expected[] = {{S::PARAM_GATE_TYPE, D::GATE_TYPE_WATCHER, V},
                    {S::PARAM_GATE_IN, D::GATE_IN_OUT, V},
                    {S::PARAM_GATE_FILTER_BYPASS, scIn, V},
                    {S::PARAM_GATE_ATTACK, D::GATE_ATTACK, V},
                    {S::PARAM_GATE_RELEASE, D::GATE_RELEASE, V},
                    {S::PARAM_GATE_HOLD, D::GATE_HOLD, V},
                    {S::PARAM_GATE_THRESHOLD, D::GATE_THRESHOLD, V},
                    {S::PARAM_GATE_DEPTH, D::GATE_DEPTH, V},
                    {UWORD(S::PARAM_GATE_FILTER_FREQUENCY + 1), lpf, V},
                    {S::PARAM_GATE_FILTER_FREQUENCY, hpf, V},
                    {S::PARAM_GATE_FILTER_BAND_PASS_FREQUENCY, bandPass, V},
                    {S::PARAM_GATE_FILTER_TYPE, hpfType, V},
                    {UWORD(S::PARAM_GATE_FILTER_TYPE + 1), lpfType, V},
                    {S::PARAM_GATE_FILTER_BAND_PASS, bandPassType, V},
                    {S::PARAM_GATE_TYPE, graph, D::P_GATE_GRAPH_TYPE},
                    {S::PARAM_GATE_IN, graph, D::P_GATE_GRAPH_IN},
                    {S::PARAM_GATE_DEPTH, graph, D::P_GATE_GRAPH_DEPTH},
                    {S::PARAM_GATE_THRESHOLD, graph, D::P_GATE_GRAPH_THRESHOLD},
                    {S::PARAM_GATE_FILTER_BYPASS, scGraph, D::P_SCF_GRAPH_IN},
                    {S::PARAM_GATE_FILTER_BAND_PASS, scGraph, D::P_SCF_GRAPH_BAND_PASS},
                    {S::PARAM_GATE_FILTER_BAND_PASS_FREQUENCY, scGraph, D::P_SCF_GRAPH_BAND_PASS_FREQUENCY},
                    {S::PARAM_GATE_FILTER_FREQUENCY, scGraph, D::P_SCF_GRAPH_HPF_FREQUENCY},
                    {UWORD(S::PARAM_GATE_FILTER_FREQUENCY + 1), scGraph, D::P_SCF_GRAPH_LPF_FREQUENCY},
                    {S::PARAM_GATE_FILTER_TYPE, scGraph, D::P_SCF_GRAPH_HPF_TYPE},
                    {UWORD(S::PARAM_GATE_FILTER_TYPE + 1), scGraph, D::P_SCF_GRAPH_LPF_TYPE},
                    {S::PARAM_GATE_IN, grMeter, cMeterNet::M_METER_DISPLAY_TOGGLE},
                    {MeteringProtocol::P_SELECTED_GATE_SIDE_CHAIN, D::GATE_SIDE_CHAIN_METER, 0},
                    {MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION, grMeter, 0}};
    // Recorded names can have something in front of the protocol's name, so only the end is
    // compared. The length test comes first because the subtraction would wrap round for a text
    // shorter than the ending.
    const auto endsWith = [](const std::string &text, const std::string &end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // The page's own links begin with the type watcher's; the expanders'
    // come before it, with their widgets.
    size_t first = 0;
    // If the type watcher is never found, first stops at the end of the list and the count check
    // below fails, since none of the 28 expected links remain.
    while (first < links.size() && !endsWith(links[first].mDestination, D::GATE_TYPE_WATCHER))
        ++first;
    const size_t count = sizeof(expected) / sizeof(expected[0]);
    // Has to be an ASSERT: with equal counts the loop below cannot read past either list, and a
    // link too many or too few is caught here.
    ASSERT_EQ(links.size() - first, count);
    for (size_t i = 0; i < count; ++i)
    {
        const sRecordedLink &link = links[first + i];
        EXPECT_EQ(link.mSourceParameter, expected[i].mSource) << i;
        EXPECT_TRUE(endsWith(link.mDestination, expected[i].mDestination)) << i << " " << link.mDestination;
        // The meters take whichever of their value methods the meter uses.
        if (expected[i].mDestinationParameter != 0)
            EXPECT_EQ(link.mDestinationParameter, expected[i].mDestinationParameter) << i;
    }
}

// The compressor page queues its links in its static assignments, in the
// order of its tables: every control's binding (the skins' among the
// page's own), then the curve's and the side-chain graph's links, the
// gain-reduction meter's display switch, and the meters, the skins' with
// the page's, last.
TEST_P(CompGatePagesTest, TheCompressorPageQueuesEveryBindingThenItsGraphsThenEveryMeter)
{
    using namespace CompGatePagesTestDetail;
    namespace K = CompressorSkinsProtocol;
    namespace M = MeteringProtocol;
    const std::vector<sRecordedLink> links =
        LinksAskedFor([this] { mComp = std::make_unique<cCompressorForm>(FormTestControlData(), nullptr); });
    // Looks for the name anywhere in the text, which is looser than the ending compared for the
    // gate page.
    const auto has = [](const std::string &text, const char *part) { return text.find(part) != std::string::npos; };
    // The enumerators stand in the order the queue must have, because the loop below compares them
    // as numbers. A new step has to be added at its place in the queue.
    enum eStep
    {
        BINDING,
        CURVE,
        SIDE_CHAIN_GRAPH,
        DISPLAY_TOGGLE,
        METER
    };
    // The first test that matches decides. The repeater comes first, so the gain-reduction meter's
    // value link counts as a meter, while the link to the same widget's display switch, which has
    // another source, gets a step of its own. Whatever matches nothing is taken for a control's
    // binding.
    const auto step = [&](const sRecordedLink &link) {
        if (has(link.mSource, M::METERING_REPEATER_NAME))
            return METER;
        if (has(link.mDestination, D::COMP_GR_METER) && link.mDestinationParameter == cMeterNet::M_METER_DISPLAY_TOGGLE)
            return DISPLAY_TOGGLE;
        if (has(link.mDestination, D::COMP_SCF_GRAPH))
            return SIDE_CHAIN_GRAPH;
        if (has(link.mDestination, D::COMP_GRAPH))
            return CURVE;
        return BINDING;
    };
    // The page's own links begin with the type watcher's; only the
    // side-chain source popup's come before it, with its widgets.
    size_t first = 0;
    // Whatever comes before the type watcher must belong to the source popup, so a binding queued
    // too early fails here and is not skipped unseen.
    while (first < links.size() && !has(links[first].mDestination, D::COMP_TYPE_WATCHER))
    {
        EXPECT_TRUE(has(links[first].mDestination, cSideChainSelectQObject::COMP_NAME)) << links[first].mDestination;
        ++first;
    }
    // Stops the test if the watcher was never found, since the checks below would otherwise run
    // over no links of the page's own.
    ASSERT_LT(first, links.size());
    // Comparing each link with its neighbour is enough to put the whole list in order. Links of
    // the same step may come in any order among themselves. Starting at first + 1 keeps the
    // popup's links out of the comparison.
    for (size_t i = first + 1; i < links.size(); ++i)
        EXPECT_LE(step(links[i - 1]), step(links[i]))
            << i << ": " << links[i - 1].mDestination << " before " << links[i].mDestination;
    const auto toggles = std::count_if(links.begin(), links.end(),
                                       [&](const sRecordedLink &l) { return step(l) == DISPLAY_TOGGLE; });
    EXPECT_EQ(toggles, 1);

    // Skins and page alike.
    const auto found = [&](eStep wanted, const char *destination, UWORD sourceParameter) {
        return std::any_of(links.begin(), links.end(), [&](const sRecordedLink &l) {
            return step(l) == wanted && has(l.mDestination, destination) && l.mSourceParameter == sourceParameter;
        });
    };
    // One destination can take several links: this gain control gets both its range and its value.
    EXPECT_TRUE(found(BINDING, K::COMP_BUS_GAIN, S::PARAM_COMPRESSOR_MAKEUP_RANGE));
    EXPECT_TRUE(found(BINDING, K::COMP_BUS_GAIN, S::PARAM_COMPRESSOR_MAKEUP));
    EXPECT_TRUE(found(BINDING, K::COMP_76_RATIO, S::PARAM_COMPRESSOR_76_RATIO));
    EXPECT_TRUE(found(BINDING, K::COMP_27J_KNEE, S::PARAM_COMPRESSOR_KNEE));
    EXPECT_TRUE(found(METER, D::COMP_SIDE_CHAIN_METER, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN));
    EXPECT_TRUE(found(METER, D::COMP_OUT_METER, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1)));
    // One source can feed several destinations as well: the gain reduction goes to the page's own
    // meter here and to two of the skins' strips below.
    EXPECT_TRUE(found(METER, D::COMP_GR_METER, M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION));
    EXPECT_TRUE(found(METER, K::COMP_27J_THRESHOLD_METER, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW));
    EXPECT_TRUE(found(METER, K::COMP_27J_GR_STRIP, M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION));
    EXPECT_TRUE(found(METER, K::COMP_DYNA_GR_STRIP, M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION));
    EXPECT_TRUE(found(METER, K::COMP_DYNA_RIGHT_PEAK, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1)));
    EXPECT_TRUE(found(METER, K::COMP_BUS_RIGHT_OUTPUT_METER, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1)));
}

// The gate's five boxes and both pages' side-chain frequency fields are
// drawn as sliders.
TEST_P(CompGatePagesTest, TheGatesBoxesAndTheSideChainFieldsAreSliders)
{
    mGate = Make<cGateForm>();
    // Only the gate page is built. The compressor page's side-chain panel is of the same class.
    const cSideChainFilterPanel *sideChain = mGate->GetSideChainPanel();
    ASSERT_NE(sideChain, nullptr);
    for (const cValueWidget *box : {mGate->GetAttackBox(), mGate->GetHoldBox(), mGate->GetReleaseBox(),
                                    mGate->GetThresholdBox(), mGate->GetDepthBox(), sideChain->GetHPFBox(),
                                    sideChain->GetLPFBox(), sideChain->GetBandPassBox()})
    {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetDisplayStyle(), cValueWidget::SLIDER) << box->objectName().toStdString();
    }
}

TEST_P(CompGatePagesTest, TheGatesValuesReachTheBoxesAndTheGraph)
{
    using namespace CompGatePagesTestDetail;
    mGate = Make<cGateForm>();
    // The gate page's graph holds the drawing widget inside it, so reaching the driver takes one
    // step more than on the compressor page.
    cDynamicsGraphDriver *graph = mGate->GetGraph()->GetGraph()->GetDriver();
    ASSERT_NE(graph, nullptr);
    // The compressor's scale again: 32768 - 7680 = 25088 reads as -30.0 dB. The graph gets the
    // word itself.
    Word(S::PARAM_GATE_THRESHOLD, 0x8000 - 30 * 256);
    EXPECT_EQ(mGate->GetThresholdBox()->GetText(), Text("-30.0  dB"));
    EXPECT_EQ(graph->GetValue(D::P_GATE_GRAPH_THRESHOLD - PARAMETER_BASE), 0x8000 - 30 * 256);
    Word(S::PARAM_GATE_DEPTH, 0x8000 + 40 * 256);
    EXPECT_EQ(graph->GetValue(D::P_GATE_GRAPH_DEPTH - PARAMETER_BASE), 0x8000 + 40 * 256);
    // Sets the switch to a known state first, so that the click below has to turn it off and the
    // lite must hear 0.
    Byte(S::PARAM_GATE_IN, 1);
    EXPECT_EQ(graph->GetValue(D::P_GATE_GRAPH_IN - PARAMETER_BASE), 1);
    QTest::mouseClick(mGate->GetInOutSwitch(), Qt::LeftButton);
    EXPECT_EQ(LiteHeard(S::PARAM_GATE_IN), 0);

    // Only an input channel is guarded.
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    mGate->ChangeChannel(&input);
    EXPECT_TRUE(mGate->GetPermissionBlock()->GetEnabled());
    cChannel group(sChannelStripKey{MONO_GROUP_CHANNEL, 0}, cChannel::MIX_KIND);
    // A group has no gate, so the page keeps the input channel, and the block stays on because it
    // still belongs to that input.
    mGate->ChangeChannel(&group);
    EXPECT_EQ(mGate->GetChannel(), &input);
    EXPECT_TRUE(mGate->GetPermissionBlock()->GetEnabled());
}

TEST_P(CompGatePagesTest, AChannelChangeMovesTheHistogramsAndAChannelWithoutTheProcessingDoesNot)
{
    // Installed before the pages, so it is in place when the channel changes below hand it their
    // histograms.
    cHistogramManager::Install(std::make_unique<cHistogramManager>());
    cHistogramManager *histograms = cHistogramManager::Instance();
    mComp = Make<cCompressorForm>();
    mGate = Make<cGateForm>();
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    cChannel aux(sChannelStripKey{MONO_AUX_CHANNEL, 1}, cChannel::MIX_KIND);
    cChannel dca(sChannelStripKey{DCA_CHANNEL, 0}, cChannel::DCA_KIND);
    mComp->ChangeChannel(&input);
    mGate->ChangeChannel(&input);
    EXPECT_EQ(histograms->GetCompWidget(), mComp->GetHistogram());
    EXPECT_EQ(histograms->GetCompChannel(), &input);
    EXPECT_EQ(histograms->GetGateWidget(), mGate->GetHistogram());
    EXPECT_EQ(histograms->GetGateChannel(), &input);
    EXPECT_EQ(mComp->GetActiveHelpTags(), QStringList{QStringLiteral("CompressorInput")});
    // A mix has a compressor but no gate; a DCA neither.
    mComp->ChangeChannel(&aux);
    mGate->ChangeChannel(&aux);
    // The two pages now differ: the compressor's histogram follows the aux, while the gate's stays
    // with the input it showed before.
    EXPECT_EQ(histograms->GetCompChannel(), &aux);
    EXPECT_EQ(histograms->GetGateChannel(), &input);
    // The help tag belongs to the input channel and must be cleared, not left standing, when the
    // page moves to a mix.
    EXPECT_TRUE(mComp->GetActiveHelpTags().isEmpty());
    mComp->ChangeChannel(&dca);
    EXPECT_EQ(histograms->GetCompChannel(), &aux);
    EXPECT_EQ(mComp->GetChannel(), &aux);
    // The manager has been given the pages' histogram widgets, and the channels are locals of this
    // test. The pages therefore go first, then the manager, and the channels last as the test
    // returns.
    mComp.reset();
    mGate.reset();
    cHistogramManager::Install(nullptr);
}

TEST_P(CompGatePagesTest, AGateTypeChangeWhileHiddenWaitsForTheNextShow)
{
    // The gate page keeps the same rule as the compressor page, from its own starting type: 0
    // stays in force until the page is told that it is shown.
    mGate = Make<cGateForm>(false);
    Byte(ChannelSelectorProtocol::PARAM_GATE_TYPE, 1);
    EXPECT_EQ(mGate->GetCurrentType(), 0);
    EXPECT_FALSE(mGate->GetDuckerLogo()->isVisible());
    mGate->AboutToShowForm();
    EXPECT_EQ(mGate->GetCurrentType(), 1);
    EXPECT_TRUE(mGate->GetDuckerLogo()->isVisible());
    EXPECT_EQ(mGate->GetInOutCaption(), QStringLiteral("Ducker"));
}

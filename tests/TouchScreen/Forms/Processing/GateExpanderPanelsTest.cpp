// The gate page's dual-expander and source-expander panels offscreen at
// screen factors 1 and 1.5, bound to a stand-in for the surface's channel
// selector lite and the metering repeater on a running core: their layout,
// values coming in, graph drags going out, the graph and rotaries selecting
// each other, the gain-reduction meter's gate-in look, the timing radio
// switches, the printed scales and underlays, and the gate form showing the
// panel of the selected channel's gate type.
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/LevelIndicator.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/Gate/DualExpander.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelArtwork.h"
#include "TouchScreen/Forms/Processing/Gate/SourceExpander.h"
#include "TouchScreen/Forms/Processing/GateForm.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace GateExpanderPanelsTestDetail
{
namespace S = ChannelSelectorProtocol;
namespace P = GateExpanderPanelsProtocol;
// Passed to both panels as the screen prefix. It shows up in object names: the dual panel's graph
// is looked up as "Un Processing Gate Expand Graph Widget".
constexpr const char *PREFIX = "Un ";

// Plays both the selector lite and the metering repeater. It adds a two-byte change to the
// one-byte ChangeByte that the tests also call on it.
class cLiteStandIn : public cSurfaceStandIn
{
public:
    cLiteStandIn(const char *name, UWORD parameters) : cSurfaceStandIn(name, parameters) {}
    // Announces a 16-bit parameter to whatever is linked to this object, high byte first: 27648 is
    // 0x6C00 and goes out as 0x6C, 0x00. The parameter number travels as the message's method.
    void ChangeWord(UWORD method, UWORD value)
    {
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = method;
        change.SetLength(2);
        change.SetDataBufferUBYTE(UBYTE(value >> 8), 0);
        change.SetDataBufferUBYTE(UBYTE(value), 1);
        // Held until the function returns, so the change is handed to the listeners under the poll
        // lock.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

// Looks through the whole tree below the panel, not just its direct children. A missing child is
// recorded as a non-fatal failure and null is returned, so the test carries on and the caller has
// to check before using the pointer.
template <class T>
T *Child(QWidget *panel, const char *name)
{
    T *child = panel->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A design rectangle as the screen's scaling places it.
QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// Whether the image holds a pixel of exactly this colour.
bool Holds(const QImage &image, const QColor &colour)
{
    // Compares every pixel until the first match. The match is exact, so a blended edge pixel does
    // not count, and an empty image holds no colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
} // namespace GateExpanderPanelsTestDetail

// Runs every test once per screen factor. The panels are bound by name to mLite and mRepeater, so
// those two have to exist before MakeDual, MakeSource or a gate form is used.
class GateExpanderPanelsTest : public testing::TestWithParam<double>
{
protected:
    using cLiteStandIn = GateExpanderPanelsTestDetail::cLiteStandIn;

    void SetUp() override
    {
        // The model comes first because it sets up the screen factor under test; TearDown drops it
        // last.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        cProjectUIUtility::Init();
        // Taken after the model is built and kept to the end of SetUp, so both net objects are
        // created under the lock.
        cSyscallPollLocker lock;
        mLite = std::make_unique<cLiteStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                               ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
        mRepeater = std::make_unique<cLiteStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                                   MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        // Widgets go before the net objects they are linked to, and before the model that carries
        // the scaling. The reset of a panel the test never made does nothing.
        mDual.reset();
        mSource.reset();
        mForm.reset();
        {
            // The inner block ends the lock before CleanUp and the model's destruction run.
            cSyscallPollLocker lock;
            mLite.reset();
            mRepeater.reset();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
    }
    static void Settle()
    {
        // A change passes from the core to the widgets through Qt's event queue, and handling it
        // may post something back to the core. Alternating the two four times lets such a chain
        // run out before a test looks at the result.
        for (int round = 0; round < 4; ++round)
        {
            // A fatal failure here returns from Settle alone; the calling helper or test goes on.
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    // Shows the panel, lets its links settle and ticks once, then forgets what the lite has
    // received. Start-up traffic would otherwise be taken for the result of a user's action by
    // LiteHeard.
    void MakeDual()
    {
        mDual = std::make_unique<cDualExpander>(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT, nullptr,
                                                GateExpanderPanelsTestDetail::PREFIX, nullptr);
        mDual->show();
        Settle();
        ASSERT_TRUE(cCoreRunner::Tick());
        mLite->Clear();
    }
    // Same sequence as MakeDual, and usable while a dual panel is alive. The Clear at its end also
    // drops whatever the dual panel has sent so far.
    void MakeSource()
    {
        mSource = std::make_unique<cSourceExpander>(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT, nullptr,
                                                    GateExpanderPanelsTestDetail::PREFIX, nullptr);
        mSource->show();
        Settle();
        ASSERT_TRUE(cCoreRunner::Tick());
        mLite->Clear();
    }
    // Returns after the change has settled, so a test can read the widgets on the next line.
    void Word(UWORD parameter, UWORD value)
    {
        mLite->ChangeWord(parameter, value);
        Settle();
    }
    void Byte(UWORD parameter, UBYTE value)
    {
        mLite->ChangeByte(parameter, value);
        Settle();
    }
    // True if the lite received the parameter at least once since the last Clear, so a test clears
    // before the action it wants to judge.
    bool LiteHeard(UWORD parameter) { return !mLite->ReceivedWithMethod(parameter).empty(); }

    // Declared first, hence built before the other members and destroyed after them.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cLiteStandIn> mLite;
    std::unique_ptr<cLiteStandIn> mRepeater;
    std::unique_ptr<cDualExpander> mDual;
    std::unique_ptr<cSourceExpander> mSource;
    std::unique_ptr<cGateForm> mForm;
};

// At 1.5 the scaled geometry differs from the design numbers, which catches a position that was
// left unscaled; at 1.0 the two agree.
INSTANTIATE_TEST_SUITE_P(Factors, GateExpanderPanelsTest, testing::Values(1.0, 1.5));

TEST_P(GateExpanderPanelsTest, BothPanelsPlaceTheirControlsAtTheirRectangles)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    struct sPlace
    {
        const char *mName;
        QRect mRect;
    };
    // The dual panel's reduction meter bears the name GainReductionMeterSrcExp, the same as the
    // source panel's. That is why each lookup starts from its own panel.
    for (const sPlace &place : {sPlace{"ExpanderUpperThresholdRotary", Scaled(22, 40, 56, 56)},
                                sPlace{"ExpanderLowerThresholdRotary", Scaled(22, 178, 56, 56)},
                                sPlace{"ExpanderDepthRotary", Scaled(405, 178, 56, 56)},
                                sPlace{"Un Processing Gate Expand Graph Widget", Scaled(133, 27, 228, 228)},
                                sPlace{"SideChainOutputMeterDualExp", Scaled(108, 27, 10, 228)},
                                sPlace{"GainReductionMeterSrcExp", Scaled(367, 27, 10, 228)}})
        if (QWidget *widget = Child<QWidget>(mDual.get(), place.mName))
            EXPECT_EQ(widget->geometry(), place.mRect) << place.mName;
    // The graph was already found above under its prefixed name, so the plain name has to be gone
    // rather than sit on a second widget.
    EXPECT_EQ(mDual->findChild<QWidget *>(QStringLiteral("ExpanderGraph")), nullptr) << "renamed by Init";
    // The boxes beside the rotaries only show their values.
    const QList<cValueWidget *> boxes = mDual->findChildren<cValueWidget *>();
    // One box for each of the three rotaries placed above.
    EXPECT_EQ(boxes.size(), 3);
    for (cValueWidget *box : boxes)
        EXPECT_TRUE(box->IsMouseControlSuspended());

    // The dual panel stays alive beside this one, so both are present when the pictures are taken.
    ASSERT_NO_FATAL_FAILURE(MakeSource());
    for (const sPlace &place : {sPlace{"SlowSettingsSelectSwitch", Scaled(100, 29, 82, 35)},
                                sPlace{"MediumSettingsSelectSwitch", Scaled(207, 29, 82, 35)},
                                sPlace{"FastSettingsSelectSwitch", Scaled(317, 29, 82, 35)},
                                sPlace{"SourceExpanderThresholdRotary", Scaled(49, 124, 78, 78)},
                                sPlace{"ExpanderDepthRotary", Scaled(357, 124, 78, 78)},
                                sPlace{"SideChainOutputMeterSrcExp", Scaled(192, 97, 20, 248)},
                                sPlace{"GainReductionMeterSrcExp", Scaled(272, 97, 20, 248)}})
        if (QWidget *widget = Child<QWidget>(mSource.get(), place.mName))
            EXPECT_EQ(widget->geometry(), place.mRect) << place.mName;
    // The factor is part of the file name, so the run at 1.5 does not overwrite the run at 1. The
    // result of save is ignored: a missing picture fails nothing.
    mDual->grab().save(QStringLiteral("/tmp/i114-dual-%1.png").arg(GetParam()));
    mSource->grab().save(QStringLiteral("/tmp/i114-source-%1.png").arg(GetParam()));
}

TEST_P(GateExpanderPanelsTest, LiteValuesMoveTheBoxesTheMarkersAndTheGraph)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    // Levels are words with 0 dB at 0x8000 and 256 steps to a dB. 27648 is 32768 - 5120, and 5120
    // / 256 gives -20 dB; 40448 is 32768 + 7680, which is 30 dB.
    Word(S::PARAM_GATE_UPPER_THRESHOLD, 27648); // -20 dB
    Word(S::PARAM_GATE_DEPTH, 40448);           // 30 dB
    bool shown = false;
    // The boxes are not told apart by name here, so it is enough that one of the three shows the
    // value.
    for (cValueWidget *box : mDual->findChildren<cValueWidget *>())
        shown = shown || box->GetText().contains(QStringLiteral("-20.0"));
    EXPECT_TRUE(shown) << "the upper threshold's box shows -20.0 dB";

    QList<cLevelIndicator *> markers = mDual->findChildren<cLevelIndicator *>();
    // The markers are picked by position in this list: 0 is the upper threshold's and 2 the
    // depth's. Creating them in another order in the panel would break the lines below.
    ASSERT_EQ(markers.size(), 3);
    // The strip runs from 14336 (-72 dB) to 35840 (12 dB). For -20 dB that gives 13312 / 21504,
    // about 0.62 of the way up.
    const float upperPlace = float(27648 - 14336) / float(35840 - 14336);
    cLevelIndicator *upper = markers.at(0);
    EXPECT_NEAR(upper->GetCurrentValue(), upperPlace, 1e-3f);
    // The marker travels over the strip's height less its own, so value 1 puts its top at 0 and
    // value 0 puts its bottom at the strip's end.
    EXPECT_EQ(upper->MarkerTop(), int((upper->height() - upper->MarkerPixels()) * (1.0f - upper->GetCurrentValue())));
    cLevelIndicator *depth = markers.at(2);
    EXPECT_NEAR(depth->GetCurrentValue(), 0.5f, 1e-3f) << "the middle of its strip";
    // The depth strip is reversed: a larger depth gives a smaller value. 46080 is 32768 + 52 *
    // 256.
    Word(S::PARAM_GATE_DEPTH, 46080); // 52 dB: lower down the strip
    EXPECT_LT(depth->GetCurrentValue(), 0.5f);

    cExpanderGraphWidget *graph = mDual->GetGraph();
    EXPECT_FLOAT_EQ(graph->GetUpperThreshold(), -20.0f);
    // Grabbing paints the graph at once, so the position below is read after a paint with the new
    // threshold.
    graph->grab();
    const int w = graph->width() - 1;
    // The x axis ends at 20 dB on the right edge, so -20 dB lies 40 dB to its left. The offset is
    // cut to a whole pixel before it is taken from w; rounding the final x instead could differ by
    // one.
    EXPECT_EQ(graph->GetUpperPointPosition().x(), w - int(-float(w) / cExpanderGraphWidget::DB_RANGE * -40.0f));
}

TEST_P(GateExpanderPanelsTest, ADragOfTheLowerPointSendsTheLowerThresholdAndTheDepthOnly)
{
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    // The three words are -10 dB, -40 dB and 30 dB, which keeps the upper and the lower point well
    // apart so that the press below hits the lower one.
    Word(ChannelSelectorProtocol::PARAM_GATE_UPPER_THRESHOLD, 0x8000 - 10 * 256);
    Word(ChannelSelectorProtocol::PARAM_GATE_LOWER_THRESHOLD, 0x8000 - 40 * 256);
    Word(ChannelSelectorProtocol::PARAM_GATE_DEPTH, 0x8000 + 30 * 256);
    // Anything these changes made the panel send goes out with this tick and is wiped by the
    // Clear, so what is heard later comes from the drag.
    ASSERT_TRUE(cCoreRunner::Tick());
    Settle();
    mLite->Clear();
    cExpanderGraphWidget *graph = mDual->GetGraph();
    graph->grab();
    // Kept in a variable because the point moves with the drag, and the later positions are
    // counted from where it started.
    const QPoint lower = graph->GetLowerPointPosition();
    LeftButtonDrag::Press(graph, lower);
    // Moves on both axes, since the test expects a new threshold and a new depth from one drag.
    LeftButtonDrag::MoveTo(graph, lower + QPoint(12, 8));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, lower + QPoint(12, 8));
    // The tick comes before the check because the dragged values go out on it.
    ASSERT_TRUE(cCoreRunner::Tick());
    Settle();
    EXPECT_TRUE(LiteHeard(ChannelSelectorProtocol::PARAM_GATE_LOWER_THRESHOLD));
    EXPECT_TRUE(LiteHeard(ChannelSelectorProtocol::PARAM_GATE_DEPTH));
    EXPECT_FALSE(LiteHeard(ChannelSelectorProtocol::PARAM_GATE_UPPER_THRESHOLD)) << "never dragged, never sent";
}

TEST_P(GateExpanderPanelsTest, TheGraphAndTheRotariesSelectEachOther)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    Word(ChannelSelectorProtocol::PARAM_GATE_LOWER_THRESHOLD, 0x8000 - 40 * 256);
    Word(ChannelSelectorProtocol::PARAM_GATE_DEPTH, 0x8000 + 30 * 256);
    cExpanderGraphWidget *graph = mDual->GetGraph();
    graph->grab();
    auto *lowerRotary = Child<cRotaryWidget>(mDual.get(), "ExpanderLowerThresholdRotary");
    auto *depthRotary = Child<cRotaryWidget>(mDual.get(), "ExpanderDepthRotary");
    ASSERT_TRUE(lowerRotary != nullptr && depthRotary != nullptr);
    // Watching starts before the press, so the count of 1 is the press itself.
    QSignalSpy asked(lowerRotary, &cUserControl::ConnectionRequested);
    LeftButtonDrag::Press(graph, graph->GetLowerPointPosition());
    EXPECT_EQ(asked.count(), 1) << "the lower threshold rotary asks for the surface's control";
    // A release deselects the point without a word to the rotary.
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, graph->GetLowerPointPosition());
    EXPECT_EQ(graph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_NONE);
    EXPECT_EQ(asked.count(), 1);

    // Attached after the mouse part, so it counts selections that come from the rotaries. These
    // must not emit the signal, or graph and rotary would keep answering each other.
    QSignalSpy selected(graph, &cExpanderGraphWidget::DragPointSelected);
    // The lower point stands for the lower threshold and the depth together, so taking hold of the
    // depth rotary selects it too.
    depthRotary->ConnectedToExternalControl();
    EXPECT_EQ(graph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_LOWER);
    EXPECT_EQ(selected.count(), 0);
    Child<cRotaryWidget>(mDual.get(), "ExpanderUpperThresholdRotary")->ConnectedToExternalControl();
    EXPECT_EQ(graph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_UPPER);
}

TEST_P(GateExpanderPanelsTest, TheGainReductionMeterIsRedWhileTheGateIsInAndGreyWhileItIsOut)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    auto *meter = Child<cMeterWidget>(mDual.get(), "GainReductionMeterSrcExp");
    ASSERT_NE(meter, nullptr);
    {
        // The reading is given once, before the loop, and under the lock. The cases then differ in
        // the gate switch alone, so a change of colour can come from nothing else.
        cSyscallPollLocker lock;
        meter->NewMeterValueLog(-7680, -7680);
    }
    struct sCase
    {
        UBYTE mGateIn;
        QColor mLit;
        QColor mOther;
    };
    // In, out and in again: the third case shows that the meter returns to its first colour and
    // does not stay grey.
    for (const sCase &c : {sCase{1, cGatePanelArtwork::GR_ACTIVE, cGatePanelArtwork::GR_OUT_ACTIVE},
                           sCase{0, cGatePanelArtwork::GR_OUT_ACTIVE, cGatePanelArtwork::GR_ACTIVE},
                           sCase{1, cGatePanelArtwork::GR_ACTIVE, cGatePanelArtwork::GR_OUT_ACTIVE}})
    {
        Byte(ChannelSelectorProtocol::PARAM_GATE_IN, c.mGateIn);
        const QImage image = meter->grab().toImage();
        EXPECT_TRUE(Holds(image, c.mLit)) << int(c.mGateIn);
        // The other colour has to be gone from the whole meter, which a repaint of just some
        // segments would not achieve.
        EXPECT_FALSE(Holds(image, c.mOther)) << int(c.mGateIn);
    }
}

TEST_P(GateExpanderPanelsTest, TheTimingSwitchesFollowTheLiteAndSendAPress)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeSource());
    auto *slow = Child<cSwitchWidget>(mSource.get(), "SlowSettingsSelectSwitch");
    auto *medium = Child<cSwitchWidget>(mSource.get(), "MediumSettingsSelectSwitch");
    auto *fast = Child<cSwitchWidget>(mSource.get(), "FastSettingsSelectSwitch");
    ASSERT_TRUE(slow != nullptr && medium != nullptr && fast != nullptr);
    // The selection counts 0 to 2, and 2 lights the fast switch. The other two have to be off, as
    // the three act as one radio group.
    Byte(ChannelSelectorProtocol::PARAM_GATE_TIMING_SELECTION, 2);
    EXPECT_EQ(fast->GetState(), 1);
    EXPECT_EQ(slow->GetState(), 0);
    EXPECT_EQ(medium->GetState(), 0);

    mLite->Clear();
    // The click is followed by a settle, a tick and another settle, so that the new selection has
    // left the panel and reached the lite.
    QTest::mouseClick(medium, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(cCoreRunner::Tick());
    Settle();
    const std::vector<sReceived> sent = mLite->ReceivedWithMethod(ChannelSelectorProtocol::PARAM_GATE_TIMING_SELECTION);
    ASSERT_FALSE(sent.empty());
    // The last message counts, and its last byte is the selection: 1 for medium.
    EXPECT_EQ(sent.back().mPayload.back(), 1);
    EXPECT_EQ(medium->GetState(), 1);
    EXPECT_EQ(fast->GetState(), 0);

    // Has to exist before the two calls, as it counts the traces they write.
    cTraceCollector traces;
    // 3 is the first value past the valid 0 to 2. Each of the two handlers must trace its bad
    // value once and leave the selection on medium, which the states below confirm.
    mSource->HandleExpanderTimingSelectionChanges(3);
    mSource->HandleRadioTimingButtonSelectionChanges(5);
    EXPECT_EQ(traces.Count(QStringLiteral("TimingSelection out of range: 3")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Timing Switch Selection out of range: 5")), 1);
    EXPECT_EQ(medium->GetState(), 1);
    EXPECT_EQ(mSource->GetTimingSwitch()->GetState(), 1);
}

TEST_P(GateExpanderPanelsTest, ThePrintedScaleFollowsTheMeterAndTheUnderlaysCopyTheBackground)
{
    using namespace GateExpanderPanelsTestDetail;
    ASSERT_NO_FATAL_FAILURE(MakeDual());
    ASSERT_NO_FATAL_FAILURE(MakeSource());
    // The label columns are given in design units and scaled by hand here, while the meter's place
    // is read from the widget itself.
    const double f = cScreenScaling::GetScalingFactor();
    struct sPanel
    {
        QWidget *mPanel;
        const QPixmap *mBackground;
        const char *mMeter;
        double mLabelX;
    };
    for (const sPanel &panel : {sPanel{mDual.get(), &mDual->GetBackground(), "SideChainOutputMeterDualExp", 119 * f},
                                sPanel{mSource.get(), &mSource->GetBackground(), "SideChainOutputMeterSrcExp", 216 * f}})
    {
        QWidget *meter = Child<QWidget>(panel.mPanel, panel.mMeter);
        ASSERT_NE(meter, nullptr);
        const QImage background = panel.mBackground->toImage();
        for (int i = 0; i < cGatePanelArtwork::SCALE_LEVELS; ++i)
        {
            // The scale spans 92 dB, from -72 at the meter's bottom to 20 at its top. A level of
            // -26 would give 46 / 92, the exact middle.
            const int level = cGatePanelArtwork::SCALE_LEVEL_DB[i];
            const double centre = meter->y() + (1.0 - (level + 72.0) / 92.0) * meter->height();
            EXPECT_DOUBLE_EQ(cGatePanelArtwork::LabelCentre(meter->geometry(), level), centre);
            // Some of the label's ink lies within a few pixels of that centre.
            bool ink = false;
            // Searches nine rows around the centre in a strip 11 design units wide, so at factor 1
            // the dual panel's labels are sought from x 119 to 130. A red value above 150 counts
            // as ink against the darker background.
            for (int y = int(centre) - 4; y <= int(centre) + 4; ++y)
                for (int x = int(panel.mLabelX); x <= int(panel.mLabelX + 11 * f); ++x)
                    ink = ink || background.pixelColor(x, y).red() > 150;
            EXPECT_TRUE(ink) << cGatePanelArtwork::SCALE_LABELS[i];
        }
        // An underlay must look like the piece of background it covers. The sizes are compared
        // first, since the probe at its centre would otherwise compare different places.
        for (cImageWidget *underlay : panel.mPanel->findChildren<cImageWidget *>())
        {
            const QImage copy = underlay->GetImage();
            ASSERT_EQ(copy.size(), underlay->size());
            const QPoint probe(underlay->width() / 2, underlay->height() / 2);
            // Adding the underlay's position turns its own coordinates into the panel's.
            EXPECT_EQ(copy.pixelColor(probe).rgb(), background.pixelColor(underlay->pos() + probe).rgb());
        }
    }
    // A resize draws the background again at the new size, and the underlays
    // from it.
    const qint64 before = mDual->findChildren<cImageWidget *>().first()->GetImage().cacheKey();
    // QImage gives newly drawn contents a new cache key, so a changed key below proves that the
    // underlay was made again, even if its pixels look the same.
    mDual->resize(mDual->width() + 20, mDual->height() + 20);
    QApplication::processEvents();
    EXPECT_EQ(mDual->GetBackground().size(), mDual->size());
    EXPECT_NE(mDual->findChildren<cImageWidget *>().first()->GetImage().cacheKey(), before);
}

TEST_P(GateExpanderPanelsTest, TheGateFormShowsThePanelOfTheGateType)
{
    mForm = std::make_unique<cGateForm>(FormTestControlData(), nullptr);
    mForm->show();
    // The page follows the gate type while its holder has it shown.
    mForm->AboutToShowForm();
    // Lets the links come up before the first gate type is sent.
    Settle();
    ASSERT_TRUE(cCoreRunner::Tick());
    Settle();
    struct sCase
    {
        UBYTE mType;
        bool mDual;
        bool mSource;
    };
    // The dual expander comes first and last, so it is also shown again after having been hidden.
    // A plain gate and a ducker show neither panel.
    for (const sCase &c : {sCase{GATE_TYPE_DUAL_EXPANDER, true, false}, sCase{GATE_TYPE_SOURCE_EXPANDER, false, true},
                           sCase{GATE_TYPE_GATE, false, false}, sCase{GATE_TYPE_DUCKER, false, false},
                           sCase{GATE_TYPE_DUAL_EXPANDER, true, false}})
    {
        Byte(ChannelSelectorProtocol::PARAM_GATE_TYPE, c.mType);
        // isVisible is true just for a widget whose parents are shown as well, which is why the
        // form was shown before the loop.
        EXPECT_EQ(mForm->GetDualExpander()->isVisible(), c.mDual) << int(c.mType);
        EXPECT_EQ(mForm->GetSourceExpander()->isVisible(), c.mSource) << int(c.mType);
    }
    // The form's own screen prefix names the panels' objects.
    EXPECT_NE(mForm->findChild<QWidget *>(QStringLiteral("Pr Processing Gate Expand Graph Widget")), nullptr);
    mForm->grab().save(QStringLiteral("/tmp/i114-form-%1.png").arg(GetParam()));
}

// The east special block offscreen on the real channel model: its pictures
// of the gate and compressor blocks at both scales, and its links, read on
// stand-ins of the rack's intermediates, the surface's channel selector lite
// and the metering repeater that record every link they are given, in the
// order they get them.
#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/GateGraph.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace EastSpecialBlockTestDetail
{
// A block's settings: type, behaviour and locked channel.
sSoftControlBlock Block(ULONG type, ULONG behaviour, eChannelStripType lockedType = NO_CHANNEL_STRIP,
                        UBYTE lockedNumber = 0)
{
    // The lock fields are filled in for every behaviour, so a case that follows the selection or
    // the mix can carry a locked channel too and show that it makes no difference.
    sSoftControlBlock block{};
    block.mFields[sSoftControlBlock::F_TYPE] = type;
    block.mFields[sSoftControlBlock::F_BEHAVIOUR] = behaviour;
    block.mFields[sSoftControlBlock::F_LOCKED_STRIP_TYPE] = ULONG(lockedType);
    // Strip numbers count from zero while the rack's names count from one: locked input 0 is
    // served by the recorders named with 1, and input 2 by the one named with 3.
    block.mFields[sSoftControlBlock::F_LOCKED_STRIP_NUMBER] = lockedNumber;
    return block;
}

// The format must take exactly one int, as the number is its only argument. The prefix is put in
// front after formatting, so a percent sign in it would do no harm, and a formatted part over 127
// characters would be cut off.
std::string RackName(const char *format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return cDiscovery::NamePrefix() + name;
}

// A unit object that records the links made to it.
class cLinkRecorder : public cListener
{
public:
    // The parameter count must cover the highest source parameter a test expects. The gate's
    // recorder has 12, counted from 0x1000, so its last one is 0x100B, which the locked gate test
    // uses.
    cLinkRecorder(const std::string &name, UWORD parameters) : cListener(name.c_str(), parameters) {}
    // Links arrive while the test polls, so the list is copied under the poll lock and the caller
    // compares its own snapshot after the lock is released.
    std::vector<sSync> Syncs()
    {
        cSyscallPollLocker lock;
        return mSyncs;
    }
};

// One link the block should make: to the destination's parameter from the
// recorder's, and whether back.
struct sLink
{
    // Not owned: it points into the block under test, so a row is good only until the next Make or
    // Drop. Null never matches in Got, and the part 2 tables use it as a placeholder.
    const cNetObject *mDestination;
    UWORD mDestinationParameter;
    UWORD mSourceParameter;
    // True means the destination's parameter must also have one listener, which is the link back.
    // False means it must have none, so an unwanted link back is an error as well.
    bool mBoth;
};

// The unified screen's control data, without external controllers.
cControlData ControlData()
{
    // The returned control data is built on a pointer to this record, so the record is static: a
    // local one would be gone as soon as the function returns. All blocks of the tests share it.
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

// The block is never put on a screen, so isVisible would be false for all of its children.
// isHidden tells whether a widget itself was hidden, which is what the block decides. A widget
// that was not built counts as not shown.
bool IsShown(const QWidget *widget)
{
    return widget != nullptr && !widget->isHidden();
}

// The fixture owns the model, the recorders and at most one block at a time. A test makes a block
// and then polls with Until for the links to turn up at the recorders, as they are made in the
// background and not by the time Make returns.
class EastSpecialBlockTest : public testing::Test
{
protected:
    // The model comes first, because the channel manager is fetched from its holder and the
    // channels that the tests look up exist only after the configurations have been given.
    void SetUp() override
    {
        using H = cUIManagerHolder;
        // Factor is virtual and is called here rather than in a constructor, so the scale tests'
        // override takes effect. The two factories supply the image sets that the type tests later
        // fetch with GetHeld to compare pictures.
        mModel = std::make_unique<cTouchScreenModel>(
            Factor(), std::vector<cTouchScreenModel::tExtra>{
                          {H::HELD_COMP_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cCompImages; }},
                          {H::HELD_GATE_IMAGES,
                           [](const H::sHeldObjectContext &) -> QObject * { return new cGateImages; }}});
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        // Inputs 3 and 4 are a stereo pair.
        sInputConfigurationSettings input;
        // The index counts pairs, not channels: pair 1 covers the zero-based strips 2 and 3, so
        // strip 2 is the left half and strip 3 the right half in the tests below.
        input.mStereo[1] = 1;
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 2, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        cSyscallPollLocker lock;
        // The recorders take the names of the real intermediates, which is how the block's links
        // end up at them. Those with number 1 stand for input strip 0, the channel most locked
        // tests use.
        mGate = std::make_unique<cLinkRecorder>(RackName(GateProtocol::INTERMEDIATE_NAME, 1), 12);
        mGateFilter =
            std::make_unique<cLinkRecorder>(RackName(ParametricEQProtocol::GATE_SIDE_CHAIN_INTERMEDIATE_NAME, 1), 20);
        mGateSource =
            std::make_unique<cLinkRecorder>(RackName(SideChainSelectProtocol::GATE_INTERMEDIATE_NAME, 1), 1);
        mCompressor = std::make_unique<cLinkRecorder>(RackName(CompressorProtocol::INPUT_INTERMEDIATE_NAME, 1), 53);
        mCompressorSource = std::make_unique<cLinkRecorder>(
            RackName(SideChainSelectProtocol::INPUT_COMPRESSOR_INTERMEDIATE_NAME, 1), 1);
        // Number 3 is strip 2, the left half of the stereo pair. It is what a block locked to
        // strip 3 must reach, so there is no recorder for number 4.
        mStereoCompressor =
            std::make_unique<cLinkRecorder>(RackName(CompressorProtocol::INPUT_INTERMEDIATE_NAME, 3), 53);
        // The lite serves the blocks that follow the selection. It should stay empty for a locked
        // block, and the locked gate test checks that.
        mLite = std::make_unique<cLinkRecorder>(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                                ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
        mMeters = std::make_unique<cLinkRecorder>(MeteringProtocol::METERING_REPEATER_NAME,
                                                  MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    // Safe to follow with another SetUp, as the part 2 test does for each of its cases: every
    // member is left null. The order is block, recorders, model, so nothing goes while something
    // that uses it is still there.
    void TearDown() override
    {
        // Drop waits for the link builder, so it runs before the poll lock is taken below and not
        // under it.
        Drop();
        {
            // The lock covers the recorders only. The inner scope releases it before the model is
            // destroyed.
            cSyscallPollLocker lock;
            mGate.reset();
            mGateFilter.reset();
            mGateSource.reset();
            mCompressor.reset();
            mCompressorSource.reset();
            mStereoCompressor.reset();
            mLite.reset();
            mMeters.reset();
        }
        mModel.reset();
    }
    virtual double Factor() const { return 1.0; }

    // A block goes only once the builder is done with its links, as a page
    // waits before it rebuilds its blocks.
    void Drop()
    {
        // A null builder counts as idle, so the wait also ends when there is none.
        cTouchScreenModel::Until([] { return gSystemBuilder == nullptr || !gSystemBuilder->IsBusy(); });
        mBlock.reset();
    }
    // Any pointer taken from the previous block, its widgets and drivers included, is dead after
    // this call, so a test must fetch them again. The page counts from zero: page 0 shows up as
    // "Page 1" in the object names.
    cEastSpecialBlock *Make(const sSoftControlBlock &block, UBYTE page = 0, bool top = true)
    {
        // The old block goes before the new one is built. Assigning over it instead would let both
        // live for a moment, and two blocks of the same page and row give their objects the same
        // names.
        Drop();
        mBlock = std::make_unique<cEastSpecialBlock>(page, top, block, ControlData(), nullptr);
        return mBlock.get();
    }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    // Lets the link builder and the dispatch thread run a while.
    static void Settle()
    {
        // The condition counts its own calls and is met on the 51st. Tests that expect no links
        // need such a wait, since an absent link can't be polled for and an early look would pass
        // without proving anything.
        int rounds = 0;
        cTouchScreenModel::Until([&] { return ++rounds > 50; });
    }
    // Counts who is informed when this parameter changes. On a widget's driver that shows the
    // links back, and on the metering repeater it shows the meters linked to a parameter.
    static int Listeners(const cNetObject *object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object->GetNumberOfInformListItems(parameter);
    }
    // Whether the recorder got exactly these links, synced, in this order,
    // and the destinations the links back.
    static bool Got(cLinkRecorder &recorder, const std::vector<sLink> &links)
    {
        // One snapshot serves the whole comparison, so a link that arrives meanwhile can't change
        // the list halfway.
        const std::vector<cProbe::sSync> syncs = recorder.Syncs();
        // While the links are still coming in the counts differ, so the caller just polls again.
        // One link too many fails for good, as the recorder never forgets any.
        if (syncs.size() != links.size())
            return false;
        for (size_t i = 0; i < links.size(); ++i)
        {
            const sLink &link = links[i];
            // Row {gate, 0x1001, 0x1006, true} is met when the entry at the same position names
            // the gate's handle, destination 0x1001 and source 0x1006, and the gate's 0x1001 has
            // exactly one listener. The null check comes first because the handle is read from the
            // destination.
            if (link.mDestination == nullptr || syncs[i].mHandle != link.mDestination->GetHandle() ||
                syncs[i].mDestinationMethod != link.mDestinationParameter ||
                syncs[i].mSourceMethod != link.mSourceParameter ||
                Listeners(link.mDestination, link.mDestinationParameter) != (link.mBoth ? 1 : 0))
                return false;
        }
        return true;
    }
    // Gives the failure message the links that really arrived, in their order, each as handle,
    // destination and source, such as "[42 0x1003<-0x100B] ". Comparing it with the expected table
    // shows a swapped or missing row at once.
    static std::string Describe(cLinkRecorder &recorder)
    {
        std::string text;
        for (const cProbe::sSync &sync : recorder.Syncs())
        {
            // Long enough for any values: even with a ten-digit handle and eight hex digits for
            // both parameters a row takes 36 characters and the terminator.
            char row[64];
            std::snprintf(row, sizeof row, "[%u 0x%X<-0x%X] ", unsigned(sync.mHandle),
                          unsigned(sync.mDestinationMethod), unsigned(sync.mSourceMethod));
            text += row;
        }
        return text;
    }
    // Exactly one listener is wanted, so a meter that is linked twice fails the same way as one
    // that isn't linked.
    bool MeterLinked(UWORD parameter) { return Listeners(mMeters.get(), parameter) == 1; }

    // Members are destroyed in reverse order, so with the model declared first and the block last
    // they would go in the order TearDown keeps. Keep that when adding one.
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cLinkRecorder> mGate;
    std::unique_ptr<cLinkRecorder> mGateFilter;
    std::unique_ptr<cLinkRecorder> mGateSource;
    std::unique_ptr<cLinkRecorder> mCompressor;
    std::unique_ptr<cLinkRecorder> mCompressorSource;
    std::unique_ptr<cLinkRecorder> mStereoCompressor;
    std::unique_ptr<cLinkRecorder> mLite;
    std::unique_ptr<cLinkRecorder> mMeters;
    std::unique_ptr<cEastSpecialBlock> mBlock;
};

// ------------------------------------------------------------ pictures

class EastSpecialBlockScaleTest : public EastSpecialBlockTest, public testing::WithParamInterface<double>
{
protected:
    // Replaces the factor the base fixture hands to the model in SetUp, so each test of this
    // fixture runs on a model of its own for each scale.
    double Factor() const override { return GetParam(); }
};

// Expected places are written in unscaled units and scaled here, so one set of numbers serves both
// factors.
QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// The ASSERT leaves only this helper, not the test that called it. A missing meter is reported and
// the test goes on to its next line.
void ExpectMeter(const cMeterWidget *meter, const QRect &rect, short minimum, short maximum, int style)
{
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->geometry(), rect) << meter->objectName().toStdString();
    EXPECT_EQ(meter->GetMinGain(), minimum) << meter->objectName().toStdString();
    EXPECT_EQ(meter->GetMaxGain(), maximum) << meter->objectName().toStdString();
    EXPECT_EQ(int(meter->GetStyle()), style) << meter->objectName().toStdString();
}

// The steps are signed 16-bit values, so the attack of 0x7FFF the tests expect is the largest one
// possible, 32767.
void ExpectSteps(const cMeterWidgetDriverWrapper *wrapper, SWORD attack, SWORD decay)
{
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetAttackStep(), attack);
    EXPECT_EQ(wrapper->GetDecayStep(), decay);
}

TEST_P(EastSpecialBlockScaleTest, TheGatePart1IsItsTwoMetersBesideTheCurveLogoAndExpanderForLookingOnly)
{
    // A block that follows the mix builds its widgets but makes no links, so the picture tests see
    // the state of a fresh block with no values coming in from a recorder.
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX));
    ExpectMeter(block->GetSideChainOutputMeter(), Scaled(0, 0, 7, 65), -23040, 512, 10);
    ExpectMeter(block->GetGainReductionMeter(), Scaled(78, 0, 7, 65), -6400, 0, 11);
    ExpectSteps(block->GetSideChainOutputMeterWrapper(), 0x7FFF, -384);
    ExpectSteps(block->GetGainReductionMeterWrapper(), 0x7FFF, -32767);
    // The curve, the logo and the expander share one rectangle. Which of them can be seen depends
    // on the gate type, so their places must agree or the picture would jump when the type
    // changes.
    for (QWidget *graph : std::vector<QWidget *>{block->GetGateGraph(), block->GetGateLogo(), block->GetExpanderGraph()})
    {
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->geometry(), Scaled(10, 0, 65, 65)) << graph->objectName().toStdString();
    }
    // Disabled widgets take no mouse or touch input, which keeps these curves for looking only.
    EXPECT_FALSE(block->GetGateGraph()->isEnabled());
    EXPECT_FALSE(block->GetExpanderGraph()->isEnabled());
    EXPECT_EQ(block->GetGateGraph()->GetGraph()->GetStyleName(), QStringLiteral("East"));
    EXPECT_TRUE(block->GetExpanderGraph()->IsInitialised());
    // Widgets of the other block types are not built at all, and their getters give null. Code
    // that uses a getter has to know the block's type or check.
    EXPECT_EQ(block->GetCompressorGraph(), nullptr);
    EXPECT_EQ(block->GetHistogram(), nullptr);
    EXPECT_EQ(block->GetSideChainPanel(), nullptr);
    EXPECT_EQ(block->size(), Scaled(0, 0, 101, 100).size());
}

TEST_P(EastSpecialBlockScaleTest, TheCompressorPart1HasItsOutputMetersInOneColumnAfterTheGainReduction)
{
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX));
    ExpectMeter(block->GetSideChainOutputMeter(), Scaled(0, 0, 7, 65), -23040, 512, 10);
    // The two output meters start 6 apart but are 7 wide, so they share one column: the left one
    // covers 88 to 94 and the right one 94 to 100, which is the last column of the block's width
    // of 101.
    ExpectMeter(block->GetLeftOutputMeter(), Scaled(88, 0, 7, 65), -23040, 512, 10);
    ExpectMeter(block->GetRightOutputMeter(), Scaled(94, 0, 7, 65), -23040, 512, 10);
    ExpectMeter(block->GetGainReductionMeter(), Scaled(78, 0, 7, 65), -6400, 0, 11);
    for (cMeterWidgetDriverWrapper *wrapper :
         {block->GetSideChainOutputMeterWrapper(), block->GetLeftOutputMeterWrapper(),
          block->GetRightOutputMeterWrapper()})
        ExpectSteps(wrapper, 0x7FFF, -384);
    // Gain reduction has a decay step of its own, far larger than the -384 of the three level
    // meters, so it is left out of the loop above.
    ExpectSteps(block->GetGainReductionMeterWrapper(), 0x7FFF, -32767);
    EXPECT_EQ(block->GetCompressorGraph()->geometry(), Scaled(10, 0, 65, 65));
    EXPECT_EQ(block->GetCompressorLogo()->geometry(), Scaled(10, 0, 65, 65));
    EXPECT_FALSE(block->GetCompressorGraph()->isEnabled());
    EXPECT_TRUE(block->GetCompressorGraph()->IsInitialised());
    // Found by the block's own names, as a look at the screen finds them.
    EXPECT_EQ(block->findChild<QWidget *>(QStringLiteral("CompressorGraph")), block->GetCompressorGraph());
    // The object names are part of what is tested here: renaming a widget breaks these lookups
    // even when the getters still work.
    EXPECT_EQ(block->findChild<QWidget *>(QStringLiteral("CompressorLogo")), block->GetCompressorLogo());
    EXPECT_EQ(block->findChild<QWidget *>(QStringLiteral("RightOutputMeter")), block->GetRightOutputMeter());
    EXPECT_EQ(block->GetGateGraph(), nullptr);
}

TEST_P(EastSpecialBlockScaleTest, EachPart2IsTheSideChainPanelOverItsHistogram)
{
    const double s = GetParam();
    // The casts give both list entries the one type that the loop over a braced list needs.
    for (ULONG type : {ULONG(SOFT_ROTARY_BLOCK_GATE_2), ULONG(SOFT_ROTARY_BLOCK_COMP_2)})
    {
        cEastSpecialBlock *block = Make(Block(type, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX));
        cHistogramWidget *histogram = block->GetHistogram();
        ASSERT_NE(histogram, nullptr);
        EXPECT_EQ(histogram->objectName(), type == SOFT_ROTARY_BLOCK_GATE_2 ? QStringLiteral("GateHistogramMeter")
                                                                           : QStringLiteral("CompHistogramMeter"));
        EXPECT_EQ(histogram->geometry(), Scaled(0, 56, 101, 40));
        cImageWidget *panel = block->GetSideChainPanel();
        ASSERT_NE(panel, nullptr);
        // At 1.25 the width 126.25 becomes 126 and the height 57.5 becomes 58, as qRound takes a
        // half upwards. The image must have this same size, or it would not fill the panel pixel
        // for pixel.
        const QSize size(qRound(101 * s), qRound(46 * s));
        EXPECT_EQ(panel->size(), size);
        EXPECT_EQ(panel->minimumSize(), size);
        const QImage image = panel->GetImage();
        // An ASSERT, because the pixels read below and the division by the height rely on an image
        // of the right size.
        ASSERT_EQ(image.size(), size);
        // The gradient over the panel colour, at the top and at the bottom.
        const auto expected = [&](int y) {
            // The middle of the pixel row is used, as a fraction of the height. At scale 1.0 row 2
            // of 46 gives 2.5 / 46, about 0.054.
            const double t = (y + 0.5) / image.height();
            // The gradient's opacity. The panel colour beneath shows through with the remaining 50
            // / 255.
            const double a = 205.0 / 255.0;
            // Runs from the top to the bottom value and lays the result over the colour beneath.
            // Red in row 2 at scale 1.0: 5 + 69 * 0.054 is 8.75, times 0.804 is 7.0, plus 82 *
            // 0.196 gives about 23.
            const auto mix = [&](int top, int bottom, int under) {
                return int(std::lround((top + (bottom - top) * t) * a + under * (1 - a)));
            };
            return QColor(mix(5, 74, 82), mix(78, 140, 87), mix(96, 201, 92));
        };
        // One row near each end, a little inside the border. A gradient turned upside down would
        // fail, since red differs by tens between the two ends while the tolerance is 5.
        for (int y : {2, image.height() - 3})
        {
            const QColor pixel = image.pixelColor(image.width() / 2, y);
            const QColor want = expected(y);
            // Rounding and blending may differ slightly from the sum worked out above, so each
            // colour part may be off by up to 5.
            EXPECT_LE(std::abs(pixel.red() - want.red()), 5) << y << " " << pixel.name().toStdString();
            EXPECT_LE(std::abs(pixel.green() - want.green()), 5) << y << " " << pixel.name().toStdString();
            EXPECT_LE(std::abs(pixel.blue() - want.blue()), 5) << y << " " << pixel.name().toStdString();
        }
        auto *label = panel->findChild<cTextDisplay *>(QStringLiteral("SideChainSourceLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), QStringLiteral("SC Src"));
        EXPECT_EQ(label->geometry(), Scaled(0, 0, 50, 13));
        // The place is relative to the panel, which the next check confirms as the parent. The
        // text starts where the label's 13 rows end, and at 52 wide it stops just short of the
        // graph at 53.
        EXPECT_EQ(block->GetSideChainSourceText()->geometry(), Scaled(0, 13, 52, 30));
        EXPECT_EQ(block->GetSideChainSourceText()->parentWidget(), panel);
        cParametricWidget *graph = block->GetSideChainGraph();
        EXPECT_EQ(graph->parentWidget(), panel);
        EXPECT_EQ(graph->geometry(), Scaled(53, 4, 44, 38));
        EXPECT_FALSE(graph->isEnabled());
        ASSERT_NE(block->GetSideChainSelect(), nullptr);
        // Both block types give the select object the same name for the same page and row, so on
        // one row a gate part 2 and a compressor part 2 would clash.
        EXPECT_STREQ(block->GetSideChainSelect()->GetName(), "Un East Page 1 Top SideChainSource");
    }
}

// At 1.25 many sizes don't come out whole, so this scale also tests the rounding, which 1.0 can't.
INSTANTIATE_TEST_SUITE_P(Scales, EastSpecialBlockScaleTest, testing::Values(1.0, 1.25));

TEST_F(EastSpecialBlockTest, ItsObjectsAreNamedForItsScreenPageAndRow)
{
    // Page 2 with top false must come out as "Page 3 Bottom", which catches both a page number
    // that isn't raised by one and a swapped row.
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX), 2, false);
    EXPECT_STREQ(block->GetCompressorGraph()->GetDriver()->GetName(), "Un East Page 3 Bottom CompressorGraph");
    EXPECT_EQ(block->GetGainReductionMeterWrapper()->GetObjectName(),
              QStringLiteral("Un East Page 3 Bottom GainReductionMeter"));
    // The driver's name says RightProcessingOutputMeter although the widget itself is called
    // RightOutputMeter. The two are separate names, and changing one doesn't change the other.
    EXPECT_EQ(block->GetRightOutputMeterWrapper()->GetObjectName(),
              QStringLiteral("Un East Page 3 Bottom RightProcessingOutputMeter"));
    block = Make(Block(SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX), 1, true);
    EXPECT_STREQ(block->GetSideChainGraph()->GetDriver()->GetName(), "Un East Page 2 Top SideChainGraph");
    // A type this block has no pictures for leaves it empty instead of failing.
    block = Make(Block(SOFT_ROTARY_BLOCK_FX_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    EXPECT_TRUE(block->children().isEmpty());
}

// ------------------------------------------------------------ links

TEST_F(EastSpecialBlockTest, ALockedGatePart1LinksItsCurvesAndMetersToTheInputsGate)
{
    cEastSpecialBlock *block =
        Make(Block(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, INPUT_CHANNEL, 0));
    const cNetObject *gate = block->GetGateGraph()->GetGraph()->GetDriver();
    const cNetObject *expander = block->GetExpanderGraph()->GetDriver();
    const cNetObject *meter = block->GetGainReductionMeterWrapper()->GetDriver()->GetAudioObject();
    // The order is part of the test: the gate curve's four rows, the expander's four, then the
    // meter. Source 0x1009 feeds all three and goes one way in each case, while 0x1006 is linked
    // both ways but lands on 0x1001 of the gate curve and 0x1002 of the expander.
    const std::vector<sLink> links{{gate, 0x1003, 0x100B, false},     {gate, 0x1000, 0x1009, false},
                                   {gate, 0x1001, 0x1006, true},      {gate, 0x1002, 0x1001, true},
                                   {expander, 0x1000, 0x1009, false}, {expander, 0x1002, 0x1006, true},
                                   {expander, 0x1001, 0x1002, true},  {expander, 0x1003, 0x1003, true},
                                   {meter, 0x1006, 0x1009, false}};
    // Describe is evaluated only when the wait has failed, so the message shows the links as they
    // stood at the end of it.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(*mGate, links); })) << Describe(*mGate);
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        // For a locked block the meter parameters come from the channel's own meter points, so
        // they are worked out from the channel here and not written as numbers.
        return MeterLinked(cMeteringUtility::GetParamPoint(input->GetPostGateSCMeterPoint())) &&
               MeterLinked(cMeteringUtility::GetParamPoint(input->GetGateGRMeterPoint()));
    }));
    // Checked last, when the expected links have already arrived, so an empty lite is not just the
    // result of looking too early.
    EXPECT_TRUE(mLite->Syncs().empty());
}

// No channel is selected in this test, so the links of a following block must not wait for a
// selection.
TEST_F(EastSpecialBlockTest, AFollowingGatePart1LinksToTheLiteAndTheSelectedChannelsMeters)
{
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    const cNetObject *gate = block->GetGateGraph()->GetGraph()->GetDriver();
    const cNetObject *expander = block->GetExpanderGraph()->GetDriver();
    const cNetObject *meter = block->GetGainReductionMeterWrapper()->GetDriver()->GetAudioObject();
    // The same destinations in the same order as for the locked gate, with the lite's own
    // parameters as sources. One direction differs: 0x1000 of both curves is linked both ways here
    // and one way only when locked.
    const std::vector<sLink> links{{gate, 0x1003, 0x101F, false},    {gate, 0x1000, 0x102C, true},
                                   {gate, 0x1001, 0x1026, true},     {gate, 0x1002, 0x1023, true},
                                   {expander, 0x1000, 0x102C, true}, {expander, 0x1002, 0x1026, true},
                                   {expander, 0x1001, 0x1024, true}, {expander, 0x1003, 0x1025, true},
                                   {meter, 0x1006, 0x102C, false}};
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(*mLite, links); })) << Describe(*mLite);
    // These two parameters are fixed. A following block does not take them from a channel's meter
    // points, so a change of selection needs no new links for them.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return MeterLinked(0x1CCD) && MeterLinked(0x1CCC); }));
    EXPECT_TRUE(mGate->Syncs().empty());
}

TEST_F(EastSpecialBlockTest, ALockedCompressorPart1LinksItsCurveBothWaysAndItsMonoOutputOnTheLeftOnly)
{
    cEastSpecialBlock *block =
        Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, INPUT_CHANNEL, 0));
    const cNetObject *graph = block->GetCompressorGraph()->GetDriver();
    const cNetObject *meter = block->GetGainReductionMeterWrapper()->GetDriver()->GetAudioObject();
    // Eleven curve rows both ways and one meter row one way make twelve links, the count the
    // stereo test waits for. The first three rows are deliberately not in the order of their
    // destination parameters.
    const std::vector<sLink> links{
        {graph, 0x1001, 0x1008, true}, {graph, 0x1000, 0x1007, true}, {graph, 0x1002, 0x1006, true},
        {graph, 0x1003, 0x1000, true}, {graph, 0x1004, 0x1002, true}, {graph, 0x1005, 0x1001, true},
        {graph, 0x1006, 0x100D, true}, {graph, 0x1007, 0x100F, true}, {graph, 0x1008, 0x1012, true},
        {graph, 0x1009, 0x1013, true}, {graph, 0x100A, 0x1014, true}, {meter, 0x1006, 0x1007, false}};
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(*mCompressor, links); })) << Describe(*mCompressor);
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return MeterLinked(cMeteringUtility::GetParamPoint(input->GetPostCompSCMeterPoint())) &&
               MeterLinked(cMeteringUtility::GetParamPoint(input->GetCompGRMeterPoint())) &&
               MeterLinked(cMeteringUtility::GetParamPoint(input->GetPostCompMeterPoint()));
    }));
    // On a mono input the right meter is both hidden and left without a link. The wrapper still
    // exists, so it can be asked.
    EXPECT_FALSE(IsShown(block->GetRightOutputMeter()));
    EXPECT_FALSE(block->GetRightOutputMeterWrapper()->IsLinked());
    EXPECT_TRUE(block->GetLeftOutputMeterWrapper()->IsLinked());
}

TEST_F(EastSpecialBlockTest, ALockedBlockOnTheRightHalfOfAPairWorksOnTheLeftHalf)
{
    // Strip 3 is the right half of the pair, so the settings name a channel that the block itself
    // must trade for strip 2.
    cEastSpecialBlock *block =
        Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, INPUT_CHANNEL, 3));
    cChannel *left = Channel(INPUT_CHANNEL, 2);
    ASSERT_TRUE(left->IsStereo());
    // Counting is enough here, as the rows themselves are compared in the mono test. What matters
    // is that they arrive at the recorder named with 3.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mStereoCompressor->Syncs().size() == 12; }))
        << Describe(*mStereoCompressor);
    // The left half's meter point also leads to the right one, so both output meters are found
    // from the left channel alone.
    const sMeterPoint output = left->GetPostCompMeterPoint();
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return MeterLinked(cMeteringUtility::GetParamPoint(output)) &&
               MeterLinked(cMeteringUtility::GetParamPoint(output.GetRHSMeterPoint()));
    }));
    EXPECT_TRUE(IsShown(block->GetRightOutputMeter()));
    // The same for the histogram of a part 2.
    cHistogramManager::Install(std::make_unique<cHistogramManager>());
    // The histogram manager is installed before this block is made, because a locked block hands
    // over its histogram without waiting for any selection. The pointers to the first block's
    // widgets end here.
    block = Make(Block(SOFT_ROTARY_BLOCK_COMP_2, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, INPUT_CHANNEL, 3));
    EXPECT_EQ(block->GetHistogramChannel(), left);
    EXPECT_EQ(cHistogramManager::Instance()->GetCompChannel(), left);
    // The target keeps the locked strip as it was set, 3, even though the histogram works on strip
    // 2. Code that compares channels with the target has to allow for that.
    EXPECT_EQ(block->GetTargetChannel(), (sChannelStripKey{INPUT_CHANNEL, 3}));
    // The block goes while the manager that knows its histogram is still there. Only then is the
    // manager taken away, so that the next test starts without one.
    Drop();
    cHistogramManager::Install(nullptr);
}

TEST_F(EastSpecialBlockTest, AFollowingCompressorPart1LinksTheRightOutputAndShowsItForAStereoChannelOnly)
{
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    const cNetObject *graph = block->GetCompressorGraph()->GetDriver();
    const cNetObject *meter = block->GetGainReductionMeterWrapper()->GetDriver()->GetAudioObject();
    // The sources can't be worked out from the locked table with one offset: 0x1008 becomes
    // 0x105A, which is 0x52 more, but 0x1000 becomes 0x1054, which is 0x54 more. A change to
    // either table has to be made row by row.
    const std::vector<sLink> links{
        {graph, 0x1001, 0x105A, true}, {graph, 0x1000, 0x1059, true}, {graph, 0x1002, 0x1058, true},
        {graph, 0x1003, 0x1054, true}, {graph, 0x1004, 0x1056, true}, {graph, 0x1005, 0x1055, true},
        {graph, 0x1006, 0x105F, true}, {graph, 0x1007, 0x1061, true}, {graph, 0x1008, 0x1064, true},
        {graph, 0x1009, 0x1065, true}, {graph, 0x100A, 0x1066, true}, {meter, 0x1006, 0x1059, false}};
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(*mLite, links); })) << Describe(*mLite);
    // Both output parameters are linked before any channel is selected, so selecting a mono
    // channel later changes only what is shown.
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return MeterLinked(0x1CCF) && MeterLinked(0x1CCE) && MeterLinked(0x1CD0) && MeterLinked(0x1CD1);
    }));
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 2));
    EXPECT_TRUE(IsShown(block->GetRightOutputMeter()));
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    EXPECT_FALSE(IsShown(block->GetRightOutputMeter()));
    // With no channel there is nothing to call stereo, and the meter stays hidden as the mono
    // input left it.
    block->SetSelectedChannel(nullptr);
    EXPECT_FALSE(IsShown(block->GetRightOutputMeter()));
    block->SetSelectedChannel(Channel(STEREO_AUX_CHANNEL, 0));
    EXPECT_TRUE(IsShown(block->GetRightOutputMeter()));
    // The link has outlived all the hiding and showing above, so a hidden meter is ready as soon
    // as it is shown again.
    EXPECT_TRUE(block->GetRightOutputMeterWrapper()->IsLinked());
}

TEST_F(EastSpecialBlockTest, ALockedGatePart1OnAMixLinksNothing)
{
    cEastSpecialBlock *block =
        Make(Block(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, MONO_AUX_CHANNEL, 0));
    // Nothing is expected to happen, so the test first gives the builder time in which a wrong
    // link would turn up.
    Settle();
    EXPECT_TRUE(mGate->Syncs().empty());
    EXPECT_TRUE(mLite->Syncs().empty());
    // A mix has no gate meters: no link to a parameter that is none.
    EXPECT_FALSE(block->GetSideChainOutputMeterWrapper()->IsLinked());
    EXPECT_FALSE(block->GetGainReductionMeterWrapper()->IsLinked());
    EXPECT_TRUE(mMeters->Syncs().empty());
}

// One row of the part 2 test: a block type with a behaviour, where its graph links must arrive,
// the links themselves and the source of the side chain selection.
struct sPart2Case
{
    ULONG mType;
    ULONG mBehaviour;
    // Which recorders get the graph's rows and the select object's.
    int mGraphSource; // 0 gate filter, 1 compressor, 2 lite
    std::vector<sLink> mRows; // the destination is filled in: 0 graph, 1 select
    // For a locked block this is 0x1000, the single parameter of the separate selection recorder.
    // For a following one it is a parameter of the lite.
    UWORD mSelectSource;
};

TEST_F(EastSpecialBlockTest, EachPart2LinksItsSideChainGraphAndSourceInTheOrderOfItsTable)
{
    // Null destination: the graph; the select object is marked by a
    // destination of 1.
    const cNetObject *G = nullptr;
    // The directions are irregular and must stay so: 0x1009 and 0x100A go both ways only for the
    // following gate, and 0x1000 goes both ways only for the locked compressor.
    const std::vector<sPart2Case> cases{
        {SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, 0,
         {{G, 0x1000, 0x1000, false}, {G, 0x1001, 0x1001, false}, {G, 0x1002, 0x1002, false},
          {G, 0x1005, 0x1008, true}, {G, 0x1006, 0x1009, true}, {G, 0x1009, 0x100C, false},
          {G, 0x100A, 0x100D, false}},
         0x1000},
        {SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL, 2,
         {{G, 0x1000, 0x1029, false}, {G, 0x1001, 0x102A, false}, {G, 0x1002, 0x102B, false},
          {G, 0x1005, 0x101B, true}, {G, 0x1006, 0x101C, true}, {G, 0x1009, 0x101D, true},
          {G, 0x100A, 0x101E, true}},
         0x102D},
        {SOFT_ROTARY_BLOCK_COMP_2, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, 1,
         {{G, 0x1000, 0x1023, true}, {G, 0x1001, 0x1024, false}, {G, 0x1002, 0x1025, false},
          {G, 0x1005, 0x102B, true}, {G, 0x1006, 0x102C, true}, {G, 0x1009, 0x102F, false},
          {G, 0x100A, 0x1030, false}},
         0x1000},
        {SOFT_ROTARY_BLOCK_COMP_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL, 2,
         {{G, 0x1000, 0x1051, false}, {G, 0x1001, 0x1052, false}, {G, 0x1002, 0x1053, false},
          {G, 0x1005, 0x104B, true}, {G, 0x1006, 0x104C, true}, {G, 0x1009, 0x104D, false},
          {G, 0x100A, 0x104E, false}},
         0x1075}};
    for (const sPart2Case &c : cases)
    {
        // The recorders keep every link they get and Got wants an exact list, so each case starts
        // from a new fixture. The calls nest inside the framework's own SetUp and TearDown, which
        // works because TearDown leaves nothing behind.
        TearDown();
        SetUp();
        cEastSpecialBlock *block = Make(Block(c.mType, c.mBehaviour, INPUT_CHANNEL, 0));
        const cNetObject *graph = block->GetSideChainGraph()->GetDriver();
        std::vector<sLink> rows = c.mRows;
        // All rows get the graph as their destination. The select object has no row in the tables,
        // and its link is built from mSelectSource below.
        for (sLink &row : rows)
            row.mDestination = graph;
        const cNetObject *select = block->GetSideChainSelect();
        const bool locked = c.mBehaviour == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED;
        // When locked, the graph's source depends on the type: the gate has a filter recorder of
        // its own, while the compressor's side chain filter is read from the compressor's own
        // recorder.
        cLinkRecorder &source =
            c.mGraphSource == 0 ? *mGateFilter : c.mGraphSource == 1 ? *mCompressor : *mLite;
        if (locked)
        {
            // Locked, the selection comes from a recorder of its own, so its order relative to the
            // graph's links is not tested. The link goes one way, unlike the one from the lite.
            cLinkRecorder &selector = c.mType == SOFT_ROTARY_BLOCK_GATE_2 ? *mGateSource : *mCompressorSource;
            EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(source, rows); }))
                << c.mType << " " << Describe(source);
            EXPECT_TRUE(cTouchScreenModel::Until([&] {
                return Got(selector, {{select, 0x1000, c.mSelectSource, false}});
            })) << c.mType << " " << Describe(selector);
        }
        else
        {
            // The lite also links the select object, both ways.
            rows.push_back({select, 0x1000, c.mSelectSource, true});
            // The select object's row was added last, so it must be the eighth link, after the
            // graph's seven.
            EXPECT_TRUE(cTouchScreenModel::Until([&] { return Got(source, rows); }))
                << c.mType << " " << Describe(source);
        }
    }
}

TEST_F(EastSpecialBlockTest, ABlockThatFollowsTheMixHasItsWidgetsAndNoLinks)
{
    for (ULONG type : {ULONG(SOFT_ROTARY_BLOCK_GATE_1), ULONG(SOFT_ROTARY_BLOCK_GATE_2),
                       ULONG(SOFT_ROTARY_BLOCK_COMP_1), ULONG(SOFT_ROTARY_BLOCK_COMP_2)})
    {
        // A locked channel is given on purpose: the behaviour decides, and the block must not use
        // it.
        cEastSpecialBlock *block = Make(Block(type, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX, INPUT_CHANNEL, 0));
        EXPECT_FALSE(block->children().isEmpty());
        block->SetSelectedChannel(Channel(INPUT_CHANNEL, 2));
        EXPECT_EQ(block->GetHistogramChannel(), nullptr);
    }
    // One wait after all four blocks is enough. The recorders keep what they are given, so a link
    // made by an earlier block would still be found.
    Settle();
    for (cLinkRecorder *recorder : {mGate.get(), mGateFilter.get(), mGateSource.get(), mCompressor.get(),
                                    mCompressorSource.get(), mLite.get(), mMeters.get()})
        EXPECT_TRUE(recorder->Syncs().empty()) << Describe(*recorder);
}

// ------------------------------------------------------------ types

TEST_F(EastSpecialBlockTest, EachGateTypeShowsItsPictureAndAnUnknownOneChangesNothing)
{
    // Without links no recorder can report a type, so the calls to GateStateChanged below are the
    // only thing that changes the picture.
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX));
    auto *images = cTouchScreenModel::Holder()->GetHeld<cGateImages>(cUIManagerHolder::HELD_GATE_IMAGES);
    ASSERT_NE(images, nullptr);
    struct sGate
    {
        int mType;
        bool mIn;
        bool mGate;
        bool mExpander;
        bool mLogo;
    };
    // Types 0 and 1 both show the gate curve, 2 the expander and 3 the logo. The order makes every
    // step change the picture, so a call that did nothing would be noticed. The last entry must
    // stay type 3 switched out, as the check after the loop reads its logo.
    for (const sGate &g : std::vector<sGate>{{2, true, false, true, false},
                                             {0, true, true, false, false},
                                             {3, true, false, false, true},
                                             {1, false, true, false, false},
                                             {3, false, false, false, true}})
    {
        block->GateStateChanged(g.mType, g.mIn);
        EXPECT_EQ(IsShown(block->GetGateGraph()), g.mGate) << g.mType;
        EXPECT_EQ(IsShown(block->GetExpanderGraph()), g.mExpander) << g.mType;
        EXPECT_EQ(IsShown(block->GetGateLogo()), g.mLogo) << g.mType;
    }
    EXPECT_EQ(block->GetGateLogo()->GetImage(), images->GetGraph65LogoSRCEXPOff());
    block->GateStateChanged(3, true);
    EXPECT_EQ(block->GetGateLogo()->GetImage(), images->GetGraph65LogoSRCEXPOn());
    // The gate unit keeps such a type and runs it as a gate: a note, not an error.
    testing::internal::CaptureStdout();
    // The false matters: if type 4 were treated like type 3, the logo would change to its off
    // picture. It keeps the on picture, so the call has changed nothing.
    block->GateStateChanged(4, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Unhandled GateType: 4"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
    EXPECT_TRUE(IsShown(block->GetGateLogo()));
    EXPECT_EQ(block->GetGateLogo()->GetImage(), images->GetGraph65LogoSRCEXPOn());
    EXPECT_FALSE(IsShown(block->GetGateGraph()));
}

TEST_F(EastSpecialBlockTest, EachCompressorTypeShowsItsLogoMetersAndCurveAndTheLevelAmpItsOwnRange)
{
    cEastSpecialBlock *top = Make(Block(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX));
    // The fixture holds a single block, so the second one is owned here. It sits on the bottom
    // row, which keeps its objects' names apart from those of the top block.
    auto bottom = std::make_unique<cEastSpecialBlock>(0, false, Block(SOFT_ROTARY_BLOCK_COMP_2,
                                                                      SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX),
                                                      ControlData(), nullptr);
    cCompImages *images = cTouchScreenModel::Holder()->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES);
    ASSERT_NE(images, nullptr);
    struct sType
    {
        int mType;
        // Pointers to the image set's getters, so that one loop can pick the on or the off picture
        // for each type.
        QImage (cCompImages::*mOn)();
        QImage (cCompImages::*mOff)();
        bool mSideChain;
        bool mGraph;
    };
    // The side chain is missing for types 6 and 8 only, and the curve is there for 0, 1 and 5
    // only, so neither follows from the other. Type 2, for example, has a side chain meter but no
    // curve.
    const std::vector<sType> types{
        {0, &cCompImages::GetGraph65LogoPeakOn, &cCompImages::GetGraph65LogoPeakOff, true, true},
        {1, &cCompImages::GetGraph65LogoRMSOn, &cCompImages::GetGraph65LogoRMSOff, true, true},
        {2, &cCompImages::GetGraph65LogoOptoOn, &cCompImages::GetGraph65LogoOptoOff, true, false},
        {3, &cCompImages::GetGraph65Logo27JOn, &cCompImages::GetGraph65Logo27JOff, true, false},
        {4, &cCompImages::GetGraph65Logo27VUOn, &cCompImages::GetGraph65Logo27VUOff, true, false},
        {5, &cCompImages::GetGraph65LogoDuckerOn, &cCompImages::GetGraph65LogoDuckerOff, true, true},
        {6, &cCompImages::GetGraph65Logo1176On, &cCompImages::GetGraph65Logo1176Off, false, false},
        {7, &cCompImages::GetGraph65LogoDynaCompOn, &cCompImages::GetGraph65LogoDynaCompOff, true, false},
        {8, &cCompImages::GetGraph65LogoLevelAmpOn, &cCompImages::GetGraph65LogoLevelAmpOff, false, false},
        {9, &cCompImages::GetGraph65LogoBusOn, &cCompImages::GetGraph65LogoBusOff, true, false}};
    for (const sType &t : types)
        for (bool in : {true, false})
        {
            top->CompressorStateChanged(t.mType, in);
            bottom->CompressorStateChanged(t.mType, in);
            // The getter is chosen by the in flag and called on the held images through the member
            // pointer. The outer brackets are needed, as the call would otherwise bind before the
            // pointer is applied.
            EXPECT_EQ(top->GetCompressorLogo()->GetImage(), (images->*(in ? t.mOn : t.mOff))()) << t.mType;
            EXPECT_TRUE(IsShown(top->GetCompressorLogo())) << t.mType;
            EXPECT_EQ(IsShown(top->GetSideChainOutputMeter()), t.mSideChain) << t.mType;
            EXPECT_EQ(IsShown(top->GetCompressorGraph()), t.mGraph) << t.mType;
            // The state reaches a part 2 through the same method, where it shows or hides the
            // whole side chain panel together with its text and graph.
            EXPECT_EQ(IsShown(bottom->GetSideChainPanel()), t.mSideChain) << t.mType;
            // Type 8 moves both ends down by 55, from -6400 to -6455 and from 0 to -55, so the
            // span stays 6400.
            EXPECT_EQ(top->GetGainReductionMeter()->GetMinGain(), t.mType == 8 ? -6455 : -6400) << t.mType;
            EXPECT_EQ(top->GetGainReductionMeter()->GetMaxGain(), t.mType == 8 ? -55 : 0) << t.mType;
        }
    // Type 8 is set first because it differs from the usual state in its hidden side chain and its
    // range, so the checks below can tell what an unknown type leaves alone and what it resets.
    top->CompressorStateChanged(8, true);
    // Started only now, so the count below covers the unknown type and nothing from the loop.
    cTraceCollector traces;
    top->CompressorStateChanged(10, false);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled CompressType: 10")), 1);
    // The call said false, so the on picture of type 8 proves that the logo was not touched. The
    // range below does change, unlike the rest.
    EXPECT_EQ(top->GetCompressorLogo()->GetImage(), images->GetGraph65LogoLevelAmpOn());
    EXPECT_FALSE(IsShown(top->GetSideChainOutputMeter()));
    // Every type but the level amp has the usual range.
    EXPECT_EQ(top->GetGainReductionMeter()->GetMinGain(), -6400);
    bottom.reset();
}

// ------------------------------------------------------------ source text

TEST_F(EastSpecialBlockTest, TheSourceTextNamesTheKeyingChannelOrSelfKeyed)
{
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_COMP_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    // The selection sets what "self" means: a key equal to the block's target channel is self
    // keyed, so the texts below depend on input 0 being selected.
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    EXPECT_EQ(block->GetTargetChannel(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    // Plays the part of the select object's report and reads the text straight away, so the text
    // must be updated within the call.
    const auto text = [&](const sChannelStripKey &key) {
        block->SetTargetChannelStripKey(key);
        return block->GetSideChainSourceText()->GetText();
    };
    EXPECT_EQ(text({INPUT_CHANNEL, 0}), QStringLiteral("Self Keyed"));
    // Mono aux 9 is beyond the four of the configuration.
    EXPECT_EQ(text({MONO_AUX_CHANNEL, 8}), QStringLiteral("Self Keyed"));
    EXPECT_EQ(text({INPUT_CHANNEL, 200}), QStringLiteral("Self Keyed"));
    EXPECT_EQ(text({NO_CHANNEL_STRIP, 0}), QStringLiteral("Self Keyed"));
    // A mono source gives its name and the short type name, with the flag true. The stereo pair
    // below has the stereo prefix in between and passes false.
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 1);
    EXPECT_EQ(text({MONO_AUX_CHANNEL, 1}),
              QStringLiteral("%1 - %2").arg(aux->GetName(),
                                            cProjectUIUtility::GetChannelTypeShortName(MONO_AUX_CHANNEL, true)));
    cChannel *left = Channel(INPUT_CHANNEL, 2);
    const QString stereo = QStringLiteral("%1 - %2 %3")
                               .arg(left->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                                    cProjectUIUtility::GetChannelTypeShortName(INPUT_CHANNEL, false));
    EXPECT_EQ(text({INPUT_CHANNEL, 2}), stereo);
    // The right half stands for its pair.
    EXPECT_EQ(text({INPUT_CHANNEL, 3}), stereo);
    cChannel *main = Channel(MAIN_CHANNEL, 0);
    EXPECT_EQ(text({MAIN_CHANNEL, 0}),
              QStringLiteral("%1 - %2").arg(main->GetName(), cProjectUIUtility::GetMainChannelTypeDescription(0)));
    // Selecting the source's own channel makes it self keyed.
    EXPECT_EQ(text({INPUT_CHANNEL, 2}), stereo);
    // No new key is sent here. The block must work out the text again from the key it remembers
    // when only the selection changes.
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 2));
    EXPECT_EQ(block->GetSideChainSourceText()->GetText(), QStringLiteral("Self Keyed"));
}

TEST_F(EastSpecialBlockTest, EachRenameOfTheSourceRefreshesTheTextOnce)
{
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    cChannel *source = Channel(INPUT_CHANNEL, 1);
    // Each new report of the same source keeps one watch on its name.
    block->SetTargetChannelStripKey({INPUT_CHANNEL, 1});
    // The repeats are the point of the test: if each report added a connection, one rename would
    // refresh the text three times.
    block->SetTargetChannelStripKey({INPUT_CHANNEL, 1});
    block->SetTargetChannelStripKey({INPUT_CHANNEL, 1});
    int refreshes = 0;
    QObject::connect(block->GetSideChainSourceText(), &cTextDisplay::UpdateVisuals, [&] { ++refreshes; });
    for (const QString &name : {QStringLiteral("Kick"), QStringLiteral("Snare"), QStringLiteral("Hat")})
    {
        refreshes = 0;
        // Only the signal is sent and the channel keeps its name, so the test counts refreshes and
        // does not look at the text.
        emit source->ChannelNameChanged(name, source);
        EXPECT_EQ(refreshes, 1) << name.toStdString();
    }
    // Another source: the old one's renames no longer reach the block.
    block->SetTargetChannelStripKey({MONO_AUX_CHANNEL, 0});
    refreshes = 0;
    emit source->ChannelNameChanged(QStringLiteral("Tom"), source);
    EXPECT_EQ(refreshes, 0);
}

// ------------------------------------------------------------ channel

TEST_F(EastSpecialBlockTest, ALockedBlockAndANullChannelIgnoreTheSelection)
{
    cHistogramManager::Install(std::make_unique<cHistogramManager>());
    cEastSpecialBlock *block =
        Make(Block(SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED, INPUT_CHANNEL, 0));
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    EXPECT_EQ(block->GetHistogramChannel(), input);
    const QString text = block->GetSideChainSourceText()->GetText();
    // The selection of input 1 must leave all three alone: the histogram's channel, the target and
    // the source text.
    block->SetSelectedChannel(Channel(INPUT_CHANNEL, 1));
    EXPECT_EQ(block->GetHistogramChannel(), input);
    EXPECT_EQ(block->GetTargetChannel(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    EXPECT_EQ(block->GetSideChainSourceText()->GetText(), text);

    block = Make(Block(SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    block->SetSelectedChannel(input);
    // Null does not clear the last channel. The histogram and the target stay on input 0, so the
    // block goes on showing something valid while nothing is selected.
    block->SetSelectedChannel(nullptr);
    EXPECT_EQ(block->GetHistogramChannel(), input);
    EXPECT_EQ(block->GetTargetChannel(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    Drop();
    cHistogramManager::Install(nullptr);
}

TEST_F(EastSpecialBlockTest, TheHistogramMovesFromTheLastChannelToTheNextWithItsProcessor)
{
    cHistogramManager::Install(std::make_unique<cHistogramManager>());
    cHistogramManager *histograms = cHistogramManager::Instance();
    // Made after the manager is installed, as the block hands its histogram to the manager when a
    // channel is selected.
    cEastSpecialBlock *block = Make(Block(SOFT_ROTARY_BLOCK_GATE_2, SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL));
    cChannel *first = Channel(INPUT_CHANNEL, 0);
    cChannel *second = Channel(INPUT_CHANNEL, 1);
    block->SetSelectedChannel(first);
    EXPECT_EQ(histograms->GetGateChannel(), first);
    block->SetSelectedChannel(second);
    EXPECT_EQ(histograms->GetGateWidget(), block->GetHistogram());
    EXPECT_EQ(histograms->GetGateChannel(), second);
    EXPECT_EQ(block->GetHistogramChannel(), second);
    // The first channel's history no longer reaches the widget; the second's
    // does.
    EXPECT_FALSE(QObject::disconnect(histograms->GetInputGateCollector(0), &cHistogramDriverQObject::CacheUpdated,
                                     block->GetHistogram(), &cHistogramWidget::CacheUpdated));
    // True means the connection was there, but the probe has now removed it, so this check can't
    // be repeated and has to come after those that need the link.
    EXPECT_TRUE(QObject::disconnect(histograms->GetInputGateCollector(1), &cHistogramDriverQObject::CacheUpdated,
                                    block->GetHistogram(), &cHistogramWidget::CacheUpdated));
    // A mix has no gate: the gate histogram stays where it was.
    block->SetSelectedChannel(Channel(MONO_AUX_CHANNEL, 0));
    // The block keeps its last channel that has a gate, so its histogram's channel can differ from
    // the selected one.
    EXPECT_EQ(block->GetHistogramChannel(), second);
    Drop();
    cHistogramManager::Install(nullptr);
}
} // namespace EastSpecialBlockTestDetail

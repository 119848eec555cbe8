// The "Inputs" safes area over real channels and channel proxies: which
// rows and columns the mixer and input configurations give, their captions,
// types, indices and keys, how a rebuild keeps what is asked for again, and
// the strips' headers following renames without a rebuild.
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace InputSafesModelTest
{
// Builds the inputs area from mixer and input configurations and checks the header trees and cells
// that come out. sArea ties channels, proxies, manager and model together; its methods change the
// channels first and rebuild the model last. Small helpers turn a level of a tree into strings
// such as "Mute:12,0", so that captions, types, numbers and order are compared in one list. The
// cases about rebuilding keep pointers and node states from before, run the event loop so that
// deferred deletions take place, and then look at what is left.
typedef cSceneSafeColumnHeaderImpl<eInputSafeColumnType> tColumn;
// Leaf headers of the rows are cast to this without a check at run time, so it may be used only on
// leaves below Rows(), as tColumn only on leaves below Columns().
typedef cSceneSafeRowHeaderImpl<eInputSafeRowType> tRow;

void RunEventLoop()
{
    // Handling one event can post another or ask for a deletion, so the queue is emptied over
    // several turns.
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        // Outside a running event loop the plain call leaves deferred deletions in the queue; they
        // go only when asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

sMixerConfigurationSettings Mixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoAuxes, UBYTE stereoAuxes,
                                  UBYTE mainMode = MAIN_MIX_MODE_LR)
{
    // The zeros leave out FX sends and matrices. Cases that need those call MakeMixerConfiguration
    // themselves.
    return MakeMixerConfiguration(monoGroups, stereoGroups, 0, 0, monoAuxes, stereoAuxes, mainMode, true, 0, 0, 0);
}
// Takes numbers of pairs, not of inputs, counted from 0: pair p joins the inputs with index 2p and
// 2p + 1, so Pairs({1}) makes inputs 3 and 4 stereo.
sInputConfigurationSettings Pairs(std::initializer_list<int> pairs)
{
    sInputConfigurationSettings input;
    for (int pair : pairs)
        input.mStereo[pair] = 1;
    return input;
}
sInputConfigurationSettings EveryPair()
{
    sInputConfigurationSettings input;
    for (UBYTE &pair : input.mStereo)
        pair = 1;
    return input;
}

// Channels, proxies and the area, as the running program holds them.
struct sArea
{
    sArea(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input)
        : mMixer(mixer), mChannels(mixer, input, nullptr), mProxies(&mChannels, mixer), mModel(&mManager, nullptr)
    {
        // The manager learns the mixer configuration before the model is rebuilt, here as in
        // Reconfigure.
        mManager.MixerConfigChanged(mixer);
        mModel.Rebuild(mProxies, mSurface);
    }
    // Keeps the order in which the parts depend on each other: channels, the proxies over them,
    // the manager, and the model last, since Rebuild reads the proxies.
    void Reconfigure(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input)
    {
        mMixer = mixer;
        mChannels.NewMixerConfiguration(mixer, input, false);
        mProxies.NewMixerConfiguration(mixer);
        mManager.MixerConfigChanged(mixer);
        mModel.Rebuild(mProxies, mSurface);
    }
    // Changes only which inputs are stereo. The mixer configuration stays, so proxies and manager
    // are not told of a new one.
    void Pair(const sInputConfigurationSettings &input)
    {
        mChannels.NewInputConfiguration(input);
        mModel.Rebuild(mProxies, mSurface);
    }
    // Asks the model each time instead of keeping the pointer, because a rebuild that changes the
    // tree can put a new root in place.
    cSceneSafeHeader *Columns() const { return static_cast<cSceneSafeHeader *>(mModel.columns()); }
    cSceneSafeHeader *Rows() const { return static_cast<cSceneSafeHeader *>(mModel.rows()); }

    // Members are initialised in this order, whatever the constructor's list says. The proxies
    // take the address of the channels and the model that of the manager, so each must stay below
    // what it points to; destruction then runs the other way, model first.
    sMixerConfigurationSettings mMixer;
    cChannelManager mChannels;
    cChannelProxyManager mProxies;
    cSurfaceHardwareDiscoveryBase mSurface;
    cUISceneSafeManager mManager{nullptr};
    cInputSafesModel mModel;
};

class InputSafesModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory yields a null driver for any name, so the channels of these cases work
        // without one.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    void TearDown() override
    {
        // Runs before the factory is cleared, so whatever the case left queued is finished under
        // the setting it was made with.
        RunEventLoop();
        cSocketSwitchDriver::SetFactory({});
    }
};

// Direct children only, in their order, so a comparison also fails on a wrong order.
QStringList Captions(const cSceneSafeHeader *header)
{
    QStringList captions;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        captions << child->displayName();
    return captions;
}
// Gives the first direct child with the caption and does not search deeper. Null is an answer the
// cases use too, to show that a group is absent.
cSceneSafeHeader *Child(const cSceneSafeHeader *header, const QString &caption)
{
    for (cSceneSafeHeader *child : header->ChildHeaders())
        if (child->displayName() == caption)
            return child;
    return nullptr;
}
// "caption:type,index" of a leaf column.
QString Leaf(const cSceneSafeHeader *header)
{
    const auto *column = static_cast<const tColumn *>(header);
    // A column captioned "Mute" of type 12 and number 0 becomes "Mute:12,0".
    return QStringLiteral("%1:%2,%3").arg(header->displayName()).arg(int(column->GetType())).arg(column->GetNumber());
}
QStringList Leaves(const cSceneSafeHeader *header)
{
    QStringList leaves;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        leaves << Leaf(child);
    return leaves;
}
int CountLeaves(const cSceneSafeHeader *header)
{
    const QVector<cSceneSafeHeader *> children = header->ChildHeaders();
    // A header without children is itself a leaf and counts as 1, which also holds for a root that
    // has nothing below it.
    if (children.isEmpty())
        return 1;
    int leaves = 0;
    for (const cSceneSafeHeader *child : children)
        leaves += CountLeaves(child);
    return leaves;
}
// A rename as the name store reports it to the channel.
void Rename(cChannel *channel, const QString &name)
{
    // The name is stored before the change is reported, so whoever reads the channel in answer to
    // the report finds the new one.
    channel->SetName(name);
    channel->NameChanged(channel->GetChannelStripKey(), name);
}
void AllHeaders(cSceneSafeHeader *header, std::vector<cSceneSafeHeader *> &headers)
{
    // Adds the header itself and then everything below it, parents before children. The vector is
    // not cleared, so columns and rows can be gathered into one.
    headers.push_back(header);
    for (cSceneSafeHeader *child : header->ChildHeaders())
        AllHeaders(child, headers);
}

// The order matters as well as the content. Cases for smaller configurations copy the list and
// remove an entry, which keeps the rest in order.
const QStringList ROOT_COLUMNS = {"Processing", "Mute",        "Level",          "Main On",      "Pan",
                                  "Routing",    "Direct Out",  "IEM / Wedge",    "DCA & Mute Grp", "Name & Colour"};

// The eleven blocks of the rows, by pairing.
TEST_F(InputSafesModel, TheRowsAreTheLeftHandInputsInBlocksOfTwelve)
{
    const struct
    {
        const char *mCase;
        sInputConfigurationSettings mInput;
        // Rows expected in the first block, in each of the nine after it and in the eleventh. A
        // stereo pair has one row, the left input's: one pair makes the first block 11, and
        // pairing all gives 6, 6 and 4.
        int mFirstBlock;
        int mEveryOtherBlock;
        int mLastBlock;
        // Indices count from 0, so the block captioned 121-128 holds 120 to 127, and only the even
        // ones once all inputs are paired.
        QStringList mLastBlockIndices;
    } cases[] = {
        {"mono", sInputConfigurationSettings(), 12, 12, 8, {"120", "121", "122", "123", "124", "125", "126", "127"}},
        {"inputs 1 and 2 paired", Pairs({0}), 11, 12, 8, {"120", "121", "122", "123", "124", "125", "126", "127"}},
        {"every input paired", EveryPair(), 6, 6, 4, {"120", "122", "124", "126"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        sArea area(Mixer(2, 0, 2, 0), c.mInput);
        const cSceneSafeHeader *rows = area.Rows();
        EXPECT_EQ(rows->displayName(), "All Rows");
        EXPECT_EQ(rows->name(), "All Rows");
        QStringList expected;
        // Captions count from 1: block 0 is "Inputs 1-12" and block 9 is "Inputs 109-120". They
        // name the full range even where pairing leaves fewer rows.
        for (int block = 0; block < 10; ++block)
            expected << QStringLiteral("Inputs %1-%2").arg(block * 12 + 1).arg(block * 12 + 12);
        expected << "Inputs 121-128";
        // Stops the case on a mismatch, because blocks up to index 10 are read below.
        ASSERT_EQ(Captions(rows), expected);
        const QVector<cSceneSafeHeader *> blocks = rows->ChildHeaders();
        EXPECT_EQ(blocks[0]->ChildHeaders().size(), c.mFirstBlock);
        for (int block = 1; block < 10; ++block)
            EXPECT_EQ(blocks[block]->ChildHeaders().size(), c.mEveryOtherBlock) << block;
        QStringList lastIndices;
        for (const cSceneSafeHeader *row : blocks[10]->ChildHeaders())
        {
            const auto *leaf = static_cast<const tRow *>(row);
            // The eleventh block's type is 10, as 120 / 12 is.
            EXPECT_EQ(int(leaf->GetType()), 10);
            lastIndices << QString::number(leaf->GetNumber());
        }
        EXPECT_EQ(blocks[10]->ChildHeaders().size(), c.mLastBlock);
        EXPECT_EQ(lastIndices, c.mLastBlockIndices);
        // The first row is input 1's, captioned and named by the left channel.
        const auto *first = static_cast<const tRow *>(blocks[0]->ChildHeaders().first());
        EXPECT_EQ(first->GetNumber(), 0);
        EXPECT_EQ(first->displayName(), area.mProxies.GetProxies(INPUT_CHANNEL).At(0)->name());
        EXPECT_EQ(first->name(), "Input 0");
        // The key is made of type and number, here block 0 and input 0.
        EXPECT_EQ(first->hash(), "0,0;");
    }
}

TEST_F(InputSafesModel, TheRowOfInputThirteenIsOfTheSecondBlock)
{
    sArea area(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    const auto *row = static_cast<const tRow *>(area.Rows()->ChildHeaders()[1]->ChildHeaders()[0]);
    // Input 13 has index 12, and 12 / 12 gives type 1; the number stays the index over all inputs
    // and does not start again in each block.
    EXPECT_EQ(int(row->GetType()), 1);
    EXPECT_EQ(row->GetNumber(), 12);
    EXPECT_EQ(row->hash(), "1,12;");
    EXPECT_EQ(row->name(), "Input 12");
}

TEST_F(InputSafesModel, TheRowTypeIsTheBlockOfTwelve)
{
    const struct
    {
        int mInput;
        int mType;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {23, 1}, {120, 10}, {127, 10}, {255, 21}};
    // Whole division by 12: 11 gives 0, 12 gives 1, and the largest UBYTE, 255, gives 21. The
    // function does not stop at type 10, the last one the rows use.
    for (const auto &c : cases)
        EXPECT_EQ(int(GetInputRowGrouping(UBYTE(c.mInput))), c.mType) << c.mInput;
}

// The root columns by configuration: "Main On" with a main, "Routing" with
// any destination; the rest always, in a fixed order.
TEST_F(InputSafesModel, TheRootColumnsFollowTheMainsAndTheMixes)
{
    QStringList noMain = ROOT_COLUMNS;
    noMain.removeOne("Main On");
    QStringList noRouting = ROOT_COLUMNS;
    noRouting.removeOne("Routing");
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mRoot;
    } cases[] = {
        {"groups and auxes", Mixer(2, 0, 2, 0), ROOT_COLUMNS},
        {"no main", Mixer(2, 0, 2, 0, MAIN_MIX_MODE_NONE), noMain},
        {"no mixes", Mixer(0, 0, 0, 0), noRouting},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        // Makes sure the configuration is one the mixer allows before conclusions are drawn from
        // its columns.
        ASSERT_TRUE(c.mMixer.IsValid());
        sArea area(c.mMixer, sInputConfigurationSettings());
        EXPECT_EQ(area.Columns()->displayName(), "All Columns");
        EXPECT_EQ(area.Columns()->name(), "All Columns");
        EXPECT_EQ(Captions(area.Columns()), c.mRoot);
        const cSceneSafeHeader *memberships = Child(area.Columns(), "DCA & Mute Grp");
        ASSERT_NE(memberships, nullptr);
        EXPECT_EQ(Captions(memberships), QStringList({"DCA 1-12", "DCA 13-24", "Mute Grp 1-8"}));
        // The twelfth leaf of the second DCA block has number 12 + 11 = 23, which shows that
        // numbers run on across blocks. Its caption is the proxy's name.
        EXPECT_EQ(Leaf(memberships->ChildHeaders()[1]->ChildHeaders()[11]), QStringLiteral("%1:33,23").arg(
                                                                                 area.mProxies.GetProxies(DCA_CHANNEL).At(23)->name()));
        QStringList muteGroups;
        // The caption counts from 1 and the number from 0, so the list runs from "Mute Grp 1:34,0"
        // to "Mute Grp 8:34,7".
        for (int i = 0; i < 8; ++i)
            muteGroups << QStringLiteral("Mute Grp %1:34,%2").arg(i + 1).arg(i);
        EXPECT_EQ(Leaves(memberships->ChildHeaders()[2]), muteGroups);
        // Every root starts its key with the group mark, so no root shares
        // the key of its only child.
        EXPECT_TRUE(area.Columns()->hash().startsWith('_'));
        EXPECT_TRUE(area.Rows()->hash().startsWith('_'));
        const QStringList leaves = {"Mute:12,0", "Level:11,0", "Main On:31,0", "Pan:13,0",
                                    "Direct Out:36,0", "IEM / Wedge:32,0", "Name & Colour:37,0"};
        for (const QString &leaf : leaves)
        {
            // The part before the colon is the caption, so "Main On:31,0" looks for "Main On".
            const cSceneSafeHeader *header = Child(area.Columns(), leaf.section(':', 0, 0));
            // "Main On" is absent in the case without a main. That absence is already checked by
            // the root's captions, so here it is passed over.
            if (header == nullptr)
                continue;
            EXPECT_EQ(Leaf(header), leaf);
            EXPECT_EQ(header->name(), leaf.section(':', 0, 0));
        }
    }
}

TEST_F(InputSafesModel, ProcessingHoldsALeftAndRightPreampOnlyWhileAnInputIsStereo)
{
    // What follows the preamp, the same and in the same order whether it is one leaf or a group of
    // two.
    const QStringList after = {"Trim:3,0",    "Stereo Image:4,0", "PreampModel:5,0", "Filters:6,0", "Gate:9,0",
                               "Insert Attr:7,0", "PEQ:8,0",      "Comp:10,0",       "Delay:35,0"};
    sArea area(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    cSceneSafeHeader *processing = Child(area.Columns(), "Processing");
    ASSERT_NE(processing, nullptr);
    EXPECT_EQ(Leaves(processing), QStringList({"ABCD:0,0", "Preamp:1,0"}) + after);
    // Kept to compare with the header found after the pairing. Its name covers both uses, mono and
    // left, and stays the same while the caption changes between "Preamp" and "Left".
    cSceneSafeHeader *preamp = processing->ChildHeaders()[1];
    EXPECT_EQ(preamp->name(), "Mono/Left Preamp");
    EXPECT_EQ(preamp->hash(), "1,0;");

    // Flag a cell of the mono preamp; pairing inputs 3 and 4 keeps it.
    cSceneSafeCell *cell = area.mManager.GetCell(INPUT_COL_PREAMP_LEFT, 0, INPUT_ROW_INPUTS_1_12, 0);
    ASSERT_NE(cell, nullptr);
    // A state set by hand, so that a cell made anew in place of this one would show by having lost
    // it.
    cell->setOnGS(cSceneSafeNode::On);
    area.Pair(Pairs({1}));
    processing = Child(area.Columns(), "Processing");
    ASSERT_NE(processing, nullptr);
    // In stereo the second entry is a group captioned "Preamp" above two leaves, types 1 and 2;
    // type 1 is the leaf that stood here alone before.
    const cSceneSafeHeader *group = processing->ChildHeaders()[1];
    EXPECT_EQ(group->displayName(), "Preamp");
    EXPECT_EQ(Leaves(group), QStringList({"Left:1,0", "Right:2,0"}));
    EXPECT_EQ(group->ChildHeaders()[0], preamp) << "the left preamp is the header it was";
    EXPECT_EQ(preamp->name(), "Mono/Left Preamp");
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_PREAMP_LEFT, 0, INPUT_ROW_INPUTS_1_12, 0), cell);
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
    // Leaves out the first two entries, "ABCD" and the preamp group.
    EXPECT_EQ(Leaves(processing).mid(2), after);
    RunEventLoop();
    // Asked again after the event loop has run: a cell dropped by mistake could still be found
    // before its deferred deletion and would be gone only now.
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_PREAMP_LEFT, 0, INPUT_ROW_INPUTS_1_12, 0), cell);

    // Back to mono: the leaf again, still the same header.
    area.Pair(sInputConfigurationSettings());
    processing = Child(area.Columns(), "Processing");
    EXPECT_EQ(processing->ChildHeaders()[1], preamp);
    // The header's caption had changed to "Left" and must change back, although it is the same
    // object.
    EXPECT_EQ(preamp->displayName(), "Preamp");
}

// Under "Routing": each kind in its blocks of twelve, one destination on
// its own; a group is one leaf, the others a group over their sends.
TEST_F(InputSafesModel, RoutingHoldsEveryDestinationInBlocksOfItsKind)
{
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        // A range counts from 1 and a lone strip's name from 0, hence "Aux 1-2" but "Mono Aux 0".
        // Thirteen groups give "Grp 13-13": the last block is captioned as a range even with one
        // member, because the kind has more than one destination.
        QStringList mRouting;
    } cases[] = {
        {"one mono aux", Mixer(0, 0, 1, 0), {"Mono Aux 0"}},
        {"two mono auxes", Mixer(0, 0, 2, 0), {"Aux 1-2"}},
        {"thirteen mono groups", Mixer(13, 0, 0, 0), {"Grp 1-12", "Grp 13-13"}},
        {"twelve mono groups", Mixer(12, 0, 0, 0), {"Grp 1-12"}},
        {"thirty-two mono groups", Mixer(32, 0, 0, 0), {"Grp 1-12", "Grp 13-24", "Grp 25-32"}},
        {"one group, stereo groups and auxes",
         Mixer(2, 2, 2, 2),
         {"Grp 1-2", "St Grp 1-2", "Aux 1-2", "St Aux 1-2"}},
        {"FX sends and matrices",
         MakeMixerConfiguration(0, 0, 2, 1, 0, 0, MAIN_MIX_MODE_LR, true, 2, 1, 0),
         {"FX 1-2", "Stereo FX 0", "Mtx 1-2", "Stereo Matrix 0"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_TRUE(c.mMixer.IsValid());
        sArea area(c.mMixer, sInputConfigurationSettings());
        const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
        ASSERT_NE(routing, nullptr);
        // A range group is named by its caption, a lone destination by its strip.
        QStringList captions;
        for (const cSceneSafeHeader *node : routing->ChildHeaders())
            captions << node->name();
        EXPECT_EQ(captions, c.mRouting);
    }
}

TEST_F(InputSafesModel, ADestinationHasItsSendsOnAndAStereoOneItsPan)
{
    // One destination of each kind, so that none is gathered into a range and each stands directly
    // below "Routing", where the loop looks for it.
    const sMixerConfigurationSettings mixer = MakeMixerConfiguration(1, 1, 1, 1, 1, 1, MAIN_MIX_MODE_LR, true, 1, 1, 0);
    ASSERT_TRUE(mixer.IsValid());
    sArea area(mixer, sInputConfigurationSettings());
    const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
    ASSERT_NE(routing, nullptr);
    const cChannelProxyManager &proxies = area.mProxies;
    const struct
    {
        eChannelStripType mStrip;
        QStringList mLeaves; // empty: the destination is one leaf
        // Read only when mLeaves is empty; the 0 in the other entries has no meaning.
        int mLeafType;
    } cases[] = {
        {MONO_GROUP_CHANNEL, {}, 14},
        {STEREO_GROUP_CHANNEL, {}, 15},
        {MONO_AUX_CHANNEL, {"Sends:17,0", "On:16,0"}, 0},
        {STEREO_AUX_CHANNEL, {"Sends:19,0", "On:18,0", "Pan:20,0"}, 0},
        {MONO_FX_SEND_CHANNEL, {"Sends:22,0", "On:21,0"}, 0},
        {STEREO_FX_SEND_CHANNEL, {"Sends:24,0", "On:23,0", "Pan:25,0"}, 0},
        {MONO_MATRIX_CHANNEL, {"Sends:27,0", "On:26,0"}, 0},
        {STEREO_MATRIX_CHANNEL, {"Sends:29,0", "On:28,0", "Pan:30,0"}, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mStrip));
        const cChannelProxy *proxy = proxies.GetProxies(c.mStrip).At(0);
        ASSERT_NE(proxy, nullptr);
        const cSceneSafeHeader *node = nullptr;
        // Matched on the name, not on the caption: the name equals the proxy's unique name, while
        // the caption follows what the strip is called. The node stays null if none matches.
        for (const cSceneSafeHeader *child : routing->ChildHeaders())
            if (child->name() == proxy->GetConsistentUniqueName())
                node = child;
        if (!proxy->IsLeftHandSide())
        {
            // A stereo group on an odd bus is not the left of its pair.
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr) << proxy->GetConsistentUniqueName().toStdString();
        EXPECT_EQ(node->displayName(), proxy->name());
        // A group is itself the column, with the type given in the table; the other kinds are a
        // header above their sends.
        if (c.mLeaves.isEmpty())
            EXPECT_EQ(Leaf(node), QStringLiteral("%1:%2,0").arg(proxy->name()).arg(c.mLeafType));
        else
            EXPECT_EQ(Leaves(node), c.mLeaves);
    }
}

// Stereo mixes pair their buses from an even bus; after an odd number of
// mono groups the stereo group starts on an odd bus, is no left-hand side,
// and the inputs show no column for it.
TEST_F(InputSafesModel, AStereoGroupAfterThreeMonoGroupsHasNoColumn)
{
    // Counted from 0, the mono groups take buses 0 to 2 and the stereo group starts on bus 3,
    // which is odd.
    sArea area(Mixer(3, 1, 0, 0), sInputConfigurationSettings());
    const cChannelProxy *stereo = area.mProxies.GetProxies(STEREO_GROUP_CHANNEL).At(0);
    ASSERT_NE(stereo, nullptr);
    const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
    ASSERT_NE(routing, nullptr);
    EXPECT_EQ(Captions(routing), QStringList({"Grp 1-3"})) << "left-hand side: " << stereo->IsLeftHandSide();
}

// Without channels (before the first enquiry) no proxy has a node.
TEST_F(InputSafesModel, ProxiesWithoutChannelsGetNoNode)
{
    // No channel manager is given, so the proxies follow the mixer configuration but have no
    // channel behind them.
    cChannelProxyManager proxies(nullptr, Mixer(2, 0, 2, 0));
    cSurfaceHardwareDiscoveryBase surface;
    cUISceneSafeManager manager(nullptr);
    cInputSafesModel model(&manager, nullptr);
    model.Rebuild(proxies, surface);
    const auto *columns = static_cast<const cSceneSafeHeader *>(model.columns());
    const auto *rows = static_cast<const cSceneSafeHeader *>(model.rows());
    EXPECT_TRUE(rows->ChildHeaders().isEmpty());
    EXPECT_EQ(Child(columns, "Routing"), nullptr);
    // The mute groups do not depend on a proxy and remain, while both DCA blocks, whose leaves do,
    // are gone.
    EXPECT_EQ(Captions(Child(columns, "DCA & Mute Grp")), QStringList({"Mute Grp 1-8"}));
    // No row, so no cell at all.
    EXPECT_TRUE(model.cells().isEmpty());
}

// Every leaf pair has an existing cell, filed at its address.
TEST_F(InputSafesModel, EveryLeafColumnHasACellInEveryRow)
{
    // Pairs 0 and 5 are inputs 1 and 2 and inputs 11 and 12, so two right-hand inputs have no row.
    sArea area(Mixer(2, 1, 2, 1), Pairs({0, 5}));
    std::vector<cSceneSafeHeader *> columns;
    std::vector<cSceneSafeHeader *> rows;
    AllHeaders(area.Columns(), columns);
    AllHeaders(area.Rows(), rows);
    int checked = 0;
    for (cSceneSafeHeader *column : columns)
    {
        // Cells belong here to pairs of leaves, so headers with children are passed over on both
        // sides.
        if (!column->ChildHeaders().isEmpty())
            continue;
        for (cSceneSafeHeader *row : rows)
        {
            if (!row->ChildHeaders().isEmpty())
                continue;
            const auto *c = static_cast<const tColumn *>(column);
            const auto *r = static_cast<const tRow *>(row);
            cSceneSafeCell *cell = area.mManager.GetCell(c->GetType(), c->GetNumber(), r->GetType(), r->GetNumber());
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->exists());
            ++checked;
        }
    }
    // The 128 inputs less the two right-hand ones give 126 rows. Comparing the total makes sure
    // the loops above really visited each pair and did not pass by checking nothing.
    EXPECT_EQ(checked, CountLeaves(area.Columns()) * (128 - 2));
}

TEST_F(InputSafesModel, ARebuildWithNothingChangedKeepsEverything)
{
    sArea area(Mixer(2, 1, 2, 1), Pairs({3}));
    cSceneSafeHeader *columns = area.Columns();
    cSceneSafeHeader *rows = area.Rows();
    // The list of cells as it was, to be compared with the list after the rebuild for the same
    // cells in the same order.
    const CellModel before = area.mModel.cells();
    for (cSceneSafeCell *cell : before)
        cell->setOnRF(cSceneSafeNode::On);
    std::vector<cSceneSafeHeader *> headers;
    // Both trees go into one vector, so that every header of the area is watched.
    AllHeaders(columns, headers);
    AllHeaders(rows, headers);
    // Counts deletions as they happen. Comparing pointers alone could miss an object deleted and
    // made again at the same address.
    int deleted = 0;
    QObject watch; // goes first, with its connections
    for (cSceneSafeHeader *header : headers)
        QObject::connect(header, &QObject::destroyed, &watch, [&deleted] { ++deleted; });
    for (cSceneSafeCell *cell : before)
        QObject::connect(cell, &QObject::destroyed, &watch, [&deleted] { ++deleted; });
    area.mModel.Rebuild(area.mProxies, area.mSurface);
    // Without this a header waiting for its deferred deletion would still be taken for one that
    // was kept.
    RunEventLoop();
    EXPECT_EQ(area.Columns(), columns);
    EXPECT_EQ(area.Rows(), rows);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(area.mModel.cells(), before);
    for (cSceneSafeCell *cell : area.mModel.cells())
        EXPECT_EQ(cell->onRF(), cSceneSafeNode::On);
}

// A rename shows at once; a rebuild keeps the header and the name it was
// made with, and however many rebuilds it survives a rename reaches it once.
TEST_F(InputSafesModel, StripHeadersFollowRenamesWithoutARebuild)
{
    sArea area(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    cSceneSafeHeader *row = area.Rows()->ChildHeaders()[0]->ChildHeaders()[0];
    cSceneSafeHeader *aux = nullptr;
    // Finds the second aux below the range "Aux 1-2": index 1, whose name is "Mono Aux 1".
    for (cSceneSafeHeader *child : Child(area.Columns(), "Routing")->ChildHeaders())
        if (child->displayName() == "Aux 1-2")
            aux = child->ChildHeaders()[1];
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(aux->name(), "Mono Aux 1");
    // First block of twelve, index 4, which is the channel with index 4 renamed below.
    cSceneSafeHeader *dca = Child(area.Columns(), "DCA & Mute Grp")->ChildHeaders()[0]->ChildHeaders()[4];

    Rename(area.mChannels.GetChannel(INPUT_CHANNEL, 0), "Kick");
    Rename(area.mChannels.GetChannel(MONO_AUX_CHANNEL, 1), "Drummer");
    Rename(area.mChannels.GetChannel(DCA_CHANNEL, 4), "Vocals");
    EXPECT_EQ(row->displayName(), "Kick");
    EXPECT_EQ(aux->displayName(), "Drummer");
    EXPECT_EQ(dca->displayName(), "Vocals");
    // A rename reaches the strip's own header and leaves the captions of the columns below it
    // alone.
    for (const cSceneSafeHeader *send : aux->ChildHeaders())
        EXPECT_TRUE(send->displayName() == "Sends" || send->displayName() == "On") << send->displayName().toStdString();

    // Repeated because each rebuild that keeps the header could connect it to its channel once
    // more.
    for (int rebuild = 0; rebuild < 3; ++rebuild)
        area.mModel.Rebuild(area.mProxies, area.mSurface);
    RunEventLoop();
    EXPECT_EQ(area.Rows()->ChildHeaders()[0]->ChildHeaders()[0], row);
    EXPECT_EQ(row->displayName(), "Kick");
    // The caption has followed the channel, but the name is still the one the header was made
    // with.
    EXPECT_EQ(row->name(), "Input 0");
    QSignalSpy renamed(row, &cSceneSafeHeader::displayNameChanged);
    Rename(area.mChannels.GetChannel(INPUT_CHANNEL, 0), "Snare");
    EXPECT_EQ(row->displayName(), "Snare");
    // A second connection would set the caption again, so a count of 1 shows that three rebuilds
    // left only one in place.
    EXPECT_EQ(renamed.count(), 1);
}

// A new destination: its columns are new, the range and the groups above
// it new headers; every cell of an unchanged pair keeps its states.
TEST_F(InputSafesModel, ANewMixAddsItsColumnsAndKeepsTheOtherCells)
{
    sArea area(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    cSceneSafeCell *level = area.mManager.GetCell(INPUT_COL_LEVEL, 0, INPUT_ROW_INPUTS_1_12, 3);
    // The second group against input 14: index 13 lies in the block of inputs 13 to 24, so block
    // and number have to agree for the cell to be found.
    cSceneSafeCell *group = area.mManager.GetCell(INPUT_COL_GROUP, 1, INPUT_ROW_INPUTS_13_24, 13);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(group, nullptr);
    level->setOnUF(cSceneSafeNode::On);
    group->setOnGS(cSceneSafeNode::On);
    // Kept only to be compared with the new header. It must not be read after the reconfiguration,
    // as the old group may be deleted by then.
    cSceneSafeHeader *oldRouting = Child(area.Columns(), "Routing");
    // Number 2 is the third aux, which two auxes do not have yet, so the lookup gives null.
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_AUX_SENDS, 2, INPUT_ROW_INPUTS_1_12, 0), nullptr);

    area.Reconfigure(Mixer(2, 0, 3, 0), sInputConfigurationSettings());
    RunEventLoop();
    EXPECT_NE(Child(area.Columns(), "Routing"), oldRouting);
    EXPECT_EQ(Captions(Child(area.Columns(), "Routing")), QStringList({"Grp 1-2", "Aux 1-3"}));
    // The third aux now has its column, and with it a cell in the rows that were there before.
    EXPECT_NE(area.mManager.GetCell(INPUT_COL_AUX_SENDS, 2, INPUT_ROW_INPUTS_1_12, 0), nullptr);
    // The same objects as before, not equal copies: their columns and rows were asked for again
    // under unchanged types and numbers, even though the group around the second one is new.
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_LEVEL, 0, INPUT_ROW_INPUTS_1_12, 3), level);
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_GROUP, 1, INPUT_ROW_INPUTS_13_24, 13), group);
    EXPECT_EQ(level->onUF(), cSceneSafeNode::On);
    EXPECT_EQ(group->onGS(), cSceneSafeNode::On);

    // The last mix goes: "Routing" goes with it.
    area.Reconfigure(Mixer(0, 0, 0, 0), sInputConfigurationSettings());
    RunEventLoop();
    EXPECT_EQ(Child(area.Columns(), "Routing"), nullptr);
    // The cell goes with its column: although its input still has a row, the manager no longer
    // finds anything at this address.
    EXPECT_EQ(area.mManager.GetCell(INPUT_COL_GROUP, 1, INPUT_ROW_INPUTS_13_24, 13), nullptr);
}
} // namespace InputSafesModelTest

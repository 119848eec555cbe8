// The strip assignment page offscreen at two scalings: its widget tree and
// texts, the input and mix range tabs for the rack's configuration, strips
// and blocks dragged through the real framework onto the bank layers and on
// to the surface's bank switchers, the layers' space checks and wrapping,
// configuration changes, and assignments arriving from the surface.
#include "TouchScreen/Forms/Setup/StripAssignmentsFormFixture.h"

#include "JTNet/Core/SystemBuilder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"

#include <QHBoxLayout>
#include <QPointer>

namespace StripAssignmentsFormFixture
{
namespace StripAssignmentsFormTest
{
class StripAssignmentsPage : public cStripAssignmentsFormFixture
{
};

QStringList ObjectNames(const QList<cChannelStripDragSource *> &sources)
{
    QStringList names;
    for (const cChannelStripDragSource *source : sources)
        names << source->objectName();
    return names;
}

TEST_P(StripAssignmentsPage, TheTreeNamesSizesAndTextsFollowTheSurfaceModel)
{
    sBuild build;
    build.mSurface = UNIT_TYPE_V4200; // left 12, right 8
    Build(build);
    EXPECT_EQ(mForm->objectName(), QStringLiteral("StripAssignmentsForm"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("StripAssignment")});
    EXPECT_EQ(mForm->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 785, 543).size());
    EXPECT_EQ(mForm->maximumWidth(), int(785 * S()));
    EXPECT_EQ(mForm->GetSourceTabWidget()->objectName(), QStringLiteral("SourceTabWidget"));
    EXPECT_EQ(Labels(mForm->GetSourceTabWidget()),
              (QStringList{"Ip", "FX", "Mix", "Mon", "DCA", "MIDI"}));
    for (const char *name : {"Inputs Frame 0", "Mixes Frame: 0", "FX Frame", "Monitor Frame", "DCA Frame",
                             "MIDI Frame", "InputsWidget", "MixesWidget", "Strip Assign Fx Widget",
                             "Strip Assign Monitor Widget", "Strip Assign DCA Widget", "Strip Assign MIDI Widget",
                             "StripPanel"})
        EXPECT_NE(mForm->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(mForm->GetStripPanel()->objectName(), QStringLiteral("StripPanel"));

    cSwitchWidget *block = mForm->GetBlockSelectSwitch();
    EXPECT_EQ(block->objectName(), QStringLiteral("BlockSelectModeSwitch"));
    EXPECT_EQ(block->GetLabelText(), QStringLiteral("Block Select"));
    EXPECT_EQ(block->geometry(), cQVTScreenScaling::GetScaledGeometry(624, 20, 100, 30));

    EXPECT_EQ(Labels(mForm->GetDestinationTabWidget()), (QStringList{"Bank 1", "Bank 2"}));
    ASSERT_EQ(mForm->GetBankWidgets().size(), 2);
    EXPECT_EQ(mForm->GetBankWidget(BANK_LEFT)->objectName(), QStringLiteral("BankWidget1"));
    EXPECT_EQ(mForm->GetBankWidget(BANK_RIGHT)->objectName(), QStringLiteral("BankWidget3"));
    struct sBankCase
    {
        eBank mBank;
        int mStrips;
    } banks[] = {{BANK_LEFT, 12}, {BANK_RIGHT, 8}};
    for (const sBankCase &c : banks)
        for (int layer = 0; layer < 6; ++layer)
        {
            cLayerWidget *row = Layer(c.mBank, layer);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->objectName(), QStringLiteral("StripAssignLayerWidget%1").arg(layer));
            EXPECT_EQ(row->GetNumberOfStrips(), c.mStrips);
            EXPECT_EQ(row->GetLayout()->contentsMargins().right(), int(200 * S()));
            EXPECT_EQ(row->GetReceiver(0)->objectName(), QStringLiteral("ChannelStripDropReceiver%1").arg(12 * layer + 1));
            EXPECT_EQ(row->GetReceiver(UBYTE(c.mStrips)), nullptr);
            EXPECT_EQ(row->isVisibleTo(mForm->GetBankWidget(c.mBank)), layer == 0) << layer;
        }
    EXPECT_EQ(Receiver(BANK_RIGHT, 1, 0)->objectName(), QStringLiteral("ChannelStripDropReceiver13"));
    EXPECT_EQ(Receiver(BANK_LEFT, 5, 11)->objectName(), QStringLiteral("ChannelStripDropReceiver72"));

    const QString layers[] = {"A", "B", "C", "D", "E", "F"};
    for (int layer = 0; layer < 6; ++layer)
    {
        cSwitchWidget *button = mForm->GetLayerButton(layer);
        EXPECT_EQ(button->GetLabelText(), layers[layer]);
        EXPECT_EQ(button->size(), QSize(60, 30) * S());
        EXPECT_EQ(button->GetState(), layer == 0 ? 1 : 0);
    }
    // Strips are as wide as the page makes them for the scaling.
    cChannelStripDragSource *first = Source(mForm->GetInputFrame(0), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetStripWidget()->GetStyle().mMinimumWidth, int(34 * S()));
    EXPECT_EQ(first->objectName(), QStringLiteral("Channel Strip Drag Source 0"));
    EXPECT_EQ(mForm->GetInputRangeTabWidget()->objectName(), QStringLiteral("InputTabWidget"));
    EXPECT_EQ(mForm->GetMixRangeTabWidget()->objectName(), QStringLiteral("MixesTabWidget"));
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_LEFT);
}

// The input range tabs for the rack's stereo pairs (of its 128 inputs),
// first at construction and then after each input configuration change.
TEST_P(StripAssignmentsPage, InputRangeTabsCoverBothInputsOfAStereoPair)
{
    Build();
    EXPECT_EQ(Labels(mForm->GetInputRangeTabWidget()), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    std::vector<int> allPairs;
    for (int pair = 0; pair < 64; ++pair)
        allPairs.push_back(pair);
    const std::vector<int> firstFiftyEight(allPairs.begin(), allPairs.begin() + 58);
    struct sCase
    {
        std::vector<int> mPairs;
        QStringList mLabels;
    } cases[] = {
        {{0}, {"1-33", "34-65", "66-97", "98-128"}}, // 127 strips
        {allPairs, {"1-64", "65-128"}},                // 64 strips
        {firstFiftyEight, {"1-64", "65-122", "123-128"}}, // 70 strips
        {{}, {"1-32", "33-64", "65-96", "97-128"}},
    };
    for (const sCase &c : cases)
    {
        QPointer<cTabWidget> old = mForm->GetInputRangeTabWidget();
        mRack.Change(cRackDiscoveryFixture::INPUT_CONFIGURATION, Pairs(c.mPairs));
        ASSERT_TRUE(cRackDiscoveryFixture::RackReports(Pairs(c.mPairs)));
        Holder()->NewInputConfiguration();
        EXPECT_EQ(Labels(mForm->GetInputRangeTabWidget()), c.mLabels) << c.mPairs.size() << " pairs";
        EXPECT_EQ(mForm->GetNumberOfInputFrames(), c.mLabels.size());
        EXPECT_EQ(mForm->GetInputRangeTabWidget()->GetActiveGroup()->GetTab(0)->objectName(),
                  QStringLiteral("Input Channel Range Tab 0"));
        // The old tabs go later, not under a handler that may still use them.
        EXPECT_FALSE(old.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull());
    }
}

TEST_P(StripAssignmentsPage, FXSendsAreOnlyOnTheFXTabAboveTheReturns)
{
    sBuild build;
    // 10 mono groups, 2 mono and 1 stereo FX sends, 10 mono auxes, LR.
    build.mMixer = {10, 0, 2, 1, 10, 0, 0, 0, 1, 1, 1, 0xFF};
    Build(build);
    cChannelManager *channels = Holder()->GetChannelManager();
    const int sends = channels->GetVisibleFXSendChannels().size();
    const int returns = channels->GetVisibleFXReturnChannels().size();
    ASSERT_EQ(sends, 3);
    ASSERT_GT(returns, 0);
    cStripDragSourcesFrame *fx = mForm->GetFxFrame();
    ASSERT_EQ(fx->GetSources().size(), sends + returns);
    for (int i = 0; i < sends; ++i)
    {
        cChannelStripDragSource *source = Source(fx, i);
        EXPECT_EQ(source->objectName(), QStringLiteral("FX Send Channel Strip Drag Source %1").arg(i));
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        fx->GetGrid()->getItemPosition(fx->GetGrid()->indexOf(source), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(QPoint(column, row), QPoint(i, 0));
    }
    for (int i = 0; i < returns; ++i)
    {
        cChannelStripDragSource *source = Source(fx, sends + i);
        EXPECT_EQ(source->objectName(), QStringLiteral("FX Return Channel Strip Drag Source %1").arg(i));
        EXPECT_EQ(source->GetChannelStripKey().mChannelStripType, FX_RETURN_CHANNEL);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        fx->GetGrid()->getItemPosition(fx->GetGrid()->indexOf(source), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(QPoint(column, row), QPoint(i, 1));
    }
    int mixes = 0;
    for (int frame = 0; frame < mForm->GetNumberOfMixFrames(); ++frame)
        for (cChannelStripDragSource *source : mForm->GetMixFrame(frame)->GetSources())
        {
            ++mixes;
            const eChannelStripType type = source->GetChannelStripKey().mChannelStripType;
            EXPECT_NE(type, MONO_FX_SEND_CHANNEL);
            EXPECT_NE(type, STEREO_FX_SEND_CHANNEL);
        }
    EXPECT_EQ(mixes, channels->GetVisibleMixOutputChannels().size() - sends);
    const QStringList labels = Labels(mForm->GetMixRangeTabWidget());
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first(), QStringLiteral("1-%1").arg(qMin(32, mixes)));
    EXPECT_EQ(mForm->GetMixRangeTabWidget()->GetActiveGroup()->GetTab(0)->objectName(),
              QStringLiteral("Mix Channel Range Tab 0"));
    // Frames keep two rows of sixteen.
    EXPECT_GE(fx->GetGrid()->columnCount(), 16);
    EXPECT_GE(fx->GetGrid()->rowCount(), 2);
}

// Input 5's tile dragged onto the first strip of the left bank's layer A:
// the manager holds it, the left bank's switcher is sent it on the next
// tick, and the page's place shows it. The same drop again sends nothing.
TEST_P(StripAssignmentsPage, AStripDroppedOnAPlaceReachesTheSurfacesBankSwitcher)
{
    Build();
    cChannelStripDragSource *input5 = Source(mForm->GetInputFrame(0), 4);
    cChannelStripDropReceiver *place = Receiver(BANK_LEFT, 0, 0);
    ASSERT_NE(input5, nullptr);
    ASSERT_NE(place, nullptr);
    Drag(input5, place);
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 0), Input(4));
    EXPECT_EQ(place->GetChannelStripKey(), Input(4));
    ASSERT_TRUE(Until([&] { return !SentTo(BANK_LEFT, B::BANK_PARAM_STRIP_SETTINGS).empty(); }))
        << "the left bank's switcher was never sent the strips";
    const std::vector<UBYTE> table = SentTo(BANK_LEFT, B::BANK_PARAM_STRIP_SETTINGS).back();
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table[0], UBYTE(INPUT_CHANNEL));
    EXPECT_EQ(table[1], 4);
    EXPECT_TRUE(SentTo(BANK_MIDDLE, B::BANK_PARAM_STRIP_SETTINGS).empty());

    const size_t sent = SentTo(BANK_LEFT, B::BANK_PARAM_STRIP_SETTINGS).size();
    Drag(input5, place);
    Settle();
    Settle();
    EXPECT_EQ(SentTo(BANK_LEFT, B::BANK_PARAM_STRIP_SETTINGS).size(), sent);

    // A placed strip dragged onto another place swaps the two; one dragged
    // off the page clears its place.
    Drag(Source(mForm->GetInputFrame(0), 9), Receiver(BANK_LEFT, 0, 7));
    Drag(Receiver(BANK_LEFT, 0, 0), Receiver(BANK_LEFT, 0, 7));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 0), Input(9));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 7), Input(4));
    Drag(Receiver(BANK_LEFT, 0, 7), nullptr);
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 7), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(Receiver(BANK_LEFT, 0, 7)->GetChannelStripKey(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
}

// Block Select on: two taps choose inputs 3 to 5, which dragged onto A10
// of a twelve-strip bank say they will wrap and fill A10, A11 and B0.
TEST_P(StripAssignmentsPage, ABlockChosenByTwoTapsWrapsIntoTheNextLayer)
{
    Build();
    cStripDragSourcesFrame *frame = mForm->GetInputFrame(0);
    Tap(mForm->GetBlockSelectSwitch());
    ASSERT_EQ(mForm->GetBlockSelectSwitch()->GetState(), 1);
    ASSERT_TRUE(frame->IsBlockSelectOn());
    Tap(Source(frame, 2));
    Tap(Source(frame, 4));
    cChannelBlockDragSource *block = frame->GetBlockSource();
    EXPECT_EQ(block->GetDraggableMembers().keys(), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(block->isVisible());
    // A single strip does not start a drag of its own while blocks are chosen.
    EXPECT_EQ(mForm->GetDragAndDropFramework()->GetDragImage(), nullptr);

    cChannelStripDropReceiver *a10 = Receiver(BANK_LEFT, 0, 10);
    QString message;
    QString icon;
    bool marks[3] = {};
    Drag(block, a10,
         [&]
         {
             auto *dragged = qobject_cast<cDraggableBlock *>(mForm->GetDragAndDropFramework()->GetDragImage());
             ASSERT_NE(dragged, nullptr);
             message = dragged->GetMessage()->GetText();
             icon = dragged->GetIcon()->GetIconName();
             marks[0] = Marked(Receiver(BANK_LEFT, 0, 11));
             marks[1] = Marked(Receiver(BANK_LEFT, 1, 0));
             marks[2] = Marked(Receiver(BANK_LEFT, 1, 1));
         },
         // Held by its first strip, which goes where the pointer goes.
         block->mapFromGlobal(Source(frame, 2)->mapToGlobal(Source(frame, 2)->rect().center())));
    EXPECT_EQ(message, QStringLiteral("Will wrap to next layer!"));
    EXPECT_EQ(icon, QStringLiteral("INFORMATION"));
    EXPECT_TRUE(marks[0]);
    EXPECT_TRUE(marks[1]);
    EXPECT_FALSE(marks[2]);
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 10), Input(2));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 11), Input(3));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 1, 0), Input(4));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 1, 1), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_TRUE(block->GetAllMembers().isEmpty());

    // A third tap clears a chosen block; so do a tab change and the switch.
    Tap(Source(frame, 6));
    Tap(Source(frame, 8));
    EXPECT_EQ(block->GetDraggableMembers().size(), 3);
    Tap(Source(frame, 12));
    EXPECT_TRUE(block->GetAllMembers().isEmpty());
    Tap(Source(frame, 1));
    Tap(Source(frame, 0));
    EXPECT_EQ(block->GetDraggableMembers().keys(), (QList<int>{0, 1}));
    mForm->GetSourceTabWidget()->RequestTabChange(UBYTE(1));
    EXPECT_TRUE(block->GetAllMembers().isEmpty());
    mForm->GetSourceTabWidget()->RequestTabChange(UBYTE(0));
    Tap(Source(frame, 1));
    Tap(Source(frame, 3));
    Tap(mForm->GetBlockSelectSwitch());
    EXPECT_TRUE(block->GetAllMembers().isEmpty());
    EXPECT_FALSE(frame->IsBlockSelectOn());
}

// The space checks and block assignments of one twelve-strip bank's layers.
TEST_P(StripAssignmentsPage, LayersReportSpaceAndWrapBlocksIntoTheFollowingLayers)
{
    Build();
    cStripDragSourcesFrame *inputs = mForm->GetInputFrame(0);
    QList<cChannelStripDragSource *> sources = inputs->GetSources();
    ASSERT_EQ(sources.size(), 32);
    using L = cLayerWidgetBase;
    struct sCase
    {
        int mLayer;
        int mStart;
        int mCount;
        L::eLayersHaveSpace mSpace;
        std::vector<std::pair<int, int>> mMarked; // layer, strip
        std::vector<std::pair<int, int>> mUnmarked;
    } cases[] = {
        {0, 10, 3, L::LAYERS_WRAP, {{0, 10}, {0, 11}, {1, 0}}, {{0, 9}, {1, 1}}},
        {0, 10, 2, L::LAYERS_HAVE_SPACE, {{0, 10}, {0, 11}}, {{1, 0}}},
        {4, 0, 32, L::LAYERS_WRAP_NO_SPACE, {{4, 0}, {5, 11}}, {}},
        {5, 10, 3, L::LAYERS_NO_SPACE, {{5, 10}, {5, 11}}, {}},
        {0, 0, 0, L::LAYERS_HAVE_SPACE, {}, {{0, 10}, {0, 0}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "layer " << c.mLayer << " strip " << c.mStart << " count " << c.mCount);
        // A check of no strips clears its own layer's earlier marks.
        for (int layer = 0; layer < 6; ++layer)
            Layer(BANK_LEFT, layer)->DoLayersHaveSpace(0, 0);
        EXPECT_EQ(Layer(BANK_LEFT, c.mLayer)->DoLayersHaveSpace(Receiver(BANK_LEFT, c.mLayer, c.mStart), c.mCount),
                  c.mSpace);
        for (const auto &mark : c.mMarked)
            EXPECT_TRUE(Marked(Receiver(BANK_LEFT, mark.first, mark.second))) << mark.first << "/" << mark.second;
        for (const auto &mark : c.mUnmarked)
            EXPECT_FALSE(Marked(Receiver(BANK_LEFT, mark.first, mark.second))) << mark.first << "/" << mark.second;
    }

    // 32 strips from E0 fill E and F and leave 8 out; 3 from F10 fill F10
    // and F11 only; 2 from A10 leave B alone.
    Layer(BANK_LEFT, 4)->AssignMultiple(Receiver(BANK_LEFT, 4, 0), sources);
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 4, 0), Input(0));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 5, 11), Input(23));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 3, 11), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    Layer(BANK_LEFT, 5)->AssignMultiple(Receiver(BANK_LEFT, 5, 10), sources.mid(29, 3));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 5, 10), Input(29));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 5, 11), Input(30));
    Layer(BANK_LEFT, 0)->AssignMultiple(Receiver(BANK_LEFT, 0, 10), sources.mid(0, 2));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 11), Input(1));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 1, 0), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    // A receiver of another layer counts as the first strip.
    EXPECT_EQ(Layer(BANK_LEFT, 0)->IndexOf(Receiver(BANK_LEFT, 1, 5)), 0);
}

// A block is assigned in channel order with FX returns after FX sends,
// whichever way it was chosen.
TEST_P(StripAssignmentsPage, ABlockIsAssignedInChannelOrderWithReturnsAfterSends)
{
    sBuild build;
    build.mMixer = {10, 0, 2, 0, 10, 0, 0, 0, 1, 1, 1, 0xFF};
    Build(build);
    cStripDragSourcesFrame *fx = mForm->GetFxFrame();
    ASSERT_GE(fx->GetSources().size(), 4);
    mForm->GetSourceTabWidget()->RequestTabChange(UBYTE(1));
    QCoreApplication::processEvents();
    Tap(mForm->GetBlockSelectSwitch());
    // The second return first, then the first send.
    Tap(Source(fx, 3));
    Tap(Source(fx, 0));
    ASSERT_EQ(fx->GetBlockSource()->GetDraggableMembers().size(), 4);
    Layer(BANK_MIDDLE, 2)->AssignFromBlockSource(Receiver(BANK_MIDDLE, 2, 0), fx->GetBlockSource());
    const eChannelStripType sends = Source(fx, 0)->GetChannelStripKey().mChannelStripType;
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_MIDDLE, 2, 0), (sChannelStripKey{sends, 0}));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_MIDDLE, 2, 1), (sChannelStripKey{sends, 1}));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_MIDDLE, 2, 2), (sChannelStripKey{FX_RETURN_CHANNEL, 0}));
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_MIDDLE, 2, 3), (sChannelStripKey{FX_RETURN_CHANNEL, 1}));
}

// An assignment made on the surface arrives on the dispatch thread and
// reaches the page's place only through the GUI thread's queue.
TEST_P(StripAssignmentsPage, SurfaceAssignmentsReachOnlyTheirPlaceThroughTheGUIThread)
{
    Build();
    std::vector<UBYTE> table(size_t(2 * 6 * 12), 0);
    table[size_t(2 * (12 * 2 + 5))] = UBYTE(INPUT_CHANNEL); // layer C, strip 6
    table[size_t(2 * (12 * 2 + 5) + 1)] = 40;
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(UWORD(table.size()));
        change.SetLength(UWORD(table.size()));
        for (size_t i = 0; i < table.size(); ++i)
            change.SetDataBufferUBYTE(table[i], int(i));
        mSwitchers[BANK_RIGHT]->Publish(B::BANK_PARAM_STRIP_SETTINGS, change);
    }
    ASSERT_TRUE(WaitFor([] { return Banks()->GetAssignedChannelStripKey(BANK_RIGHT, 2, 5) == Input(40); }));
    EXPECT_NE(Receiver(BANK_RIGHT, 2, 5)->GetChannelStripKey(), Input(40)) << "touched off the GUI thread's queue";
    // The manager holds the change a moment before the dispatch thread
    // queues it for the GUI thread, so the queue is drained until it lands.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Receiver(BANK_RIGHT, 2, 5)->GetChannelStripKey() == Input(40); },
                                WaitLimits::ConditionMs()));
    EXPECT_EQ(Receiver(BANK_RIGHT, 2, 4)->GetChannelStripKey(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(Receiver(BANK_LEFT, 2, 5)->GetChannelStripKey(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));

    // Events for places the page lacks change nothing.
    cTraceCollector traces;
    mForm->BankConfigurationChangedSlot({tEvent{eBank(3), 0, 0, Input(1)}, tEvent{BANK_LEFT, 6, 0, Input(1)},
                                         tEvent{BANK_LEFT, 0, 12, Input(1)}, tEvent{BANK_LEFT, 255, 255, Input(1)}});
    for (eBank bank : {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT})
        for (int layer = 0; layer < 6; ++layer)
            for (int strip = 0; strip < 12; ++strip)
                if (!(bank == BANK_RIGHT && layer == 2 && strip == 5))
                    ASSERT_EQ(Receiver(bank, layer, strip)->GetChannelStripKey(),
                              (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
}

// A mixer configuration change ends block selection, rebuilds the FX and
// mix sources, keeps the monitor, DCA and MIDI ones and refreshes every
// place from the manager; an input configuration change rebuilds the
// input sources.
TEST_P(StripAssignmentsPage, ConfigurationChangesRebuildOnlyTheirSources)
{
    Build();
    QPointer<cChannelStripDragSource> fxSource = Source(mForm->GetFxFrame(), 0);
    QPointer<cChannelStripDragSource> mixSource = Source(mForm->GetMixFrame(0), 0);
    QPointer<cChannelStripDragSource> inputSource = Source(mForm->GetInputFrame(0), 0);
    QPointer<cChannelStripDragSource> dca = Source(mForm->GetDCAFrame(), 0);
    const QStringList monitors = ObjectNames(mForm->GetMonitorFrame()->GetSources());
    const QStringList midi = ObjectNames(mForm->GetMIDIFrame()->GetSources());
    ASSERT_FALSE(dca.isNull());
    Tap(mForm->GetBlockSelectSwitch());
    // Assigned without telling the page.
    Banks()->PerformStripAssignTasks({tEvent{BANK_MIDDLE, 3, 7, Input(17)}}, mForm);
    QCoreApplication::processEvents();
    ASSERT_NE(Receiver(BANK_MIDDLE, 3, 7)->GetChannelStripKey(), Input(17));

    Holder()->NewMixerConfiguration(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mForm->GetBlockSelectSwitch()->GetState(), 0);
    EXPECT_FALSE(mForm->GetInputFrame(0)->IsBlockSelectOn());
    EXPECT_TRUE(fxSource.isNull());
    EXPECT_TRUE(mixSource.isNull());
    EXPECT_FALSE(inputSource.isNull());
    EXPECT_FALSE(dca.isNull());
    EXPECT_EQ(ObjectNames(mForm->GetMonitorFrame()->GetSources()), monitors);
    EXPECT_EQ(ObjectNames(mForm->GetMIDIFrame()->GetSources()), midi);
    EXPECT_EQ(Receiver(BANK_MIDDLE, 3, 7)->GetChannelStripKey(), Input(17));

    Banks()->PerformStripAssignTasks({tEvent{BANK_RIGHT, 5, 0, Input(33)}}, mForm);
    QCoreApplication::processEvents();
    ASSERT_NE(Receiver(BANK_RIGHT, 5, 0)->GetChannelStripKey(), Input(33));
    Holder()->NewInputConfiguration();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Receiver(BANK_RIGHT, 5, 0)->GetChannelStripKey(), Input(33));
    EXPECT_TRUE(inputSource.isNull());
    EXPECT_FALSE(dca.isNull());
    EXPECT_EQ(mForm->GetInputFrame(0)->GetSources().size(), 32);
}

// A bank change waits for the system builder without holding up the
// screen, and finishes once it is idle.
TEST_P(StripAssignmentsPage, ABankChangeWaitsForTheBusySystemBuilderOnATimer)
{
    Build();
    Tap(mForm->GetLayerButton(3));
    ASSERT_EQ(mForm->GetBankWidget(BANK_LEFT)->GetSelectedLayer(), 3);
    ASSERT_NE(gSystemBuilder, nullptr);
    gSystemBuilder->EnterBusy();
    mForm->GetDestinationTabWidget()->RequestTabChange(UBYTE(1));
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_MIDDLE);
    EXPECT_TRUE(mForm->IsBankChangePending());
    // Still the left bank's layer on the buttons.
    EXPECT_EQ(mForm->GetLayerRadio()->GetSelectedButton(), mForm->GetLayerButton(3));
    // Many of the wait's looks at the builder.
    QTest::qWait(100 * cSystemBuilderIdleWait::POLL_MS);
    EXPECT_TRUE(mForm->IsBankChangePending());
    gSystemBuilder->ExitBusy();
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !mForm->IsBankChangePending(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mForm->GetLayerRadio()->GetSelectedButton(), mForm->GetLayerButton(0));
    EXPECT_EQ(mForm->GetBankWidget(BANK_LEFT)->GetSelectedLayer(), 3);
}

// Only FX sends among the mixes: the Mix tab has no range tabs to show.
TEST_P(StripAssignmentsPage, AMixListOfOnlyFXSendsShowsNoMixRangeTabs)
{
    sBuild build;
    build.mMixer = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0xFF};
    Build(build);
    ASSERT_EQ(Holder()->GetChannelManager()->GetVisibleFXSendChannels().size(), 2);
    ASSERT_EQ(Holder()->GetChannelManager()->GetVisibleMixOutputChannels().size(), 2);
    EXPECT_EQ(mForm->GetNumberOfMixFrames(), 0);
    EXPECT_EQ(mForm->GetMixRangeTabWidget()->GetActiveGroup(), nullptr);
    EXPECT_EQ(mForm->GetFxFrame()->GetSources().size() - Holder()->GetChannelManager()->GetVisibleFXReturnChannels().size(),
              2);
}

// Without a surface to ask, the page has its sources and no bank tabs.
TEST_P(StripAssignmentsPage, WithoutASurfaceThePageHasSourcesAndNoBanks)
{
    sBuild build;
    build.mConnectSurface = false;
    cTraceCollector traces;
    Build(build);
    EXPECT_EQ(traces.Count("No surface banks: the strip assignment page shows its sources only"), 1);
    EXPECT_TRUE(mForm->GetBankWidgets().isEmpty());
    EXPECT_TRUE(Labels(mForm->GetDestinationTabWidget()).isEmpty());
    EXPECT_EQ(mForm->GetInputFrame(0)->GetSources().size(), 32);
    // Nothing to follow, and nothing breaks.
    Publish(mHome.get(), PARAMETER_BASE, {1});
    Tap(mForm->GetLayerButton(2));
    mForm->TabChanged(1);
    mForm->BankSpiltChanged(BANK_LEFT, false);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_LEFT);
}

// A mixer configuration change while a mix strip is being dragged: the
// old strip stays until the drag is over, and its drop still assigns.
TEST_P(StripAssignmentsPage, AReconfigurationDuringADragKeepsTheDraggedStripUntilItEnds)
{
    Build();
    mForm->GetSourceTabWidget()->RequestTabChange(UBYTE(2)); // "Mix"
    QCoreApplication::processEvents();
    QPointer<cChannelStripDragSource> mix = Source(mForm->GetMixFrame(0), 1);
    ASSERT_TRUE(mix->isVisible());
    ASSERT_FALSE(mix.isNull());
    const sChannelStripKey key = mix->GetChannelStripKey();
    cChannelStripDropReceiver *place = Receiver(BANK_LEFT, 0, 3);
    Drag(mix, place, [&] {
        EXPECT_NE(mForm->GetDragAndDropFramework()->GetDragImage(), nullptr);
        EXPECT_EQ(mForm->GetDragAndDropFramework()->GetTarget(), place);
        Holder()->NewMixerConfiguration(false);
        QCoreApplication::processEvents();
        ASSERT_FALSE(mix.isNull());
        // The pointer goes on moving over the place.
        MoveHeld(mix, place);
        EXPECT_NE(mForm->GetDragAndDropFramework()->GetDragImage(), nullptr);
        EXPECT_EQ(mForm->GetDragAndDropFramework()->GetTarget(), place);
    });
    EXPECT_EQ(Banks()->GetAssignedChannelStripKey(BANK_LEFT, 0, 3), key);
    EXPECT_EQ(mForm->GetDragAndDropFramework()->GetDragImage(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mix.isNull());
    EXPECT_EQ(mForm->GetMixFrame(0)->GetSources().at(1)->GetChannelStripKey(), key);
}

// A frame pads itself with one expanding column and row beyond its strips.
TEST_P(StripAssignmentsPage, AFramePadsItsGridBeyondItsStrips)
{
    Build();
    cStripDragSourcesFrame frame(mForm->GetDragAndDropFramework(), 0, 0);
    for (int i = 0; i < 16; ++i)
        frame.AddStrip(i, new cChannelStripDragSource(Input(i), int(34 * S())), i / 8, i % 8);
    ASSERT_EQ(frame.GetGrid()->columnCount(), 8);
    ASSERT_EQ(frame.GetGrid()->rowCount(), 2);
    frame.FillRemainingSpace(2, 8);
    EXPECT_EQ(frame.GetGrid()->columnCount(), 9);
    EXPECT_EQ(frame.GetGrid()->rowCount(), 3);
    EXPECT_EQ(frame.GetBlock(frame.GetSources().at(7), frame.GetSources().at(3)).size(), 5);
    frame.Clear();
    EXPECT_TRUE(frame.GetSources().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(StripAssignmentsPage, WithoutTheControlSetupPermissionThePageIsBlocked)
{
    sBuild build;
    build.mProfiles = true;
    Build(build);
    cPermissionBlockingWidget *cover = mForm->GetPermissionBlocker();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetTarget(), mForm);
    EXPECT_EQ(cover->GetPermission(), eUserPermissions(1));
    EXPECT_FALSE(cover->IsBlocking()) << "nobody logged in holds every permission";
    mProfiles->Refuse({1});
    Settle();
    EXPECT_TRUE(cover->IsBlocking());
}

INSTANTIATE_TEST_SUITE_P(Scalings, StripAssignmentsPage, testing::Values(1.0, 1.25));
} // namespace StripAssignmentsFormTest
} // namespace StripAssignmentsFormFixture

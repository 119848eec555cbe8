// The strip palette frame on real strips of the UI channel model and the
// real drag-and-drop framework: which pointer and touch events its block
// selection takes from the strips, the block chosen by two presses in
// either order, its clearing, the spacers that fill the grid, and the
// frame without a framework.
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTest>
#include <QTouchEvent>
#include <gtest/gtest.h>

#include <memory>

namespace StripDragSourcesFrameTestDetail
{
// With eight strips to a row, ten fill row 0 and put indexes 8 and 9 in row 1, so a block can run
// across a row break.
constexpr int STRIPS = 10;
constexpr int STRIP_WIDTH = 34;

// Records what the frame lets through to a strip.
class cSeen : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        mTypes << event->type();
        // Returning false lets the event go on to the next filter and the strip, so recording
        // doesn't change what is delivered.
        return false;
    }
    QList<QEvent::Type> mTypes;
};
} // namespace StripDragSourcesFrameTestDetail

// Each test gets ten strips in a shown host widget. Managers and the rack reader are set through
// process-wide singletons and statics, so TearDown has to undo what SetUp installed.
class StripDragSourcesFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<cChannel *>("cChannel*");
        cProjectFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mRack.mMixerConfiguration = sMixerConfigurationSettings::Default();
        sRackConfiguration::SetReader([this] { return mRack; });
        sInputConfigurationSettings input;
        {
            // The lock covers only the creation and set-up of the name manager; TearDown takes it
            // again to release that object.
            cSyscallPollLocker lock;
            mNames.reset(new cUINameColourManager);
            mNames->SetInputConfiguration(input);
        }
        mChannels = std::make_unique<cChannelManager>(mRack.mMixerConfiguration, input, mNames.get());
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        mHost = std::make_unique<QWidget>();
        mHost->resize(800, 400);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 400), mHost.get());
        mHost->setLayout(mLayout);
        mFramework = std::make_unique<cDragAndDropFramework>();
        mFramework->SetLayeredWidgetLayout(mLayout);
        // The host is the parent of the frame and owns it, as it does the layout, so both are kept
        // as raw pointers that die with mHost.
        mFrame = new cStripDragSourcesFrame(mFramework.get(), 4, 2, mHost.get());
        mFrame->setGeometry(0, 0, 800, 400);
        for (int i = 0; i < StripDragSourcesFrameTestDetail::STRIPS; ++i)
        {
            auto *strip = new cChannelStripDragSource(sChannelStripKey{INPUT_CHANNEL, UBYTE(i)},
                                                      StripDragSourcesFrameTestDetail::STRIP_WIDTH, mFrame);
            // Qt runs the event filter installed last first. Registering with the framework, then
            // adding mSeen, then calling AddStrip gives the order frame, mSeen, framework. An
            // event the frame takes therefore never reaches mSeen; another order would make the
            // recording meaningless.
            mFramework->RegisterSource(strip);
            // Between the frame's filter and the framework's.
            strip->installEventFilter(&mSeen);
            mFrame->AddStrip(i, strip, i / 8, i % 8);
        }
        mHost->show();
        mFrame->InstallBlockSelectSwitch(&mBlockSwitch);
    }
    void TearDown() override
    {
        // Widgets go before the framework they were given. Deferred deletes are then flushed by
        // hand, as no event loop is running, while the managers still exist. The singleton lets go
        // of the channel manager before it is destroyed, and the names it was built with go last.
        mHost.reset();
        mFramework.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        // The reader captured this fixture, so it must not stay installed after the test.
        sRackConfiguration::SetReader(nullptr);
    }
    cChannelStripDragSource *Strip(int index) const { return mFrame->GetSources().at(index); }
    // A full click at a point inside the strip; the release ends the gesture, so successive calls
    // count as separate presses.
    void Press(int index)
    {
        QTest::mousePress(Strip(index), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(Strip(index), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Turns the block's members into sorted positions in GetSources, so comparisons don't depend
    // on member order. A member that isn't among the sources would show up as -1 and fail the
    // comparison.
    QList<int> Block() const
    {
        QList<int> indexes;
        for (cChannelStripDragSource *member : mFrame->GetBlockSource()->GetAllMembers())
            indexes << mFrame->GetSources().indexOf(member);
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
    // Both ends are included: Run(3, 7) gives 3, 4, 5, 6, 7.
    static QList<int> Run(int first, int last)
    {
        QList<int> run;
        for (int i = first; i <= last; ++i)
            run << i;
        return run;
    }

    // Declared first, so it is constructed before the other members and destroyed after them, the
    // switch widget included.
    cCoreRunner mCore;
    sRackConfiguration mRack;
    tNetObjectPtr<cUINameColourManager> mNames;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout *mLayout = nullptr;
    std::unique_ptr<cDragAndDropFramework> mFramework;
    cStripDragSourcesFrame *mFrame = nullptr;
    StripDragSourcesFrameTestDetail::cSeen mSeen;
    cSwitchWidget mBlockSwitch;
};

TEST_F(StripDragSourcesFrameTest, BlockSelectTakesPressesReleasesMovesAndTouchesFromTheStripsOnly)
{
    QTouchDevice *device = QTest::createTouchDevice();
    const QList<QTouchEvent::TouchPoint> points{QTouchEvent::TouchPoint(0)};
    struct sCase
    {
        QEvent::Type mType;
        bool mTaken;
    };
    // mTaken says whether the frame keeps the event while block select is on. The last three types
    // must pass in either state.
    const sCase cases[] = {
        {QEvent::MouseButtonPress, true},    {QEvent::TouchBegin, true},  {QEvent::MouseButtonRelease, true},
        {QEvent::MouseMove, true},           {QEvent::TouchUpdate, true}, {QEvent::TouchEnd, true},
        {QEvent::MouseButtonDblClick, false}, {QEvent::TouchCancel, false}, {QEvent::Enter, false},
    };
    for (bool blockSelect : {false, true})
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(testing::Message() << "type " << int(c.mType) << (blockSelect ? " on" : " off"));
            mBlockSwitch.SetState(blockSelect ? 1 : 0);
            // Emptied after the switch is set, so that only events from this case onwards are
            // counted.
            mSeen.mTypes.clear();
            cChannelStripDragSource *strip = Strip(2);
            const QPoint local(5, 5);
            if (c.mType == QEvent::TouchBegin || c.mType == QEvent::TouchUpdate || c.mType == QEvent::TouchEnd ||
                c.mType == QEvent::TouchCancel)
            {
                QTouchEvent touch(c.mType, device, Qt::NoModifier, Qt::TouchPointPressed, points);
                QApplication::sendEvent(strip, &touch);
            }
            else if (c.mType == QEvent::Enter)
            {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(strip, &enter);
            }
            else
            {
                // The event is sent straight to the strip and handled before sendEvent returns, so
                // a stack object is enough. The global position is derived from the same local
                // point to keep the two consistent.
                QMouseEvent mouse(c.mType, local, strip->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(strip, &mouse);
            }
            // Only "on" together with a taken type hides the event. A press with the switch on
            // must be missing, while the same press with it off, or Enter in either state, must be
            // recorded.
            EXPECT_EQ(mSeen.mTypes.contains(c.mType), !(blockSelect && c.mTaken));
            // Drops any block that a press in this case began, so the next case starts with
            // nothing chosen.
            mFrame->TabChanged();
        }
}

TEST_F(StripDragSourcesFrameTest, TwoPressesInEitherOrderChooseTheBlockAndAThirdClearsIt)
{
    mBlockSwitch.SetState(1);
    ASSERT_TRUE(mFrame->IsBlockSelectOn());
    // The third press leaves the block empty, which lets the second order start from the same
    // state as the first.
    for (const std::pair<int, int> &presses : {std::make_pair(3, 7), std::make_pair(7, 3)})
    {
        SCOPED_TRACE(testing::Message() << presses.first << " then " << presses.second);
        Press(presses.first);
        EXPECT_EQ(Block(), QList<int>{presses.first});
        Press(presses.second);
        EXPECT_EQ(Block(), Run(3, 7));
        // Strip 5 lies inside the block 3 to 7, yet the press clears it all and doesn't begin a
        // new block at 5.
        Press(5);
        EXPECT_TRUE(Block().isEmpty());
    }
}

TEST_F(StripDragSourcesFrameTest, SwitchingBlockSelectOffOrChangingTabClearsTheBlock)
{
    mBlockSwitch.SetState(1);
    Press(1);
    Press(4);
    ASSERT_EQ(Block(), Run(1, 4));
    mBlockSwitch.SetState(0);
    EXPECT_TRUE(Block().isEmpty());
    EXPECT_FALSE(mFrame->IsBlockSelectOn());
    mBlockSwitch.SetState(1);
    Press(6);
    // Strips 6 and 7 end row 0 and strip 8 starts row 1, so the block follows strip indexes and
    // not grid columns.
    Press(8);
    ASSERT_EQ(Block(), Run(6, 8));
    // The switch is still on here, so the clearing comes from the tab change alone.
    mFrame->TabChanged();
    EXPECT_TRUE(Block().isEmpty());
}

TEST_F(StripDragSourcesFrameTest, FillingTheRemainingSpaceAddsOneSpacerColumnAndRow)
{
    QGridLayout *grid = mFrame->GetGrid();
    ASSERT_EQ(grid->columnCount(), 8);
    ASSERT_EQ(grid->rowCount(), 2);
    // The arguments are the first free row and column after the strips: column 8 and row 2 receive
    // the spacers, growing the grid from 8 by 2 to 9 by 3.
    mFrame->FillRemainingSpace(2, 8);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->rowCount(), 3);
    ASSERT_NE(grid->itemAtPosition(1, 8), nullptr);
    EXPECT_NE(grid->itemAtPosition(1, 8)->spacerItem(), nullptr);
    ASSERT_NE(grid->itemAtPosition(2, 0), nullptr);
    EXPECT_NE(grid->itemAtPosition(2, 0)->spacerItem(), nullptr);
    // QMargins takes left, top, right, bottom, so the 4 is a top margin.
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 4, 0, 0));
    EXPECT_EQ(grid->horizontalSpacing(), 2);
    EXPECT_EQ(grid->verticalSpacing(), 10);
}

// A refill after a configuration change: the sources go, the spacers stay
// and still take the room the new strips leave.
TEST_F(StripDragSourcesFrameTest, ClearingRemovesOnlyTheSourcesAndTheSpacersServeTheRefill)
{
    QGridLayout *grid = mFrame->GetGrid();
    mFrame->FillRemainingSpace(2, 8);
    mFrame->Clear();
    EXPECT_TRUE(mFrame->GetSources().isEmpty());
    // Carries out pending deferred deletes now, so that no old strip is left in the grid when its
    // items are counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 4; ++i)
        mFrame->AddStrip(i, new cChannelStripDragSource(sChannelStripKey{INPUT_CHANNEL, UBYTE(i)},
                                                        StripDragSourcesFrameTestDetail::STRIP_WIDTH, mFrame),
                         0, i);
    mFrame->FillRemainingSpace(2, 8);
    ASSERT_NE(grid->itemAtPosition(1, 8), nullptr);
    EXPECT_NE(grid->itemAtPosition(1, 8)->spacerItem(), nullptr);
    ASSERT_NE(grid->itemAtPosition(2, 0), nullptr);
    EXPECT_NE(grid->itemAtPosition(2, 0)->spacerItem(), nullptr);
    // Four new strips plus one column spacer and one row spacer. A second pair added by the second
    // fill would make it eight.
    EXPECT_EQ(grid->count(), 4 + 2);
}

TEST_F(StripDragSourcesFrameTest, AFrameWithoutAFrameworkHasNoMarginsNorSpacing)
{
    // Lives on the stack with the host as parent; it is destroyed at the end of the test, before
    // TearDown deletes the host, and so leaves the host's children first.
    cStripDragSourcesFrame frame(mHost.get());
    EXPECT_EQ(frame.GetGrid()->contentsMargins(), QMargins());
    EXPECT_EQ(frame.GetGrid()->horizontalSpacing(), 0);
    EXPECT_EQ(frame.GetGrid()->verticalSpacing(), 0);
    ASSERT_NE(frame.GetBlockSource(), nullptr);
    EXPECT_FALSE(frame.GetBlockSource()->isVisible());
    // Its block selection works the same.
    cSwitchWidget blockSwitch;
    frame.InstallBlockSelectSwitch(&blockSwitch);
    for (int i = 0; i < 3; ++i)
        frame.AddStrip(i, new cChannelStripDragSource(sChannelStripKey{INPUT_CHANNEL, UBYTE(i)}, 34, &frame), 0, i);
    // The host is already visible, and a child added to a shown parent stays hidden until it is
    // shown itself.
    frame.show();
    blockSwitch.SetState(1);
    // Presses the later strip first. The block must still take in strip 1 between them, giving
    // three members. The fixture's Press can't be used, as it acts on mFrame.
    for (int i : {2, 0})
    {
        QTest::mousePress(frame.GetSources().at(i), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(frame.GetSources().at(i), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    EXPECT_EQ(frame.GetBlockSource()->GetAllMembers().size(), 3);
}

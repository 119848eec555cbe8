/*
 * Checks the back end that colours, shows and hides the highlight over a copy, paste or reset
 * target. The tests drive it alone, through the real manager, from a QML component and while
 * another thread reports. Pending() gives the manager a task, which reaches connected back ends at
 * once; a press travels back through the manager to the engine probe on the next tick, and the
 * answer comes in through the event loop. The manager is found through the global holder, so the
 * fixture registers it before use and removes it before destroying it.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/TargetHighlightBackEnd.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"
#include "QVTQtGUIComponents/QmlBackEnds/QmlGlobalsRelease.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlProperty>
#include <QSignalSpy>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

namespace
{
class TargetHighlightTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        // The border width and corner radii expected below hold for this factor; TearDown()
        // restores the old one.
        cScreenScaling::SetScalingFactor(1.5);
        RegisterTargetHighlightQmlTypes();
        {
            // The lock is held while network objects are made, changed or destroyed. The braces
            // end it before Settle() is called.
            cSyscallPollLocker lock;
            // Both probes take their names before the manager is made, so they are there for it
            // from its start.
            mEngine = std::make_unique<cProbe>(CopyPasteResetProtocol::MANAGER_NAME, 0x10);
            mInterpreter = std::make_unique<cProbe>(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 0x20);
            mManager = MakeNetObject<cUICopyPasteResetManager>();
        }
        // A fatal failure here skips the test body, yet TearDown() still runs; it copes, as
        // clearing the holder and resetting the pointers need nothing from the lines below.
        ASSERT_TRUE(cCoreRunner::Settle());
        cUIManagerHolder::Instance()->SetCopyPasteResetManager(mManager.get());
    }
    void TearDown() override
    {
        // The holder was given a bare pointer, so it has to forget the manager before that is
        // reset.
        cUIManagerHolder::Instance()->SetCopyPasteResetManager(nullptr);
        {
            cSyscallPollLocker lock;
            // Released in reverse order of creation, the manager before the probes it talks to.
            mManager.reset();
            mEngine.reset();
            mInterpreter.reset();
        }
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The pending task as the surface's switch interpreter reports it.
    void Pending(eCopyPasteResetTask task)
    {
        cSyscallPollLocker lock;
        // Called directly on the test's thread, so a connected back end has already changed when
        // this returns.
        mManager->PendingTaskChanged(UBYTE(task));
    }
    // The commands the engine was sent on the next tick; the highlights
    // then hear of the active target.
    std::vector<sReceived> SentOnNextTick()
    {
        // Drops what was received earlier, so that the result holds the commands of this tick
        // alone.
        mEngine->Clear();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(cCoreRunner::Tick());
        // Answers made on another thread wait as queued events for the objects of this one, and
        // are delivered here.
        QCoreApplication::processEvents();
        return mEngine->Received();
    }

    double mFactor = 1.0;
    // Declared ahead of the probes and the manager, so it is constructed before them and destroyed
    // after them.
    cCoreRunner mCore;
    std::unique_ptr<cProbe> mEngine;
    std::unique_ptr<cProbe> mInterpreter;
    tNetObjectPtr<cUICopyPasteResetManager> mManager;
    // The two channels differ only in the strip number, 4 against 5, so a match on type or kind
    // alone would be caught.
    cChannel mChannel{sChannelStripKey{eChannelStripType(1), 4}, cChannel::INPUT_KIND};
    cChannel mOther{sChannelStripKey{eChannelStripType(1), 5}, cChannel::INPUT_KIND};
};

TEST_F(TargetHighlightTest, ColoursFollowTheTaskAndThePress)
{
    cTargetHighlightBackEnd backEnd;
    EXPECT_DOUBLE_EQ(backEnd.GetBorderWidth(), 3.0);
    EXPECT_EQ(backEnd.GetCornerRadius(), 4);
    QSignalSpy colour(&backEnd, &cTargetHighlightBackEnd::colourChanged);
    QSignalSpy border(&backEnd, &cTargetHighlightBackEnd::borderColourChanged);
    backEnd.SetColour(QColor(200, 0, 0));
    EXPECT_EQ(backEnd.GetColour(), QColor(200, 0, 0));
    // Without a highlight the colour and the unhighlighted colour are the same. Highlight and
    // border keep its red, green and blue and differ in alpha: 240 and 255.
    EXPECT_EQ(backEnd.GetUnhighlightedColour(), QColor(200, 0, 0));
    EXPECT_EQ(backEnd.GetHighlightColour(), QColor(200, 0, 0, 240));
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(200, 0, 0, 255));
    // Setting an equal colour again emits nothing, so both counts stay at 1.
    backEnd.SetColour(QColor(200, 0, 0));
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(border.count(), 1);

    // No channel: the look changes, nothing is reported.
    QSignalSpy pressed(&backEnd, &cTargetHighlightBackEnd::MousePressed);
    backEnd.mousePressed();
    EXPECT_EQ(backEnd.GetColour(), QColor(200, 0, 0, 65));
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(200, 0, 0, 255));
    EXPECT_TRUE(backEnd.IsPressed());
    // MousePressed carries a channel's press to the manager, and without a channel there is none
    // to name.
    EXPECT_EQ(pressed.count(), 0);

    backEnd.SetBorderWidth(std::numeric_limits<double>::quiet_NaN());
    QSignalSpy width(&backEnd, &cTargetHighlightBackEnd::borderWidthChanged);
    // NaN compares unequal even to itself, so setting it over NaN still counts as a change. The
    // spy was made after the first NaN, hence 1 and not 2.
    backEnd.SetBorderWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(width.count(), 1);

    QSignalSpy task(&backEnd, &cTargetHighlightBackEnd::pendingTaskChanged);
    // No task is already the state, so this is not a change; copy and back to none are the two
    // counted below.
    backEnd.TaskPendingChanged(CPR_TASK_NONE);
    EXPECT_EQ(task.count(), 0);
    backEnd.TaskPendingChanged(CPR_TASK_COPY);
    backEnd.TaskPendingChanged(CPR_TASK_NONE);
    EXPECT_EQ(task.count(), 2);
    // The press does not outlive the task changes.
    EXPECT_FALSE(backEnd.IsPressed());
}

TEST_F(TargetHighlightTest, HighlightingMatchesTargetAndChannel)
{
    cTargetHighlightBackEnd first;
    cTargetHighlightBackEnd second;
    first.setChannel(&mChannel);
    first.setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    second.setChannel(&mChannel);
    second.setTarget(cTargetHighlightBackEnd::COMPRESSOR_TARGET);
    for (cTargetHighlightBackEnd *b : {&first, &second})
    {
        b->TaskPendingChanged(CPR_TASK_PASTE);
        // Set after the task, because a task change may bring a colour of its own, as the copy
        // task does in the manager test.
        b->SetColour(QColor(0, 0, 200));
    }
    // The target is right but the channel is not, so the colour stays plain.
    first.HighlightIfMatchingTargetAndChannel(CPR_TARGET_GATE, mOther.GetChannelStripKey());
    EXPECT_EQ(first.GetColour(), QColor(0, 0, 200));
    first.HighlightIfMatchingTargetAndChannel(CPR_TARGET_GATE, mChannel.GetChannelStripKey());
    // Here the channel is right, but the report names the gate while this one is the compressor.
    second.HighlightIfMatchingTargetAndChannel(CPR_TARGET_GATE, mChannel.GetChannelStripKey());
    EXPECT_EQ(first.GetColour(), QColor(0, 0, 200, 240));
    EXPECT_EQ(second.GetColour(), QColor(0, 0, 200));
    // The highlight colour became the unhighlighted one: it stays.
    first.HighlightIfMatchingTargetAndChannel(CPR_TARGET_COMPRESSOR, mChannel.GetChannelStripKey());
    EXPECT_EQ(first.GetColour(), QColor(0, 0, 200, 240));

    // Pressed outside a copy task: highlighted whatever the target.
    second.mousePressed();
    // Pressing changes the look as well, so the colour is set afresh to have a known start: alpha
    // 255, then 240 once highlighted.
    second.SetColour(QColor(0, 100, 0));
    second.HighlightIfMatchingTargetAndChannel(CPR_TARGET_GATE, mOther.GetChannelStripKey());
    EXPECT_EQ(second.GetColour(), QColor(0, 100, 0, 240));
}

TEST_F(TargetHighlightTest, VisibilityNeedsPermission)
{
    cTargetHighlightBackEnd backEnd;
    backEnd.setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    QSignalSpy visible(&backEnd, &cTargetHighlightBackEnd::visibleChanged);
    // Permission is checked when showing is asked for, and a refusal emits no change.
    backEnd.SetVisible(true); // no channel: refused
    EXPECT_FALSE(backEnd.GetVisible());
    EXPECT_EQ(visible.count(), 0);

    // This target is not tied to a channel, so it may be shown without one.
    backEnd.setTarget(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET);
    backEnd.SetVisible(true);
    EXPECT_TRUE(backEnd.GetVisible());
    backEnd.SetVisibleIfMatchingTarget(CPR_TARGET_GATE);
    EXPECT_FALSE(backEnd.GetVisible());
    backEnd.SetVisibleIfMatchingTarget(CPR_TARGET_METERING_BALLISTICS);
    EXPECT_TRUE(backEnd.GetVisible());
    backEnd.SetVisible(false);
    // Shown, hidden by another target, shown by its own, hidden again: four changes, with the
    // refusal at the start not among them.
    EXPECT_EQ(visible.count(), 4);

    // A channel without a user profile manager: refused with a trace.
    cTraceCollector traces;
    backEnd.setChannel(&mChannel);
    // With a channel set, the gate's permission comes from a user profile manager, and the fixture
    // registers none.
    backEnd.setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    backEnd.SetVisible(true);
    EXPECT_FALSE(backEnd.GetVisible());
    EXPECT_EQ(traces.Count("UIUserProfileManager = NULL"), 1);
}

TEST_F(TargetHighlightTest, TheManagerDrivesTheBackEndAndTakesItsPresses)
{
    cTraceCollector traces;
    // Empties the holder to see a connection fail with a trace; the manager is put back before the
    // next back end looks for it.
    cUIManagerHolder::Instance()->SetCopyPasteResetManager(nullptr);
    cTargetHighlightBackEnd orphan;
    orphan.connectToUICopyPasteResetManager();
    EXPECT_EQ(traces.Count("Could not get Copy Paste Reset Manager"), 1);
    cUIManagerHolder::Instance()->SetCopyPasteResetManager(mManager.get());

    cTargetHighlightBackEnd backEnd;
    backEnd.setChannel(&mChannel);
    backEnd.setTarget(cTargetHighlightBackEnd::UNDO_STORE_SCENE_TARGET);
    backEnd.connectToUICopyPasteResetManager();
    Pending(CPR_TASK_COPY);
    EXPECT_TRUE(backEnd.GetVisible());
    // Alpha 200 marks a target that is merely offered; it becomes 240 once it is highlighted.
    EXPECT_EQ(backEnd.GetColour(), QColor(46, 204, 113, 200));
    EXPECT_EQ(backEnd.GetIconStyle(), QStringLiteral("COPY_INDICATOR_ICON"));
    EXPECT_EQ(backEnd.GetText(), QStringLiteral("Copy"));
    EXPECT_EQ(backEnd.GetPendingTaskCopy(), cTargetHighlightBackEnd::COPY_TASK);
    backEnd.mousePressed();
    const std::vector<sReceived> sent = SentOnNextTick();
    // Fatal, since sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    // The last two bytes are the strip type 1 and the strip number 4 of mChannel.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{30, 1, 4}));
    EXPECT_EQ(backEnd.GetColour(), QColor(46, 204, 113, 240)); // the manager's answer highlights it
    // The end of the task both hides the highlight and forgets the press, so the next task starts
    // fresh.
    Pending(CPR_TASK_NONE);
    EXPECT_FALSE(backEnd.GetVisible());
    EXPECT_FALSE(backEnd.IsPressed());

    // A back end made while a task is pending shows it at once.
    Pending(CPR_TASK_RESET);
    cTargetHighlightBackEnd late;
    late.setChannel(&mChannel);
    late.setTarget(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET);
    // Connecting also reads the task already pending; waiting for the next change would leave this
    // one hidden.
    late.connectToUICopyPasteResetManager();
    EXPECT_TRUE(late.GetVisible());
    EXPECT_EQ(late.GetPendingTaskCopy(), cTargetHighlightBackEnd::RESET_TASK);
    EXPECT_EQ(late.GetIconStyle(), QStringLiteral("RESET_INDICATOR_ICON"));
}

TEST_F(TargetHighlightTest, TheQmlComponentShowsAndReportsItsTarget)
{
    // Declared before the window, so it is destroyed after the window and its QML objects are
    // gone.
    const cQmlGlobalsRelease globals;
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("import JTQml 1.0\nimport \"qrc:/qml\"\n"
                            "Item { width: 400; height: 400\n"
                            "  property alias highlight: h\n"
                            "  TargetHighlight { id: h; objectName: \"h\"; width: 200; height: 200;\n"
                            "    target: TargetHighlightBackEnd.UNDO_STORE_SCENE_TARGET } }"));
    QQuickItem *highlight = window.Find("h");
    ASSERT_NE(highlight, nullptr);
    auto *backEnd = highlight->property("backEnd").value<cTargetHighlightBackEnd *>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(highlight->property("radius").toDouble(), 5.0);
    EXPECT_FALSE(highlight->isVisible());
    // The item gets a pointer to a fixture member, which outlives the window.
    highlight->setProperty("channel", QVariant::fromValue(&mChannel));

    // The QML item connects its back end by itself: the test makes no connection, yet the task
    // shows the item.
    Pending(CPR_TASK_COPY);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->property("color").value<QColor>(), QColor(46, 204, 113, 200));
    auto *icon = window.Find("targetHighlightIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toUrl().toString(),
              QStringLiteral("image://graphicsfactory/COPY_INDICATOR_ICON"));
    EXPECT_EQ(window.Find("targetHighlightText")->property("text").toString(), QStringLiteral("Copy"));

    // Pressed without releasing: the command is sent on the press, and is read before the release
    // below.
    window.Press(cQmlControlWindow::Centre(highlight));
    EXPECT_EQ(backEnd->GetBorderColour(), QColor(46, 204, 113, 255));
    const std::vector<sReceived> sent = SentOnNextTick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{30, UBYTE(mChannel.GetStripType()),
                                                    mChannel.GetChannelStripKey().mChannelStripNumber}));
    window.Release(cQmlControlWindow::Centre(highlight));

    // The copy task is still pending, so it is this property alone that takes the item off the
    // screen.
    highlight->setProperty("visibleOverride", true);
    EXPECT_FALSE(highlight->isVisible());
    Pending(CPR_TASK_NONE);
    EXPECT_TRUE(icon->property("source").toUrl().isEmpty());
}
// The dispatch thread reports the manager's answers while the GUI thread
// closes the screens whose highlights hear them, as a walk of hostile
// messages does: a closed highlight leaves nothing of its connections
// behind (the leak check at exit finds any), and a highlight still open
// hears the reports.
TEST_F(TargetHighlightTest, HighlightsClosedWhileTheDispatchThreadReportsLeaveNothingBehind)
{
    cTargetHighlightBackEnd open;
    open.setChannel(&mChannel);
    open.setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    open.connectToUICopyPasteResetManager();
    Pending(CPR_TASK_COPY);
    // Fixes the starting alpha of 200, so that 240 at the end can only come from a report. Fatal
    // failures are harmless here, before the thread starts; later, returning with the thread
    // unjoined would end the program.
    ASSERT_EQ(open.GetColour(), QColor(46, 204, 113, 200));

    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    std::thread dispatch([&] {
        // Copy done, the gate of the channel.
        const UBYTE completed[] = {UBYTE(CPR_TASK_COPY), UBYTE(CPR_TARGET_GATE),
                                   UBYTE(mChannel.GetStripType()),
                                   mChannel.GetChannelStripKey().mChannelStripNumber};
        // Built once and sent again on each pass, as its contents do not change.
        cJTNetMessage message(cUICopyPasteResetManager::COMMAND_COMPLETED_LENGTH);
        message.SetLength(cUICopyPasteResetManager::COMMAND_COMPLETED_LENGTH);
        message.mMethod = cUICopyPasteResetManager::PARAM_COMMAND_COMPLETED;
        for (int i = 0; i < cUICopyPasteResetManager::COMMAND_COMPLETED_LENGTH; ++i)
            message.SetDataBufferUBYTE(completed[i], i);
        while (!stop.load())
        {
            // Taken anew for each report and released in between. The count rises after
            // EntrypointMessage() returns, so a counted report has been handled in full.
            cSyscallPollLocker lock;
            mManager->EntrypointMessage(message);
            reports.fetch_add(1);
        }
    });
    // Screens close while reports are made: from the first report on, at
    // least so many of each, within a limit a slow machine keeps to.
    constexpr int SCREENS = 4000;
    constexpr int REPORTS = 4000;
    QElapsedTimer limit;
    limit.start();
    // Waits for the first report so that no screen closes before the thread is at work. The time
    // limit ends the wait if the thread never gets going.
    while (reports.load() == 0 && limit.elapsed() < WaitLimits::ConditionMs())
        std::this_thread::yield();
    const int first = reports.load();
    int screens = 0;
    // Goes on until both numbers are reached: 4000 screens with 2500 reports made is not yet
    // enough.
    while ((screens < SCREENS || reports.load() - first < REPORTS) && limit.elapsed() < WaitLimits::ConditionMs())
    {
        auto closing = std::make_unique<cTargetHighlightBackEnd>();
        closing->setChannel(&mChannel);
        closing->setTarget(cTargetHighlightBackEnd::GATE_TARGET);
        closing->connectToUICopyPasteResetManager();
        // Events are handled for one screen in 50, while that one still exists. The others are
        // destroyed with any reports for them still queued, so both cases occur.
        if (++screens % 50 == 0)
            QCoreApplication::processEvents();
        closing.reset();
    }
    // A report begun after the last screen's highlight showed the task.
    const int atEnd = reports.load();
    // Two more, not one: at a count of 5000, report 5001 may already have been under way, but 5002
    // began after it was read.
    while (reports.load() < atEnd + 2 && limit.elapsed() < WaitLimits::ConditionMs())
        std::this_thread::yield();
    // Must come before join(), as the loop in the thread ends on nothing else.
    stop.store(true);
    dispatch.join();
    // Hands the last queued reports to the highlight still open before its colour is read.
    QCoreApplication::processEvents();
    // Also fails when the time limit cut the loop short, so a run with too little overlap does not
    // pass unnoticed.
    EXPECT_GE(screens, SCREENS);
    EXPECT_GE(reports.load() - first, REPORTS);
    EXPECT_EQ(open.GetColour(), QColor(46, 204, 113, 240));
}
} // namespace

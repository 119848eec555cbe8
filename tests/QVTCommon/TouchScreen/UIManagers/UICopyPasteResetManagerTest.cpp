// The copy/paste/reset status on a running core, linked to stand-ins for
// the surface's switch interpreter and copy/paste/reset manager: it follows
// the pending task with texts, popups and overlay looks, turns presses into
// commands sent on the next tick, reports refusals and completions, and
// drops messages shorter than their format.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetSwitchInterpreter.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UICopyPasteResetManagerTestDetail
{
// Numbers count from zero, so input 5 has number 4. Its type byte is 1, which is why the messages
// for this channel end in 1, 4.
constexpr sChannelStripKey INPUT_5{INPUT_CHANNEL, 4};

class UICopyPasteResetManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The popup signals carry these two types. They must be registered before a spy can record
        // them, and Arg reads them back from the record.
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        {
            cSyscallPollLocker lock;
            mInterpreter = std::make_unique<cProbe>(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 0x20);
            mEngine = std::make_unique<cProbe>(CopyPasteResetProtocol::MANAGER_NAME, 0x10);
            // The manager takes a function that returns the popup proxy. The lambda copies a plain
            // pointer, which stays valid because mPopups is a fixture member and the manager is
            // destroyed in TearDown, before the members are.
            cNotificationPopupProxy *popups = &mPopups;
            mManager = MakeNetObject<cUICopyPasteResetManager>(cUICopyPasteResetManager::OBJECT_NAME, "",
                                                                  [popups] { return popups; });
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents(); // what the links' first values gave
        // Linking may already have left messages in the engine's record. Clearing it lets the
        // tests count from zero.
        mEngine->Clear();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mInterpreter.reset();
        mEngine.reset();
    }

    void Send(cProbe *from, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            // The inner block releases the lock before the core is asked to settle.
            cSyscallPollLocker lock;
            cJTNetMessage change(UWORD(payload.size()));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            from->Publish(parameter, change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // The manager gives its signals on the GUI thread.
        QCoreApplication::processEvents();
    }
    // The interpreter's 0x1018 holds the pending task in one byte. A plain byte is taken instead
    // of the enum, so that a test can also send a value that is no task, such as 9.
    void Pending(UBYTE task) { Send(mInterpreter.get(), 0x1018, {task}); }

    static QString Text(const QSignalSpy &spy, int index) { return spy.at(index).at(0).toString(); }
    // Reads a recorded argument by casting the address of the variant's stored data. Nothing
    // checks the type, so T must be exactly the type that the signal carries at this position;
    // another type would read foreign memory as T.
    template <class T> static T Arg(const QSignalSpy &spy, int index, int argument)
    {
        return *static_cast<const T *>(spy.at(index).at(argument).constData());
    }

    // Declared first, so the core is destroyed after everything that runs on it.
    cCoreRunner mCore;
    cNotificationPopupProxy mPopups;
    std::unique_ptr<cProbe> mInterpreter;
    std::unique_ptr<cProbe> mEngine;
    tNetObjectPtr<cUICopyPasteResetManager> mManager;
};

TEST_F(UICopyPasteResetManagerTest, LinksToTheInterpreterAndTheEngine)
{
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetNumberOfParameters(), 6);
    // Three links lead in. The interpreter's 0x1018 brings the pending task to 0x1001, the
    // engine's 0x1003 brings completions to 0x1002, and its 0x1004 brings statuses to 0x1000.
    EXPECT_EQ(mInterpreter->GetNumberOfInformListItems(0x1018), 1);
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(0x1004), 1);
    // Three links lead out. On the manager these numbers are commands, which reach the engine as
    // 0x1000, 0x1001 and 0x1002; reset, for one, leaves by 0x1005 and arrives at 0x1002. On the
    // engine, 0x1003 and 0x1004 are reports instead, so a number means something only together
    // with its object.
    for (UWORD command : {0x1003, 0x1004, 0x1005})
        EXPECT_EQ(mManager->GetNumberOfInformListItems(command), 1) << command;
    // The pending task comes in at 0x1001. With nobody on its inform list, the manager does not
    // send the task back to the interpreter.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1001), 0) << "not both ways";
}

TEST_F(UICopyPasteResetManagerTest, APendingCopyColoursTheOverlaysAndShowsItsText)
{
    QSignalSpy task(mManager.get(), &cUICopyPasteResetManager::TaskPendingChanged);
    QSignalSpy status(mManager.get(), &cUICopyPasteResetManager::StatusStringChanged);
    QSignalSpy visible(mManager.get(), &cUICopyPasteResetManager::CPRHighlightWidgetsVisible);
    QSignalSpy colour(mManager.get(), &cUICopyPasteResetManager::UpdateWidgetColour);
    QSignalSpy icon(mManager.get(), &cUICopyPasteResetManager::UpdateWidgetIcon);
    QSignalSpy text(mManager.get(), &cUICopyPasteResetManager::UpdateWidgetText);
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);

    Pending(CPR_TASK_COPY);
    EXPECT_EQ(mManager->GetPendingTask(), CPR_TASK_COPY);
    ASSERT_EQ(task.count(), 1);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(Text(status, 0), QStringLiteral("Copy..."));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    // The overlays use the task's colour with an alpha of 200, so what lies under them shows
    // through. The popup for a finished copy has the same colour with 255.
    EXPECT_EQ(colour.at(0).at(0).value<QColor>(), QColor(46, 204, 113, 200));
    EXPECT_EQ(icon.at(0).at(0).toString(), QStringLiteral("COPY_INDICATOR_ICON"));
    EXPECT_EQ(text.at(0).at(0).toString(), QStringLiteral("Copy"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(Text(shown, 0), QStringLiteral("Copy..."));
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(shown, 0, 1), cNotificationPopupProxy::MOMENTARY_PRIORITY);
    // The popup for a pending task keeps the default look. Only a completion brings a colour and a
    // task number of its own.
    EXPECT_EQ(Arg<sNotificationLookAndFeel>(shown, 0, 2), sNotificationLookAndFeel());

    // The same task again: no change announced, but the text, popup and
    // looks go out again.
    Pending(CPR_TASK_COPY);
    EXPECT_EQ(task.count(), 1);
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(colour.count(), 2);

    // Reset: red; no task: transparent, hidden, the popup hidden.
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    // The spy for hidden popups is already in place here, so the single hide counted further down
    // also shows that going from copy to reset replaces the popup without hiding it.
    Pending(CPR_TASK_RESET);
    EXPECT_EQ(colour.last().at(0).value<QColor>(), QColor(255, 20, 50, 200));
    EXPECT_EQ(icon.last().at(0).toString(), QStringLiteral("RESET_INDICATOR_ICON"));
    Pending(CPR_TASK_NONE);
    EXPECT_FALSE(visible.last().at(0).toBool());
    EXPECT_EQ(colour.last().at(0).value<QColor>(), QColor(0, 0, 0, 0));
    EXPECT_TRUE(icon.last().at(0).toString().isEmpty());
    EXPECT_TRUE(text.last().at(0).toString().isEmpty());
    EXPECT_TRUE(Text(status, status.count() - 1).isEmpty());
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(hidden, 0, 0), cNotificationPopupProxy::MOMENTARY_PRIORITY);
    EXPECT_FALSE(hidden.at(0).at(1).toBool()) << "the cache stays";
}

TEST_F(UICopyPasteResetManagerTest, PressesGoToTheEngineOnTheNextTickInOrder)
{
    // No task pending: nothing happens.
    mManager->TargetClicked(CPR_TARGET_GATE, INPUT_5);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mEngine->Received().empty());

    Pending(CPR_TASK_COPY);
    QSignalSpy active(mManager.get(), &cUICopyPasteResetManager::CurrentActiveTarget);
    // Two presses before one tick: both must wait, and both must go out in the order they were
    // made.
    mManager->TargetClicked(CPR_TARGET_GATE, INPUT_5);
    mManager->TargetClicked(CPR_TARGET_COMPRESSOR, sChannelStripKey{STEREO_GROUP_CHANNEL, 1});
    EXPECT_TRUE(mEngine->Received().empty()) << "nothing before the tick";
    ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    const std::vector<sReceived> copies = mEngine->ReceivedWithMethod(0x1000);
    ASSERT_EQ(copies.size(), 2u);
    // The three bytes are target, channel type and channel number. The gate is 12 and input 5 is
    // type 1, number 4; the compressor is 20 and the second stereo group is type 3, number 1.
    EXPECT_EQ(copies[0].mPayload, (std::vector<UBYTE>{12, 1, 4}));
    EXPECT_EQ(copies[1].mPayload, (std::vector<UBYTE>{20, 3, 1}));
    ASSERT_EQ(active.count(), 2);
    EXPECT_EQ(Arg<eCopyPasteResetTarget>(active, 0, 0), CPR_TARGET_GATE);
    EXPECT_EQ(Arg<sChannelStripKey>(active, 0, 1), INPUT_5);

    // Paste and reset go to their own methods; the queue is empty again.
    Pending(CPR_TASK_PASTE);
    // This press is made while paste is pending, and the task changes to reset before the explicit
    // ticks below. It must still reach the engine as a paste, on 0x1001.
    mManager->TargetClicked(CPR_TARGET_GATE, INPUT_5);
    Pending(CPR_TASK_RESET);
    // PerformCommand takes a complete command with its task inside. Metering ballistics belongs to
    // no channel, so the unused key goes with it and becomes the two zeros in {26, 0, 0}.
    mManager->PerformCommand({CPR_TASK_RESET, CPR_TARGET_METERING_BALLISTICS, UNUSED_CHANNEL_KEY});
    ASSERT_TRUE(cCoreRunner::Tick());
    // A command left in the queue would go out again on this second tick, and the exact counts
    // below would then be too high.
    ASSERT_TRUE(cCoreRunner::Tick());
    // The engine's record was not cleared in between, so these are still the two copies from the
    // first part.
    EXPECT_EQ(mEngine->ReceivedWithMethod(0x1000).size(), 2u);
    ASSERT_EQ(mEngine->ReceivedWithMethod(0x1001).size(), 1u);
    ASSERT_EQ(mEngine->ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(mEngine->ReceivedWithMethod(0x1002)[0].mPayload, (std::vector<UBYTE>{26, 0, 0}));

    // A command of no task is refused.
    cTraceCollector traces;
    // Task 4 is one past reset, which is 3, and task 0 is no task. Both ways of giving a command
    // refuse such a value and trace it with its number.
    mManager->PerformCommand({eCopyPasteResetTask(4), CPR_TARGET_GATE, INPUT_5});
    mManager->SendCommand({CPR_TASK_NONE, CPR_TARGET_GATE, INPUT_5});
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(traces.Count("4 is not a valid task"), 1);
    EXPECT_EQ(traces.Count("0 is not a valid task"), 1);
    // Two copies, one paste and one reset make four, so neither refused command got through.
    EXPECT_EQ(mEngine->Received().size(), 4u);
}

TEST_F(UICopyPasteResetManagerTest, ACompletedCopyIsReportedAndPastingShowsOnlyItsTarget)
{
    Pending(CPR_TASK_COPY);
    QSignalSpy status(mManager.get(), &cUICopyPasteResetManager::StatusStringChanged);
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy active(mManager.get(), &cUICopyPasteResetManager::CurrentActiveTarget);
    // A completion is task, target, channel type and channel number, so this says that the gate of
    // input 5 was copied. The text joins the past form of the task to the target's name: "Copied"
    // and "Gate".
    Send(mEngine.get(), 0x1003, {1, 12, 1, 4});
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(Text(status, 0), QStringLiteral("Copied Gate"));
    ASSERT_EQ(shown.count(), 1);
    const auto look = Arg<sNotificationLookAndFeel>(shown, 0, 2);
    EXPECT_EQ(look.mColour, QColor(46, 204, 113, 255));
    EXPECT_EQ(int(look.mTask), 1);
    EXPECT_TRUE(look.mIcon.isEmpty());
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), CPR_TARGET_GATE);
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(Arg<sChannelStripKey>(active, 0, 1), INPUT_5);

    QSignalSpy visible(mManager.get(), &cUICopyPasteResetManager::CPRHighlightWidgetsVisible);
    QSignalSpy copied(mManager.get(), &cUICopyPasteResetManager::MostRecentCopiedTarget);
    QSignalSpy colour(mManager.get(), &cUICopyPasteResetManager::UpdateWidgetColour);
    // Paste after a copy takes another path than copy or reset: the general visibility signal
    // stays silent, and the copied target is announced in its place.
    Pending(CPR_TASK_PASTE);
    EXPECT_EQ(visible.count(), 0) << "only the copied target's overlays show";
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(Arg<eCopyPasteResetTarget>(copied, 0, 0), CPR_TARGET_GATE);
    EXPECT_EQ(colour.last().at(0).value<QColor>(), QColor(0, 174, 239, 200));

    // Other completions are named; a paste does not change the copied target.
    Send(mEngine.get(), 0x1003, {2, 26, 0, 0});
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Pasted Metering Ballistics"));
    EXPECT_EQ(Arg<sNotificationLookAndFeel>(shown, shown.count() - 1, 2).mColour, QColor(0, 174, 239, 255));
    // Target 30 has an empty name, so the text ends with the space after the past form. The
    // comparison is exact and includes that space.
    Send(mEngine.get(), 0x1003, {3, 30, 0, 0});
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Reset "));
    // Target 28 reads as "Dynamics", a name that both dynamics inserts share, so the text does not
    // tell which of the two was reset.
    Send(mEngine.get(), 0x1003, {3, 28, 0, 0});
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Reset Dynamics"));
    // Only task 1, a finished copy, sets this target. The paste of 26 and the resets of 30 and 28
    // have left the gate in place.
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), CPR_TARGET_GATE);
}

TEST_F(UICopyPasteResetManagerTest, RefusalsHaveTheirTexts)
{
    // Some task has to be pending, since refusals are suppressed without one. Which task it is
    // does not matter: the copy and paste refusals below are shown although reset is pending.
    Pending(CPR_TASK_RESET);
    struct sCase
    {
        UBYTE mStatus;
        UBYTE mTarget;
        const char *mText; // null: nothing shown
    };
    // The status picks the text: 1 refuses a copy, 3 a paste and 5 a reset. The target matters
    // only for 5, where 30 has a text of its own. Statuses 0, 2 and 6 show nothing, the last even
    // with target 30.
    const sCase cases[] = {
        {1, 12, "Cannot copy this!"},
        {3, 12, "Cannot paste here!"},
        {5, 30, "Cannot undo Store Scene\n(scene locked / role changed)"},
        {5, 12, "Cannot reset this!"},
        {2, 12, nullptr},
        {0, 12, nullptr},
        {6, 30, nullptr},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mStatus));
        // New spies in every round start at zero, so each case is counted by itself.
        QSignalSpy status(mManager.get(), &cUICopyPasteResetManager::StatusStringChanged);
        QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
        Send(mEngine.get(), 0x1004, {c.mStatus, c.mTarget});
        if (c.mText == nullptr)
        {
            // Zero can be checked at once, because Send has already settled the core and run the
            // queued events.
            EXPECT_EQ(status.count(), 0);
            EXPECT_EQ(shown.count(), 0);
            continue;
        }
        ASSERT_EQ(status.count(), 1);
        EXPECT_EQ(Text(status, 0), QString::fromLatin1(c.mText));
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(shown, 0, 1),
                  cNotificationPopupProxy::MOMENTARY_PRIORITY);
    }
}

TEST_F(UICopyPasteResetManagerTest, NoTaskSuppressesTextsButACopyStillCounts)
{
    Pending(CPR_TASK_COPY);
    Pending(CPR_TASK_NONE);
    // Suppression follows the pending task: it is on after the change to no task and off again as
    // soon as paste is pending below.
    EXPECT_TRUE(mManager->AreStatusPopupsSuppressed());
    QSignalSpy status(mManager.get(), &cUICopyPasteResetManager::StatusStringChanged);
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy active(mManager.get(), &cUICopyPasteResetManager::CurrentActiveTarget);
    // With a task pending this status would show "Cannot copy this!", as the test of the refusals
    // checks.
    Send(mEngine.get(), 0x1004, {1, 12});
    // A copy may finish after the task has been switched off. Its text is held back, but target
    // 20, the compressor, is still remembered and announced as active, so that a later paste knows
    // what was copied.
    Send(mEngine.get(), 0x1003, {1, 20, 1, 0});
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), CPR_TARGET_COMPRESSOR);
    EXPECT_EQ(active.count(), 1);

    Pending(CPR_TASK_PASTE);
    EXPECT_FALSE(mManager->AreStatusPopupsSuppressed());
    // Status 3 has its text again, which proves that the suppression was lifted and not just the
    // flag changed.
    Send(mEngine.get(), 0x1004, {3, 20});
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Cannot paste here!"));
}

TEST_F(UICopyPasteResetManagerTest, NamesOfTargetsAndTasks)
{
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_CHANNEL), QStringLiteral("Channel"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget(3)), QStringLiteral("Ip Direct Out"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget(19)), QStringLiteral("NEQ"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_METERING_BALLISTICS),
              QStringLiteral("Metering Ballistics"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_DYNAMICS_INSERT_A), QStringLiteral("Dynamics"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_DYNAMICS_INSERT_B), QStringLiteral("Dynamics"));
    // An empty name does not by itself mean an unknown target: the undo of a scene store is known
    // and simply has nothing to show.
    EXPECT_TRUE(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_SCENE_STORE_UNDO).isEmpty());
    EXPECT_EQ(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_NEQ_BAND_12_GAIN), QStringLiteral("NEQ Band 12 Gain"));
    // The collector starts here, so the two traces counted below come from 43 and from the value
    // for no target.
    cTraceCollector traces;
    EXPECT_TRUE(cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget(43)).isEmpty());
    EXPECT_TRUE(cUICopyPasteResetManager::GetTargetName(CPR_TARGET_NONE).isEmpty());
    EXPECT_EQ(traces.Count("Unknown target"), 2);

    EXPECT_EQ(cUICopyPasteResetManager::GetTaskNamePresent(CPR_TASK_PASTE), QStringLiteral("Paste"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTaskNamePast(CPR_TASK_PASTE), QStringLiteral("Pasted"));
    EXPECT_EQ(cUICopyPasteResetManager::GetTaskNamePast(CPR_TASK_RESET), QStringLiteral("Reset"));
    EXPECT_TRUE(cUICopyPasteResetManager::GetTaskNamePresent(CPR_TASK_NONE).isEmpty());
    // This is the manager's own method for the command, not the engine's, where a reset arrives at
    // 0x1002. A value that is no task gives 0.
    EXPECT_EQ(cUICopyPasteResetManager::GetMethodFromTask(CPR_TASK_RESET), 0x1005);
    EXPECT_EQ(cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask(7)), 0);
}

TEST_F(UICopyPasteResetManagerTest, ShortMessagesAreDroppedWithATrace)
{
    QSignalSpy task(mManager.get(), &cUICopyPasteResetManager::TaskPendingChanged);
    QSignalSpy status(mManager.get(), &cUICopyPasteResetManager::StatusStringChanged);
    QSignalSpy active(mManager.get(), &cUICopyPasteResetManager::CurrentActiveTarget);
    // Posted straight to the manager's methods, each one byte short: a pending task needs one
    // byte, a status two and a completion four.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), {
                                                                                    {"empty pending task", 0x1001, {}},
                                                                                    {"one-byte status", 0x1000, {1}},
                                                                                    {"three-byte completion", 0x1002, {1, 12, 1}},
                                                                                }));
    // Signals still waiting for the GUI thread have to be given first, or the zero counts would
    // pass whatever the manager did.
    QCoreApplication::processEvents();
    EXPECT_EQ(task.count(), 0);
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(active.count(), 0);
    // The three bytes already name a copy of the gate, with only the channel number missing. The
    // message must not be used in part, so no target is remembered.
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), CPR_TARGET_NONE);
}

TEST_F(UICopyPasteResetManagerTest, AnUnknownTaskIsTracedAndColoursNothing)
{
    cTraceCollector traces;
    QSignalSpy colour(mManager.get(), &cUICopyPasteResetManager::UpdateWidgetColour);
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    // The value 9 matches no task. It gives one trace and hides the popup, as no task would, but
    // sends no overlay colour at all.
    Pending(9);
    EXPECT_EQ(traces.Count("Unknown eCopyPasteResetTask!"), 1);
    EXPECT_EQ(colour.count(), 0);
    EXPECT_EQ(hidden.count(), 1);
    // A press under it is refused, not sent.
    mManager->TargetClicked(CPR_TARGET_GATE, INPUT_5);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mEngine->Received().empty());
}
// With the surface's real switch interpreter in place of the stand-in: its
// Copy switch is the pending task here, and a touch goes to the engine.
TEST(UICopyPasteResetManagerWithInterpreter, TheCopySwitchLightsTheOverlaysAndATouchIsCopied)
{
    cCoreRunner core;
    // The vector owns the objects in the order they were made. The typed pointers below are only
    // for calling them and must not be deleted.
    std::vector<tNetObjectPtr<cNetObject>> objects;
    cProbe *engine = nullptr;
    cCopyPasteResetSwitchInterpreter *interpreter = nullptr;
    cUICopyPasteResetManager *manager = nullptr;
    {
        cSyscallPollLocker lock;
        // The real interpreter works with peers of its own. Probes under the names of the switch
        // manager and the two bank switchers take their places.
        for (const char *peer : {SurfaceObjectNames::SWITCH_MANAGER, BankSwitcherProtocol::LEFT_BANK_SWITCHER,
                                 BankSwitcherProtocol::OBJECT_NAME})
            objects.push_back(MakeNetObject<cProbe>(peer, 0x10));
        // The assignment inside the call keeps a typed pointer, while the vector's entry takes the
        // object into ownership.
        objects.emplace_back(engine = new cProbe(CopyPasteResetProtocol::MANAGER_NAME, 0x10));
        objects.emplace_back(interpreter =
                                 new cCopyPasteResetSwitchInterpreter({BankSwitcherProtocol::LEFT_BANK_SWITCHER}));
        objects.emplace_back(manager = new cUICopyPasteResetManager());
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents(); // what the links' first values gave
    engine->Clear();

    QSignalSpy visible(manager, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible);
    // Value 1 on the Copy switch makes the interpreter publish copy as its pending task, and the
    // link carries it on to the manager. No Settle follows, so the checks rely on Post returning
    // after all of this has been handled.
    ASSERT_TRUE(cCoreRunner::Post(interpreter->GetHandle(), CopyPasteResetProtocol::P_COPY_SWITCH, {1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(manager->GetPendingTask(), CPR_TASK_COPY);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());

    manager->TargetClicked(CPR_TARGET_GATE, INPUT_5);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> copies = engine->ReceivedWithMethod(0x1000);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].mPayload, (std::vector<UBYTE>{12, 1, 4}));

    // Value 0 on the switch takes the pending copy back, and the manager follows to no task.
    ASSERT_TRUE(cCoreRunner::Post(interpreter->GetHandle(), CopyPasteResetProtocol::P_COPY_SWITCH, {0}));
    EXPECT_EQ(manager->GetPendingTask(), CPR_TASK_NONE);
    // The lock is the last local, so it would be released before the vector were destroyed at the
    // end of the function. The objects are therefore removed by hand while it is held, from the
    // back: the manager first, then the interpreter, the engine and the other peers.
    cSyscallPollLocker teardown;
    while (!objects.empty())
        objects.pop_back();
}
} // namespace UICopyPasteResetManagerTestDetail

// The copy/paste/reset and listen overlays rendered offscreen and driven by
// the real UI managers on a running core: they show and colour themselves
// with the pending task or the listen key, light for the target or point
// just acted on, and their presses reach the surface's copy/paste/reset
// manager and the rack's monitor manager (stand-ins here).
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightBackEnd.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"
#include "QVTQtGUIComponents/QmlBackEnds/QmlGlobalsRelease.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace HighlightOverlaysTestDetail
{
// Runs the overlays against two real managers, with recording probes in place of the peers those
// managers talk to. SetUp builds the core's objects under the poll lock and lets the core settle;
// a test then connects its overlays to a manager, posts the peer's message with Deliver and reads
// what the overlay shows. Presses go the other way, from overlay through manager to mEngine or
// mMonitor, where the payload is compared byte by byte. TearDown drops the managers before the
// probes they link to. The fixture leaves the global manager holder without its managers, so a
// test that needs one there has to set it.
class HighlightOverlays : public testing::Test
{
protected:
    void SetUp() override
    {
        // Qt can pass these types through queued signals, and record them in a QSignalSpy, once
        // they are registered under these names.
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        // The overlays' text displays need the fonts.
        cProjectFontManager::Init(1.0f);
        // The parent has to be on show: isVisible() is false for a child of a hidden widget,
        // whatever the child's own state.
        mScreen.resize(400, 300);
        mScreen.show();
        {
            // The net objects are made with the lock held, and the block ends before Settle so
            // that the lock is released by then.
            cSyscallPollLocker lock;
            // The logged-out profile, which holds every permission.
            mProfiles = std::make_unique<cPermissionProfiles>();
            // The peers both managers link to.
            mPeers.push_back(std::make_unique<cProbe>(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 0x20));
            mPeers.push_back(std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x20));
            mPeers.push_back(std::make_unique<cProbe>(SurfaceObjectNames::SWITCH_MANAGER, 0x10));
            mPeers.push_back(std::make_unique<cProbe>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0xE0));
            mEngine = std::make_unique<cProbe>(CopyPasteResetProtocol::MANAGER_NAME, 0x10);
            mMonitor = std::make_unique<cProbe>(MonitorManagerProtocol::OBJECT_NAME, 2);
            mCopyPasteReset = MakeNetObject<cUICopyPasteResetManager>();
            mListen = MakeNetObject<cUIListenManager>(cUIListenManager::OBJECT_NAME, "", "", UBYTE(0), &mPopups);
            // The lookup knows one channel: the key {INPUT_CHANNEL, 6} gives mChannel and other
            // keys give nullptr. It keeps a plain pointer, so mChannel has to live as long as
            // mListen can call it.
            cChannel *channel = &mChannel;
            mListen->SetChannelLookup(
                [channel](const sChannelStripKey &key) { return key == channel->GetChannelStripKey() ? channel : nullptr; });
        }
        // A fatal failure here skips the test body but TearDown still runs, so TearDown has to
        // cope with whatever SetUp managed to build.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        // The holder is a singleton that outlives the fixture. Clearing it before mCopyPasteReset
        // goes keeps a dangling pointer from reaching the next test.
        cUIManagerHolder::Instance()->SetCopyPasteResetManager(nullptr);
        mProfiles.reset();
        cSyscallPollLocker lock;
        // Managers first, then the probes, so that a manager does not lose a peer while it is
        // still alive.
        mListen.reset();
        mCopyPasteReset.reset();
        mMonitor.reset();
        mEngine.reset();
        mPeers.clear();
    }

    // A message to a manager as its peer sends it, then the queued signals.
    void Deliver(cNetObject *to, UWORD method, const std::vector<UBYTE> &payload)
    {
        // A failed ASSERT leaves this helper only; the calling test goes on to its next line.
        ASSERT_TRUE(cCoreRunner::Post(to->GetHandle(), method, payload));
        QCoreApplication::processEvents();
    }
    std::vector<sReceived> EngineOnNextTick()
    {
        // Clearing first means the result holds just what arrives during this tick, so an empty
        // vector shows that nothing was sent. The checks are EXPECT because gtest's ASSERT cannot
        // be used in a function that returns a value.
        mEngine->Clear();
        EXPECT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
        return mEngine->Received();
    }

    cCoreRunner mCore;
    // Overlays made with new belong to this widget and are deleted with it, after TearDown has
    // dropped the managers they were connected to. Members go in reverse order, so mCore, declared
    // first, is destroyed last.
    QWidget mScreen;
    cNotificationPopupProxy mPopups;
    cChannel mChannel{sChannelStripKey{INPUT_CHANNEL, 6}, cChannel::INPUT_KIND};
    std::vector<std::unique_ptr<cProbe>> mPeers;
    std::unique_ptr<cProbe> mEngine;
    std::unique_ptr<cProbe> mMonitor;
    tNetObjectPtr<cUICopyPasteResetManager> mCopyPasteReset;
    tNetObjectPtr<cUIListenManager> mListen;
    std::unique_ptr<cPermissionProfiles> mProfiles;
};

TEST_F(HighlightOverlays, CopyPasteResetOverlaysFollowTheTaskAndSendTheirTarget)
{
    // Metering ballistics and the scene store undo need no permission.
    auto *ballistics = new cCPRHighlightWidget(&mScreen, CPR_TARGET_METERING_BALLISTICS, QString(), QString(),
                                               QColor(0, 0, 0, 0));
    auto *undo = new cCPRHighlightWidget(&mScreen, CPR_TARGET_SCENE_STORE_UNDO, QString(), QString(), QColor(0, 0, 0, 0));
    ballistics->setGeometry(0, 0, 100, 100);
    undo->setGeometry(200, 0, 100, 100);
    // Connecting with no task pending leaves an overlay hidden, as the check below shows.
    mCopyPasteReset->ConnectCPRHighlightWidget(ballistics);
    mCopyPasteReset->ConnectCPRHighlightWidget(undo);
    EXPECT_FALSE(ballistics->isVisible());

    // Method 0x1001 carries the pending task in one byte. Colour, icon and text on the overlay all
    // come from it; the widgets were built with empty texts and a transparent colour.
    Deliver(mCopyPasteReset.get(), 0x1001, {CPR_TASK_COPY});
    EXPECT_TRUE(ballistics->isVisible());
    EXPECT_TRUE(undo->isVisible());
    EXPECT_EQ(ballistics->GetColour(), QColor(46, 204, 113, 200));
    EXPECT_EQ(ballistics->GetIconName(), QStringLiteral("COPY_INDICATOR_ICON"));
    EXPECT_EQ(ballistics->GetText(), QStringLiteral("Copy"));

    QTest::mouseClick(ballistics, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The probe is cleared after the click and still receives the message, so the press reaches
    // the engine with the tick.
    const std::vector<sReceived> sent = EngineOnNextTick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{26, 0, 0}));
    // The test has delivered no answer from the engine: the press by itself lights the pressed
    // overlay and leaves the other one plain.
    EXPECT_TRUE(ballistics->IsHighlighted());
    EXPECT_FALSE(undo->IsHighlighted());

    // The engine copied the ballistics: pasting shows only their overlay.
    Deliver(mCopyPasteReset.get(), 0x1002, {1, 26, 0, 0});
    // The copied targets have to be known before the paste task arrives, because they decide which
    // overlays show. The message above is a 1 followed by the same three bytes the press sent, 26,
    // 0, 0.
    Deliver(mCopyPasteReset.get(), 0x1001, {CPR_TASK_PASTE});
    EXPECT_TRUE(ballistics->isVisible());
    EXPECT_FALSE(undo->isVisible());
    // The hidden overlay takes the paste colour too, so colour follows the task independently of
    // visibility.
    EXPECT_EQ(undo->GetColour(), QColor(0, 174, 239, 200));

    // An overlay made while a task is pending shows it at once.
    Deliver(mCopyPasteReset.get(), 0x1001, {CPR_TASK_RESET});
    // This uses the scene store undo target, which the paste task kept hidden, and connects it
    // with no further message from the engine.
    auto *late = new cCPRHighlightWidget(&mScreen, CPR_TARGET_SCENE_STORE_UNDO, QString(), QString(), QColor(0, 0, 0, 0));
    mCopyPasteReset->ConnectCPRHighlightWidget(late);
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(late->GetColour(), QColor(255, 20, 50, 200));
    EXPECT_EQ(late->GetText(), QStringLiteral("Reset"));

    Deliver(mCopyPasteReset.get(), 0x1001, {CPR_TASK_NONE});
    for (cCPRHighlightWidget *overlay : {ballistics, undo, late})
        EXPECT_FALSE(overlay->isVisible());
    // No task: a press sends nothing.
    ballistics->show();
    // The overlay was shown by hand, since with no task the manager hides it and there would be
    // nothing to press.
    QTest::mouseClick(ballistics, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(EngineOnNextTick().empty());
}

TEST_F(HighlightOverlays, AnOverlayFindsTheHoldersManager)
{
    cTraceCollector traces;
    // On the stack although it has a parent: it is destroyed at the end of the test, before
    // mScreen, and takes itself off the parent's list of children.
    cCPRHighlightWidget overlay(&mScreen, CPR_TARGET_METERING_BALLISTICS, QString(), QString(), QColor(0, 0, 0, 0));
    overlay.ConnectToCopyPasteResetManager();
    EXPECT_EQ(traces.Count("Could not get Copy Paste Reset Manager"), 1);
    // From here the holder has a manager, so the same call that just failed with a trace now
    // connects. TearDown takes the pointer out again.
    cUIManagerHolder::Instance()->SetCopyPasteResetManager(mCopyPasteReset.get());
    overlay.ConnectToCopyPasteResetManager();
    Deliver(mCopyPasteReset.get(), 0x1001, {CPR_TASK_RESET});
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(HighlightOverlays, ListenOverlaysShowWithTheKeyAndListenWherePressed)
{
    auto *gate = new cListenHighlightWidget(&mScreen, MONITOR_GATE, QStringLiteral("Listen"));
    // Built with MONITOR_OFF and given its point and dynamics unit afterwards, which has to work
    // as well as naming the point in the constructor.
    auto *band = new cListenHighlightWidget(&mScreen, MONITOR_OFF, QStringLiteral("Listen"));
    band->SetMonitorSourcePoint(MONITOR_MBC_BAND_3);
    band->SetDynamicsUnit(2, false);
    gate->setGeometry(0, 0, 100, 100);
    band->setGeometry(200, 0, 100, 100);
    mListen->ConnectListenHighlightWidget(gate);
    mListen->ConnectListenHighlightWidget(band);
    // The manager passes the channel on to the overlays connected to it, so this comes after both
    // connections.
    mListen->ChannelChanged(&mChannel);
    EXPECT_EQ(gate->GetChannel(), &mChannel);
    EXPECT_FALSE(gate->isVisible());

    // The spy has to exist before the listen key goes on, or the prompt would be missed.
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    Deliver(mListen.get(), 0x1002, {1});
    EXPECT_TRUE(gate->isVisible());
    EXPECT_TRUE(band->isVisible());
    // Events run once more so that a second prompt still in the queue would be counted.
    QCoreApplication::processEvents();
    ASSERT_GE(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Touch highlighted area to listen..."));
    EXPECT_EQ(shown.count(), 1) << "one prompt for both overlays";

    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    // The monitor probe is not cleared in this test, so its list grows: the gate's press is entry
    // 0 and the band's press, further down, is entry 1.
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{6, 0, 6, 6}));
    EXPECT_TRUE(gate->IsHighlighted());
    EXPECT_FALSE(band->IsHighlighted());

    QTest::mouseClick(band, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 2u);
    // A point in a dynamics unit is sent as three bytes, the unit 2 given above among them, where
    // the gate's message had four.
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[1].mPayload, (std::vector<UBYTE>{18, 2, 2}));
    EXPECT_TRUE(band->IsHighlighted());
    EXPECT_FALSE(gate->IsHighlighted());

    // A new overlay is brought up to date at once.
    auto *late = new cListenHighlightWidget(&mScreen, MONITOR_MBC_BAND_3, QStringLiteral("Listen"));
    // Same point and unit as the band being listened to, so connecting has to both show and
    // highlight it without a new message.
    late->SetDynamicsUnit(2, false);
    mListen->ConnectListenHighlightWidget(late);
    EXPECT_TRUE(late->isVisible());
    EXPECT_TRUE(late->IsHighlighted());

    Deliver(mListen.get(), 0x1002, {0});
    EXPECT_FALSE(gate->isVisible());
    // The overlay being listened to stays until the rack reports the
    // listen point gone.
    EXPECT_TRUE(late->isVisible());
    // Method 0x1000 reports the listen point; MONITOR_OFF ends the highlight that kept the overlay
    // up after the key went off.
    Deliver(mListen.get(), 0x1000, {MONITOR_OFF});
    EXPECT_FALSE(late->isVisible());
}

TEST_F(HighlightOverlays, AListenBackEndFollowsTheManager)
{
    cListenHighlightBackEnd backEnd;
    // The back end gets its channel and point directly here, with no ChannelChanged from the
    // manager.
    backEnd.setChannel(&mChannel);
    backEnd.setSourcePoint(MONITOR_PEQ);
    QSignalSpy visible(&backEnd, &cListenHighlightBackEnd::visibleChanged);
    mListen->ConnectListenHighlightBackEnd(&backEnd);
    EXPECT_FALSE(backEnd.GetVisible());
    Deliver(mListen.get(), 0x1002, {1});
    EXPECT_TRUE(backEnd.GetVisible());
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 200));

    backEnd.mousePressed();
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{8, 0, 6, 6}));
    EXPECT_TRUE(backEnd.IsHighlighted());
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 40));
    // Highlighted: presses do nothing.
    backEnd.mousePressed();
    // Settling gives a message sent by mistake time to arrive; without it the unchanged count
    // would prove nothing.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);

    cTraceCollector traces;
    backEnd.connectToUIListenManager();
    EXPECT_EQ(traces.Count("Could not get Listen Manager"), 1) << "the holder made none here";
}

TEST_F(HighlightOverlays, TheListenComponentBuildsOnTheSharedEngineAndShowsTheListenMark)
{
    // The types have to be registered before Load, since the QML text uses them.
    RegisterListenHighlightQmlTypes();
    // Declared before the window and so destroyed after it; keep this order.
    const cQmlGlobalsRelease globals;
    // The collector has to be in place before Load, because the trace comes while the component
    // completes.
    cTraceCollector traces;
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("import JTQml 1.0\nimport \"qrc:/qml\"\n"
                            "Item { width: 400; height: 400\n"
                            "  ListenHighlight { id: h; objectName: \"h\"; width: 200; height: 200 } }"));
    QQuickItem *highlight = window.Find("h");
    ASSERT_NE(highlight, nullptr);
    // Completing the component asks the holder for its listen manager,
    // which this fixture keeps to itself.
    EXPECT_EQ(traces.Count("Could not get Listen Manager"), 1);
    auto *backEnd = highlight->property("backEnd").value<cListenHighlightBackEnd *>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(highlight->property("radius").toDouble(), 5.0);
    EXPECT_FALSE(highlight->isVisible()) << "listen is off";
    highlight->setProperty("channel", QVariant::fromValue(&mChannel));
    highlight->setProperty("sourcePoint", int(MONITOR_PEQ));
    // With no manager in the holder the component is left unconnected, so the test links its back
    // end to the fixture's manager by hand.
    mListen->ConnectListenHighlightBackEnd(backEnd);

    Deliver(mListen.get(), 0x1002, {1});
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->property("color").value<QColor>(), QColor(255, 180, 50, 200));
    auto *text = window.Find("listenHighlightText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Listen"));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_TRUE(text->isVisible());
    auto *icon = window.Find("listenHighlightIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toUrl().toString(),
              QStringLiteral("image://graphicsfactory/LISTEN_INDICATOR_ICON"));

    // A touch sends the point to the listen bus, and the mark turns faint
    // without its text and icon.
    window.Press(cQmlControlWindow::Centre(highlight));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{8, 0, 6, 6}));
    // The message was checked before this release, so it is the press that sends it.
    window.Release(cQmlControlWindow::Centre(highlight));
    EXPECT_EQ(highlight->property("color").value<QColor>(), QColor(255, 180, 50, 40));
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(icon->isVisible());

    // Setting visibleOverride to true hides the mark, even while it is highlighted.
    highlight->setProperty("visibleOverride", true);
    EXPECT_FALSE(highlight->isVisible());
}
} // namespace HighlightOverlaysTestDetail

/*
 * Checks the texts, LED styles, highlights and links that one surface strip derives from its
 * drivers, its channel and state held elsewhere. The fixture builds a back end and a strip on top
 * of it, and the tests write driver values or attach a channel and then read the strip's getters.
 * The rotary function comes from the back end, while the type and the value come from the strip.
 * The current mix channel, the routing and the socket proxies are reached through one global
 * holder, so what a test puts there has to be taken out again.
 */
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "Support/TraceCollector.h"

#include <QSettings>
#include <QTemporaryDir>

namespace
{
class SurfaceQmlStripTest : public cDriverCoreTest
{
protected:
    void SetUp() override
    {
        cDriverCoreTest::SetUp();
        // The path must be set before the back end is built, because QSettings applies it only to
        // objects created afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        cQmlAssignmentsUtility::ResetDelayedAssignments();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>(nullptr, &mNoBanks);
        // The strip is handed a plain pointer to the back end, so the back end must outlive it;
        // TearDown resets the strip first for that reason.
        mStrip = std::make_unique<cSurfaceQmlStrip>(5, 1, 4, mBackEnd.get());
        cUIManagerHolder::Instance()->SetRoutingManager(&mRouting);
    }
    void TearDown() override
    {
        // The holder outlives the fixture, so its pointers are cleared before the routing member
        // is destroyed.
        cUIManagerHolder::Instance()->SetCurrentMixChannel(nullptr);
        cUIManagerHolder::Instance()->SetRoutingManager(nullptr);
        mStrip.reset();
        mBackEnd.reset();
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cDriverCoreTest::TearDown();
    }

    // Sets the three inputs of the rotary text: the function picks the entry in the strip's driver
    // list, the type decides how its value is written, and the value goes to that entry as if from
    // the network. The function must be a valid index of that list.
    void SetRotary(int function, int type, int value)
    {
        mBackEnd->GetRotaryFunctionDriver()->SetValue(function);
        mStrip->GetCurrentRotaryTypeDriver()->WriteSwitch(UBYTE(type));
        mStrip->GetRotaryDriverList()->at(function)->SetNetworkValue(value);
    }

    QTemporaryDir mSettingsFolder;
    cSurfaceHardwareDiscoveryBase mNoBanks;
    cRoutingManager mRouting;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cSurfaceQmlStrip> mStrip;
};

TEST_F(SurfaceQmlStripTest, PanDivergenceAndWidthTexts)
{
    // Pan values run from 0 to 74 with the centre at 37, and the text gives the distance from it:
    // 0 is 37 to the left, 74 is 37 to the right. Divergence is the share of the full range, so 37
    // of 74 is 50 %.
    const struct
    {
        int mValue;
        const char *mPan;
        const char *mFrontRear;
        const char *mDivergence;
    } rows[] = {{0, "L 37", "F 37", "0 %"}, {37, "0", "0", "50 %"}, {74, "R 37", "R 37", "100 %"}};
    for (const auto &row : rows)
    {
        EXPECT_EQ(cSurfaceQmlStrip::GetPanString(row.mValue), QString(row.mPan)) << row.mValue;
        EXPECT_EQ(cSurfaceQmlStrip::GetFrontRearPanString(row.mValue), QString(row.mFrontRear)) << row.mValue;
        EXPECT_EQ(cSurfaceQmlStrip::GetDivergenceString(row.mValue), QString(row.mDivergence)) << row.mValue;
    }
    EXPECT_EQ(cSurfaceQmlStrip::GetStereoWidthString(80), QString("80 %"));
}

TEST_F(SurfaceQmlStripTest, RotaryValueByFunctionAndType)
{
    SetRotary(0, 0, 32768);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString()) << "type 0 shows nothing";

    // For this type 32768 stands for 0 dB and 256 steps make one dB, so 32768 + 2560 reads as 10
    // dB.
    SetRotary(0, 1, 32768 + 10 * 256);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString("10 dB"));
    mStrip->GetPadSwitchDriver()->WriteSwitch(1);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString("-10 dB")) << "the pad takes 20 dB off";

    // 30 lies 7 below the centre of 37, hence L 7.
    SetRotary(1, 4, 30);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString("L 7"));
    // The pad is still on from the step above, yet the text is 0.0 dB, so the 20 dB shift does not
    // apply to type 9.
    SetRotary(6, 9, 32768);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString("0.0 dB"));

    cTraceCollector traces;
    SetRotary(0, 3, 32768);
    EXPECT_EQ(mStrip->GetRotaryValue(), QString());
    EXPECT_EQ(traces.Count("Unexpected rotary type"), 1);
    // 15 is the first type past the named ones and gives an empty text with a trace; 14, tried
    // next, is the last that has a name.
    mStrip->GetCurrentRotaryTypeDriver()->WriteSwitch(15);
    EXPECT_EQ(mStrip->GetCurrentRotaryFunctionText(), QString());
    EXPECT_EQ(traces.Count("Rotary type out of range"), 1);
    mStrip->GetCurrentRotaryTypeDriver()->WriteSwitch(14);
    EXPECT_EQ(mStrip->GetCurrentRotaryFunctionText(), QString("Stereo Width"));
}

TEST_F(SurfaceQmlStripTest, LedStylesAndStereo)
{
    // The index works as a bit mask of red 1, green 2 and blue 4: 3 is red and green, so yellow,
    // and 6 is green and blue, so cyan. The ninth entry covers 8, which lies past the mask and
    // falls back to black.
    const char *styles[] = {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE", "BLACK"};
    for (int colour = 0; colour <= 8; ++colour)
    {
        mStrip->GetRotaryLEDDriver()->WriteSwitch(UBYTE(colour));
        EXPECT_EQ(mStrip->GetRotaryLEDStyle(), QString(styles[colour])) << colour;
    }
    cChannel left(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    left.SetStereo(true, true);
    mStrip->SetChannel(&left);
    EXPECT_TRUE(mStrip->GetShowStereo());
    // The channel is not set again, so the strip has to pick up the change from the channel it
    // already holds. Of a stereo pair, just the half with the second flag true shows the stereo
    // mark.
    left.SetStereo(true, false);
    EXPECT_FALSE(mStrip->GetShowStereo());
    // The strip outlives this local channel and must let go of it before the test returns.
    mStrip->SetChannel(nullptr);
}

TEST_F(SurfaceQmlStripTest, SendHighlightsFollowTheRoutingAndNeverOnAMain)
{
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    cChannel aux(sChannelStripKey{MONO_AUX_CHANNEL, 0}, cChannel::MIX_KIND);
    cChannel main(sChannelStripKey{MAIN_CHANNEL, 0}, cChannel::MIX_KIND);
    // The routing table gives an input both an aux send and a main send.
    ASSERT_NE(mRouting.GetRoutingInfo(&input, &aux).mSendLevelBlock, 0);
    // Without this send the highlights below would be off for lack of a route, and the test would
    // say nothing about mains.
    ASSERT_NE(mRouting.GetRoutingInfo(&input, &main).mSendLevelBlock, 0);
    mStrip->SetChannel(&input);

    cUIManagerHolder::Instance()->SetCurrentMixChannel(&aux);
    EXPECT_TRUE(mStrip->GetHighlightLevel());
    EXPECT_TRUE(mStrip->GetHighlightPrePostOn());
    cUIManagerHolder::Instance()->SetCurrentMixChannel(&main);
    EXPECT_FALSE(mStrip->GetHighlightLevel());
    EXPECT_FALSE(mStrip->GetHighlightPrePostOn());
    mStrip->SetChannel(nullptr);
}
TEST_F(SurfaceQmlStripTest, PadKeyFollowsThePreampOfTheChannelsSocket)
{
    cProbe *socket = nullptr;
    {
        cSyscallPollLocker lock;
        socket = new cProbe("RirizOdu Analogue Input, Number 01", 8);
    }
    // The socket model without switch drivers: only the pad link is tested.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    cSocketManager sockets;
    cSocketProxyManager proxies(&sockets, ZORVANE_NOT_CONNECTED);
    // The factory is static, so it is emptied again once both managers are built, to keep it from
    // reaching other tests.
    cSocketSwitchDriver::SetFactory({});
    // A patch point's parent is its socket: rack local input 1.
    QObject sendPoint(sockets.GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0));
    cUIManagerHolder::Instance()->SetSocketProxyManager(&proxies);
    // The strip's surface links have no surface here; the pad link goes at once.
    cQmlAssignmentsUtility::mDelayedAssignments.clear();
    // The queue is cleared first, or this call would try to make the strip's own links to surface
    // objects that do not exist here.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();

    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    // The source is set before the strip gets the channel, so the socket to link to is already
    // known when the channel is attached.
    input.SetInputSource(&sendPoint);
    mStrip->SetChannel(&input);
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(socket->GetNumberOfInformListItems(cSocketProxy::M_SOCKET_PREAMP_PAD), 1);
    }
    ASSERT_EQ(socket->mSyncs.size(), 1u) << "the pad state is asked for at once";

    cChannel fxReturn(sChannelStripKey{FX_RETURN_CHANNEL, 0}, cChannel::FX_RETURN_KIND);
    // The same patch point is used as before, so the channel kind is the one thing that can make
    // the link go away.
    fxReturn.SetInputSource(&sendPoint);
    mStrip->SetChannel(&fxReturn); // no preamp: the link goes
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(socket->GetNumberOfInformListItems(cSocketProxy::M_SOCKET_PREAMP_PAD), 0);
    }
    // The strip, the holder and the delayed assignments are put back while the local channels and
    // managers still exist, since all three outlive them.
    mStrip->SetChannel(nullptr);
    cUIManagerHolder::Instance()->SetSocketProxyManager(nullptr);
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    cSyscallPollLocker lock;
    delete socket;
}
} // namespace

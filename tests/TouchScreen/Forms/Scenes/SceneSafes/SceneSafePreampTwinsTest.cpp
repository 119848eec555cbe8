// Channel preamp cells that follow the cell of the socket feeding the
// channel, over the real patch model: points, channels and their proxies,
// sockets and their proxies. The safes cells are filed as the inputs' and
// sockets' areas file them; the patching, the pairing of inputs and the
// sockets' presence are changed the way the rack's reports change them.
#include "SafesRackRig.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace SceneSafePreampTwinsTest
{
// Inputs 5 and 6 (4 and 5 from 0) are a stereo pair.
sInputConfigurationSettings PairedInputs()
{
    sInputConfigurationSettings input;
    input.mStereo[2] = 1;
    return input;
}

typedef cSceneSafeCellImpl<eInputSafeColumnType, eInputSafeRowType> tInputCell;
typedef cSceneSafeCellImpl<eSocketSafeColumnType, eSocketSafeRowType> tSocketCell;

class SceneSafePreampTwins : public testing::Test
{
protected:
    void SetUp() override
    {
        mMixer = MakeMixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 0);
        mRig = std::make_unique<cSafesRackRig>(mMixer, PairedInputs());
        mManager.MixerConfigChanged(mMixer);
        QCoreApplication::processEvents();
        // The inputs' rows 1 to 7 and the rack's first eight sockets.
        for (UBYTE input = 0; input < 7; ++input)
            for (eInputSafeColumnType column : {INPUT_COL_PREAMP_LEFT, INPUT_COL_PREAMP_RIGHT, INPUT_COL_STEREO_IMAGE})
                mManager.RegisterCell(column, 0, GetInputRowGrouping(input), input,
                                      new tInputCell(nullptr, nullptr, true, &mOwner));
        for (UBYTE socket = 0; socket < 8; ++socket)
            mManager.RegisterCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, socket,
                                  new tSocketCell(nullptr, nullptr, true, &mOwner));
        for (UBYTE socket = 0; socket < 8; ++socket)
            mManager.RegisterCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_PX12_SLOT_1, socket,
                                  new tSocketCell(nullptr, nullptr, true, &mOwner));
    }
    void TearDown() override
    {
        mRig.reset();
        mCore.reset();
    }
    // The input's feed from a socket of the rack's own, or of its first
    // remote I/O box link.
    void Patch(int input, eAudioSourceType source, int socket) { mRig->Patch(input, source, socket); }
    void Twin() { mManager.SetDynamicTwins(*mRig->mProxies, *mRig->mSocketProxies); }
    cSceneSafeCell *Preamp(UBYTE input) const
    {
        return mManager.GetCell(INPUT_COL_PREAMP_LEFT, 0, GetInputRowGrouping(input), input);
    }
    cSceneSafeCell *RightPreamp(UBYTE input) const
    {
        return mManager.GetCell(INPUT_COL_PREAMP_RIGHT, 0, GetInputRowGrouping(input), input);
    }
    cSceneSafeCell *Image(UBYTE input) const
    {
        return mManager.GetCell(INPUT_COL_STEREO_IMAGE, 0, GetInputRowGrouping(input), input);
    }
    cSceneSafeCell *RackSocket(UBYTE socket) const
    {
        return mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, socket);
    }
    cSocket *RackInput(int socket) const
    {
        return mRig->mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(socket);
    }
    cChannelProxy *InputProxy(int input) const { return mRig->mProxies->GetProxies(INPUT_CHANNEL).At(input); }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    sMixerConfigurationSettings mMixer;
    std::unique_ptr<cSafesRackRig> mRig;
    QObject mOwner;
    cUISceneSafeManager mManager{nullptr};
};

TEST_F(SceneSafePreampTwins, AMonoInputsPreampFollowsItsSocketAndItHasNoRightPreampOrImage)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    ASSERT_NE(mRig->mChannels->GetAllInputChannels()[3]->GetPreampSocket(), nullptr);
    Twin();
    EXPECT_EQ(Preamp(3)->uniqueTwin(), RackSocket(2));
    EXPECT_TRUE(RackSocket(2)->twins().contains(Preamp(3)));
    EXPECT_TRUE(Preamp(3)->exists());
    EXPECT_FALSE(RightPreamp(3)->exists());
    EXPECT_EQ(RightPreamp(3)->uniqueTwin(), nullptr);
    EXPECT_FALSE(Image(3)->exists());

    RackSocket(2)->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(Preamp(3)->onGS(), cSceneSafeNode::On);
    Preamp(3)->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(RackSocket(2)->onRF(), cSceneSafeNode::On);
}

TEST_F(SceneSafePreampTwins, AStereoPairsRowShowsBothSocketsAndItsImage)
{
    Patch(4, SOURCE_STAGEBOX_INPUT, 4);
    Patch(5, SOURCE_STAGEBOX_INPUT, 5);
    ASSERT_TRUE(InputProxy(4)->IsStereo());
    ASSERT_FALSE(InputProxy(5)->IsLeftHandSide());
    ASSERT_NE(InputProxy(5)->GetPreampSocket(), nullptr);
    const cSocket *right = InputProxy(5)->GetPreampSocket()->GetRealSocket();
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->GetLocation(), cSocket::LOC_VODAZUV_LOCAL);
    const UBYTE rightSocket = UBYTE(right->GetSocketIndex());
    Twin();
    EXPECT_EQ(Preamp(4)->uniqueTwin(), RackSocket(4));
    EXPECT_EQ(RightPreamp(4)->uniqueTwin(), RackSocket(rightSocket));
    EXPECT_TRUE(RightPreamp(4)->exists());
    EXPECT_TRUE(Image(4)->exists());
    EXPECT_FALSE(Image(5)->exists());
    RackSocket(rightSocket)->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(RightPreamp(4)->onUF(), cSceneSafeNode::On);
    EXPECT_EQ(Preamp(4)->onUF(), cSceneSafeNode::Off);
}

TEST_F(SceneSafePreampTwins, TwoChannelsOnOneSocketFollowItAndEachOther)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Patch(6, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    EXPECT_EQ(RackSocket(2)->twins().size(), 2);
    Preamp(3)->setOnRoF(cSceneSafeNode::On);
    EXPECT_EQ(RackSocket(2)->onRoF(), cSceneSafeNode::On);
    EXPECT_EQ(Preamp(6)->onRoF(), cSceneSafeNode::On);
    RackSocket(2)->setOnRoF(cSceneSafeNode::Off);
    EXPECT_EQ(Preamp(3)->onRoF(), cSceneSafeNode::Off);
    EXPECT_EQ(Preamp(6)->onRoF(), cSceneSafeNode::Off);
}

TEST_F(SceneSafePreampTwins, PairingTakesTheSocketsFlagsInTurn)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    RackSocket(2)->setOnRF(cSceneSafeNode::On);
    RackSocket(2)->setOnGS(cSceneSafeNode::On);
    RackSocket(2)->setOnUF(cSceneSafeNode::On);
    RackSocket(2)->setOnRoF(cSceneSafeNode::On);
    QStringList order;
    cSceneSafeCell *preamp = Preamp(3);
    QObject::connect(preamp, &cSceneSafeNode::onRFChanged, [&] { order << "RF"; });
    QObject::connect(preamp, &cSceneSafeNode::onGSChanged, [&] { order << "GS"; });
    QObject::connect(preamp, &cSceneSafeNode::onUFChanged, [&] { order << "UF"; });
    QObject::connect(preamp, &cSceneSafeNode::onRoFChanged, [&] { order << "RoF"; });
    Twin();
    EXPECT_EQ(order, (QStringList{"RF", "GS", "UF", "RoF"}));
    order.clear();
    Twin();
    EXPECT_TRUE(order.isEmpty()) << "already the socket's";
}

// The socket's values win over what the channel's cell held, and a channel
// re-patched follows its new socket at once.
TEST_F(SceneSafePreampTwins, RepatchingMovesTheCellToItsNewSocketAtOnce)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    RackSocket(7)->setOnGS(cSceneSafeNode::On);
    Patch(3, SOURCE_STAGEBOX_INPUT, 7);
    EXPECT_EQ(Preamp(3)->uniqueTwin(), RackSocket(7));
    EXPECT_FALSE(RackSocket(2)->twins().contains(Preamp(3)));
    EXPECT_TRUE(RackSocket(7)->twins().contains(Preamp(3)));
    EXPECT_EQ(Preamp(3)->onGS(), cSceneSafeNode::On);
    RackSocket(2)->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(Preamp(3)->onRF(), cSceneSafeNode::Off) << "the old socket no longer reaches it";
}

// A socket that has gone has no preamp: the channel's cell neither exists
// nor follows it, and patching from a socket that has one brings the cell
// back with that socket's flags.
TEST_F(SceneSafePreampTwins, ASocketWithoutAPreampLeavesTheChannelsCellUnpairedAndAbsent)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    RackInput(2)->setExists(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Preamp(3)->exists());
    EXPECT_EQ(Preamp(3)->uniqueTwin(), nullptr);
    EXPECT_FALSE(RackSocket(2)->twins().contains(Preamp(3)));
    EXPECT_TRUE(RackSocket(2)->exists()) << "the channel's cell does not reach the socket's";

    RackSocket(1)->setOnRoF(cSceneSafeNode::On);
    Patch(3, SOURCE_STAGEBOX_INPUT, 1);
    EXPECT_TRUE(Preamp(3)->exists());
    EXPECT_EQ(Preamp(3)->uniqueTwin(), RackSocket(1));
    EXPECT_EQ(Preamp(3)->onRoF(), cSceneSafeNode::On);
}

// A remote I/O box socket's cell exists while the socket has a preamp, and
// the channel's cell with it; the socket's own reports bring both back.
TEST_F(SceneSafePreampTwins, ARemoteBoxSocketsCellFollowsItsPresence)
{
    cSocket *remote = mRig->mSockets->GetInputSockets(cSocket::LOC_VODAZUV_STROND_12).at(3);
    ASSERT_FALSE(remote->Exists()) << "a remote box's socket is there once the box says so";
    Patch(3, SOURCE_STROND_1_INPUT, 3);
    ASSERT_NE(InputProxy(3)->GetPreampSocket(), nullptr);
    Twin();
    cSceneSafeCell *socket = mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_PX12_SLOT_1, 3);
    EXPECT_FALSE(socket->exists());
    EXPECT_EQ(Preamp(3)->uniqueTwin(), socket);
    EXPECT_FALSE(Preamp(3)->exists());

    remote->setExists(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(socket->exists());
    EXPECT_TRUE(Preamp(3)->exists());
    socket->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(Preamp(3)->onGS(), cSceneSafeNode::On);
}

// A socket whose area has no cell for it (the rack's ninth socket here):
// the channel's cell is let go of the socket it followed before, whose cell
// keeps its existence.
TEST_F(SceneSafePreampTwins, ASocketWithoutACellLetsTheChannelsCellGoOfItsOldSocket)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    ASSERT_EQ(Preamp(3)->uniqueTwin(), RackSocket(2));
    Patch(3, SOURCE_STAGEBOX_INPUT, 8);
    ASSERT_EQ(mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, 8), nullptr);
    EXPECT_EQ(Preamp(3)->uniqueTwin(), nullptr);
    EXPECT_FALSE(Preamp(3)->exists());
    EXPECT_FALSE(RackSocket(2)->twins().contains(Preamp(3)));
    EXPECT_TRUE(RackSocket(2)->exists());
}

// A socket a channel's preamp safe cannot follow: the surface's own digital
// inputs, and an I/O port's inputs on a card that is neither a Dante card
// nor a remote I/O box link, even where they carry a converter bypass.
TEST_F(SceneSafePreampTwins, SocketsAChannelCannotFollowLeaveItsCellUnpairedAndAbsent)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    ASSERT_EQ(Preamp(3)->uniqueTwin(), RackSocket(2));

    mRig->mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).at(8)->setExists(true);
    cSocketProxy *digital = mRig->mSocketProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)->At(8);
    ASSERT_TRUE(digital->HasSRCBypass());
    ASSERT_TRUE(digital->IsSurfaceLocalDigitalSocket());
    mManager.PairPreampWithChannel(digital, Preamp(3));
    EXPECT_EQ(Preamp(3)->uniqueTwin(), nullptr);
    EXPECT_FALSE(Preamp(3)->exists());
    EXPECT_FALSE(RackSocket(2)->twins().contains(Preamp(3)));
    EXPECT_TRUE(RackSocket(2)->exists()) << "the channel's cell does not reach the socket's";

    // Rack I/O port A; while no card is known its sockets count as a remote
    // box's, which a channel follows.
    auto *portCell = new tSocketCell(nullptr, nullptr, true, &mOwner);
    mManager.RegisterCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_IO_PORT_1, 0, portCell);
    cSocketProxy *port = mRig->mSocketProxies->GetInputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(0);
    mManager.PairPreampWithChannel(port, Preamp(3));
    EXPECT_EQ(Preamp(3)->uniqueTwin(), portCell);

    std::unique_ptr<cListener> rack;
    std::unique_ptr<cListener> surface;
    tNetObjectPtr<cUIOptionCardManager> cards;
    {
        cSyscallPollLocker lock;
        rack.reset(new cListener(OptionCardProtocol::RACK_DISCOVERY_NAME, 1));
        surface.reset(new cListener(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1));
        cards.reset(new cUIOptionCardManager);
    }
    cUIManagerHolder::Instance()->SetSocketManager(mRig->mSockets.get());
    cUIManagerHolder::Instance()->SetOptionCardManager(cards.get());
    cards->OptionCardIDReceived(0, 29); // two AES inputs
    QCoreApplication::processEvents();
    ASSERT_TRUE(port->HasSRCBypass());
    ASSERT_FALSE(port->IsStrondSocket());
    ASSERT_FALSE(port->IsDanteSocket());
    mManager.PairPreampWithChannel(port, Preamp(3));
    EXPECT_EQ(Preamp(3)->uniqueTwin(), nullptr);
    EXPECT_FALSE(Preamp(3)->exists());
    EXPECT_FALSE(portCell->twins().contains(Preamp(3)));

    cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
    cUIManagerHolder::Instance()->SetSocketManager(nullptr);
    {
        cSyscallPollLocker lock;
        cards.reset();
        rack.reset();
        surface.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// However often the twins are set, each report of a channel re-pairs it
// once.
TEST_F(SceneSafePreampTwins, EachReportRepairsOnceHoweverOftenTheTwinsAreSet)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    RackInput(2)->setExists(false);
    QCoreApplication::processEvents();
    Twin();
    Twin();
    Twin();
    // Each re-pairing finds the cell present again and takes it away.
    int taken = 0;
    cSceneSafeCell *preamp = Preamp(3);
    QObject::connect(preamp, &cSceneSafeNode::existsChanged, [&](bool exists) {
        if (exists)
            return;
        ++taken;
        preamp->setExists(true);
    });
    preamp->setExists(true);
    emit InputProxy(3)->ReceivePointUpdated();
    EXPECT_EQ(taken, 1);
    emit InputProxy(3)->HasPreampChanged();
    EXPECT_EQ(taken, 2);
}

// A rebuild adopts the cells it keeps, which takes them out of the twin
// sets; the twins set afterwards hold each of them once again.
TEST_F(SceneSafePreampTwins, ACellKeptByARebuildFollowsItsSocketOnceAgain)
{
    Patch(3, SOURCE_STAGEBOX_INPUT, 2);
    Twin();
    Preamp(3)->markOrphaned();
    Preamp(3)->adopt();
    EXPECT_FALSE(RackSocket(2)->twins().contains(Preamp(3)));
    Twin();
    Twin();
    EXPECT_EQ(RackSocket(2)->twins().size(), 1);
    EXPECT_TRUE(RackSocket(2)->twins().contains(Preamp(3)));
    RackSocket(2)->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(Preamp(3)->onRF(), cSceneSafeNode::On);
}

TEST_F(SceneSafePreampTwins, AMixWithoutAProxyIsTracedAndAMonoMixHasNoRightExternalInput)
{
    cTraceCollector traces;
    mManager.UpdateMixChannelPreampTwin(nullptr);
    EXPECT_EQ(traces.Count("UpdateMixChannelPreampTwin with NULL Channel"), 1);

    // Aux 1's external input, and its right half, which a mono aux has not.
    auto *external = new cSceneSafeCellImpl<eMixSafeColumnType, eMixSafeRowType>(nullptr, nullptr, true, &mOwner);
    (void)external;
    auto *right = new cSceneSafeCellImpl<eMixSafeColumnType, eMixSafeRowType>(nullptr, nullptr, true, &mOwner);
    mManager.RegisterCell(MIX_COL_EXT_IN_PREAMP_LEFT, 0, MIX_ROW_AUX, 0, external);
    mManager.RegisterCell(MIX_COL_EXT_IN_PREAMP_RIGHT, 0, MIX_ROW_AUX, 0, right);
    cChannelProxy *aux = mRig->mProxies->GetProxies(MONO_AUX_CHANNEL).At(0);
    ASSERT_NE(aux, nullptr);
    Twin();
    EXPECT_FALSE(right->exists());
    EXPECT_EQ(right->uniqueTwin(), nullptr);
    EXPECT_EQ(traces.Count("ERROR"), 1) << "only the null channel";
}
} // namespace SceneSafePreampTwinsTest

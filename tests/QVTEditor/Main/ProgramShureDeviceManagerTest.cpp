// The rack's wireless receiver manager in the running program: switching
// the Shure system on makes the external device worker start the ACN stack
// on the loopback interface, whose discovery reaches a fake receiver named
// in the stack's setting.
#include "ProgramFixture.h"
#include "ProgramShureReceiver.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnStack.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ProgramFixture
{
namespace ProgramShureDeviceManagerTestDetail
{
namespace P = ExternalDeviceProtocol;

const std::string MANAGER_ON_RACK = std::string("127.0.0.1/") + P::MANAGER_NAME;

using ProgramShureReceiver::AskingOnly;
using ProgramShureReceiver::Receiver;

// Switches the Shure system on from `peer`; the manager's handle, or
// INVALID_HANDLE when the manager never comes.
UWORD SwitchOn(cListeningPeer &peer)
{
    cNameFinder &finder = peer.Finder();
    const UWORD manager = finder.Appears(MANAGER_ON_RACK) ? finder.Find(MANAGER_ON_RACK) : INVALID_HANDLE;
    if (manager != INVALID_HANDLE)
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {1});
    return manager;
}

bool FakeHeard(const cFakeShureReceiver &fake, const char *what, int atLeast)
{
    return cFakeShureReceiver::WaitUntil([&] { return fake.Count(what) >= atLeast; }, WaitLimits::ConditionMs());
}

// Links `parameter` of `object` on the rack to the listener's first
// parameter and waits for the value it gives at once.
bool LinkedValue(cListeningPeer &peer, const char *listenerName, const std::string &object, UWORD parameter,
                 const std::vector<UBYTE> &value)
{
    peer.Listener().Clear();
    {
        cSyscallPollLocker lock;
        RequestParameterLink("127.0.0.1/" + object, parameter, listenerName, PARAMETER_BASE, true, false);
    }
    return HeardLast(peer.Listener(), PARAMETER_BASE, value);
}

std::string Slot(int number)
{
    char name[48];
    std::snprintf(name, sizeof name, P::DEVICE_NAME_FORMAT, "", number);
    return name;
}

// Links `parameter` of `object` on the rack to the listener's parameter
// `to`, which then follows it.
void Follow(const char *listenerName, const std::string &object, UWORD parameter, UWORD to)
{
    cSyscallPollLocker lock;
    RequestParameterLink("127.0.0.1/" + object, parameter, listenerName, to, true, false);
}

// The Set Property requests the fake has had.
std::vector<sFakeDmpRequest> Sets(const cFakeShureReceiver &fake)
{
    std::vector<sFakeDmpRequest> sets;
    for (const sFakeDmpRequest &request : fake.Requests())
        if (request.mVector == 2)
            sets.push_back(request);
    return sets;
}
} // namespace ProgramShureDeviceManagerTestDetail

TEST_F(KalixVantorProgram, SwitchingTheShureSystemOnStartsDiscoveryOnLoopback)
{
    using namespace ProgramShureDeviceManagerTestDetail;
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Switch";
    sFakeReceiverSetup setup = Receiver("127.0.0.2", 0xD2);
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    cRunningProgram program(AskingOnly(KalixVantor(), fake));
    ASSERT_TRUE(program.Running());
    EXPECT_EQ(fake.Count("srvrqst"), 0) << "nothing is asked while the system is off";
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        from = program.Output().size();
        const UWORD manager = SwitchOn(peer);
        ASSERT_NE(manager, INVALID_HANDLE);
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", 1)) << program.Output().constData();
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
        finder.AskForCurrentStore(manager, peer.Listener());
        EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 0, 0}));
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_LT(program.Output().indexOf("ERROR", from), 0) << program.Output().mid(from).constData();
}

TEST_F(KalixVantorProgram, AReceiverOfAClassNobodyKnowsIsFoundButTakesNoSlotAndExpiresSilently)
{
    using namespace ProgramShureDeviceManagerTestDetail;
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Unknown Class";
    sFakeReceiverSetup setup = Receiver("127.0.0.4", 0xD4);
    setup.mDcid = {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    cRunningProgram program(AskingOnly(KalixVantor(), fake));
    ASSERT_TRUE(program.Running());
    const std::string lastSlot = Slot(P::NUMBER_OF_DEVICES);
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        from = program.Output().size();
        const UWORD manager = SwitchOn(peer);
        ASSERT_NE(manager, INVALID_HANDLE);
        // Its attributes are asked for once discovery has its URL; a few
        // requests later the answer has long been taken in.
        ASSERT_TRUE(FakeHeard(fake, "attrrqst", 1)) << program.Output().mid(from).constData();
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", fake.Count("srvrqst") + 2));
        // Both stay linked to the listener's one parameter: any slot taken
        // or device registered later shows as another value there.
        ASSERT_TRUE(LinkedValue(peer, LISTENER, P::MANAGER_NAME, P::M_DEVICES_REGISTERED, {0}));
        peer.Listener().Clear();
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/" + lastSlot, P::D_NODE_NAME, LISTENER, PARAMETER_BASE,
                                 true, false);
        }
        ASSERT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, {0}));

        // Silent for more cycles than discovery keeps a component.
        fake.SetDiscoverable(false);
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", fake.Count("srvrqst") + 5));
        for (const sReceived &heard : peer.Listener().ReceivedWithMethod(PARAMETER_BASE))
            EXPECT_EQ(heard.mPayload, std::vector<UBYTE>{0});
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output().mid(from);
    EXPECT_LT(output.indexOf("discovery expired"), 0) << output.constData();
    EXPECT_LT(output.indexOf("ERROR"), 0) << output.constData();
}

TEST_F(KalixVantorProgram, AKnownReceiverTakesTheLastSlotShowsItsGainAndGetsTheGainWrittenThere)
{
    using namespace ProgramShureDeviceManagerTestDetail;
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Known Class";
    sFakeReceiverSetup setup = Receiver("127.0.0.5", 0xD5);
    ASSERT_TRUE(textToCid("CCCED3F8-E139-11DF-9A61-0015C5F3F612", setup.mDcid.data()));
    setup.mProperties[0x02000102] = {0xF6}; // gain -10 on channel 0
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());
    fake.SetDiscoverable(false);

    cRunningProgram program(AskingOnly(KalixVantor(), fake));
    ASSERT_TRUE(program.Running());
    const std::string last = Slot(P::NUMBER_OF_DEVICES);
    const std::string first = Slot(1);
    const std::string firstOnRack = "127.0.0.1/" + first, lastOnRack = "127.0.0.1/" + last;
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        // The last slot's device, as the peer sees it.
        Follow(LISTENER, last, P::D_NODE_NAME, PARAMETER_BASE);
        Follow(LISTENER, last, P::D_CATEGORY, PARAMETER_BASE + 1);
        Follow(LISTENER, last, P::D_CONNECTED, PARAMETER_BASE + 2);
        Follow(LISTENER, last, P::D_GAIN, PARAMETER_BASE + 3);
        cNameFinder &finder = peer.Finder();
        from = program.Output().size();
        const UWORD manager = SwitchOn(peer);
        ASSERT_NE(manager, INVALID_HANDLE);
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", 2)) << program.Output().mid(from).constData();
        // A gain for a slot that holds no device goes nowhere.
        ASSERT_TRUE(finder.Appears(firstOnRack));
        finder.Send(finder.Find(firstOnRack), peer.Listener(), P::D_SET_GAIN, {0xF4});

        fake.SetDiscoverable(true);
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, {'D', '5', '0', '0', '0', '0', '0', '1', 0}));
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE + 1, {3}));
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE + 2, {1}));
        ASSERT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE + 3, {0xF6})) << program.Output().mid(from).constData();

        // The same gain to the empty first slot and then to the receiver's:
        // only the second reaches it, as one Set Property of channel 0.
        finder.Send(finder.Find(firstOnRack), peer.Listener(), P::D_SET_GAIN, {0xF4});
        ASSERT_TRUE(finder.Appears(lastOnRack));
        finder.Send(finder.Find(lastOnRack), peer.Listener(), P::D_SET_GAIN, {0xF4});
        ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return !Sets(fake).empty(); }, WaitLimits::ConditionMs()));
        const std::vector<sFakeDmpRequest> sets = Sets(fake);
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].mAddress, 0x02000102u);
        EXPECT_EQ(sets[0].mAddressType, 0x02);
        EXPECT_EQ(sets[0].mData, std::vector<uint8_t>{0xF4});
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output().mid(from);
    EXPECT_LT(output.indexOf("ERROR"), 0) << output.constData();
}
} // namespace ProgramFixture

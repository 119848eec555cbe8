/*
 * Checks how cSocketProxy maps surface connectors onto the rack's link channels for a connection
 * mode, and how cSocketProxyManager re-targets its proxies when that mode changes. The
 * SocketProxyMapping tests call the static mapping functions alone. The SocketProxies tests share
 * one socket model but make their own manager, whose mode they change through mDriver, so a value
 * written to a shared real socket has to be put back before the test ends. The last test repeats a
 * mode change over a running core with the real driver, where the proxies follow later, from the
 * event loop.
 */
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"

#include "Support/CoreHarness.h"
#include "Support/LinkModeSwitch.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace SocketProxyTestSupport
{
using Key = cSocketProxy::ProxySocketKey;
using RealKey = cSocketProxy::RealSocketKey;

// The mode driver as the surface's link drives it.
using cModeDriver = cLinkModeSwitch;

// One socket model shared by every test (building it is the slow part);
// each test makes its own proxy manager, whose driver it can drive.
class SocketProxies : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The mode travels as a signal argument, and the spies read it back from a QVariant, so
        // its type is registered first.
        qRegisterMetaType<eZorvaneConnection>("eZorvaneConnection");
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        sSockets = new cSocketManager(sUnitSocketCounts{});
    }
    static void TearDownTestSuite()
    {
        delete sSockets;
        sSockets = nullptr;
        cSocketSwitchDriver::SetFactory({});
    }
    void SetUp() override
    {
        // mDriver is still null after this and is filled when MakeManager builds the manager; a
        // test must not use it earlier.
        UseLinkModeSwitch(mDriver);
    }
    void TearDown() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    std::unique_ptr<cSocketProxyManager> MakeManager(eZorvaneConnection mode)
    {
        return std::make_unique<cSocketProxyManager>(sSockets, mode);
    }
    static cSocket *Real(cSocket::eDirection direction, cSocket::eSocketLocation location, int index)
    {
        return sSockets->GetSocket(RealKey{direction, location, index});
    }

    static cSocketManager *sSockets;
    cModeDriver *mDriver = nullptr;
};
cSocketManager *SocketProxies::sSockets = nullptr;

// The surface's channel-mapper discovery object as the proxy manager's
// driver sees it: it informs the one-byte connection mode.
class cModePeer : public cListener
{
public:
    using cListener::cListener;
    void InformMode(UBYTE mode)
    {
        // The message reaches those linked to 0x10A1 at this moment, so the link must stand before
        // the call. The single data byte is the mode.
        cSyscallPollLocker lock;
        cJTNetMessage change;
        change.mMethod = 0x10A1;
        change.SetLength(1);
        change.GetDataBuffer()[0] = mode;
        InformOtherObjects(change);
    }
};

void ExpectKey(const RealKey &key, cSocket::eSocketLocation location, int index)
{
    EXPECT_EQ(key.mLocation, location);
    EXPECT_EQ(key.mIndex, index);
}
} // namespace SocketProxyTestSupport

using namespace SocketProxyTestSupport;

TEST(SocketProxyMapping, SurfaceConnectorsMapOntoTheLinkPortOfTheMode)
{
    // A location has a start offset on the link, and the index is added to it: input 5 of surface
    // port A gives 44 + 5 = 49, headphone output 1 gives 14 + 1 = 15. Inputs and outputs have
    // offsets of their own. The mapping does not ask whether the link carries the location: output
    // 0 of surface port B through a card still gives 176. A proxy of such a connector follows
    // nothing, as ProxiesFollowTheRealSocketOfTheSurfacesMode shows.
    const struct
    {
        eZorvaneConnection mMode;
        Key mProxy;
        cSocket::eSocketLocation mLocation;
        int mIndex;
    } cases[] = {
        {ZORVANE_VODAZUV_MAIN, {cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5}, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49},
        {ZORVANE_VODAZUV_MAIN, {cSocket::Output, cSocket::LOC_SURFACE_STROND, 0}, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 16},
        {ZORVANE_VODAZUV_MAIN, {cSocket::Input, cSocket::LOC_SURFACE_USB, 1}, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 301},
        {ZORVANE_VODAZUV_MAIN, {cSocket::Output, cSocket::LOC_SURFACE_HEADPHONES, 1}, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 15},
        {ZORVANE_VODAZUV_IO_PORT_B, {cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 3}, cSocket::LOC_VODAZUV_IO_PORT_B, 3},
        {ZORVANE_VODAZUV_IO_PORT_C, {cSocket::Output, cSocket::LOC_SURFACE_IO_PORT_B, 0}, cSocket::LOC_VODAZUV_IO_PORT_C, 176},
        // Rack connectors and the modes without a link keep their keys.
        {ZORVANE_VODAZUV_MAIN, {cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 7}, cSocket::LOC_VODAZUV_LOCAL, 7},
        {ZORVANE_NOT_CONNECTED, {cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5}, cSocket::LOC_SURFACE_IO_PORT_A, 5},
        {eZorvaneConnection(9), {cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 2}, cSocket::LOC_SURFACE_LOCAL, 2},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mMode << " location " << c.mProxy.mLocation);
        ExpectKey(cSocketProxy::MapProxyToReal(c.mProxy, c.mMode), c.mLocation, c.mIndex);
    }
}

TEST(SocketProxyMapping, LinkChannelsMapBackToTheSurfaceConnector)
{
    // Main port: every surface location; through an I/O-port card only the
    // local and remote I/O box connectors.
    Key mapped = cSocketProxy::MapRealToProxy({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49},
                                              ZORVANE_VODAZUV_MAIN);
    // The way back subtracts the same offset: 49 - 44 = 5.
    EXPECT_EQ(mapped, (Key{cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5}));
    mapped = cSocketProxy::MapRealToProxy({cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_A, 20},
                                          ZORVANE_VODAZUV_IO_PORT_A);
    // Inputs of this location start at channel 12, so 20 - 12 = 8.
    EXPECT_EQ(mapped, (Key{cSocket::Input, cSocket::LOC_SURFACE_STROND, 8}));
    // A channel beyond the card's share stays where it is.
    mapped = cSocketProxy::MapRealToProxy({cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_A, 60},
                                          ZORVANE_VODAZUV_IO_PORT_A);
    // On the main port the inputs of surface port A start at 44, but a card does not carry that
    // port, so channel 60 has no surface connector to map to.
    EXPECT_EQ(mapped, (Key{cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_A, 60}));
    // The main port under a card mode is a rack port like any other.
    mapped = cSocketProxy::MapRealToProxy({cSocket::Output, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 16},
                                          ZORVANE_VODAZUV_IO_PORT_A);
    EXPECT_EQ(mapped, (Key{cSocket::Output, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 16}));

    cTraceCollector traces;
    EXPECT_EQ(cSocketProxy::MapZorvaneSocketsToSurface({cSocket::Output, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 305}),
              (Key{cSocket::Output, cSocket::LOC_SURFACE_USB, 1}));
    // USB inputs start at 300 and there are two, so 302 is the first channel with no surface
    // connector; the key comes back unchanged and a trace is left.
    EXPECT_EQ(cSocketProxy::MapZorvaneSocketsToSurface({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 302}),
              (Key{cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 302}));
    EXPECT_TRUE(traces.Count("Failed to map Zorvane socket to surface") > 0);
}

TEST(SocketProxyMapping, OffsetsOfLocationsWithoutLinkChannelsAreTracedZeros)
{
    cTraceCollector traces;
    EXPECT_EQ(cSocketProxy::GetZorvaneInputStartOffset(cSocket::LOC_SURFACE_HEADPHONES), 0);
    // The end offset is 12 although the start is 0, so the two must not be read as a span of
    // headphone inputs. 12 is where the inputs of LOC_SURFACE_STROND start.
    EXPECT_EQ(cSocketProxy::GetZorvaneInputEndOffset(cSocket::LOC_SURFACE_HEADPHONES), 12);
    EXPECT_EQ(cSocketProxy::GetZorvaneOutputEndOffset(cSocket::LOC_VODAZUV_LOCAL), 0);
    EXPECT_EQ(cSocketProxy::GetZorvaneStartOffset(cSocket::eDirection(2), cSocket::LOC_SURFACE_LOCAL), 0);
    EXPECT_TRUE(traces.Count("Not a Zorvane channel") > 0);
    EXPECT_TRUE(traces.Count("Invalid Direction") > 0);
    EXPECT_EQ(cSocketProxy::GetZorvaneOutputStartOffset(cSocket::LOC_SURFACE_USB), 304);
}

TEST(SocketProxyMapping, DaisyChainsAreRefusedWithATrace)
{
    cTraceCollector traces;
    const Key key{cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 1};
    // The key comes back as it went in; convertKey turns the real-socket key into a proxy key so
    // that the two can be compared.
    EXPECT_EQ(cSocketProxy::MapProxyToReal(key, ZORVANE_SURFACE_1).convertKey<cSocketProxy>(), key);
    EXPECT_TRUE(traces.Count("Daisy chaining Surfaces not supported") > 0);
    for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location)
        EXPECT_FALSE(cSocketProxy::IsSocketLocationValidOnZorvaneConnection(cSocket::eSocketLocation(location),
                                                                            ZORVANE_SURFACE_2));
}

TEST_F(SocketProxies, ProxiesFollowTheRealSocketOfTheSurfacesMode)
{
    auto manager = MakeManager(ZORVANE_VODAZUV_MAIN);
    ASSERT_NE(mDriver, nullptr);
    EXPECT_EQ(manager->GetZorvaneConnection(), ZORVANE_VODAZUV_MAIN);
    cSocketProxy *portA5 = manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5});
    ASSERT_NE(portA5, nullptr);
    EXPECT_EQ(portA5->GetRealSocket(), Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49));
    // The own socket is the connector itself; the real socket is the link channel that carries it
    // in the current mode. The name comes from the own socket, so a proxy that follows nothing
    // still has one.
    EXPECT_EQ(portA5->GetOwnSocket(), Real(cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5));
    EXPECT_EQ(portA5->GetName(), portA5->GetOwnSocket()->GetName());
    EXPECT_TRUE(portA5->IsConsistent());
    EXPECT_EQ(manager->GetProxy({cSocket::Output, cSocket::LOC_SURFACE_STROND, 0})->GetRealSocket(),
              Real(cSocket::Output, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 16));
    EXPECT_EQ(manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_USB, 1})->GetRealSocket(),
              Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 301));
    // The rack socket of the link shows as the surface connector.
    EXPECT_EQ(manager->GetProxyForSocket(Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49)), portA5);
    QObject notASocket;
    EXPECT_EQ(manager->GetProxyForSocket(&notASocket), nullptr);
    EXPECT_EQ(manager->GetProxyForSocket(nullptr), nullptr);
    // Null for the headphones, which have no input list, but an empty list for the sound check's
    // outputs below, so callers have to handle both.
    EXPECT_EQ(manager->GetInputSockets(cSocket::LOC_SURFACE_HEADPHONES), nullptr);
    EXPECT_EQ(manager->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->Count(), 128);
    EXPECT_EQ(manager->GetOutputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->Count(), 0);

    // The surface reports a card in rack I/O port B.
    QSignalSpy topology(manager.get(), &cSocketProxyManager::TopologyChanged);
    // With this driver the change is complete when Inform returns, so the results can be checked
    // at once without an event loop.
    mDriver->Inform(ZORVANE_VODAZUV_IO_PORT_B);
    ASSERT_EQ(topology.count(), 1);
    EXPECT_EQ(topology.at(0).at(0).value<eZorvaneConnection>(), ZORVANE_VODAZUV_IO_PORT_B);
    EXPECT_EQ(manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 3})->GetRealSocket(),
              Real(cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_B, 3));
    EXPECT_EQ(portA5->GetRealSocket(), nullptr) << "a card carries no surface I/O port";
    // Rack port B is taken by the link itself, and surface port A is not carried by a card, so
    // neither can serve as an I/O port. Rack port A is touched by neither reason.
    EXPECT_TRUE(manager->IsInvalidIOPort(cSocket::LOC_VODAZUV_IO_PORT_B));
    EXPECT_FALSE(manager->IsInvalidIOPort(cSocket::LOC_VODAZUV_IO_PORT_A));
    EXPECT_TRUE(manager->IsInvalidIOPort(cSocket::LOC_SURFACE_IO_PORT_A));
    EXPECT_EQ(manager->GetProxyForSocket(Real(cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_B, 20)),
              manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_STROND, 8}));
}

TEST_F(SocketProxies, ANewRealSocketIsAnnouncedAndLosingOneIsSilent)
{
    auto manager = MakeManager(ZORVANE_NOT_CONNECTED);
    EXPECT_EQ(mDriver->mLinks.size(), 1u);
    EXPECT_EQ(mDriver->mLinks.at(0).first, ChannelMapperDiscoveryProtocol::OBJECT_NAME);
    EXPECT_EQ(mDriver->mLinks.at(0).second, 0x10A1);
    cSocketProxy *local2 = manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 2});
    cSocketProxy *rack7 = manager->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 7});
    EXPECT_EQ(local2->GetRealSocket(), nullptr);
    EXPECT_EQ(rack7->GetRealSocket(), rack7->GetOwnSocket()) << "rack proxies follow their own sockets";
    EXPECT_TRUE(rack7->HasPreamp());
    EXPECT_FALSE(local2->HasPreamp()) << "nothing carries the surface connector";

    QSignalSpy exists(local2, &cSocketProxy::ExistsChanged);
    QSignalSpy audio(local2, &cSocketProxy::SocketAudioChanged);
    mDriver->Inform(ZORVANE_VODAZUV_MAIN);
    EXPECT_EQ(local2->GetRealSocket(), Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 2));
    // Gaining a real socket fires the change signals, because the values behind the properties now
    // come from another object.
    EXPECT_EQ(exists.count(), 1);
    EXPECT_EQ(audio.count(), 1);
    EXPECT_TRUE(local2->HasPreamp());

    // Signals of the followed socket reach the proxy.
    QSignalSpy slot(local2, &cSocketProxy::SlotTypeChanged);
    // The setter writes to the real socket, and the signal comes back to the proxy from there.
    local2->setSlotType(cSocket::Strond2660Slot);
    ASSERT_EQ(slot.count(), 1);
    EXPECT_EQ(local2->GetSlotType(), cSocket::Strond2660Slot);
    local2->setSlotType(cSocket::Strond2660Slot);
    EXPECT_EQ(slot.count(), 1) << "an unchanged value is not announced";
    // Restores the shared socket. This change is forwarded as well and brings the slot spy to 2,
    // which is why the last check expects 2 and not 1.
    local2->setSlotType(cSocket::StrondEmptySlot);

    // Back to no link: no signal, constant properties still answer.
    exists.clear();
    audio.clear();
    mDriver->Inform(ZORVANE_NOT_CONNECTED);
    EXPECT_EQ(local2->GetRealSocket(), nullptr);
    EXPECT_EQ(exists.count(), 0);
    EXPECT_EQ(audio.count(), 0);
    EXPECT_FALSE(local2->GetName().isEmpty());
    // Index, name and send-point description are answered without a real socket, so a user
    // interface can still label the connector.
    EXPECT_EQ(local2->GetSocketIndex(), 2);
    EXPECT_EQ(local2->GetSendPointDescription(), local2->GetName());
    Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 2)->setSlotType(cSocket::Strond2440Slot);
    EXPECT_EQ(slot.count(), 2) << "the socket it no longer follows is not forwarded";
    Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 2)->setSlotType(cSocket::StrondEmptySlot);
}

// A rack link socket is shown by its own proxy and by the surface
// connector it carries: both hear it, and a proxy that lets it go does not.
TEST_F(SocketProxies, EveryProxyShowingASocketHearsItUntilItLetsItGo)
{
    auto manager = MakeManager(ZORVANE_VODAZUV_MAIN);
    cSocket *link49 = Real(cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49);
    cSocketProxy *portA5 = manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 5});
    // Channel 49 has this rack proxy of its own, although GetProxyForSocket answers with the
    // surface connector's proxy in this mode.
    cSocketProxy *rack49 = manager->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 49});
    ASSERT_EQ(portA5->GetRealSocket(), link49);
    // Both proxies follow the same object, so each needs its own connections to it: dropping those
    // of portA5 must leave those of rack49 in place.
    ASSERT_EQ(rack49->GetRealSocket(), link49);
    QSignalSpy slotA5(portA5, &cSocketProxy::SlotTypeChanged);
    QSignalSpy slot49(rack49, &cSocketProxy::SlotTypeChanged);
    QSignalSpy outOfRangeA5(portA5, &cSocketProxy::SocketOutOfRangeChanged);
    link49->setSlotType(cSocket::Strond2660Slot);
    ASSERT_EQ(slotA5.count(), 1);
    ASSERT_EQ(slot49.count(), 1);
    EXPECT_EQ(portA5->GetSlotType(), cSocket::Strond2660Slot);
    link49->setSocketOutOfRange(true);
    ASSERT_EQ(outOfRangeA5.count(), 1);
    EXPECT_TRUE(outOfRangeA5.at(0).at(0).toBool());

    mDriver->Inform(ZORVANE_VODAZUV_IO_PORT_B);
    ASSERT_EQ(portA5->GetRealSocket(), nullptr);
    // Also puts the shared slot type back. The rack proxy counts 2, one for each change, while the
    // surface proxy stays at 1.
    link49->setSlotType(cSocket::StrondEmptySlot);
    EXPECT_EQ(slotA5.count(), 1) << "let go, the surface connector hears nothing more";
    EXPECT_EQ(slot49.count(), 2);
    link49->setSocketOutOfRange(false);
}

TEST_F(SocketProxies, InvalidModesFollowNothingAndMarkEveryPortInvalid)
{
    auto manager = MakeManager(ZORVANE_NOT_CONNECTED);
    cTraceCollector traces;
    // A byte that matches no mode is acted on, not dropped: even rack proxies let go of their
    // sockets, unlike in ZORVANE_NOT_CONNECTED, where they keep them.
    mDriver->Inform(9);
    EXPECT_TRUE(traces.Count("Invalid Zorvane Connection or Socket Location") > 0);
    cSocketProxy *rack7 = manager->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 7});
    EXPECT_EQ(rack7->GetRealSocket(), nullptr);
    EXPECT_TRUE(manager->IsInvalidIOPort(cSocket::LOC_VODAZUV_IO_PORT_A));
    EXPECT_EQ(rack7->GetSendPointDescription(), rack7->GetName());
    EXPECT_FALSE(rack7->HasPreamp());
    rack7->setOtherTypeFitted(true); // no real socket: nothing to touch
    EXPECT_FALSE(rack7->GetOwnSocket()->OtherTypeFitted());
}

TEST_F(SocketProxies, HasPreampFollowsTheConnectorKind)
{
    auto manager = MakeManager(ZORVANE_VODAZUV_MAIN);
    // Surface local inputs 7 and 8 stand on the two sides of the border between analogue and
    // digital inputs. The last row shows that an output has no preamp even at a rack location
    // whose inputs do.
    const struct
    {
        Key mKey;
        bool mHasPreamp;
    } cases[] = {
        {{cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 63}, true},
        {{cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 7}, true},
        {{cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 8}, false},
        {{cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 0}, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "location " << c.mKey.mLocation << " index " << c.mKey.mIndex);
        EXPECT_EQ(manager->GetProxy(c.mKey)->HasPreamp(), c.mHasPreamp);
    }
    // An I/O-port connector whose slot holds no card counts as both kinds.
    cSocketProxy *port = manager->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_IO_PORT_A, 0});
    // With no card known the kind is still open, so both queries say yes. The rack's local input
    // below shows that this does not extend to fixed connectors.
    EXPECT_TRUE(port->IsStrondSocket());
    EXPECT_TRUE(port->IsDanteSocket());
    EXPECT_FALSE(manager->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 0})->IsStrondSocket());
}

// With the running core and the real switch driver: the surface's object
// informs the mode over the link and the proxies re-target on the GUI thread.
TEST(SocketProxyManagerLink, TheSurfacesChannelMapperDiscoveryDrivesTheMode)
{
    qRegisterMetaType<eZorvaneConnection>("eZorvaneConnection");
    // Two factories in turn: the sockets are built while the factory gives no driver, then Install
    // puts the real driver in place for the proxy manager. Building the sockets after Install
    // would give them real drivers too.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    auto sockets = std::make_unique<cSocketManager>(sUnitSocketCounts{});
    SocketSwitchDriverBinding::Install();
    auto core = std::make_unique<cCoreRunner>();
    std::unique_ptr<cModePeer> surface;
    {
        cSyscallPollLocker lock;
        surface = std::make_unique<cModePeer>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, UWORD(0xA2)); // up to 0x10A1
    }
    auto manager = std::make_unique<cSocketProxyManager>(sockets.get(), ZORVANE_NOT_CONNECTED);
    // The link request needs these turns of the core before the surface lists the driver as a
    // listener.
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    {
        cSyscallPollLocker lock;
        // Without this link InformMode would reach nobody, and the wait below would just run out.
        ASSERT_EQ(surface->GetNumberOfInformListItems(0x10A1), 1) << "the driver listens to the surface";
    }
    QSignalSpy topology(manager.get(), &cSocketProxyManager::TopologyChanged);

    surface->InformMode(ZORVANE_VODAZUV_MAIN);
    // The mode arrives through the core but is applied from the GUI thread's event loop, so the
    // test has to keep that loop running; a check straight after InformMode could still see the
    // old mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return topology.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(manager->GetZorvaneConnection(), ZORVANE_VODAZUV_MAIN);
    EXPECT_EQ(manager->GetProxy({cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 2})->GetRealSocket(),
              sockets->GetSocket({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 2}));

    // The manager goes first, since its proxies point into the sockets and its driver is linked to
    // the surface object.
    manager.reset();
    {
        cSyscallPollLocker lock;
        surface.reset();
    }
    // Delivers what is still queued for this thread while the core and the sockets exist.
    QCoreApplication::sendPostedEvents();
    core.reset();
    cSocketSwitchDriver::SetFactory({});
    sockets.reset();
}

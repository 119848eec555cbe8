// The unit finder against real responders and hand-made datagrams, all on
// 127.0.0.1 with ports the system chooses; the one-second clock is ticked by
// hand.
#include "QVTCommon/Surface/FindMe.h"
#include "QVTCommon/Surface/UnitDiscoveryDatagrams.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTEditor/RemoteConnection/UnitFinder.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <functional>
#include <memory>

namespace MultiUnitFinderTest
{
// Tests the condition before the clock, so one that already holds returns without handling an
// event, and events handled in the last round still count. Sockets deliver only while events are
// processed here; between waits, sent datagrams lie unread.
bool WaitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > WaitLimits::ConditionMs())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// With an interval of 0 the tests call TimerFired themselves, so the number of ticks a unit has
// lived through is exact. A port of 0 lets the system choose, and the finder then reports the one
// it got.
sUnitDiscoveryNetwork ManualLoopback(quint16 findPort, quint16 announcementPort)
{
    sUnitDiscoveryNetwork network = sUnitDiscoveryNetwork::Loopback(findPort, announcementPort);
    network.mTickIntervalMs = 0;
    return network;
}

// Joins the texts with a NUL after each of the first three, and after the extra text if finalNul
// is set. Sentinel "JT_UFV2", find string "QVT Find", name "Good" and an empty extra give
// 7+1+8+1+4+1+0+1 = 23 bytes.
QByteArray Announcement(const QByteArray &sentinel, const QByteArray &findString, const QByteArray &name,
                        const QByteArray &extra, bool finalNul = true)
{
    QByteArray datagram = sentinel + '\0' + findString + '\0' + name + '\0' + extra;
    if (finalNul)
        datagram += '\0';
    return datagram;
}

// The extra text is left empty, as for a unit known only from its reply to a find.
sUnit Unit(const char *address, const char *name, const char *findString)
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromUtf8(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}
} // namespace MultiUnitFinderTest

using namespace MultiUnitFinderTest;

// Gives each test a finder on loopback and a plain socket to send it datagrams. Units come in
// either through UnitSeen, which acts at once, or through Announce, which needs the event loop and
// so a wait.
class MultiUnitFinder : public testing::Test
{
protected:
    void SetUp() override
    {
        // Finds go nowhere unless a test starts a responder and points a
        // finder at it.
        mFinder = std::make_unique<cMultiUnitFinder>(nullptr, ManualLoopback(FreePort(), 0));
        ASSERT_TRUE(mFinder->IsDiscoverySocketBound());
        ASSERT_TRUE(mSender.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }

    // Binding to port 0 makes the system pick a port. The probe closes as the function returns,
    // which leaves the number for a responder to bind.
    static quint16 FreePort()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        return probe.localPort();
    }

    void Announce(const QByteArray &datagram)
    {
        mSender.writeDatagram(datagram, QHostAddress::LocalHost, mFinder->GetDiscoveryPort());
    }

    // Waits for at least this many units; tests that need an exact number assert the size
    // afterwards.
    bool WaitForFound(int count) { return WaitUntil([&] { return mFinder->GetFoundUnits().size() >= count; }); }

    std::unique_ptr<cMultiUnitFinder> mFinder;
    QUdpSocket mSender;
};

TEST(UnitDiscoveryDatagrams, FindsOfOlderFamiliesAreBareAndNewerOnesCarryTheV2Flag)
{
    // Texts with a NUL inside need an explicit length, as the constructor would otherwise stop at
    // the first one: "QVT Surface Find", NUL, "V2", NUL is 16+1+2+1 = 20.
    const struct
    {
        const char *mFindString;
        QByteArray mDatagram;
    } cases[] = {
        {"NR 5 Find", QByteArray::fromHex("4E5220352046696E64")},
        {"QVT Find", QByteArray::fromHex("5156542046696E6400563200")},
        {"Y66GPIO Find", QByteArray("Y66GPIO Find")},
        {"QVT Surface Find", QByteArray("QVT Surface Find\0V2\0", 20)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UnitDiscoveryDatagrams::FindDatagram(QString::fromLatin1(c.mFindString)), c.mDatagram)
            << c.mFindString;
    EXPECT_TRUE(UnitDiscoveryDatagrams::IsOlderFamily("ZQ Find"));
    // The family is matched with regard to case.
    EXPECT_FALSE(UnitDiscoveryDatagrams::IsOlderFamily("zq find"));
}

TEST_F(MultiUnitFinder, AUnitHeardOnceIsFoundOnceAndLostFiveTicksLater)
{
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);
    mFinder->UnitSeen(Unit("127.0.0.1", "Rack", "QVT Find"));
    // The same address, name and find string again must raise no second UnitFound.
    mFinder->UnitSeen(Unit("127.0.0.1", "Rack", "QVT Find"));
    EXPECT_EQ(found.count(), 1);
    // The first four ticks leave the unit in place and the fifth, after the loop, drops it.
    for (int tick = 1; tick <= 4; ++tick)
    {
        mFinder->TimerFired();
        EXPECT_EQ(lost.count(), 0) << "tick " << tick;
    }
    mFinder->TimerFired();
    ASSERT_EQ(lost.count(), 1);
    EXPECT_EQ(lost.at(0).at(0).value<sUnit>().mUnitName, QStringLiteral("Rack"));
    EXPECT_TRUE(mFinder->GetFoundUnits().isEmpty());
}

TEST_F(MultiUnitFinder, AnAnnouncementFindsANewerFamilyUnitWithItsExtraText)
{
    // The find string must be started first, since announcements of a family that was not started
    // are dropped.
    mFinder->StartFindingUnits("QVT Find", false);
    const QString extra = cFindMe::RackExtraText('1', '9', 'A');
    EXPECT_EQ(extra, QStringLiteral("{\"V\":[\"1\",\"9\",\"A\"]}"));
    cFindMe rack("QVT Find", QString::fromUtf8("Bühne Rack"), extra, nullptr, true,
                 ManualLoopback(0, mFinder->GetDiscoveryPort()));
    // One tick by hand sends one announcement to the finder's port; with the interval at 0 the
    // rack sends none by itself.
    rack.TimerFired();
    ASSERT_TRUE(WaitForFound(1));
    // value(0) gives a default unit if the list is empty, where operator[] would assert.
    const sUnit unit = mFinder->GetFoundUnits().value(0);
    EXPECT_EQ(unit.mUnitName, QString::fromUtf8("Bühne Rack")); // announcements are UTF-8
    EXPECT_EQ(unit.mExtra, extra);
    EXPECT_EQ(unit.mHostAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(mFinder->GetFoundUnitsOfFindString("QVT Find").size(), 1);
    EXPECT_TRUE(mFinder->GetFoundUnitsOfFindString("QVT Surface Find").isEmpty());
}

// Each bad datagram goes before a good one; when the good one has been found
// the bad ones have been read, so nothing else may be in the list.
TEST_F(MultiUnitFinder, AnnouncementsMissingATextOrOfAnUnknownFamilyAreDropped)
{
    mFinder->StartFindingUnits("QVT Find", false);
    // In the first case the length of 24 ends right after "NoExtra" (7+1+8+1+7), so the name has
    // no closing NUL and no extra text follows. The others have a wrong sentinel, a family that
    // was not started, no bytes at all, or nothing after the sentinel.
    const struct
    {
        const char *mCase;
        QByteArray mDatagram;
    } bad[] = {
        {"no extra text", QByteArray("JT_UFV2\0QVT Find\0NoExtra", 24)},
        {"wrong sentinel", Announcement("JT_UFV1", "QVT Find", "Wrong", "")},
        {"unregistered find string", Announcement("JT_UFV2", "VYM Find", "Unregistered", "")},
        {"empty", QByteArray()},
        {"sentinel only", QByteArray("JT_UFV2", 7)},
    };
    for (const auto &c : bad)
        Announce(c.mDatagram);
    Announce(Announcement("JT_UFV2", "QVT Find", "Good", "")); // empty extra, final 00: accepted
    ASSERT_TRUE(WaitForFound(1));
    const QList<sUnit> units = mFinder->GetFoundUnits();
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0].mUnitName, QStringLiteral("Good"));
    EXPECT_TRUE(units[0].mExtra.isEmpty());
}

TEST_F(MultiUnitFinder, AReplyAndAnAnnouncementOfOneUnitAreOneUnitAndAChangedExtraIsNotTaken)
{
    mFinder->StartFindingUnits("QVT Find", false);
    // Takes effect at once, so this unit is in the list, with no extra text, before the
    // announcements are read.
    mFinder->UnitSeen(Unit("127.0.0.1", "Rack", "QVT Find")); // as a reply would
    Announce(Announcement("JT_UFV2", "QVT Find", "Rack", "first"));
    // Sent after the Rack announcement, so once Marker is found that one has been read too, and an
    // unchanged Rack entry means its extra text was passed over.
    Announce(Announcement("JT_UFV2", "QVT Find", "Marker", ""));
    ASSERT_TRUE(WaitForFound(2));
    const QList<sUnit> units = mFinder->GetFoundUnits();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0].mUnitName, QStringLiteral("Rack"));
    EXPECT_TRUE(units[0].mExtra.isEmpty());
    EXPECT_EQ(units[1].mUnitName, QStringLiteral("Marker"));

    // The same name from another address is another unit.
    mFinder->UnitSeen(Unit("127.0.0.2", "Rack", "QVT Find"));
    EXPECT_EQ(mFinder->GetFoundUnits().size(), 3);
}

TEST_F(MultiUnitFinder, At256TrackedUnitsANewOneWaitsUntilAnotherIsLost)
{
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    // The names "0" to "255" make 256 different units at one address.
    for (int i = 0; i < cMultiUnitFinder::MAX_TRACKED_UNITS; ++i)
        mFinder->UnitSeen(Unit("127.0.0.1", qPrintable(QString::number(i)), "QVT Find"));
    EXPECT_EQ(found.count(), 256);
    mFinder->UnitSeen(Unit("127.0.0.1", "late", "QVT Find"));
    EXPECT_EQ(found.count(), 256);
    // A unit turned away at the limit is not in the list either: looking up its name gives a null
    // address.
    EXPECT_TRUE(mFinder->GetHostAddressByUnitName("QVT Find", "late").isNull());

    // None of the units is seen again, so all of them run out on the same tick and the list
    // empties at once.
    for (int tick = 0; tick < cMultiUnitFinder::LIFE_COUNT; ++tick)
        mFinder->TimerFired();
    EXPECT_TRUE(mFinder->GetFoundUnits().isEmpty());
    mFinder->UnitSeen(Unit("127.0.0.1", "late", "QVT Find"));
    // 256 from the loop and the late one, now that there is room.
    EXPECT_EQ(found.count(), 257);
}

// A receiver connected directly that starts finding another family when a
// unit is announced: the finder must not hold its find-string lock then.
TEST_F(MultiUnitFinder, AReceiverMayStartFindingFromAnAnnouncementsUnitFound)
{
    mFinder->StartFindingUnits("QVT Find", false);
    int calls = 0;
    // A direct connection runs the lambda inside the emit, while the finder is still handling the
    // datagram. StartFindingUnits then needs the find-string lock, and a finder that still held it
    // would hang here.
    QObject::connect(
        mFinder.get(), &cMultiUnitFinder::UnitFound, mFinder.get(),
        [&](const sUnit &) {
            ++calls;
            mFinder->StartFindingUnits("QVT Surface Find", false);
        },
        Qt::DirectConnection);
    Announce(Announcement("JT_UFV2", "QVT Find", "Rack", ""));
    ASSERT_TRUE(WaitUntil([&] { return calls == 1; }));
    // Finding this unit shows that the family started from within the signal was really
    // registered. The lambda runs again for it and starts a family that is already known.
    Announce(Announcement("JT_UFV2", "QVT Surface Find", "Surface", ""));
    ASSERT_TRUE(WaitForFound(2));
}

TEST_F(MultiUnitFinder, StoppingAFamilyLosesItsUnitsAndAFamilyStartedTwiceHasOneFinder)
{
    mFinder->StartFindingUnits("QVT Find", true);
    mFinder->StartFindingUnits("QVT Find", true);
    EXPECT_EQ(mFinder->GetUnitFinders().size(), 1);
    // UnitSeen takes units of families that were not started, as Desk shows, so the list can hold
    // two families here.
    mFinder->UnitSeen(Unit("127.0.0.1", "Rack A", "QVT Find"));
    mFinder->UnitSeen(Unit("127.0.0.1", "Rack B", "QVT Find"));
    mFinder->UnitSeen(Unit("127.0.0.1", "Desk", "QVT Surface Find"));
    // Set up just before the stop, so its count of 2 is the two racks and nothing earlier.
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);
    mFinder->StopFindingUnits("QVT Find");
    EXPECT_EQ(lost.count(), 2);
    EXPECT_TRUE(mFinder->GetUnitFinders().isEmpty());
    ASSERT_EQ(mFinder->GetFoundUnits().size(), 1);
    EXPECT_EQ(mFinder->GetFoundUnits()[0].mUnitName, QStringLiteral("Desk"));

    // Its announcements are no longer heard.
    Announce(Announcement("JT_UFV2", "QVT Find", "Rack A", ""));
    // Marker's family is started and announced after the stopped family's datagram was sent. Once
    // Desk and Marker make two units, Rack A's announcement has been read and dropped.
    mFinder->StartFindingUnits("Marker Find", false);
    Announce(Announcement("JT_UFV2", "Marker Find", "Marker", ""));
    ASSERT_TRUE(WaitForFound(2));
    EXPECT_TRUE(mFinder->GetHostAddressByUnitName("QVT Find", "Rack A").isNull());
}

// A responder of an older family answers the find and also announces; both
// name the same unit.
TEST_F(MultiUnitFinder, ARespondersReplyAndAnnouncementOfOneUnitAreOneUnit)
{
    // Shared by both sides: the finder sends its finds to this port and the controller listens on
    // it. The controller in turn announces to the port the finder was given.
    const quint16 findPort = FreePort();
    cMultiUnitFinder finder(nullptr, ManualLoopback(findPort, 0));
    cFindMe controller("NR 5 Find", "Stage Left", QString(), nullptr, true,
                       ManualLoopback(findPort, finder.GetDiscoveryPort()));
    ASSERT_EQ(controller.GetListeningPort(), findPort);
    finder.StartFindingUnits("NR 5 Find", true);
    ASSERT_EQ(finder.GetUnitFinders().size(), 1);
    // One socket for each local address, and loopback has a single one.
    EXPECT_EQ(finder.GetUnitFinders()[0]->GetLocalPorts().size(), 1);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);

    finder.TimerFired(); // the find; the controller replies
    ASSERT_TRUE(WaitUntil([&] { return found.count() == 1; }));
    sUnit unit = finder.GetFoundUnits().value(0);
    EXPECT_EQ(unit.mHostAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(unit.mUnitName, QStringLiteral("Stage Left"));
    EXPECT_TRUE(unit.mExtra.isEmpty());
    EXPECT_EQ(finder.GetHostAddressByUnitName("NR 5 Find", "Stage Left"), QHostAddress(QHostAddress::LocalHost));
    // The lookup takes the family into account as well: the right name under another find string
    // gives a null address.
    EXPECT_TRUE(finder.GetHostAddressByUnitName("NR 9 Find", "Stage Left").isNull());

    controller.TimerFired(); // its announcement: the same unit
    // Renaming the controller turns its next announcement into a marker. When the second UnitFound
    // arrives, the Stage Left announcement before it has been read, and a list of 2, not 3, shows
    // it was matched to the reply.
    controller.SetUnitName("Marker");
    controller.TimerFired();
    ASSERT_TRUE(WaitUntil([&] { return found.count() == 2; }));
    const QList<sUnit> units = finder.GetFoundUnits();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0].mUnitName, QStringLiteral("Stage Left"));
    EXPECT_EQ(units[1].mUnitName, QStringLiteral("Marker"));
}

// A receiver connected directly that starts or stops finding when a reply
// makes a unit found: the reply is read while the finder's socket is
// delivering it, or while the tick walks the unit finders.
TEST_F(MultiUnitFinder, AReceiverMayStartOrStopFindingFromARepliesUnitFound)
{
    const quint16 findPort = FreePort();
    cMultiUnitFinder finder(nullptr, ManualLoopback(findPort, 0));
    finder.StartFindingUnits("NR 5 Find", true);
    finder.StartFindingUnits("NR 9 Find", true);
    ASSERT_EQ(finder.GetUnitFinders().size(), 2);
    // The sockets are children of the unit finder. Their ports are needed because the replies are
    // written straight to them, with no find sent first.
    const QList<QUdpSocket *> sockets = finder.GetUnitFinders()[0]->findChildren<QUdpSocket *>();
    ASSERT_EQ(sockets.size(), 1);
    QUdpSocket controller;
    ASSERT_TRUE(controller.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // A reply is only the name and a NUL; it carries no find string, so the socket it arrives on
    // decides the family, here the first finder's "NR 5 Find".
    const auto reply = [&](const QByteArray &name) {
        controller.writeDatagram(name + '\0', QHostAddress(QHostAddress::LocalHost), sockets[0]->localPort());
    };

    // Read by the tick: the receiver starts many families at once.
    const int started = 40;
    QMetaObject::Connection starting = QObject::connect(
        &finder, &cMultiUnitFinder::UnitFound, &finder,
        [&](const sUnit &) {
            for (int i = 0; i < started; ++i)
                finder.StartFindingUnits(QStringLiteral("Family %1 Find").arg(i), true);
        },
        Qt::DirectConnection);
    reply("Stage Left");
    // Neither the event loop nor a wait on the socket, either of which
    // would deliver the reply: only the tick reads it.
    QElapsedTimer waited;
    waited.start();
    // hasPendingDatagrams asks the system directly and reads nothing, so the reply stays queued
    // until the tick.
    while (!sockets[0]->hasPendingDatagrams() && waited.elapsed() < WaitLimits::ConditionMs())
        QThread::yieldCurrentThread();
    ASSERT_TRUE(sockets[0]->hasPendingDatagrams());
    finder.TimerFired();
    ASSERT_EQ(finder.GetFoundUnits().size(), 1);
    // The 2 families started above and the 40 from the receiver.
    EXPECT_EQ(finder.GetUnitFinders().size(), 2 + started);
    // Without this the next reply would start the 40 families again as well as stop one.
    QObject::disconnect(starting);

    // Read as the socket delivers it: the receiver stops that very family.
    QObject::connect(
        &finder, &cMultiUnitFinder::UnitFound, &finder,
        [&](const sUnit &unit) { finder.StopFindingUnits(unit.mFindString); }, Qt::DirectConnection);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);
    reply("Stage Right");
    // Stopping the family loses Stage Left, found in the first half, along with Stage Right, which
    // was found just now.
    ASSERT_TRUE(WaitUntil([&] { return lost.count() == 2; }));
    EXPECT_TRUE(finder.GetFoundUnitsOfFindString("NR 5 Find").isEmpty());
    // Of the 42 finders only the one for "NR 5 Find" has gone, which moves "NR 9 Find" to the
    // front.
    EXPECT_EQ(finder.GetUnitFinders().size(), 1 + started);
    EXPECT_EQ(finder.GetUnitFinders()[0]->GetFindString(), QStringLiteral("NR 9 Find"));
}

// Another program holds the discovery port without sharing it: the finder
// says so on each tick and binds once the port is free again.
TEST(MultiUnitFinderBinding, ADiscoveryPortInUseIsBoundAgainOnALaterTick)
{
    auto blocker = std::make_unique<QUdpSocket>();
    // DontShareAddress makes the bind exclusive, so the finder cannot bind the same port beside
    // it.
    ASSERT_TRUE(blocker->bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress));
    // Capturing starts before the finder is built and must be ended by GetCapturedStdout, or later
    // output would be swallowed too.
    testing::internal::CaptureStdout();
    cMultiUnitFinder finder(nullptr, ManualLoopback(1, blocker->localPort()));
    EXPECT_FALSE(finder.IsDiscoverySocketBound());
    finder.TimerFired();
    EXPECT_FALSE(finder.IsDiscoverySocketBound());
    // Destroying the socket frees the port, so the next tick's attempt can succeed.
    blocker.reset();
    finder.TimerFired();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(finder.IsDiscoverySocketBound());
    const std::string line = "cMultiUnitFinder - TimerFired, not bound. attempting to bind socket...";
    size_t lines = 0;
    // Each search starts one character past the last hit. Both ticks began unbound, the first
    // failing and the second binding, so the line must occur twice.
    for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << output;
}

TEST(UnitDiscoveryNetwork, OnTheLanFindersUseEveryIPv4AddressButLoopbackAndAny)
{
    sUnitDiscoveryNetwork network;
    // Replaces the machine's own addresses with pairs of an address and its broadcast address, so
    // the result does not depend on the network the test runs on.
    network.mLocalAddresses = [] {
        return QList<sLocalIPv4Address>{{QHostAddress("127.0.0.1"), QHostAddress()},
                                        {QHostAddress("127.0.0.2"), QHostAddress("127.0.0.255")},
                                        {QHostAddress("0.0.0.0"), QHostAddress()},
                                        {QHostAddress("::1"), QHostAddress()},
                                        {QHostAddress(), QHostAddress()}};
    };
    EXPECT_EQ(network.FinderSocketAddresses(), QList<QHostAddress>{QHostAddress("127.0.0.2")});
    // Announcements go to the broadcast address of the entry that was kept.
    EXPECT_EQ(network.AnnouncementTargets(), QList<QHostAddress>{QHostAddress("127.0.0.255")});
    EXPECT_EQ(network.mFindTarget, QHostAddress(QHostAddress::Broadcast));
    EXPECT_EQ(network.mFindPort, 51320);
    EXPECT_EQ(network.mAnnouncementPort, 51319);

    const sUnitDiscoveryNetwork loopback = sUnitDiscoveryNetwork::Loopback(51320, 51319);
    EXPECT_EQ(loopback.FinderSocketAddresses(), QList<QHostAddress>{QHostAddress("127.0.0.1")});
    EXPECT_EQ(loopback.AnnouncementTargets(), QList<QHostAddress>{QHostAddress("127.0.0.1")});
    EXPECT_EQ(loopback.mFindTarget, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(loopback.mAnnouncementListenAddress, QHostAddress(QHostAddress::LocalHost));
}

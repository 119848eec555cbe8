/*
 * Checks cSocketManager from two fixtures: its socket lists, chooser tables and card reports
 * without links, then its socket types over a running core. The SocketManager tests share one
 * static manager, so a state set in one test is still there in the next; the lists hold pointers,
 * so a list fetched once shows later changes. SocketManagerSocketTypes has a core, the surface's
 * type objects and a manager for each test, and the types travel from object to client to socket
 * as queued signals, which Until pumps. Both install a factory that returns no driver before a
 * manager is built.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClientManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <array>
#include <memory>

namespace SocketManagerTestSupport
{
// The table must not be null, which GetInputSocketsRepresentedData can return; mCount bounds the
// read.
QStringList Texts(const sRepresentedData *table)
{
    QStringList texts;
    for (int i = 0; i < table->mCount; ++i)
        texts << table->mTexts[i];
    return texts;
}

QList<int> Values(const sRepresentedData *table)
{
    QList<int> values;
    for (int i = 0; i < table->mCount; ++i)
        values << table->mValues[i];
    return values;
}

// Gives socket indexes, not positions in the list, so gaps among a location's existing sockets
// show in the result.
QList<int> Existing(const QList<cSocket *> &sockets)
{
    QList<int> indexes;
    for (const cSocket *socket : sockets)
        if (socket->Exists())
            indexes << socket->GetSocketIndex();
    return indexes;
}

// The end is exclusive: Range(8, 24) gives the 16 values 8 to 23.
QList<int> Range(int first, int end)
{
    QList<int> values;
    for (int i = first; i < end; ++i)
        values << i;
    return values;
}

// Built without a switch-driver factory: the tables and lists are what is
// tested here; the sockets' links are tested with the sockets.
class SocketManager : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set before the manager is built, so that its sockets get an empty driver pointer and
        // take no links.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        sUnitSocketCounts counts;
        counts.mRackInputs = 48;
        counts.mRackOutputs = 24;
        counts.mSurfaceAnalogueInputs = 6;
        counts.mSurfaceDigitalInputs = 2;
        sManager = new cSocketManager(counts);
    }
    static void TearDownTestSuite()
    {
        delete sManager;
        sManager = nullptr;
        cSocketSwitchDriver::SetFactory({});
    }
    static cSocketManager *sManager;
};
cSocketManager *SocketManager::sManager = nullptr;

// The running program's socket manager on a running core, with the
// surface's five socket-type objects it follows.
class SocketManagerSocketTypes : public testing::Test
{
protected:
    void SetUp() override
    {
        namespace P = PortBSocketTypeProtocol;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        cSyscallPollLocker lock;
        // Object names count slots from 1 while mSurface and the ports count from 0: mSurface[2]
        // is named for slot 3 and feeds port 2.
        for (int slot = 0; slot < P::NUMBER_OF_SURFACE_SLOTS; ++slot)
            mSurface[size_t(slot)] =
                MakeNetObject<cPortBSocketType>(P::ObjectName(P::SURFACE_NAME_FORMAT, slot + 1).c_str());
    }
    void TearDown() override
    {
        // The manager goes first, while the core and the objects its client is linked to still
        // exist.
        mSockets.reset();
        // The sockets made the holder; it goes with this core.
        cUIManagerHolder::DeleteInstance();
        for (auto &types : mSurface)
            types.reset();
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // Runs the GUI thread's queued signals until the condition holds.
    static bool Until(const std::function<bool()> &condition)
    {
        // Each pass runs the event loop, because signals queued for this thread are delivered
        // there; a plain wait on the condition would see no change.
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    cSocket *Input(UBYTE port, int channel) const { return mSockets->GetIOPortInputSockets(port).at(channel); }

    // Made with the fixture, so the core is there before SetUp makes objects on it, and held by
    // pointer so that TearDown can end it at a chosen point.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::array<tNetObjectPtr<cPortBSocketType>, PortBSocketTypeProtocol::NUMBER_OF_SURFACE_SLOTS> mSurface;
    std::unique_ptr<cSocketManager> mSockets;
};
} // namespace SocketManagerTestSupport

using namespace SocketManagerTestSupport;

TEST_F(SocketManager, HoldsEverySocketOfEveryLocation)
{
    int inputs = 0;
    int outputs = 0;
    for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location)
    {
        const auto loc = cSocket::eSocketLocation(location);
        inputs += sManager->GetInputSockets(loc).size();
        outputs += sManager->GetOutputSockets(loc).size();
        // Headphones, and further down the sound check's outputs, are left out of the comparison
        // with GetNumberOfSockets but still count in the totals below.
        if (location != cSocket::LOC_SURFACE_HEADPHONES)
        {
            EXPECT_EQ(sManager->GetInputSockets(loc).size(), cSocket::GetNumberOfSockets(cSocket::Input, loc))
                << location;
            if (location != cSocket::LOC_VIRTUAL_SOUND_CHECK)
            {
                EXPECT_EQ(sManager->GetOutputSockets(loc).size(), cSocket::GetNumberOfSockets(cSocket::Output, loc))
                    << location;
            }
        }
    }
    EXPECT_EQ(inputs, 1248);
    EXPECT_EQ(outputs, 1130);
    EXPECT_EQ(sManager->GetNumberOfAllSockets(), 2378);

    EXPECT_TRUE(sManager->GetSockets(cSocket::LOC_VODAZUV_VJ, cSocket::Input).isEmpty());
    EXPECT_EQ(sManager->GetSockets(cSocket::LOC_VODAZUV_VJ, cSocket::Output).size(), 40);
    cTraceCollector traces;
    EXPECT_TRUE(sManager->GetSockets(cSocket::LOC_VODAZUV_VJ, cSocket::eDirection(2)).isEmpty());
    EXPECT_EQ(traces.Count("Invalid direction"), 1);
    EXPECT_TRUE(sManager->GetInputSockets(cSocket::eSocketLocation(15)).isEmpty());
    // I/O ports are numbered 0 to 4, with 3 standing for the surface's port A. Port 5 has no list
    // here, although SetIOPortSizeAndAES takes that number for the sound check.
    EXPECT_TRUE(sManager->GetIOPortInputSockets(5).isEmpty());
    EXPECT_EQ(sManager->GetIOPortOutputSockets(3), sManager->GetOutputSockets(cSocket::LOC_SURFACE_IO_PORT_A));

    const cSocket *usb = sManager->GetInputSocket({cSocket::Output, cSocket::LOC_SURFACE_USB, 1});
    ASSERT_NE(usb, nullptr) << "the key's direction is not looked at";
    EXPECT_EQ(usb->GetName(), QString("USB Play 2"));
    // USB inputs start at audio number 300, so index 1 gives 301, the same channel the proxy tests
    // expect on the main link.
    EXPECT_EQ(usb->GetAudioNumber(), 301);
    // Names count from 1 and indexes from 0: index 305 is input 306, the last one, and index 306
    // is already past the end.
    EXPECT_EQ(sManager->GetSocket({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 305})->GetName(),
              QString("Main Zorvane Input 306"));
    EXPECT_EQ(sManager->GetSocket({cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 306}), nullptr);
    EXPECT_EQ(sManager->GetSocket({cSocket::Output, cSocket::LOC_SURFACE_LOCAL, -1}), nullptr);
    EXPECT_EQ(sManager->GetOutputSocket({cSocket::Output, cSocket::LOC_SURFACE_STROND, 0})->GetAudioNumber(), 16);
}

TEST_F(SocketManager, LocalSocketsExistByTheUnitsCounts)
{
    EXPECT_EQ(Existing(sManager->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)), Range(0, 48));
    EXPECT_EQ(Existing(sManager->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL)), Range(0, 24));
    // Analogue inputs fill from index 0 and digital ones from index 8: 6 analogue give 0 to 5, 2
    // digital give 8 and 9, and 6 and 7 do not exist.
    EXPECT_EQ(Existing(sManager->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)), (QList<int>{0, 1, 2, 3, 4, 5, 8, 9}));
    EXPECT_EQ(Existing(sManager->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL)), Range(0, 14));
    EXPECT_TRUE(Existing(sManager->GetInputSockets(cSocket::LOC_VODAZUV_STROND_12)).isEmpty());
    EXPECT_EQ(Existing(sManager->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)).size(), 128);
    EXPECT_EQ(sManager->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)[9]->GetSocketType(), cSocket::SOCKET_AES);
}

TEST_F(SocketManager, ChooserTablesShowSocketNumbers)
{
    const sRepresentedData *single = sManager->GetVodAzuvInputSocketsRepresentedData(false);
    const sRepresentedData *pairs = sManager->GetVodAzuvInputSocketsRepresentedData(true);
    // The flag asks for pairs. A pair's value is the index of its first socket, so 64 sockets give
    // 32 pairs, and entry 31 has value 62 and text 63/64.
    ASSERT_EQ(single->mCount, 64);
    EXPECT_EQ(Values(single), Range(0, 64));
    EXPECT_EQ(Texts(single).first(), QString("1"));
    EXPECT_EQ(Texts(single).last(), QString("64"));
    ASSERT_EQ(pairs->mCount, 32);
    EXPECT_EQ(pairs->mValues[31], 62);
    EXPECT_EQ(Texts(pairs).first(), QString("1/2"));
    EXPECT_EQ(Texts(pairs).last(), QString("63/64"));

    EXPECT_EQ(Texts(sManager->GetSurfaceUSBInputSocketsRepresentedData(false)), (QStringList{"1", "2"}));
    EXPECT_EQ(Texts(sManager->GetSurfaceUSBInputSocketsRepresentedData(true)), QStringList{"1/2"});
    EXPECT_EQ(sManager->GetVodAzuvMainZorvaneInputSocketsRepresentedData(false)->mCount, 306);
    EXPECT_EQ(sManager->GetVodAzuvMainZorvaneInputSocketsRepresentedData(true)->mCount, 153);
    EXPECT_EQ(Texts(sManager->GetDefaultRepresentedData(true)), QStringList{"Invalid"});
    // A location without a table answers null, not the Invalid table, so a caller must check
    // before reading mCount.
    EXPECT_EQ(sManager->GetInputSocketsRepresentedData(cSocket::LOC_VIRTUAL_SOUND_CHECK, false), nullptr);
}

TEST_F(SocketManager, CardReportsSizeThePorts)
{
    // The arguments are port, inputs, outputs, first input and the AES flag. With 64 inputs, index
    // 63 is the last that exists and 64 the first out of range; the 32 outputs are counted on
    // their own.
    sManager->SetIOPortSizeAndAES(0, 64, 32, 0, true);
    const QList<cSocket *> inputs = sManager->GetIOPortInputSockets(0);
    const QList<cSocket *> outputs = sManager->GetIOPortOutputSockets(0);
    EXPECT_EQ(Existing(inputs), Range(0, 64));
    EXPECT_EQ(Existing(outputs), Range(0, 32));
    EXPECT_FALSE(inputs[63]->SocketOutOfRange());
    EXPECT_TRUE(inputs[64]->SocketOutOfRange());
    EXPECT_TRUE(outputs[32]->SocketOutOfRange());
    EXPECT_EQ(inputs[0]->GetSocketType(), cSocket::SOCKET_AES);
    EXPECT_TRUE(inputs[0]->HasSRCBypass());
    EXPECT_TRUE(outputs[0]->HasPolarity());

    QSignalSpy outOfRange(inputs[100], &cSocket::SocketOutOfRangeChanged);
    sManager->SetIOPortSizeAndAES(0, 0, 0, 0, false); // the card is taken out
    EXPECT_TRUE(Existing(inputs).isEmpty());
    // Index 100 was out of range while the card had 64 inputs. Size 0 means no card, so the mark
    // is cleared instead of being spread over the whole port.
    EXPECT_FALSE(inputs[100]->SocketOutOfRange());
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(inputs[0]->GetSocketType(), cSocket::SOCKET_AES) << "a type is never set back here";

    // Port 5 addresses the sound check. 16 inputs from first index 8 give 8 to 23, and the sockets
    // on both sides of that span are out of range.
    sManager->SetIOPortSizeAndAES(5, 16, 0, 8, false);
    const QList<cSocket *> check = sManager->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    EXPECT_EQ(Existing(check), Range(8, 24));
    EXPECT_TRUE(check[0]->SocketOutOfRange());
    EXPECT_TRUE(check[127]->SocketOutOfRange());
    // Puts all 128 back, as LocalSocketsExistByTheUnitsCounts expects to find them on the shared
    // manager.
    sManager->SetIOPortSizeAndAES(5, 128, 0, 0, false);
    EXPECT_EQ(Existing(check).size(), 128);

    sManager->SetIOPortSizeAndAES(6, 8, 8, 0, true); // no such port: nothing changes
    EXPECT_TRUE(Existing(inputs).isEmpty());
}

TEST_F(SocketManager, RecordSendsMarkOnePortOnly)
{
    auto active = [](UBYTE port) {
        QList<int> indexes;
        for (const cSocket *socket : sManager->GetIOPortOutputSockets(port))
            if (socket->virtualRecordSendActive())
                indexes << socket->GetSocketIndex();
        return indexes;
    };
    // The second and third numbers are first and end, not first and count: 4 and 6 mark sockets 4
    // and 5.
    sManager->SetVirtualRecordSends(1, 4, 6, true);
    EXPECT_EQ(active(1), (QList<int>{4, 5}));
    sManager->SetVirtualRecordSends(3, 0, 8, true);
    EXPECT_EQ(active(3), Range(0, 8));
    // Marking sends on port 3 took the marks off port 1, so a new port replaces the old one
    // without a call to clear it.
    EXPECT_TRUE(active(1).isEmpty());
    sManager->SetVirtualRecordSends(3, 0, 8, false);
    for (UBYTE port = 0; port < 5; ++port)
        EXPECT_TRUE(active(port).isEmpty()) << int(port);
}

TEST_F(SocketManager, CardInputTypesReachTheirChannelOnly)
{
    cSocket *socket = sManager->GetIOPortInputSockets(4)[7];
    QSignalSpy preamp(socket, &cSocket::HasPreampChanged);
    sManager->InputSocketTypeChanged(4, 7, 3);
    EXPECT_EQ(socket->GetOptionCardInputType(), 3);
    EXPECT_EQ(preamp.count(), 1);
    // Unknown channels and ports are ignored: the spied socket on port 4, channel 7 gets no second
    // signal.
    sManager->InputSocketTypeChanged(4, 200, 3); // outside the list
    sManager->InputSocketTypeChanged(9, 7, 3);
    EXPECT_EQ(preamp.count(), 1);
}

// Each slot's socket types reach the I/O-port sockets of that slot: a type
// held before the manager exists comes with the link, later ones as they
// change, and a preamp comes and goes with them.
TEST_F(SocketManagerSocketTypes, IOPortSocketsLearnTheirSlotsSocketTypesFromTheSurface)
{
    // Set before the manager is built, so no later change will carry it; the value has to arrive
    // with the link.
    mSurface[2]->SetInputSocketType(9, PortBSocketTypeProtocol::TYPE_ANALOGUE);
    mSockets = std::make_unique<cSocketManager>();
    ASSERT_NE(mSockets->GetSocketTypeClient(), nullptr);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Card reports make the first 64 channels of every port exist.
    for (int port = 0; port < 5; ++port)
        mSockets->SetIOPortSizeAndAES(port, 64, 64, 0, false);

    EXPECT_TRUE(Until([&] { return Input(2, 9)->HasPreamp(); })) << "the type held before was not taken";
    EXPECT_FALSE(Input(2, 8)->HasPreamp());

    QSignalSpy preamp(Input(0, 5), &cSocket::HasPreampChanged);
    mSurface[0]->SetInputSocketType(5, PortBSocketTypeProtocol::TYPE_ANALOGUE);
    mSurface[4]->SetInputSocketType(7, PortBSocketTypeProtocol::TYPE_ANALOGUE_DELUXE);
    // The two types come from separate surface objects, so the wait covers both and does not
    // depend on which arrives first.
    EXPECT_TRUE(Until([&] { return Input(0, 5)->HasPreamp() && Input(4, 7)->HasDeluxePreamp(); }));
    EXPECT_FALSE(Input(0, 5)->HasDeluxePreamp());
    EXPECT_EQ(preamp.count(), 1);
    EXPECT_EQ(mSockets->GetSocketTypeClient()->GetInputSocketType(0, 5), PortBSocketTypeProtocol::TYPE_ANALOGUE);
    // Only the slot and channel named.
    EXPECT_FALSE(Input(1, 5)->HasPreamp());
    EXPECT_FALSE(Input(0, 4)->HasPreamp());
    EXPECT_EQ(Input(3, 7)->GetOptionCardInputType(), 0);

    mSurface[0]->SetInputSocketType(5, PortBSocketTypeProtocol::TYPE_DIGITAL);
    EXPECT_TRUE(Until([&] { return !Input(0, 5)->HasPreamp(); })) << "a digital input kept its preamp";
}

/*
 * Tests how cSocket turns a location, a direction, an index and a fitted card into names, counts,
 * parameter numbers and capabilities, and how its switch drivers exchange values with named net
 * objects. The table tests set a driver factory that returns nothing, so a socket is judged
 * without any links. The link tests install the driver binding, start a core, put up peers under
 * the names the drivers look for, and then send values in both directions. The driver factory is
 * static state shared by both fixtures, so each sets it in SetUp and clears it in TearDown. In a
 * link test the peer comes first, then the socket, then a wait until the link stands.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace SocketTestSupport
{
using eLoc = cSocket::eSocketLocation;

// Differs from MakeOutput only in the first constructor argument, a source here and a target
// there, which is what sets the direction. The index is zero-based and is passed twice, while
// displayed names count from one, so index 0 reads "VodAzuv Input 1".
std::unique_ptr<cSocket> MakeInput(eLoc location, int index, cSocket::eSocketType type = cSocket::SOCKET_XLR)
{
    return std::make_unique<cSocket>(SOURCE_STAGEBOX_INPUT, index, location, index, type);
}

std::unique_ptr<cSocket> MakeOutput(eLoc location, int index, cSocket::eSocketType type = cSocket::SOCKET_XLR)
{
    return std::make_unique<cSocket>(TARGET_INPUT_SOURCE_A, index, location, index, type);
}

// Fits option cards for a test and empties the slots again afterwards.
class cCardSlots
{
public:
    cCardSlots()
    {
        cSyscallPollLocker lock;
        // Built and published under one lock. The holder gets a bare pointer, and ownership stays
        // with mManager.
        mManager.reset(new cUIOptionCardManager);
        cUIManagerHolder::Instance()->SetOptionCardManager(mManager.get());
    }
    ~cCardSlots()
    {
        // The holder must let go of the pointer before the manager is destroyed. The explicit
        // reset keeps that destruction inside the lock, since members are otherwise destroyed
        // after the destructor body, when the lock has gone.
        cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
        mManager.reset();
    }
    // Card id 29: the AES XLR card with 2 inputs and 8 outputs.
    void FitAES(int slot) { mManager->OptionCardIDReceived(UBYTE(slot), 29); }

private:
    // Declared before mManager so that the core is running before the manager is made and is
    // destroyed after it.
    cCoreRunner mCore;
    tNetObjectPtr<cUIOptionCardManager> mManager;
};

// A net object standing in for a rack or surface object a socket links to:
// it records what the socket's drivers send and can send a one-byte switch
// value to its listeners.
class cSwitchPeer : public cListener
{
public:
    using cListener::cListener;
    // The parameter number travels as the message's method and the value as its single payload
    // byte. The length is set before the byte is written so that the buffer has room for it.
    // Listeners handle the change later, so callers have to wait before they check its effect.
    void SendByte(UWORD parameter, UBYTE value)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change;
        change.mMethod = parameter;
        change.SetLength(1);
        change.GetDataBuffer()[0] = value;
        InformOtherObjects(change);
    }
};
// Sockets without switch drivers, for the tests of names and tables.
class SocketTables : public testing::Test
{
protected:
    void SetUp() override
    {
        // An empty pointer means the socket gets no driver. Sockets made in these tests therefore
        // need no running core.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    void TearDown() override { cSocketSwitchDriver::SetFactory({}); }
};
} // namespace SocketTestSupport

using namespace SocketTestSupport;

TEST_F(SocketTables, CountsFollowLocationAndDirection)
{
    struct sRow
    {
        const char *mName;
        cSocket::eDirection mDirection;
        int mLocation;
        int mCount;
    };
    const sRow rows[] = {
        {"rack local inputs", cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 64},
        {"rack local outputs", cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 32},
        {"VJ outputs", cSocket::Output, cSocket::LOC_VODAZUV_VJ, 40},
        {"VJ inputs", cSocket::Input, cSocket::LOC_VODAZUV_VJ, 0},
        {"virtual sound check inputs", cSocket::Input, cSocket::LOC_VIRTUAL_SOUND_CHECK, 128},
        {"virtual sound check outputs", cSocket::Output, cSocket::LOC_VIRTUAL_SOUND_CHECK, 0},
        {"main link inputs", cSocket::Input, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 306},
        {"main link outputs", cSocket::Output, cSocket::LOC_VODAZUV_ZORVANE_MAIN, 306},
        {"surface local outputs", cSocket::Output, cSocket::LOC_SURFACE_LOCAL, 14},
        {"headphones", cSocket::Output, cSocket::LOC_SURFACE_HEADPHONES, 2},
        {"USB play", cSocket::Input, cSocket::LOC_SURFACE_USB, 2},
    };
    for (const sRow &row : rows)
        EXPECT_EQ(cSocket::GetNumberOfSockets(row.mDirection, cSocket::eSocketLocation(row.mLocation)), row.mCount)
            << row.mName;

    cTraceCollector traces;
    // The enumerator that counts the locations has the value 15, one past the last real one. It
    // must give 0 and leave a trace.
    EXPECT_EQ(cSocket::GetNumberOfSockets(cSocket::Input, cSocket::NUMBER_OF_SOCKET_LOCATIONS), 0);
    EXPECT_EQ(traces.Count("Unhandled socket location (15) in GetNumberOfSockets"), 1);
    // Location 5 is the valid rack local one, so here it is the direction, 2, that matches
    // nothing. It ends in the same trace, which names the location and not the direction.
    EXPECT_EQ(cSocket::GetNumberOfSockets(cSocket::eDirection(2), cSocket::LOC_VODAZUV_LOCAL), 0);
    EXPECT_EQ(traces.Count("Unhandled socket location (5) in GetNumberOfSockets"), 1);
}

TEST_F(SocketTables, PortsAndLocationsMapBothWays)
{
    // The position in the array is the port number and the value is the location, so port 0 must
    // give location 9 and location 9 must give port 0 again.
    const int locations[] = {9, 10, 11, 3, 4, 14};
    for (int port = 0; port < 6; ++port)
    {
        EXPECT_EQ(cSocket::IOPortToLocation(port), locations[port]) << port;
        EXPECT_EQ(cSocket::LocationToIOPort(cSocket::eSocketLocation(locations[port])), port) << port;
    }
    // Ports outside 0 to 5, negative ones included, give the count enumerator as the mark for "no
    // location".
    EXPECT_EQ(cSocket::IOPortToLocation(6), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    EXPECT_EQ(cSocket::IOPortToLocation(-1), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    EXPECT_EQ(cSocket::LocationToIOPort(cSocket::LOC_VODAZUV_ZORVANE_MAIN), 0);
    EXPECT_TRUE(cSocket::IsLocationReal(cSocket::LOC_VODAZUV_ZORVANE_MAIN));
    EXPECT_FALSE(cSocket::IsLocationReal(cSocket::LOC_SURFACE_USB));
    // 16 lies beyond even the count value of 15, and both text lookups must still answer with a
    // fixed string.
    EXPECT_EQ(cSocket::GetLocationName(cSocket::eSocketLocation(16)), QString("Unknown Socket Location"));
    EXPECT_EQ(cSocket::GenerateDescription(cSocket::eSocketLocation(16), true), QString("Unknown"));
    EXPECT_EQ(cSocket::GetShortLocationName(cSocket::LOC_VODAZUV_STROND_34), QString("PX 3/4"));
}

TEST_F(SocketTables, NamesCarryDescriptionAndNumber)
{
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_LOCAL, 0)->GetName(), QString("VodAzuv Input 1"));
    // For USB the direction changes the word itself, Rec for an output and Play for an input,
    // instead of adding "Output" or "Input".
    EXPECT_EQ(MakeOutput(cSocket::LOC_SURFACE_USB, 1)->GetName(), QString("USB Rec 2"));
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_USB, 0)->GetName(), QString("USB Play 1"));
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_ZORVANE_MAIN, 305)->GetName(), QString("Main Zorvane Input 306"));
    EXPECT_EQ(MakeInput(cSocket::LOC_VIRTUAL_SOUND_CHECK, 127)->GetName(), QString("Virtual SoundCheck 128"));
    // Read through the Qt property, the way QML gets it. Port B is shown as port 2, and index 3 as
    // output 4.
    EXPECT_EQ(MakeOutput(cSocket::LOC_VODAZUV_IO_PORT_B, 3)->property("Name").toString(),
              QString("VodAzuv I/O Port 2 Output 4"));
}

// The rack's objects are named as the rack registers them, not with the
// "StageBox" spelling the surface uses for its own link objects.
TEST_F(SocketTables, NetObjectNamesAreTheRegisteredOnes)
{
    auto rackLocal = MakeInput(cSocket::LOC_VODAZUV_LOCAL, 12);
    EXPECT_EQ(rackLocal->GetPreampName(), "RirizOdu Analogue Input, Number 13");
    EXPECT_EQ(rackLocal->GetSceneSafeManagerName(), IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    // The rack's local inputs start at 0x1118, so index 12 gives 0x1118 + 0x0C = 0x1124.
    EXPECT_EQ(rackLocal->GetSceneSafeParam(), 0x1124);

    // The second expander link carries on the numbering after the 32 inputs of the first. Index 0
    // is therefore analogue input 33, and because a digital object covers a pair of inputs, it is
    // digital input 32 / 2 + 1 = 17.
    auto px34 = MakeInput(cSocket::LOC_VODAZUV_STROND_34, 0);
    EXPECT_EQ(px34->GetPreampName(), "RirizOdu Strond Analogue Input, Number 33");
    EXPECT_EQ(px34->GetDigitalInputName(), "RirizOdu Strond Digital Input, Number 17");

    // Surface digital inputs begin at index 8 and share one object per pair. Indexes 8 and 9 both
    // give number 01, and index 10 starts number 02.
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_LOCAL, 8)->GetDigitalInputName(), "Surface Digital Input, Number 01");
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_LOCAL, 9)->GetDigitalInputName(), "Surface Digital Input, Number 01");
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_LOCAL, 10)->GetDigitalInputName(), "Surface Digital Input, Number 02");
    EXPECT_EQ(MakeOutput(cSocket::LOC_SURFACE_LOCAL, 9)->GetDigitalOutputName(),
              IOObjectNames::SURFACE_AES_SAMPLE_RATE);

    // Slot quirks: no comma after slot 2, a small "port" on outputs.
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_IO_PORT_B, 4)->GetPreampName(),
              "RirizOdu Port B Strond Analogue Input, Slot 2 Number 05");
    // Index 6 falls in the fourth pair, 6 / 2 + 1 = 4. The rack's port names say "B" for slots 1,
    // 2 and 3 alike in these tests, so it is the slot number that tells them apart.
    EXPECT_EQ(MakeOutput(cSocket::LOC_VODAZUV_IO_PORT_C, 6)->GetDigitalOutputName(),
              "RirizOdu port B Strond Digital Output, Slot 3, Number 04");
    // Slot numbers run on from the rack to the surface, where port B is slot 5, while the input
    // number starts again at 01.
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_IO_PORT_B, 0)->GetPreampName(),
              "Surface Port B Strond Analogue Input, Slot 5 Number 01");
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_STROND, 0)->GetSceneSafeManagerName(),
              IOObjectNames::SURFACE_SCENE_SAFE_MANAGER);
}

TEST_F(SocketTables, OptionCardDecidesDigitalNamesAndConverters)
{
    {
        // An empty slot counts as a remote I/O and a network-audio card.
        auto input = MakeInput(cSocket::LOC_VODAZUV_IO_PORT_B, 6);
        EXPECT_EQ(input->GetDigitalInputName(), "RirizOdu Port B Strond Digital Input, Slot 2, Number 04");
        EXPECT_TRUE(input->IsStrondSocket());
        EXPECT_TRUE(input->IsDanteSocket());
        EXPECT_FALSE(input->IsAESOptionCardSocket());
        EXPECT_EQ(input->GetDigitalInputSRCBypassParameter(), 0x1000);
        // The card questions above answer true for an empty slot although the socket does not
        // exist, so none of them can stand in for Exists.
        EXPECT_FALSE(input->Exists());
    }
    // Declared before the sockets below so that it outlives them, as locals are destroyed in
    // reverse order.
    cCardSlots cards;
    // The slot is zero-based here: 1 is the slot of port B, which the object names call slot 2.
    cards.FitAES(1);
    // Made after the card is fitted, so these checks do not cover a card that arrives while a
    // socket exists.
    auto input = MakeInput(cSocket::LOC_VODAZUV_IO_PORT_B, 6);
    auto output = MakeOutput(cSocket::LOC_VODAZUV_IO_PORT_B, 6);
    EXPECT_EQ(input->GetDigitalInputName(), "Port B Plus AES Option Card, 02");
    EXPECT_EQ(output->GetDigitalOutputName(), "Port B Plus AES Option Card, 02");
    EXPECT_TRUE(input->IsAESOptionCardSocket());
    // The object name and the parameter change together with the card. The empty slot gave 0x1000
    // on the numbered rack object, and pairing one card's name with the other's parameter would
    // address the wrong switch.
    EXPECT_EQ(input->GetDigitalInputSRCBypassParameter(), 0x1004);
    EXPECT_EQ(input->GetPreampName(), "") << "an AES card has no preamps";
    // Port A's slot is still empty and keeps the plain name, which shows that the card is looked
    // up for each slot.
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_IO_PORT_A, 0)->GetDigitalInputName(),
              "RirizOdu Port B Strond Digital Input, Slot 1, Number 01");
}

TEST_F(SocketTables, PolarityAndSceneSafeParameters)
{
    // The block for port C starts at 0x1160, and index 5 is added to it. Local outputs start at
    // 0x1000, as the polarity link test shows with output 4 on 0x1004.
    EXPECT_EQ(MakeOutput(cSocket::LOC_VODAZUV_IO_PORT_C, 5)->GetPolarityParam(), 0x1165);
    // 0x100E follows the fourteen numbers 0x1000 to 0x100D, which matches the fourteen surface
    // local outputs.
    EXPECT_EQ(MakeOutput(cSocket::LOC_SURFACE_STROND, 0)->GetPolarityParam(), 0x100E);
    // 0 is the answer for "no such parameter", for digital outputs and for inputs alike, so it
    // must not be sent as a parameter number.
    EXPECT_EQ(MakeOutput(cSocket::LOC_SURFACE_LOCAL, 8)->GetPolarityParam(), 0) << "digital outputs have none";
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_LOCAL, 3)->GetPolarityParam(), 0);
    EXPECT_TRUE(MakeOutput(cSocket::LOC_VODAZUV_LOCAL, 0)->HasPolarity());
    EXPECT_FALSE(MakeOutput(cSocket::LOC_VODAZUV_STROND_12, 0)->HasPolarity()) << "absent until a box reports";
    EXPECT_FALSE(MakeOutput(cSocket::LOC_SURFACE_LOCAL, 8)->HasPolarity());

    cTraceCollector traces;
    // An output and an unsuitable location both give 0, but each leaves its own trace, so the
    // trace tells the two causes apart.
    EXPECT_EQ(MakeOutput(cSocket::LOC_VODAZUV_LOCAL, 0)->GetSceneSafeParam(), 0);
    EXPECT_EQ(traces.Count("Can't GetSceneSafeParam for output socket"), 1);
    EXPECT_EQ(MakeInput(cSocket::LOC_VODAZUV_ZORVANE_MAIN, 0)->GetSceneSafeParam(), 0);
    EXPECT_EQ(traces.Count("Can't GetSceneSafeParam for unhandled socket location"), 1);
    // The block of surface port A starts at 0x1048, so index 2 gives 0x104A.
    EXPECT_EQ(MakeInput(cSocket::LOC_SURFACE_IO_PORT_A, 2)->GetSceneSafeParam(), 0x104A);
}

// Each input's preamp safe flag is the wire number its unit's safe manager
// answers on: the surface's by block, the rack's from 0x1118 (local inputs,
// then the two expander links, then the three option slots).
TEST_F(SocketTables, EachInputsSceneSafeParameterIsItsUnitsWireNumber)
{
    struct sRow
    {
        cSocket::eSocketLocation mLocation;
        int mIndex;
        UWORD mParameter;
    };
    // The rows take the edges of the blocks, which follow one another without gaps: surface port A
    // ends at 0x10C7 and port B starts at 0x10C8. Surface local input 8 is digital and gives 0.
    // Rack local input 64 is one past the last of 64 and must also give 0, because plain addition
    // would make it 0x1158, the number of the first expander input.
    const sRow ROWS[] = {{cSocket::LOC_SURFACE_LOCAL, 0, 0x1020},     {cSocket::LOC_SURFACE_LOCAL, 7, 0x1027},
                         {cSocket::LOC_SURFACE_LOCAL, 8, 0},          {cSocket::LOC_SURFACE_STROND, 31, 0x1047},
                         {cSocket::LOC_SURFACE_IO_PORT_A, 127, 0x10C7}, {cSocket::LOC_SURFACE_IO_PORT_B, 0, 0x10C8},
                         {cSocket::LOC_SURFACE_IO_PORT_B, 127, 0x1147}, {cSocket::LOC_VODAZUV_LOCAL, 0, 0x1118},
                         {cSocket::LOC_VODAZUV_LOCAL, 63, 0x1157},    {cSocket::LOC_VODAZUV_LOCAL, 64, 0},
                         {cSocket::LOC_VODAZUV_STROND_12, 0, 0x1158}, {cSocket::LOC_VODAZUV_STROND_12, 31, 0x1177},
                         {cSocket::LOC_VODAZUV_STROND_34, 0, 0x1178}, {cSocket::LOC_VODAZUV_STROND_34, 31, 0x1197},
                         {cSocket::LOC_VODAZUV_IO_PORT_A, 0, 0x1198}, {cSocket::LOC_VODAZUV_IO_PORT_B, 0, 0x1218},
                         {cSocket::LOC_VODAZUV_IO_PORT_C, 0, 0x1298}, {cSocket::LOC_VODAZUV_IO_PORT_C, 127, 0x1317}};
    for (const sRow &row : ROWS)
        EXPECT_EQ(MakeInput(row.mLocation, row.mIndex)->GetSceneSafeParam(), row.mParameter)
            << "location " << int(row.mLocation) << ", input " << row.mIndex;
}

TEST_F(SocketTables, RemoteBoxCardDecidesFitAndType)
{
    // The first fields are what goes in: direction, index, whether a box is present, and its card
    // ID. The other four are what the socket must report afterwards.
    struct sRow
    {
        const char *mName;
        bool mInput;
        int mIndex;
        bool mPresent;
        int mCard;
        bool mExists;
        bool mOtherTypeFitted;
        cSocket::eStrondSlotType mSlot;
        cSocket::eSocketType mType;
    };
    // With a box present, a socket either exists or reports that another type is fitted, never
    // both. With the box absent both are false, yet the slot type still follows the card. The
    // socket type turns AES only if the card suits the direction: card 3 does so on an input,
    // while card 4 leaves an input at XLR with an empty slot.
    const sRow rows[] = {
        {"2660 output beyond its four", false, 21, true, 10, false, true, cSocket::StrondEmptySlot, cSocket::SOCKET_XLR},
        {"2660 output within its four", false, 19, true, 10, true, false, cSocket::Strond2660Slot, cSocket::SOCKET_XLR},
        {"input card, box absent", true, 0, false, 1, false, false, cSocket::StrondInputSlot, cSocket::SOCKET_XLR},
        {"AES input card", true, 2, true, 3, true, false, cSocket::StrondInputSlot, cSocket::SOCKET_AES},
        {"AES output card on an input", true, 2, true, 4, false, true, cSocket::StrondEmptySlot, cSocket::SOCKET_XLR},
        {"no card", false, 0, true, 0, false, true, cSocket::StrondEmptySlot, cSocket::SOCKET_XLR},
        {"WK3612 output 16", false, 16, true, 11, false, true, cSocket::StrondEmptySlot, cSocket::SOCKET_XLR},
        {"mixed card output", false, 3, true, 20, true, false, cSocket::StrondOutputSlot, cSocket::SOCKET_XLR},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // A new socket for each row, so that no row depends on the state left by the one before.
        auto socket = row.mInput ? MakeInput(cSocket::LOC_VODAZUV_STROND_12, row.mIndex)
                                 : MakeOutput(cSocket::LOC_VODAZUV_STROND_12, row.mIndex);
        socket->StrondDeviceChanged(row.mPresent, row.mCard);
        EXPECT_EQ(socket->Exists(), row.mExists);
        EXPECT_EQ(socket->OtherTypeFitted(), row.mOtherTypeFitted);
        EXPECT_EQ(socket->GetSlotType(), row.mSlot);
        EXPECT_EQ(socket->GetSocketType(), row.mType);
        // Here polarity follows existence for outputs, and inputs have none whatever the card.
        EXPECT_EQ(socket->HasPolarity(), !row.mInput && row.mExists);
    }
    cTraceCollector traces;
    auto socket = MakeInput(cSocket::LOC_VODAZUV_STROND_12, 0);
    // An unknown card ID is traced in hexadecimal and then handled like a card of another type:
    // the box is there, but this socket does not exist.
    socket->StrondDeviceChanged(true, 0x21);
    EXPECT_EQ(traces.Count("Unrecognised Strond card ID: 0x21"), 1);
    EXPECT_FALSE(socket->Exists());
    EXPECT_TRUE(socket->OtherTypeFitted());
}

TEST_F(SocketTables, CapabilitiesFollowTypeExistenceAndCardInputType)
{
    auto input = MakeInput(cSocket::LOC_VODAZUV_LOCAL, 0);
    // The spies are attached before the type changes, as they record only what is emitted after
    // that.
    QSignalSpy typeChanged(input.get(), &cSocket::SocketTypeChanged);
    QSignalSpy bypass(input.get(), &cSocket::HasSRCBypassChanged);
    EXPECT_TRUE(input->HasPreamp());
    input->SetSocketType(cSocket::SOCKET_AES);
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_TRUE(input->HasSRCBypass());
    EXPECT_FALSE(input->HasSRC());
    ASSERT_EQ(typeChanged.count(), 1);
    ASSERT_EQ(bypass.count(), 1);
    // The signal carries the new value, so a listener need not read the property back.
    EXPECT_TRUE(bypass.at(0).at(0).toBool());
    input->SetSocketType(cSocket::SOCKET_AES);
    EXPECT_EQ(typeChanged.count(), 1) << "the same type announces nothing";

    auto port = MakeInput(cSocket::LOC_VODAZUV_IO_PORT_A, 0);
    QSignalSpy deluxe(port.get(), &cSocket::HasDeluxePreampChanged);
    // A port socket with an empty slot does not exist at first, so existence is set by hand before
    // the card's input type is reported.
    port->setExists(true);
    port->InputSocketTypeChanged(3);
    EXPECT_TRUE(port->HasPreamp());
    EXPECT_TRUE(port->HasDeluxePreamp());
    // Reporting the same input type again must not emit the signal a second time.
    port->InputSocketTypeChanged(3);
    EXPECT_EQ(deluxe.count(), 1);

    auto noDriver = MakeInput(cSocket::LOC_VODAZUV_ZORVANE_MAIN, 0);
    QSignalSpy phantom(noDriver.get(), &cSocket::PhantomPowerChanged);
    // With no driver to carry the value, the write has no effect: the property stays false and no
    // signal goes out, so the display cannot show a power state that no object holds.
    noDriver->setPhantomPower(true);
    EXPECT_FALSE(noDriver->PhantomPower());
    EXPECT_EQ(phantom.count(), 0);
}

// The QML interface: properties read and bindings follow the change signals.
TEST_F(SocketTables, QmlBindingsFollowTheSocket)
{
    // Declared before the engine and the QML object so that it is destroyed last, and no binding
    // is left pointing at a socket that has gone.
    auto socket = MakeInput(cSocket::LOC_VODAZUV_LOCAL, 0);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("socket", socket.get());
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject { property string name: socket.Name; property int type: socket.SocketType;"
                      " property bool preamp: socket.HasPreamp; property bool bypass: socket.HasSRCBypass;"
                      " property bool exists: socket.Exists }",
                      QUrl());
    // A null object means that the QML text did not compile or could not be created. The assertion
    // then prints the component's error text.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << qPrintable(component.errorString());
    EXPECT_EQ(object->property("name").toString(), QString("VodAzuv Input 1"));
    EXPECT_TRUE(object->property("preamp").toBool());
    // No event loop runs between the change and the checks. The bindings are evaluated again
    // directly when the signals are emitted, so a missing signal would leave the old value
    // standing.
    socket->SetSocketType(cSocket::SOCKET_AES);
    EXPECT_EQ(object->property("type").toInt(), int(cSocket::SOCKET_AES));
    EXPECT_FALSE(object->property("preamp").toBool());
    EXPECT_TRUE(object->property("bypass").toBool());
    socket->setExists(false);
    EXPECT_FALSE(object->property("exists").toBool());
    // The bypass needs the socket to exist as well as to be AES, so losing existence alone is
    // enough to switch it off.
    EXPECT_FALSE(object->property("bypass").toBool());
}

// With the running core: the socket's drivers link by name to the rack's
// objects and follow them both ways.
class SocketLinks : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the first socket is made, as the sockets take their drivers from this
        // factory.
        SocketSwitchDriverBinding::Install();
        mCore = std::make_unique<cCoreRunner>();
    }
    void TearDown() override
    {
        // The order matters. Sockets go first, while the peers and the core that their drivers
        // link to still exist. Peers go next, under the lock, whose block ends before events are
        // delivered. Events still queued are then handled before the core stops.
        mSockets.clear();
        {
            cSyscallPollLocker lock;
            mPeers.clear();
        }
        QCoreApplication::sendPostedEvents();
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // The name must be exactly the one a driver looks up. The returned pointer stays valid until
    // TearDown, since growth of the vector moves the owning pointers and not the peers.
    cSwitchPeer *Peer(const char *name)
    {
        cSyscallPollLocker lock;
        mPeers.emplace_back(new cSwitchPeer(name));
        return mPeers.back().get();
    }
    // Takes ownership and returns only when the links have settled and one tick has passed.
    // Because that first tick sends nothing, a test's own Tick after a setter is the one that
    // sends the value. EXPECT is used since ASSERT cannot be used in a function that returns a
    // value.
    cSocket *Keep(std::unique_ptr<cSocket> socket)
    {
        mSockets.push_back(std::move(socket));
        EXPECT_TRUE(cCoreRunner::Settle());
        EXPECT_TRUE(cCoreRunner::Tick()); // the first tick only records
        return mSockets.back().get();
    }
    static UWORD HandleOf(const char *name)
    {
        // Held over both the search and the reading of the handle, so that the object cannot
        // disappear in between. 0xFFFF means that no object has this name.
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name);
        return object ? object->GetHandle() : UWORD(0xFFFF);
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::vector<std::unique_ptr<cSwitchPeer>> mPeers;
    std::vector<std::unique_ptr<cSocket>> mSockets;
};

TEST_F(SocketLinks, PhantomPowerFollowsThePreampUntilTheSocketTurnsAES)
{
    cSwitchPeer *preamp = Peer("RirizOdu Analogue Input, Number 01");
    cSocket *socket = Keep(MakeInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    // The driver registers under its own name, made of the location value 5 and the zero-based
    // index 0. If it is missing, the later checks would mean nothing, so the test stops here.
    ASSERT_NE(HandleOf("Socket Phantom Power 5 0"), 0xFFFF);
    QSignalSpy phantom(socket, &cSocket::PhantomPowerChanged);

    preamp->SendByte(cSocket::PREAMP_PHANTOM_POWER_PARAMETER, 1);
    // The change reaches the socket through the event loop, so the test has to let it run until
    // the signal arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return phantom.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(phantom.at(0).at(0).toBool());
    EXPECT_TRUE(socket->PhantomPower());

    // Drops what the driver sent while linking, so that the single message counted below can come
    // only from the setter.
    preamp->Clear();
    socket->setPhantomPower(false);
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> sent = preamp->ReceivedWithMethod(cSocket::PREAMP_PHANTOM_POWER_PARAMETER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{0});

    // Turning AES removes the link: the preamp's changes no longer arrive.
    socket->SetSocketType(cSocket::SOCKET_AES);
    // Lets the removal of the link pass through the core before the peer speaks again. Otherwise
    // the change could still arrive over the old link.
    ASSERT_TRUE(cCoreRunner::Settle());
    phantom.clear();
    // Sends 1 while the socket holds false, so a link that was still there would show as a change.
    preamp->SendByte(cSocket::PREAMP_PHANTOM_POWER_PARAMETER, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Delivers signals still in the queue. Without this, a count of zero could just mean that they
    // had not arrived yet.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(phantom.count(), 0);
    EXPECT_FALSE(socket->PhantomPower());
}

TEST_F(SocketLinks, PolarityAndStereoLinkReachTheirObjects)
{
    // One polarity object serves many outputs, and the parameter number selects the output. The
    // same holds for the stereo link object and its pairs.
    cSwitchPeer *polarity = Peer(IOObjectNames::RACK_OUTPUT_POLARITY);
    cSwitchPeer *link = Peer(IOObjectNames::RACK_STROND_LINK);
    cSocket *output = Keep(MakeOutput(cSocket::LOC_VODAZUV_LOCAL, 4));
    cSocket *vj = Keep(MakeOutput(cSocket::LOC_VODAZUV_VJ, 3));
    ASSERT_NE(HandleOf("Socket Polarity Inverted 5 4"), 0xFFFF);
    // The stereo link's driver name carries the index alone, without a location value.
    ASSERT_NE(HandleOf("SocketVJ Stereo Link 3"), 0xFFFF);
    polarity->Clear();
    link->Clear();

    output->setPolarity(true);
    vj->setVJStereoLink(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(polarity->ReceivedWithMethod(0x1004).size(), 1u);
    // Stereo links belong to pairs of outputs, so output 3 falls in the second pair: 0x1000 + 3 /
    // 2 = 0x1001.
    ASSERT_EQ(link->ReceivedWithMethod(0x1001).size(), 1u);

    QSignalSpy stereo(vj, &cSocket::VJStereoLinkChanged);
    // The link was just set to true, so 0 is a real change and must emit the signal.
    link->SendByte(0x1001, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stereo.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_FALSE(vj->VJStereoLink());

    // Losing existence removes the polarity link.
    QSignalSpy hasPolarity(output, &cSocket::HasPolarityChanged);
    output->setExists(false);
    ASSERT_EQ(hasPolarity.count(), 1);
    EXPECT_FALSE(output->HasPolarity());
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy polarityChanged(output, &cSocket::PolarityChanged);
    // Sends the opposite of the value the socket holds, so that a link still in place would be
    // noticed.
    polarity->SendByte(0x1004, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(polarityChanged.count(), 0);
    // Removing the link does not reset the value: the socket keeps the true that was set before it
    // lost existence.
    EXPECT_TRUE(output->Polarity());
}

// The running program's RF devices page with a networked receiver: the
// program holds its makers' logo cache; a peer switches the receiver
// system on and adds a fake receiver on 127.0.0.2, whose row the device
// browser then lists online; and the add-device popup, its address typed
// on the IP keypad, sends the rack's manager a receiver that a peer linked
// to the request hears.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "ProgramRFDevicesPage.h"

#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/FreeUdpPort.h"
#include "Sennheiser/MediaControlProtocol/FakeMediaControlDevice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSennheiserDeviceBrowserTest
{
using namespace ProgramPeerMessages;
namespace P = SennheiserMediaControlProtocol;
constexpr char LISTENER[] = "Program Sennheiser Browser Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// Clicked and read by its own name as the start of the path, not through Inside, which puts PAGE
// in front.
constexpr char POPUP[] = "SennheiserMediaControlAddDevicePopup";
using ProgramRFDevicesPage::PAGE;
using ProgramRFDevicesPage::PEER_UNIT;

// Builds the probe's "parent>child" path for an object on the devices page, e.g. PAGE +
// ">ExternalDevicesList". PAGE is wrapped in a QByteArray first so that + joins text; two plain
// char pointers could not be added.
QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

// Message payload for a string: its characters and a closing zero byte, so "abc" becomes four
// bytes and an empty string a single zero.
std::vector<UBYTE> Text(const std::string &text)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace ProgramSennheiserDeviceBrowserTest

// Two receivers are added by two routes: the peer's goes straight to the rack's manager and has a
// fake behind it, so it can come online; the popup's is followed just as far as the request the
// manager is sent.
TEST_F(KalixVantorProgram, AReceiverAPeerAddsIsListedOnlineAndThePopupsAddDeviceReachesTheRack)
{
    using namespace ProgramSennheiserDeviceBrowserTest;
    sProgramToRun toRun = KalixVantor();
    // The port has to be in the environment before the program starts, as the process receives its
    // environment at launch.
    const quint16 udpPort = SennheiserMediaControlPorts::FreeUdpPort();
    toRun.mEnvironment.insert(cSennheiserMediaControlDeviceWorker::PORT_SETTING, QString::number(udpPort));
    // Declared before the program, so it is destroyed after it and can answer for as long as the
    // program runs.
    FakeMediaControlSupport::cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(toRun, probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    EXPECT_FALSE(program.Output().contains("left out of the user interface: cRFDeviceManufacturerImages"))
        << "the holder makes its logo cache";
    // Output up to here is left out of the error check at the end, which starts from this offset.
    const int from = program.Output().size();
    {
        cProgramProbe probe(probePort, {&program});
        ASSERT_TRUE(ProgramRFDevicesPage::OpenPage(mPort, probe, LISTENER));

        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        const std::string rackManager = PEER_UNIT + std::string(P::MANAGER_NAME);
        UWORD manager = INVALID_HANDLE;
        ASSERT_TRUE(ProgramRFDevicesPage::SwitchOnAtTheRack(peer, probe, P::MANAGER_NAME, P::M_SET_SYSTEM_ENABLED,
                                                            manager));
        finder.Send(manager, peer.Listener(), P::M_ADD_DEVICE, Text(fake.InitString()));

        const QByteArray list = Inside("ExternalDevicesList");
        // Each poll asks for row 0 afresh, and one answer must hold both the address and "Online":
        // a row listed but not yet connected keeps the wait going.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const QByteArray row = probe.Ask({"call", list, "ItemTexts", "0"}).value(0);
            return row.contains("127.0.0.2") && row.contains("Online");
        })) << probe.LastAnswer().constData();

        // The popup: the address typed key by key, then "Add Device".
        const cParameterEar ear(rackManager, P::M_ADD_DEVICE);
        // The ear is made before the first click on the popup, so it exists by the time Add Device
        // sends the request.
        ASSERT_TRUE(probe.Click(Inside("AddSennheiserDeviceButton")));
        ASSERT_TRUE(probe.WaitFor(POPUP, "visible", "true")) << probe.LastAnswer().constData();
        ASSERT_TRUE(probe.Click(QByteArray(POPUP) + ">IPAddressEdit"));
        ASSERT_TRUE(probe.WaitFor("IPKeyboard", "visible", "true")) << probe.LastAnswer().constData();
        // Three digits fill a field and move on to the next.
        for (const char *key : {"Btn1", "Btn9", "Btn2", "Btn1", "Btn6", "Btn8", "Btn1", "Btn0", "Btn0", "Btn3"})
            ASSERT_TRUE(probe.Click(QByteArray("IPKeyboard>") + key));
        // Ten digits without a separator: 192, 168 and 100 each fill a field, and the single 3
        // stays in the fourth until OK takes the address.
        ASSERT_TRUE(probe.Click("IPKeyboard>OK Button 0"));
        EXPECT_TRUE(probe.WaitFor(QByteArray(POPUP) + ">IPAddressEdit", "LabelText", "192.168.100.3"))
            << probe.LastAnswer().constData();
        ASSERT_TRUE(probe.Click(QByteArray(POPUP) + ">AddDeviceButton"));
        std::vector<UBYTE> last;
        // Just the address was typed; the name before it and the number after it are supplied by
        // the popup.
        const std::string added = "EM Mic Receiver,192.168.100.3,53212";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return ear.Heard(
                [&](const std::vector<UBYTE> &v) {
                    // The length is compared first, so a shorter message is never read as text.
                    // The string then ends at the first zero byte, which leaves any padding after
                    // it out of the comparison.
                    return v.size() == size_t(P::ID_REQUEST_LENGTH) &&
                           std::string(reinterpret_cast<const char *>(v.data())) == added;
                },
                last);
        })) << "last heard " << last.size() << " bytes";
        // Read once the request has been heard: adding a device leaves the address field empty.
        EXPECT_EQ(probe.Get(QByteArray(POPUP) + ">IPAddressEdit", "LabelText"), "");
    }
    EXPECT_TRUE(program.Stop());
    // The one error expected after the offset, matched without the number that follows the
    // address.
    const char *const refused = "to create new device: EM Mic Receiver,192.168.100.3";
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from,
                               {{refused, "the popup's receiver is off loopback, which the program under test never "
                                          "reaches"}}));
}
} // namespace ProgramFixture

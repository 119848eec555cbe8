// What the editor carries to a connected mix rack for the controllers
// around it, against the test unit: the MIDI network security page's
// upload of a certificate and key from the USB drive, which the rack
// refuses, and its security levels; and the IP controller managers of
// the editor's rack and the unit's mirror each other both ways. Each case
// prints no ERROR line from Connect to back offline.
#include "ProgramOnline.h"

#include "JTNet/Core/Syscall.h"

#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOnlineControllersTest
{
namespace T = TouchScreenShellProtocol;
namespace IP = IPControllerHolderProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char LISTENER[] = "Program Online Controllers Test Listener";
const std::string EDITOR = "127.0.0.1/";
constexpr char PAGE[] = "MIDISecuritySetupForm";
const QByteArray CREDENTIALS = "MIDISecuritySetupForm>SecurityCredentialsPanel";
const QByteArray LEVELS = "MIDISecuritySetupForm>SecuritySettingPanel";
const QByteArray CERTIFICATE = "-----BEGIN CERTIFICATE-----\nTUlESSBvdmVyIFRDUCB0ZXN0IGNlcnRpZmljYXRl\n"
                               "-----END CERTIFICATE-----\n";
const QByteArray KEY = "-----BEGIN PRIVATE KEY-----\nTUlESSBvdmVyIFRDUCB0ZXN0IGtleQ==\n-----END PRIVATE KEY-----\n";

QByteArray Inside(const QByteArray &outer, const char *name) { return outer + ">" + name; }

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the rack of the home `home` keeps its TCP MIDI files.
QString RackSRAMFolder(const QString &home)
{
    return BuildFileLocationRoots(home, home + "/.local/share", QStringLiteral("V1.9A")).mDataDirectory +
           QStringLiteral("SRAM/");
}

// The screen key of the editor's touch screen pressed as a user presses
// it, on the editor's own port.
::testing::AssertionResult ShowUtilityScreen(quint16 port, cProgramProbe &probe)
{
    cPeerUnit peer(port);
    cNameFinder &finder = peer.Finder();
    const UWORD keys = finder.Find(EDITOR + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (keys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no screen keys";
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 1);
    }
    finder.Send(keys, *listener, UWORD(T::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_UTILITY), {1});
    ::testing::AssertionResult shown = probe.WaitFor("UtilitySetupForm", "visible", "true");
    cSyscallPollLocker lock;
    listener.reset();
    return shown;
}

// Touches the first row of the selection popup's list once it reads
// `row`, as a finger does.
::testing::AssertionResult TouchFirstRow(cProgramProbe &probe, const QByteArray &popup, const QByteArray &row)
{
    if (auto shown = probe.WaitFor(popup, "visible", "true"); !shown)
        return shown;
    const QByteArray list = Inside(popup, "FileSystemList");
    QByteArray first;
    if (!cPeerUnit::WaitUntil([&] {
            probe.Drain();
            first = probe.Ask({"call", list, "ItemDescription", "0"}).value(0);
            return first == row;
        }))
        return ::testing::AssertionFailure() << popup.constData() << " lists \"" << first.constData() << "\" first";
    // The middle of the first row: a row is never lower than 20 pixels at
    // the list's own scale, which its width (420 unscaled) tells.
    const int width = probe.Get(list, "width").toInt();
    return probe.ClickAt(list, width / 2, 8 * width / 420);
}

// Select Directory has no name of its own: it is pressed where it sits,
// at 115, 430 (100 by 40) of the 440 pixels wide popup.
::testing::AssertionResult PressSelectDirectory(cProgramProbe &probe, const QByteArray &popup)
{
    const int width = probe.Get(popup, "width").toInt();
    return probe.ClickAt(popup, 165 * width / 440, 450 * width / 440);
}

::testing::AssertionResult ApplyPopup(cProgramProbe &probe, const QByteArray &popup)
{
    const QByteArray apply = Inside(popup, "CredentialFileSelectApplyButton");
    if (auto enabled = probe.WaitFor(apply, "enabled", "true"); !enabled)
        return enabled;
    if (auto applied = probe.Click(apply); !applied)
        return applied;
    return probe.WaitFor(popup, "visible", "false");
}

// The Select Key button: it carries the Select Certificate button's name,
// so it is pressed where it sits, one row of buttons below.
::testing::AssertionResult PressSelectKey(cProgramProbe &probe)
{
    const QByteArray certificate = Inside(CREDENTIALS, "UpDirectoryButton");
    const int x = probe.Get(certificate, "x").toInt();
    const int y = probe.Get(certificate, "y").toInt();
    const int width = probe.Get(certificate, "width").toInt();
    const int height = probe.Get(certificate, "height").toInt();
    if (height <= 0)
        return ::testing::AssertionFailure() << "no Select Certificate button: " << probe.LastAnswer().constData();
    // Laid out 50 pixels below it at a height of 30, both scaled alike.
    return probe.ClickAt(CREDENTIALS, x + width / 2, y + height / 2 + 50 * height / 30);
}

struct sManagerValue
{
    const char *mFormat; // the manager's name on both units
    int mNumber;
    UWORD mParameter;
    std::vector<UBYTE> mValue;
};

std::string ManagerName(const sManagerValue &value)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, value.mFormat, value.mNumber);
    return name;
}

bool Is(const std::vector<UBYTE> &heard, const std::vector<UBYTE> &value) { return heard == value; }
} // namespace ProgramOnlineControllersTest

// The page's own controls while connected: the certificate and the key
// chosen from the USB drive, Upload and Yes. The unit takes no credentials
// over the network: it refuses the transfer, the page says the upload
// failed and forgets the choice, and nothing of the files reaches the
// unit's home. Without credentials the secured level is neither offered by
// the page nor taken by the unit when another client asks for it; the
// other two levels are taken from the page.
TEST_F(KalixVantorOnline, TheSecurityPageUploadIsRefusedByTheUnitWhichTakesNoSecuredLevelWithoutCredentials)
{
    using namespace ProgramOnlineControllersTest;
    namespace Ident = IdentificationProtocol;
    const sFileLocationRoots roots = HomeRoots();
    // "Credentials" is listed before the program's own folder of the drive.
    const QString drive = roots.mUSBDriveDirectory + QStringLiteral("Credentials/");
    ASSERT_TRUE(QDir().mkpath(drive));
    ASSERT_TRUE(WriteFile(roots.mDataDirectory + QStringLiteral("usbpresent"), QByteArray()));
    ASSERT_TRUE(WriteFile(drive + QStringLiteral("stage.pem"), CERTIFICATE));
    ASSERT_TRUE(WriteFile(drive + QStringLiteral("stage.key"), KEY));
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    const std::string rack = mRackAddress.toString().toStdString() + "/" + Ident::RACK_IDENTIFICATION_NAME;
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});

    // The page is made when first shown; offline it shows only its note.
    ASSERT_TRUE(ShowUtilityScreen(mPort, probe));
    ASSERT_TRUE(probe.Click("UtilitySetupForm>ControlTab Styled"));
    ASSERT_TRUE(probe.Click("UtilitySetupForm>SecurityTab Styled"));
    ASSERT_TRUE(probe.WaitFor(PAGE, "visible", "true"));
    ASSERT_TRUE(probe.WaitFor(Inside(PAGE, "EditorNotConnectedWarningText"), "visible", "true"));

    const int from = program.Output().size();
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor(CREDENTIALS, "visible", "true", ONLINE_LIMIT_MS));
    EXPECT_EQ(probe.Get(Inside(CREDENTIALS, "MemoryStickInsertedText"), "Text"),
              "Select certificate and key files from USB Key");
    const QByteArray status = "Select MIDI TCP Network Socket security.\\nChanges take effect after VodAzuv reboot."
                              "\\n\\nCurrent VodAzuv Status: UNSECURED\\n\\nVodAzuv has no credentials installed";
    EXPECT_TRUE(probe.WaitFor(Inside(LEVELS, "SecurityLevelText"), "Text", status, ONLINE_LIMIT_MS));
    EXPECT_EQ(probe.Get(Inside(LEVELS, "SSLSecuritySelectButton"), "enabled"), "false")
        << "the unit has no credentials";

    ASSERT_TRUE(probe.WaitFor(Inside(CREDENTIALS, "UpDirectoryButton"), "enabled", "true"));
    // The credentials folder of the drive, then the certificate in it;
    // the key's popup opens where the certificate's was left.
    ASSERT_TRUE(probe.Click(Inside(CREDENTIALS, "UpDirectoryButton")));
    ASSERT_TRUE(TouchFirstRow(probe, "PublicCertSelectPopup", "Credentials"));
    ASSERT_TRUE(PressSelectDirectory(probe, "PublicCertSelectPopup"));
    ASSERT_TRUE(TouchFirstRow(probe, "PublicCertSelectPopup", "stage.pem"));
    ASSERT_TRUE(ApplyPopup(probe, "PublicCertSelectPopup"));
    ASSERT_TRUE(probe.WaitFor(Inside(CREDENTIALS, "PemCertFilenameText"), "Text", "stage.pem"));
    ASSERT_TRUE(PressSelectKey(probe));
    ASSERT_TRUE(TouchFirstRow(probe, "PrivateCertSelectPopup", "stage.key"));
    ASSERT_TRUE(ApplyPopup(probe, "PrivateCertSelectPopup"));
    ASSERT_TRUE(probe.WaitFor(Inside(CREDENTIALS, "UploadSslCert"), "enabled", "true"));
    ASSERT_TRUE(probe.Click(Inside(CREDENTIALS, "UploadSslCert")));
    ASSERT_TRUE(probe.WaitFor("Upload New Credentials?Popup", "visible", "true"));
    ASSERT_TRUE(probe.Click("Upload New Credentials?Popup>Yes Button"));

    // The unit's refusal of the first file ends the upload: the sender
    // hears it (and says so) and the page tells the user.
    EXPECT_TRUE(probe.WaitFor("Credentials Upload FailedPopup", "visible", "true", ONLINE_LIMIT_MS))
        << program.Output().mid(from).right(4000).constData() << unit.Output().right(2000).constData();
    EXPECT_TRUE(program.Output().indexOf("Failure during file transfer", from) >= 0)
        << "the upload did not end at the unit's refusal";
    EXPECT_EQ(probe.Get("Credentials Upload FailedPopup>Message Label Line 1", "Text"),
              "Error uploading credential files to the VodAzuv.");
    EXPECT_NE(probe.Get("Credentials Upload CompletePopup", "visible"), "true");
    EXPECT_NE(probe.Get("Credentials InvalidPopup", "visible"), "true");
    ASSERT_TRUE(probe.Click("Credentials Upload FailedPopup>OK Button"));
    ASSERT_TRUE(probe.WaitFor("Credentials Upload FailedPopup", "visible", "false"));
    // The choice is forgotten, and the unit's status is as it was.
    EXPECT_TRUE(probe.WaitFor(Inside(CREDENTIALS, "PemCertFilenameText"), "Text", ""));
    EXPECT_EQ(probe.Get(Inside(CREDENTIALS, "UploadSslCert"), "enabled"), "false");
    EXPECT_EQ(probe.Get(Inside(LEVELS, "SecurityLevelText"), "Text"), status);
    EXPECT_EQ(probe.Get(Inside(LEVELS, "SSLSecuritySelectButton"), "enabled"), "false");
    QStringList kept;
    for (QDirIterator file(mUnitHome.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();)
    {
        const QString path = file.next();
        if (file.fileInfo().suffix() == QLatin1String("pem") || file.fileInfo().suffix() == QLatin1String("key") ||
            ReadFile(path).contains("-----BEGIN"))
            kept.append(path);
    }
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char(' ')).toStdString();

    // "Disable TCP MIDI", Apply and Yes: the unit takes it and keeps it.
    ASSERT_TRUE(probe.Click(Inside(LEVELS, "DisableTCPSelectButton")));
    ASSERT_TRUE(probe.WaitFor(Inside(LEVELS, "ApplyButton"), "enabled", "true"));
    ASSERT_TRUE(probe.Click(Inside(LEVELS, "ApplyButton")));
    ASSERT_TRUE(probe.WaitFor("Apply Changes?Popup", "visible", "true"));
    ASSERT_TRUE(probe.Click("Apply Changes?Popup>Yes Button"));
    const QString modeFile = RackSRAMFolder(mUnitHome.path()) + QStringLiteral("TCP MIDI Security");
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ReadFile(modeFile).trimmed() == "2"; }))
        << "the unit did not keep the disabled level";
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, rack, Ident::P_RACK_TCP_MIDI_SECURITY,
                      [](const std::vector<UBYTE> &level) { return Is(level, {2}); }));
    EXPECT_TRUE(probe.WaitFor(Inside(LEVELS, "ApplyButton"), "enabled", "false"));

    // Another client asks for the secured level: the unit keeps its own
    // and tells every listener so, and the page goes on showing it.
    ASSERT_TRUE(SendAsAConsole(mRackAddress, Ident::RACK_IDENTIFICATION_NAME, Ident::P_RACK_TCP_MIDI_SECURITY, {1}));
    EXPECT_EQ(ReadFile(modeFile).trimmed(), "2") << "the unit took the secured level without credentials";
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, rack, Ident::P_RACK_TCP_MIDI_SECURITY,
                      [](const std::vector<UBYTE> &level) { return Is(level, {2}); }))
        << "a new listener hears another level than the one kept";
    EXPECT_EQ(probe.Get(Inside(LEVELS, "DisableTCPSelectButton"), "OnOff"), "true");
    EXPECT_EQ(probe.Get(Inside(LEVELS, "SSLSecuritySelectButton"), "OnOff"), "false");
    EXPECT_EQ(probe.Get(Inside(LEVELS, "SSLSecuritySelectButton"), "enabled"), "false");
    EXPECT_EQ(probe.Get(Inside(LEVELS, "ApplyButton"), "enabled"), "false");

    // "No Security", Apply and Yes: taken and kept.
    ASSERT_TRUE(probe.Click(Inside(LEVELS, "NoSecuritySelectButton")));
    ASSERT_TRUE(probe.WaitFor(Inside(LEVELS, "ApplyButton"), "enabled", "true"));
    ASSERT_TRUE(probe.Click(Inside(LEVELS, "ApplyButton")));
    ASSERT_TRUE(probe.WaitFor("Apply Changes?Popup", "visible", "true"));
    ASSERT_TRUE(probe.Click("Apply Changes?Popup>Yes Button"));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ReadFile(modeFile).trimmed() == "0"; }))
        << "the unit did not keep the unsecured level";
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, rack, Ident::P_RACK_TCP_MIDI_SECURITY,
                      [](const std::vector<UBYTE> &level) { return Is(level, {0}); }));

    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from,
                               {{"Failure during file transfer",
                                 "the credentials sender hears the unit refuse the certificate's transfer"}}));
    ASSERT_TRUE(program.Stop());
    ASSERT_TRUE(unit.Stop());
}

// The editor's rack holds an IP controller manager for every slot of the
// unit's: pulled, each takes the unit's settings, a setting changed on the
// unit reaches the editor's and one changed in the editor reaches the
// unit's, for every model.
TEST_F(KalixVantorOnline, TheIPControllerManagersMirrorTheUnitsBothWays)
{
    using namespace ProgramOnlineControllersTest;
    // The number of layers and the default mix (strip type, number: mono
    // auxes the unit's mixer configuration has) of managers of each model.
    const sManagerValue beforeConnect[] = {
        {IP::RACK_NR5_MANAGER, 1, IP::MANAGER_P_NUMBER_OF_LAYERS, {4}},
        {IP::RACK_NR9_MANAGER, 16, IP::MANAGER_P_NUMBER_OF_LAYERS, {3}},
        {IP::RACK_NR2_MANAGER, 8, IP::MANAGER_P_DEFAULT_MIX, {4, 2}},
    };
    const sManagerValue fromUnit[] = {
        {IP::RACK_NR9_MANAGER, 2, IP::MANAGER_P_NUMBER_OF_LAYERS, {5}},
        {IP::RACK_NR5_MANAGER, 1, IP::MANAGER_P_DEFAULT_MIX, {4, 1}},
    };
    const sManagerValue fromEditor[] = {
        {IP::RACK_NR5_MANAGER, 3, IP::MANAGER_P_NUMBER_OF_LAYERS, {2}},
        {IP::RACK_NR2_MANAGER, 16, IP::MANAGER_P_DEFAULT_MIX, {4, 0}},
    };
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    const std::string unitPrefix = mRackAddress.toString().toStdString() + "/";
    for (const sManagerValue &value : beforeConnect)
        ASSERT_TRUE(SendAsAConsole(mRackAddress, ManagerName(value).c_str(), value.mParameter, value.mValue));
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));

    const int from = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    for (const sManagerValue &value : beforeConnect)
    {
        SCOPED_TRACE(ManagerName(value));
        EXPECT_TRUE(Hears(mPort, EDITOR + ManagerName(value), value.mParameter,
                          [&](const std::vector<UBYTE> &heard) { return Is(heard, value.mValue); }));
    }
    // A GPIO unit's key setting: the unit's own, in another colour (the
    // third byte of a setting's message form).
    {
        const std::string gpio = ManagerName({IP::RACK_GPIO_MANAGER, 8, IP::GPIO_P_KEY_SETTINGS, {}});
        std::vector<UBYTE> setting;
        {
            cPeerUnit console(cJTNetTCPServer::JTNET_TCP_PORT);
            const cParameterEar ear(unitPrefix + gpio, IP::GPIO_P_KEY_SETTINGS);
            std::vector<UBYTE> last;
            ASSERT_TRUE(cPeerUnit::WaitUntil(
                [&] { return ear.Heard([](const std::vector<UBYTE> &heard) { return heard.size() > 2; }, last); }));
            setting = last;
        }
        setting[2] = setting[2] == 6 ? 5 : 6;
        ASSERT_TRUE(SendAsAConsole(mRackAddress, gpio.c_str(), IP::GPIO_P_KEY_SETTINGS, setting));
        EXPECT_TRUE(Hears(mPort, EDITOR + gpio, IP::GPIO_P_KEY_SETTINGS,
                          [&](const std::vector<UBYTE> &heard) { return Is(heard, setting); }));
    }
    for (const sManagerValue &value : fromUnit)
    {
        SCOPED_TRACE(ManagerName(value));
        ASSERT_TRUE(SendAsAConsole(mRackAddress, ManagerName(value).c_str(), value.mParameter, value.mValue));
        EXPECT_TRUE(Hears(mPort, EDITOR + ManagerName(value), value.mParameter,
                          [&](const std::vector<UBYTE> &heard) { return Is(heard, value.mValue); }));
    }
    for (const sManagerValue &value : fromEditor)
    {
        SCOPED_TRACE(ManagerName(value));
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            const UWORD manager = finder.Find(EDITOR + ManagerName(value));
            ASSERT_NE(manager, INVALID_HANDLE);
            finder.Send(manager, finder, value.mParameter, value.mValue);
        }
        EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, unitPrefix + ManagerName(value), value.mParameter,
                          [&](const std::vector<UBYTE> &heard) { return Is(heard, value.mValue); }));
    }

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
    ASSERT_TRUE(program.Stop());
}
} // namespace ProgramFixture

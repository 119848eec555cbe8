// The running program's network page, opened by its bookmark as a second
// unit on loopback and a probe in the window meet it. Offline the page has
// no unit's network objects and shows only its notice. Connected to a mix
// rack (the test unit), the mix rack setup screen's page shows the
// address, mask and unit name that the rack's identification object tells
// a console, with Apply and Cancel disabled, and a valid name typed on its
// keyboard becomes the name the rack tells.
//
// The surface setup screen and the screens shown while not connected make
// network pages of the same name, so every name here is looked for inside
// the mix rack setup screen.
#include "ProgramFixture.h"
#include "ProgramOnline.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramNetworkPageTest
{
using namespace ProgramPeerMessages;
namespace I = IdentificationProtocol;
constexpr char LISTENER[] = "Program Network Page Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE_PATH[] = "VodAzuv/Config/Network";
constexpr char PAGE[] = "VodazuvSetupForm>NetworkFormParent";
// The page's keyboard is shown on the screen's layers, outside the page; the
// rack's is the only one while the surface has no page's form.
constexpr char KEYBOARD[] = "UnitNameKeyboard";
constexpr char KEYBOARD_TEXT[] = "UnitNameKeyboard>mTextEdit";
constexpr char KEYBOARD_APPLY[] = "UnitNameKeyboard>Apply Button 0";
constexpr char NEW_NAME[] = "Stage Rack 2";
// The record's texts and the name are at most this long, blank-padded.
constexpr size_t FIELD_BYTES = 16;

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

QByteArray InForm(const char *name)
{
    return Inside("NetworkForm>") + name;
}

// The text of a reply from `offset`, at most `length` bytes, up to its NUL,
// without the blanks that pad it.
QByteArray TextAt(const std::vector<UBYTE> &reply, size_t offset, size_t length)
{
    QByteArray text;
    for (size_t i = offset; i < reply.size() && i < offset + length && reply[i] != 0; ++i)
        text.append(char(reply[i]));
    return text.trimmed();
}

// The identification of the rack at `unit` ("host/"): its answer to an
// empty request; empty without one.
std::vector<UBYTE> Ask(cNameFinder &finder, cListener &listener, const std::string &unit, UWORD method)
{
    const UWORD identification = finder.Find(unit + I::RACK_IDENTIFICATION_NAME);
    if (identification == INVALID_HANDLE)
        return {};
    const size_t before = listener.ReceivedWithMethod(M_REPLY_OK).size();
    finder.Send(identification, listener, method, {});
    if (!cPeerUnit::WaitUntil([&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() > before; }))
        return {};
    return listener.ReceivedWithMethod(M_REPLY_OK).back().mPayload;
}

// Whether the probe's request was answered "ok", with or without fields.
::testing::AssertionResult Done(cProgramProbe &probe, const QList<QByteArray> &request)
{
    probe.Ask(request);
    if (probe.LastAnswer().startsWith("ok"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << request.join(' ').constData() << ": " << probe.LastAnswer().constData();
}
// Presses the page's bookmark on the program's soft keys once and waits
// until the probe sees the page shown.
::testing::AssertionResult OpenPage(quint16 programPort, cProgramProbe &probe)
{
    cListeningPeer peer(programPort, LISTENER, 2);
    return ShowPage(peer.Finder(), peer.Listener(), probe, PAGE_PATH, PAGE);
}
} // namespace ProgramNetworkPageTest

// A program of its own, with the probe.
class SharedKalixVantorNetworkPage : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorNetworkPage, OfflineTheBookmarkShowsOnlyTheNotice)
{
    using namespace ProgramNetworkPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    ASSERT_TRUE(OpenPage(mPort, probe));
    EXPECT_TRUE(probe.WaitFor(Inside("cUnavailableNetworkForm"), "visible", "true"));
    EXPECT_EQ(probe.Get(Inside("cUnavailableNetworkForm>UnavailableLabel"), "Text"),
              "Network settings unavailable when offline")
        << probe.LastAnswer().constData();
    EXPECT_EQ(probe.Ask({"find", Inside("NetworkForm")}).size(), 0) << probe.LastAnswer().constData();
    EXPECT_EQ(probe.LastAnswer(), "none") << "a settings form over no unit";
    const QList<QByteArray> fits = probe.Ask({"fits", PAGE, PAGE_PATH});
    ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
    EXPECT_EQ(fits[0], "0") << probe.LastAnswer().constData();
    EXPECT_TRUE(NeverPrinted("ERROR"));
}

TEST_F(KalixVantorOnline, ConnectedThePageShowsTheRacksSettingsAndATypedNameBecomesTheRacksName)
{
    using namespace ProgramNetworkPageTest;
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    const std::string onUnit = mRackAddress.toString().toStdString() + "/";
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0"));
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();

    // What the rack tells a console.
    QByteArray ip;
    QByteArray mask;
    QByteArray name;
    {
        cListeningPeer console(cJTNetTCPServer::JTNET_TCP_PORT, LISTENER, 2);
        cNameFinder &finder = console.Finder();
        ASSERT_TRUE(finder.Appears(onUnit + I::RACK_IDENTIFICATION_NAME));
        const std::vector<UBYTE> settings = Ask(finder, console.Listener(), onUnit, I::M_FIND_NETWORK_SETTINGS);
        ASSERT_EQ(settings.size(), size_t(I::NETWORK_SETTINGS_LENGTH));
        ip = TextAt(settings, I::NETWORK_SETTINGS_IP_OFFSET, FIELD_BYTES);
        mask = TextAt(settings, I::NETWORK_SETTINGS_MASK_OFFSET, FIELD_BYTES);
        name = TextAt(Ask(finder, console.Listener(), onUnit, I::M_FIND_UNIT_NAME), 0, FIELD_BYTES);
    }
    ASSERT_FALSE(ip.isEmpty());
    ASSERT_FALSE(mask.isEmpty());
    ASSERT_NE(name, NEW_NAME);

    ASSERT_TRUE(OpenPage(mPort, probe));
    ASSERT_TRUE(probe.WaitFor(InForm("IPAddressEdit"), "visible", "true", WaitLimits::ConditionMs()))
        << "no settings form on the page";
    EXPECT_EQ(probe.Get(InForm("IPAddressEdit"), "LabelText"), ip);
    EXPECT_EQ(probe.Get(InForm("SubnetMaskEdit"), "LabelText"), mask);
    EXPECT_EQ(probe.Get(InForm("UnitNameEdit"), "LabelText"), name);
    for (const char *button : {"ApplyButton", "CancelButton"})
    {
        const QList<QByteArray> found = probe.Ask({"find", InForm(button)});
        ASSERT_EQ(found.size(), 2) << button << ": " << probe.LastAnswer().constData();
        EXPECT_EQ(found[0], "1") << button << " is hidden";
        EXPECT_EQ(found[1], "0") << button << " is enabled";
    }
    const QList<QByteArray> fits = probe.Ask({"fits", PAGE, PAGE_PATH});
    ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
    EXPECT_EQ(fits[0], "0") << probe.LastAnswer().constData();

    // A new name typed on the page's keyboard and applied.
    ASSERT_EQ(probe.Count(KEYBOARD).first, 1);
    ASSERT_TRUE(probe.Click(InForm("UnitNameEdit")));
    ASSERT_TRUE(probe.WaitFor(KEYBOARD, "visible", "true"));
    EXPECT_EQ(probe.Get(KEYBOARD_TEXT, "text"), name);
    ASSERT_TRUE(Done(probe, {"set", KEYBOARD_TEXT, "text", NEW_NAME}));
    ASSERT_TRUE(probe.Click(KEYBOARD_APPLY));
    EXPECT_TRUE(probe.WaitFor(KEYBOARD, "visible", "false"));
    EXPECT_TRUE(probe.WaitFor(InForm("UnitNameEdit"), "LabelText", NEW_NAME));
    {
        cListeningPeer console(cJTNetTCPServer::JTNET_TCP_PORT, LISTENER, 2);
        cNameFinder &finder = console.Finder();
        QByteArray told;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            told = TextAt(Ask(finder, console.Listener(), onUnit, I::M_FIND_UNIT_NAME), 0, FIELD_BYTES);
            return told == NEW_NAME;
        })) << "the rack still tells \"" << told.constData() << "\"";
    }
    // The name is no network setting: Apply and Cancel stay disabled.
    EXPECT_EQ(probe.Ask({"find", InForm("ApplyButton")}).value(1), "0");
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().right(4000).constData();
}
} // namespace ProgramFixture

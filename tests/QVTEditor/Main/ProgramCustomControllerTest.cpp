// The rack's custom controller service in the running program, as a
// custom-controller application on loopback meets it: it logs in as the
// administrator with the default password, finds no configuration on a
// fresh home, uploads one that lands in the data folder, and downloads it
// again after the next boot, when a listener learns that the file exists.
// A logged-in application finds the scene-names and tap-tempo objects, has
// its control paths translated and hears when a configuration change moves
// one.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace ProgramCustomControllerTestDetail
{
using namespace ProgramFixture;
namespace Protocol = CustomControllerProtocol;
using tBytes = std::vector<UBYTE>;

constexpr const char *CLIENT_NAME = "Program Test Custom Controller Client";
// The finder and the parameter link requests both take this full form, the host before the
// object's name; the bare name would carry no host.
const std::string MANAGER = std::string("127.0.0.1/") + Protocol::CONFIG_MANAGER_NAME;

// Appends the Base64 text of the hash and a closing NUL. The 64-byte digest becomes 88 characters,
// so each credential takes 89 bytes and the two of a login 178. In Qt, Keccak_512 is not the same
// as Sha3_512: the padding differs, so swapping them gives another digest and the login fails.
void AppendCredential(tBytes &bytes, const std::string &text)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Keccak_512).toBase64();
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    bytes.push_back(0);
}

// One application's client on a peer of the program, logged in as the
// administrator with the default password.
class cControllerClient
{
public:
    explicit cControllerClient(quint16 port) : mPeer(port, CLIENT_NAME) {}

    ::testing::AssertionResult LogIn()
    {
        // The handle is kept for every later Ask(), so LogIn() has to run first; until then
        // mManager is INVALID_HANDLE.
        mManager = mPeer.Finder().Find(MANAGER);
        if (mManager == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "no " << MANAGER;
        tBytes credentials;
        // The user name goes first and the password second; the payload has no labels, so the
        // order alone tells them apart.
        AppendCredential(credentials, "Admin");
        AppendCredential(credentials, "1569401093");
        const std::vector<sReceived> answer = Ask(Protocol::M_AUTHENTICATE, credentials, 1);
        if (answer.size() != 1 || answer[0].mMethod != M_REPLY_OK || !answer[0].mPayload.empty())
            return ::testing::AssertionFailure() << "the login was not accepted";
        return ::testing::AssertionSuccess();
    }
    // Sends and waits for `count` messages back.
    std::vector<sReceived> Ask(UWORD method, const tBytes &payload, size_t count)
    {
        cListener &listener = mPeer.Listener();
        // Drops what earlier exchanges left behind, so that the wait below counts only messages
        // that arrive from here on. It has to come before the send, or a quick answer could be
        // thrown away with the old ones.
        listener.Take();
        mPeer.Finder().Send(mManager, listener, method, payload);
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value. After a timeout the messages that did arrive are still returned, so callers check
        // the size before they index.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return listener.Received().size() >= count; })) << "method " << method;
        return listener.Take();
    }
    // The reply to a path request: u32 id, u16 status, u16 count, pairs.
    tBytes Translate(const std::string &path)
    {
        // Request id 9, high byte first. OnePair() expects the same id back, so the two have to
        // change together.
        tBytes request{0, 0, 0, 9};
        request.insert(request.end(), path.begin(), path.end());
        request.push_back(0);
        const std::vector<sReceived> answer = Ask(Protocol::M_REQUEST_NAME_PARAM, request, 1);
        // Anything but a single answer gives an empty payload, which then fails the caller's
        // comparison.
        return answer.size() == 1 ? answer[0].mPayload : tBytes();
    }
    // Public, because the cases also use its finder and listener directly.
    cListeningPeer mPeer;
    UWORD mManager = INVALID_HANDLE;
};

// The reply of request 9 with one resolved pair.
tBytes OnePair(const std::string &name, UWORD parameter)
{
    // The head is id 9, status 0 and a count of 1.
    tBytes bytes{0, 0, 0, 9, 0, 0, 0, 1};
    bytes.insert(bytes.end(), name.begin(), name.end());
    // The name's NUL, then the parameter with its high byte first: 0x1001 ends the reply as 0,
    // 0x10, 0x01.
    bytes.insert(bytes.end(), {0, UBYTE(parameter >> 8), UBYTE(parameter)});
    return bytes;
}

TEST_F(KalixVantorProgram, ACustomControllerUploadsAConfigurationThatTheNextBootServes)
{
    // Later checks compare this text byte for byte, and the runner text below repeats its
    // indentation, so a change of white space here has to be followed there.
    const std::string config = "<?xml version=\"1.0\"?>\n<CustomControllerConfig>\n    <Layouts/>\n"
                               "</CustomControllerConfig>\n";
    const QString stored = HomeRoots().mDataDirectory + Protocol::CONFIG_FILE_NAME;
    {
        // The block ends this program and its client before the second boot starts on the same
        // home.
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        cControllerClient client(mPort);
        ASSERT_TRUE(client.LogIn());

        const std::vector<sReceived> empty = client.Ask(Protocol::M_GET_FULL_CONFIG, {}, 1);
        ASSERT_EQ(empty.size(), 1u);
        EXPECT_EQ(empty[0].mMethod, M_REPLY_OK);
        // Having no configuration is not an error: the reply is OK and holds the four-byte head
        // with no text after it.
        EXPECT_EQ(empty[0].mPayload, (tBytes{0, 0, 0, 0}));

        // The same four zero bytes lead the upload, and the text follows without a closing NUL.
        tBytes upload{0, 0, 0, 0};
        upload.insert(upload.end(), config.begin(), config.end());
        // A store is answered by two messages, the progress first and then the status; waiting for
        // one could return before the status is there.
        const std::vector<sReceived> stored1 = client.Ask(Protocol::M_STORE_CONFIG, upload, 2);
        ASSERT_EQ(stored1.size(), 2u);
        EXPECT_EQ(stored1[0].mMethod, Protocol::CLIENT_M_UPLOAD_PROGRESS);
        EXPECT_EQ(stored1[0].mPayload, (tBytes{0, 0, 0, 0}));
        EXPECT_EQ(stored1[1].mMethod, Protocol::CLIENT_M_STATUS);
        EXPECT_EQ(stored1[1].mPayload, (tBytes{0, Protocol::STATUS_OK}));
        EXPECT_TRUE(QFile::exists(stored)) << stored.toStdString();
        // Once the status has come, no temporary file may be left beside the stored one.
        EXPECT_FALSE(QFile::exists(stored + Protocol::TEMP_FILE_SUFFIX));
        EXPECT_TRUE(program.Stop());
    }

    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cControllerClient client(mPort);
    ASSERT_TRUE(client.LogIn());
    // This process never received the upload, so the text can only come from what the first boot
    // stored.
    const std::vector<sReceived> full = client.Ask(Protocol::M_GET_FULL_CONFIG, {}, 1);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].mMethod, M_REPLY_OK);
    tBytes expected{0, 0, 0, 0};
    expected.insert(expected.end(), config.begin(), config.end());
    EXPECT_EQ(full[0].mPayload, expected);

    // The runner configuration of a file without layouts: its head and
    // empty resources.
    const std::vector<sReceived> runner = client.Ask(Protocol::M_GET_RUNNER_CONFIG, {Protocol::TARGET_PHONE, 0, 0}, 1);
    ASSERT_EQ(runner.size(), 1u);
    // Skips the four-byte head to leave the XML alone.
    const std::string runnerText(runner[0].mPayload.begin() + 4, runner[0].mPayload.end());
    // The resources element is added after the layouts, and the newline that ended the uploaded
    // file is gone.
    EXPECT_EQ(runnerText, "<?xml version=\"1.0\"?>\n<CustomControllerConfig>\n    <Layouts/>\n    <Resources>\n"
                          "    </Resources>\n</CustomControllerConfig>");

    constexpr const char *FILE_LISTENER = "Program Test Custom Controller File Listener";
    std::unique_ptr<cListener> listener;
    {
        // The listener is made and linked under the dispatch lock, but held outside the block so
        // that it lives on while the case waits without the lock.
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(FILE_LISTENER, 1);
        // The file was stored in the earlier boot and does not change now, so the flag has to
        // arrive because of the link itself. It comes back under PARAMETER_BASE, the method the
        // wait looks for.
        RequestParameterLink(MANAGER, Protocol::P_CONFIG_FILE_EXISTS, FILE_LISTENER, PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the file flag never arrived";
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, tBytes{1});
    {
        // Taken down under the same lock, so that no dispatch runs while the listener is
        // destroyed.
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}
TEST_F(KalixVantorProgram, AnApplicationHasItsPathsTranslatedAndHearsWhenOneMoves)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cControllerClient client(mPort);
    ASSERT_TRUE(client.LogIn());
    const std::string peer = "127.0.0.1/";
    EXPECT_NE(client.mPeer.Finder().Find(peer + Protocol::SCENE_NAMES_NAME), INVALID_HANDLE);
    EXPECT_NE(client.mPeer.Finder().Find(peer + Protocol::TAP_TEMPO_NAME), INVALID_HANDLE);

    // The two paths resolve to different objects: a recall to the rack's scene manager, a name to
    // the scene-names object.
    EXPECT_EQ(client.Translate("scenerecall/0"), OnePair(SceneManagerProtocol::RACK_OBJECT_NAME, 0x1000));
    EXPECT_EQ(client.Translate("scenename/0"), OnePair(Protocol::SCENE_NAMES_NAME, 0x1001));

    constexpr const char *NAME_LISTENER = "Program Test Scene Name Listener";
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(NAME_LISTENER, 1);
        RequestParameterLink(peer + Protocol::SCENE_NAMES_NAME, Protocol::SceneNameParameter(0), NAME_LISTENER,
                             PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "scene 0's name never arrived";
    const tBytes name = listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
    // Guards the back() below. A valid name has one NUL, at its end; an unnamed scene would still
    // send that single byte.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.back(), 0);
    EXPECT_EQ(std::count(name.begin(), name.end(), 0), 1);
    {
        cSyscallPollLocker lock;
        listener.reset();
    }

    // Three auxes: the fourth goes, and its mute with it.
    ASSERT_EQ(client.Translate("mute/aux/3").size(), 8u + 10u + 2u);
    const UWORD identification = client.mPeer.Finder().Find(peer + IdentificationProtocol::RACK_IDENTIFICATION_NAME);
    ASSERT_NE(identification, INVALID_HANDLE);
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    // Path indexes count from 0, so with three auxes left 0 to 2 remain and mute/aux/3 loses its
    // target.
    mixer.mNumberOfMonoAuxes = 3;
    cJTNetMessage packed;
    // One byte more than the settings' own length, for byte 0. That byte takes the value
    // PackJTNetMessage() returns, and as an argument is evaluated before the call, it is written
    // after the packing.
    packed.SetLength(UWORD(sMixerConfigurationSettings::GetJTNetMessageLength() + 1));
    packed.SetDataBufferUBYTE(0, mixer.PackJTNetMessage(packed, 0));
    const tBytes request(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
    cListener &heard = client.mPeer.Listener();
    // Clears the translation replies before the request goes out. The request is sent from the
    // listener that logged in, which is also where the change message is awaited.
    heard.Take();
    client.mPeer.Finder().Send(identification, heard, IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION, request);
    ASSERT_TRUE(cPeerUnit::WaitUntil(
        [&] { return !heard.ReceivedWithMethod(Protocol::CLIENT_M_NAME_PARAM_CHANGED).empty(); }))
        << "no change message";
    const std::vector<sReceived> changes = heard.ReceivedWithMethod(Protocol::CLIENT_M_NAME_PARAM_CHANGED);
    // The two scene paths were translated as well but did not move, so one message is expected and
    // not three.
    ASSERT_EQ(changes.size(), 1u);
    const std::string path = "mute/aux/3";
    tBytes expected(path.begin(), path.end());
    // The first zero ends the path. No object name follows in the seven bytes after it, unlike the
    // reply for a path that resolves.
    expected.insert(expected.end(), {0, 0, 1, 0, 1, 0, 0, 0});
    EXPECT_EQ(changes[0].mPayload, expected);
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramCustomControllerTestDetail

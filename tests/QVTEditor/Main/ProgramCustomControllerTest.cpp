// The rack's custom controller service in the running program, as a
// custom-controller application on loopback meets it: it logs in as the
// administrator with the default password, finds no configuration on a
// fresh home, uploads one that lands in the data folder, and downloads it
// again after the next boot, when a listener learns that the file exists.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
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
const std::string MANAGER = std::string("127.0.0.1/") + Protocol::CONFIG_MANAGER_NAME;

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
        mManager = mPeer.Finder().Find(MANAGER);
        if (mManager == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "no " << MANAGER;
        tBytes credentials;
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
        listener.Take();
        mPeer.Finder().Send(mManager, listener, method, payload);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return listener.Received().size() >= count; })) << "method " << method;
        return listener.Take();
    }
    cListeningPeer mPeer;
    UWORD mManager = INVALID_HANDLE;
};

TEST_F(KalixVantorProgram, ACustomControllerUploadsAConfigurationThatTheNextBootServes)
{
    const std::string config = "<?xml version=\"1.0\"?>\n<CustomControllerConfig>\n    <Layouts/>\n"
                               "</CustomControllerConfig>\n";
    const QString stored = HomeRoots().mDataDirectory + Protocol::CONFIG_FILE_NAME;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        cControllerClient client(mPort);
        ASSERT_TRUE(client.LogIn());

        const std::vector<sReceived> empty = client.Ask(Protocol::M_GET_FULL_CONFIG, {}, 1);
        ASSERT_EQ(empty.size(), 1u);
        EXPECT_EQ(empty[0].mMethod, M_REPLY_OK);
        EXPECT_EQ(empty[0].mPayload, (tBytes{0, 0, 0, 0}));

        tBytes upload{0, 0, 0, 0};
        upload.insert(upload.end(), config.begin(), config.end());
        const std::vector<sReceived> stored1 = client.Ask(Protocol::M_STORE_CONFIG, upload, 2);
        ASSERT_EQ(stored1.size(), 2u);
        EXPECT_EQ(stored1[0].mMethod, Protocol::CLIENT_M_UPLOAD_PROGRESS);
        EXPECT_EQ(stored1[0].mPayload, (tBytes{0, 0, 0, 0}));
        EXPECT_EQ(stored1[1].mMethod, Protocol::CLIENT_M_STATUS);
        EXPECT_EQ(stored1[1].mPayload, (tBytes{0, Protocol::STATUS_OK}));
        EXPECT_TRUE(QFile::exists(stored)) << stored.toStdString();
        EXPECT_FALSE(QFile::exists(stored + Protocol::TEMP_FILE_SUFFIX));
        EXPECT_TRUE(program.Stop());
    }

    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cControllerClient client(mPort);
    ASSERT_TRUE(client.LogIn());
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
    const std::string runnerText(runner[0].mPayload.begin() + 4, runner[0].mPayload.end());
    EXPECT_EQ(runnerText, "<?xml version=\"1.0\"?>\n<CustomControllerConfig>\n    <Layouts/>\n    <Resources>\n"
                          "    </Resources>\n</CustomControllerConfig>");

    constexpr const char *FILE_LISTENER = "Program Test Custom Controller File Listener";
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(FILE_LISTENER, 1);
        RequestParameterLink(MANAGER, Protocol::P_CONFIG_FILE_EXISTS, FILE_LISTENER, PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the file flag never arrived";
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, tBytes{1});
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramCustomControllerTestDetail

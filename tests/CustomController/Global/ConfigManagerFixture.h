// A custom controller service in this process with its TCP server on a free
// loopback port, and clients that are raw peers on their own connections,
// so that connection ids differ as they do between applications. Ticks run
// only when a case sends them. The service's unit-side operations answer
// from a small table of profiles and scene names.
#pragma once

#include "CustomController/Global/ConfigManager.h"
#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/NetworkedCore.h"
#include "Support/RawPeer.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <atomic>
#include <map>

namespace ConfigManagerFixtureDetail
{
namespace Protocol = CustomControllerProtocol;
using CustomController::tNameParamPairs;

// A profile's number is its position in mProfiles. Name and password are kept as plain text;
// logins carry digests of them.
struct sProfile
{
    std::string mName;
    std::string mPassword;
    bool mActive;
};

// Overrides the lookups that would otherwise need a running unit, so that cases can choose the
// answers. Profiles are a plain vector without a lock, while scene names have a mutex and may be
// set while another thread reads them.
class cTestConfigManager : public CustomController::cConfigManager
{
public:
    cTestConfigManager(const QString &path) : cConfigManager(Protocol::CONFIG_MANAGER_NAME, 0xFFFF, path) {}

    // Knows one path, answered with status 0 and two name/parameter pairs. Any other path gives
    // status 1 and one pair with an empty name and 0, so the result holds at least one pair either
    // way.
    void GetNetObjectNameAndParameter(const std::string &path, UWORD &status, tNameParamPairs &result) override
    {
        result.clear();
        if (path == "mute/ip/1")
        {
            status = 0;
            result = {{"Input Mixer", 0x1003}, {"Input Mute", 0x1001}};
            return;
        }
        status = 1;
        result.emplace_back(std::string(), 0);
    }
    // A number past the end of the table gives an empty name, and likewise an empty password and
    // an inactive profile below.
    std::string UserName(UWORD profile) override { return profile < mProfiles.size() ? mProfiles[profile].mName : ""; }
    std::string UserPassword(UWORD profile) override
    {
        return profile < mProfiles.size() ? mProfiles[profile].mPassword : "";
    }
    // Follows from the password text, so an unknown profile counts as having none.
    bool UserHasPassword(UWORD profile) override { return !UserPassword(profile).empty(); }
    bool UserIsActive(UWORD profile) override { return profile < mProfiles.size() && mProfiles[profile].mActive; }
    UWORD NumberOfUserProfiles() const override { return UWORD(mProfiles.size()); }
    std::string GetSceneName(UWORD scene) const override
    {
        // Counted before the lookup, so calls for scenes without a name count too. The counter is
        // atomic and mutable because this const method may run on a thread other than the case's.
        ++mSceneNameCalls;
        QMutexLocker lock(&mNamesLock);
        const auto found = mSceneNames.find(scene);
        // The text is copied while the lock is still held, so a concurrent SetSceneName cannot
        // change it halfway.
        return found == mSceneNames.end() ? std::string() : found->second;
    }
    void SetSceneName(UWORD scene, const std::string &name)
    {
        QMutexLocker lock(&mNamesLock);
        mSceneNames[scene] = name;
    }

    // Profiles 0 and 1 are active and 2 is not, which gives cases a refusal that does not come
    // from wrong credentials. Cases may overwrite entries.
    std::vector<sProfile> mProfiles{{"Admin", "1569401093", true}, {"Ann", "77", true}, {"Bob", "88", false}};
    mutable std::atomic<int> mSceneNameCalls{0};

private:
    mutable QMutex mNamesLock;
    std::map<UWORD, std::string> mSceneNames;
};

// One received message, with its payload copied so that it outlasts the network buffer.
struct sPeerMessage
{
    UWORD mMethod;
    UWORD mDestination;
    UWORD mSource;
    std::vector<UBYTE> mPayload;

    // Reads two bytes, high byte first: 0x12 0x34 gives 0x1234. The payload must reach at least to
    // offset + 1, which the caller checks.
    UWORD Word(size_t offset) const { return UWORD((mPayload[offset] << 8) | mPayload[offset + 1]); }
};

// A client application's link: records every message with its payload.
class cClientPeer : public cRawPeer
{
public:
    void JTNetMessageReceived(cJTNetMessage &message) override
    {
        mMessages.push_back({message.mMethod, message.mDestination, message.mSource,
                             std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength())});
    }
    // What reached `handle`, with `method` if it is not 0.
    std::vector<sPeerMessage> To(UWORD handle, UWORD method = 0) const
    {
        // Returns copies in order of arrival, so a count taken earlier can serve as an index into
        // a later result.
        std::vector<sPeerMessage> found;
        for (const sPeerMessage &m : mMessages)
            if (m.mDestination == handle && (method == 0 || m.mMethod == method))
                found.push_back(m);
        return found;
    }
    std::vector<sPeerMessage> mMessages;
};

inline std::vector<UBYTE> Bytes(const std::string &text) { return std::vector<UBYTE>(text.begin(), text.end()); }
// Adds the closing zero byte that Bytes leaves out; cases use Bytes where a text must arrive
// without its end.
inline std::vector<UBYTE> Text(const std::string &text)
{
    std::vector<UBYTE> bytes = Bytes(text);
    bytes.push_back(0);
    return bytes;
}
// Writes each word high byte first, matching sPeerMessage::Word: 0xABCD becomes AB CD.
inline std::vector<UBYTE> Words(std::initializer_list<UWORD> words)
{
    std::vector<UBYTE> bytes;
    for (UWORD w : words)
    {
        bytes.push_back(UBYTE(w >> 8));
        bytes.push_back(UBYTE(w));
    }
    return bytes;
}
// Joins payload parts in reading order. Argument-dependent lookup does not find it for std::vector
// operands, so test namespaces need a using directive for this one.
inline std::vector<UBYTE> operator+(std::vector<UBYTE> a, const std::vector<UBYTE> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The 64-byte digest becomes 88 Base64 characters, none of them zero, so the end byte added by
// Text stays unambiguous.
inline std::string Credential(const std::string &text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Keccak_512)
        .toBase64()
        .toStdString();
}
// Name first, then password, each with its own end byte: 2 x 89 = 178 bytes.
inline std::vector<UBYTE> Login(const std::string &user, const std::string &password)
{
    return Text(Credential(user)) + Text(Credential(password));
}

class cConfigManagerTest : public testing::Test
{
protected:
    // The handle that clients send from by default. Peers share it, so two of them differ by
    // connection alone.
    static constexpr UWORD CLIENT = 0x0042;

    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.filePath(Protocol::CONFIG_FILE_NAME);
        // The core comes first because the server and the manager run on it. Ticks are switched
        // off before the manager exists, so none can reach it unasked.
        mCore = std::make_unique<cNetworkedCore>();
        SyscallSetStartTicks(false);
        mServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
        ASSERT_TRUE(mServer->isListening());
        // Held until SetUp returns, so network polling cannot touch the manager while it is being
        // created.
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cTestConfigManager>(mPath);
    }
    void TearDown() override
    {
        // Takes things down in reverse: clients, then the network objects under the poll lock,
        // then the server and the core. The lock's own scope ends before the server and the core
        // go.
        mPeers.clear();
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mListener.reset();
        }
        mServer.reset();
        mCore.reset();
    }

    static bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return cNetworkedCore::WaitUntil(condition, limitMs);
    }
    cClientPeer &Peer()
    {
        // Held by pointer, so a returned reference stays valid when a later call makes the vector
        // grow.
        mPeers.push_back(std::make_unique<cClientPeer>());
        cClientPeer &peer = *mPeers.back();
        EXPECT_TRUE(peer.Greet(
            mServer->serverPort(),
            [](const std::function<bool()> &condition, int limitMs) { return WaitUntil(condition, limitMs); }));
        return peer;
    }
    bool Send(cClientPeer &peer, UWORD method, const std::vector<UBYTE> &payload, UWORD source = CLIENT)
    {
        return peer.SendBytes(cRawPeer::Frame(mManager->GetHandle(), method, payload, source));
    }
    // Sends and waits until `count` more messages reached `source`.
    std::vector<sPeerMessage> Ask(cClientPeer &peer, UWORD method, const std::vector<UBYTE> &payload,
                                  size_t count = 1, UWORD source = CLIENT)
    {
        // Counting first keeps earlier answers apart from new ones. With two messages already
        // there and count 1, the wait ends at three and the result starts at index 2, along with
        // anything extra that has arrived.
        const size_t before = peer.To(source).size();
        EXPECT_TRUE(Send(peer, method, payload, source));
        EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && peer.To(source).size() >= before + count; }))
            << "method " << method;
        std::vector<sPeerMessage> all = peer.To(source);
        // The min keeps the start inside the vector; after a timeout the result may hold fewer
        // than count messages, or none.
        return std::vector<sPeerMessage>(all.begin() + long(std::min(before, all.size())), all.end());
    }
    // What reaches `source` from `before` on until a name/parameter probe
    // sent now is answered: everything the service sent it meanwhile.
    std::vector<sPeerMessage> UntilProbe(cClientPeer &peer, size_t before, UWORD source = CLIENT)
    {
        // A fresh number for each probe keeps a late answer to an earlier one from ending this
        // wait. The reply is recognised by 0xABCD in its first word and this id in its second.
        const UWORD id = ++mProbes;
        EXPECT_TRUE(Send(peer, Protocol::M_REQUEST_NAME_PARAM, Words({0xABCD, id}) + Text("probe"), source));
        const auto probeAnswered = [&] {
            for (const sPeerMessage &m : peer.To(source, Protocol::CLIENT_M_NAME_PARAM_REPLY))
                if (m.mPayload.size() >= 4 && m.Word(0) == 0xABCD && m.Word(2) == id)
                    return true;
            return false;
        };
        EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && probeAnswered(); }));
        std::vector<sPeerMessage> all = peer.To(source);
        std::vector<sPeerMessage> since(all.begin() + long(std::min(before, all.size())), all.end());
        EXPECT_FALSE(since.empty());
        // Drops the last message, taken to be the probe's own answer. An empty result therefore
        // means that the service sent nothing else in between.
        if (!since.empty())
            since.pop_back();
        return since;
    }
    // Returns the method of the answer, M_REPLY_OK or M_REPLY_FAIL in the cases here, or 0 if none
    // came.
    UWORD LogIn(cClientPeer &peer, const std::string &user = "Admin", const std::string &password = "1569401093",
                UWORD source = CLIENT)
    {
        const std::vector<sPeerMessage> answer = Ask(peer, Protocol::M_AUTHENTICATE, Login(user, password), 1, source);
        return answer.empty() ? 0 : answer.back().mMethod;
    }
    bool WriteConfig(const std::string &bytes)
    {
        QFile file(mPath);
        // True only if the file opened and took the full byte count, so a short write does not
        // pass for a stored configuration.
        return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    }
    std::string ReadConfig() const
    {
        QFile file(mPath);
        // The marker text tells a file that cannot be opened from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
    }
    static bool Tick() { return cCoreRunner::Tick(); }

    // Declared first and so destroyed last, after whatever may still use the configuration file
    // inside it.
    QTemporaryDir mDir;
    QString mPath;
    std::unique_ptr<cNetworkedCore> mCore;
    std::unique_ptr<cJTNetTCPServer> mServer;
    tNetObjectPtr<cTestConfigManager> mManager;
    // Stays null unless a case creates a listener; TearDown then releases it under the poll lock.
    std::unique_ptr<cListener> mListener;
    std::vector<std::unique_ptr<cClientPeer>> mPeers;
    UWORD mProbes = 0;
};
} // namespace ConfigManagerFixtureDetail

// "Surface Identification" answering a querying object through the router:
// the replies byte for byte, the settings it takes, its files, the short
// messages it refuses, and what new listeners and all listeners hear.
#include "Support/CoreHarness.h"

#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Surface/Core/SurfaceIdentification/SurfaceIdentification.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace SurfaceIdentificationTestDetail
{
using tBytes = std::vector<UBYTE>;

// The bytes carry no closing NUL, so tests that need one push it themselves. NULs inside a
// std::string built with an explicit length are kept.
tBytes Bytes(const std::string &text) { return tBytes(text.begin(), text.end()); }

// Fills up to `size` with `pad`, and would cut a longer text down to it. Padded("No Device", 13,
// 0) gives nine characters and four NULs.
tBytes Padded(const std::string &text, size_t size, UBYTE pad)
{
    tBytes bytes = Bytes(text);
    bytes.resize(size, pad);
    return bytes;
}

// Stands in for the surface: each request only leaves its argument in a vector, in order of
// arrival, or raises a counter. A test can so tell a request that never came from one that came
// with false or 0.
class cRecordingHandler : public cSurfaceIdentificationHandler
{
public:
    void ShutDownRequested(bool quit) override { mShutDowns.push_back(quit); }
    void RestartRequested() override { ++mRestarts; }
    void StageboxConnectionCancelRequested() override { ++mCancels; }
    void SetSurfaceLock(bool locked) override { mLocks.push_back(locked); }
    void LoadOfflineStrondDevice(UBYTE slot) override { mDevices.push_back(slot); }
    void WatchTouchScreen() override { ++mWatches; }

    std::vector<bool> mShutDowns;
    int mRestarts = 0;
    int mCancels = 0;
    std::vector<bool> mLocks;
    std::vector<UBYTE> mDevices;
    int mWatches = 0;
};
} // namespace SurfaceIdentificationTestDetail

using namespace SurfaceIdentificationTestDetail;

// Runs one identification object against files in a temporary directory. Nothing exists there at
// first, so a test sees the built-in defaults unless it writes a file before Start().
class SurfaceIdentification : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test goes on with file
        // paths in a directory that was not made.
        ASSERT_TRUE(mDir.isValid());
        mFiles.mUnitNameFile = mDir.filePath("VantorUnitName.dat");
        mFiles.mStageBoxHostNameFile = mDir.filePath("VantorStageBoxHostName.dat");
        mFiles.mStageBoxOfflineModeFile = mDir.filePath("VantorStageBoxOfflineMode.dat");
        mFiles.mNetworkInterfacesFile = mDir.filePath("interfaces");
        // The asker is made before the identification object. Tests that restart the object rely
        // on this order: mObjects.pop_back() then removes the identification and leaves the asker.
        mAsker = Make<cProbe>("Identification Asker", 8);
    }

    // The settings files are read while the object is made, so they have to be written before this
    // call. Each call points mIdentification at the new object; after a pop_back() the pointer
    // must not be used until the next Start().
    cSurfaceIdentification *Start(eUnitType type = UNIT_TYPE_V4200)
    {
        mIdentification = Make<cSurfaceIdentification>(&mHandler, type, mFiles);
        return mIdentification;
    }

    // Sends `method` with `payload` from the asker and answers the replies.
    std::vector<sReceived> Ask(UWORD method, const tBytes &payload = {})
    {
        // Clearing first makes the answer hold the replies to this one request, not those of
        // earlier ones.
        mAsker->Clear();
        Post(0, mIdentification->GetHandle(), mAsker->GetHandle(), method, payload);
        // The replies are only there once the router has handled the request and what it set off,
        // so this comes before the asker is read.
        Drain();
        return mAsker->ReceivedWithMethod(M_REPLY_OK);
    }
    // For queries that have exactly one reply. An EXPECT is used because a fatal assertion cannot
    // return a value from here; with no reply the test fails and gets an empty payload, and
    // front() is not called on an empty vector.
    tBytes Reply(UWORD method)
    {
        const std::vector<sReceived> replies = Ask(method);
        EXPECT_EQ(replies.size(), 1u) << method;
        return replies.empty() ? tBytes{} : replies.front().mPayload;
    }
    // The text "<missing>" keeps an absent file apart from an empty one. Checks against an empty
    // QByteArray therefore also prove that the file was made.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Opening with WriteOnly drops the former contents, so a loop can reuse one path. The file is
    // closed on return, which puts the text on disk before the next Start() reads it.
    static void Write(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir mDir;
    sSurfaceIdentificationFiles mFiles;
    cRecordingHandler mHandler;
    cProbe *mAsker = nullptr;
    cSurfaceIdentification *mIdentification = nullptr;
};

TEST_F(SurfaceIdentification, AFreshV4200AnswersEveryQueryByteForByte)
{
    // Without an interfaces file or a unit name file, the network and name replies below show the
    // built-in defaults.
    Start();
    mIdentification->SetProcessingBoardVersion("No Device");
    mIdentification->SetDigitalAudioBoardVersion("No Device");
    mIdentification->SetMotorFaderLeftVersion("No Device");
    mIdentification->SetMotorFaderRightVersion("No Device");
    mIdentification->SetProcessingBoardHardwareId(0x36);
    mIdentification->SetBootStatus(0);

    // The type text is unit name, blank and version: 13 + 1 + 18 = 32 characters, and the closing
    // NUL makes 33 bytes.
    tBytes type = Bytes("QVT120Surface V1.9A - Rev. 81794");
    type.push_back(0);
    EXPECT_EQ(Reply(256), type);
    EXPECT_EQ(type.size(), 33u);
    EXPECT_EQ(Reply(257), tBytes{0});
    // The version on its own comes without a NUL, 18 bytes, unlike the type text above.
    EXPECT_EQ(Reply(258), Bytes("V1.9A - Rev. 81794"));
    EXPECT_EQ(Reply(259), Padded("QVT Editor", 16, 0));
    // The network record is one flag byte, 0 for static, then address, netmask and gateway at 16
    // bytes each: 1 + 3 * 16 = 49 bytes. These fields are filled up with blanks, where the name
    // and version fields use NULs.
    tBytes network{0};
    for (const tBytes &text : {Padded("192.168.1.71", 16, ' '), Padded("255.255.255.0", 16, ' '),
                               Padded("192.168.1.254", 16, ' ')})
        network.insert(network.end(), text.begin(), text.end());
    EXPECT_EQ(Reply(261), network);
    for (UWORD method : {263, 264, 265, 267})
        EXPECT_EQ(Reply(method), Padded("No Device", 13, 0)) << method;
    // Nothing set this field above, so its 13 bytes are all NUL instead of "No Device".
    EXPECT_EQ(Reply(266), tBytes(13, 0));
    EXPECT_EQ(Reply(268), tBytes{0});
    for (UWORD method : {269, 270, 271})
        EXPECT_EQ(Reply(method), (tBytes{0, 0})) << method;
    EXPECT_EQ(Reply(273), (tBytes{0x36, 0}));
    // The rack files are made at once with the current values.
    EXPECT_EQ(Read(mFiles.mStageBoxHostNameFile), QByteArray());
    EXPECT_EQ(Read(mFiles.mStageBoxOfflineModeFile), QByteArray("off"));
}

TEST_F(SurfaceIdentification, UnitTypesAndAnUnknownOne)
{
    const std::pair<eUnitType, const char *> cases[] = {
        {UNIT_TYPE_V6200, "QVT168Surface"}, {UNIT_TYPE_V8200, "QVT216Surface"},
        {UNIT_TYPE_L1800, "KXL1800Surface"}, {UNIT_TYPE_L3800, "KXL3800Surface"},
        {UNIT_TYPE_HV40, "QVTUnknownSurface"}};
    for (const auto &c : cases)
    {
        Start(c.first);
        // Capturing starts after the object is made, so only what the query itself prints is
        // looked at.
        testing::internal::CaptureStdout();
        const tBytes reply = Reply(256);
        const std::string trace = testing::internal::GetCapturedStdout();
        // Both sides are std::string, so the closing NUL counts in the comparison; a comparison of
        // C strings would stop before it.
        EXPECT_EQ(std::string(reply.begin(), reply.end()), std::string(c.second) + " V1.9A - Rev. 81794" + '\0');
        // One check covers both directions: the trace has to appear for the type without a name
        // and has to be absent for the others.
        EXPECT_EQ(trace.find("Unknown UnitType: 3") != std::string::npos, c.first == UNIT_TYPE_HV40) << trace;
        // The lock is held to the end of this pass and so covers the removal of the object. The
        // next pass then makes a fresh one.
        cSyscallPollLocker lock;
        mObjects.pop_back();
    }
}

TEST_F(SurfaceIdentification, UnitNamesKeepOrLoseTheirBlanksAndAreWrittenToTheirFile)
{
    Start();
    // "Front Of House" has 14 characters and two blanks fill the 16, with the NUL as byte 17. In a
    // name that fills its field the trailing blanks count as padding and are removed.
    tBytes full = Bytes("Front Of House  ");
    full.push_back(0);
    Ask(260, full);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Front Of House");
    EXPECT_EQ(Read(mFiles.mUnitNameFile), QByteArray("Front Of House"));
    tBytes shorter = Bytes("Monitors  ");
    // Ten characters leave NULs within the first 16 bytes, so the field is not full and the two
    // trailing blanks belong to the name.
    shorter.resize(17, 0);
    Ask(260, shorter);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Monitors  ");
    EXPECT_EQ(Reply(259), Padded("Monitors  ", 16, 0));
    EXPECT_EQ(Read(mFiles.mUnitNameFile), QByteArray("Monitors  "));
}

// A name the payload ends before its NUL is taken as far as the payload
// goes, the rest of the 16 bytes as NUL, and written like any other.
TEST_F(SurfaceIdentification, AUnitNameWithoutItsNULIsTakenAsFarAsThePayloadGoes)
{
    Start();
    // The four payloads are 19, 16, 7 and 0 bytes long. The first is cut after 16 and ends in "R",
    // so nothing is trimmed; the second fills the field and loses its four blanks; the third is
    // short and keeps its blanks; the empty one clears the name.
    const struct
    {
        tBytes mSent;
        const char *mStored;
    } cases[] = {{Bytes("Front Of House Rack"), "Front Of House R"},
                 {Bytes("Monitor Rack    "), "Monitor Rack"},
                 {Bytes("Stage  "), "Stage  "},
                 {{}, ""}};
    // All cases go to the same object, so each has to replace the name before it. The empty one
    // must also empty the file that held "Stage  ".
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mStored);
        Ask(260, c.mSent);
        EXPECT_STREQ(mIdentification->GetUnitName(), c.mStored);
        EXPECT_EQ(Reply(259), Padded(c.mStored, 16, 0));
        EXPECT_EQ(Read(mFiles.mUnitNameFile), QByteArray(c.mStored));
    }
}

// The 16 bytes of the field are kept as they stand: what follows the name's
// NUL comes back in the name query, and the name is what precedes the NUL.
TEST_F(SurfaceIdentification, TheUnitNameFieldIsKeptAsItStands)
{
    Start();
    tBytes field = Bytes("FOH");
    field.push_back(0);
    const tBytes rest = Bytes("left  over");
    field.insert(field.end(), rest.begin(), rest.end());
    field.resize(17, 0);
    Ask(260, field);
    EXPECT_STREQ(mIdentification->GetUnitName(), "FOH");
    // Of the 17 bytes sent, the first 16 are the field and come back unchanged, including "left
    // over" behind the NUL.
    EXPECT_EQ(Reply(259), tBytes(field.begin(), field.begin() + 16));
    EXPECT_EQ(Read(mFiles.mUnitNameFile), QByteArray("FOH"));
    // All 16 used and ending in blanks: the blanks go, back to the last
    // byte that is not one.
    tBytes full = Bytes("A");
    full.push_back(0);
    const tBytes blanks = Bytes("bc          ");
    full.insert(full.end(), blanks.begin(), blanks.end());
    // Bytes 4 to 15 are now blanks. Trimming looks only at the end of the field and walks back to
    // the "c" at index 3; the NUL at index 1 does not stop it.
    full.resize(16, ' ');
    Ask(260, full);
    // The length 4 is needed to keep the NUL inside the text; the literal alone would end after
    // "A".
    EXPECT_EQ(Reply(259), Padded(std::string("A\0bc", 4), 16, 0));
}

TEST_F(SurfaceIdentification, NetworkSettingsMessagesChangeOnlyWhatTheyCarry)
{
    Start();
    // A lone flag of 1 is a complete message: it turns DHCP on and leaves the three stored
    // addresses alone.
    Ask(262, {1});
    tBytes reply = Reply(261);
    // Fatal, because the lines below index into the reply.
    ASSERT_EQ(reply.size(), 49u);
    EXPECT_EQ(reply[0], 1);
    EXPECT_EQ(tBytes(reply.begin() + 1, reply.begin() + 17), Padded("192.168.1.71", 16, ' '));

    tBytes set{0};
    for (const tBytes &text : {Padded("10.1.2.3", 16, ' '), Padded("255.0.0.0", 16, ' '), Padded("10.1.2.1", 16, ' ')})
        set.insert(set.end(), text.begin(), text.end());
    Ask(262, set);
    EXPECT_FALSE(mIdentification->IsDHCP());
    // The getters give the text without the blanks that filled its 16 bytes.
    EXPECT_STREQ(mIdentification->GetAddress(), "10.1.2.3");
    EXPECT_STREQ(mIdentification->GetNetmask(), "255.0.0.0");
    EXPECT_STREQ(mIdentification->GetGateway(), "10.1.2.1");

    // A static record cut short is refused whole.
    testing::internal::CaptureStdout();
    // Twenty bytes hold the flag, the whole address and three bytes of the netmask. With a static
    // flag of 0 all three texts are required.
    Ask(262, tBytes(set.begin(), set.begin() + 20));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("refused"), std::string::npos);
    EXPECT_STREQ(mIdentification->GetAddress(), "10.1.2.3");
}

TEST_F(SurfaceIdentification, TheInterfacesFileGivesTheNetworkSettings)
{
    Write(mFiles.mNetworkInterfacesFile, "auto eth0\niface eth0 inet static\n  address 10.0.0.5\n"
                                         "  netmask 255.255.0.0\n  gateway 10.0.0.1\n");
    Start();
    EXPECT_FALSE(mIdentification->IsDHCP());
    EXPECT_STREQ(mIdentification->GetAddress(), "10.0.0.5");
    EXPECT_STREQ(mIdentification->GetNetmask(), "255.255.0.0");
    EXPECT_STREQ(mIdentification->GetGateway(), "10.0.0.1");
    {
        // The first object has to go before the file is rewritten and a second one reads it.
        cSyscallPollLocker lock;
        mObjects.pop_back();
    }
    Write(mFiles.mNetworkInterfacesFile, "auto eth0\niface eth0 inet dhcp\n");
    Start();
    EXPECT_TRUE(mIdentification->IsDHCP());
    EXPECT_STREQ(mIdentification->GetAddress(), "192.168.1.71");
}

TEST_F(SurfaceIdentification, TheTargetRackIsStoredWrittenPassedOnAndMayAskForAShutdown)
{
    Write(mFiles.mStageBoxHostNameFile, "oldrack");
    Write(mFiles.mStageBoxOfflineModeFile, "offline");
    Start();
    // While the offline mode is on, the getter answers the loopback address. The stored name is
    // still "oldrack", as the message to the listener shows below.
    EXPECT_STREQ(mIdentification->GetStageBoxHostName(), "127.0.0.1");
    cProbe *listener = Make<cProbe>("Target Rack Listener", 4);
    Post(0, mIdentification->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, listener->GetHandle(), PARAMETER_BASE, 0x1003, 0, 1));
    Drain();
    std::vector<sReceived> heard = listener->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].mPayload.size(), 36u);
    // The payload starts with the shutdown flag, then the offline flag, then the name up to its
    // NUL.
    EXPECT_EQ(tBytes(heard[0].mPayload.begin(), heard[0].mPayload.begin() + 10),
              (tBytes{0, 1, 'o', 'l', 'd', 'r', 'a', 'c', 'k', 0}));

    // A name running past its payload ends with the payload; no shutdown.
    tBytes target{0, 0};
    // The name has 23 characters and no NUL. The first 16 are kept, which ends it after "number".
    const tBytes name = Bytes("desk-rack-number-twenty");
    target.insert(target.end(), name.begin(), name.end());
    Ask(0x1003, target);
    EXPECT_STREQ(mIdentification->GetStageBoxHostName(), "desk-rack-number");
    EXPECT_EQ(Read(mFiles.mStageBoxHostNameFile), QByteArray("desk-rack-number"));
    EXPECT_EQ(Read(mFiles.mStageBoxOfflineModeFile), QByteArray("off"));
    // The listener is not cleared, so this counts the value it got on joining and the one change
    // since.
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 2u);
    EXPECT_TRUE(mHandler.mShutDowns.empty());
    EXPECT_EQ(mHandler.mRestarts, 0);

    Ask(0x1003, {1, 1, 'r', 0});
    EXPECT_EQ(Read(mFiles.mStageBoxHostNameFile), QByteArray("r"));
    EXPECT_EQ(Read(mFiles.mStageBoxOfflineModeFile), QByteArray("offline"));
    // A shutdown for a restart, not one that quits: the next pass reads the
    // new target and connects to it.
    EXPECT_EQ(mHandler.mRestarts, 1);
    EXPECT_TRUE(mHandler.mShutDowns.empty()) << "a quit would end the program instead";
    // Too short to carry the flags: dropped.
    testing::internal::CaptureStdout();
    // The restart count must stay at 1 from the message before.
    Ask(0x1003, {1});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mHandler.mRestarts, 1);
}

TEST_F(SurfaceIdentification, CommandsReachTheSurfaceAndShortOnesAreDropped)
{
    Start();
    testing::internal::CaptureStdout();
    // Each of these needs at least one payload byte, so the empty ones must not reach the handler.
    Ask(272, {});
    Ask(0x1005, {});
    Ask(0x1006, {});
    Ask(0x1000, {});
    const std::string refused = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(mHandler.mShutDowns.empty());
    EXPECT_TRUE(mHandler.mLocks.empty());
    EXPECT_TRUE(mHandler.mDevices.empty());
    EXPECT_NE(refused.find("refused"), std::string::npos);

    testing::internal::CaptureStdout();
    Ask(272, {0});
    const std::string shutdown = testing::internal::GetCapturedStdout();
    Ask(0x1005, {1});
    Ask(0x1006, {2});
    // This command and 0x1007 carry no data, so an empty payload is complete for them.
    Ask(0x1004);
    Ask(0x1007);
    EXPECT_EQ(mHandler.mShutDowns, std::vector<bool>{false});
    EXPECT_EQ(mHandler.mLocks, std::vector<bool>{true});
    // The lock is handed to the handler and also kept, which lets the object answer for it later.
    EXPECT_TRUE(mIdentification->GetSurfaceLock());
    EXPECT_EQ(mHandler.mDevices, std::vector<UBYTE>{2});
    EXPECT_EQ(mHandler.mCancels, 1);
    EXPECT_EQ(mHandler.mWatches, 1);
}

TEST_F(SurfaceIdentification, NewListenersAndStateChangesHearTheApplicationState)
{
    Start();
    cProbe *listener = Make<cProbe>("State Listener", 4);
    Post(0, mIdentification->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, listener->GetHandle(), PARAMETER_BASE, 0x1002, 0, 1));
    Drain();
    mIdentification->ApplicationStateChanged(3, 0);
    Drain();
    mIdentification->ApplicationStateChanged(4, 2);
    Drain();
    std::vector<tBytes> heard;
    for (const sReceived &received : listener->ReceivedWithMethod(PARAMETER_BASE))
        heard.push_back(received.mPayload);
    // The first pair is the state sent on joining, before any change; the other two are the
    // arguments of the two calls, one byte each in their order.
    EXPECT_EQ(heard, (std::vector<tBytes>{{0, 0}, {3, 0}, {4, 2}}));

    // A new listener of the surface lock hears the lock at once.
    cProbe *lock = Make<cProbe>("Lock Listener", 4);
    Post(0, mIdentification->GetHandle(), lock->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, lock->GetHandle(), PARAMETER_BASE, 0x1005, 0, 1));
    Drain();
    ASSERT_EQ(lock->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(lock->ReceivedWithMethod(PARAMETER_BASE)[0].mPayload, tBytes{0});
}

// A shut-down and a new target rack are taken from a peer on a link as from
// the program's own objects: a touch screen on another unit sends both.
TEST_F(SurfaceIdentification, ShutDownsAndTargetRacksAreTakenFromAnyLink)
{
    namespace Ident = IdentificationProtocol;
    // The requests run in turn on one object, so mHostNameFile is the state after all of them so
    // far: both shut-downs leave "oldrack" in place.
    struct sRequest
    {
        const char *mCase;
        UWORD mMethod;
        tBytes mPayload;
        const char *mHostNameFile; // after the request
    };
    const sRequest requests[] = {
        {"shut down and quit", Ident::M_SURFACE_SAFE_SHUTDOWN, {1}, "oldrack"},
        {"shut down, stay", Ident::M_SURFACE_SAFE_SHUTDOWN, {0}, "oldrack"},
        {"retarget and shut down", Ident::P_SURFACE_TARGET_RACK, {1, 0, 'p', 'e', 'e', 'r', 0}, "peer"},
        {"retarget", Ident::P_SURFACE_TARGET_RACK, {0, 1, 'f', 'a', 'r', 0}, "far"},
    };
    Write(mFiles.mStageBoxHostNameFile, "oldrack");
    Write(mFiles.mStageBoxOfflineModeFile, "off");
    Start();
    cProbe *listener = Make<cProbe>("Target Rack Listener", 4);
    Post(0, mIdentification->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, listener->GetHandle(), PARAMETER_BASE, Ident::P_SURFACE_TARGET_RACK, 0, 1));
    Drain();
    ASSERT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);

    testing::internal::CaptureStdout();
    for (const sRequest &request : requests)
    {
        SCOPED_TRACE(request.mCase);
        // Posted directly because Ask() always sends on connection 0; the 5 makes the message come
        // in on a link.
        Post(5, mIdentification->GetHandle(), mAsker->GetHandle(), request.mMethod, request.mPayload);
        Drain();
        EXPECT_EQ(Read(mFiles.mStageBoxHostNameFile), QByteArray(request.mHostNameFile));
    }
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("refused"), std::string::npos) << output;
    EXPECT_EQ(mHandler.mShutDowns, (std::vector<bool>{true, false}));
    EXPECT_EQ(mHandler.mRestarts, 1) << "the retarget with its shutdown flag";
    EXPECT_TRUE(mIdentification->GetStageBoxOfflineMode());
    // The last request set the offline flag, so the getter gives the loopback address although the
    // file now says "far".
    EXPECT_STREQ(mIdentification->GetStageBoxHostName(), "127.0.0.1");
    EXPECT_EQ(Read(mFiles.mStageBoxOfflineModeFile), QByteArray("offline"));
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 3u) << "both passed on";
}

// Only a first line that is exactly "offline" turns the offline mode on.
TEST_F(SurfaceIdentification, OnlyAnExactOfflineLineSetsTheOfflineMode)
{
    struct sCase
    {
        const char *mFile;
        bool mOffline;
    };
    // Case, a blank on either side and extra letters all spoil the match; a second line does not,
    // as only the first is compared.
    const sCase cases[] = {
        {"offline", true},       {"offline\nsecond line", true}, {"Offline", false}, {"offline ", false},
        {" offline", false},     {"off", false},                 {"", false},        {"offlinex", false},
    };
    for (const sCase &c : cases)
    {
        Write(mFiles.mStageBoxHostNameFile, "rack");
        Write(mFiles.mStageBoxOfflineModeFile, c.mFile);
        Start();
        EXPECT_EQ(mIdentification->GetStageBoxOfflineMode(), c.mOffline) << c.mFile;
        EXPECT_STREQ(mIdentification->GetStageBoxHostName(), c.mOffline ? "127.0.0.1" : "rack") << c.mFile;
        cSyscallPollLocker lock;
        mObjects.pop_back();
    }
}

// The addressing is that of the last "static" or "dhcp" line; a line holding
// neither keyword leaves it alone, and keywords are matched case by case.
TEST_F(SurfaceIdentification, TheLastAddressingLineOfTheInterfacesFileDecides)
{
    struct sCase
    {
        const char *mFile;
        bool mDHCP;
    };
    // In the third case the address line has neither keyword, so dhcp stays. In the last, "DHCP"
    // is not matched and the static default remains.
    const sCase cases[] = {
        {"iface eth0 inet static\niface eth0 inet dhcp\n", true},
        {"iface eth0 inet dhcp\niface eth0 inet static\n", false},
        {"iface eth0 inet dhcp\n  address 10.0.0.9\n", true},
        {"iface eth0 inet DHCP\n", false},
    };
    for (const sCase &c : cases)
    {
        Write(mFiles.mNetworkInterfacesFile, c.mFile);
        Start();
        EXPECT_EQ(mIdentification->IsDHCP(), c.mDHCP) << c.mFile;
        cSyscallPollLocker lock;
        mObjects.pop_back();
    }
}

// The rack's "Output Socket Polarity" on a running core beside a real patch
// bay, its store in a temporary file: parameter changes, scene recalls with
// recall filters, change tracking, reset and the status layouts.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "RirizOdu/Core/OutputPolarity.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"

#include <QFile>
#include <QTemporaryDir>
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace OutputPolarityTestDetail
{
using tBytes = std::vector<UBYTE>;
constexpr const char *POLARITY_WATCHER = "Polarity Watcher";
constexpr const char *POLARITY_PEER = "Polarity Peer";

// The peer sends the messages and gets the replies, while the watcher is linked to the parameters
// and gets the announcements, so the two streams do not mix.
class cOutputPolarityTest : public testing::Test
{
protected:
    void SetUp() override { Start(); }
    // The polarity object was built on the driver's channel mapper, so it goes before the driver.
    // Default member destruction would take no lock and would drop the store before the core.
    ~cOutputPolarityTest() override
    {
        {
            cSyscallPollLocker lock;
            mPolarity.reset();
            mDriver.reset();
            mIdentification.reset();
            mWatcher.reset();
            mPeer.reset();
        }
        mCore.reset();
        mStorage.reset();
    }

    // Serves as first start and as restart. The rack objects are dropped, users before what they
    // use, and rebuilt on the same file, so a value must have been stored to survive.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mPolarity.reset();
            mDriver.reset();
            mIdentification.reset();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, false, false);
            mIdentification = MakeNetObject<cZKIdentification>(*mStorage);
            mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
            mPolarity = MakeNetObject<cOutputPolarity>(*mDriver->GetChannelMapper());
            if (!mWatcher)
            {
                mWatcher = std::make_unique<cListener>(POLARITY_WATCHER, 0x200);
                mPeer = std::make_unique<cListener>(POLARITY_PEER, 0x200);
            }
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Links the watcher to the first outputs of every table; drops what the
    // links delivered at once.
    void WatchAll()
    {
        {
            // The loop covers the 480 outputs, methods 0x1000 to 0x11DF. Sync delivers a current
            // value per link, and Take() removes these so that Announced() starts empty.
            cSyscallPollLocker lock;
            for (UWORD output = 0; output < cOutputPolarity::NUMBER_OF_OUTPUTS; ++output)
                RequestParameterLink(cOutputPolarity::OBJECT_NAME, UWORD(0x1000 + output), POLARITY_WATCHER,
                                     UWORD(0x1000 + output), true, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        mWatcher->Take();
    }

    void Send(UWORD method, const tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mPolarity->GetHandle(), method, payload, mPeer->GetHandle()));
    }

    bool Polarity(int output)
    {
        cSyscallPollLocker lock;
        return mPolarity->GetPolarity(output);
    }

    UBYTE RouterPolarity(UWORD index)
    {
        // Reads the patch bay's copy, to show that a change reached the routing as well as the
        // polarity object.
        cSyscallPollLocker lock;
        return mDriver->GetChannelMapper()->GetChannelMap(index).mPolarity;
    }

    static tBytes Status(UBYTE version, const std::vector<int> &inverted)
    {
        // Byte 0 is the version and output n sits at byte 1 + n, so output 300 is byte 301.
        // Version 1 has room for 96 outputs, so its callers must pass numbers below 96.
        tBytes status(version == 1 ? 97 : 481, 0);
        status[0] = version;
        for (int output : inverted)
            status[size_t(1 + output)] = 1;
        return status;
    }

    // The peer's replies of `method`.
    std::vector<tBytes> Replies(UWORD method)
    {
        // Take() empties the peer's list, so replies of other methods are lost too. Announced()
        // drains the watcher in the same way and keeps the order of arrival.
        std::vector<tBytes> replies;
        for (const sReceived &received : mPeer->Take())
            if (received.mMethod == method)
                replies.push_back(received.mPayload);
        return replies;
    }

    std::vector<UWORD> Announced()
    {
        std::vector<UWORD> methods;
        for (const sReceived &received : mWatcher->Take())
            methods.push_back(received.mMethod);
        return methods;
    }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    tNetObjectPtr<cOutputPolarity> mPolarity;
    std::unique_ptr<cListener> mWatcher;
    std::unique_ptr<cListener> mPeer;
};

TEST_F(cOutputPolarityTest, AFreshStoreStartsClearQuietlyAndADamagedOneIsClearedWithAnError)
{
    // A first start on a store that was never written, then a second on it.
    cTraceCollector traces;
    // The collector was created after SetUp's start. Removing the file, whose existence the
    // assertion checks, makes the next start meet a missing store.
    ASSERT_TRUE(QFile::remove(mDir.path() + "/Audio Core SRAM"));
    Start();
    EXPECT_EQ(traces.Count(QStringLiteral("sentinels wrong")), 0);
    Start();
    EXPECT_EQ(traces.Count(QStringLiteral("sentinels wrong")), 0);
    Send(0x1002, {1});
    ASSERT_TRUE(Polarity(2));

    {
        // Damaging one sentinel is enough: the next start traces one error and clears the table,
        // so output 2 loses its polarity.
        cSyscallPollLocker lock;
        *mDriver->GetChannelMapper()->GetOutputPolaritySentinel(true) = 0x1234;
    }
    Start();
    EXPECT_EQ(traces.Count(QStringLiteral("sentinels wrong")), 1);
    EXPECT_FALSE(Polarity(2));
    // Cleared and marked again: the next start is quiet.
    Start();
    EXPECT_EQ(traces.Count(QStringLiteral("sentinels wrong")), 1);
}

TEST_F(cOutputPolarityTest, ParameterStoresRelaysAndRepatchesTheOutputAndSurvivesARestart)
{
    {
        cSyscallPollLocker lock;
        EXPECT_STREQ(mPolarity->GetName(), IOObjectNames::RACK_OUTPUT_POLARITY);
        EXPECT_EQ(mPolarity->GetNumberOfParameters(), 480);
    }
    WatchAll();
    EXPECT_EQ(RouterPolarity(2), 0);
    Send(0x1002, {1});
    EXPECT_TRUE(Polarity(2));
    EXPECT_EQ(RouterPolarity(2), 1);
    EXPECT_EQ(Announced(), std::vector<UWORD>{0x1002});
    Send(0x11DF, {1});
    EXPECT_TRUE(Polarity(479));

    Start();
    EXPECT_TRUE(Polarity(2));
    EXPECT_TRUE(Polarity(479));
    EXPECT_FALSE(Polarity(3));
}

TEST_F(cOutputPolarityTest, StatusHasVersionTwoAndEveryOutput)
{
    // One output from the first 96 and one from the IO ports, 96 to 479, check both parts of the
    // layout, at bytes 41 and 301.
    Send(0x1000 + 40, {1});
    Send(0x1000 + 300, {1});
    mPeer->Take();
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<tBytes> replies = Replies(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Status(2, {40, 300}));
}

TEST_F(cOutputPolarityTest, RecallFilterSafesOutputsFromIfNotSafedRecallsOnly)
{
    WatchAll();
    {
        cSyscallPollLocker lock;
        mPolarity->SetRecallFilter(true);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(2, {3, 200}));
    EXPECT_FALSE(Polarity(3));
    EXPECT_TRUE(Announced().empty());

    Send(M_ALL_SET_CURRENT_STORE, Status(2, {3, 200}));
    EXPECT_TRUE(Polarity(3));
    EXPECT_TRUE(Polarity(200));
    EXPECT_EQ(RouterPolarity(3), 1);
    // A recall announces the outputs it changed, in ascending order; the 478 others were already
    // clear and stay silent.
    EXPECT_EQ(Announced(), (std::vector<UWORD>{0x1003, 0x1000 + 200}));

    {
        cSyscallPollLocker lock;
        mPolarity->SetRecallFilter(false);
    }
    // An empty list here means that the status carries a 0 for every output, so this recall turns
    // 3 and 200 off.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(2, {}));
    EXPECT_FALSE(Polarity(3));
    EXPECT_FALSE(Polarity(200));
}

TEST_F(cOutputPolarityTest, VersionOneStatusLeavesTheIOPortsAlone)
{
    // Output 150 lies past the 96 that a version-1 status carries, 0 to 95, so the recall has no
    // value for it and must leave it set.
    Send(0x1000 + 150, {1});
    Send(M_ALL_SET_CURRENT_STORE, Status(1, {5, 95}));
    EXPECT_TRUE(Polarity(5));
    EXPECT_TRUE(Polarity(95));
    EXPECT_TRUE(Polarity(150));
}

TEST_F(cOutputPolarityTest, BytesAfterTheOnesAStatusVersionCarriesAreNotRead)
{
    tBytes longV2 = Status(2, {5, 300});
    // Sixteen extra ones make 497 bytes, and the longer message is still accepted. Output 479
    // takes byte 480, the last one read, and stays clear.
    longV2.insert(longV2.end(), 16, 1);
    Send(M_ALL_SET_CURRENT_STORE, longV2);
    EXPECT_TRUE(Polarity(5));
    EXPECT_TRUE(Polarity(300));
    EXPECT_FALSE(Polarity(479));

    // A version-1 status as long as a version-2 one still reads only its own outputs.
    tBytes longV1 = Status(2, {7, 200});
    // Now 481 bytes marked as version 1. Output 5 is cleared by the 0 it carries, the 1 for output
    // 200 is ignored, and 300 keeps its value from the first recall although its byte is 0.
    longV1[0] = 1;
    Send(M_ALL_SET_CURRENT_STORE, longV1);
    EXPECT_TRUE(Polarity(7));
    EXPECT_FALSE(Polarity(5));
    EXPECT_FALSE(Polarity(200));
    EXPECT_TRUE(Polarity(300));
}

TEST_F(cOutputPolarityTest, StatusesOfTheWrongLengthOrVersionAreRefused)
{
    // This leaves 96 bytes where version 1 needs 97; the next has 97 where version 2 needs 481.
    // The statuses built here and method 0x1005 aim at output 5, so a partly applied one would
    // show there.
    tBytes shortV1 = Status(1, {5});
    shortV1.pop_back();
    tBytes v2AsV1 = Status(1, {5});
    v2AsV1[0] = 2;
    tBytes v3 = Status(2, {5});
    v3[0] = 3;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mPolarity->GetHandle(),
        {{"empty", M_ALL_SET_CURRENT_STORE, {}},
         {"short v1", M_ALL_SET_CURRENT_STORE, shortV1},
         {"v2 of 97 bytes", M_ALL_SET_CURRENT_STORE, v2AsV1},
         {"version 3", M_ALL_SET_CURRENT_STORE, v3},
         {"parameter without byte", 0x1005, {}},
         {"tracking without byte", M_CURRENT_STORE_TRACKING_CHANGES, {}}},
        [this] { EXPECT_FALSE(Polarity(5)); }));
}

TEST_F(cOutputPolarityTest, TrackingAnswersTheSceneExceptOutputsChangedSinceTrackingBegan)
{
    // This change comes before tracking starts, so it does not count: the first update gets a fail
    // reply because nothing has changed since.
    Send(0x1021, {1});
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mPeer->Take();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, {0, 7}));
    EXPECT_EQ(Replies(M_REPLY_FAIL).size(), 1u);

    // A repeated value still counts as a change.
    Send(0x1021, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mPolarity->GetDirty());
    }
    mPeer->Take();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, {0, 7}));
    const std::vector<tBytes> replies = Replies(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // The reply is the scene's status with the changed output's own value laid over it: 0 and 7
    // come from the scene, 0x21 from the object.
    EXPECT_EQ(replies[0], Status(2, {0, 7, 0x21}));
    // The object's own values stay as they were.
    EXPECT_FALSE(Polarity(0));
    EXPECT_TRUE(Polarity(0x21));

    // With tracking off the same request returns the object's current values and ignores the scene
    // sent, so output 0 is not in the reply.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, {0}));
    const std::vector<tBytes> current = Replies(M_REPLY_OK);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0], Status(2, {0x21}));
}

TEST_F(cOutputPolarityTest, ResetClearsSetOutputsAndAlwaysAnnouncesEveryIOPortOutput)
{
    WatchAll();
    // Nothing is set, yet the reset announces outputs 96 to 479, which makes 384. An output below
    // 96 is announced if it was set.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    std::vector<UWORD> announced = Announced();
    ASSERT_EQ(announced.size(), 384u);
    EXPECT_EQ(announced.front(), 0x1000 + 96);

    Send(0x1004, {1});
    Send(0x1000 + 100, {1});
    Announced();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    announced = Announced();
    // Output 4 adds one to the 384; output 100 is an IO port output and already counted among
    // them.
    ASSERT_EQ(announced.size(), 385u);
    EXPECT_EQ(announced.front(), 0x1004);
    EXPECT_FALSE(Polarity(4));
    EXPECT_FALSE(Polarity(100));
    EXPECT_EQ(RouterPolarity(4), 0);
}

TEST_F(cOutputPolarityTest, DirectSettersStoreAndRepatchWithoutAnnouncing)
{
    WatchAll();
    {
        cSyscallPollLocker lock;
        // A setter's number is relative to its own table: local 6 is output 6, Strond2 1 is output
        // 65 as that table begins at 64, and port 2 with 127 is 96 + 2 * 128 + 127 = 479.
        mPolarity->NewLocalOutputPolarity(6, true);
        mPolarity->NewStrond2Polarity(1, true);
        mPolarity->NewStrondPortBPolarity(2, 127, true);
        // Port 3 would start at 96 + 3 * 128 = 480, one past the last output.
        mPolarity->NewStrondPortBPolarity(3, 0, true);
        // Local outputs end at 31. Number 32 is an output of another table, so the call must be
        // ignored rather than spill over into it.
        mPolarity->NewLocalOutputPolarity(32, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Polarity(6));
    EXPECT_TRUE(Polarity(65));
    EXPECT_TRUE(Polarity(479));
    EXPECT_FALSE(Polarity(32));
    EXPECT_EQ(RouterPolarity(6), 1);
    // The watcher is linked to every output, so an empty list shows that these setters send no
    // parameter change.
    EXPECT_TRUE(Announced().empty());
}
} // namespace OutputPolarityTestDetail

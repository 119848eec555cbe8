// "Surface Scene Safe Manager" on a running core: its region of the
// surface's store, the flags set one by one and whole, what each listener
// is told, the status message, the rack's RTA Control safe and the refusal
// of short messages.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Gives the filter as message bytes, with room for offset bytes in front. An offset of 1 yields
// 577 bytes, where the first is left at zero for the caller to fill with the status version. The
// buffer is cleared beforehand so that bytes the filter does not write have a known value.
std::vector<UBYTE> MessageForm(const cSurfaceSceneSafesOrRecallFilter &filter, int offset = 0)
{
    cJTNetMessage message(UWORD(offset + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    message.SetLength(UWORD(offset + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    memset(message.GetDataBuffer(), 0, size_t(message.GetLength()));
    filter.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// The way back from MessageForm; the offset must be the same as the one used there.
cSurfaceSceneSafesOrRecallFilter FromMessageForm(const std::vector<UBYTE> &bytes, int offset = 0)
{
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, bytes);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset);
    return filter;
}
} // namespace

// Brings its own core, folder and store. The store is made before the manager, which refers to it,
// and stays when the manager is replaced, so flags can outlive a manager within one test.
class SurfaceSceneSafeManager : public testing::Test
{
protected:
    static constexpr UWORD P_FILTER = cSurfaceSceneSafeManager::P_FILTER;

    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRunner.reset(new cCoreRunner);
        mStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface"), 0x1000, false, true);
        cSyscallPollLocker lock;
        mListener.reset(new cListener("Safes Listener", 4));
        mSender.reset(new cListener("Safes Sender", 4));
        mManager.reset(new cSurfaceSceneSafeManager(IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, *mStore));
    }
    void TearDown() override
    {
        {
            // The net objects go under the poll lock while the core still exists, and the runner
            // goes after the lock has been released.
            cSyscallPollLocker lock;
            mManager.reset();
            mListener.reset();
            mSender.reset();
        }
        mRunner.reset();
    }
    void Restart()
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        // The store hands out its space from a running offset. Set back to 0, it gives the new
        // manager the same region the old one used; without this the new one would get the space
        // behind it and not find the stored flags.
        mStore->SetNextFreeOffset(0);
        cSyscallPollLocker lock;
        mManager.reset(new cSurfaceSceneSafeManager(IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, *mStore));
    }
    // With sync set, the last payload byte is 1 and the listener is told the current value at
    // once, not just later changes. Without a listener argument it is mListener that is
    // registered, the one whose messages Heard returns.
    void Listen(UWORD parameter, bool sync = false, cListener *listener = nullptr)
    {
        const UWORD h = (listener ? listener : mListener.get())->GetHandle();
        SyscallSendMessage(MakeCoreMessage(0, mManager->GetHandle(), h, M_OBJECT_ADD_TO_INFORM_LIST,
                                           {0, 0, UBYTE(h >> 8), UBYTE(h), UBYTE(parameter >> 8), UBYTE(parameter),
                                            UBYTE(parameter >> 8), UBYTE(parameter), 0, UBYTE(sync ? 1 : 0)}));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mSender->GetHandle());
    }
    std::vector<std::vector<UBYTE>> Heard(UWORD method)
    {
        std::vector<std::vector<UBYTE>> found;
        for (const sReceived &r : mListener->ReceivedWithMethod(method))
            found.push_back(r.mPayload);
        return found;
    }

    // Declared first and so destroyed last: the folder is still there when the store that works in
    // it is destroyed.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cListener> mSender;
    tNetObjectPtr<cSurfaceSceneSafeManager> mManager;
};

TEST_F(SurfaceSceneSafeManager, AFirstStartHasNothingSafeAndTheFlagsSurviveARestart)
{
    EXPECT_EQ(mManager->GetNumberOfParameters(), 330);
    for (int strip = 0; strip < 32; ++strip)
        EXPECT_FALSE(mManager->GetMIDIStripAllSafe(strip));

    // The method number selects the flag. The MIDI strips start at 0x1000, so 0x1005 is strip
    // index 5. The preamps start at 0x1020, so 0x10CA is socket 0xCA - 0x20 = 170.
    ASSERT_TRUE(Send(0x1005, {1}));
    ASSERT_TRUE(Send(0x10CA, {1}));
    Restart();
    EXPECT_TRUE(mManager->GetFilter().mMIDIStrips[5].mMIDI);
    EXPECT_TRUE(mManager->GetFilter().mSockets[170].mPreamp);
    EXPECT_TRUE(mManager->GetMIDIStripAllSafe(5)) << "recomputed at the start";
}

TEST_F(SurfaceSceneSafeManager, TheRegionHoldsTheSentinelsAroundAResetFilter)
{
    cSyscallPollLocker lock;
    // The manager is removed and the offset set back, then the region is taken again in three
    // pieces of 2, 576 and 2 bytes. The sizes and their order must match the manager's layout, or
    // the pointers do not fall on the two marks and the filter.
    mManager.reset();
    mStore->SetNextFreeOffset(0);
    const auto *begin = static_cast<const UWORD *>(mStore->AllocateBBSRAM(2));
    const auto *filter = static_cast<const UBYTE *>(mStore->AllocateBBSRAM(576));
    const auto *end = static_cast<const UWORD *>(mStore->AllocateBBSRAM(2));
    EXPECT_EQ(std::vector<UBYTE>(filter, filter + 576), std::vector<UBYTE>(576, 0));
    EXPECT_EQ(*begin, 0x13A3);
    EXPECT_EQ(*end, 0x12EF);
}

TEST_F(SurfaceSceneSafeManager, AMIDIStripMessageSetsBothFlagsInformsTheFilterAndIsPassedOn)
{
    Listen(P_FILTER);
    Listen(0x1005);
    ASSERT_TRUE(Send(0x1005, {1}));
    EXPECT_TRUE(mManager->GetFilter().mMIDIStrips[5].mMIDI);
    EXPECT_TRUE(mManager->GetFilter().mMIDIStrips[5].mNameColour);
    const auto filters = Heard(P_FILTER);
    // One flag was changed, but the listeners of the filter get all 576 bytes of it, while those
    // of the strip get a single byte.
    ASSERT_EQ(filters.size(), 1u);
    ASSERT_EQ(filters[0].size(), 576u);
    EXPECT_TRUE(FromMessageForm(filters[0]).mMIDIStrips[5].AreAllFiltersSet());
    EXPECT_EQ(Heard(0x1005), (std::vector<std::vector<UBYTE>>{{1}}));

    // A listener that comes later hears the strip's state.
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late.reset(new cListener("Late Safes Listener", 4));
    }
    Listen(0x1005, true, late.get());
    const std::vector<sReceived> heard = late->ReceivedWithMethod(0x1005);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mPayload, (std::vector<UBYTE>{1}));
    // The lock is declared after the listener and so is released before the listener's own
    // destructor would run. The explicit reset makes the listener go while the lock is held.
    cSyscallPollLocker lock;
    late.reset();
}

TEST_F(SurfaceSceneSafeManager, AWholeFilterAnnouncesOnlyThePreampFlagsThatChanged)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSockets[1].mPreamp = true;
    // Sent before anything listens, so socket 1 is already set when the second filter arrives. It
    // is set in that one too, and 0x1021 must therefore stay silent.
    ASSERT_TRUE(Send(P_FILTER, MessageForm(filter)));
    for (UWORD parameter : {UWORD(0x1021), UWORD(0x10C9), UWORD(0x10CA), UWORD(0x1028), UWORD(0x1000)})
        Listen(parameter);
    Listen(P_FILTER);

    // Port 5 input 3 set, and MIDI strip 1 made fully safe.
    filter.mSockets[170].mPreamp = true;
    filter.mMIDIStrips[0].SetAll(true);
    ASSERT_TRUE(Send(P_FILTER, MessageForm(filter)));
    EXPECT_EQ(Heard(0x10CA), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(Heard(0x1021).empty());
    EXPECT_TRUE(Heard(0x10C9).empty());
    EXPECT_TRUE(Heard(0x1028).empty());
    EXPECT_EQ(Heard(0x1000), (std::vector<std::vector<UBYTE>>{{1}}));
    const std::vector<sReceived> all = mListener->Received();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].mMethod, 0x10CA) << "the preamps first, then the strips";
    EXPECT_EQ(all[1].mMethod, 0x1000);
    EXPECT_EQ(all[2].mMethod, P_FILTER) << "the message is passed on";
    EXPECT_EQ(mManager->GetFilter(), filter);
}

TEST_F(SurfaceSceneSafeManager, TheStatusIsTheVersionAndTheFilter)
{
    ASSERT_TRUE(Send(0x1021, {1}));
    mSender->Clear();
    ASSERT_TRUE(Send(M_ALL_GET_CURRENT_STORE, {}));
    const std::vector<sReceived> replies = mSender->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // One version byte followed by the 576 bytes of the filter, which is why the filter is read
    // from offset 1.
    ASSERT_EQ(replies[0].mPayload.size(), 577u);
    EXPECT_EQ(replies[0].mPayload[0], 1);
    EXPECT_TRUE(FromMessageForm(replies[0].mPayload, 1).mSockets[1].mPreamp);

    // A status with MIDI strip 3 fully safe sets it and tells the strip's listeners.
    Listen(0x1002);
    Listen(P_FILTER);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mMIDIStrips[2].SetAll(true);
    std::vector<UBYTE> status = MessageForm(filter, 1);
    status[0] = 1;
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(mManager->GetFilter(), filter);
    EXPECT_EQ(Heard(0x1002), (std::vector<std::vector<UBYTE>>{{1}}));
    // Setting the filter through the status message also reaches the listeners of the filter
    // parameter, and once, not once per changed flag.
    EXPECT_EQ(Heard(P_FILTER).size(), 1u);
}

TEST_F(SurfaceSceneSafeManager, TheRacksRTAControlSafeIsFollowedSilently)
{
    Listen(cSurfaceSceneSafeManager::P_RACK_OTHER_AREA);
    Listen(P_FILTER);
    cStageBoxSceneSafesOrRecallFilter rack;
    rack.mOther.mRTAControl = true;
    // The area message has to have 801 bytes; the refusal test sends one of 800 and expects it to
    // be turned down.
    cJTNetMessage other(801);
    rack.AddOtherSceneSafesOrRecallFilterToJTNetMessage(other, 0, true);
    ASSERT_TRUE(Send(cSurfaceSceneSafeManager::P_RACK_OTHER_AREA,
                     std::vector<UBYTE>(other.GetDataBuffer(), other.GetDataBuffer() + other.GetLength())));
    EXPECT_TRUE(mManager->GetRTASafe());
    // The rack's flag is read through GetRTASafe and is no part of the surface's own filter, so
    // not even the filter's listeners hear of it.
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(SurfaceSceneSafeManager, ShortMessagesAndAnotherVersionAreRefusedWithOneTrace)
{
    cSurfaceSceneSafesOrRecallFilter none;
    // This message has the full length and differs from a valid one in its version byte, 2 where 1
    // is expected, so its refusal cannot come from the length check.
    std::vector<UBYTE> otherVersion = MessageForm(none, 1);
    otherVersion[0] = 2;
    Listen(P_FILTER);
    // The filter and the other area are each one byte short, 575 of 576 and 800 of 801, and are
    // filled with ones. If a part of them were taken over before the refusal, flags would be set
    // and the comparisons below would fail.
    const std::vector<sRejectedMessage> messages = {
        {"empty status", M_ALL_SET_CURRENT_STORE, {}},
        {"short status", M_ALL_SET_CURRENT_STORE, {1, 0, 0}},
        {"other version", M_ALL_SET_CURRENT_STORE, otherVersion},
        {"short filter", P_FILTER, std::vector<UBYTE>(575, 1)},
        {"short other area", cSurfaceSceneSafeManager::P_RACK_OTHER_AREA, std::vector<UBYTE>(800, 1)},
        {"empty strip flag", 0x1003, {}},
        {"empty preamp flag", 0x1048, {}},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), messages));
    EXPECT_EQ(mManager->GetFilter(), none);
    EXPECT_FALSE(mManager->GetRTASafe());
    EXPECT_TRUE(mListener->Received().empty());
}

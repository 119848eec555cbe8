// The name and colour managers on a running core, with their non-volatile
// store in a temporary file, recording listeners as strips and scenes, and
// a recording MIDI manager.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/NameColourManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/StoredBytes.h"
#include "Support/RecordingChannelNameSender.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds the payload of a name message. Without the NUL, only the message length marks where the
// text ends.
std::vector<UBYTE> NameBytes(const std::string &text, bool withNul = true)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    if (withNul)
        bytes.push_back(0);
    return bytes;
}

// Reads the name that starts at an offset, stopping at a NUL or at the payload's end. The offset
// must not exceed the payload size, because the remaining length is an unsigned difference.
std::string NameOf(const std::vector<UBYTE> &payload, size_t at = 0)
{
    return std::string(reinterpret_cast<const char *>(payload.data()) + at,
                       strnlen(reinterpret_cast<const char *>(payload.data()) + at, payload.size() - at));
}

class cNameColourManagerTest : public testing::Test
{
  protected:
    // The manager goes before the store it was built on, and the core goes last, once the objects
    // are gone and the lock is released. Clearing the manager here also matters for mMIDI: as the
    // last member it is destroyed first, while the manager was given its address.
    ~cNameColourManagerTest() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mStrip.reset();
            mPanel.reset();
            mScenes.reset();
            mStorage.reset();
        }
        mCore.reset();
    }

    // A (re)start: a new store on the same file, a new object.
    void Start(const char *name = ChannelNameColourProtocol::MAIN_OBJECT, UBYTE channels = 6,
               eLCDBacklightColours colour = LCD_BACKLIGHT_YELLOW, eChannelStripType type = MAIN_CHANNEL)
    {
        // The old manager is dropped before the store it refers to is replaced. The path stays the
        // same, so a second call finds what the first left in the file. The listeners are made
        // only once and live on through a restart.
        cSyscallPollLocker lock;
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/store", 0x10000, false, true));
        mManager.reset(new cNameColourManager(name, channels, colour, "", *mStorage, type, 1));
        mManager->SetStageBoxMIDIManager(&mMIDI);
        if (!mStrip)
        {
            mStrip.reset(new cListener("Strip", 0x200));
            mPanel.reset(new cListener("Panel", 0x200));
            mScenes.reset(new cListener("Scenes", 4));
        }
    }

    // Links the manager's parameters to the strip and the panel, both ways.
    void Link(std::initializer_list<UWORD> parameters)
    {
        {
            // The lock ends with the inner scope, before the core is left to settle. With these
            // flags no current value arrives on linking, so tests can count the messages that
            // follow from zero.
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
            {
                RequestParameterLink(mManager->GetName(), parameter, "Strip", parameter, false, true);
                RequestParameterLink(mManager->GetName(), parameter, "Panel", parameter, false, true);
            }
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Sends as the scenes listener unless told otherwise, so replies to store requests land in
    // mScenes. Passing mPanel makes the message look like a change made at the panel. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Post(UWORD method, const std::vector<UBYTE> &payload, cNetObject *from = nullptr)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload,
                                      (from ? from : mScenes.get())->GetHandle()));
    }

    std::vector<UBYTE> Status()
    {
        // Empties the listener first so that only the answer to this request is counted. Anything
        // a test still wants from mScenes must be taken before asking for the status.
        mScenes->Take();
        Post(M_ALL_GET_CURRENT_STORE, {});
        const std::vector<sReceived> replies = mScenes->Take();
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? std::vector<UBYTE>() : replies[0].mPayload;
    }

    // A status of this manager with every name `prefix` + number and every
    // colour `colour`.
    std::vector<UBYTE> MakeStatus(const std::string &prefix, UBYTE colour)
    {
        const int n = mManager->GetNumberOfChannels();
        // A version byte, then a 9-byte name slot for each channel, then a colour byte for each
        // channel. With six channels that is 1 + 54 + 6 = 61 bytes, and the colour of channel 2 is
        // at 1 + 54 + 2 = 57. Copying at most 8 characters leaves the zero at the end of each
        // slot.
        std::vector<UBYTE> status(size_t(10 * n + 1), 0);
        status[0] = 1;
        for (int c = 0; c < n; ++c)
        {
            const std::string name = prefix + std::to_string(c);
            memcpy(status.data() + 1 + 9 * c, name.data(), std::min<size_t>(name.size(), 8));
            status[size_t(1 + 9 * n + c)] = colour;
        }
        return status;
    }

    // The text is copied into the returned string while the lock is held, so the caller keeps no
    // pointer into the manager.
    std::string Name(UBYTE channel)
    {
        cSyscallPollLocker lock;
        return mManager->GetChannelName(channel);
    }
    UBYTE Colour(UBYTE channel)
    {
        cSyscallPollLocker lock;
        return mManager->GetChannelColour(channel);
    }
    // For calling the manager directly while the core is running. An ASSERT inside the action
    // would leave only the action, so the callers use EXPECT there.
    template <typename F> void Locked(F action)
    {
        cSyscallPollLocker lock;
        action();
    }

    // Declared first and so destroyed last: the directory outlives the store whose file lies in
    // it.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cNameColourManager> mManager;
    std::unique_ptr<cListener> mStrip;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cListener> mScenes;
    cRecordingChannelNameSender mMIDI;
};

struct sFreshCase
{
    const char *mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
    eChannelStripType mType;
};

// Channel names count from 1 while channel numbers count from 0, so channel 3 is called "4". Each
// channel has two parameters, its name and its colour. Filling in the defaults does not count as a
// change, hence the final dirty check.
TEST_F(cNameColourManagerTest, AFreshStoreNamesEveryChannelByItsNumberInTheTypesColour)
{
    const sFreshCase cases[] = {
        {ChannelNameColourProtocol::INPUT_OBJECT, 128, LCD_BACKLIGHT_GREEN, INPUT_CHANNEL},
        {ChannelNameColourProtocol::DCA_OBJECT, 24, LCD_BACKLIGHT_RED, DCA_CHANNEL},
        {ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, 32, LCD_BACKLIGHT_MAGENTA, STEREO_MATRIX_CHANNEL},
        {ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 32, LCD_BACKLIGHT_WHITE, MIDI_STRIP_CHANNEL},
    };
    for (const sFreshCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QTemporaryDir dir;
        // Declaration order matters: on leaving the loop body the manager goes first, then the
        // store, then the lock, and the directory last.
        cSyscallPollLocker lock;
        cNonVolatileStorageManager storage(dir.path() + "/store", 0x10000, false, true);
        const tNetObjectPtr<cNameColourManager> manager =
            MakeNetObject<cNameColourManager>(c.mName, c.mChannels, c.mColour, "", storage, c.mType, 1);
        EXPECT_EQ(manager->GetNumberOfParameters(), 2 * c.mChannels);
        for (int n = 0; n < c.mChannels; ++n)
        {
            EXPECT_EQ(std::string(manager->GetChannelName(UBYTE(n))), std::to_string(n + 1));
            EXPECT_EQ(manager->GetChannelColour(UBYTE(n)), c.mColour);
        }
        EXPECT_EQ(manager->getChannelStripKey(3), (sChannelStripKey{c.mType, 3}));
        EXPECT_FALSE(manager->GetDirty());
    }
}

TEST_F(cNameColourManagerTest, NamesAndColoursSurviveARestartAndABrokenSentinelRestoresTheDefaults)
{
    Start();
    Locked([&] {
        mManager->SetChannelName(2, "Vox");
        mManager->SetChannelColour(2, LCD_BACKLIGHT_BLUE);
    });
    // Starting again rebuilds the store and the manager from the same file, so the values can only
    // have come from there.
    Start();
    EXPECT_EQ(Name(2), "Vox");
    EXPECT_EQ(Colour(2), LCD_BACKLIGHT_BLUE);

    // Inverting all bits of the first byte is certain to change it, whatever its value. On the
    // next start the whole store falls back to defaults, so channel 2 loses its name and its
    // colour alike.
    Locked([&] { mStorage->GetStartAddress()[0] ^= 0xFF; });
    Start();
    EXPECT_EQ(Name(2), "3");
    EXPECT_EQ(Colour(2), LCD_BACKLIGHT_YELLOW);
}

// The text has nine characters. Eight are stored, the linked strip receives those eight and a NUL,
// and the MIDI side gets all nine. Name parameters start at 0x1000, so 0x1003 belongs to channel
// 3.
TEST_F(cNameColourManagerTest, SetChannelNameStoresEightBytesInformsNineAndHandsMIDITheWholeText)
{
    Start();
    Link({0x1003});
    Locked([&] { mManager->SetChannelName(3, "Trumpets!"); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Name(3), "Trumpets");
    const std::vector<sReceived> informs = mStrip->Take();
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].mMethod, 0x1003);
    EXPECT_EQ(informs[0].mPayload, NameBytes("Trumpets"));
    ASSERT_EQ(mMIDI.mSent.size(), 1u);
    EXPECT_EQ(mMIDI.mSent[0].mText, "Trumpets!");
    EXPECT_EQ(mMIDI.mSent[0].mKey, (sChannelStripKey{MAIN_CHANNEL, 3}));
    Locked([&] { EXPECT_TRUE(mManager->GetDirty()); });

    // The same first eight bytes again: nothing.
    Locked([&] { mManager->SetChannelName(3, "Trumpets?"); });
    // The comparison is made on the stored form: "Trumpets?" also shortens to "Trumpets", so
    // neither the strip nor MIDI hears of it.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mStrip->Take().empty());
    EXPECT_EQ(mMIDI.mSent.size(), 1u);
}

TEST_F(cNameColourManagerTest, ANameParameterIsStoredSentToMIDIAndForwardedEvenWhenUnchanged)
{
    Start();
    // With six channels the names are parameters 0x1000 to 0x1005 and the colours 0x1006 to
    // 0x100B, so 0x1007 is the colour of channel 1.
    Link({0x1001, 0x1007});
    // The second round posts the name already stored. Unlike SetChannelName, a parameter message
    // is passed on and sent to MIDI without a check for change.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        Post(0x1001, NameBytes("Keys"), mPanel.get());
        EXPECT_EQ(Name(1), "Keys");
        const std::vector<sReceived> forwarded = mStrip->Take();
        ASSERT_EQ(forwarded.size(), 1u);
        EXPECT_EQ(forwarded[0].mPayload, NameBytes("Keys"));
        EXPECT_TRUE(mPanel->Take().empty()) << "never back to the sender";
        EXPECT_EQ(mMIDI.mSent.size(), size_t(round + 1));
        // Setting the tracking state clears the dirty mark, so the post after the loop has to
        // raise it again by itself, though the name is the same.
        Locked([&] {
            cJTNetMessage off(1);
            off.SetLength(1);
            off.SetDataBufferUBYTE(1, 0);
            mManager->SetTrackingChanges(off);
            EXPECT_FALSE(mManager->GetDirty());
        });
    }
    Post(0x1001, NameBytes("Keys"), mPanel.get());
    Locked([&] { EXPECT_TRUE(mManager->GetDirty()); });
    mStrip->Take();

    // Colour 7 of channel 1 is parameter N + 1.
    Post(0x1007, {LCD_BACKLIGHT_CYAN}, mPanel.get());
    EXPECT_EQ(Colour(1), LCD_BACKLIGHT_CYAN);
    EXPECT_EQ(mStrip->Take().size(), 1u);
}

struct sNameCase
{
    const char *mWhat;
    std::vector<UBYTE> mPayload;
    const char *mStored;
};

TEST_F(cNameColourManagerTest, ANamePayloadWithoutItsNulIsReadOnlyWithinItsLength)
{
    Start();
    const sNameCase cases[] = {
        {"long, no NUL", NameBytes("ABCDEFGHIJKL", false), "ABCDEFGH"},
        {"short, no NUL", NameBytes("XYZ", false), "XYZ"},
        {"one byte, no NUL", NameBytes("Q", false), "Q"},
        {"NUL first", NameBytes(""), ""},
    };
    for (const sNameCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The recorder keeps everything sent since the test began, so it is cleared to count the
        // messages of this case alone.
        mMIDI.mSent.clear();
        Post(0x1000, c.mPayload, mPanel.get());
        EXPECT_EQ(Name(0), c.mStored);
        ASSERT_EQ(mMIDI.mSent.size(), 1u);
        // MIDI may get more than is stored, up to all 12 characters in the first case, so only the
        // first eight are compared. The size check then shows that no byte past the payload was
        // read as text.
        EXPECT_EQ(mMIDI.mSent[0].mText.substr(0, 8), c.mStored);
        EXPECT_LE(mMIDI.mSent[0].mText.size(), c.mPayload.size());
    }
}

// With six channels, 6 is the first number out of range and 255 the highest a UBYTE can hold.
// Getters answer with an empty string, 0 or false, so a caller gets no null name. Comparing the
// whole status shows that no neighbouring channel was hit and no MIDI went out.
TEST_F(cNameColourManagerTest, ChannelsBeyondTheCountTouchNothing)
{
    Start();
    const std::vector<UBYTE> before = Status();
    testing::internal::CaptureStdout();
    Locked([&] {
        mManager->SetChannelName(6, "Nope");
        mManager->StoreChannelName(200, "Nope");
        mManager->SetChannelColour(6, 1);
        mManager->StoreChannelColour(255, 1);
        mManager->SetChannelRecallFilter(6, true);
        mManager->InformOtherObjectsOfNewName(6);
        EXPECT_STREQ(mManager->GetChannelName(6), "");
        EXPECT_EQ(mManager->GetChannelColour(6), 0);
        EXPECT_FALSE(mManager->GetChannelNameFilter(0, 6));
        EXPECT_FALSE(mManager->GetDirty());
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(mMIDI.mSent.empty());
    EXPECT_EQ(Status(), before);

    testing::internal::CaptureStdout();
    // Unlike the calls above, this one is also required to report the bad number in a trace.
    Locked([&] { mManager->SetSceneUpdateFilter(6, true); });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid Channel Number 6"), std::string::npos);
}

TEST_F(cNameColourManagerTest, TheMainStatusIs61BytesAndShortOrForeignStatusesAreRefused)
{
    Start();
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 61u);
    EXPECT_EQ(status[0], 1);
    // The slot of channel 5 starts at 1 + 45 = 46, and its colour at 1 + 54 + 5 = 60 is the last
    // byte of the status.
    EXPECT_EQ(NameOf(status, 1 + 9 * 5), "6");
    EXPECT_EQ(status[1 + 9 * 6 + 5], LCD_BACKLIGHT_YELLOW);

    std::vector<UBYTE> shortStatus = MakeStatus("S", 4);
    shortStatus.pop_back();
    std::vector<UBYTE> foreign = MakeStatus("S", 4);
    foreign[0] = 2;
    // Each payload must be turned down as a whole. The closing check compares the full status with
    // the one taken before, so a partly applied message would show. The wrapper ends this test if
    // the helper fails fatally.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(),
        {{"set, one byte short", M_ALL_SET_CURRENT_STORE, shortStatus},
         {"recall, one byte short", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, shortStatus},
         {"set, version 2", M_ALL_SET_CURRENT_STORE, foreign},
         {"set, empty", M_ALL_SET_CURRENT_STORE, {}},
         {"tracking without its byte", M_CURRENT_STORE_TRACKING_CHANGES, {}},
         {"empty name", 0x1002, {}},
         {"empty colour", 0x1008, {}}},
        [&] { EXPECT_EQ(Status(), status); }));
}

TEST_F(cNameColourManagerTest, ARecallSkipsFilteredChannelsAndASetIgnoresTheFilters)
{
    Start();
    // Covers the names of channels 0 and 5 and the colour of channel 0, so the strip would hear if
    // the filtered channel's name were touched.
    Link({0x1000, 0x1005, 0x1006});
    Locked([&] { mManager->SetChannelRecallFilter(5, true); });
    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, MakeStatus("R", LCD_BACKLIGHT_BLUE));
    EXPECT_EQ(Name(0), "R0");
    EXPECT_EQ(Colour(0), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(Name(5), "6");
    EXPECT_EQ(Colour(5), LCD_BACKLIGHT_YELLOW);
    // Channel 0's name and colour informed, channel 5 not.
    std::vector<UWORD> methods;
    for (const sReceived &r : mStrip->Take())
        methods.push_back(r.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1000, 0x1006}));
    EXPECT_TRUE(mMIDI.mSent.empty()) << "a status sends no MIDI";

    // The same status sent as a plain set reaches channel 5 although its recall filter is still
    // on.
    Post(M_ALL_SET_CURRENT_STORE, MakeStatus("R", LCD_BACKLIGHT_BLUE));
    EXPECT_EQ(Name(5), "R5");
    EXPECT_EQ(Colour(5), LCD_BACKLIGHT_BLUE);
}

TEST_F(cNameColourManagerTest, AnUpdateWhileTrackingMergesOnlyTheChangedChannelsOrFailsWhenNothingChanged)
{
    Start();
    // Tracking starts with nothing marked as changed. An update then has nothing to merge and is
    // answered with a failure and no payload.
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const std::vector<UBYTE> scene = MakeStatus("Sc", LCD_BACKLIGHT_MAGENTA);
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    std::vector<sReceived> replies = mScenes->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());

    Locked([&] { mManager->SetChannelColour(2, LCD_BACKLIGHT_CYAN); });
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    replies = mScenes->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    // Names and colours are tracked separately. Only the colour of channel 2 was changed, so byte
    // 57 takes the current cyan while its name stays "Sc2" as the scene sent it.
    std::vector<UBYTE> expected = scene;
    expected[1 + 9 * 6 + 2] = LCD_BACKLIGHT_CYAN;
    EXPECT_EQ(replies[0].mPayload, expected);
    // The update changed nothing stored.
    EXPECT_EQ(Name(2), "3");

    // Tracking off, no scene-update filter: the request comes back as it is.
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    replies = mScenes->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, scene);

    // With a scene-update filter the channel keeps its current values.
    Locked([&] { mManager->SetSceneUpdateFilter(4, true); });
    // Channel 4 is answered with its current name "5", while its neighbour, channel 3, keeps "Sc3"
    // from the request. The filter works with tracking switched off.
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    replies = mScenes->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(NameOf(replies[0].mPayload, 1 + 9 * 4), "5");
    EXPECT_EQ(NameOf(replies[0].mPayload, 1 + 9 * 3), "Sc3");

    // A relative update is not served.
    Post(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, scene);
    replies = mScenes->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
}

TEST_F(cNameColourManagerTest, ANewListenerGetsTheNameSlotAndTheColour)
{
    // With 24 channels the names end at 0x1017 and the colours begin at 0x1018, so the two links
    // cover the last name and the first colour and meet at the boundary between the blocks.
    Start(ChannelNameColourProtocol::DCA_OBJECT, 24, LCD_BACKLIGHT_RED, DCA_CHANNEL);
    {
        cSyscallPollLocker lock;
        // The two flags are the reverse of those in Link(), and here the current value arrives as
        // soon as the link is made.
        RequestParameterLink(mManager->GetName(), 0x1017, "Strip", 0x100, true, false);
        RequestParameterLink(mManager->GetName(), 0x1018, "Strip", 0x101, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> synced = mStrip->Take();
    ASSERT_EQ(synced.size(), 2u);
    // A new listener gets the whole 9-byte slot padded with zeros, not just the text and its NUL.
    EXPECT_EQ(synced[0].mPayload, (std::vector<UBYTE>{'2', '4', 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(synced[1].mPayload, (std::vector<UBYTE>{LCD_BACKLIGHT_RED}));
}
// The object keeps any colour byte, whoever sends it and however it
// comes; codes above 7 are limited where a colour is shown, not here.
TEST_F(cNameColourManagerTest, AnyColourByteIsKeptAndPassedOnWhereverItComesFrom)
{
    Start();
    Link({0x1008});
    mStrip->Take();
    struct sColourCase
    {
        const char *mWhat;
        UBYTE mColour;
        std::function<void()> mSet;
        bool mTold; // the linked strip hears of it
    };
    // Each row uses a colour different from the one before, so every step is a real change.
    // StoreChannelColour is the one way in that stores and marks the change without informing the
    // linked strip.
    const sColourCase cases[] = {
        {"a parameter message", 8, [&] { Post(0x1008, {8}, mPanel.get()); }, true},
        {"a parameter message of 0xFF", 0xFF, [&] { Post(0x1008, {0xFF}, mPanel.get()); }, true},
        {"SetChannelColour", 9, [&] { Locked([&] { mManager->SetChannelColour(2, 9); }); }, true},
        {"StoreChannelColour", 0x80, [&] { Locked([&] { mManager->StoreChannelColour(2, 0x80); }); }, false},
        {"a recall", 0x63, [&] { Post(M_ALL_SET_CURRENT_STORE, MakeStatus("R", 0x63)); }, true},
    };
    for (const sColourCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Restarts tracking with the dirty mark cleared, so the check further down proves that
        // this very step raised it.
        Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
        testing::internal::CaptureStdout();
        c.mSet();
        // A setter called directly informs through the running core.
        const bool settled = cCoreRunner::Settle();
        const std::string out = testing::internal::GetCapturedStdout();
        // Checked only after the capture has ended, because leaving the test earlier would keep
        // stdout captured for the tests that follow.
        ASSERT_TRUE(settled);
        EXPECT_EQ(CountTraceLines(out), 0u) << out;
        EXPECT_EQ(Colour(2), c.mColour);
        Locked([&] { EXPECT_TRUE(mManager->GetDirty()); });
        const std::vector<sReceived> told = mStrip->Take();
        if (c.mTold)
        {
            // Even the recall, which sets all six channels, gives one message, because only the
            // colour of channel 2 is linked.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{c.mColour});
        }
        else
            EXPECT_TRUE(told.empty());
        const std::vector<UBYTE> status = Status();
        ASSERT_EQ(status.size(), 61u);
        EXPECT_EQ(status[1 + 9 * 6 + 2], c.mColour);
    }
    EXPECT_EQ(Name(3), "R3") << "the recall took the names beside the colours";
}

// A colour above 7 in the store stands at the next start, untraced.
TEST_F(cNameColourManagerTest, AColourAboveSevenSurvivesARestart)
{
    Start();
    Locked([&] {
        mManager->SetChannelColour(1, 0xFF);
        mManager->SetChannelColour(4, 8);
    });
    // Only the second start is captured, since that is the one reading the unusual colours back
    // from the file.
    testing::internal::CaptureStdout();
    Start();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 0u) << out;
    EXPECT_EQ(Colour(1), 0xFF);
    EXPECT_EQ(Colour(4), 8);
    // A channel that was not set keeps the default, so the high values were read back one by one
    // and did not cause the store to be refilled.
    EXPECT_EQ(Colour(0), LCD_BACKLIGHT_YELLOW);
}
} // namespace

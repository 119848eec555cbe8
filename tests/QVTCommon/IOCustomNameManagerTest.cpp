// The rack's and the surface's custom I/O name objects on a running core,
// with their non-volatile store in a temporary file and recording listeners
// as the user interface and the show archiver.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/IOCustomNameManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "RirizOdu/Core/StageBoxIOCustomNameManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/SurfaceIOCustomNameManager/SurfaceIOCustomNameManager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds a name as it travels in a message: zero-padded to the fixed field size and cut there. A
// text that fills the field leaves no room for a zero, so the result is then unterminated.
std::vector<UBYTE> Field(const std::string &text)
{
    std::vector<UBYTE> bytes(IOCustomNameProtocol::NAME_FIELD_SIZE, 0);
    memcpy(bytes.data(), text.data(), std::min<size_t>(text.size(), bytes.size()));
    return bytes;
}

// Reads up to the first zero or the end of the payload, so an unterminated field is bounded too.
// The offset must not exceed the payload size, or the unsigned subtraction wraps.
std::string TextAt(const std::vector<UBYTE> &payload, size_t at = 0)
{
    const char *text = reinterpret_cast<const char *>(payload.data()) + at;
    return std::string(text, strnlen(text, payload.size() - at));
}

// The parameter picks the object under test: true for the rack with five names, false for the
// surface with three. Expectations that depend on the count go through Names().
class cIOCustomNameManagerTest : public testing::TestWithParam<bool>
{
protected:
    ~cIOCustomNameManagerTest() override
    {
        {
            // The objects go while the lock is held, and the manager goes before the storage it
            // was constructed on. The inner block then releases the lock before the core itself is
            // destroyed.
            cSyscallPollLocker lock;
            mManager.reset();
            mUI.reset();
            mShows.reset();
            mStorage.reset();
        }
        mCore.reset();
    }

    bool Rack() const { return GetParam(); }
    int Names() const { return Rack() ? 5 : 3; }

    // A (re)start: a new store on the same file, a new object.
    void Start()
    {
        cSyscallPollLocker lock;
        // The old manager has to go first, because the next line deletes the storage it was given.
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/store", 0x10000, false, true));
        if (Rack())
            mManager.reset(new cStageBoxIOCustomNameManager(*mStorage));
        else
            mManager.reset(new cSurfaceIOCustomNameManager(*mStorage));
        // The listeners are made once and outlive a restart; only the manager and its storage are
        // replaced.
        if (!mUI)
        {
            mUI.reset(new cListener("UI Names", 8));
            mShows.reset(new cListener("Show Archiver", 4));
        }
    }

    // Links name n to the same number on the UI listener, so an inform for name 2 arrives there as
    // 0x1002. Call it after Start(), which creates both ends.
    void LinkAll()
    {
        {
            cSyscallPollLocker lock;
            for (int n = 0; n < Names(); ++n)
                RequestParameterLink(mManager->GetName(), UWORD(0x1000 + n), "UI Names", UWORD(0x1000 + n), false,
                                     true);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops whatever linking delivered, so that a test counts only the informs it causes
        // itself.
        mUI->Take();
    }

    // The sender matters, since a listener is not informed of its own change. By default the show
    // archiver sends, which leaves the UI listener free to observe.
    void Post(UWORD method, const std::vector<UBYTE> &payload, cNetObject *from = nullptr)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload,
                                      (from ? from : mShows.get())->GetHandle()));
    }

    std::vector<UBYTE> Status()
    {
        // Emptied first, so that the reply to the request below is the only message counted.
        mShows->Take();
        Post(M_ALL_GET_CURRENT_STORE, {});
        const std::vector<sReceived> replies = mShows->Take();
        // A fatal assertion needs a void function, so a missing reply is recorded here and an
        // empty payload returned.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? std::vector<UBYTE>() : replies[0].mPayload;
    }

    // Lays out a status as one version byte followed by the name fields in index order, without
    // separators.
    std::vector<UBYTE> MakeStatus(const std::vector<std::string> &names, UBYTE version = 1)
    {
        std::vector<UBYTE> status(1, version);
        for (const std::string &name : names)
        {
            const std::vector<UBYTE> field = Field(name);
            status.insert(status.end(), field.begin(), field.end());
        }
        return status;
    }

    std::string Name(int index)
    {
        cSyscallPollLocker lock;
        return mManager->GetCustomName(index);
    }

    // Declared first and so destroyed last: the directory outlives the storage that keeps its file
    // there. A new directory per test also gives each test a fresh store.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cIOCustomNameManager> mManager;
    std::unique_ptr<cListener> mUI;
    std::unique_ptr<cListener> mShows;
};
} // namespace

TEST_P(cIOCustomNameManagerTest, AFreshStoreHasEmptyNamesThatSurviveARestartUntilASentinelBreaks)
{
    Start();
    EXPECT_EQ(std::string(mManager->GetName()),
              Rack() ? IOCustomNameProtocol::RACK_OBJECT_NAME : IOCustomNameProtocol::SURFACE_OBJECT_NAME);
    EXPECT_EQ(mManager->GetNumberOfParameters(), Names());
    for (int n = 0; n < Names(); ++n)
        EXPECT_EQ(Name(n), "");
    Post(0x1001, Field("Stage Left"));
    Start();
    EXPECT_EQ(Name(1), "Stage Left");
    {
        cSyscallPollLocker lock;
        // Flipping all the bits changes the byte whatever it held, so the next start finds a
        // damaged store and falls back to empty names.
        mStorage->GetStartAddress()[0] ^= 0xFF;
    }
    Start();
    EXPECT_EQ(Name(1), "");
}

TEST_P(cIOCustomNameManagerTest, ANameIsCutToEighteenCharactersAndPassedOnToTheOtherListeners)
{
    Start();
    LinkAll();
    // Field() keeps 19 of these 21 letters, A to S, with no zero. The manager keeps 18, A to R,
    // and the inform is 19 bytes again with its terminator.
    Post(0x1001, Field("ABCDEFGHIJKLMNOPQRSTU"), mShows.get());
    EXPECT_EQ(Name(1), "ABCDEFGHIJKLMNOPQR");
    const std::vector<sReceived> informs = mUI->Take();
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].mMethod, 0x1001);
    EXPECT_EQ(informs[0].mPayload.size(), 19u);

    // The sender itself is not told its own change.
    Post(0x1000, Field("Drums"), mUI.get());
    EXPECT_EQ(Name(0), "Drums");
    EXPECT_TRUE(mUI->Take().empty());
}

TEST_P(cIOCustomNameManagerTest, ShortOrUnterminatedNamesAreHandledSafely)
{
    Start();
    LinkAll();
    // A name shorter than its field is taken as it stands, and passed on.
    Post(0x1000, {'A', 'B', 0});
    EXPECT_EQ(Name(0), "AB");
    EXPECT_EQ(mUI->Take().size(), 1u);
    Post(0x1000, {'C', 'D'});
    EXPECT_EQ(Name(0), "CD") << "read no further than the message";
    mUI->Take();

    // Longer than a whole field and without any zero, so only the length limit can end the name.
    std::vector<UBYTE> unterminated(40, 'x');
    Post(0x1000, unterminated);
    EXPECT_EQ(Name(0), std::string(18, 'x'));
}

TEST_P(cIOCustomNameManagerTest, StatusCarriesTheVersionAndEveryField)
{
    Start();
    Post(0x1000, Field("One"));
    // The last name is 0x1004 on the rack and 0x1002 on the surface.
    Post(UWORD(0x1000 + Names() - 1), Field("Last"));
    const std::vector<UBYTE> status = Status();
    // One version byte plus 19 per name: 1 + 5 * 19 = 96 and 1 + 3 * 19 = 58.
    ASSERT_EQ(status.size(), size_t(Rack() ? 96 : 58));
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(TextAt(status, 1), "One");
    EXPECT_EQ(TextAt(status, size_t(1 + 19 * (Names() - 1))), "Last");
}

TEST_P(cIOCustomNameManagerTest, SettingAStatusInformsOnlyTheNamesItChanges)
{
    Start();
    LinkAll();
    std::vector<std::string> names(size_t(Names()), "");
    // Index 2 exists in both variants, as the surface's last name. The other fields stay empty
    // like the current names, so they cause no inform.
    names[2] = "Port Three";
    Post(M_ALL_SET_CURRENT_STORE, MakeStatus(names));
    const std::vector<sReceived> informs = mUI->Take();
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].mMethod, 0x1002);
    EXPECT_EQ(informs[0].mPayload, Field("Port Three"));
    EXPECT_EQ(Name(2), "Port Three");

    // The same status again changes nothing and tells nobody.
    Post(M_ALL_SET_CURRENT_STORE, MakeStatus(names));
    EXPECT_TRUE(mUI->Take().empty());
}

TEST_P(cIOCustomNameManagerTest, AStatusOfAnotherVersionOrTooShortChangesNothing)
{
    Start();
    LinkAll();
    // Every field differs from the current empty name, so even a partly applied status would show
    // up below.
    const std::vector<std::string> names(size_t(Names()), "Changed");
    cTraceCollector traces;
    Post(M_ALL_SET_CURRENT_STORE, MakeStatus(names, 2));
    EXPECT_EQ(traces.Count("Bad version number in StageBoxIOCustomNameManager message, Version = 2"), 1);
    std::vector<UBYTE> shortStatus = MakeStatus(names);
    // One byte short of a full status, which makes 95 bytes for the rack and 57 for the surface.
    shortStatus.pop_back();
    Post(M_ALL_SET_CURRENT_STORE, shortStatus);
    Post(M_ALL_SET_CURRENT_STORE, {});
    // One trace in total is expected for the two short messages, the truncated one and the empty
    // one.
    EXPECT_EQ(traces.Count("status of"), 1);
    for (int n = 0; n < Names(); ++n)
        EXPECT_EQ(Name(n), "");
    EXPECT_TRUE(mUI->Take().empty());
}

TEST_P(cIOCustomNameManagerTest, ANewListenerIsSentTheNameAtOnce)
{
    Start();
    Post(0x1001, Field("Monitor World"));
    {
        cSyscallPollLocker lock;
        // The name is set before this link exists, so only the link itself can deliver it. The
        // differing numbers, 0x1001 and 0x1005, show that it arrives under the listener's own
        // parameter.
        RequestParameterLink(mManager->GetName(), 0x1001, "UI Names", 0x1005, true, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> synced = mUI->ReceivedWithMethod(0x1005);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].mPayload, Field("Monitor World"));
}

// Bool() runs each test with false and true, and the lambda turns the value into a readable
// suffix, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(RackAndSurface, cIOCustomNameManagerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Rack" : "Surface"; });

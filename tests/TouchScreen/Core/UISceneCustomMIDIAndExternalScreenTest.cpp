// The scene custom MIDI and external screen objects on a running core with
// stand-ins for the rack's "Scene Custom MIDI" and "RirizOdu Scene Manager"
// and the surface's "External Screen Settings": lookups, the requests and
// stores as the peers receive them, the replies as the screen receives
// them, the refusals, and the settings both ways.
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "JTNet/Core/Syscall.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<unsigned char>;

// Both the lookup request and the manager's entry carry the object's name as plain bytes. Building
// it from the std::string leaves out the C terminator, so a test that expects a length byte or
// zeros around the name has to add them itself.
tBytes EntryName()
{
    const std::string name = SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME;
    return tBytes(name.begin(), name.end());
}

// The strings the screen receives, from the dispatch thread.
class cMIDIStrings
{
public:
    // The direct connection runs the lambda in whichever thread emits, hence the mutex. The screen
    // object is the connection's context, so the connection ends with that object and not with
    // this recorder. The recorder must therefore outlive the object, because the lambda holds its
    // this pointer.
    explicit cMIDIStrings(cUISceneCustomMIDI &object)
    {
        QObject::connect(
            &object, &cUISceneCustomMIDI::MIDIStringSetFromScene, &object,
            [this](const tBytes &bytes) {
                QMutexLocker lock(&mMutex);
                mStrings.push_back(bytes);
            },
            Qt::DirectConnection);
    }
    // Returns a copy made under the lock, so a caller can index it while the dispatch thread
    // appends to the original.
    std::vector<tBytes> Get()
    {
        QMutexLocker lock(&mMutex);
        return mStrings;
    }

private:
    QMutex mMutex;
    std::vector<tBytes> mStrings;
};

class SceneCustomMIDI : public testing::Test
{
protected:
    // Only the core and the peers are made here. Each test creates the object itself, so it can
    // first decide which peers the lookup will meet.
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        MakePeers();
    }
    // The object goes before the peers it is linked to, all under the poll lock. The inner block
    // releases that lock before the core is taken down. mStrings is left to the fixture's
    // destructor, when the object that could call into it is already gone.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mObject.reset();
            mCustomMIDI.reset();
            mManager.reset();
        }
        mCore.reset();
    }
    // Also called in the middle of a test, after both peers were destroyed, to let the rack's
    // objects appear late.
    void MakePeers()
    {
        cSyscallPollLocker lock;
        mCustomMIDI = std::make_unique<cListener>(SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME, 4);
        mManager = std::make_unique<cListener>(SceneManagerProtocol::RACK_OBJECT_NAME, 40);
    }
    // The recorder is attached once the lock has been released, so it sees the strings signalled
    // from then on.
    void MakeObject()
    {
        {
            cSyscallPollLocker lock;
            mObject = std::make_unique<cUISceneCustomMIDI>("Un UI Scene Custom MIDI", std::string());
        }
        mStrings = std::make_unique<cMIDIStrings>(*mObject);
    }
    // STATE_DEFAULT is reached once the lookups are done, and it is also the state in which a
    // request is accepted. Tests wait for it before asking for anything.
    bool Ready()
    {
        return cCoreRunner::WaitFor([this] { return mObject->GetState() == cUISceneCustomMIDI::STATE_DEFAULT; });
    }
    // Posts to the object with the manager's handle as the source, as a real answer would arrive.
    // Callers check the result straight after this call, without a Settle, so they rely on Post
    // returning after the message was handled. The ASSERT leaves only this helper; the test itself
    // goes on.
    void Reply(UWORD method, const tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mObject->GetHandle(), method, payload, mManager->GetHandle()));
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mCustomMIDI;
    std::unique_ptr<cListener> mManager;
    std::unique_ptr<cUISceneCustomMIDI> mObject;
    std::unique_ptr<cMIDIStrings> mStrings;
};

TEST_F(SceneCustomMIDI, ARequestGoesToTheManagerAndItsReplyToTheScreen)
{
    MakeObject();
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(mObject->IsSceneCustomMIDIFound());
    EXPECT_TRUE(mObject->IsSceneManagerFound());
    EXPECT_STREQ(mObject->GetName(), "Un UI Scene Custom MIDI");
    EXPECT_EQ(mObject->GetNumberOfParameters(), 2);

    mObject->RequestMIDIString(12);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> asked = mManager->Take();
    ASSERT_EQ(asked.size(), size_t(1));
    EXPECT_EQ(asked[0].mMethod, 0x106);
    EXPECT_EQ(asked[0].mSource, mObject->GetHandle());
    // Entry 12 as a high byte first word (00 0C), then 0x11, which is 17, the length of "Scene
    // Custom MIDI". The length is written out here while the name comes from the constant, so a
    // name of another length needs this byte changed too.
    tBytes expected{0x00, 0x0C, 0x11};
    const tBytes name = EntryName();
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(asked[0].mPayload, expected);
    EXPECT_EQ(mObject->GetState(), cUISceneCustomMIDI::STATE_WAITING_FOR_REPLY);

    // A second request while the first waits is refused.
    {
        cTraceCollector traces;
        mObject->RequestMIDIString(13);
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(traces.Count(QStringLiteral("mState != DEFAULT - Unexpectedly Busy")), 1);
        // The refused request is dropped, not queued: nothing more reaches the manager while the
        // first is still open.
        EXPECT_TRUE(mManager->Take().empty());
    }

    // The entry is a version byte 1, a length of 3 and then the three MIDI bytes. The version and
    // the length are stripped, so only F0 7F F7 is signalled.
    Reply(M_REPLY_OK, {0x01, 0x03, 0xF0, 0x7F, 0xF7});
    ASSERT_EQ(mStrings->Get().size(), size_t(1));
    EXPECT_EQ(mStrings->Get()[0], (tBytes{0xF0, 0x7F, 0xF7}));
    EXPECT_EQ(mObject->GetState(), cUISceneCustomMIDI::STATE_DEFAULT);

    // Accepted because the reply above put the state back to default.
    mObject->RequestMIDIString(12);
    ASSERT_TRUE(cCoreRunner::Settle());
    // A failure is signalled as an empty string, so the screen gets an answer to every request
    // here and does not keep showing the string before it.
    Reply(M_REPLY_FAIL, {});
    ASSERT_EQ(mStrings->Get().size(), size_t(2));
    EXPECT_TRUE(mStrings->Get()[1].empty());
    EXPECT_TRUE(mObject->GetMIDIString().empty());

    // A reply when nothing was asked goes to the lookup base and is ignored.
    Reply(M_REPLY_OK, {0x01, 0x01, 0xF8});
    EXPECT_EQ(mStrings->Get().size(), size_t(2));
}

struct sBadEntry
{
    // The raw reply after the request, starting at the version byte.
    tBytes mPayload;
    // A part of the expected trace text, used also as the label of a failing check to tell which
    // case broke.
    const char *mTrace;
};

TEST_F(SceneCustomMIDI, ABadEntryGivesAnEmptyStringStillSignalled)
{
    MakeObject();
    ASSERT_TRUE(Ready());
    // Version, length 51 and 51 data bytes make 53. The length agrees with the data, so only the
    // upper limit can refuse this entry.
    tBytes longEntry{0x01, 51};
    longEntry.resize(53, 0x90);
    // One case for each check on an entry: a wrong version, a length above the limit, a length of
    // 5 with just two data bytes behind it, and an entry that ends before its length byte.
    const sBadEntry cases[] = {
        {{0x02, 0x01, 0xF8}, "Mismatched version numbers: 2"},
        {longEntry, "Length 51 greater max allowed MIDI string length"},
        {{0x01, 0x05, 0xF0, 0xF7}, "beyond the 4 bytes of the entry"},
        {{0x01}, "too short"},
    };
    size_t expectedCount = 0;
    for (const sBadEntry &bad : cases)
    {
        // Each bad entry needs its own request, since a reply that nobody asked for is ignored and
        // would signal nothing.
        mObject->RequestMIDIString(1);
        ASSERT_TRUE(cCoreRunner::Settle());
        // A new collector for each case, so the count of one belongs to this entry alone.
        cTraceCollector traces;
        Reply(M_REPLY_OK, bad.mPayload);
        // A refused entry still has to signal exactly once, and the state must return to default,
        // or the next round's request would be refused as busy.
        ++expectedCount;
        ASSERT_EQ(mStrings->Get().size(), expectedCount) << bad.mTrace;
        EXPECT_TRUE(mStrings->Get().back().empty()) << bad.mTrace;
        EXPECT_EQ(traces.Count(QLatin1String(bad.mTrace)), 1) << bad.mTrace;
        EXPECT_EQ(mObject->GetState(), cUISceneCustomMIDI::STATE_DEFAULT);
    }
    // Fifty bytes are the most an entry carries.
    mObject->RequestMIDIString(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // 52 bytes in all: version, length and 50 data bytes, one below the refused 51.
    tBytes fifty{0x01, 50};
    fifty.resize(52, 0x91);
    Reply(M_REPLY_OK, fifty);
    EXPECT_EQ(mStrings->Get().back().size(), size_t(50));
}

TEST_F(SceneCustomMIDI, AStoreGoesToTheCustomMIDIObjectThenTheManager)
{
    MakeObject();
    ASSERT_TRUE(Ready());
    mObject->SetMIDIString(12, {0xF0, 0x7F, 0xF7});
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> stored = mCustomMIDI->Take();
    ASSERT_EQ(stored.size(), size_t(1));
    EXPECT_EQ(stored[0].mMethod, 0x100);
    // Length 3, the string, and the entry number last, whereas the request to the manager puts the
    // number first.
    EXPECT_EQ(stored[0].mPayload, (tBytes{0x03, 0xF0, 0x7F, 0xF7, 0x00, 0x0C}));
    std::vector<sReceived> added = mManager->Take();
    ASSERT_EQ(added.size(), size_t(1));
    EXPECT_EQ(added[0].mMethod, 0x100);
    // Here the name follows the entry number directly, without the length byte that the request
    // has, and three zero bytes close the payload.
    tBytes expected{0x00, 0x0C};
    const tBytes name = EntryName();
    expected.insert(expected.end(), name.begin(), name.end());
    expected.insert(expected.end(), {0x00, 0x00, 0x00});
    EXPECT_EQ(added[0].mPayload, expected);

    // The rack keeps at most 49 bytes: a longer string is refused here.
    cTraceCollector traces;
    // 50 bytes may be received but not stored: the limit for a store is one lower than the limit
    // for a reply. 50 and 49 test both sides of it.
    mObject->SetMIDIString(3, tBytes(50, 0x90));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("Length 50 greater max allowed MIDI string length")), 1);
    EXPECT_TRUE(mCustomMIDI->Take().empty());
    mObject->SetMIDIString(3, tBytes(49, 0x90));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mCustomMIDI->Take().size(), size_t(1));
    // Storing signals nothing back; MIDIStringSetFromScene belongs to the replies.
    EXPECT_EQ(mStrings->Get().size(), size_t(0));
}

TEST_F(SceneCustomMIDI, ObjectsNotFoundAreLookedUpAgainOnTheNextRequest)
{
    {
        // The peers must be gone before the object is made, or its first lookup would find them.
        cSyscallPollLocker lock;
        mCustomMIDI.reset();
        mManager.reset();
    }
    MakeObject();
    // A lookup that fails leaves the state at finding, so the state alone cannot tell a running
    // search from one that has ended. IsSeeking can.
    ASSERT_TRUE(cCoreRunner::WaitFor([this] { return !mObject->IsSeeking(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mObject->GetState(), cUISceneCustomMIDI::STATE_FINDING_SCENE_CUSTOM_MIDI);
    EXPECT_FALSE(mObject->IsSceneCustomMIDIFound());
    {
        cTraceCollector traces;
        mObject->RequestMIDIString(4);
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(traces.Count(QStringLiteral("Missing Connection with SceneManager")), 1);
    }
    // The rack's objects appear; the next request finds them.
    MakePeers();
    // The request refused above started another lookup. Waiting for its end makes sure that the
    // next request meets an idle object.
    ASSERT_TRUE(cCoreRunner::WaitFor([this] { return !mObject->IsSeeking(); }));
    // This request only brings the lookup about and is itself lost. The manager therefore has one
    // request below, from the call after Ready, and not two.
    mObject->RequestMIDIString(4);
    ASSERT_TRUE(Ready());
    mObject->RequestMIDIString(4);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->ReceivedWithMethod(0x106).size(), size_t(1));
    // Ends the wait, because the lookup calls that follow need the default state to start from.
    Reply(M_REPLY_FAIL, {});
    {
        cTraceCollector traces;
        cSyscallPollLocker lock;
        // The first call leaves the default state and the second is refused for that reason, which
        // gives one trace and not two.
        mObject->FindSceneCustomMIDISyscall();
        mObject->FindSceneCustomMIDISyscall();
        EXPECT_EQ(traces.Count(QStringLiteral("mState != DEFAULT - Unexpected State")), 1);
    }
}

TEST_F(SceneCustomMIDI, ALostManagerLinkEndsTheWaitAndTheManagerIsFoundAgain)
{
    MakeObject();
    ASSERT_TRUE(Ready());
    mObject->RequestMIDIString(7);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mObject->GetState(), cUISceneCustomMIDI::STATE_WAITING_FOR_REPLY);
    {
        cSyscallPollLocker lock;
        // The loss is reported by a direct call while the manager stays alive, so the new lookup
        // has something to find.
        mObject->ConnectionTerminated(0, true);
    }
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(mObject->IsSceneManagerFound());
    mObject->RequestMIDIString(7);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Nothing was taken from the listener in between, so this counts the request from before the
    // loss and the one after it. A third would mean that the lost request had been sent again.
    EXPECT_EQ(mManager->ReceivedWithMethod(0x106).size(), size_t(2));
}

// ------------------------------------------------------------ external screen

class ExternalScreen : public testing::Test
{
protected:
    // The surface's object exists before the links are requested, and everything happens under one
    // lock that lasts to the end of the function.
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mSettings = std::make_unique<cListener>(SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME, 1);
        mObject = std::make_unique<cUIExternalScreenNetObject>("Un UI External Screen", std::string());
        mObject->CreateStaticAssignments();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mObject.reset();
            mSettings.reset();
        }
        mCore.reset();
    }
    // Changes the surface's parameter as one word, offset in the high byte and type in the low:
    // Report(2, 11) sets 0x020B. The lock is released before Settle, so that the change can be
    // delivered.
    void Report(UBYTE offset, UBYTE type)
    {
        {
            cSyscallPollLocker lock;
            mSettings->Change(PARAMETER_BASE, UWORD((offset << 8) | type));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mSettings;
    std::unique_ptr<cUIExternalScreenNetObject> mObject;
};

TEST_F(ExternalScreen, ReportsAreTakenWithUnknownValuesAsZero)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::WaitFor([this] { return mObject->IsSettingsObjectFound(); }));
    // Linked both ways, synced from the surface.
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mSettings->HasListeners(PARAMETER_BASE));
        EXPECT_TRUE(mObject->HasListeners(PARAMETER_BASE));
    }
    // The single sync request fetches the surface's present value.
    ASSERT_EQ(mSettings->mSyncs.size(), size_t(1));
    EXPECT_EQ(mSettings->mSyncs[0].mSourceMethod, PARAMETER_BASE);

    // The connections have no context object, so the lambdas run in the emitting thread. The plain
    // counters are read only after Settle.
    int offsets = 0, types = 0, settings = 0;
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ViewportOffsetChanged, [&] { ++offsets; });
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ExternalAppTypeChanged, [&] { ++types; });
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ExternalScreenSettingsChanged, [&] { ++settings; });

    cTraceCollector traces;
    // Offset 3 is unknown and becomes 0, which is what the object already holds, so no offset
    // signal follows. Type 4 is known and new, so the type and the settings signals each come
    // once.
    Report(3, 4);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown offset type")), 1);
    EXPECT_EQ(mObject->GetViewportOffset(), VIEWPORT_OFFSET_TOUCH_SCREEN);
    EXPECT_EQ(mObject->GetExternalAppType(), EXTERNAL_APP_GANGING);
    EXPECT_EQ(offsets, 0);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(settings, 1);

    // Type 11 becomes 0, a change from 4, and the offset goes from 0 to 2. Both values change, yet
    // the common settings signal comes once for the report.
    Report(2, 11);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown app type")), 1);
    EXPECT_EQ(mObject->GetViewportOffset(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mObject->GetExternalAppType(), EXTERNAL_APP_METERING);
    EXPECT_EQ(offsets, 1);
    EXPECT_EQ(types, 2);
    EXPECT_EQ(settings, 2);
    // The same values again change nothing.
    Report(2, 0);
    // The surface's word did change, from 0x020B to 0x0200, but the object had already stored 11
    // as 0, so for the object nothing is new.
    EXPECT_EQ(settings, 2);
}

TEST_F(ExternalScreen, ChangesGoToTheSurfaceOnlyWhenTheyDiffer)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::WaitFor([this] { return mObject->IsSettingsObjectFound(); }));
    int offsets = 0, types = 0, settings = 0;
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ViewportOffsetChanged, [&] { ++offsets; });
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ExternalAppTypeChanged, [&] { ++types; });
    QObject::connect(mObject.get(), &cUIExternalScreenNetObject::ExternalScreenSettingsChanged, [&] { ++settings; });
    // Drops what arrived while the links were made, so that the check below sees only what the
    // setter sends.
    mSettings->Clear();

    // Both values equal the ones the object starts with, so it neither sends nor signals.
    mObject->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_METERING);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mSettings->Received().empty());
    EXPECT_EQ(offsets + types + settings, 0);

    mObject->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_RIGHT_SCREEN, EXTERNAL_APP_RTA_2);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> sent = mSettings->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(sent.size(), size_t(1));
    // Both values travel in one message, offset 1 first and type 10 second, the same order as in
    // the surface's report.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{1, 10}));
    EXPECT_EQ(offsets, 1);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(mObject->GetViewportOffset(), VIEWPORT_OFFSET_RIGHT_SCREEN);

    mObject->UpdateViewport();
    ASSERT_TRUE(cCoreRunner::Settle());
    // Unlike the setter, UpdateViewport sends its message although no value has changed.
    EXPECT_EQ(mSettings->ReceivedWithMethod(256).size(), size_t(1));
}
} // namespace

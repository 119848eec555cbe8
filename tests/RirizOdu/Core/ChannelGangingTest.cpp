/*
 * Posts gang records to a gang master and checks which parameter links it requests, what it stores
 * and what it passes on to listeners. The fixture keeps the storage in a temporary directory, so
 * closing and reopening acts as a restart, and a recording builder collects the link requests.
 * Posted messages are handled in Drain, so results are read after it, while direct calls that link
 * or unlink take the syscall lock. The recorded links accumulate, so a test clears them before the
 * step whose links it compares.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ChannelGangingTest
{
// The gang object with the rack's current configurations set by the test.
class cTestGanging : public cChannelGangingMaster
{
  public:
    using cChannelGangingMaster::cChannelGangingMaster;
    // Entry n pairs inputs 2n and 2n + 1, so mStereo[2] covers inputs 4 and 5. Tests change it on
    // the live object, and the override below hands out the new value at the next query.
    sInputConfigurationSettings mPairs;
    // Open fills this in after construction, so it matches the configuration the object was made
    // with.
    sMixerConfigurationSettings mNextConfiguration;
    // What an older build may have stored, past the check on receipt.
    void StoreAsOfOld(UBYTE gang, eChannelStripType kind, std::vector<UBYTE> members)
    {
        sChannelGang record = sChannelGang::Fresh();
        record.mChannelStripType = kind;
        for (size_t m = 0; m < members.size(); ++m)
            record.mMembers[m] = members[m];
        StoreGang(gang, record);
    }

  protected:
    sInputConfigurationSettings CurrentInputConfiguration() const override { return mPairs; }
    sMixerConfigurationSettings CurrentMixerConfiguration() const override { return mNextConfiguration; }
};

// (source object, destination object, parameter, sync) of one queued link.
using tLink = std::tuple<std::string, std::string, UWORD, bool>;

// Builds a record as it travels: byte 0 is the kind, bytes 1 to 16 are the member slots with 0xFF
// for an empty one, and the attribute flags start at byte 17. Members past the sixteenth are
// ignored. Record(1, {2, 9}, {0, 12}) puts 2 and 9 in bytes 1 and 2 and sets bytes 17 and 29, the
// last of the 30.
std::vector<UBYTE> Record(UBYTE kind, std::vector<UBYTE> members, std::vector<int> attributes)
{
    std::vector<UBYTE> record(ChannelGangingProtocol::RECORD_SIZE, 0);
    record[0] = kind;
    for (int m = 0; m < 16; ++m)
        record[size_t(1 + m)] = m < int(members.size()) ? members[size_t(m)] : 0xFF;
    // No range check: an attribute above 12 would write past the end of the record.
    for (int a : attributes)
        record[size_t(17 + a)] = 1;
    return record;
}
} // namespace ChannelGangingTest

using namespace ChannelGangingTest;

// Each test starts with cleared storage and a fresh gang object. Tests that need another mixer
// layout change mConfiguration and then close and reopen.
class ChannelGanging : public cCoreTest
{
  protected:
    // SetUp installs a recording builder of its own, so the harness is told not to provide one.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        // The fixture keeps this pointer only to read and clear the recorded links, and never
        // deletes it. It is installed before Open, so that requests made from the gang object's
        // construction onwards are recorded.
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
        // Two mono groups, two stereo groups, two mono auxes, a stereo aux,
        // stereo LR mains, a PAFL, two mono matrices, a stereo matrix.
        mConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 1, MAIN_MIX_MODE_LR, true, 2, 1, 1);
        // Open takes the syscall lock while SetUp still holds it, so the lock has to nest within a
        // thread.
        Open(true);
    }
    void TearDown() override
    {
        // The gang object, probe and storage go first, while the harness they run on is still up.
        Close();
        cCoreTest::TearDown();
    }
    // With clear set, the storage starts empty; without it, the object comes up with what an
    // earlier Open left in the same file, which is how a restart is tested.
    void Open(bool clear)
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, clear, false);
        // The gang object is built on the storage, so the storage must exist first and, in Close,
        // must go last.
        mGanging = MakeNetObject<cTestGanging>(nullptr, *mStorage, mConfiguration);
        mGanging->mNextConfiguration = mConfiguration;
        mUI = std::make_unique<cProbe>("UI", 16);
    }
    void Close()
    {
        cSyscallPollLocker lock;
        // Reverse order of creation: the gang object must not outlive the storage it was given.
        mUI.reset();
        mGanging.reset();
        mStorage.reset();
    }
    // Each gang has its own parameter, 0x1000 plus its number, so gang 3 is set through 0x1003.
    // The probe is the sender, and the record has been handled when this returns.
    void Gang(UBYTE gang, const std::vector<UBYTE> &record)
    {
        Post(0, mGanging->GetHandle(), mUI->GetHandle(), UWORD(0x1000 + gang), record);
        Drain();
    }
    // Picks the links made with 0, or the links removed with 255, in the order they were
    // requested; the comparisons in the tests therefore check order too. The checks inside the
    // loop run on every recorded link, including those the filter leaves out.
    std::vector<tLink> Links(UBYTE remove = 0)
    {
        std::vector<tLink> links;
        for (const sRecordedLink &link : mBuilder->mLinks)
        {
            EXPECT_TRUE(link.mBidirectional);
            EXPECT_EQ(link.mDataGram, 0);
            EXPECT_EQ(link.mSourceParameter, link.mDestinationParameter);
            if (link.mRemove == remove)
                links.emplace_back(link.mSource, link.mDestination, link.mSourceParameter, link.mSync == 255);
        }
        return links;
    }
    // Returns the payload of the last good reply, or an empty vector if there was none, so callers
    // assert the size before they index into it. A full status is 481 bytes: one version byte and
    // 16 records of 30. It also wipes what the probe has heard so far.
    std::vector<UBYTE> Status()
    {
        mUI->Clear();
        Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Drain();
        const std::vector<sReceived> replies = mUI->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }

    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    cRecordingBuilder *mBuilder = nullptr;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cTestGanging> mGanging;
    std::unique_ptr<cProbe> mUI;
};

TEST_F(ChannelGanging, AFreshRackHasSixteenEmptyGangsWithFaderAndMuteThatSurviveARestart)
{
    std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 481u);
    EXPECT_EQ(status[0], 1);
    // Record g fills bytes 1 + 30g up to, but not including, 31 + 30g. A fresh one has kind 0,
    // sixteen empty slots and only attributes 9 and 10 set.
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(std::vector<UBYTE>(status.begin() + 1 + 30 * g, status.begin() + 31 + 30 * g),
                  Record(0, {}, {9, 10}))
            << g;

    Gang(3, Record(1, {2, 9}, {0, 12}));
    Close();
    Open(false);
    status = Status();
    ASSERT_EQ(status.size(), 481u);
    // Gang 3 starts at byte 91 of the status. Attribute 12 sits in the last byte of the record, so
    // a record cut short in storage would show here.
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 1 + 90, status.begin() + 121), Record(1, {2, 9}, {0, 12}));
    EXPECT_TRUE(mGanging->IsInputInGang(9));
    EXPECT_EQ(mGanging->GetInputGangNumber(9), 3);
}

TEST_F(ChannelGanging, InputGangsLinkEveryFamilyFromTheFirstMemberWithItsParameters)
{
    // Object names count from 1 while members count from 0: leader 7 is " 08" and member 2 is "
    // 03".
    const std::string from = " 08", to = " 03";
    auto links = [&](const char *object, std::vector<std::pair<UWORD, bool>> parameters) {
        std::vector<tLink> expected;
        for (const auto &p : parameters)
            expected.emplace_back(object + from, object + to, p.first, p.second);
        return expected;
    };
    // Both ends are included, so range(0x1000, 0x1007, true) yields eight parameters.
    auto range = [](UWORD first, UWORD last, bool sync) {
        std::vector<std::pair<UWORD, bool>> parameters;
        for (UWORD p = first; p <= last; ++p)
            parameters.emplace_back(p, sync);
        return parameters;
    };
    auto join = [](std::vector<std::pair<UWORD, bool>> a, const std::vector<std::pair<UWORD, bool>> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto concat = [](std::vector<tLink> a, const std::vector<tLink> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The order is part of the expectation: 0x1008 comes before the lower numbers, and 0x1020 to
    // 0x1022 before 0x1009 to 0x101F. That makes 38 links in all.
    std::vector<std::pair<UWORD, bool>> compressor = {{0x1008, true}};
    compressor = join(compressor, range(0x1000, 0x1007, true));
    compressor = join(compressor, range(0x1020, 0x1022, true));
    compressor = join(compressor, range(0x1009, 0x101F, true));
    compressor = join(compressor, {{0x1027, false}, {0x1028, false}, {0x1026, true}});
    // One attribute at a time, so each row shows exactly which objects and parameters that flag
    // brings in; 2 and 3 each span two objects. Attributes 6 and 7 link nothing for inputs, though
    // they do for the mono groups tested further down. The flag beside each parameter is the
    // expected sync.
    const struct
    {
        int mAttribute;
        std::vector<tLink> mLinks;
    } cases[] = {
        {0, links("Digital Attenuator Input Channel", {{0x1000, true}})},
        {1, links("Digital Attenuator Input Channel", {{0x1001, true}})},
        {2, concat(links("Highpass Filter Input Channel", {{0x1000, false}, {0x1003, true}}),
                   links("Lowpass Filter Input Channel", {{0x1003, false}, {0x1001, true}}))},
        {3, concat(links("SCF Gate, Input Channel", {{0x1004, false}, {0x1005, false}, {0x1003, true}}),
                   links("Gate, Input Channel",
                         {{0x100A, true}, {0x1000, true}, {0x1001, true}, {0x1002, true}, {0x1003, true},
                          {0x1006, true}, {0x1004, true}, {0x1007, true}, {0x1005, true}, {0x1008, true},
                          {0x1009, true}}))},
        {4, links("Parametric EQ, Input Channel", join(range(0x1003, 0x1006, false), {{0x1001, true}}))},
        {5, links("Compressor, Input Channel", compressor)},
        {6, {}},
        {7, {}},
        {8, links("Delay, Input Channel", {{0x1000, true}, {0x1001, true}})},
    };
    for (const auto &c : cases)
    {
        mBuilder->mLinks.clear();
        // Slots 0 to 2 empty: input 7 leads.
        Gang(0, Record(1, {0xFF, 0xFF, 0xFF, 7, 2}, {c.mAttribute}));
        EXPECT_EQ(Links(), c.mLinks) << "attribute " << c.mAttribute;
        // Emptying the gang removes exactly those links.
        mBuilder->mLinks.clear();
        // Kind 0 with no members empties the gang. This also returns the gang to a known state, so
        // the next row does not see links left by this one.
        Gang(0, Record(0, {}, {}));
        EXPECT_EQ(Links(255), c.mLinks) << "attribute " << c.mAttribute;
        // Unlinking must not be mixed with new links.
        EXPECT_TRUE(Links(0).empty());
    }
}

TEST_F(ChannelGanging, MixGangsNameTheirUnitsByKindNumberAndSide)
{
    // A stereo aux gang of aux 0 alone links nothing; with a member that
    // does not exist, still nothing.
    Gang(1, Record(5, {0, 4}, {4}));
    EXPECT_TRUE(Links().empty());
    // Mono groups 1 and 0: group 1 leads; names end in a blank.
    Gang(2, Record(2, {1, 0}, {6, 8}));
    const std::vector<tLink> links = Links();
    // The graphic EQ links fill places 0 to 44, as 28 + 12 + 5, and the two delay links places 45
    // and 46. The checks below pick the first link, the first after the faders, the last of the EQ
    // and the last of all.
    ASSERT_EQ(links.size(), 47u) << "28 faders, 12 band settings, 5 more graphic EQ links, 2 delay links";
    EXPECT_EQ(links.front(),
              tLink("Graphic EQ, Mono Group Channel 02 ", "Graphic EQ, Mono Group Channel 01 ", 0x1004, false));
    EXPECT_EQ(links[28], tLink("Graphic EQ, Mono Group Channel 02 ", "Graphic EQ, Mono Group Channel 01 ", 0x103F,
                               false));
    EXPECT_EQ(links[44],
              tLink("Graphic EQ, Mono Group Channel 02 ", "Graphic EQ, Mono Group Channel 01 ", 0x1001, true));
    EXPECT_EQ(links.back(),
              tLink("Mix Delay, Mono Group Channel 02 ", "Mix Delay, Mono Group Channel 01 ", 0x1001, true));
    // Here the number is that of the mix, not of the member within its kind; the mono groups come
    // first, so members 0 and 1 are mixes 0 and 1.
    EXPECT_TRUE(mGanging->IsMixInGang(0));
    EXPECT_EQ(mGanging->GetMixGangNumber(1), 2);
    EXPECT_FALSE(mGanging->IsMixInGang(6));

    // A stereo group gang links the left halves.
    mBuilder->mLinks.clear();
    // Gang 2 keeps its links meanwhile; only requests made since the clear are compared. The
    // stereo names end in the side, without the trailing blank of the mono ones.
    Gang(3, Record(3, {1, 0}, {0}));
    EXPECT_EQ(Links(), (std::vector<tLink>{{"Digital Attenuator, Stereo Group Channel 02 Left",
                                            "Digital Attenuator, Stereo Group Channel 01 Left", 0x1000, true}}));
}

TEST_F(ChannelGanging, MainGangsLinkTheLeftHalvesOfStereoMainsAndSkipTheRightOnes)
{
    // The gang object receives the configuration when it is built, so a new layout takes effect
    // only through the close and reopen that follow.
    mConfiguration = MakeMixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5P1_SURROUND, true, 0, 0, 1);
    Close();
    Open(true);
    mBuilder->mLinks.clear();
    // Strips 0 and 1 are the two halves of the first stereo main and strip 2 is a single one.
    // Member 1 is skipped as a right half although it comes last, which leaves one link from strip
    // 0 to strip 2.
    Gang(0, Record(8, {0, 2, 1}, {0}));
    EXPECT_EQ(Links(), (std::vector<tLink>{{"Digital Attenuator, Main Channel 01 Left",
                                            "Digital Attenuator, Main Channel 03 ", 0x1000, true}}));
}

TEST_F(ChannelGanging, RightHandStereoInputsAndMembersPastTheInputsAreDroppedAndTheCorrectionInformed)
{
    mGanging->mPairs.mStereo[2] = 1; // inputs 4 and 5
    {
        cSyscallPollLocker lock;
        // Both probes listen to gang 0's parameter: the one that sends the record and one that
        // does not. The requests are queued by name, before the second probe exists, and the Drain
        // after its creation lets them complete.
        RequestParameterLink(ChannelGangingProtocol::OBJECT_NAME, 0x1000, "UI", 0x1000, false, true);
        RequestParameterLink(ChannelGangingProtocol::OBJECT_NAME, 0x1000, "Other UI", 0x1000, false, false);
    }
    cProbe *other = Make<cProbe>("Other UI", 16);
    Drain();
    mUI->Clear();
    // Input 4 is the left half of the pair and stays, 5 is its right half, 200 is past the inputs,
    // and 6 belongs to no pair and stays.
    Gang(0, Record(1, {4, 5, 200, 6}, {9}));
    const sChannelGang *gang = mGanging->GetGang(0);
    ASSERT_NE(gang, nullptr);
    EXPECT_EQ(gang->mMembers[0], 4);
    // Dropped members leave a gap: input 6 keeps slot 3 and is not moved up.
    EXPECT_EQ(gang->mMembers[1], 0xFF);
    EXPECT_EQ(gang->mMembers[2], 0xFF);
    EXPECT_EQ(gang->mMembers[3], 6);
    // Both listeners end with the corrected record, the sender included.
    const std::vector<UBYTE> corrected = Record(1, {4, 0xFF, 0xFF, 6}, {9});
    ASSERT_FALSE(mUI->ReceivedWithMethod(0x1000).empty());
    // Only the last message counts, because a listener may hear more than one before the corrected
    // record.
    EXPECT_EQ(mUI->ReceivedWithMethod(0x1000).back().mPayload, corrected);
    ASSERT_FALSE(other->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(other->ReceivedWithMethod(0x1000).back().mPayload, corrected);

    // A record that needs no correction is passed on as it came.
    other->Clear();
    Gang(0, Record(1, {4, 6}, {10}));
    // Exactly one message this time, since no correction has to follow.
    ASSERT_EQ(other->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(other->ReceivedWithMethod(0x1000)[0].mPayload, Record(1, {4, 6}, {10}));

    // A short record is refused.
    Gang(0, std::vector<UBYTE>(29, 1));
    // The record was 29 bytes, one short, and filled with 1; had it been taken, slot 1 would now
    // hold 1 instead of 6.
    EXPECT_EQ(mGanging->GetGang(0)->mMembers[1], 6);
}

// A gang of a kind no gang links is kept as it came: stored, passed on,
// returned in the status and through a restart; each link attempt notes it,
// no error. Past the strip kinds a record is still refused.
TEST_F(ChannelGanging, GangsOfKindsThatCannotBeLinkedAreStoredAndPassedOnAndLinkNothing)
{
    // Each row uses its own gang, so all four records sit in storage together when the restart is
    // tested. mNote is the trace text expected once for each record sent.
    const struct
    {
        const char *mName;
        UBYTE mGang;
        std::vector<UBYTE> mRecord;
        const char *mNote;
    } cases[] = {
        {"FX sends", 4, Record(MONO_FX_SEND_CHANNEL, {0, 1}, {0, 9}), "Unknown mChannelStripType = 6"},
        {"no kind, with members", 5, Record(NO_CHANNEL_STRIP, {2, 3}, {0, 9}),
         "Channel type cannot be ganged mChannelStripType = 0"},
        {"FX returns", 6, Record(FX_RETURN_CHANNEL, {0, 1}, {5}),
         "Channel type cannot be ganged mChannelStripType = 12"},
        {"stereo PAFL mixes", 7, Record(STEREO_PAFL_CHANNEL, {0, 1}, {0}), "Unknown mChannelStripType = 18"},
    };
    {
        cSyscallPollLocker lock;
        for (const auto &c : cases)
            RequestParameterLink(ChannelGangingProtocol::OBJECT_NAME, UWORD(0x1000 + c.mGang), "Other UI",
                                 UWORD(0x1000 + c.mGang), false, false);
    }
    cProbe *other = Make<cProbe>("Other UI", 16);
    Drain();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mBuilder->mLinks.clear();
        other->Clear();
        {
            // Scoped to one record, so the counts do not add up over the rows.
            cTraceCollector traces;
            Gang(c.mGang, c.mRecord);
            EXPECT_EQ(traces.Count("refused"), 0);
            EXPECT_EQ(traces.Count(c.mNote), 1);
            for (const QString &line : traces.Matching(c.mNote))
                EXPECT_FALSE(line.contains("ERROR")) << line.toStdString();
        }
        EXPECT_TRUE(mBuilder->mLinks.empty()) << "nothing linked";
        const std::vector<sReceived> heard = other->ReceivedWithMethod(UWORD(0x1000 + c.mGang));
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].mPayload, c.mRecord);
        const std::vector<UBYTE> status = Status();
        ASSERT_EQ(status.size(), 481u);
        EXPECT_EQ(std::vector<UBYTE>(status.begin() + 1 + 30 * c.mGang, status.begin() + 31 + 30 * c.mGang),
                  c.mRecord);
    }

    Close();
    {
        // Started before Open, so that traces from reading the stored gangs are counted as well as
        // those from the explicit LinkGangs.
        cTraceCollector traces;
        Open(false);
        {
            cSyscallPollLocker lock;
            mGanging->LinkGangs();
        }
        EXPECT_EQ(traces.Count("ERROR"), 0);
        EXPECT_EQ(traces.Count("refused"), 0);
    }
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 481u);
    for (const auto &c : cases)
        EXPECT_EQ(std::vector<UBYTE>(status.begin() + 1 + 30 * c.mGang, status.begin() + 31 + 30 * c.mGang),
                  c.mRecord)
            << c.mName << " kept through the restart";
    // The links were last cleared for the final row, so this covers the restart and the linking
    // after it.
    EXPECT_TRUE(Links().empty());

    // Past the strip kinds: refused, the gang kept as it was.
    cTraceCollector traces;
    Gang(4, Record(20, {0, 1}, {0}));
    EXPECT_EQ(traces.Count("gang kind 20 out of range, refused"), 1);
    // Still the record from the first row, which has also come through the restart.
    EXPECT_EQ(mGanging->GetGang(4)->mChannelStripType, MONO_FX_SEND_CHANNEL);
    // Gang numbers run from 0 to 15; 16 gives a null pointer and a trace, so callers have to check
    // the result.
    EXPECT_EQ(mGanging->GetGang(16), nullptr);
    EXPECT_GE(traces.Count("GangNumber - out-of-bounds"), 1);
}

TEST_F(ChannelGanging, StatusesReplaceChangedGangsAndAnOtherVersionIsIgnored)
{
    std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 481u);
    const std::vector<UBYTE> gang = Record(1, {0, 3}, {0, 9});
    std::copy(gang.begin(), gang.end(), status.begin() + 1 + 30 * 7);
    // The version byte is changed while the rest is valid, so only the version can cause the
    // status to be ignored.
    status[0] = 2;
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Drain();
    EXPECT_FALSE(mGanging->IsInputInGang(3));

    status[0] = 1;
    mBuilder->mLinks.clear();
    // A status one byte short is refused.
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_SET_CURRENT_STORE,
         std::vector<UBYTE>(status.begin(), status.end() - 1));
    Drain();
    EXPECT_FALSE(mGanging->IsInputInGang(3));
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Drain();
    EXPECT_TRUE(mGanging->IsInputInGang(3));
    EXPECT_EQ(mGanging->GetInputGangNumber(3), 7);
    // The other fifteen gangs arrive unchanged and cause no requests. Attribute 9 is set as well,
    // but only attribute 0 leads to a link here.
    EXPECT_EQ(Links(), (std::vector<tLink>{{"Digital Attenuator Input Channel 01",
                                            "Digital Attenuator Input Channel 04", 0x1000, true}}));

    // Change tracking: nothing changed since it began answers a failure.
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mUI->Clear();
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    Drain();
    ASSERT_EQ(mUI->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mUI->ReceivedWithMethod(M_REPLY_FAIL)[0].mPayload.empty());
    // No attribute is set, so this gang links nothing, yet it still counts as a change.
    Gang(1, Record(1, {10, 11}, {}));
    mUI->Clear();
    Post(0, mGanging->GetHandle(), mUI->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    Drain();
    ASSERT_EQ(mUI->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // The answer is the full status of all sixteen gangs, not just the changed one.
    EXPECT_EQ(mUI->ReceivedWithMethod(M_REPLY_OK)[0].mPayload.size(), 481u);
}

TEST_F(ChannelGanging, PreventingLinkingUnlinksAndHidesGangsFromTheMixers)
{
    Gang(0, Record(1, {0, 1}, {0}));
    mBuilder->mLinks.clear();
    {
        cSyscallPollLocker lock;
        mGanging->SetPreventGangLinking(true);
    }
    EXPECT_EQ(Links(255).size(), 1u);
    EXPECT_FALSE(mGanging->IsInputInGang(1));
    // 0 is also the number of a real gang, so this value means something only after IsInputInGang
    // has returned true.
    EXPECT_EQ(mGanging->GetInputGangNumber(1), 0);
    // Records still change while prevented, without links.
    mBuilder->mLinks.clear();
    Gang(0, Record(1, {0, 2}, {0}));
    EXPECT_TRUE(mBuilder->mLinks.empty());
    {
        cSyscallPollLocker lock;
        // Linking resumes from the records as they are now: input 0 to input 2, not to input 1 as
        // before the block.
        mGanging->SetPreventGangLinking(false);
    }
    EXPECT_EQ(Links(), (std::vector<tLink>{{"Digital Attenuator Input Channel 01",
                                            "Digital Attenuator Input Channel 03", 0x1000, true}}));
    EXPECT_TRUE(mGanging->IsInputInGang(2));
}

TEST_F(ChannelGanging, ANewStereoPairDropsItsRightHalfFromInputGangs)
{
    Gang(0, Record(1, {6, 7}, {9}));
    // Pairs inputs 6 and 7 after both were accepted as members. The gang stays as it is until
    // NewInputStereoConfiguration is called, which checks the stored members against the new
    // pairs.
    mGanging->mPairs.mStereo[3] = 1;
    {
        cSyscallPollLocker lock;
        mGanging->NewInputStereoConfiguration();
    }
    EXPECT_EQ(mGanging->GetGang(0)->mMembers[1], 0xFF);
    EXPECT_FALSE(mGanging->IsInputInGang(7));
}

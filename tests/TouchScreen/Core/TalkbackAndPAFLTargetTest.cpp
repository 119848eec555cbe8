// The touch screen's talkback and PAFL target objects on a running core,
// with stand-ins for the rack's "Channel Mapper" and "Main PAFL Gains" and
// the surface's talkback assign switch: the links as the peers see them,
// the activation popups, the PAFL targets both ways and the refusals.
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ControlData.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

// Turns a name into a message payload: Text("Stage") gives six bytes, the last of them the NUL,
// while Text("Band", false) gives four with nothing to end them.
tBytes Text(const std::string &text, bool withNul = true)
{
    tBytes bytes(text.begin(), text.end());
    if (withNul)
        bytes.push_back(0);
    return bytes;
}

class TalkbackAndPAFLTarget : public testing::Test
{
protected:
    void SetUp() override
    {
        // The core comes first, and the listeners are then made under the poll lock, which is held
        // until SetUp returns.
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME, 390);
        mSwitch = std::make_unique<cListener>(SurfaceObjectNames::TALK_ASSIGN_LEVEL_SWITCH, 1);
        mGains = std::make_unique<cListener>(MainPAFLGainsProtocol::OBJECT_NAME, 10);
    }
    void TearDown() override
    {
        {
            // The lock covers just this block, so it is released before the holder and the core
            // go. The objects under test go before the listeners they link to, and reset does
            // nothing for the one a test never made.
            cSyscallPollLocker lock;
            mTalkback.reset();
            mTarget.reset();
            mMapper.reset();
            mSwitch.reset();
            mGains.reset();
        }
        cUIManagerHolder::DeleteInstance();
        mCore.reset();
    }

    void MakeTalkback()
    {
        cSyscallPollLocker lock;
        mTalkback = std::make_unique<cUITalkbackNetObject>(TouchScreenTalkbackProtocol::TALKBACK_OBJECT_NAME,
                                                           TOUCHSCREEN_UNIFIED, "", "", nullptr);
    }
    void MakeTarget()
    {
        cSyscallPollLocker lock;
        mTarget = std::make_unique<cUITargetPAFLMixChannelControl>("Un PAFL Form TargetPAFLMixChannelControl", "");
    }

    // Runs the GUI thread's queued calls until the condition holds.
    static bool Until(const std::function<bool()> &condition)
    {
        // Queued calls run inside the polled lambda, so each look at the condition sees what the
        // events before it changed. A plain wait would block the very thread that has to deliver
        // them. After 5000 ms the wait gives up.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            5000);
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mMapper;
    std::unique_ptr<cListener> mSwitch;
    std::unique_ptr<cListener> mGains;
    std::unique_ptr<cUITalkbackNetObject> mTalkback;
    std::unique_ptr<cUITargetPAFLMixChannelControl> mTarget;
};

TEST_F(TalkbackAndPAFLTarget, TheTalkbackObjectLinksToTheSwitchTheReportAndEveryGroupName)
{
    MakeTalkback();
    ASSERT_TRUE(cCoreRunner::Settle());
    // The 14 parameters are the switch at 0x1000, the report at 0x1001 and the twelve group names
    // at 0x1002 to 0x100D.
    EXPECT_EQ(mTalkback->GetNumberOfParameters(), 14);
    // The group names are synced, the switch and the report are not.
    for (int group = 0; group < 12; ++group)
        EXPECT_EQ(mMapper->GetNumberOfInformListItems(UWORD(0x1168 + group)), 1) << group;
    // The mapper keeps the names at 0x1168 to 0x1173 and the report apart from them at 0x1180. A
    // count of exactly 1 shows that the link is there and was not made twice.
    EXPECT_EQ(mMapper->GetNumberOfInformListItems(0x1180), 1);
    EXPECT_EQ(mSwitch->GetNumberOfInformListItems(0x1000), 1);

    // A name arrives at the group's own parameter.
    ASSERT_TRUE(cCoreRunner::Post(mTalkback->GetHandle(), 0x1004, Text("Stage")));
    // Groups count from zero here: 0x1004 - 0x1002 = 2, the group that the popup texts call Group
    // 3.
    EXPECT_EQ(mTalkback->GetGroupName(2), QStringLiteral("Stage"));
}

// The popup text of a report, with the names the mapper sent.
TEST_F(TalkbackAndPAFLTarget, AnActivationReportNamesTheGroupsThatTalk)
{
    MakeTalkback();
    ASSERT_TRUE(cCoreRunner::Settle());
    struct sCase
    {
        const char *mName;
        std::vector<std::pair<int, std::string>> mNames; // group, name
        tBytes mReport;
        const char *mText;
    };
    // One byte for each of the twelve groups, nonzero where the group talks, then the
    // members-changed byte. Index 2 is set, which reads as Group 3.
    const tBytes group3 = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The cases share one talkback object, so "Stage" stays the name of Group 3 after the second
    // case; the later cases leave that group silent. A single group shows its name, with the
    // number added once the name differs from the default. Several groups are listed by number
    // alone.
    const sCase cases[] = {
        {"default name", {{2, "Talkback Group 3"}}, group3, "Talkback activated on Talkback Group 3"},
        {"renamed", {{2, "Stage"}}, group3, "Talkback activated on Stage (Group 3)"},
        {"several with members changed",
         {},
         {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1},
         "Talkback activated on Talkback Groups 1, 4, 12, members have changed"},
        // An older rack sends no members-changed byte.
        {"twelve bytes", {}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "Talkback activated on Talkback Groups 2, 12"},
        {"no group", {}, tBytes(13, 0), ""},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        for (const auto &name : c.mNames)
            ASSERT_TRUE(cCoreRunner::Post(mTalkback->GetHandle(), UWORD(0x1002 + name.first), Text(name.second)));
        // The report itself is taken without a popup proxy to show it on.
        ASSERT_TRUE(cCoreRunner::Post(mTalkback->GetHandle(), 0x1001, c.mReport));
        // The text is asked for directly with the same payload that was posted. It depends on the
        // names held at that moment, which is why they are posted before the report.
        EXPECT_EQ(mTalkback->ActivationText(c.mReport), QString::fromLatin1(c.mText));
    }
}

TEST_F(TalkbackAndPAFLTarget, ShortTalkbackMessagesAreDroppedWithATraceAndNamesStayInTheirPayload)
{
    MakeTalkback();
    ASSERT_TRUE(cCoreRunner::Settle());
    // Eleven bytes is one short of the twelve groups, the shortest report that is taken. The macro
    // is needed because a fatal failure inside the helper leaves the helper alone, not this test.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mTalkback->GetHandle(), {{"switch without a byte", 0x1000, {}}, {"report of 11 bytes", 0x1001, tBytes(11, 1)}}));
    // A name without its NUL ends with the payload.
    ASSERT_TRUE(cCoreRunner::Post(mTalkback->GetHandle(), 0x100D, Text("Band", false)));
    EXPECT_EQ(mTalkback->GetGroupName(11), QStringLiteral("Band"));
}

TEST_F(TalkbackAndPAFLTarget, APAFLTargetIsPostedAsTheRackTakesItAndOtherTypesAreRefused)
{
    MakeTarget();
    ASSERT_TRUE(cCoreRunner::Settle());
    // One parameter for each PAFL, 0x1000 to 0x1009, so 9 is the highest valid number.
    EXPECT_EQ(mTarget->GetNumberOfParameters(), 10);
    EXPECT_EQ(mTarget->objectName(), QStringLiteral("Un PAFL Form TargetPAFLMixChannelControl"));
    for (int pafl = 0; pafl < 10; ++pafl)
    {
        EXPECT_EQ(mGains->GetNumberOfInformListItems(UWORD(0x1000 + pafl)), 1) << pafl;
        // Before the rack has reported anything, each PAFL targets the first main channel rather
        // than no channel.
        EXPECT_EQ(mTarget->GetTargetPAFLMixChannel(UBYTE(pafl)), (sChannelStripKey{MAIN_CHANNEL, 0}));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    mGains->Clear();

    struct sCase
    {
        UBYTE mPAFL;
        sChannelStripKey mKey;
        tBytes mSent; // empty: nothing goes
    };
    // A payload is the strip type's value followed by the strip number: STEREO_AUX_CHANNEL, 2 goes
    // out as 5, 2. The fifth case is refused for its type, the last for its number, 10, as an aux
    // is an accepted type.
    const sCase cases[] = {
        {1, {MAIN_CHANNEL, 5}, {8, 0}},
        {2, {STEREO_AUX_CHANNEL, 2}, {5, 2}},
        {3, {MONO_GROUP_CHANNEL, 7}, {2, 7}},
        {4, {STEREO_MATRIX_CHANNEL, 1}, {11, 1}},
        {5, {INPUT_CHANNEL, 3}, {}},
        {10, {MONO_AUX_CHANNEL, 1}, {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mPAFL));
        // A new collector for each case keeps the traces of one refusal out of the next count.
        cTraceCollector traces;
        mTarget->PostTargetPAFLMixChannel(c.mPAFL, c.mKey);
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> got = mGains->Take();
        if (c.mSent.empty())
        {
            EXPECT_TRUE(got.empty());
            // The sum must be 1: a refusal gives one of the two traces, not both and not neither.
            EXPECT_EQ(traces.Count(QStringLiteral("Unhandled TargetPAFLMixChannel")) +
                          traces.Count(QStringLiteral("PAFLNumber out of range!")),
                      1);
            continue;
        }
        // This has to be fatal, because got[0] is read next.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].mMethod, UWORD(0x1000 + c.mPAFL));
        EXPECT_EQ(got[0].mPayload, c.mSent);
        // The object's own table follows through the GUI thread.
        EXPECT_TRUE(Until([&] {
            return mTarget->GetTargetPAFLMixChannel(c.mPAFL) ==
                   sChannelStripKey{eChannelStripType(c.mSent[0]), c.mSent[1]};
        }));
    }
}

TEST_F(TalkbackAndPAFLTarget, TheRacksReportsUpdateTheTableAndARepeatIsNoChange)
{
    MakeTarget();
    ASSERT_TRUE(cCoreRunner::Settle());
    // The spy is connected before the report is posted, or the first change could be missed.
    QSignalSpy changed(mTarget.get(), &cUITargetPAFLMixChannelControl::TargetPAFLMixChannelChanged);
    ASSERT_TRUE(cCoreRunner::Post(mTarget->GetHandle(), 0x1003, {4, 6}, mGains->GetHandle()));
    ASSERT_TRUE(Until([&] { return changed.count() == 1; }));
    // The signal carries the PAFL number, 0x1003 - 0x1000 = 3, and not the key, which is read back
    // from the table.
    EXPECT_EQ(changed.at(0).at(0).value<UBYTE>(), 3);
    EXPECT_EQ(mTarget->GetTargetPAFLMixChannel(3), (sChannelStripKey{MONO_AUX_CHANNEL, 6}));
    ASSERT_TRUE(cCoreRunner::Post(mTarget->GetHandle(), 0x1003, {4, 6}, mGains->GetHandle()));
    // Gives a second signal, had one been queued, the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // Too short to hold a key, and numbers out of range.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mTarget->GetHandle(), {{"one byte", 0x1000, {4}}}));
    cTraceCollector traces;
    // An invalid number yields NO_CHANNEL_STRIP and one trace, so a caller can tell it from the
    // main channel that valid entries start with.
    EXPECT_EQ(mTarget->GetTargetPAFLMixChannel(10), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(traces.Count(QStringLiteral("PAFLNumber out of range!: 10")), 1);
}
} // namespace

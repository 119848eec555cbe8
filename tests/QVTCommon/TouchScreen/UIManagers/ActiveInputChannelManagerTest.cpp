// The mirror of the inputs' active sources against a stand-in mapper: the
// sync link fills it, each change is told with the right signals on the
// GUI thread, the user's choices go to the mapper, and bad bytes are left.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Takes the mapper's place under the object name the manager links to. As a probe it records what
// it is sent, and Report lets a test push source bytes the other way.
class cAicmMapper : public cProbe
{
public:
    cAicmMapper() : cProbe(ChannelMapperProtocol::OBJECT_NAME, 390) {}
    void Report(const std::vector<UBYTE> &sources)
    {
        cJTNetMessage message(UWORD(sources.size()));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = 0x1004;
        message.SetLength(UWORD(sources.size()));
        memcpy(message.GetDataBuffer(), sources.data(), sources.size());
        // The message goes to objects linked to method 0x1004, so the manager receives it once the
        // link from SetUp is in place.
        InformOtherObjects(message);
    }
};

// Runs the Qt event loop before each check, because the manager's signals arrive through it; a
// plain wait on this thread would not let them in.
bool AicmProcessUntil(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

class ActiveInputChannelManager : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mMapper.reset(new cAicmMapper);
            mManager.reset(new cActiveInputChannelManager);
            mManager->CreateAssignments("");
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops messages recorded while linking. The recorded sync links survive this, as the
        // first test still counts one.
        mMapper->Clear();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mMapper.reset();
        }
        mCore.reset();
    }
    // The lock must end before Settle, so that the core can dispatch the report; the events are
    // then processed once on this thread.
    void Report(const std::vector<UBYTE> &sources)
    {
        {
            cSyscallPollLocker lock;
            mMapper->Report(sources);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }

    // Declared first, so the core is built before the mapper and manager and outlives them.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cAicmMapper> mMapper;
    tNetObjectPtr<cActiveInputChannelManager> mManager;
};

TEST_F(ActiveInputChannelManager, AChangeFromTheMapperIsToldWithItsSignals)
{
    ASSERT_EQ(mMapper->mSyncs.size(), 1u);
    EXPECT_EQ(mMapper->mSyncs[0].mSourceMethod, 0x1004);
    QSignalSpy updated(mManager.get(), &cActiveInputChannelManager::ActiveInputChannelUpdated);
    QSignalSpy abcd(mManager.get(), &cActiveInputChannelManager::InputABCDUpdate);
    QSignalSpy any(mManager.get(), &cActiveInputChannelManager::AnyInputABCDUpdate);
    std::vector<UBYTE> sources(128, 0);
    // Indexes count from 0 and the byte picks the source: 0 is none, 1 to 4 are A to D. So this
    // puts input index 5 on B.
    sources[5] = 2;
    Report(sources);
    ASSERT_TRUE(AicmProcessUntil([&] { return updated.count() == 1; }));
    EXPECT_EQ(updated[0][0].value<UBYTE>(), 5);
    EXPECT_EQ(*static_cast<const eActiveInputSource *>(updated[0][1].constData()), ACTIVE_INPUT_SOURCE_B);
    ASSERT_EQ(abcd.count(), 1);
    // Input 5 went from no source to one, which flips its on state and, as the first such input,
    // the overall one too.
    EXPECT_TRUE(abcd[0][1].toBool());
    ASSERT_EQ(any.count(), 1);
    EXPECT_TRUE(any[0][0].toBool());
    EXPECT_EQ(mManager->GetActiveInputSource(5), ACTIVE_INPUT_SOURCE_B);

    // 2 to 3: only the source is told; the same report again tells nothing;
    // a byte above 4 is left as it was.
    sources[5] = 3;
    sources[6] = 7;
    sources[9] = 0xFF;
    {
        cTraceCollector traces;
        Report(sources);
        // Input 9 holds 0xFF and is refused as well, yet the single trace names input 6, the first
        // bad byte.
        EXPECT_EQ(traces.Count(QStringLiteral("Active input source 7 of input 6 refused")), 1)
            << "one line for the report, naming its first bad byte";
        EXPECT_EQ(traces.Count(QStringLiteral("refused")), 1);
    }
    // A repeat that was told again would push the count past 2 in the wait below.
    Report(sources);
    ASSERT_TRUE(AicmProcessUntil([&] { return updated.count() == 2; }));
    EXPECT_EQ(abcd.count(), 1);
    EXPECT_EQ(any.count(), 1);
    EXPECT_EQ(mManager->GetActiveInputSource(6), ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_EQ(mManager->GetActiveInputSource(9), ACTIVE_INPUT_SOURCE_NONE);
    // An index past the 128 inputs is answered with no source.
    EXPECT_EQ(mManager->GetActiveInputSource(200), ACTIVE_INPUT_SOURCE_NONE);
    // A short report changes only the inputs it holds.
    Report({1});
    ASSERT_TRUE(AicmProcessUntil([&] { return mManager->GetActiveInputSource(0) == ACTIVE_INPUT_SOURCE_A; }));
    EXPECT_EQ(mManager->GetActiveInputSource(5), ACTIVE_INPUT_SOURCE_C);
}

TEST_F(ActiveInputChannelManager, EnableAllSendsTheStoredSourcesWithSourceAForTheRest)
{
    std::vector<UBYTE> sources(128, 0);
    for (int n = 0; n < 10; ++n)
        sources[size_t(n)] = 3;
    Report(sources);
    ASSERT_TRUE(AicmProcessUntil([&] { return mManager->GetActiveInputSource(9) == ACTIVE_INPUT_SOURCE_C; }));
    QSignalSpy all(mManager.get(), &cActiveInputChannelManager::AllInputABCDUpdate);
    // Clears the record so that the next 0x1004 message found is the one caused by enabling all.
    mMapper->Clear();

    mManager->UIEnableAllActiveInputSource();
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mMapper->ReceivedWithMethod(0x1004);
    ASSERT_EQ(sent.size(), 1u);
    // The ten stored 3s are kept and the other 118 inputs, stored as 0, go out as 1.
    std::vector<UBYTE> expected(128, 1);
    for (int n = 0; n < 10; ++n)
        expected[size_t(n)] = 3;
    EXPECT_EQ(sent[0].mPayload, expected);
    ASSERT_TRUE(AicmProcessUntil([&] { return all.count() == 1; }));
    EXPECT_TRUE(all[0][0].toBool());
    // The mirror already holds the new sources although the mapper has sent no report.
    EXPECT_EQ(mManager->GetActiveInputSource(9), ACTIVE_INPUT_SOURCE_C);
    EXPECT_EQ(mManager->GetActiveInputSource(10), ACTIVE_INPUT_SOURCE_A);

    // Disable all and a single choice only go to the mapper.
    mManager->UIDisableAllActiveInputSource();
    mManager->UISetActiveInputSource(ACTIVE_INPUT_SOURCE_D, 12);
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_EQ(mMapper->ReceivedWithMethod(0x1182).size(), 1u);
    EXPECT_EQ(mMapper->ReceivedWithMethod(0x1182)[0].mPayload, std::vector<UBYTE>{0});
    ASSERT_EQ(mMapper->ReceivedWithMethod(0x1183).size(), 1u);
    // The payload is the input index, then the source: 12 and 4 for D.
    EXPECT_EQ(mMapper->ReceivedWithMethod(0x1183)[0].mPayload, (std::vector<UBYTE>{12, 4}));
    EXPECT_EQ(mManager->GetActiveInputSource(10), ACTIVE_INPUT_SOURCE_A) << "the mapper has not reported";
}
} // namespace

// The user interface's mirror of a holder's 56 slot statuses, against the
// real rack holder with its managers: statuses reach the right slot and
// are signalled, texts are read within their message, names are found by
// host or unit name, and an assignment reaches the holder's slot.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace IPCtlrStatusManagerTestDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace S = IPCtlrUIStatusProtocol;
using tBytes = std::vector<UBYTE>;

// Builds a status message: state byte, error byte, then host and name, each closed by a NUL.
// Status(3, 1, "x", "y") gives {3, 1, 'x', 0, 'y', 0}, and an empty text is its NUL alone.
tBytes Status(UBYTE state, UBYTE error, const std::string &host, const std::string &name)
{
    tBytes status{state, error};
    status.insert(status.end(), host.begin(), host.end());
    status.push_back(0);
    status.insert(status.end(), name.begin(), name.end());
    status.push_back(0);
    return status;
}

class cIPCtlrStatusManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        // The holder's managers are created on this store, so it is made before them and, as an
        // earlier member, destroyed after them.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Audio Core SRAM"),
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, true,
                                                                true);
        // Held to the end of SetUp, over the making of both objects and the connect. The first
        // test expects exactly one signal per slot, so no status may be signalled before the test
        // listens.
        cSyscallPollLocker lock;
        mHolder = MakeNetObject<cIPCtlrStageBoxManagerHolder>(IPH::RACK_HOLDER_NAME, mFilter, mFilter,
                                                              sIPCtlrHolderConfiguration());
        mHolder->CreateManagers(*mStorage);
        mStatus = MakeNetObject<cIPCtlrStatusManager>(S::RACK_OBJECT_NAME, IPH::RACK_HOLDER_NAME);
        QObject::connect(mStatus.get(), &cIPCtlrStatusManager::IPCtlrStatusChanged, mStatus.get(),
                         [this](eIPControllerManagerType kind, UWORD slot) {
                             // The direct connection runs this on whichever thread emits, not on
                             // the test's, so mHeard is touched under the mutex here and in
                             // TakeHeard.
                             QMutexLocker heard(&mMutex);
                             mHeard.emplace_back(int(kind), int(slot));
                         },
                         Qt::DirectConnection);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // The status manager goes before the holder it is linked to, the reverse of their
        // creation.
        mStatus.reset();
        mHolder.reset();
    }
    std::vector<std::pair<int, int>> TakeHeard()
    {
        QMutexLocker heard(&mMutex);
        std::vector<std::pair<int, int>> taken;
        // Swapping empties the list under the lock, so the next call returns what was heard since
        // this one.
        taken.swap(mHeard);
        return taken;
    }
    // A status as the holder sends it, on the status manager's parameter.
    bool Deliver(UWORD parameter, const tBytes &payload)
    {
        // The holder's handle is given as the sender, because the status manager sends assignments
        // to wherever its statuses came from.
        return cCoreRunner::Post(mStatus->GetHandle(), parameter, payload, mHolder->GetHandle());
    }

    cCoreRunner mCore;
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    tNetObjectPtr<cIPCtlrStageBoxManagerHolder> mHolder;
    tNetObjectPtr<cIPCtlrStatusManager> mStatus;
    QMutex mMutex;
    std::vector<std::pair<int, int>> mHeard;
};
} // namespace IPCtlrStatusManagerTestDetail

namespace
{
using namespace IPCtlrStatusManagerTestDetail;

TEST_F(cIPCtlrStatusManagerTest, TheLinksBringEverySlotAndAnAssignmentReachesTheHoldersSlot)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Linking alone must bring one status for each of the 56 slots, without any change on the
    // holder's side.
    EXPECT_EQ(TakeHeard().size(), size_t(IPH::NUMBER_OF_SLOTS));

    mStatus->AssignUnitToSlot(2, 5, QStringLiteral("nr2-desk"));
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        // The holder is read directly here, not through messages, so the lock is held for the
        // length of the check.
        EXPECT_STREQ(mHolder->GetIPCtlrManager(2, 5)->GetTargetHostName(), "nr2-desk");
    }
    // The holder's new status comes back through the link.
    ASSERT_TRUE(cCoreRunner::WaitFor([this] {
        // The core is ticked on each poll, so the wait itself moves time on until the holder's
        // status has come back.
        cCoreRunner::Tick();
        return mStatus->GetIPStatus(2, 5).mTargetHost == "nr2-desk";
    }));
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(2, QStringLiteral("nr2-desk")), 5);
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("nr2-desk")));

    // An empty name frees the slot.
    mStatus->AssignUnitToSlot(2, 5, QString());
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::WaitFor([this] {
        cCoreRunner::Tick();
        return mStatus->GetIPStatus(2, 5).mTargetHost.isEmpty();
    }));
    EXPECT_FALSE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("nr2-desk")));
}

TEST_F(cIPCtlrStatusManagerTest, EachStatusParameterUpdatesItsSlot)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Throws away the statuses that the links brought, so each case below can expect exactly one
    // signal.
    TakeHeard();
    struct sCase
    {
        // The parameter is 0x1000 + 16 * kind + slot. 0x102A is offset 42 = 2 * 16 + 10, so kind
        // 2, slot 10. Kind 3 starts at offset 48 and has eight slots, which makes 0x1037, offset
        // 55, the last status.
        UWORD mParameter;
        int mKind;
        int mSlot;
    } cases[] = {{0x1000, 0, 0}, {0x100F, 0, 15}, {0x1013, 1, 3}, {0x102A, 2, 10}, {0x1030, 3, 0}, {0x1037, 3, 7}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        // The host differs from case to case, so a text left from another slot can't pass for this
        // one's.
        const std::string host = "host-" + std::to_string(c.mParameter);
        ASSERT_TRUE(Deliver(c.mParameter, Status(3, 1, host, "Unit")));
        EXPECT_EQ(TakeHeard(), (std::vector<std::pair<int, int>>{{c.mKind, c.mSlot}}));
        const sIPStatus status = mStatus->GetIPStatus(c.mKind, c.mSlot);
        EXPECT_EQ(status.mConnectionState, 3);
        EXPECT_TRUE(status.mErrorState);
        EXPECT_EQ(status.mTargetHost, QString::fromStdString(host));
        EXPECT_EQ(status.mUnitName, QStringLiteral("Unit"));
    }
    // 0x1038 is the holder's inhibit flag, not a status.
    ASSERT_TRUE(Deliver(0x1038, Status(3, 1, "x", "y")));
    // Offset 0x38 is 56, one past the last slot. The message is well formed, so it must be dropped
    // for its parameter and not for its content.
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(cIPCtlrStatusManagerTest, TextsAreReadWithinTheirMessage)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeHeard();
    // The host runs to the end without a NUL: no unit name.
    ASSERT_TRUE(Deliver(0x1001, tBytes{1, 0, 'a', 'b'}));
    // The message ends right after the 'b', so the reader must stop at the payload's length and
    // not look for a NUL beyond it.
    EXPECT_EQ(mStatus->GetIPStatus(0, 1).mTargetHost, QStringLiteral("ab"));
    EXPECT_TRUE(mStatus->GetIPStatus(0, 1).mUnitName.isEmpty());
    // Latin-1 texts.
    ASSERT_TRUE(Deliver(0x1002, tBytes{1, 0, 0, 0xE9, 't', 0xE9, 0}));
    // The third byte is the NUL of an empty host, so the name starts right after it. Read as
    // UTF-8, the lone 0xE9 bytes would not give these letters.
    EXPECT_EQ(mStatus->GetIPStatus(0, 2).mUnitName, QString::fromLatin1("\xE9t\xE9"));
    // Under two bytes: ignored.
    cTraceCollector traces;
    ASSERT_TRUE(Deliver(0x1001, tBytes{3}));
    // The refused message carried state 3. The 1 from the earlier delivery shows that nothing of
    // it was stored.
    EXPECT_EQ(mStatus->GetIPStatus(0, 1).mConnectionState, 1);
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 1);
    // Two signals for three deliveries: the refused one must not be announced.
    EXPECT_EQ(TakeHeard().size(), 2u);
}

TEST_F(cIPCtlrStatusManagerTest, NamesAreFoundByHostOrUnitNameInEveryKind)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Deliver(0x1000, Status(3, 0, "10.0.0.5", "")));
    ASSERT_TRUE(Deliver(0x1001, Status(3, 0, "front", "Front Desk")));
    // Offset 0x35 is 53 = 3 * 16 + 5, so this is kind 3, slot 5, and the in-use check below has to
    // look beyond the first kind to find it.
    ASSERT_TRUE(Deliver(0x1035, Status(0, 0, "gpio-5", "")));
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(0, QStringLiteral("front")), 1);
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(0, QStringLiteral("Front Desk")), 1);
    // The match is case-sensitive, and -1 means not found.
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(0, QStringLiteral("front desk")), -1);
    // The first free slot: slot 0 has a host but no unit name, so is not.
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(0, QString()), 2);
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("gpio-5")));
    cTraceCollector traces;
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(4, QStringLiteral("front")), -1);
    // A kind outside 0 to 3 gives an empty status in place of an out-of-range read, and is traced
    // once per call, hence the two traces below.
    EXPECT_EQ(mStatus->GetIPStatus(7, 0).mTargetHost, QString());
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eIPControllerManagerType")), 2);
}

// The status manager learns the holder's address from the first status it gets. Until then an
// assignment has no target, so it is traced and dropped, not kept for later: the listener must
// have received nothing.
TEST(IPCtlrStatusManagerAloneTest, AnAssignmentBeforeAnyStatusIsRefused)
{
    cCoreRunner core;
    tNetObjectPtr<cIPCtlrStatusManager> status;
    std::unique_ptr<cListener> holder;
    {
        cSyscallPollLocker lock;
        // A stand-in under the holder's name that sends no status.
        holder = std::make_unique<cListener>("IPCtlr Status Test Silent Holder", IPH::HOLDER_PARAMETERS);
        status = MakeNetObject<cIPCtlrStatusManager>(S::RACK_OBJECT_NAME, "IPCtlr Status Test Silent Holder");
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cTraceCollector traces;
    status->AssignUnitToSlot(0, 0, QStringLiteral("early"));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("AssignUnitToSlot Called Before Target IPCtlrManager Found")), 1);
    EXPECT_TRUE(holder->Take().empty());

    // Once a status has come, the request goes to where it came from.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, status->GetHandle(), holder->GetHandle(),
                                       S::P_NR2_STATUS + 5, Status(0, 0, "", "")));
    ASSERT_TRUE(cCoreRunner::Settle());
    status->AssignUnitToSlot(2, 5, QStringLiteral("ab"));
    status->AssignUnitToSlot(2, 5, QString());
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = holder->Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, IPH::M_SET_TARGET_HOST);
    // The request is kind, slot and the NUL-ended host. An empty name still sends its NUL, {2, 5,
    // 0}, and that is how a slot is freed.
    EXPECT_EQ(sent[0].mPayload, (tBytes{2, 5, 'a', 'b', 0}));
    EXPECT_EQ(sent[1].mPayload, (tBytes{2, 5, 0}));
    cSyscallPollLocker lock;
    // Both objects go under the lock and before the core, which was declared first and so is
    // destroyed last.
    status.reset();
    holder.reset();
}
} // namespace

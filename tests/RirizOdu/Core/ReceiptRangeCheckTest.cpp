// Settings a peer sends are checked on receipt, on a running core: a value
// out of the unit's range is refused with one trace, and the status the
// unit then gives is the one it gave before (nothing stored, so nothing to
// report or save); a legal value of the same setting is taken and shows in
// the status.
#include "RirizOdu/Core/CompressorFixture.h"

#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/SendSourceSelect.h"
#include "RirizOdu/Core/SignalGenerator.h"
#include "Support/TraceCollector.h"

#include <functional>
#include <utility>
#include <vector>

namespace ReceiptRangeCheckTestDetail
{
using tBytes = std::vector<UBYTE>;
using ProcessingFixture::cBytes;

constexpr const char *REFUSED = "out of range, refused";

// A side-chain source: no band keyed by itself, then the key.
tBytes SideChainKey(UBYTE type, UBYTE number)
{
    tBytes bytes(size_t(cDynamicsUnit::SIDE_CHAIN_SOURCE_LENGTH - 2), 0);
    bytes.push_back(type);
    bytes.push_back(number);
    return bytes;
}

// A message to a unit, and what the case checks after it.
struct sCase
{
    const char *mName;
    std::function<cNetObject *()> mMake;
    UWORD mMethod;
    tBytes mSent;
    tBytes mThen;
};

class ReceiptRangeCheck : public cCompressorTest
{
protected:
    // Each unit is made once, for all its cases: a name is registered once.
    cNetObject *Once(cNetObject *&unit, const std::function<cNetObject *()> &make)
    {
        cSyscallPollLocker lock;
        if (!unit)
            unit = make();
        return unit;
    }
    cNetObject *Generator()
    {
        return Once(mGenerator, [&] { return Own(new cSignalGeneratorDriver(nullptr, *mStorage))->GetManager(); });
    }
    cNetObject *SendSource()
    {
        return Once(mSendSource, [&] {
            return Own(new cSendSourceSelectDriver("Send Source Select, Mono Aux 03 ", 2, *mStorage, nullptr, true))
                ->GetUnit();
        });
    }
    // The compressor, on `model`.
    cNetObject *CompressorOn(ULONG model)
    {
        if (!mUnit)
            Create(false, true);
        SetModel(model);
        return mUnit;
    }
    cNetObject *Dynamics()
    {
        return Once(mDynamics, [&] { return Own(new cDynamicsUnit(0, "Dynamics Unit 1", &mDyn, nullptr, *mStorage)); });
    }
    // The dynamics unit's status with another key: its own status, the key
    // past the version, the type and the flags.
    tBytes DynamicsStatusWithKey(UBYTE type, UBYTE number)
    {
        tBytes status = Status(Dynamics(), M_ALL_GET_CURRENT_STORE);
        const size_t keyAt = 2 + size_t(cDynamicsUnit::SIDE_CHAIN_SOURCE_LENGTH - 2);
        if (status.size() > keyAt + 1)
        {
            status[keyAt] = type;
            status[keyAt + 1] = number;
        }
        return status;
    }
    tBytes Status(cNetObject *unit, UWORD method)
    {
        mAsker->Clear();
        Send(unit, method, {}, mAsker->GetHandle());
        const auto replies = mAsker->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tBytes{} : replies.back().mPayload;
    }

    cFPGADynProc mDyn{&mFDSP};
    cProbe *mAsker = nullptr;
    cNetObject *mGenerator = nullptr;
    cNetObject *mSendSource = nullptr;
    cNetObject *mDynamics = nullptr;
};

TEST_F(ReceiptRangeCheck, AnOutOfRangeSettingIsRefusedAndTheStatusStaysAsItWas)
{
    mAsker = Listener("asker");
    // mSent is refused; mThen, a legal value of the same setting, is taken.
    const sCase cases[] = {
        {"dynamics side-chain input past the inputs", [&] { return Dynamics(); },
         cDynamicsUnit::P_SIDE_CHAIN_SOURCE, SideChainKey(INPUT_CHANNEL, 200), SideChainKey(INPUT_CHANNEL, 6)},
    };
    std::vector<sCase> all(std::begin(cases), std::end(cases));
    all.push_back({"dynamics status with an input past the inputs", [&] { return Dynamics(); },
                   M_ALL_SET_CURRENT_STORE, DynamicsStatusWithKey(INPUT_CHANNEL, 130),
                   DynamicsStatusWithKey(INPUT_CHANNEL, 9)});
    for (const sCase &c : all)
    {
        SCOPED_TRACE(c.mName);
        cNetObject *unit = c.mMake();
        const tBytes before = Status(unit, M_ALL_GET_CURRENT_STORE);
        ASSERT_FALSE(before.empty());
        {
            cTraceCollector traces;
            Send(unit, c.mMethod, c.mSent);
            EXPECT_EQ(traces.Count(REFUSED), 1);
        }
        EXPECT_EQ(Status(unit, M_ALL_GET_CURRENT_STORE), before);
        {
            cTraceCollector traces;
            Send(unit, c.mMethod, c.mThen);
            EXPECT_EQ(traces.Count(REFUSED), 0);
        }
        EXPECT_NE(Status(unit, M_ALL_GET_CURRENT_STORE), before) << "a legal value is taken";
    }
}

// Values a unit handles safely (a substitution it traces, or a trace and
// silence) are no range fault: they are stored as sent and show in the status.
TEST_F(ReceiptRangeCheck, AValueTheUnitHandlesSafelyIsStoredAsSent)
{
    mAsker = Listener("asker");
    // mThen is the unit's status after mSent, each case after the one before
    // (empty: the status, or the dynamics key part of it, is mSent).
    const sCase cases[] = {
        {"signal type", [&] { return Generator(); }, cSignalGeneratorManager::P_SIGNAL_TYPE, {9},
         cBytes()
             .U8(1)
             .U8(9)
             .U16(cSignalGeneratorManager::DEFAULT_FREQUENCY)
             .U16(UWORD(-cSignalGeneratorManager::LEVEL_OFFSET))
             .U8(0)},
        {"signal generator status", [&] { return Generator(); }, M_ALL_SET_CURRENT_STORE,
         cBytes().U8(1).U8(0xFF).U16(1000).U16(0).U8(0), {}},
        {"send source", [&] { return SendSource(); }, cSendSourceSelect::P_SEND_SOURCE, {5}, {2, 5, 0}},
        {"AMM PAFL source", [&] { return SendSource(); }, cSendSourceSelect::P_AMM_PAFL_SOURCE, {9}, {2, 5, 9}},
        {"send source status", [&] { return SendSource(); }, M_ALL_SET_CURRENT_STORE, {2, 2, 6}, {2, 2, 6}},
        {"dynamics side-chain strip type", [&] { return Dynamics(); }, cDynamicsUnit::P_SIDE_CHAIN_SOURCE,
         SideChainKey(0x63, 0), {}},
        {"dynamics status with an unusable key", [&] { return Dynamics(); }, M_ALL_SET_CURRENT_STORE,
         DynamicsStatusWithKey(0x64, 2), {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cNetObject *unit = c.mMake();
        {
            cTraceCollector traces;
            Send(unit, c.mMethod, c.mSent);
            EXPECT_EQ(traces.Count(REFUSED), 0);
        }
        // A status is shown as sent; a side-chain source from the key flags on.
        tBytes expected = c.mThen.empty() ? c.mSent : c.mThen;
        tBytes shown = Status(unit, M_ALL_GET_CURRENT_STORE);
        if (c.mMethod == cDynamicsUnit::P_SIDE_CHAIN_SOURCE && shown.size() >= 2 + expected.size())
            shown = tBytes(shown.begin() + 2, shown.begin() + 2 + long(expected.size()));
        EXPECT_EQ(shown, expected);
    }
}
} // namespace ReceiptRangeCheckTestDetail

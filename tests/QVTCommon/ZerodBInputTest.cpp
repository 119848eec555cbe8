// The unity preamp: every attempt to change one of its constants comes
// back as the constant to every listener, the sender included; the
// constant itself changes nothing, and a new listener hears it at once.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/ZerodBInput.h"

#include <memory>
#include <vector>

namespace ZerodBInputTestDetail
{
constexpr const char *ZERO = "Test Zero dB Input";
constexpr const char *PREAMP = "Test Zero dB Preamp";

// One row per attempt: mChange is sent to mParameter, and mConstant is what has to come back. The
// two must differ, because sending the constant itself brings no answer.
struct sBounceCase
{
    const char *mName;
    UWORD mParameter;
    std::vector<UBYTE> mChange;
    std::vector<UBYTE> mConstant;
};

TEST(ZerodBInput, ChangesBounceBackAsTheConstantToEveryListener)
{
    cCoreRunner core;
    tNetObjectPtr<cZerodBInput> zero;
    std::unique_ptr<cListener> preamp;
    {
        cSyscallPollLocker lock;
        zero = MakeNetObject<cZerodBInput>(ZERO);
        preamp = std::make_unique<cListener>(PREAMP, 8);
        // Each parameter is linked to the same number on the listener, so one number serves for
        // sending and for finding the answer.
        for (UWORD p = 0x1000; p < 0x1005; ++p)
            RequestParameterLink(ZERO, p, PREAMP, p, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const sBounceCase cases[] = {
        {"gain", 0x1000, {0x80, 0x00}, {0x94, 0x00}},   {"phantom power", 0x1001, {2}, {0}},
        {"pad", 0x1002, {0}, {1}},                      {"pad at another byte", 0x1002, {2}, {1}},
        {"0 dB gain", 0x1003, {0x90, 0x00}, {0x80, 0x00}}, {"off gain", 0x1004, {0x80, 0x00}, {0x00, 0x00}},
    };
    // The first values are taken out before the loop, because the Clear() calls inside it would
    // throw away those of the later cases.
    const std::vector<sReceived> linked = preamp->Take();
    for (const sBounceCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<sReceived> synced;
        for (const sReceived &r : linked)
            if (r.mMethod == c.mParameter)
                synced.push_back(r);
        ASSERT_EQ(synced.size(), 1u) << "a new listener hears the constant";
        EXPECT_EQ(synced[0].mPayload, c.mConstant);
        preamp->Clear();
        // The listener's own handle is the source, so the one message it gets back shows that the
        // sender is not left out.
        ASSERT_TRUE(cCoreRunner::Post(zero->GetHandle(), c.mParameter, c.mChange, preamp->GetHandle()));
        const auto bounced = preamp->ReceivedWithMethod(c.mParameter);
        ASSERT_EQ(bounced.size(), 1u) << "the sender is told too";
        EXPECT_EQ(bounced[0].mPayload, c.mConstant);
        preamp->Clear();
        // Silence here ends the exchange: a peer that sends the constant back does not set off
        // another round.
        ASSERT_TRUE(cCoreRunner::Post(zero->GetHandle(), c.mParameter, c.mConstant, preamp->GetHandle()));
        EXPECT_TRUE(preamp->ReceivedWithMethod(c.mParameter).empty()) << "the constant itself is taken quietly";
        preamp->Clear();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(zero->GetHandle(), {{"short gain", 0x1000, {0x80}},
                                                                              {"pad without a value", 0x1002, {}}}));
    // Both objects are taken down under the poll lock while the core still runs; core was declared
    // first and so is destroyed last.
    cSyscallPollLocker lock;
    preamp.reset();
    zero.reset();
}
} // namespace ZerodBInputTestDetail

// A stored one-byte selection over a running core, its store in a temporary
// file: values above the maximum are refused from a peer, and one an older
// build left in the store becomes the default at the next start.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/StoredSelectorObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace StoredSelectorObjectTest
{
constexpr UBYTE DEFAULT_VALUE = 1;
constexpr UBYTE MAXIMUM_VALUE = 2;
// The first sentinel, then the 32-bit value on the next 8-byte boundary.
constexpr int VALUE_OFFSET = 8;

class cTestSelector : public cStoredSelectorObject
{
public:
    explicit cTestSelector(cNonVolatileStorageManager &storage)
        : cStoredSelectorObject("Test Stored Selector", storage,
                                {0x1234, 0x5678, DEFAULT_VALUE, MAXIMUM_VALUE, 1, 1, "Test selector version refused",
                                 "Test selector value refused"})
    {
    }
    std::vector<ULONG> mDriven;

protected:
    void Drive(ULONG value) override { mDriven.push_back(value); }
};

class cStoredSelectorObjectTest : public testing::Test
{
protected:
    ~cStoredSelectorObjectTest() override
    {
        cSyscallPollLocker lock;
        mSelector.reset();
        mStorage.reset();
    }
    // A (re)start on the same file; returns what it printed.
    std::string Start()
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/store", 0x100, false, true));
            mSelector = MakeNetObject<cTestSelector>(*mStorage);
        }
        return testing::internal::GetCapturedStdout();
    }
    ULONG Value()
    {
        cSyscallPollLocker lock;
        return mSelector->GetValue();
    }

    QTemporaryDir mDir;
    cCoreRunner mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cTestSelector> mSelector;
};

TEST_F(cStoredSelectorObjectTest, AValueAboveTheMaximumIsRefusedAndLegalOnesAreTaken)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mSelector->GetHandle(),
                                                          {{"one above", PARAMETER_BASE, {MAXIMUM_VALUE + 1}},
                                                           {"0xFF", PARAMETER_BASE, {0xFF}},
                                                           {"status, 0x80", M_ALL_SET_CURRENT_STORE, {1, 0x80}}},
                                                          [&] { EXPECT_EQ(Value(), DEFAULT_VALUE); }));
    for (UBYTE value = 0; value <= MAXIMUM_VALUE; ++value)
    {
        ASSERT_TRUE(cCoreRunner::Post(mSelector->GetHandle(), PARAMETER_BASE, {value}));
        EXPECT_EQ(Value(), value);
    }
}

TEST_F(cStoredSelectorObjectTest, AValueStoredAboveTheMaximumBecomesTheDefaultAtStartWithOneTrace)
{
    Start();
    ASSERT_TRUE(cCoreRunner::Post(mSelector->GetHandle(), PARAMETER_BASE, {MAXIMUM_VALUE}));
    {
        cSyscallPollLocker lock;
        ULONG stored = 0;
        std::memcpy(&stored, mStorage->GetStartAddress() + VALUE_OFFSET, sizeof stored);
        ASSERT_EQ(stored, MAXIMUM_VALUE) << "the value is not where the store keeps it";
        stored = 0xEE; // as an older build kept it from a peer
        std::memcpy(mStorage->GetStartAddress() + VALUE_OFFSET, &stored, sizeof stored);
    }
    const std::string out = Start();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_NE(out.find("stored value 238 out of range"), std::string::npos) << out;
    EXPECT_EQ(Value(), DEFAULT_VALUE);

    EXPECT_EQ(CountTraceLines(Start()), 0u) << "repaired once";
    EXPECT_EQ(Value(), DEFAULT_VALUE);
}
} // namespace StoredSelectorObjectTest

// The surface's mirror of the rack's preamp options, linked to a real
// "PreAmp Option Manager" on a core drained on the test thread.
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/PreAmpOptionDiscovery/PreAmpOptionDiscovery.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PreAmpOptionDiscoveryTestDetail
{
class cPreAmpOptionDiscoveryTest : public cCoreTest
{
protected:
    void TearDown() override
    {
        {
            // The mirror goes before the manager it links to, and the storage goes last because
            // the manager was built on a reference to it. The mirror's callback writes to mChanged
            // through the fixture, so the mirror must be gone before the fixture's members are.
            cSyscallPollLocker lock;
            mDiscovery.reset();
            mManager.reset();
        }
        mStorage.reset();
        cCoreTest::TearDown();
    }
    void Start()
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Rack SRAM", 0x1000, true, true);
        mManager = MakeNetObject<cPreAmpOptionManager>(*mStorage);
        mDiscovery = MakeNetObject<cPreAmpOptionDiscovery>(
            "", [this](UBYTE input) { mChanged.push_back(input); });
    }
    void Set(int input, UBYTE value)
    {
        // Input n has the parameter 0x1000 + n, so input 17 is set through 0x1011. The drain
        // carries the change on to the mirror before Set returns.
        Post(0, mManager->GetHandle(), 0xFFFF, UWORD(0x1000 + input), {value});
        Drain();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cPreAmpOptionManager> mManager;
    tNetObjectPtr<cPreAmpOptionDiscovery> mDiscovery;
    std::vector<int> mChanged;
};
} // namespace PreAmpOptionDiscoveryTestDetail

using PreAmpOptionDiscoveryTestDetail::cPreAmpOptionDiscoveryTest;

TEST_F(cPreAmpOptionDiscoveryTest, EveryInputReadsTrueUntilTheRacksValuesArrive)
{
    Start();
    // Nothing has been drained yet, so these reads show the mirror's own starting values, not the
    // manager's.
    for (int n = 0; n < 128; ++n)
        EXPECT_TRUE(mDiscovery->GetInputPreAmpTrimOnSurface(UBYTE(n))) << n;
    // 200 is past the last input, 127, and reads false while the real inputs still read true.
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(200));
    Drain();
    EXPECT_EQ(mChanged.size(), 128u);
    for (int n = 0; n < 128; ++n)
        EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(UBYTE(n))) << n;
}

TEST_F(cPreAmpOptionDiscoveryTest, ARackChangeReachesTheMirrorAndTheChannelSelector)
{
    Start();
    Drain();
    // Drops the callbacks of the first drain, so that only input 17 is left to compare.
    mChanged.clear();
    Set(17, 1);
    EXPECT_TRUE(mDiscovery->GetInputPreAmpTrimOnSurface(17));
    EXPECT_EQ(mChanged, (std::vector<int>{17}));
    Set(17, 0);
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(17));
}

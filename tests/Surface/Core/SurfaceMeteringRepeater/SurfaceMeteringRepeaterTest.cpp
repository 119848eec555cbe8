// The surface's metering repeater with a real storage file: its stored
// ballistics, the PAFL meters its mixer configuration picks, and the
// channel selection it follows.
#include "Surface/Core/SurfaceMeteringRepeater/SurfaceMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

namespace SurfaceMeteringRepeaterTestDetail
{
constexpr const char *NAME = "Surface Metering Repeater Test";
constexpr const char *PANEL = "Surface Metering Repeater Test Panel";

// Reads a word in the machine's own byte order, as the store holds it; message payloads carry the
// high byte first. The copy works at any offset, aligned or not.
UWORD WordAt(const cNonVolatileStorageManager &storage, int offset)
{
    UWORD value;
    std::memcpy(&value, storage.GetStartAddress() + offset, sizeof(value));
    return value;
}

class SurfaceMeteringRepeaterTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    QString StorePath() const { return mDir.path() + QStringLiteral("/SRAM/Surface SRAM"); }
    // The repeater asks for its configuration through a lambda that reads the fixture's
    // mConfiguration at the time of each call, so a test can change it later. The storage is held
    // by the caller and has to outlive the repeater.
    std::unique_ptr<cSurfaceMeteringRepeater> Make(cNonVolatileStorageManager &storage)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cSurfaceMeteringRepeater>(
            NAME, storage, [this] { return mConfiguration; }, [](eChannelStripType, UBYTE) { return true; });
    }
    // Destroys the repeater under the lock and leaves the caller's pointer null. Tests call it
    // before their storage goes out of scope, since the pointer's own destructor would run without
    // the lock.
    void Drop(std::unique_ptr<cSurfaceMeteringRepeater> &repeater)
    {
        cSyscallPollLocker lock;
        repeater.reset();
    }

    QTemporaryDir mDir;
    cCoreRunner mCore;
    sMixerConfigurationSettings mConfiguration;
};

TEST_F(SurfaceMeteringRepeaterTest, BadSentinelsLoadTheDefaultsAndABallisticSurvivesARestart)
{
    {
        cNonVolatileStorageManager storage(StorePath(), 64, false, false);
        std::unique_ptr<cSurfaceMeteringRepeater> repeater = Make(storage);
        // A new store has no valid sentinels, so making the repeater writes them along with the
        // defaults. They sit at bytes 0 and 8, with room for three 16-bit words between them.
        EXPECT_EQ(WordAt(storage, 0), cSurfaceMeteringRepeater::BEGINNING_SENTINEL);
        EXPECT_EQ(WordAt(storage, 8), cSurfaceMeteringRepeater::END_SENTINEL);
        EXPECT_EQ(repeater->GetAttackStep(), MeteringProtocol::DEFAULT_ATTACK_STEP);
        EXPECT_EQ(repeater->GetDecayStep(), MeteringProtocol::DEFAULT_DECAY_STEP);
        EXPECT_EQ(repeater->GetHoldTime(), MeteringProtocol::DEFAULT_HOLD_TIME);
        ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), MeteringProtocol::P_DECAY_STEP, {0x70, 0x00}));
        Drop(repeater);
    }
    // A second manager on the same path stands for the restart; the first one and its repeater are
    // gone by now.
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    std::unique_ptr<cSurfaceMeteringRepeater> repeater = Make(storage);
    // The step travels with an offset of 0x8000: the bytes 0x70, 0x00 sent above are 0x7000, and
    // 0x7000 - 0x8000 = -0x1000.
    EXPECT_EQ(repeater->GetDecayStep(), -0x1000);
    EXPECT_EQ(repeater->GetAttackStep(), MeteringProtocol::DEFAULT_ATTACK_STEP);
    Drop(repeater);
}

TEST_F(SurfaceMeteringRepeaterTest, ThePAFLIndexesCountTheMixesBeforeThePAFLBuses)
{
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    mConfiguration.mNumberOfMonoGroups = 2;
    mConfiguration.mNumberOfStereoGroups = 1;
    mConfiguration.mNumberOfMonoFXSends = 3;
    mConfiguration.mNumberOfStereoFXSends = 1;
    mConfiguration.mNumberOfMonoAuxes = 4;
    mConfiguration.mNumberOfStereoAuxes = 2;
    std::unique_ptr<cSurfaceMeteringRepeater> repeater = Make(storage);
    const int mains = mConfiguration.GetNumberOfMainMixChannels();
    // Mono mixes take one meter each and stereo mixes two: 2 + 3 + 4 + 2 * 4 = 17 meters after the
    // mains.
    const int base = mains + 2 + 3 + 4 + 2 * (1 + 1 + 2);
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), MeteringProtocol::P_PAFL_NUMBER, {1}));
    EXPECT_EQ(repeater->GetPAFLNumber(), 1);
    // Each PAFL bus has a left and a right meter, so bus 1 starts two places after bus 0, at base
    // + 2.
    EXPECT_EQ(repeater->GetLeftPAFLPeakIndex(), base + 2);
    EXPECT_EQ(repeater->GetRightPAFLPeakIndex(), base + 3);
    mConfiguration.mNumberOfMonoAuxes = 0;
    {
        cSyscallPollLocker lock;
        // Changing the settings alone moves nothing; this call makes the repeater work out its
        // indexes again. Four mono auxes fewer shift them down by four, and bus 1 stays chosen.
        repeater->NewMixerConfiguration();
    }
    EXPECT_EQ(repeater->GetLeftPAFLPeakIndex(), base - 4 + 2);
    Drop(repeater);
}

TEST_F(SurfaceMeteringRepeaterTest, FollowsTheChannelSelectionAndHasNoTouchScreenPoints)
{
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    std::unique_ptr<cSurfaceMeteringRepeater> repeater = Make(storage);
    EXPECT_EQ(repeater->GetNumberOfParameters(), MeteringProtocol::REPEATER_PARAMETERS);
    std::unique_ptr<cListener> panel;
    {
        cSyscallPollLocker lock;
        panel = std::make_unique<cListener>(PANEL, 4);
        RequestParameterLink(NAME, MeteringProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION, PANEL, PARAMETER_BASE,
                             false, false);
    }
    // The link is requested by object names and made while messages are handled, so it has to
    // settle before the selection is sent.
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), MeteringProtocol::P_CHANNEL_SELECTION, {5, 0, 8}));
    EXPECT_EQ(repeater->GetSelection(), cMeteringRepeaterBase::SELECTED_MIX);
    EXPECT_TRUE(repeater->IsSelectionStereo());
    // Counted from the panel's creation, so making the link and changing the selection bring one
    // message together.
    EXPECT_EQ(panel->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    {
        cSyscallPollLocker lock;
        panel.reset();
    }
    Drop(repeater);
}
} // namespace SurfaceMeteringRepeaterTestDetail

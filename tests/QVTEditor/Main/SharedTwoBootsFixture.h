// Two boots of one fresh home for the cases that only read what the program
// prints as it builds and ends: the first boot on the empty home, the
// second on the home the first one left. Both run once, before the suite's
// first case, each to the clean exit with status 0; every case then reads
// the two outputs:
//
//     TEST_F(SharedKalixVantorTwoBoots, TheSafesAreasAreBuiltOnEveryBoot)
//     {
//         for (int boot = 1; boot <= 2; ++boot)
//         {
//             SCOPED_TRACE(boot);
//             const QByteArray &output = BootOutput(boot);
//             EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
//         }
//     }
//
// Each boot waits for every line of BOOT_LINES, then reads what follows for
// SETTLE_MS (the screens' links and the drivers' first values), then ends:
// a case whose own boots waited for a line of the build before they ended
// names it there. A case that links a peer, changes what a boot stores or
// needs a setting of its own boots its own with KalixVantorProgram.
#pragma once

#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <string>

namespace ProgramFixture
{
class SharedKalixVantorTwoBoots : public testing::Test
{
protected:
    // What each boot prints once its user interface and safes areas are
    // built; a boot ends only after it has printed all of them.
    static constexpr std::array<const char *, 5> BOOT_LINES = {
        "UID Complete in:",
        "Safes area columns x rows: ",
        "Safes twins paired across areas: ",
        "Safes preamp cells following their sockets: ",
        "sockets, 12 socket tabs",
    };
    // After its screens report complete the program still makes the
    // screens' links and its drivers read their first values; this long a
    // watch covers them on a loaded machine.
    static constexpr int SETTLE_MS = 6000;

    static void SetUpTestSuite()
    {
        gShared = std::make_unique<sShared>();
        if (!gShared->mHome.isValid() || !gShared->mTemp.isValid() || gShared->mPort == 0)
        {
            gShared->mFailure = "no home, temporary folder or port for the two boots";
            return;
        }
        for (size_t boot = 0; boot < gShared->mOutputs.size(); ++boot)
        {
            const std::string which = boot == 0 ? "the first boot" : "the second boot";
            const ::testing::AssertionResult result =
                BootToTheEnd(KalixVantorAt(gShared->mHome.path(), gShared->mTemp.path(), gShared->mPort, false),
                             {BOOT_LINES.begin(), BOOT_LINES.end()}, SETTLE_MS, gShared->mOutputs[boot]);
            if (!result)
            {
                gShared->mFailure = which + ": " + result.message();
                return;
            }
        }
    }

    static void TearDownTestSuite() { gShared.reset(); }

    void SetUp() override { ASSERT_TRUE(gShared->mFailure.empty()) << gShared->mFailure; }

    // All that boot 1 (the fresh home) or boot 2 printed, to its end.
    static const QByteArray &BootOutput(int boot) { return gShared->mOutputs.at(size_t(boot - 1)); }

private:
    struct sShared
    {
        QTemporaryDir mHome;
        QTemporaryDir mTemp;
        quint16 mPort = FreeLoopbackPortForChild();
        std::array<QByteArray, 2> mOutputs;
        std::string mFailure;
    };

    static inline std::unique_ptr<sShared> gShared;
};
} // namespace ProgramFixture

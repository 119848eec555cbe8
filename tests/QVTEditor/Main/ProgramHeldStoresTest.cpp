// What the running program's UI manager holder makes of the knobs' image
// store and of the IP controllers' mirrors: the screens find the one store
// on every boot, and a peer finds the two real mirrors on the program's
// units and nothing registered beside them under the names of the mirrors
// that once stood in for them.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace ProgramFixture
{
namespace ProgramHeldStoresTestDetail
{
// The first line of `output` that holds `text`; empty when none does.
QByteArray FirstLineWith(const QByteArray &output, const QByteArray &text)
{
    for (const QByteArray &line : output.split('\n'))
        if (line.contains(text))
            return line;
    return QByteArray();
}
} // namespace ProgramHeldStoresTestDetail

// The holder makes the store on every boot (what it would leave out it
// names, as the holder's own case reads), and no screen that draws a knob
// reports that it found none.
TEST_F(SharedKalixVantorTwoBoots, TheScreensFindTheKnobsImageStoreOnEveryBoot)
{
    using namespace ProgramHeldStoresTestDetail;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        ASSERT_FALSE(FirstLineWith(output, "UID Complete in:").isEmpty()) << "the user interface was never built";
        const QByteArray notWired = FirstLineWith(output, "not wired: rotary images");
        EXPECT_TRUE(notWired.isEmpty()) << notWired.constData();
    }
}

// Each unit's mirror answers a peer's search under its own name; the names
// the holder's stand-ins were registered under find nothing.
TEST_F(SharedKalixVantorRack, APeerFindsTheRealIPControllerMirrorsAndNoStandInBesideThem)
{
    namespace P = IPCtlrUIManagerProtocol;
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const std::string unit = "127.0.0.1/";
    for (const char *mirror : {P::RACK_OBJECT_NAME, P::SURFACE_OBJECT_NAME})
    {
        SCOPED_TRACE(mirror);
        EXPECT_TRUE(finder.Appears(unit + mirror));
        EXPECT_EQ(finder.Find(unit + mirror + " Stand-in"), INVALID_HANDLE);
    }
}
} // namespace ProgramFixture

// What the running program's UI manager holder makes of the knobs' image
// store: the one store is built with the other image caches on every boot
// and the screens find it.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>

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
} // namespace ProgramFixture

// A fake Shure receiver for the running program: the program's ACN
// discovery asks only the fake, and the fake's CID makes its node name.
// Header-only.
#pragma once

#include "ProgramFixture.h"

#include "Support/ShureReceiverFake/FakeShureReceiver.h"

#include <QString>

namespace ProgramFixture
{
namespace ProgramShureReceiver
{
// The program whose ACN discovery asks `fake` only.
inline sProgramToRun AskingOnly(sProgramToRun run, const cFakeShureReceiver &fake)
{
    run.mEnvironment.insert("KV_ACN_SLP_TARGETS", QStringLiteral("%1:%2")
                                                      .arg(QString::fromStdString(fake.Setup().mAddress))
                                                      .arg(fake.SlpPort()));
    return run;
}

// A receiver on `address` whose CID begins with `first`.
inline sFakeReceiverSetup Receiver(const char *address, uint8_t first)
{
    sFakeReceiverSetup setup;
    setup.mAddress = address;
    setup.mCid = {first, 0, 0, 1};
    return setup;
}
} // namespace ProgramShureReceiver
} // namespace ProgramFixture

// Sending a request again until it is heard, for a request whose path
// through the program is a link the link builder makes in its turn: one sent
// before the link exists goes nowhere, and nothing says when it is there.
#pragma once

#include "Support/WaitLimits.h"

#include <QElapsedTimer>

#include <functional>

namespace ProgramFixture
{
// `send`, then `heard(pauseMs)` (a wait of at most `pauseMs`), again until
// it holds, under the shared limit. False when it never held, or when a send
// failed.
inline bool ResendUntilHeard(const std::function<bool()> &send, const std::function<bool(int)> &heard, int pauseMs)
{
    QElapsedTimer waited;
    waited.start();
    do
    {
        if (!send())
            return false;
        if (heard(pauseMs))
            return true;
    } while (waited.elapsed() < WaitLimits::ConditionMs());
    return false;
}
} // namespace ProgramFixture

/*
 * Pure integer and float arithmetic on list positions, with no stored state: callers keep the
 * position and pass it in again.
 */
#include "QtGUIComponents/JTNetDrivers/ListDeltaSteps.h"

#include <algorithm>

namespace ListDeltaSteps
{
int StepPerCount(int count)
{
    if (count <= 1)
        return 1;
    // Ten entries give a step of 27, so ten counts pass one entry; from 87 entries on the step is
    // 256, one entry per count.
    return std::min(3 * (count - 1), 256);
}

UWORD Apply(UWORD position, SWORD delta, int count)
{
    const int moved = int(SWORD(int(delta) * StepPerCount(count))) + int(position);
    const int upper = count > 0 ? (count - 1) * 256 : int(NO_POSITION);
    // The 0xFFFF limit keeps lists of more than 256 entries from wrapping in the UWORD.
    return UWORD(std::min(std::max(moved, 0), std::min(upper, 0xFFFF)));
}

int NearestIndex(UWORD position, int count)
{
    // Position 400 (1.56) selects entry 2 here but entry 1 in WholeIndex. An empty list gives 0,
    // not -1.
    const int index = int(float(position) / 256.0f + 0.49999997f);
    return std::min(index, std::max(count - 1, 0));
}

int WholeIndex(UWORD position, int count)
{
    return std::min(int(position) / 256, std::max(count - 1, 0));
}
} // namespace ListDeltaSteps

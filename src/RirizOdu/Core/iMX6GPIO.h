// The rack main board's general-purpose inputs: four jumper flags read once
// at start-up. A desktop rack has no jumpers, so every flag reads cleared.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class ciMX6GPIO
{
public:
    static constexpr int NUMBER_OF_JUMPERS = 4;

    ciMX6GPIO() = default;
    ciMX6GPIO(const ciMX6GPIO &) = delete;
    ciMX6GPIO &operator=(const ciMX6GPIO &) = delete;

    // 0 or 1; a number outside 0 to 3 reads 0.
    UBYTE GetJumperFlag(int jumper) const
    {
        return jumper >= 0 && jumper < NUMBER_OF_JUMPERS ? mJumperFlags[jumper] : 0;
    }

private:
    const UBYTE mJumperFlags[NUMBER_OF_JUMPERS] = {0, 0, 0, 0};
};

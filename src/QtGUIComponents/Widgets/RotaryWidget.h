// The touch-screen rotary knob's standard sizes.
#pragma once

class cRotaryWidget
{
public:
    // Knob diameters 80, 56, 40, 35 and 24 logical pixels, and 35 with a
    // margin of 3 round it.
    enum eStandardRotarySizes
    {
        ROTARY_SIZE_80 = 0,
        ROTARY_SIZE_56 = 1,
        ROTARY_SIZE_40 = 2,
        ROTARY_SIZE_35 = 3,
        ROTARY_SIZE_24 = 4,
        ROTARY_SIZE_35_WITH_MARGIN = 5
    };
};

// Which parameter of the loaded FX program each of the six soft rotaries
// beside the touch screen controls.
//
// Constant tables: any thread.
#pragma once

#include "QVTCommon/FX/FXProgramDefine.h"

class cFXSoftRotaryUtility
{
public:
    cFXSoftRotaryUtility() = delete;

    static constexpr UBYTE NUMBER_OF_SOFT_ROTARIES = 6;

    // The program's own definition of the parameter that the rotary
    // controls. A rotary above 5, a rotary with no parameter and a program
    // without soft-rotary parameters answer the empty parameter with its
    // control suspended (type 0, sub-type 0, control mode 1, value 0).
    static sIFXCCParameter GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary);
};

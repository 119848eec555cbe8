// The function of an IP controller's fader or rotary, as the controller
// setting stores it and the setup forms list it, with its name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

// What a rotary or fader of an IP controller works, one byte in the
// controller setting. Levels and sends use the first strip key (sends also
// the second, the receiving mix); the source selector ones use the source
// selector number; scene select uses the range only.
enum eIPCtlrContinuousControllerFunction : SLONG
{
    IPCTLR_CC_UNUSED = 0,
    IPCTLR_CC_INPUT_LEVEL = 1,
    IPCTLR_CC_MIX_LEVEL = 2,
    IPCTLR_CC_DCA_LEVEL = 3,
    IPCTLR_CC_AUX_SEND_LEVEL = 4,
    IPCTLR_CC_FX_SEND_LEVEL = 5,
    IPCTLR_CC_MATRIX_SEND_LEVEL = 6,
    IPCTLR_CC_PAN = 7,
    IPCTLR_CC_AUX_SEND_PAN = 8,
    IPCTLR_CC_FX_SEND_PAN = 9,
    IPCTLR_CC_MATRIX_SEND_PAN = 10,
    IPCTLR_CC_GAIN = 11,
    IPCTLR_CC_SOURCE_SELECTOR_LEVEL = 12,
    IPCTLR_CC_SOURCE_SELECTOR_SOURCE = 13,
    IPCTLR_CC_SCENE_SELECT = 14,
    IPCTLR_CC_LAST_FUNCTION = IPCTLR_CC_SCENE_SELECT
};

// "Unused" ... "Scene Select"; any other value is traced and gives an
// empty text.
QString GetContinuousControllerFunctionName(int function);

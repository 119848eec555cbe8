// The texts of the notification codes the surface sends to the touch
// screen's popup manager: plain (untranslated), addressed by code.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

enum eNotificationPopupTextCodes : int
{
    NOTIFICATION_TEXT_RESET_FREEZE = 0,
    NOTIFICATION_TEXT_PRESS_MIX_TO_FREEZE = 1,
    NOTIFICATION_TEXT_PRESS_MIX_FOR_SCENE_SAFE = 2,
    NOTIFICATION_TEXT_PAN_FOLLOWS_MAIN = 3,
    NOTIFICATION_TEXT_DCAS_NOT_ACTIVATED = 4,
    NUMBER_OF_NOTIFICATION_TEXTS = 5
};

class cNotificationPopupText
{
public:
    // Any thread. A code without a text is traced and gives "".
    static QString GetText(eNotificationPopupTextCodes code);
    // A raw code from the wire: below 6 as above (5 gives "" after the
    // trace); 6 and above are traced as too large and give "".
    static QString GetText(UWORD code);

    cNotificationPopupText() = delete;
};

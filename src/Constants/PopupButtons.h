// Standard popup buttons, the button sets built from them and confirmation
// texts shown by several screens.
#pragma once

#include <QString>

// What pressing a popup button reports.
enum eMessageResult : int
{
    MESSAGE_RESULT_POSITIVE = 0,
    MESSAGE_RESULT_NEGATIVE = 1,
    MESSAGE_RESULT_NO_ACTION = 2,
    MESSAGE_RESULT_CUSTOM = 3
};

struct sButtonDetail
{
    QString mText; // the button's object name is this followed by " Button"
    int mResult;   // an eMessageResult
    int mWidth;    // nominal pixels at scale 1.0
    QString mStyle;

    bool operator==(const sButtonDetail &other) const
    {
        return mText == other.mText && mResult == other.mResult && mWidth == other.mWidth && mStyle == other.mStyle;
    }
    bool operator!=(const sButtonDetail &other) const { return !(*this == other); }
};

constexpr int FOUR_BUTTON_SLOTS = 4;
constexpr int THREE_BUTTON_SLOTS = 3;

// Fills the unused slots of a set; a popup stops at the first slot equal to it.
extern const sButtonDetail BUTTON_NONE;
extern const sButtonDetail BUTTON_CANCEL_RED;
extern const sButtonDetail BUTTON_CANCEL;
extern const sButtonDetail BUTTON_RETURN;
extern const sButtonDetail BUTTON_OK;
extern const sButtonDetail BUTTON_CLOSE;
extern const sButtonDetail BUTTON_APPLY;
extern const sButtonDetail BUTTON_DISCARD;
extern const sButtonDetail BUTTON_ENTER;
extern const sButtonDetail BUTTON_YES;
extern const sButtonDetail BUTTON_NO;

// Popups tell "no buttons" by the address of BUTTONS_NONE.
extern const sButtonDetail BUTTONS_NONE[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_OK[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_CANCEL[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_OK_CANCEL[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_YES_NO[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_APPLY_DISCARD_CANCEL[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_DISCARD_CANCEL[FOUR_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS_DISCARD_RETURN[FOUR_BUTTON_SLOTS];

extern const sButtonDetail BUTTONS3_CLOSE[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_APPLY_CANCEL[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_CLOSE_B[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_OK_CANCEL[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_NONE[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_APPLY[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_CLOSE_C[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_APPLY_CANCEL_C[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_ENTER_APPLY_CLOSE[THREE_BUTTON_SLOTS];
extern const sButtonDetail BUTTONS3_ENTER[THREE_BUTTON_SLOTS];

extern const QString PLEASE_WAIT_TEXT;
extern const QString RESTART_DESK_TEXT;
extern const QString SHUT_DOWN_DESK_TEXT;
extern const QString EMPTY_NAME_TEXT;
extern const QString ENTER_NAME_TEXT;
extern const sButtonDetail BUTTONS_CONFIRM_YES_NO[FOUR_BUTTON_SLOTS];

// The show manager's recall popup while partial recall is on (positive:
// everything, custom: the surface only) and its duplicate-show popup
// (positive: overwrite, custom: duplicate); each ends in the red Cancel.
extern const sButtonDetail VODAZUV_AND_SURFACE_BUTTON;
extern const sButtonDetail SURFACE_ONLY_BUTTON;
extern const sButtonDetail RECALL_COMPONENTS_BUTTONS[FOUR_BUTTON_SLOTS];
extern const sButtonDetail OVERWRITE_BUTTON;
extern const sButtonDetail DUPLICATE_BUTTON;
extern const sButtonDetail DUPLICATE_SHOW_BUTTONS[FOUR_BUTTON_SLOTS];

// How many buttons a popup shows for a set of the given number of slots:
// up to the first slot equal to BUTTON_NONE in all four fields.
int CountButtons(const sButtonDetail *buttons, int slotCount);

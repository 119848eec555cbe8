/*
 * Builds the standard popup buttons from a text, a result, a width and a style name, then copies
 * them into sets of three or four slots padded with an empty button. CountButtons finds how many
 * slots of a set are in use by looking for that padding. The result is what tells a popup's caller
 * which choice was made, so within one set the buttons carry different results.
 */
#include "Constants/PopupButtons.h"

#include "Constants/StyleKeys.h"

// Everything here copies what is defined above it; keeping the switch styles,
// buttons and sets in this one file fixes their construction order.
const QString MOMENTARY_DEFAULT = QStringLiteral("MOMENTARY_DEFAULT");
const QString MOMENTARY_RED = QStringLiteral("MOMENTARY_RED");
const QString MOMENTARY_GREEN = QStringLiteral("MOMENTARY_GREEN");

// The end marker of a set. No real button may equal it in all four fields, or the count would stop
// there.
const sButtonDetail BUTTON_NONE = {QString(), MESSAGE_RESULT_NO_ACTION, 0, MOMENTARY_DEFAULT};
// Differs from BUTTON_CANCEL only in style, yet the two compare as unequal because the style is
// part of the comparison.
const sButtonDetail BUTTON_CANCEL_RED = {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_RED};
const sButtonDetail BUTTON_CANCEL = {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_DEFAULT};
const sButtonDetail BUTTON_RETURN = {QStringLiteral("Return"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_DEFAULT};
// OK, Apply and Yes all report the positive result, so a caller cannot tell them apart by the
// result alone.
const sButtonDetail BUTTON_OK = {QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE, 80, MOMENTARY_GREEN};
// Close reports negative, whereas Cancel and Return report no action; swapping one for another
// changes what the caller receives.
const sButtonDetail BUTTON_CLOSE = {QStringLiteral("Close"), MESSAGE_RESULT_NEGATIVE, 80, MOMENTARY_DEFAULT};
const sButtonDetail BUTTON_APPLY = {QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE, 80, MOMENTARY_GREEN};
const sButtonDetail BUTTON_DISCARD = {QStringLiteral("Discard"), MESSAGE_RESULT_NEGATIVE, 80, MOMENTARY_RED};
// The custom result keeps Enter distinct from Apply and Close when all three share a popup.
const sButtonDetail BUTTON_ENTER = {QStringLiteral("Enter"), MESSAGE_RESULT_CUSTOM, 80, MOMENTARY_DEFAULT};
const sButtonDetail BUTTON_YES = {QStringLiteral("Yes"), MESSAGE_RESULT_POSITIVE, 80, MOMENTARY_GREEN};
const sButtonDetail BUTTON_NO = {QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE, 80, MOMENTARY_RED};

// Used slots come first and padding last; a button placed after an empty slot would not be
// counted.
const sButtonDetail BUTTONS_NONE[FOUR_BUTTON_SLOTS] = {BUTTON_NONE, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_OK[FOUR_BUTTON_SLOTS] = {BUTTON_OK, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_CANCEL[FOUR_BUTTON_SLOTS] = {BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_OK_CANCEL[FOUR_BUTTON_SLOTS] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_YES_NO[FOUR_BUTTON_SLOTS] = {BUTTON_YES, BUTTON_NO, BUTTON_NONE, BUTTON_NONE};
// Discard is negative and Cancel is no action, so throwing changes away and backing out stay
// distinguishable.
const sButtonDetail BUTTONS_APPLY_DISCARD_CANCEL[FOUR_BUTTON_SLOTS] = {BUTTON_APPLY, BUTTON_DISCARD, BUTTON_CANCEL,
                                                                       BUTTON_NONE};
const sButtonDetail BUTTONS_DISCARD_CANCEL[FOUR_BUTTON_SLOTS] = {BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_DISCARD_RETURN[FOUR_BUTTON_SLOTS] = {BUTTON_DISCARD, BUTTON_RETURN, BUTTON_NONE, BUTTON_NONE};

const sButtonDetail BUTTONS3_CLOSE[THREE_BUTTON_SLOTS] = {BUTTON_CLOSE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS3_APPLY_CANCEL[THREE_BUTTON_SLOTS] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};
// Holds the same button as BUTTONS3_CLOSE but is an array of its own, with its own address.
const sButtonDetail BUTTONS3_CLOSE_B[THREE_BUTTON_SLOTS] = {BUTTON_CLOSE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS3_OK_CANCEL[THREE_BUTTON_SLOTS] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE};
const sButtonDetail BUTTONS3_NONE[THREE_BUTTON_SLOTS] = {BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS3_APPLY[THREE_BUTTON_SLOTS] = {BUTTON_APPLY, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS3_CLOSE_C[THREE_BUTTON_SLOTS] = {BUTTON_CLOSE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS3_APPLY_CANCEL_C[THREE_BUTTON_SLOTS] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};
// The one set here without padding, so its count ends at the slot limit of 3.
const sButtonDetail BUTTONS3_ENTER_APPLY_CLOSE[THREE_BUTTON_SLOTS] = {BUTTON_ENTER, BUTTON_APPLY, BUTTON_CLOSE};
const sButtonDetail BUTTONS3_ENTER[THREE_BUTTON_SLOTS] = {BUTTON_ENTER, BUTTON_NONE, BUTTON_NONE};

const QString PLEASE_WAIT_TEXT = QStringLiteral("Please wait...");
const QString RESTART_DESK_TEXT = QStringLiteral("This will restart the desk.\nContinue?");
const QString SHUT_DOWN_DESK_TEXT = QStringLiteral("Shut down the desk.\nContinue?");
const QString EMPTY_NAME_TEXT = QStringLiteral("Empty Name");
const QString ENTER_NAME_TEXT = QStringLiteral("Please enter a name");
// Equal in content to BUTTONS_YES_NO, but a separate object; a change to one does not reach the
// other.
const sButtonDetail BUTTONS_CONFIRM_YES_NO[FOUR_BUTTON_SLOTS] = {BUTTON_YES, BUTTON_NO, BUTTON_NONE, BUTTON_NONE};

// Wider than the standard 80 to hold the longer text.
const sButtonDetail VODAZUV_AND_SURFACE_BUTTON = {QStringLiteral("VodAzuv + Surface"), MESSAGE_RESULT_POSITIVE, 145,
                                                  MOMENTARY_GREEN};
const sButtonDetail SURFACE_ONLY_BUTTON = {QStringLiteral("Surface Only"), MESSAGE_RESULT_CUSTOM, 115, MOMENTARY_GREEN};
const sButtonDetail RECALL_COMPONENTS_BUTTONS[FOUR_BUTTON_SLOTS] = {VODAZUV_AND_SURFACE_BUTTON, SURFACE_ONLY_BUTTON,
                                                                   BUTTON_CANCEL_RED, BUTTON_NONE};
// Replacing takes the positive result but the red style, so the colour does not indicate the
// result.
const sButtonDetail OVERWRITE_BUTTON = {QStringLiteral("Overwrite"), MESSAGE_RESULT_POSITIVE, 145, MOMENTARY_RED};
const sButtonDetail DUPLICATE_BUTTON = {QStringLiteral("Duplicate"), MESSAGE_RESULT_CUSTOM, 145, MOMENTARY_GREEN};
const sButtonDetail DUPLICATE_SHOW_BUTTONS[FOUR_BUTTON_SLOTS] = {OVERWRITE_BUTTON, DUPLICATE_BUTTON, BUTTON_CANCEL_RED,
                                                                BUTTON_NONE};

// Counts leading used slots: BUTTONS_OK_CANCEL with 4 slots gives 2, and BUTTONS_NONE gives 0. The
// slot count must not exceed the array's real length.
int CountButtons(const sButtonDetail *buttons, int slotCount)
{
    int count = 0;
    // The limit is tested first, so a full set is never read past its end.
    while (count < slotCount && buttons[count] != BUTTON_NONE)
        ++count;
    return count;
}

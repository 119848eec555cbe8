/*
 * Turns a notification text code into its display string by indexing one fixed table. A raw code
 * is range checked, cast and handed to the enum version, which checks it again; a refused code
 * leaves a trace and returns a null QString.
 */
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupText.h"

#include "JTNet/Core/Trace.h"

namespace NotificationPopupTextDetail
{
// Position is the code: 0 gives "Reset freeze in layers", so the order must follow the enum.
const char *const TEXTS[NUMBER_OF_NOTIFICATION_TEXTS] = {
    "Reset freeze in layers", "Press + MIX to freeze strip in layers", "Press + MIX for scene safe",
    "Pan change not allowed when Follow Main Pan is on", "Individual DCAs not Activated"};
constexpr UWORD LARGEST_RAW_CODE = 5;
} // namespace NotificationPopupTextDetail

QString cNotificationPopupText::GetText(eNotificationPopupTextCodes code)
{
    if (code < 0 || code >= NUMBER_OF_NOTIFICATION_TEXTS)
    {
        ERR_TRACE("No string for notification text code");
        return QString();
    }
    return QString::fromLatin1(NotificationPopupTextDetail::TEXTS[code]);
}

QString cNotificationPopupText::GetText(UWORD code)
{
    if (code > NotificationPopupTextDetail::LARGEST_RAW_CODE)
    {
        ERR_TRACE("TextCode too large");
        return QString();
    }
    return GetText(eNotificationPopupTextCodes(code));
}

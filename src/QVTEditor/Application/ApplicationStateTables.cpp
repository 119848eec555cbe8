/*
 * Decides which state changes the two machines accept, and translates what the surface reports
 * into a request to the touch-screen machine. The rules are bit masks, one byte per current state,
 * and both public checks go through the same range-checked lookup. MapSurfaceReport does not know
 * the machine's current state: whether its request is acceptable is a separate question for
 * IsTouchScreenTransitionAccepted. Nothing here keeps state between calls.
 */
#include "QVTEditor/Application/ApplicationStateTables.h"

#include "JTNet/Core/Trace.h"

namespace
{
// Bit n of row m: a machine in state m accepts a request for state n.
constexpr unsigned char TOUCH_SCREEN_ACCEPTED[APPLICATION_STATE_COUNT] = {
    (1u << 1) | (1u << 2) | (1u << 4) | (1u << 7),             // 0
    (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7),             // 1
    (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7), // 2
    (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7),             // 3
    (1u << 6) | (1u << 7),                                     // 4
    (1u << 6) | (1u << 7),                                     // 5
    (1u << 6) | (1u << 7),                                     // 6
    0,                                                         // 7: final
};

// Eight states fill the eight bits of a row exactly; a ninth would need a wider element type. Rows
// 2 to 6 accept just lost comms (6) and shutdown (7), so a failed or cancelled connection cannot
// go back to connecting.
constexpr unsigned char SURFACE_ACCEPTED[APPLICATION_STATE_COUNT] = {
    (1u << 1) | (1u << 2) | (1u << 3) | (1u << 7),             // 0
    (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7), // 1
    (1u << 6) | (1u << 7),                                     // 2
    (1u << 6) | (1u << 7),                                     // 3
    (1u << 6) | (1u << 7),                                     // 4
    (1u << 6) | (1u << 7),                                     // 5
    (1u << 6) | (1u << 7),                                     // 6
    0,                                                         // 7: final
};

// Taking the table as a reference to an array of exactly APPLICATION_STATE_COUNT rows makes the
// compiler refuse one of another size.
bool Accepted(const unsigned char (&table)[APPLICATION_STATE_COUNT], int from, int to)
{
    // Must come before the lookup: `from` indexes the table and `to` is a shift count, and both
    // may be arbitrary integers.
    if (from < 0 || from >= APPLICATION_STATE_COUNT || to < 0 || to >= APPLICATION_STATE_COUNT)
        return false;
    // Touch screen, 0 to 3: row 0 is 2 + 4 + 16 + 128 = 150, and 150 & 8 is 0, so refused. From 2
    // to 3: row 2 is 248, and 248 & 8 is 8, so accepted.
    return (table[from] & (1u << to)) != 0;
}

// Indexed by the value of eTouchScreenConnectionFailedSubTypes, so the order here must follow that
// enum.
const char *const SUB_TYPE_NAMES[] = {
    "TSCFST_INVALID_STATE",
    "TSCFST_SURFACE_CONNECTION_TIMEOUT",
    "TSCFST_SURFACE_HARDWARE_FAILURE",
    "TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH",
    "TSCFST_SURFACE_UNIT_TYPE_INVALID",
    "TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED",
    "TSCFST_STAGEBOX_HARDWARE_FAILURE",
    "TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH",
    "TSCFST_STAGEBOX_UNIT_TYPE_INVALID",
    "TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED",
    "TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE",
    "TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH",
    "TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID",
};
} // namespace

void RegisterApplicationStateMetaTypes()
{
    // The text has to match the type as spelled in the signal's signature, since queued
    // connections look argument types up by name.
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
}

bool IsTouchScreenTransitionAccepted(int from, int to)
{
    return Accepted(TOUCH_SCREEN_ACCEPTED, from, to);
}

bool IsSurfaceTransitionAccepted(int from, int to)
{
    return Accepted(SURFACE_ACCEPTED, from, to);
}

sSurfaceReportRequest MapSurfaceReport(int state, int reason)
{
    sSurfaceReportRequest request;
    switch (state)
    {
    // A connected surface moves the touch screen on to its own stagebox connection, not straight
    // to TSAS_CONNECTED.
    case SAS_CONNECTED_OK:
        request.mRequest = true;
        request.mState = TSAS_CONNECTING_TO_STAGEBOX;
        break;
    case SAS_CONNECTION_FAILED:
        // Without a reason the failure is still requested, and mSubType keeps its default,
        // TSCFST_INVALID_STATE.
        if (reason == SCFST_NONE)
        {
            request.mRequest = true;
            request.mState = TSAS_CONNECTION_FAILED;
        }
        else if (reason >= SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED && reason <= SCFST_STAGEBOX_UNIT_TYPE_INVALID)
        {
            request.mRequest = true;
            request.mState = TSAS_CONNECTION_FAILED;
            // Shifts reasons 1..4 onto the "surface reports" values 9..12: a firmware mismatch is
            // 8 + 3 = 11. This holds only while both enums list the four reasons consecutively and
            // in the same order.
            request.mSubType = static_cast<eTouchScreenConnectionFailedSubTypes>(TSCFST_STAGEBOX_UNIT_TYPE_INVALID + reason);
        }
        else
        {
            ERR_TRACE("Unhandled ConnectionFailedSubType: %d", reason);
        }
        break;
    case SAS_LOST_COMMS:
        request.mRequest = true;
        request.mState = TSAS_LOST_COMMS;
        request.mSurfaceReportedLostComms = true;
        break;
    case SAS_SAFE_SHUTDOWN:
        request.mRequest = true;
        request.mState = TSAS_SAFE_SHUTDOWN;
        break;
    default:
        // States 0, 1, 2 and 5 also land here; they are valid but ask nothing of the touch screen,
        // so they pass without a trace.
        if (state < 0 || state >= APPLICATION_STATE_COUNT)
            ERR_TRACE("Unhandled ApplicationState: %d", state);
        break;
    }
    return request;
}

const char *TouchScreenConnectionFailedSubTypeName(int subType)
{
    // The bound comes from the array itself, so it follows added names. Unknown values give an
    // empty string, never null.
    if (subType < 0 || subType >= static_cast<int>(sizeof(SUB_TYPE_NAMES) / sizeof(SUB_TYPE_NAMES[0])))
        return "";
    return SUB_TYPE_NAMES[subType];
}

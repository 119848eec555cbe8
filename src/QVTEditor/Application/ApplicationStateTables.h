// The transition rules of the two application state machines, apart from
// the application object so that they can be checked on their own.
#pragma once

#include "QVTEditor/Application/ApplicationStates.h"

// Whether a machine in `from` accepts a request for `to`. Values outside
// 0..7 are never accepted.
bool IsTouchScreenTransitionAccepted(int from, int to);
bool IsSurfaceTransitionAccepted(int from, int to);

// What a state reported by the surface asks of the touch-screen machine.
struct sSurfaceReportRequest
{
    bool mRequest = false; // false: nothing is asked
    eTouchScreenApplicationState mState = TSAS_STARTING;
    eTouchScreenConnectionFailedSubTypes mSubType = TSCFST_INVALID_STATE;
    bool mSurfaceReportedLostComms = false;
};
// Traces reports it cannot map (state above 7, failure reason above 4).
sSurfaceReportRequest MapSurfaceReport(int state, int reason);

const char *TouchScreenConnectionFailedSubTypeName(int subType);

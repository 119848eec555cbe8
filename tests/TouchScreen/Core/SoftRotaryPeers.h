// The surface's soft rotaries beside both touch screens, as every surface
// model makes them: per screen and row three rotaries with their LED rings,
// the row's In key, In LED and peak LED. A screen's soft rotary manager
// links to them when it is made, and the system builder waits for them:
// tests that make a manager make these too (under the dispatch lock), so
// that the links queued after the manager's are made.
#pragma once

#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include <memory>
#include <string>
#include <vector>

struct sSoftRotaryPeers
{
    std::vector<std::unique_ptr<cListener>> mObjects;

    // Under the dispatch lock.
    void Make()
    {
        namespace N = SurfaceObjectNames;
        static const char *const ROTARIES[] = {N::PROCESSING_SOFT_UPPER_ROTARY,     N::PROCESSING_SOFT_LOWER_ROTARY,
                                               N::SETTINGS_SOFT_UPPER_ROTARY,       N::SETTINGS_SOFT_LOWER_ROTARY,
                                               N::PROCESSING_SOFT_UPPER_ROTARY_LED, N::PROCESSING_SOFT_LOWER_ROTARY_LED,
                                               N::SETTINGS_SOFT_UPPER_ROTARY_LED,   N::SETTINGS_SOFT_LOWER_ROTARY_LED};
        static const char *const CONTROLS[] = {
            N::PROCESSING_SOFT_UPPER_IN_SWITCH, N::PROCESSING_SOFT_LOWER_IN_SWITCH, N::PROCESSING_SOFT_UPPER_IN_LED,
            N::PROCESSING_SOFT_LOWER_IN_LED,    N::PROCESSING_SOFT_UPPER_PEAK_LED,  N::PROCESSING_SOFT_LOWER_PEAK_LED,
            N::SETTINGS_SOFT_UPPER_IN_SWITCH,   N::SETTINGS_SOFT_LOWER_IN_SWITCH,   N::SETTINGS_SOFT_UPPER_IN_LED,
            N::SETTINGS_SOFT_LOWER_IN_LED,      N::SETTINGS_SOFT_UPPER_PEAK_LED,    N::SETTINGS_SOFT_LOWER_PEAK_LED};
        for (const char *format : ROTARIES)
            for (int n = 1; n <= N::SOFT_ROTARIES_PER_ROW; ++n)
                mObjects.emplace_back(new cListener(N::SoftRotary(format, n).c_str(), 5));
        for (const char *name : CONTROLS)
            mObjects.emplace_back(new cListener(name, 1));
    }
    // Under the dispatch lock.
    void Clear() { mObjects.clear(); }
};

// The surface's and the rack's objects a touch-screen dialog links to at
// start, as listeners the dialog tests make under the dispatch lock: the
// screen-select LEDs and switches (in TFT state order) and the objects the
// dialog, its talkback and PAFL objects, the processing screen's insert
// pages and the surface setup's diagnostics page reach by name.
#pragma once

#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "Support/CoreHarness.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sDialogPeers
{
    std::vector<std::unique_ptr<cListener>> mLEDs;
    std::vector<std::unique_ptr<cListener>> mSwitches;
    std::vector<std::unique_ptr<cListener>> mOthers;

    // Under the dispatch lock.
    void Make()
    {
        static const char *const LEDS[] = {"Control Surface Processing LED",    "Control Surface Meters LED",
                                           "Control Surface FX LED",            "Control Surface IO LED",
                                           "Control Surface Scenes LED",        "Control Surface Ganging LED",
                                           "Control Surface Setup VodAzuv LED", "Control Surface Setup Surface LED",
                                           "Control Surface Setup Utility LED", "Control Surface Routing LED"};
        for (const char *name : LEDS)
        {
            mLEDs.emplace_back(new cListener(name, 1));
            // The switch of the same area.
            std::string switchName(name);
            switchName.replace(switchName.size() - 3, 3, "Switch");
            mSwitches.emplace_back(new cListener(switchName.c_str(), 1));
        }
        for (const auto &peer : std::vector<std::pair<const char *, UWORD>>{
                 {"Surface Identification", 16},
                 {"Control Surface Settings Help Switch", 1},
                 {"Control Surface Home Switch", 1},
                 {"Control Surface Talk Assign-Level Switch", 1},
                 {"Channel Mapper", 390},
                 {MainPAFLGainsProtocol::OBJECT_NAME, 10},
                 {"Control Surface Channel Selector Lite", 75},
                 {"Control Surface Insert In Switch", 1},
                 {"Control Surface Insert In Switch LED", 1},
                 {"Control Surface Insert Assigned LED", 1},
                 {"Diagnostic Mode Manager", 3}})
            mOthers.emplace_back(new cListener(peer.first, peer.second));
    }
    // Under the dispatch lock.
    void Clear()
    {
        mLEDs.clear();
        mSwitches.clear();
        mOthers.clear();
    }
};

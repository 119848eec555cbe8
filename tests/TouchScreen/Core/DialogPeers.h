// The surface's and the rack's objects a touch-screen dialog links to at
// start, as listeners the dialog tests make under the dispatch lock: the
// screen-select LEDs and switches (in TFT state order) and the objects the
// dialog, its talkback and PAFL objects, the processing screen's insert
// pages, the preamp page's options (the rack's preamp option and gain
// tracking managers) and the surface setup's diagnostics
// page reach by name, and the soft rotaries beside the screens with the
// keeper of their pages (a case with a keeper of its own leaves that out).
#pragma once

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"
#include "QVTCommon/Protocol/GlobalGainTrackingProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Core/SoftRotaryPeers.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sDialogPeers
{
    std::vector<std::unique_ptr<cListener>> mLEDs;
    std::vector<std::unique_ptr<cListener>> mSwitches;
    std::vector<std::unique_ptr<cListener>> mOthers;
    sSoftRotaryPeers mSoftRotaries;
    std::unique_ptr<cListener> mSoftRotaryPageKeeper;

    // Under the dispatch lock.
    void Make(bool softRotaryPageKeeper = true)
    {
        mSoftRotaries.Make();
        if (softRotaryPageKeeper)
            mSoftRotaryPageKeeper.reset(new cListener(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME,
                                                      TFTSoftRotaryProtocol::CONTROL_MANAGER_PARAMETERS));
        static const char *const LEDS[] = {SurfaceObjectNames::PROCESSING_LED,
                                           SurfaceObjectNames::METERS_LED,
                                           SurfaceObjectNames::FX_LED,
                                           SurfaceObjectNames::IO_LED,
                                           SurfaceObjectNames::SCENES_LED,
                                           SurfaceObjectNames::GANGING_LED,
                                           SurfaceObjectNames::SETUP_VODAZUV_LED,
                                           SurfaceObjectNames::SETUP_SURFACE_LED,
                                           SurfaceObjectNames::SETUP_UTILITY_LED,
                                           SurfaceObjectNames::ROUTING_LED};
        for (const char *name : LEDS)
        {
            mLEDs.emplace_back(new cListener(name, 1));
            // The switch of the same area.
            std::string switchName(name);
            switchName.replace(switchName.size() - 3, 3, "Switch");
            mSwitches.emplace_back(new cListener(switchName.c_str(), 1));
        }
        for (const auto &peer :
             std::vector<std::pair<const char *, UWORD>>{{"Surface Identification", 16},
                                                         {SurfaceObjectNames::SETTINGS_HELP_SWITCH, 1},
                                                         {SurfaceObjectNames::HOME_SWITCH, 1},
                                                         {SurfaceObjectNames::PROCESSING_VIEW_SWITCH, 1},
                                                         {SurfaceObjectNames::SETTINGS_VIEW_SWITCH, 1},
                                                         {ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, 1},
                                                         {ParametricEQProtocol::MIX_ATTRIBUTES_NAME, 1},
                                                         {SurfaceObjectNames::TALK_ASSIGN_LEVEL_SWITCH, 1},
                                                         {ChannelMapperProtocol::OBJECT_NAME, 390},
                                                         {MainPAFLGainsProtocol::OBJECT_NAME, 10},
                                                         {ChannelSelectorProtocol::LITE_OBJECT_NAME, 75},
                                                         {SurfaceObjectNames::INSERT_IN_SWITCH, 1},
                                                         {SurfaceObjectNames::INSERT_IN_SWITCH_LED, 1},
                                                         {SurfaceObjectNames::INSERT_ASSIGNED_LED, 1},
                                                         {DiagnosticModeProtocol::OBJECT_NAME, 3},
                                                         {PreAmpOptionProtocol::OBJECT_NAME,
                                                          PreAmpOptionProtocol::NUMBER_OF_INPUTS},
                                                         {GlobalGainTrackingProtocol::OBJECT_NAME, 1},
                                                         {FXManagerProtocol::TAP_TEMPO_NAME, 2},
                                                         {RackObjectNames::GLOBAL_DIRECT_OUTPUTS, 5},
                                                         {MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, 8}})
            mOthers.emplace_back(new cListener(peer.first, peer.second));
        // The FX returns' equalisers the FX screen's insert panels link to.
        for (int unit = 1; unit <= 16; ++unit)
        {
            char name[64];
            std::snprintf(name, sizeof name, ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME, "", unit);
            mOthers.emplace_back(new cListener(name, 0x100));
        }
    }
    // Under the dispatch lock.
    void Clear()
    {
        mLEDs.clear();
        mSwitches.clear();
        mOthers.clear();
        mSoftRotaries.Clear();
        mSoftRotaryPageKeeper.reset();
    }
};

// "Surface Follow Pan Settings": the surface's mirror of the rack's follow-pan
// list. The bank switcher manager links the rack's "Follow Pan Settings"
// parameter 0x1000 to this object's 0x1000 with sync, so the list follows
// the rack's; the strips ask it whether a stereo mix's send pans follow the
// channels' main pans. Nobody is told of a change.
//
// Dispatch thread.
#pragma once

#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

class cSurfaceFollowPanSettings : public cFollowPanSettingsBase
{
public:
    static const char *const OBJECT_NAME; // "Surface Follow Pan Settings"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_SETTINGS = 0x1000;

    cSurfaceFollowPanSettings();
    ~cSurfaceFollowPanSettings() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    const tFollowPanSettings &GetFollowPanSettings() const { return mFollowPanSettings; }

private:
    tFollowPanSettings mFollowPanSettings;
};

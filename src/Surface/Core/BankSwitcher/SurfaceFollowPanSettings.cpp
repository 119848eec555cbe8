#include "Surface/Core/BankSwitcher/SurfaceFollowPanSettings.h"

const char *const cSurfaceFollowPanSettings::OBJECT_NAME = "Surface Follow Pan Settings";

cSurfaceFollowPanSettings::cSurfaceFollowPanSettings() : cFollowPanSettingsBase(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSurfaceFollowPanSettings::~cSurfaceFollowPanSettings() = default;

void cSurfaceFollowPanSettings::EntrypointMessage(cJTNetMessage &message)
{
    // A list of the wrong length is traced by the unpacking and leaves the
    // mirror as it was.
    if (message.mMethod == P_SETTINGS)
        UnpackJTNetMessage(mFollowPanSettings, message);
    else
        cFollowPanSettingsBase::EntrypointMessage(message);
}

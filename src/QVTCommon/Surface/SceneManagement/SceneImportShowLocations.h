// The show locations the scene import form offers to pick a show from, in
// the order its show selector lists them: a USB drive first, then the
// user's shows. Factory and internal shows hold no scenes to import.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <array>

constexpr std::array<eShowLocation, 2> SCENE_IMPORT_SHOW_LOCATIONS = {SHOW_LOCATION_USB, SHOW_LOCATION_USER};

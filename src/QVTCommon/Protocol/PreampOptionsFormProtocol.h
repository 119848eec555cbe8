// The names by which the touch screen's preamp page publishes its own net
// objects: the global preamp options (three parameters: set every input's
// flag, clear every flag, a gain tracking range) and the watcher of the
// selected input's preamp model mode (one parameter).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PreampOptionsFormProtocol
{
inline constexpr char GLOBAL_OPTION_NAME[] = "Global PreAmp Option";
constexpr UWORD GLOBAL_OPTION_PARAMETERS = 3;
constexpr UWORD P_DISABLE_ON_SURFACE = 0x1000; // linked to the manager's set-all method
constexpr UWORD P_ENABLE_ON_SURFACE = 0x1001;  // linked to its clear-all method
constexpr UWORD P_GAIN_TRACKING_RANGE = 0x1002;

inline constexpr char MODEL_WATCHER_NAME[] = "Input Preamp Model Mode Control";
constexpr UWORD MODEL_WATCHER_PARAMETERS = 1;
constexpr UWORD M_MODEL_MODE = 0x1000;
} // namespace PreampOptionsFormProtocol

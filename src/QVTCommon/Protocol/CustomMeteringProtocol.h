// The surface's custom metering manager, which keeps the user's custom
// meter pages; the editor mirrors its four parameters.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CustomMeteringProtocol
{
// The name is the object's, "Name" included.
inline constexpr char MANAGER_NAME[] = "Custom Metering Manager Name";
constexpr UWORD MANAGER_PARAMETERS = 4;
constexpr UWORD P_FIRST = PARAMETER_BASE + 0;
} // namespace CustomMeteringProtocol

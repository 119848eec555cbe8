// What kind of channel a processing point belongs to, as the listen (monitor)
// sources and the side-chain selects name it; the type is part of the
// monitor manager's wire contract.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"

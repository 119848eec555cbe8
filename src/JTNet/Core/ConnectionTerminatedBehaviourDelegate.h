#pragma once

#include "JTNet/Core/JTNetTypes.h"

// What the system builder does with its queued links when a link to another
// unit closes.
enum eConnectionTerminatedBehaviour
{
    CONNECTION_TERMINATED_DROP_UNIT_LINKS = 0, // drop the queued links that name that unit
    CONNECTION_TERMINATED_ABORT_ALL = 1,       // abort every queued link
};

// Implemented by whoever owns the links to the connected units (the remote
// connection manager); asked on the dispatch thread for every closed link.
class cConnectionTerminatedBehaviourDelegate
{
public:
    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) = 0;
};

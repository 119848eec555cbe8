// Small helpers shared by the control objects (switch, LED, meter,
// continuous controllers).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
class cNetObject;

// False, with a trace, when the payload is shorter than its format needs.
// Messages may come from another unit, so nothing is read before this.
bool ControlMessageHasLength(const cNetObject &object, const cJTNetMessage &message, UWORD minimumLength);

// Queues a parameter link with the system builder; traced and dropped when
// there is no builder or a name does not fit.
void QueueControlLink(const char *sourceName, UWORD sourceParameter, const char *destinationName,
                      UWORD destinationParameter, bool remove, bool sync, bool bidirectional);

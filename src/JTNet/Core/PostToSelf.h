// Posting a message to an object itself: a change made on another thread
// is handed to the object's own handler on the dispatch thread, which then
// informs the linked objects as for any received value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cNetObject;

// Any thread. Copies `length` bytes of `payload` (may be null for none).
void PostToSelf(const cNetObject &object, UWORD method, const UBYTE *payload, UWORD length);
// The same with a one-byte payload.
void PostByteToSelf(const cNetObject &object, UWORD method, UBYTE value);

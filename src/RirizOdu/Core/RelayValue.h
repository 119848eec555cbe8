// What the processing relays share: passing one value on as its own
// parameter while keeping the connection and source of the message it came
// in, so that whoever sent that message does not hear it back.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
class cNetObject;

// bytes: 1 (UBYTE) or 2 (UWORD).
void InformValueFrom(cNetObject &relay, const cJTNetMessage &origin, UWORD method, UWORD value, int bytes);

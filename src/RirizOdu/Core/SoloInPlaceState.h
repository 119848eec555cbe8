// Solo in place: one PAFL bus doubles as the solo bus; while a channel is
// soloed every channel that is not soloed and not solo-safe is muted. The
// console-wide state lives with the DCA levels and mutes; the mixers read it
// through this interface.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eSoloInPlaceState : UBYTE
{
    SOLO_IN_PLACE_OFF = 0,
    SOLO_IN_PLACE_ENABLED = 1, // armed, nothing soloed
    SOLO_IN_PLACE_SOLOING = 2
};

class cSoloInPlaceStateSource
{
  public:
    virtual ~cSoloInPlaceStateSource() = default;
    // Dispatch thread only; neither blocks.
    virtual eSoloInPlaceState GetSoloInPlaceState() const = 0;
    // The PAFL index (0..9) that solo in place uses.
    virtual UBYTE GetSoloInPlacePAFLIndex() const = 0;
};

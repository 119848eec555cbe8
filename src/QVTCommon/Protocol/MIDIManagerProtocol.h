// Parameters of the rack's "MIDI Manager" and "MIDI MMC Mediator" (their
// names are RackObjectNames::MIDI_MANAGER and MIDI_MMC_MEDIATOR), for the
// objects and every client that links to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MIDIManagerProtocol
{
// The manager: 0x1000 the MIDI channel, which also carries machine control
// out to the mediator; 0x1001 machine control in from it.
constexpr UWORD P_CHANNEL = 0x1000;
constexpr UWORD P_MMC_OUT = P_CHANNEL;
constexpr UWORD P_MMC_IN = 0x1001;

// The mediator: six settings from 0x1000, then machine control out and in.
constexpr UWORD MEDIATOR_NUMBER_OF_PARAMETERS = 8;
constexpr UWORD MEDIATOR_P_FIRST_SETTING = 0x1000;
constexpr UWORD MEDIATOR_P_LAST_SETTING = 0x1005;
constexpr UWORD MEDIATOR_P_MMC_OUT = 0x1006;
constexpr UWORD MEDIATOR_P_MMC_IN = 0x1007;
static_assert(MEDIATOR_P_MMC_IN - MEDIATOR_P_FIRST_SETTING + 1 == MEDIATOR_NUMBER_OF_PARAMETERS,
              "one parameter per number");
} // namespace MIDIManagerProtocol

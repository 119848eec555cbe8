#include "Surface/Core/SurfaceMIDIManager/SurfaceMIDIManager.h"

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "Surface/Core/MIDIStripMatcher/MasterMIDIStripMatcher.h"

// Its two overrides are the parsers' entries, which the base always calls;
// it has no hook of the base parser today.
cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(MIDIManagerProtocol::SURFACE_OBJECT_NAME, nullptr, MIDIManagerProtocol::BASE_NUMBER_OF_PARAMETERS,
                   MIDI_HOOKS_OVERRIDDEN_BY(cSurfaceMIDIManager)),
      mStripMatcher(MakeNetObject<cMasterMIDIStripMatcher>())
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager() = default;

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    mStripMatcher->ProcessByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(const cJTNetMessage &message)
{
    if (!IsDisabled())
    {
        const UBYTE *payload = message.GetDataBuffer();
        for (int i = 0; i < message.GetLength(); ++i)
            mStripMatcher->ProcessByte(payload[i]);
    }
    cMIDIManager::OffNodeMessage(message);
}

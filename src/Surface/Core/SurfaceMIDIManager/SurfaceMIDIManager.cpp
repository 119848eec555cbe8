#include "Surface/Core/SurfaceMIDIManager/SurfaceMIDIManager.h"

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(MIDIManagerProtocol::SURFACE_OBJECT_NAME, nullptr, MIDIManagerProtocol::BASE_NUMBER_OF_PARAMETERS,
                   NO_HOOKS)
{
}

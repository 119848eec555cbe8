/*
 * Passes construction and thread stopping on to the one cZKBox it owns and deletes.
 */
#include "RirizOdu/Core/Assembly/RackAssembly.h"

cRackAssembly::cRackAssembly(const sRackAssemblyPaths &paths, cStrondStatusManagerParent *parent)
    : mBox(std::make_unique<cZKBox>(paths, parent))
{
}

cRackAssembly::~cRackAssembly() = default;

void cRackAssembly::StopThreads()
{
    mBox->DestroyTCPMIDIServerThread();
}

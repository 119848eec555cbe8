// "Surface Scene Select": gathers the surface's scene keys (Go, Next,
// Previous, Store, Insert New, Update), the switch manager's Reset key, the
// scene soft keys and the Auto LED under fixed parameters and relays each
// change unchanged to the other listeners of the same parameter. The scene
// manager intermediate links to these parameters, so neither side needs the
// other's names. Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cSceneSelectNetObject : public cNetObject
{
public:
    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;
    cSceneSelectNetObject(const cSceneSelectNetObject &) = delete;
    cSceneSelectNetObject &operator=(const cSceneSelectNetObject &) = delete;

    void CreateAssignments();
    void EntrypointMessage(cJTNetMessage &message) override;
};

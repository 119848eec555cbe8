// "Home Key Manager": a press of the surface's Home switch (linked to
// parameter 0x1000) becomes one home command, a single byte 0 on parameter
// 0x1001, which the encoder function, east page and view selectors take as
// "first entry" and the two help switches as "off". A release does nothing.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

class cHomeKeyManager : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = SurfaceObjectNames::HOME_KEY_MANAGER;
    static constexpr UWORD NUMBER_OF_PARAMETERS = SurfaceObjectNames::HOME_KEY_MANAGER_NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_HOME_SWITCH = SurfaceObjectNames::HOME_KEY_SWITCH;
    static constexpr UWORD PARAM_HOME_COMMAND = SurfaceObjectNames::HOME_KEY_COMMAND;

    explicit cHomeKeyManager(const char *name = OBJECT_NAME);
    ~cHomeKeyManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void CreateAssignments();
    void HomeKeyPressed();
};

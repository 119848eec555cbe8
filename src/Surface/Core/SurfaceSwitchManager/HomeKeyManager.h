// "Home Key Manager": a press of the surface's Home switch (linked to
// parameter 0x1000) becomes one home command, a single byte 0 on parameter
// 0x1001, which the encoder function, east page and view selectors take as
// "first entry" and the two help switches as "off". A release does nothing.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cHomeKeyManager : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = "Home Key Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD PARAM_HOME_SWITCH = PARAMETER_BASE;
    static constexpr UWORD PARAM_HOME_COMMAND = PARAMETER_BASE + 1;

    explicit cHomeKeyManager(const char *name = OBJECT_NAME);
    ~cHomeKeyManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void CreateAssignments();
    void HomeKeyPressed();
};

#include "Surface/Core/SurfaceSwitchManager/HomeKeyManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"

namespace HomeKeyManagerDetail
{
constexpr const char *HOME_SWITCH = "Control Surface Home Switch";
// What the home command resets, in link order.
const char *const HOME_TARGETS[] = {
    "Control Surface Encoder Function Switch Manager",   "Control Surface Settings East Page Switch Manager",
    "Control Surface Processing East Page Switch Manager", "Control Surface View Switch Manager",
    "Control Surface Processing Help Switch",            "Control Surface Settings Help Switch",
};
} // namespace HomeKeyManagerDetail

cHomeKeyManager::cHomeKeyManager(const char *name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager() = default;

void cHomeKeyManager::CreateAssignments()
{
    using namespace HomeKeyManagerDetail;
    QueueControlLink(HOME_SWITCH, PARAMETER_BASE, GetName(), PARAM_HOME_SWITCH, false, false, false);
    for (const char *target : HOME_TARGETS)
        QueueControlLink(GetName(), PARAM_HOME_COMMAND, target, PARAMETER_BASE, false, false, false);
}

void cHomeKeyManager::HomeKeyPressed()
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(0, 0);
    Publish(PARAM_HOME_COMMAND, mInformMessage);
}

void cHomeKeyManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_HOME_SWITCH)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != 0)
        HomeKeyPressed();
}

/*
 * Turns a press of one switch into a reset of six other controls. The constructor queues one link
 * in from the switch and one link out to each target. After that a nonzero byte on the switch
 * parameter publishes the command once, and the links spread it. Nothing is remembered between
 * messages.
 */
#include "Surface/Core/SurfaceSwitchManager/HomeKeyManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"

namespace HomeKeyManagerDetail
{
// What the home command resets, in link order: the radio groups' selection
// and the help keys' state, both their 0x1000.
const char *const HOME_TARGETS[] = {
    SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER,
    SurfaceObjectNames::SETTINGS_EAST_PAGE_SWITCH_MANAGER,
    SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH_MANAGER,
    SurfaceObjectNames::VIEW_SWITCH_MANAGER,
    SurfaceObjectNames::PROCESSING_HELP_SWITCH,
    SurfaceObjectNames::SETTINGS_HELP_SWITCH,
};
// CreateAssignments links every target on SWITCH_VALUE, although the radio groups take the command
// as their selection. If the two numbers differed, the command would miss the groups, so the build
// stops instead.
static_assert(SurfaceObjectNames::RADIO_SELECTION == SurfaceObjectNames::SWITCH_VALUE,
              "one parameter resets the groups and the keys");
} // namespace HomeKeyManagerDetail

cHomeKeyManager::cHomeKeyManager(const char *name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager() = default;

void cHomeKeyManager::CreateAssignments()
{
    using namespace HomeKeyManagerDetail;
    // GetName() is used so that an object created under another name still links to itself.
    QueueControlLink(SurfaceObjectNames::HOME_SWITCH, SurfaceObjectNames::SWITCH_VALUE, GetName(), PARAM_HOME_SWITCH,
                     false, false, false);
    for (const char *target : HOME_TARGETS)
        QueueControlLink(GetName(), PARAM_HOME_COMMAND, target, SurfaceObjectNames::SWITCH_VALUE, false, false, false);
}

void cHomeKeyManager::HomeKeyPressed()
{
    // The command byte is 0 whatever nonzero value the switch sent.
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

/*
 * Arbitrates between mode switches by means of one list of held types, oldest first. The
 * constructor links each switch to its own parameter. An incoming byte is mapped from parameter to
 * type and then either dropped or applied to the list and passed on, after the held switches have
 * been released if the new one cannot join them. New listeners are answered from the same list, so
 * it is the single source of every reported state.
 */
#include "Surface/Core/SurfaceSwitchManager/SurfaceSwitchManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>

namespace SurfaceSwitchManagerDetail
{
struct sSwitchLink
{
    const char *mSwitch;
    // Handed on as the last argument of the link request.
    bool mBidirectional;
};
// In switch type order, 1 to 7.
const sSwitchLink SWITCH_LINKS[cSurfaceSwitchManager::NUMBER_OF_PARAMETERS] = {
    {SurfaceObjectNames::SETUP_SWITCH, true},
    {SurfaceObjectNames::LISTEN_SWITCH, true},
    {SurfaceObjectNames::COPY_SWITCH, false},
    {SurfaceObjectNames::PASTE_SWITCH, false},
    {SurfaceObjectNames::RESET_SWITCH, true},
    {SurfaceObjectNames::SAFES_SWITCH, false},
    {SurfaceObjectNames::FREEZE_IN_LAYERS_SWITCH, false},
};
} // namespace SurfaceSwitchManagerDetail

// SETUP is not listed because ParameterOf counts from it. The others hold only while the protocol
// numbers are consecutive: RESET is 5, so its parameter must be that of SETUP plus 4.
static_assert(
    cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::LISTEN) == SurfaceObjectNames::SWITCH_MANAGER_LISTEN &&
        cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::COPY) == SurfaceObjectNames::SWITCH_MANAGER_COPY &&
        cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::PASTE) == SurfaceObjectNames::SWITCH_MANAGER_PASTE &&
        cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::RESET) == SurfaceObjectNames::SWITCH_MANAGER_RESET &&
        cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::SAFES) == SurfaceObjectNames::SWITCH_MANAGER_SAFES &&
        cSurfaceSwitchManager::ParameterOf(cSurfaceSwitchManager::FREEZE_IN_LAYERS) ==
            SurfaceObjectNames::SWITCH_MANAGER_FREEZE_IN_LAYERS,
    "the switch types are the manager's parameters in order");

cSurfaceSwitchManager::cSurfaceSwitchManager(const char *name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager() = default;

void cSurfaceSwitchManager::CreateAssignments()
{
    using namespace SurfaceSwitchManagerDetail;
    // Row i belongs to type i + 1, so row 4 is Reset, type 5. Reordering the table alone would
    // wire a switch to another mode's parameter.
    for (UWORD i = 0; i < NUMBER_OF_PARAMETERS; ++i)
        QueueControlLink(SWITCH_LINKS[i].mSwitch, SurfaceObjectNames::SWITCH_VALUE, GetName(),
                         ParameterOf(eSurfaceSwitchType(i + 1)), false, false, SWITCH_LINKS[i].mBidirectional);
}

bool cSurfaceSwitchManager::CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const
{
    return std::find(mCurrentlyPressedSwitches.begin(), mCurrentlyPressedSwitches.end(), type) !=
           mCurrentlyPressedSwitches.end();
}

bool cSurfaceSwitchManager::SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const
{
    if (mCurrentlyPressedSwitches.empty())
        return true;
    // The rule depends on the order of presses. Safes after Reset is allowed, but Reset after
    // Safes is not. With Reset and Safes both held the size is 2, so Freeze In Layers is refused
    // too.
    return (type == SAFES || type == FREEZE_IN_LAYERS) && mCurrentlyPressedSwitches.size() == 1 &&
           mCurrentlyPressedSwitches.front() == RESET;
}

void cSurfaceSwitchManager::RemoveAll(eSurfaceSwitchType type)
{
    // std::remove only moves the kept entries forward, and erase then cuts off the tail. A type
    // that is not in the list leaves it unchanged.
    mCurrentlyPressedSwitches.erase(
        std::remove(mCurrentlyPressedSwitches.begin(), mCurrentlyPressedSwitches.end(), type),
        mCurrentlyPressedSwitches.end());
}

void cSurfaceSwitchManager::ReleaseCurrentSwitches()
{
    while (!mCurrentlyPressedSwitches.empty())
    {
        // The type is copied before the removal, because the list entry it came from is gone
        // afterwards. Removing it before publishing means the list already shows the switch as
        // released when its listeners hear 0. It also shortens the list in every round, so the
        // loop ends even for a type it cannot publish.
        const eSurfaceSwitchType type = mCurrentlyPressedSwitches.front();
        RemoveAll(type);
        if (type < SETUP || type > FREEZE_IN_LAYERS)
        {
            ERR_TRACE("Unhandled enum %d", int(type));
            continue;
        }
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(0, 0);
        Publish(ParameterOf(type), mInformMessage);
    }
}

void cSurfaceSwitchManager::HandleEntrypointMessage(cJTNetMessage &message, eSurfaceSwitchType type)
{
    const bool pressed = message.GetDataBufferUBYTE(0) != 0;
    if (!pressed)
    {
        // A switch that lost its place to a newer mode has already been reported as 0. When the
        // finger finally leaves it, its release ends here and is not reported twice.
        if (!CurrentlyPressedSwitchesContains(type))
            return;
        RemoveAll(type);
        InformOtherObjects(message);
        return;
    }
    // This must come before the rule below: a repeated press of Reset would otherwise be refused
    // by its own entry and release itself first.
    if (CurrentlyPressedSwitchesContains(type))
        return;
    // A mode that cannot combine with the held ones takes over from them.
    if (!SwitchIsAllowedWithCurrenlyPressedSwitches(type))
        ReleaseCurrentSwitches();
    // With Reset and Safes held, a press of Copy publishes 0 for Reset, then 0 for Safes, and only
    // then passes on the 1 for Copy, leaving Copy alone in the list.
    mCurrentlyPressedSwitches.push_back(type);
    InformOtherObjects(message);
}

void cSurfaceSwitchManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    // The range check above keeps the type within 1 to 7: PARAMETER_BASE + 4 gives 5, Reset.
    HandleEntrypointMessage(message, eSurfaceSwitchType(message.mMethod - PARAMETER_BASE + 1));
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The same mapping as for incoming messages. A listener that links while the switch is held
    // starts with 1.
    const auto type = eSurfaceSwitchType(sourceMethod - PARAMETER_BASE + 1);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(CurrentlyPressedSwitchesContains(type) ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

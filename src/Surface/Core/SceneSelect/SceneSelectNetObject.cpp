/*
 * Requests one parameter link for each row of LINKS while the object is being constructed, then
 * routes the messages that arrive. EntrypointMessage passes a message numbered within the key
 * range on to the other listeners and leaves the remaining ones to cNetObject. A link therefore
 * depends on its row here, and a relay on where the parameter's number falls in the protocol.
 */
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace SceneSelectDetail
{
namespace P = SceneManagerIntermediateProtocol;

// A surface control's parameter 0x1000 and the parameter it feeds here.
struct sSelectLink
{
    const char *mControl;
    UWORD mParameter;
    bool mBothWays;
    bool mOutgoing; // this object's parameter to the control
};
// Only the Reset row runs both ways and only the Auto LED row is outgoing. For an outgoing row
// CreateAssignments passes false itself and does not read mBothWays.
const sSelectLink LINKS[] = {
    {SurfaceObjectNames::NEXT_SWITCH, P::SELECT_NEXT, false, false},
    {SurfaceObjectNames::PREVIOUS_SWITCH, P::SELECT_PREVIOUS, false, false},
    {SurfaceObjectNames::GO_SWITCH, P::SELECT_GO, false, false},
    {SurfaceObjectNames::SWITCH_MANAGER, P::SELECT_RESET, true, false},
    {SurfaceObjectNames::STORE_SWITCH, P::SELECT_STORE, false, false},
    {SurfaceObjectNames::UPDATE_SWITCH, P::SELECT_UPDATE, false, false},
    {SurfaceObjectNames::INSERT_NEW_SWITCH, P::SELECT_INSERT_NEW, false, false},
    {SurfaceObjectNames::AUTO_LED, P::SELECT_AUTO_LED, false, true},
};
// CONTROL_PARAMETER stands for a key's value and for the LED's state alike, which holds only while
// the two numbers are equal.
static_assert(SurfaceObjectNames::SWITCH_VALUE == SurfaceObjectNames::LED_STATE, "keys and the LED alike");
constexpr UWORD CONTROL_PARAMETER = SurfaceObjectNames::SWITCH_VALUE;
constexpr UWORD SWITCH_MANAGER_RESET = SurfaceObjectNames::SWITCH_MANAGER_RESET;
} // namespace SceneSelectDetail

cSceneSelectNetObject::cSceneSelectNetObject()
    : cNetObject(SceneManagerIntermediateProtocol::SCENE_SELECT_NAME,
                 SceneManagerIntermediateProtocol::SCENE_SELECT_PARAMETERS)
{
    CreateAssignments();
}

cSceneSelectNetObject::~cSceneSelectNetObject() = default;

void cSceneSelectNetObject::CreateAssignments()
{
    using namespace SceneSelectDetail;
    for (const sSelectLink &link : LINKS)
    {
        // The Reset row names the switch manager and not a single switch, so it needs that
        // object's own parameter number.
        const UWORD control = link.mParameter == P::SELECT_RESET ? SWITCH_MANAGER_RESET : CONTROL_PARAMETER;
        if (link.mOutgoing)
            RequestParameterLink(GetName(), link.mParameter, link.mControl, control, false, false);
        else
            RequestParameterLink(link.mControl, control, GetName(), link.mParameter, false, link.mBothWays);
    }
}

void cSceneSelectNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // mMethod is compared with parameter numbers, so a parameter numbered between these two is
    // relayed as well. The early return keeps the base class from handling the message too.
    if (message.mMethod >= SceneManagerIntermediateProtocol::SELECT_GO &&
        message.mMethod <= SceneManagerIntermediateProtocol::SELECT_INSERT_NEW)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

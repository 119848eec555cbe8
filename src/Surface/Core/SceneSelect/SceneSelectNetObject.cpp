#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"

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
const sSelectLink LINKS[] = {
    {"Control Surface Next Switch", P::SELECT_NEXT, false, false},
    {"Control Surface Previous Switch", P::SELECT_PREVIOUS, false, false},
    {"Control Surface Go Switch", P::SELECT_GO, false, false},
    {"Surface Switch Manager", P::SELECT_RESET, true, false},
    {"Control Surface Store Switch", P::SELECT_STORE, false, false},
    {"Control Surface Update Switch", P::SELECT_UPDATE, false, false},
    {"Control Surface Insert New Switch", P::SELECT_INSERT_NEW, false, false},
    {"Control Surface Auto LED", P::SELECT_AUTO_LED, false, true},
};
constexpr UWORD CONTROL_PARAMETER = 0x1000;
constexpr UWORD SWITCH_MANAGER_RESET = 0x1004;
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
        const UWORD control = link.mParameter == P::SELECT_RESET ? SWITCH_MANAGER_RESET : CONTROL_PARAMETER;
        if (link.mOutgoing)
            RequestParameterLink(GetName(), link.mParameter, link.mControl, control, false, false);
        else
            RequestParameterLink(link.mControl, control, GetName(), link.mParameter, false, link.mBothWays);
    }
}

void cSceneSelectNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod >= SceneManagerIntermediateProtocol::SELECT_GO &&
        message.mMethod <= SceneManagerIntermediateProtocol::SELECT_INSERT_NEW)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

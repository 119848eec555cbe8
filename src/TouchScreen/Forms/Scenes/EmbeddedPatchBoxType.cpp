/*
 * Maps discovery texts to unit families and gives the range of scene numbers of each family, as
 * plain lookups that keep no state.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedPatchBoxType.h"

#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

namespace EmbeddedPatchBoxTypeDetail
{
struct sFamily
{
    const char *mFindText;
    eBoxType mType;
};
// BOX_TYPE_LOCAL has no entry, so OfFindText never returns it; the loop searcher's GetBoxType
// settles that case by name beforehand.
const sFamily FAMILIES[] = {{UnitFindProtocol::KELVO73_FIND_STRING, BOX_TYPE_KELVO73},
                            {UnitFindProtocol::ORQ_VEMO_STAGEBOX_FIND_STRING, BOX_TYPE_ORQ_VEMO},
                            {UnitFindProtocol::VYM_FIND_STRING, BOX_TYPE_VYM},
                            {UnitFindProtocol::RACK_FIND_STRING, BOX_TYPE_QVT},
                            {UnitFindProtocol::DODEVE_FIND_STRING, BOX_TYPE_DODEVE},
                            {UnitFindProtocol::FERROBEL_FIND_STRING, BOX_TYPE_FERROBEL}};
} // namespace EmbeddedPatchBoxTypeDetail

eBoxType EmbeddedPatchBoxType::OfFindText(const std::string &findText)
{
    for (const auto &family : EmbeddedPatchBoxTypeDetail::FAMILIES)
        if (findText == family.mFindText)
            return family.mType;
    return BOX_TYPE_NOT_FOUND;
}

UWORD EmbeddedPatchBoxType::LastScene(eBoxType type)
{
    // There is no default, so a compiler that checks switches over enums can point out a family
    // added without a range.
    switch (type)
    {
    case BOX_TYPE_KELVO73:
    case BOX_TYPE_ORQ_VEMO: return 249;
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_VYM:
    case BOX_TYPE_QVT:
    case BOX_TYPE_DODEVE:
    case BOX_TYPE_FERROBEL: return 499;
    case BOX_TYPE_NOT_FOUND: break;
    }
    return 0;
}

bool EmbeddedPatchBoxType::ValidateSceneNumber(eBoxType type, UWORD scene)
{
    // The type is tested on its own because LastScene answers 0 for BOX_TYPE_NOT_FOUND, which
    // would let scene 0 pass. For BOX_TYPE_KELVO73, 249 passes and 250 does not.
    return type != BOX_TYPE_NOT_FOUND && scene <= LastScene(type);
}

bool EmbeddedPatchBoxType::IsLocalUnitName(const std::string &name)
{
    return name == SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT || name == MY_UNIT_ENTRY;
}

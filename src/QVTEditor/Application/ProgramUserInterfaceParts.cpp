#include "QVTEditor/Application/ProgramUserInterfaceParts.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

void InstallProgramUserInterfaceParts()
{
    using H = cUIManagerHolder;
    // The image caches of the processing and FX screens, made and rebuilt
    // with the holder's others.
    H::SetHeldObjectFactory(H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; });
    H::SetHeldObjectFactory(H::HELD_COMP_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cCompImages; });
    H::SetHeldObjectFactory(H::HELD_GATE_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cGateImages; });
    H::SetHeldObjectFactory(H::HELD_DYNAMICS_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; });
    H::SetHeldObjectFactory(H::HELD_PREAMP_MODEL_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cPreampModelImages; });
    H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cNEQImages; });
    cProjectUIUtility::InstallInUIManagerHolder();
}

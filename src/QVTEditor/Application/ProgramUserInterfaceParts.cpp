#include "QVTEditor/Application/ProgramUserInterfaceParts.h"

#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

void InstallProgramUserInterfaceParts()
{
    using H = cUIManagerHolder;
    // The image caches of the processing and FX screens and the knobs of
    // every screen, made and rebuilt with the holder's others.
    H::SetHeldObjectFactory(H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; });
    // The resource images load with the holder's first caches, here on the
    // GUI thread, rather than under whichever painter first asks for one;
    // later rebuilds find them loaded and keep them.
    H::SetHeldObjectFactory(H::HELD_ROTARY_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
        cImageManager::Instance();
        return new cRotaryImages;
    });
    H::SetHeldObjectFactory(H::HELD_COMP_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cCompImages; });
    H::SetHeldObjectFactory(H::HELD_GATE_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cGateImages; });
    H::SetHeldObjectFactory(H::HELD_DYNAMICS_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; });
    H::SetHeldObjectFactory(H::HELD_PREAMP_MODEL_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cPreampModelImages; });
    H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cNEQImages; });
    H::SetHeldObjectFactory(H::HELD_AMM_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cAMMImages; });
    H::SetHeldObjectFactory(H::HELD_RF_DEVICE_MANUFACTURER_IMAGES,
                            [](const H::sHeldObjectContext &) -> QObject * { return new cRFDeviceManufacturerImages; });
    cProjectUIUtility::InstallInUIManagerHolder();

    // The IP controllers' mirrors of the controller being edited and of the
    // holders' slots, on the rack and on the surface. Made where the holder
    // holds the dispatch lock.
    H::SetHeldObjectFactory(H::HELD_SURFACE_IPCTLR_UI_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
        sIPCtlrUIManagerParts parts;
        parts.mPrefix = c.mSurfacePrefix;
        parts.mSurfacePAFLNumber = c.mSurface != nullptr ? c.mSurface->GetPAFLNumber() : UBYTE(0);
        parts.mMakeSurfacePAFLDriver = [](const char *name) -> cSwitchBaseDriver * {
            return new cSwitchWidgetDriver(name, nullptr, nullptr);
        };
        return new cIPCtlrUIManager(IPCtlrUIManagerProtocol::SURFACE_OBJECT_NAME, false, parts);
    });
    H::SetHeldObjectFactory(H::HELD_RACK_IPCTLR_UI_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
        sIPCtlrUIManagerParts parts;
        parts.mPrefix = c.mRackPrefix;
        return new cIPCtlrUIManager(IPCtlrUIManagerProtocol::RACK_OBJECT_NAME, true, parts);
    });
    H::SetHeldObjectFactory(H::HELD_RACK_IPCTLR_STATUS_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
        const std::string holder = c.mRackPrefix + IPControllerHolderProtocol::RACK_HOLDER_NAME;
        return new cIPCtlrStatusManager(IPCtlrUIStatusProtocol::RACK_OBJECT_NAME, holder.c_str());
    });
    H::SetHeldObjectFactory(H::HELD_SURFACE_IPCTLR_STATUS_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
        const std::string holder = c.mSurfacePrefix + IPControllerHolderProtocol::SURFACE_HOLDER_NAME;
        return new cIPCtlrStatusManager(IPCtlrUIStatusProtocol::SURFACE_OBJECT_NAME, holder.c_str());
    });
}

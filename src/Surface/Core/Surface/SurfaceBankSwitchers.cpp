// The surface's "Bank Switcher Manager" and its three bank switchers, made
// once the rack has answered, on the surface's strips, displays and store.
#include "Surface/Core/Surface/Surface.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/RegistryRouter.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/Surface/SurfacePlaceholders.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <algorithm>
#include <map>

namespace SurfaceBankSwitchersDetail
{
// A panel control the banks link to, standing in until a board driver
// makes it: it takes every value it is told and keeps none.
class cBankControlStandIn : public cNetObject
{
public:
    cBankControlStandIn(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};
} // namespace SurfaceBankSwitchersDetail

void cSurface::CreateBankSwitcherManager(const std::string &rackPrefix)
{
    cBankSwitcherManager::sSetup setup;
    setup.mStorage = mStorage.get();
    setup.mChannels = mSurfaceChannels.get();
    setup.mHardware = mHardwareDiscovery.get();
    for (const auto &display : mDisplayDrivers)
        setup.mDisplays.push_back(display.get());
    // The strips light their backlights and peak LEDs on the switch and LED
    // board, which outlives the bank switcher manager.
    setup.mLEDs = mSwitchLEDDriver.get();
    setup.mRackPrefix = rackPrefix;
    setup.mMixerConfiguration = [this] { return *mMixerConfiguration; };
    setup.mPermission = [this](int permission) {
        const cSurfaceUserIdentification *users = GetUserIdentification();
        return users != nullptr && users->GetCurrentUserPermission(eUserPermissions(permission));
    };
    setup.mPermissionBlocked = [this] {
        if (cSurfaceUserIdentification *users = GetUserIdentification())
            users->PermissionBlocked();
    };
    auto manager = MakeNetObject<cBankSwitcherManager>(setup);
    manager->InitialEnquiryComplete();
    // The panel controls the banks link to and no board driver has made
    // stand in as service objects, wide enough for every parameter linked.
    std::map<std::string, UWORD> controls;
    for (const sBankLink &link : manager->GetAssignments())
    {
        const std::pair<const std::string *, UWORD> ends[] = {{&link.mSource, link.mSourceParameter},
                                                              {&link.mDestination, link.mDestinationParameter}};
        for (const auto &end : ends)
            // The channel selector lite (the GEQ bands' peer) is the
            // surface's own object, made once the rack has answered.
            if (end.first->rfind("Control Surface", 0) == 0 &&
                *end.first != OBJECT_TABLE[OBJ_CHANNEL_SELECTOR_LITE].mName)
            {
                UWORD &count = controls[*end.first];
                count = std::max<UWORD>(count, UWORD(end.second - 0x1000 + 1));
            }
    }
    for (const auto &control : controls)
        if (gRegistryRouter->FindObjectByName(control.first.c_str()) == nullptr)
            mControlPlaceholders.push_back(MakeNetObject<SurfaceBankSwitchersDetail::cBankControlStandIn>(
                control.first.c_str(), std::max<UWORD>(control.second, 8)));
    mObjects[OBJ_BANK_SWITCHER_MANAGER] = std::move(manager);
}

cBankSwitcherManager *cSurface::GetBankSwitcherManager() const
{
    return static_cast<cBankSwitcherManager *>(mObjects[OBJ_BANK_SWITCHER_MANAGER].get());
}

// The surface's "Bank Switcher Manager" and its three bank switchers, made
// once the rack has answered, on the surface's strips, displays and store.
#include "Surface/Core/Surface/Surface.h"

#include "Constants/UserPermissionTexts.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/StripDisplay/DisplayADriver.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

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
    // The strips made below link their PAFL keys to the number the manager
    // stored, the one its own PAFL links use.
    mSurfaceChannels->PAFLNumberChanged(manager->GetPAFLNumber());
    // The MIDI strips' regions follow the bank switchers'.
    cStripMIDIController::TakeStores(*mSurfaceChannels, *mStorage);
    manager->InitialEnquiryComplete();
    mObjects[OBJ_BANK_SWITCHER_MANAGER] = std::move(manager);
}

cBankSwitcherManager *cSurface::GetBankSwitcherManager() const
{
    return static_cast<cBankSwitcherManager *>(mObjects[OBJ_BANK_SWITCHER_MANAGER].get());
}

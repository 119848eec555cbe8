// A running core with one surface model's switch and LED board, its
// diagnostic mode manager and a simulated panel over its image.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedSwitchLEDPanel.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <memory>

// Builds a switch and LED board for one unit type, with the diagnostic manager it needs and a
// simulated panel on top, and takes them down in reverse order under the lock. A core must already
// be running, so tests declare theirs first. Board, Panel and Key hand out references without
// locking, while Byte and Object take the lock themselves.
class cSwitchLEDBoardFixture
{
public:
    explicit cSwitchLEDBoardFixture(eUnitType type)
    {
        // Must come before the board is made, because IsKXLSurface is asked during its
        // construction.
        mHardware.SetUnitType(type);
        cSyscallPollLocker lock;
        mDiagnostics = MakeNetObject<cDiagnosticModeManager>(mHardware);
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(mHardware, nullptr, mHardware.IsKXLSurface(),
                                                       mDiagnostics.get());
        mPanel = std::make_unique<cSimulatedSwitchLEDPanel>(*mBoard);
    }
    ~cSwitchLEDBoardFixture()
    {
        cSyscallPollLocker lock;
        // Reset by hand because the members' own destructors run only after this body has released
        // the lock.
        mPanel.reset();
        mBoard.reset();
        mDiagnostics.reset();
    }
    cSwitchLEDBoardFixture(const cSwitchLEDBoardFixture &) = delete;
    cSwitchLEDBoardFixture &operator=(const cSwitchLEDBoardFixture &) = delete;

    cSwitchLEDUSBDriver &Board() { return *mBoard; }
    cSimulatedSwitchLEDPanel &Panel() { return *mPanel; }
    cDiagnosticModeManager &Diagnostics() { return *mDiagnostics; }
    cSwitchDriver &Key(const std::string &name)
    {
        cSwitchDriver *key = mBoard->FindSwitch(name);
        EXPECT_NE(key, nullptr) << name;
        return *key;
    }
    UBYTE Byte(int address) const
    {
        cSyscallPollLocker lock;
        return mBoard->GetImage()[address];
    }
    // The object's net object, by name, in the router.
    static cNetObject *Object(const std::string &name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str());
    }
    // Takes the panel and board down early but keeps the diagnostic manager. Board, Panel, Key and
    // Byte must not be used afterwards; the destructor can still run, as resetting an empty
    // pointer does nothing.
    void Reset()
    {
        cSyscallPollLocker lock;
        mPanel.reset();
        mBoard.reset();
    }

private:
    cSurfaceHardwareDiscoveryBase mHardware;
    tNetObjectPtr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    std::unique_ptr<cSimulatedSwitchLEDPanel> mPanel;
};

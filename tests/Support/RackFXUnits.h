// The rack's sixteen FX units ("FX Manager 01" to "16"), the global tap
// tempo and the monitor manager whose listen sources the units link, in the
// test's process, as the rack makes them but without DSPs, FPGAs or mixers,
// their store in a temporary folder: for tests of
// user-interface objects that link to them by name. It needs a running core
// for as long as it lives and takes the dispatch lock itself.
// Header-only.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/MonitorManagerDrv.h"

#include <QTemporaryDir>

#include <array>
#include <memory>

class cRackFXUnits
{
public:
    cRackFXUnits()
    {
        cSyscallPollLocker lock;
        // Aligned as the rack's: the units' fields rely on it.
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + QStringLiteral("/Audio Core SRAM"), cNonVolatileStorageManager::RACK_STORE_SIZE, false,
            true);
        mTapTempo = MakeNetObject<cFXGlobalTapTempo>(nullptr, FXManagerProtocol::TAP_TEMPO_NAME, *mStorage);
        mMonitor = std::make_unique<cMonitorManagerDriver>(cMonitorManagerDriver::sTargets());
        for (size_t fx = 0; fx < mUnits.size(); ++fx)
            mUnits[fx] = std::make_unique<cFXManagerDriver>(nullptr, UBYTE(fx), mTapTempo.get(), *mStorage,
                                                            mMonitor->GetMonitorManager());
    }
    ~cRackFXUnits()
    {
        cSyscallPollLocker lock;
        for (std::unique_ptr<cFXManagerDriver> &unit : mUnits)
            unit.reset();
        mMonitor.reset();
        mTapTempo.reset();
        mStorage.reset();
    }
    cRackFXUnits(const cRackFXUnits &) = delete;
    cRackFXUnits &operator=(const cRackFXUnits &) = delete;

private:
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFXGlobalTapTempo> mTapTempo;
    std::unique_ptr<cMonitorManagerDriver> mMonitor;
    std::array<std::unique_ptr<cFXManagerDriver>, FXManagerProtocol::NUMBER_OF_FX_UNITS> mUnits;
};

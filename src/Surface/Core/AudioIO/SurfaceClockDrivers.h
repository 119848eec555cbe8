// The surface's clocks, which follow the rack's choices: "Surface Clock
// Source Sync" hears the rack's "Audio Clock Source" and its driver turns
// it into the surface's frame-sync selection (only when the surface is the
// main surface on the link) and polls the surface PLL (pin 24 shows the
// lock; "Surface PLL Locked" is the lock's switch); "Surface Word Clock
// Out Sync" hears the rack's "Word Clock Out" and its driver keeps the
// surface's word clock selection.
//
// Create and delete under the dispatch lock; dispatch thread, but for the
// link's service, which may take the frame-sync selection elsewhere.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/USBManager.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

class cSurfaceClockSourceSelectorDriver;
class cSurfaceWordClockOutSelectorDriver;

// A one-parameter object that hands each value it hears to its driver.
class cSurfaceClockFollower : public cNetObject
{
public:
    using tFollow = std::function<void(UBYTE value)>;
    // Queues the link from the rack's object (prefix + name), synced.
    cSurfaceClockFollower(const char *name, const std::string &rackSource, tFollow follow);
    ~cSurfaceClockFollower() override;
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    tFollow mFollow;
};

class cSurfacePLLStatusDriver : public cSwitchBaseDriver
{
public:
    cSurfacePLLStatusDriver() : cSwitchBaseDriver(ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME, true) {}
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }

private:
    UBYTE mValue = 1;
};

class cSurfaceClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 20;
    static constexpr UBYTE PLL_LOCKED_PIN = 24;
    static const char *const SYNC_NAME; // "Surface Clock Source Sync"

    cSurfaceClockSourceSelectorDriver(cUSBManager *link, int zorvaneConnection, const std::string &rackPrefix);
    ~cSurfaceClockSourceSelectorDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    void SetClkConfigByte(int source);
    void NewZorvaneId(int connection);
    // Whether the PLL reads locked; drives pin 24 to match.
    bool GetPLLLocked();
    UBYTE GetFrameSyncSelection() const;

private:
    void SetFSyncSel();

    mutable std::recursive_mutex mLock;
    std::unique_ptr<cSurfaceClockFollower> mSync;
    std::unique_ptr<cSurfacePLLStatusDriver> mPLLStatusDriver;
    int mClockSource = 0;
    int mZorvaneConnection;
    UBYTE mFrameSyncSelection = 0;
    bool mSelectionPending = false;
    bool mPLLRead = false;
    int mPLLStatus = 0;
};

class cSurfaceWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 20;
    static const char *const SYNC_NAME; // "Surface Word Clock Out Sync"

    cSurfaceWordClockOutSelectorDriver(cUSBManager *link, const std::string &rackPrefix);
    ~cSurfaceWordClockOutSelectorDriver() override;

    bool USBSetup() override;
    void SetWordClkOutConfigByte(int rate);
    UBYTE GetSelection() const { return mSelection; }

private:
    std::unique_ptr<cSurfaceClockFollower> mSync;
    bool mSelectionPending = false;
    UBYTE mSelection = 0;
};

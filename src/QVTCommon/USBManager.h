// The board link: one character device file through which every hardware
// board of the rack or the surface is reached, shared by the drivers that
// talk to that board. Drivers register under an order of service and a kick
// period; on every tick the manager counts the periods down, marks the
// drivers whose period ran out and serves them: each driver in turn may make
// one transfer, and after every transfer the scan starts again from the
// first driver.
//
// This program opens no board: the manager has no stream, reports the board
// version "No Device", and every transfer and port-pin write is skipped.
// Drivers are still created and registered and keep their state, so the
// rack and surface software runs without hardware. The port-pin requests
// are kept so that the start-up and shut-down order can be seen.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class cUSBDriverBase;

class cUSBManager
{
public:
    static constexpr int MAX_DRIVERS = 64;
    static constexpr UBYTE FREE_ORDER = 255;
    // Hears every port-pin request of every link, with the link's device
    // name, on the requesting thread; it outlives the links it hears, so a
    // shut-down order can be followed to the end. An empty one removes it.
    using tPortPinObserver = std::function<void(const char *device, UBYTE pin, bool state)>;
    static void SetPortPinObserver(tPortPinObserver observer);

    // `device` null names the link "Dummy". `version` is the interface
    // version the creator expects; no board answers, so it is not consulted.
    cUSBManager(const char *device, const char *version);
    virtual ~cUSBManager();
    cUSBManager(const cUSBManager &) = delete;
    cUSBManager &operator=(const cUSBManager &) = delete;

    // Registers a driver in order of service; drivers of equal order are
    // served in the order they registered. A full table is traced and the
    // driver stays unregistered.
    void AddDriver(cUSBDriverBase *driver, UBYTE order, UBYTE period);
    void RemoveDriver(cUSBDriverBase *driver);
    // Serves the drivers until none has work; nothing without a stream.
    void USBStart();
    // Counts the kick periods down, marks the drivers whose period ran out,
    // then serves the link. Dispatch thread.
    void KickerTick();
    void SetHardwareOffline(bool offline);
    bool IsHardwareOffline() const { return mHardwareOffline; }

    void USBSetPortPin(UBYTE pin, bool state);
    bool USBGetPortPin(UBYTE pin) const;

    const char *GetDeviceName() const { return mDeviceName; }
    // The board's version text; "No Device" while no board is open.
    const char *GetVersionString() const { return mVersionString; }
    // True when the board could not be reached; nothing sets it here.
    bool IsDeviceMissing() const { return mDeviceMissing; }
    // True when a board's device file is open.
    bool HasDevice() const { return false; }

    int GetNumberOfDrivers() const { return mNumberOfDrivers; }
    // The driver in table entry `index`, or null when the entry is free.
    cUSBDriverBase *GetDriver(int index) const;
    UBYTE GetDriverOrder(int index) const;
    // Every port-pin request since construction, in order: (pin, state).
    std::vector<std::pair<UBYTE, bool>> GetPortPinRequests() const;

private:
    struct sUSBDriverEntry
    {
        cUSBDriverBase *mDriver = nullptr;
        UBYTE mOrder = FREE_ORDER;
        UBYTE mPeriod = 0;
        UBYTE mCountdown = 0;
    };

    char mDeviceName[256] = {};
    char mVersionString[16] = {};
    bool mDeviceMissing = false;
    bool mHardwareOffline = false;
    sUSBDriverEntry mDriverTable[MAX_DRIVERS];
    UBYTE mNumberOfDrivers = 0;
    mutable std::recursive_mutex mLock;
    std::vector<std::pair<UBYTE, bool>> mPortPinRequests;
};

// Base of every driver that talks over a board link.
class cUSBDriverBase
{
public:
    // `manager` may be null: registration, removal and starting then do
    // nothing. Construction does not register the driver.
    explicit cUSBDriverBase(cUSBManager *manager);
    virtual ~cUSBDriverBase();
    cUSBDriverBase(const cUSBDriverBase &) = delete;
    cUSBDriverBase &operator=(const cUSBDriverBase &) = delete;

    virtual void SetOffline(bool offline) { mOffline = offline; }
    // Prepares and makes one transfer when the driver has work; true when a
    // transfer was made and its reply must be taken.
    virtual bool USBSetup() = 0;
    virtual void USBReturn() {}

    void AddDriver(UBYTE order, UBYTE period);
    void RemoveDriver();
    void USBStart();

    cUSBManager *GetUSBManager() const { return mUSBManager; }
    bool IsOffline() const { return mOffline; }
    bool IsKicked() const { return mKick; }

protected:
    // Consumes the kick the manager set when the period ran out.
    bool TakeKick()
    {
        const bool kicked = mKick;
        mKick = false;
        return kicked;
    }

private:
    friend class cUSBManager;

    cUSBManager *mUSBManager;
    bool mKick = false;
    bool mOffline = false;
};

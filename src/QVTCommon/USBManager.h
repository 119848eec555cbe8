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
//
// Whatever stands in for a board does so through cBoardStream: a board
// opener, when one is set, is asked for the stream of each link as the link
// is created.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class cUSBDriverBase;

// The byte stream of one board: records go out whole, replies are read by
// the number of bytes the request implies.
class cBoardStream
{
public:
    virtual ~cBoardStream() = default;
    // The number of bytes written.
    virtual int Write(const UBYTE *data, int length) = 0;
    // The number of bytes read, at most `length`.
    virtual int Read(UBYTE *data, int length) = 0;
    virtual bool Flush() = 0;
    virtual bool GetPinState(UBYTE pin) const = 0;
    // The interface version text the board reports.
    virtual const char *GetVersion() const = 0;
};
using tBoardStreamPtr = std::shared_ptr<cBoardStream>;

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
    // Opens the board of a device file: its stream, or null with `missing`
    // false for no board at all (this program's case), or null with
    // `missing` true for a board that is there but cannot be reached.
    // An empty one removes it.
    using tBoardOpener = std::function<tBoardStreamPtr(const char *device, bool &missing)>;
    static void SetBoardOpener(tBoardOpener opener);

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
    // True when the board could not be reached; the creator then skips the
    // board's drivers.
    bool IsDeviceMissing() const { return mDeviceMissing; }
    // True when a board's device file is open.
    bool HasDevice() const { return mFile != nullptr; }
    const tBoardStreamPtr &GetStream() const { return mFile; }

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
    tBoardStreamPtr mFile;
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
    bool IsKicked() const { return mKick.load(); }

protected:
    // Consumes the kick the manager set when the period ran out. The tick
    // sets it on the dispatch thread while a service may run elsewhere.
    bool TakeKick() { return mKick.exchange(false); }
    // Asks for a service without waiting for the period, as a driver with
    // work from its first pass does.
    void RaiseKick() { mKick.store(true); }
    // The link's stream, copied at construction; null without a board, and
    // then every transfer is skipped.
    const tBoardStreamPtr &GetFile() const { return mFile; }

private:
    friend class cUSBManager;

    tBoardStreamPtr mFile;
    cUSBManager *mUSBManager;
    std::atomic<bool> mKick{false};
    bool mOffline = false;
};

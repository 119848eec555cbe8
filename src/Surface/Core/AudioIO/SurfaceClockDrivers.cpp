/*
 * Carries the rack's clock choices to the surface. A follower object receives a one-byte value
 * over a parameter link and calls back into the driver that owns it, which turns the value into a
 * hardware selection and marks it pending. The USB service then collects that mark through
 * USBSetup. The clock source driver also polls the PLL, with a request in USBSetup and the answer
 * in USBReturn, and guards its source, connection and selection with a recursive mutex.
 */
#include "Surface/Core/AudioIO/SurfaceClockDrivers.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ClockHardware.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"

#include <utility>

// The callback is stored before the link is requested, so it is in place for the first value that
// arrives.
cSurfaceClockFollower::cSurfaceClockFollower(const char *name, const std::string &rackSource, tFollow follow)
    : cNetObject(name, 1)
    , mFollow(std::move(follow))
{
    RequestParameterLink(rackSource, PARAMETER_BASE, name, PARAMETER_BASE, true, false);
}

// Unregisters while mFollow still exists, before the members are destroyed, so that a message is
// not handed to a callback that is gone.
cSurfaceClockFollower::~cSurfaceClockFollower()
{
    cSyscallPollLocker lock;
    Unregister();
}

// Takes only the linked parameter itself; other methods go to the base class.
void cSurfaceClockFollower::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An empty message is traced and dropped before byte 0 is read, and the driver keeps its last
    // value.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: value missing", GetName());
        return;
    }
    mFollow(message.GetDataBufferUBYTE(0));
}

// ------------------------------------------------------------ clock source

const char *const cSurfaceClockSourceSelectorDriver::SYNC_NAME = "Surface Clock Source Sync";

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager *link, int zorvaneConnection,
                                                                     const std::string &rackPrefix)
    : cUSBDriverBase(link)
    , mZorvaneConnection(zorvaneConnection)
{
    // The callback captures this driver, so the follower must not outlive it; the destructor
    // resets it explicitly.
    mSync = std::make_unique<cSurfaceClockFollower>(SYNC_NAME, rackPrefix + ClockSourceProtocol::RACK_SOURCE_NAME,
                                                    [this](UBYTE source) { SetClkConfigByte(source); });
    mPLLStatusDriver = std::make_unique<cSurfacePLLStatusDriver>();
    // Last, because the USB service may call USBSetup once the driver is added.
    AddDriver(USB_ORDER, USB_PERIOD);
}

cSurfaceClockSourceSelectorDriver::~cSurfaceClockSourceSelectorDriver()
{
    // Leaves the USB service first, so that it does not call a driver whose parts are already
    // going.
    RemoveDriver();
    mPLLStatusDriver.reset();
    mSync.reset();
}

// Stores the source even when the connection lets it have no effect, so a later NewZorvaneId(1)
// applies the rack's latest choice without hearing it again. The lock is taken again inside
// SetFSyncSel, which the recursive mutex allows.
void cSurfaceClockSourceSelectorDriver::SetClkConfigByte(int source)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mClockSource = source;
    SetFSyncSel();
}

void cSurfaceClockSourceSelectorDriver::NewZorvaneId(int connection)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mZorvaneConnection = connection;
    SetFSyncSel();
}

// Works out the selection from the stored source and connection, so either may change first. With
// connection 1, source 11 gives 5 and source 13 gives 4; source 14 lies past the table, is traced
// and gives 0. With another connection the result is 0 whatever the source.
void cSurfaceClockSourceSelectorDriver::SetFSyncSel()
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // Only the main surface on the link takes its clock from the choice.
    static const UBYTE SELECTIONS[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 3, 4};
    UBYTE selection = 0;
    if (mZorvaneConnection == 1)
    {
        if (mClockSource >= 0 && mClockSource < int(sizeof(SELECTIONS)))
            selection = SELECTIONS[mClockSource];
        else
            ERR_TRACE("Unhandled eSurfaceSyncSource");
    }
    mFrameSyncSelection = selection;
    // Set on each call, even when the selection comes out the same.
    mSelectionPending = true;
}

UBYTE cSurfaceClockSourceSelectorDriver::GetFrameSyncSelection() const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mFrameSyncSelection;
}

// Answers from the status of the last completed poll and does not start a new one. Each call also
// sets the pin when there is a USB manager.
bool cSurfaceClockSourceSelectorDriver::GetPLLLocked()
{
    const bool locked = mPLLStatus == ClockHardware::PLL_LOCKED;
    if (cUSBManager *link = GetUSBManager())
        link->USBSetPortPin(PLL_LOCKED_PIN, locked);
    return locked;
}

bool cSurfaceClockSourceSelectorDriver::USBSetup()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // A pending selection is dealt with before the PLL poll and ends this call. The kick is
        // not taken, so the poll is left for a later call.
        if (mSelectionPending)
        {
            // The frame-sync record of the hardware is not written here.
            mSelectionPending = false;
            return true;
        }
    }
    if (!TakeKick())
        return false;
    // Tells USBReturn that the answer belongs to a PLL request.
    mPLLRead = true;
    ClockHardware::WritePLLRequest(GetFile());
    return true;
}

void cSurfaceClockSourceSelectorDriver::USBReturn()
{
    // Without a PLL request there is no status in the file to read. Clearing the flag makes each
    // request count for one answer, and mPLLStatus keeps its value in between.
    if (!mPLLRead)
        return;
    mPLLRead = false;
    ClockHardware::ReadPLLStatus(GetFile(), mPLLStatus);
}

// ------------------------------------------------------------ word clock

const char *const cSurfaceWordClockOutSelectorDriver::SYNC_NAME = "Surface Word Clock Out Sync";

// Same order as the clock source driver: the follower first, then the USB service.
cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager *link,
                                                                       const std::string &rackPrefix)
    : cUSBDriverBase(link)
{
    mSync =
        std::make_unique<cSurfaceClockFollower>(SYNC_NAME, rackPrefix + WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME,
                                                [this](UBYTE rate) { SetWordClkOutConfigByte(rate); });
    AddDriver(USB_ORDER, USB_PERIOD);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    RemoveDriver();
    mSync.reset();
}

// The selection is worked out at once, so GetSelection gives the new value before the USB service
// has run.
void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(int rate)
{
    mSelection = ClockHardware::WordClockOutSelection(rate);
    mSelectionPending = true;
}

// Reports a change once and clears the mark. Two rates heard between two calls give a single true,
// with the later selection in place.
bool cSurfaceWordClockOutSelectorDriver::USBSetup()
{
    const bool pending = mSelectionPending;
    mSelectionPending = false;
    return pending;
}

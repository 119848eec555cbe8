#include "QVTCommon/USBManager.h"

#include "JTNet/Core/Trace.h"

#include <cerrno>
#include <cstring>

namespace USBManagerDetail
{
std::mutex gObserverMutex;
cUSBManager::tPortPinObserver gObserver;
std::mutex gOpenerMutex;
cUSBManager::tBoardOpener gOpener;
constexpr UBYTE PORT_PIN_COMMAND = 0x0B;
constexpr int PORT_PIN_RECORD_LENGTH = 5;
} // namespace USBManagerDetail

void cUSBManager::SetBoardOpener(tBoardOpener opener)
{
    std::lock_guard<std::mutex> lock(USBManagerDetail::gOpenerMutex);
    USBManagerDetail::gOpener = std::move(opener);
}

void cUSBManager::SetPortPinObserver(tPortPinObserver observer)
{
    std::lock_guard<std::mutex> lock(USBManagerDetail::gObserverMutex);
    USBManagerDetail::gObserver = std::move(observer);
}

cUSBManager::cUSBManager(const char *device, const char *version)
{
    (void)version;
    std::strncpy(mDeviceName, device != nullptr ? device : "Dummy", sizeof(mDeviceName) - 1);
    std::strncpy(mVersionString, "No Device", sizeof(mVersionString) - 1);
    std::lock_guard<std::mutex> lock(USBManagerDetail::gOpenerMutex);
    if (!USBManagerDetail::gOpener)
        return;
    bool missing = false;
    mFile = USBManagerDetail::gOpener(mDeviceName, missing);
    mDeviceMissing = missing && mFile == nullptr;
    if (mFile != nullptr && mFile->GetVersion() != nullptr)
    {
        std::memset(mVersionString, 0, sizeof mVersionString);
        std::strncpy(mVersionString, mFile->GetVersion(), sizeof(mVersionString) - 1);
    }
}

cUSBManager::~cUSBManager() = default;

void cUSBManager::AddDriver(cUSBDriverBase *driver, UBYTE order, UBYTE period)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (mNumberOfDrivers >= MAX_DRIVERS)
    {
        ERR_TRACE("%s - No room for USB Driver!", mDeviceName);
        return;
    }
    int at = 0;
    while (at < mNumberOfDrivers && mDriverTable[at].mOrder <= order)
        ++at;
    for (int i = mNumberOfDrivers; i > at; --i)
        mDriverTable[i] = mDriverTable[i - 1];
    mDriverTable[at] = sUSBDriverEntry{driver, order, period, period};
    ++mNumberOfDrivers;
}

void cUSBManager::RemoveDriver(cUSBDriverBase *driver)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    int at = 0;
    while (at < mNumberOfDrivers && mDriverTable[at].mDriver != driver)
        ++at;
    if (at == mNumberOfDrivers)
    {
        ERR_TRACE("%s - USB Driver not in list!", mDeviceName);
        return;
    }
    for (int i = at; i + 1 < MAX_DRIVERS; ++i)
        mDriverTable[i] = mDriverTable[i + 1];
    mDriverTable[MAX_DRIVERS - 1] = sUSBDriverEntry{};
    --mNumberOfDrivers;
}

void cUSBManager::USBStart()
{
    // No board is ever open: the drivers keep their work.
    if (!HasDevice())
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (int i = 0; i < mNumberOfDrivers;)
    {
        cUSBDriverBase *driver = mDriverTable[i].mDriver;
        if ((mHardwareOffline && driver->mOffline) || !driver->USBSetup())
        {
            ++i;
            continue;
        }
        driver->USBReturn();
        i = 0;
    }
}

void cUSBManager::KickerTick()
{
    for (sUSBDriverEntry &entry : mDriverTable)
    {
        if (entry.mDriver == nullptr || entry.mPeriod == 0)
            continue;
        if (--entry.mCountdown == 0)
        {
            entry.mDriver->mKick.store(true);
            entry.mCountdown = entry.mPeriod;
        }
    }
    USBStart();
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mHardwareOffline = offline;
    for (int i = 0; i < mNumberOfDrivers; ++i)
        mDriverTable[i].mDriver->SetOffline(offline);
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool state)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mPortPinRequests.emplace_back(pin, state);
        if (mFile != nullptr)
        {
            const UBYTE record[USBManagerDetail::PORT_PIN_RECORD_LENGTH] = {
                0x00, USBManagerDetail::PORT_PIN_RECORD_LENGTH, USBManagerDetail::PORT_PIN_COMMAND, pin,
                UBYTE(state ? 1 : 0)};
            if (mFile->Write(record, int(sizeof record)) < int(sizeof record))
                ERR_TRACE("%s - Error Tx File - %s", mDeviceName, std::strerror(errno));
            if (!mFile->Flush())
                ERR_TRACE("Flush failed, %s, %s", mDeviceName, std::strerror(errno));
        }
    }
    std::lock_guard<std::mutex> lock(USBManagerDetail::gObserverMutex);
    if (USBManagerDetail::gObserver)
        USBManagerDetail::gObserver(mDeviceName, pin, state);
}

bool cUSBManager::USBGetPortPin(UBYTE pin) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mFile != nullptr && mFile->GetPinState(pin);
}

cUSBDriverBase *cUSBManager::GetDriver(int index) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return index >= 0 && index < MAX_DRIVERS ? mDriverTable[index].mDriver : nullptr;
}

UBYTE cUSBManager::GetDriverOrder(int index) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return index >= 0 && index < MAX_DRIVERS ? mDriverTable[index].mOrder : FREE_ORDER;
}

std::vector<std::pair<UBYTE, bool>> cUSBManager::GetPortPinRequests() const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mPortPinRequests;
}

cUSBDriverBase::cUSBDriverBase(cUSBManager *manager)
    : mFile(manager != nullptr ? manager->GetStream() : nullptr)
    , mUSBManager(manager)
{
}

cUSBDriverBase::~cUSBDriverBase() = default;

void cUSBDriverBase::AddDriver(UBYTE order, UBYTE period)
{
    if (mUSBManager != nullptr)
        mUSBManager->AddDriver(this, order, period);
}

void cUSBDriverBase::RemoveDriver()
{
    if (mUSBManager != nullptr)
        mUSBManager->RemoveDriver(this);
}

void cUSBDriverBase::USBStart()
{
    if (mUSBManager != nullptr)
        mUSBManager->USBStart();
}

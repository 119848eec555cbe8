/*
 * Builds the manager, gives it its identity on the network and takes it down again. Construction
 * fills the device class tables and the identity first, then starts the watcher thread, which from
 * then on starts and restarts the stack by itself. Destruction reverses this: starts are
 * forbidden, the watcher is joined, and only then is the stack stopped. The port guard gives the
 * other methods one lock to use with or without a stack.
 */
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

#include <cstring>
#include <random>

cShureDeviceManager::cShureDeviceManager(cShureDeviceReports *manager)
    : cShureDeviceManager(manager, OptionsFromEnvironment())
{
}

// Makes a manager without stack, watcher or class tables; its guard therefore uses mPortLock.
cShureDeviceManager::cShureDeviceManager(cShureDeviceReports *manager, bool startedAtOnce) : mExternalDeviceManager(manager)
{
    if (startedAtOnce)
        LibStarted();
}

cShureDeviceManager::cShureDeviceManager(cShureDeviceReports *manager, sLibOptions options)
    : mExternalDeviceManager(manager), mStack(std::move(options.mStack)), mInterface(std::move(options.mInterface)),
      mQuery(std::move(options.mQuery)), mFirstCheck(options.mFirstCheck), mCheckPeriod(options.mCheckPeriod),
      mRestartPause(options.mRestartPause), mTickPeriod(options.mTickPeriod), mPollPause(options.mPollPause),
      mStartFailures(options.mStartFailureCountPeriod)
{
    SetupUlxdProperties();
    SetupQlxdProperties();
    SetupAxtProperties();
    SetupP10TProperties();
    SetupADProperties();
    MakeOwnIdentity();
    if (!mStack) {
        ERR_TRACE("Wireless receiver manager made without an ACN stack");
        // No watcher will run to end the first check, so it is ended here; otherwise
        // WaitForLibStarted would block until woken.
        EndFirstCheck();
        return;
    }
    if (!mQuery)
        mQuery = &cShureDeviceManager::QueryInterface;
    mWatcherRunning = StartThread(mIpChangeThread, &cShureDeviceManager::IpChangeThread, this);
    if (!mWatcherRunning) {
        ERR_TRACE("Wireless receiver manager: the address watcher did not start");
        EndFirstCheck();
    }
}

cShureDeviceManager::~cShureDeviceManager()
{
    {
        std::lock_guard<std::mutex> lock(mStartStopMutex);
        // Cleared before the watcher is told to stop, so a watcher just about to call StartLib is
        // refused.
        mLibEnabled = false;
    }
    if (mWatcherRunning) {
        {
            std::lock_guard<std::mutex> lock(mWatcherMutex);
            mWatcherStop = true;
        }
        mWatcherWake.notify_all();
        pthread_join(mIpChangeThread, nullptr);
    }
    if (mStack)
        StopLib();
}

void cShureDeviceManager::MakeOwnIdentity()
{
    static const uint8_t FIXED_TAIL[12] = {0x00, 0x00, 0x11, 0xDD, 0xA0, 0x00, 0x00, 0x0E, 0xDD, 0xCC, 0xCC, 0xCC};
    std::random_device source;
    // Both bounds are included, so each of the four random octets is 0 to 254. With the fixed
    // twelve they fill the 16-octet CID, which differs from run to run while the DCID stays the
    // same.
    std::uniform_int_distribution<int> byte(0, 254);
    for (int i = 0; i < 4; ++i)
        mOwnCid[i] = uint8_t(byte(source));
    std::memcpy(mOwnCid + 4, FIXED_TAIL, sizeof FIXED_TAIL);
    textToCid(OWN_DCID_TEXT, mOwnDcid);
    mUacn = OWN_COMPONENT_NAME;
    mFctn = OWN_COMPONENT_NAME;
}

cShureDeviceManager::sLibOptions cShureDeviceManager::OptionsFromEnvironment()
{
    const sAcnNetworkConfig config = sAcnNetworkConfig::FromEnvironment();
    sLibOptions options;
    options.mInterface = config.mInterface;
    options.mStack = std::make_unique<cAcnLayer>(config);
    return options;
}

void cShureDeviceManager::InsertDCID(const char *dcid, DeviceReqInfo_t info)
{
    uint8_t bytes[16] = {};
    textToCid(dcid, bytes);
    mDcidInfoList.Insert(CCid(bytes), info);
}

// The destructor repeats this test to release the same lock, so mStack must not change while a
// guard lives.
cShureDeviceManager::cPortGuard::cPortGuard(cShureDeviceManager &manager) : mManager(manager)
{
    if (mManager.mStack)
        mManager.mStack->acn_port_protect();
    else
        mManager.mPortLock.lock();
}

cShureDeviceManager::cPortGuard::~cPortGuard()
{
    if (mManager.mStack)
        mManager.mStack->acn_port_unprotect();
    else
        mManager.mPortLock.unlock();
}

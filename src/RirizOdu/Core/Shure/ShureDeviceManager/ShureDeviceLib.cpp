// The ACN stack's lifecycle inside the wireless receiver manager: the
// address watcher, StartLib and StopLib, and the timer and receive threads.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "JTNet/Core/Trace.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace ShureDeviceLibDetail
{
// Every thread of the manager runs the stack's start-up, formatting and
// socket work: room for that under sanitizers too.
constexpr size_t THREAD_STACK_SIZE = 1024 * 1024;

// Runs one address ioctl for one interface and takes the answer only if it is IPv4. A name must
// leave room in ifr_name for a terminating zero, so with the usual 16-byte field 15 characters
// pass and 16 are refused. The request starts zeroed, which is what terminates the copied name. On
// any failure the value is left untouched.
bool QueryOne(int socketFd, const std::string &name, unsigned long request, uint32_t &value)
{
    ifreq request_{};
    if (name.size() >= sizeof request_.ifr_name)
        return false;
    std::memcpy(request_.ifr_name, name.c_str(), name.size());
    if (ioctl(socketFd, request, &request_) != 0)
        return false;
    const sockaddr *answer = request == SIOCGIFADDR ? &request_.ifr_addr : &request_.ifr_netmask;
    if (answer->sa_family != AF_INET)
        return false;
    sockaddr_in address;
    std::memcpy(&address, answer, sizeof address);
    value = address.sin_addr.s_addr;
    return true;
}
} // namespace ShureDeviceLibDetail

// Both queries must succeed. When the address is found but the netmask is not, the result is false
// although address has already been written, so a caller must discard both outputs on false, as
// RunWatcher does.
bool cShureDeviceManager::QueryInterface(const std::string &name, uint32_t &address, uint32_t &netmask)
{
    const int socketFd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool found = ShureDeviceLibDetail::QueryOne(socketFd, name, SIOCGIFADDR, address) &&
                       ShureDeviceLibDetail::QueryOne(socketFd, name, SIOCGIFNETMASK, netmask);
    close(socketFd);
    return found;
}

// The thread is joinable, and each successful start needs one pthread_join. After false no thread
// exists and the handle must not be joined, which is why callers remember the result.
bool cShureDeviceManager::StartThread(pthread_t &thread, void *(*entry)(void *), void *argument)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_attr_setstacksize(&attributes, ShureDeviceLibDetail::THREAD_STACK_SIZE);
    const bool started = pthread_create(&thread, &attributes, entry, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

void cShureDeviceManager::LibStarted()
{
    MarkStarted(true);
}

void cShureDeviceManager::MarkStarted(bool started)
{
    {
        // The flag is atomic for readers without the lock, but it is still changed under the
        // mutex. Otherwise a waiter could test the old value, miss the notification and then sleep
        // on.
        std::lock_guard<std::mutex> lock(mLibStartedMutex);
        mLibStarted = started;
    }
    mLibStartedCondition.notify_all();
}

// Releases waiters once the first check is over, whatever its outcome, so an interface without an
// address cannot hold them forever.
void cShureDeviceManager::EndFirstCheck()
{
    {
        std::lock_guard<std::mutex> lock(mLibStartedMutex);
        mFirstCheckDone = true;
    }
    mLibStartedCondition.notify_all();
}

// Returning does not prove that the stack runs: a wake-up or a finished first check ends the wait
// too. Callers that need the stack must test IsLibStarted.
void cShureDeviceManager::WaitForLibStarted()
{
    std::unique_lock<std::mutex> lock(mLibStartedMutex);
    mLibStartedCondition.wait(lock, [this] { return mLibStarted.load() || mWoken || mFirstCheckDone; });
}

void cShureDeviceManager::WakeLibStartedWait()
{
    {
        std::lock_guard<std::mutex> lock(mLibStartedMutex);
        mWoken = true;
    }
    mLibStartedCondition.notify_all();
}

bool cShureDeviceManager::WatcherSleep(std::chrono::milliseconds period)
{
    std::unique_lock<std::mutex> lock(mWatcherMutex);
    // wait_for returns the stop flag, so the negation gives true for a full sleep and false for a
    // stop. A stop set before the call returns false at once.
    return !mWatcherWake.wait_for(lock, period, [this] { return mWatcherStop; });
}

void *cShureDeviceManager::IpChangeThread(void *argument)
{
    if (argument)
        static_cast<cShureDeviceManager *>(argument)->RunWatcher();
    return nullptr;
}

// Compares each reading with the address and netmask of the last successful start. Both begin at
// zero, so the first usable pair counts as a change, and a first start that fails is tried again
// at the next check. A lost address reads as zero and leaves a running stack alone.
void cShureDeviceManager::RunWatcher()
{
    uint32_t startedAddress = 0, startedNetmask = 0;
    if (!WatcherSleep(mFirstCheck)) {
        EndFirstCheck();
        return;
    }
    for (;;) {
        uint32_t address = 0, netmask = 0;
        if (!mQuery(mInterface, address, netmask))
            address = netmask = 0;
        if (address != 0 && netmask != 0 && (address != startedAddress || netmask != startedNetmask)) {
            bool paused = true;
            if (mLibStarted) {
                StopLib();
                paused = WatcherSleep(mRestartPause);
            }
            // A stop asked for during the pause still leaves the stack stopped:
            // the destructor has nothing left to undo.
            if (paused && StartLib()) {
                startedAddress = address;
                startedNetmask = netmask;
            }
        }
        EndFirstCheck();
        if (!WatcherSleep(mCheckPeriod))
            return;
    }
}

// Brings the stack up layer by layer. A failure undoes the steps already taken before returning,
// because StopLib does nothing until MarkStarted(true) has run.
bool cShureDeviceManager::StartLib()
{
    mOwnComponent = nullptr;
    // The destructor clears mLibEnabled under this same mutex, so a start either finishes before
    // that or sees the flag and refuses.
    std::lock_guard<std::mutex> lock(mStartStopMutex);
    if (!mLibEnabled)
        return false;
    cAcnStack &stack = *mStack;
    stack.acn_port_protect_startup();
    stack.netx_seteth(mInterface.c_str());
    // Tried again at every check while it fails: traced once, then counted.
    const std::string what = "Wireless receiver manager: the ACN stack's start on " + mInterface;
    if (stack.netx_startup() != 0) {
        if (mStartFailures.Failed(what.c_str()))
            ERR_TRACE("Wireless receiver manager: the ACN network layer did not open on %s", mInterface.c_str());
        stack.netx_shutdown();
        stack.acn_port_protect_shutdown();
        return false;
    }
    stack.rlp_init();
    stack.sdt_init();
    stack.dmp_register_cb(&cShureDeviceManager::DmpCallback, &cShureDeviceManager::GetDataSize, this);
    stack.sdt_register_app_cb(&cShureDeviceManager::SdtCallback, this);
    stack.sdt_startup(true);
    stack.discover_register_cb(&cShureDeviceManager::DiscoverCallback, this);
    stack.discover_set_slp_timing_params(90, 4);

    // Must be set before the threads exist: both loops test it on entry and would end at once if
    // it were still false.
    mThreadsRunning = true;
    const bool timer = StartThread(mTimerThread, &cShureDeviceManager::TimerThread, this);
    const bool receive = timer && StartThread(mReceiveThread, &cShureDeviceManager::ReceiveThread, this);
    if (!receive) {
        if (mStartFailures.Failed(what.c_str()))
            ERR_TRACE("Wireless receiver manager: the ACN stack's threads did not start");
        // Cleared before the join, since the timer loop ends only on this flag. The receive thread
        // never started here, so at most the timer is joined.
        mThreadsRunning = false;
        if (timer)
            pthread_join(mTimerThread, nullptr);
        stack.dmp_deregister_cb();
        stack.sdt_deregister_app_cb();
        stack.discover_deregister_cb();
        stack.sdt_shutdown();
        stack.rlp_shutdown();
        stack.netx_shutdown();
        stack.acn_port_protect_shutdown();
        return false;
    }

    // The own component exists before discovery can find anybody, so every
    // receiver found gets a session.
    component_s *own = stack.sdt_add_component(mOwnCid, mOwnDcid, true, 3, &callBack_for_DMP);
    // The start goes on without an own component if none could be added; OwnComponent then stays
    // null. Names too long for their fields are cut and still terminated.
    if (own) {
        std::snprintf(own->uacn, sizeof own->uacn, "%s", mUacn.c_str());
        std::snprintf(own->fctn, sizeof own->fctn, "%s", mFctn.c_str());
        own->state = 1;
        mOwnComponent = own;
    }
    char dotted[INET_ADDRSTRLEN] = {};
    in_addr address{};
    address.s_addr = stack.netx_getmyip(nullptr);
    inet_ntop(AF_INET, &address, dotted, sizeof dotted);
    stack.SLPSupplStartup(dotted, &slp_fa_cb, 1);
    mStartFailures.Succeeded(what.c_str());
    // Comes last, so whoever sees the library as started also finds the own component already
    // published.
    MarkStarted(true);
    return true;
}

// Does nothing on a stack that is not started, so it can be called again. The destructor calls it
// only after joining the watcher, which keeps the two callers from overlapping.
bool cShureDeviceManager::StopLib()
{
    if (!mLibStarted)
        return true;
    cAcnStack &stack = *mStack;
    {
        // Held only for this block. ReconnectDevices takes the same lock on the timer thread, so
        // joining that thread with the lock held could deadlock.
        cPortGuard lock(*this);
        stack.dmp_deregister_cb();
        stack.sdt_deregister_app_cb();
        stack.discover_deregister_cb();
        StopDevices();
    }
    stack.SLPSupplShutdown();
    stack.sdt_shutdown();
    stack.rlp_shutdown();
    // Both threads must have ended before netx_shutdown, because the receive thread polls the
    // network layer until it sees this flag.
    mThreadsRunning = false;
    pthread_join(mReceiveThread, nullptr);
    pthread_join(mTimerThread, nullptr);
    stack.netx_shutdown();
    stack.acn_port_protect_shutdown();
    mOwnComponent = nullptr;
    MarkStarted(false);
    return true;
}

void *cShureDeviceManager::ReceiveThread(void *argument)
{
    if (!argument)
        return nullptr;
    cShureDeviceManager &manager = *static_cast<cShureDeviceManager *>(argument);
    while (manager.mThreadsRunning) {
        // Pauses only when the poll returns -1; after any other result it polls again immediately.
        if (manager.mStack->netx_poll() == -1)
            std::this_thread::sleep_for(manager.mPollPause);
    }
    return nullptr;
}

void *cShureDeviceManager::TimerThread(void *argument)
{
    if (!argument)
        return nullptr;
    cShureDeviceManager &manager = *static_cast<cShureDeviceManager *>(argument);
    int counter = 0;
    while (manager.mThreadsRunning) {
        manager.mStack->sdt_tick(nullptr);
        // Discovery and re-joining run on every tenth tick. The counter climbs from 0 to 10 in ten
        // ticks, the eleventh tick does the work and sets it to 1, and the next turn is tick 21.
        // At the default period of 100 ms that is about once a second.
        if (counter > 9) {
            manager.mStack->discover_tick(nullptr);
            manager.ReconnectDevices();
            counter = 1;
        } else {
            ++counter;
        }
        std::this_thread::sleep_for(manager.mTickPeriod);
    }
    return nullptr;
}

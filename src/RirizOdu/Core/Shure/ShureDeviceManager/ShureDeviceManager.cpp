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

cShureDeviceManager::cShureDeviceManager(cShureDeviceReports *manager, bool startedAtOnce) : mExternalDeviceManager(manager)
{
    if (startedAtOnce)
        LibStarted();
}

cShureDeviceManager::cShureDeviceManager(cShureDeviceReports *manager, sLibOptions options)
    : mExternalDeviceManager(manager), mStack(std::move(options.mStack)), mInterface(std::move(options.mInterface)),
      mQuery(std::move(options.mQuery)), mFirstCheck(options.mFirstCheck), mCheckPeriod(options.mCheckPeriod),
      mRestartPause(options.mRestartPause), mTickPeriod(options.mTickPeriod), mPollPause(options.mPollPause)
{
    SetupUlxdProperties();
    SetupQlxdProperties();
    SetupAxtProperties();
    SetupP10TProperties();
    SetupADProperties();
    MakeOwnIdentity();
    if (!mStack) {
        ERR_TRACE("Wireless receiver manager made without an ACN stack");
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

// DMP replies and value sizes are not yet acted on.
void cShureDeviceManager::DmpCallback(void *, dmp_command_type, const component_s *, const component_s *,
                                      sdt_session_s *, unsigned int, unsigned char *, unsigned int)
{
}
unsigned short cShureDeviceManager::GetDataSize(void *, unsigned int, const unsigned char *, const unsigned char *)
{
    return 0;
}

void cShureDeviceManager::SetLocate(const std::string &nodeName, bool on)
{
    NOTIF_TRACE("No device %s to locate (%d)", nodeName.c_str(), int(on));
}

void cShureDeviceManager::SetGain(const std::string &nodeName, UBYTE channel, SBYTE gain)
{
    NOTIF_TRACE("No device %s for the gain of channel %d (%d)", nodeName.c_str(), int(channel), int(gain));
}

void cShureDeviceManager::SetMute(const std::string &nodeName, UBYTE channel, UBYTE mute)
{
    NOTIF_TRACE("No device %s for the mute of channel %d (%d)", nodeName.c_str(), int(channel), int(mute));
}

void cShureDeviceManager::DeviceSetAudioSourceRequested(const QString &name, UBYTE channel, sAudioSource source)
{
    cPortGuard lock(*this);
    mExternalDeviceManager->DeviceAudioSourceSet(name, source, channel);
}

void cShureDeviceManager::DeviceSetAllAudioSourceRequested(const QString &name, UBYTE category, UBYTE channelCount,
                                                           UBYTE quadversityMode, sAudioSource s0, sAudioSource s1,
                                                           sAudioSource s2, sAudioSource s3)
{
    cPortGuard lock(*this);
    mExternalDeviceManager->DeviceAllAudioSourceSet(name, category, channelCount, quadversityMode, s0, s1, s2, s3);
}

void cShureDeviceManager::ClearAllUnconnectedAndMutedDevices()
{
    cPortGuard lock(*this);
    mExternalDeviceManager->ClearingAllUnconnectedAndMutedDevices();
}

void cShureDeviceManager::UnassignAllUnconnectedChannels()
{
    cPortGuard lock(*this);
    mExternalDeviceManager->UnassigningAllUnconnectedChannels();
}

void cShureDeviceManager::UnassignAllChannels()
{
    cPortGuard lock(*this);
    mExternalDeviceManager->UnassigningAllChannels();
}

void cShureDeviceManager::RequestingFullStatusUpdate(const std::string &nodeName)
{
    if (!mExternalDeviceManager)
        return;
    cPortGuard lock(*this);
    for (const auto &[cid, device] : mDevices)
        if (NodeNameFromCID(cid) == nodeName)
        {
            mExternalDeviceManager->DeviceFullStatusUpdate(QString::fromLatin1(nodeName.c_str()), device.IsConnected(),
                                                           device.mModel);
            return;
        }
}

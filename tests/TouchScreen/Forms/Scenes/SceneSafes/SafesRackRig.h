// The rack's side of the user interface as the safes areas and their twins
// read it: the send and receive points, the channels and their proxies, the
// sockets and theirs, handed to the holder as the program hands them (the
// sockets' switches are left out). The points are a net object, so a core
// must run while the rig lives. Header-only; GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

#include <memory>

class cSafesRackRig
{
public:
    explicit cSafesRackRig(const sMixerConfigurationSettings &mixer,
                           const sInputConfigurationSettings &input = sInputConfigurationSettings())
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>();
            mActive.reset(new cActiveInputChannelManager);
        }
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        mChannels = std::make_unique<cChannelManager>(mixer, input, nullptr, mPoints.get(), mActive.get());
        mSockets = std::make_unique<cSocketManager>();
        mSocketProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), ZORVANE_NOT_CONNECTED);
        holder->SetSocketProxyManager(mSocketProxies.get());
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mixer);
    }
    ~cSafesRackRig()
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        mProxies.reset();
        holder->SetSocketProxyManager(nullptr);
        mSocketProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
        }
        cSocketSwitchDriver::SetFactory({});
    }
    cSafesRackRig(const cSafesRackRig &) = delete;
    cSafesRackRig &operator=(const cSafesRackRig &) = delete;

    // The input's first source fed from a socket, as the rack reports it.
    void Patch(int input, eAudioSourceType source, int socket)
    {
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, UWORD(input), source, UWORD(socket));
        QCoreApplication::processEvents();
    }
    // A new mixer configuration taken on by the channels and their proxies.
    void Configure(const sMixerConfigurationSettings &mixer,
                   const sInputConfigurationSettings &input = sInputConfigurationSettings())
    {
        mChannels->NewMixerConfiguration(mixer, input, false);
        mProxies->NewMixerConfiguration(mixer);
        QCoreApplication::processEvents();
    }

    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mSocketProxies;
    std::unique_ptr<cChannelProxyManager> mProxies;
};

// The touch screen's channel, socket and patch-point model as the I/O
// screen's benchmarks run it: 128 inputs (16 stereo pairs), every input
// patched to a rack socket, the channel model booted on a running core and
// a stand-in for the rack's patch bay, which the screen's sound-check
// switch follows; and the program's set-up of a benchmark of the screen.
// Header-only.
#pragma once

#include "NetObjectShapeBench.h"
#include "Common/Qt/EventDispatcherChoice.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include "ChannelModelHolder.h"
#include "Support/ComparingReporter.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace PatchingMatrixRig
{
constexpr int INPUTS = 128;
constexpr int PAIRS = 16;

// Lets the event loop and the core's builder run until both are idle.
inline void Settle()
{
    for (int i = 0; i < 20; ++i)
    {
        QCoreApplication::processEvents();
        NetObjectShapeBench::WaitUntilBuilderIdle();
    }
}

class cModelRig
{
public:
    cModelRig()
    {
        using namespace NetObjectShapeBench;
        using H = cUIManagerHolder;
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        gProjectSwitchImageFactory = &mSwitchImages;
        sRackConfiguration rack;
        rack.mMixerConfiguration = sMixerConfigurationSettings::Default();
        sInputConfigurationSettings pairs;
        for (int pair = 0; pair < PAIRS; ++pair)
        {
            rack.mStereoInputPairs[size_t(pair)] = 1;
            pairs.mStereo[pair] = 1;
        }
        sRackConfiguration::SetReader([rack] { return rack; });
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        ChannelModelHolder::Boot(mPeers);
        {
            cSyscallPollLocker lock;
            // The rack's patch bay, which the screen's sound-check switch
            // follows.
            mPeers.push_back(std::make_unique<cPlainObject>(ChannelMapperProtocol::OBJECT_NAME, PEER_PARAMETERS));
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Bench Send Receive Point Manager");
            mActive = MakeNetObject<cActiveInputChannelManager>("Bench Active Input Channel Manager");
        }
        cProjectUIUtility::Init();
        H *holder = H::Instance();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, pairs, holder->GetUINameColourManager(),
                                            mPoints.get(), mActive.get()));
        holder->SetChannelManager(mChannels.get());
        mSockets.reset(new cSocketManager);
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_NOT_CONNECTED));
        holder->SetSocketManager(mSockets.get());
        holder->SetSocketProxyManager(mProxies.get());
        cIOScreenCellSize::mIOScreenCellSize = 50;
        const int sockets = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
        for (int input = 0; input < INPUTS; ++input)
            mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, UWORD(input), SOURCE_STAGEBOX_INPUT,
                                                      UWORD(input % sockets));
        Settle();
    }
    ~cModelRig()
    {
        using H = cUIManagerHolder;
        H *holder = H::Instance();
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        holder->SetChannelManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        ChannelModelHolder::TakeDown();
        {
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
            mPeers.clear();
        }
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        sRackConfiguration::SetReader({});
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
    }
    cModelRig(const cModelRig &) = delete;
    cModelRig &operator=(const cModelRig &) = delete;

    cSocketProxy *RackInput(int index) const { return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index); }

private:
    cProjectSwitchImageFactory mSwitchImages;
    std::vector<std::unique_ptr<NetObjectShapeBench::cPlainObject>> mPeers;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
};

// The end of an I/O screen benchmark's main(): offscreen with the software
// Quick backend unless told otherwise (with a display of its own,
// xvfb-run with QT_QPA_PLATFORM=xcb, the default OpenGL backend draws),
// the program's event loop, and the QML modules and shared settings the
// screen's documents import, as the program has them from its start; then
// the benchmarks with the reporter's comparisons, and `cleanUp` while the
// application still stands.
template <typename tReporter, typename tCleanUp> int RunScreenBenchmarks(int argc, char **argv, tCleanUp cleanUp)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    ChooseEventDispatcher(); // the program's event loop, chosen as the program chooses it
    QApplication application(argc, argv);
    RegisterQmlDriverTypes();
    RegisterWidgetLibraryQmlTypes();
    // The engine keeps the singletons it was given to the end: they outlive
    // the benchmarks.
    gUISettings = new cUISettings;
    gThemeColours = new cThemeColours;
    const int result = RunComparingBenchmarks<tReporter>(&argc, argv);
    cleanUp();
    return result;
}
} // namespace PatchingMatrixRig

// The touch-screen model the RF device screens' tests run over: the real
// send and receive points, sockets, socket proxies and the surface's
// preferences client, with stand-ins for the patch bay and the surface's
// preferences object that those link to. Make it before the wireless
// managers and drop it after them.
#pragma once

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <memory>
#include <vector>

struct sWirelessSocketModel
{
    explicit sWirelessSocketModel(double factor)
    {
        using H = cUIManagerHolder;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{
                        {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER,
                         [this](const H::sHeldObjectContext &c) -> QObject * {
                             // The patch bay the send points link to, there
                             // before they ask; the region holds the lock.
                             mMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME, 0x170);
                             auto *points = new cAudioSendReceivePointManager(
                                 cAudioSendReceivePointManager::OBJECT_NAME, c.mHolder->GetUINameColourManager());
                             points->CreateAssignments(c.mRackPrefix);
                             return points;
                         }},
                        {H::HELD_SOCKET_MANAGER, {}},
                        {H::HELD_PREFERENCES_MANAGER_CLIENT,
                         [this](const H::sHeldObjectContext &c) -> QObject * {
                             mSurfacePreferences = std::make_unique<cListener>(PreferencesManagerProtocol::OBJECT_NAME,
                                                                               NUMBER_OF_PREFERENCE_PARAMETERS);
                             return new cPreferencesManagerClient(c.mSurfacePrefix.c_str());
                         }},
                        {H::HELD_SOCKET_PROXY_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
                             return new cSocketProxyManager(c.mHolder->GetSocketManager(), ZORVANE_VODAZUV_MAIN);
                         }}});
    }
    // The source of the n-th (from 0) input socket of a location.
    static sAudioSource SocketSource(int location, int n)
    {
        const std::vector<cSocketProxy *> sockets = ExternalRFDeviceSockets::InputSockets(location);
        const cSocket *socket = size_t(n) < sockets.size() ? sockets[size_t(n)]->GetRealSocket() : nullptr;
        const cAudioSendPoint *point = socket != nullptr ? socket->GetSendPoint() : nullptr;
        return point != nullptr ? sAudioSource{point->GetSourceType(), point->GetSourceNumber(), 0}
                                : sAudioSource{SOURCE_MUTED_CHANNEL, 0, 0};
    }
    // The stand-ins go under the dispatch lock, as the caller's others do.
    void DropStandIns()
    {
        mMapper.reset();
        mSurfacePreferences.reset();
    }

    std::unique_ptr<cListener> mMapper;
    std::unique_ptr<cListener> mSurfacePreferences;
    std::unique_ptr<cTouchScreenModel> mModel;
};

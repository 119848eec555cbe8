// The UI manager holder as the screen benchmarks run it: only the channel
// model (channels with their name and colour manager), the notification
// proxy and the quick name client, booted on a running core with silent
// stand-ins for the peers its links look for; and taken down again.
#pragma once

#include "NetObjectShapeBench.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <memory>
#include <vector>

namespace ChannelModelHolder
{
// Boots the holder; the stand-ins go into `peers`, which the caller clears
// under the dispatch lock after TakeDown.
inline void Boot(std::vector<std::unique_ptr<NetObjectShapeBench::cPlainObject>> &peers)
{
    using H = cUIManagerHolder;
    H::DeleteInstance();
    for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
        H::SetHeldObjectFactory(H::eHeldObject(which), [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
    for (H::eHeldObject which : {H::HELD_UI_NAME_COLOUR_MANAGER, H::HELD_CHANNEL_MANAGER,
                                 H::HELD_NOTIFICATION_POPUP_PROXY, H::HELD_QUICK_NAME_MANAGER_CLIENT})
        H::SetHeldObjectFactory(which, {});
    NetObjectShapeBench::StandInForMissingPeers([] { H::Instance()->InitialEnquiryComplete(); }, [] {}, peers);
}

// The holder goes and every held object is made as the program makes it
// again.
inline void TakeDown()
{
    using H = cUIManagerHolder;
    H::DeleteInstance();
    for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
        H::SetHeldObjectFactory(H::eHeldObject(which), {});
}
} // namespace ChannelModelHolder

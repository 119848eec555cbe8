// The follow-pan list that the rack, the surface and the user interface
// share: per stereo aux, stereo FX send and stereo matrix, whether a
// channel's send pan to it follows the channel's main pan, and inverted or
// not. On the wire it is 4 bytes per entry (kind, number, follow, invert) in
// list order, with no header.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <vector>

struct sFollowPanSetting
{
    sChannelStripKey mChannelStripKey;
    bool mFollow;
    bool mInvert;

    bool operator==(const sFollowPanSetting &other) const
    {
        return mChannelStripKey == other.mChannelStripKey && mFollow == other.mFollow && mInvert == other.mInvert;
    }
    bool operator!=(const sFollowPanSetting &other) const { return !(*this == other); }
};

class cFollowPanSettingsBase : public cNetObject
{
  public:
    typedef std::vector<sFollowPanSetting> tFollowPanSettings;
    static constexpr UWORD BYTES_PER_SETTING = 4;

    using cNetObject::cNetObject;

    // Sets the payload length and writes every entry. A list too long for
    // one message is traced and sent cut to what fits.
    void PackJTNetMessage(cJTNetMessage &message, const tFollowPanSettings &settings) const;
    // False, with the list untouched, when the length is not a multiple of
    // 4. Otherwise replaces the list: kind 0 entries are skipped, kinds
    // above 18 are skipped with a trace.
    bool UnpackJTNetMessage(tFollowPanSettings &settings, const cJTNetMessage &message) const;
};

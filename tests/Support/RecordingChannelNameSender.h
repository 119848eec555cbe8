// A MIDI manager's channel-name sender that keeps every name it is handed,
// for tests of the name owners. Header-only.
#pragma once

#include "QVTCommon/ChannelNameMIDISender.h"

#include <string>
#include <vector>

class cRecordingChannelNameSender : public cChannelNameMIDISender
{
public:
    struct sSent
    {
        sChannelStripKey mKey;
        std::string mText;
    };
    void SendChannelName(const sChannelStripKey &key, const char *text) override { mSent.push_back({key, text}); }
    std::vector<sSent> mSent;
};

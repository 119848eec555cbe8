// What one real-time analyser measures: a locked channel or the channel
// last selected on the surface, and whether an active PAFL bus overrides
// the selection. Travels as a 6-byte versioned record.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cJTNetMessage;

struct sRTASourceData
{
    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int SIZE_OF_DATA = 6;

    // Not locked, locked channel main 0, PAFL override on, PAFL 0.
    sRTASourceData() = default;
    sRTASourceData(bool channelLocked, const sChannelStripKey &lockedChannel, bool paflOverride, UBYTE paflNumber);

    void UpdateValues(bool channelLocked, const sChannelStripKey &lockedChannel, bool paflOverride, UBYTE paflNumber);
    static int GetSizeofData() { return SIZE_OF_DATA; }

    // Writes the record at the cursor and advances it; the caller sizes the
    // message.
    void PackMessage(cJTNetMessage &message, int &cursor) const;
    // Reads the record at the cursor and advances it; true when a field
    // changed. A record that does not fit in the message, of another
    // version, or naming a PAFL bus there is not, is traced and changes
    // nothing.
    bool UnpackMessage(const cJTNetMessage &message, int &cursor);

    bool operator==(const sRTASourceData &other) const;
    bool operator!=(const sRTASourceData &other) const { return !(*this == other); }

    bool mChannelLocked = false;
    sChannelStripKey mLockedChannel{MAIN_CHANNEL, 0};
    bool mPAFLOverride = true;
    UBYTE mPAFLNumber = 0;
};

/*
 * Converts the follow-pan list to and from a message of 4-byte entries. Packing sets the length
 * first and then fills it; unpacking rebuilds the list from the entries whose kind is valid, so
 * the result can be shorter than what was sent.
 */
#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

#include <limits>

void cFollowPanSettingsBase::PackJTNetMessage(cJTNetMessage &message, const tFollowPanSettings &settings) const
{
    // The length is a UWORD, so at most 65535 / 4 = 16383 entries fit, which take 65532 bytes.
    const size_t maximum = std::numeric_limits<UWORD>::max() / BYTES_PER_SETTING;
    const size_t count = settings.size() < maximum ? settings.size() : maximum;
    message.SetLength(UWORD(count * BYTES_PER_SETTING));
    int offset = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const sFollowPanSetting &setting = settings[i];
        message.SetDataBufferUBYTE(UBYTE(setting.mChannelStripKey.mChannelStripType), offset++);
        message.SetDataBufferUBYTE(setting.mChannelStripKey.mChannelStripNumber, offset++);
        message.SetDataBufferUBYTE(BoolToUBYTE(setting.mFollow), offset++);
        message.SetDataBufferUBYTE(BoolToUBYTE(setting.mInvert), offset++);
    }
    // Also reached for a list that was cut; the message is complete by then and holds the first
    // 16383 entries.
    if (offset != message.GetLength() || count != settings.size())
        ERR_TRACE("Message length not correct");
}

bool cFollowPanSettingsBase::UnpackJTNetMessage(tFollowPanSettings &settings, const cJTNetMessage &message) const
{
    // Tested before the list is cleared, so a bad length costs no entries. An empty message passes
    // and empties the list.
    if (message.GetLength() % BYTES_PER_SETTING != 0)
    {
        ERR_TRACE("Unexpected message length");
        return false;
    }
    settings.clear();
    for (int offset = 0; offset < message.GetLength(); offset += BYTES_PER_SETTING)
    {
        const UBYTE kind = message.GetDataBufferUBYTE(offset);
        if (kind == NO_CHANNEL_STRIP)
            continue;
        // The range is tested on the raw byte, before the cast to the enum. A skipped entry still
        // advances the offset by 4, so the next one stays aligned.
        if (kind > STEREO_PAFL_CHANNEL)
        {
            ERR_TRACE("Invalid channel type");
            continue;
        }
        sFollowPanSetting setting;
        setting.mChannelStripKey = {eChannelStripType(kind), message.GetDataBufferUBYTE(offset + 1)};
        setting.mFollow = UBYTEToBool(message.GetDataBufferUBYTE(offset + 2));
        setting.mInvert = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3));
        settings.push_back(setting);
    }
    return true;
}

#include "RirizOdu/Core/StageBoxStrondDeviceManager.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/StrondDriverBase.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/ChannelMapper.h"

#include <cstdio>
#include <cstring>

namespace StageBoxStrondDeviceManagerDetail
{
constexpr size_t NAME_BYTES = cStageBoxStrondDeviceManager::NAME_BUFFER_SIZE - 1;
constexpr UBYTE VJ_NAME_CHARACTERS = 7;
constexpr int LCD_TEXT_BYTES = 8;
constexpr UBYTE VJ_TYPE_OUT_OF_RANGE = 16;
constexpr UBYTE VJ_TYPES_BELOW_TEN[10] = {3, 2, 2, 2, 2, 1, 1, 3, 4, 4};

// Copies at most NAME_BYTES bytes of `text`, never ending inside a UTF-8
// sequence, and terminates the buffer.
void CopyName(const char *text, char *buffer)
{
    std::memset(buffer, 0, cStageBoxStrondDeviceManager::NAME_BUFFER_SIZE);
    if (text == nullptr)
        return;
    size_t length = 0;
    while (length < NAME_BYTES && text[length] != '\0')
        ++length;
    if (text[length] != '\0')
        // Cut: step back over continuation bytes to the start of the
        // character that did not fit whole.
        while (length > 0 && (UBYTE(text[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(buffer, text, length);
}

void CopyLCDText(const char *text, UBYTE *field)
{
    for (int k = 0; k < LCD_TEXT_BYTES; ++k)
        field[k] = 0;
    if (text == nullptr)
        return;
    for (int k = 0; k < LCD_TEXT_BYTES && text[k] != '\0'; ++k)
        field[k] = UBYTE(text[k]);
}
} // namespace StageBoxStrondDeviceManagerDetail

cStageBoxStrondDeviceManager::cStageBoxStrondDeviceManager(cStrondDriverBase *driver, cAudioCoreDM *audioCore,
                                                           const sMixerConfigurationSettings &configuration)
    : cStrondDeviceManager(driver, false, 0, nullptr, false)
    , mLinkDriver(driver)
    , mAudioCore(audioCore)
    , mConfiguration(configuration)
{
}

sChannelStripKey cStageBoxStrondDeviceManager::GetChannelStripKeyForAudioSource(sAudioSource source) const
{
    const UWORD n = source.mSourceNumber;
    auto key = [](eChannelStripType type, int number) { return sChannelStripKey{type, UBYTE(number)}; };
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2: return key(INPUT_CHANNEL, n);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND: return key(MONO_GROUP_CHANNEL, n);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND: return key(STEREO_GROUP_CHANNEL, n / 2);
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND: return key(MONO_AUX_CHANNEL, n);
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND: return key(STEREO_AUX_CHANNEL, n / 2);
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND: return key(MAIN_CHANNEL, n);
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND: return key(MONO_MATRIX_CHANNEL, n);
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND: return key(STEREO_MATRIX_CHANNEL, n / 2);
    case SOURCE_FX_SEND:
    {
        const int mono = mConfiguration.mNumberOfMonoFXSends;
        const int stereo = mConfiguration.mNumberOfStereoFXSends;
        if (n < mono)
            return key(MONO_FX_SEND_CHANNEL, n);
        if (n < mono + stereo)
            return key(STEREO_FX_SEND_CHANNEL, n - mono);
        return UNUSED_CHANNEL_KEY;
    }
    case SOURCE_WEDGE: return key(MONO_WEDGE_CHANNEL, 0);
    case SOURCE_IEM: return key(STEREO_IEM_CHANNEL, 0);
    default: return UNUSED_CHANNEL_KEY;
    }
}

void cStageBoxStrondDeviceManager::GetChannelNameForAudioSource(const sAudioSource &source, char *buffer) const
{
    using namespace StageBoxStrondDeviceManagerDetail;
    char text[32];
    const unsigned n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_ZORVANE_INPUT: CopyName("Surf", buffer); return;
    case SOURCE_STROND_1_INPUT:
        std::snprintf(text, sizeof text, "PX1-%u", n + 1);
        CopyName(text, buffer);
        return;
    case SOURCE_STROND_2_INPUT:
        std::snprintf(text, sizeof text, "PX3-%u", n + 1);
        CopyName(text, buffer);
        return;
    case SOURCE_FX_RETURN:
        std::snprintf(text, sizeof text, "FX-%u", n / 2 + 1);
        CopyName(text, buffer);
        return;
    default: break;
    }
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    const bool named = key.mChannelStripType != NO_CHANNEL_STRIP && key.mChannelStripType != MONO_WEDGE_CHANNEL &&
                       key.mChannelStripType != STEREO_IEM_CHANNEL && mAudioCore != nullptr;
    CopyName(named ? mAudioCore->GetChannelName(key) : nullptr, buffer);
}

void cStageBoxStrondDeviceManager::GetSocketNameForAudioSource(const sAudioSource &source, char *buffer) const
{
    GetChannelNameForAudioSource(source, buffer);
}

UBYTE cStageBoxStrondDeviceManager::GetChannelColourForAudioSource(const sAudioSource &source) const
{
    return mAudioCore != nullptr ? mAudioCore->GetChannelColour(GetChannelStripKeyForAudioSource(source)) : 0;
}

UBYTE cStageBoxStrondDeviceManager::GetVJ2AudioSourceType(eAudioSourceType type)
{
    using namespace StageBoxStrondDeviceManagerDetail;
    const int kind = int(type);
    if (kind < 0 || kind > SOURCE_IEM)
        return VJ_TYPE_OUT_OF_RANGE;
    if (kind < 10)
        return VJ_TYPES_BELOW_TEN[kind];
    return UBYTE(kind - 4);
}

UBYTE cStageBoxStrondDeviceManager::GetVJ2AudioSourceNumber(eAudioSourceType type, UBYTE number)
{
    return type == SOURCE_STROND_2_INPUT ? UBYTE(number + 32) : number;
}

void cStageBoxStrondDeviceManager::AddChannelNameAndStereoMessage(UBYTE channel, const char *name, bool stereo,
                                                                  UBYTE sourceType, UBYTE sourceNumber)
{
    using namespace StageBoxStrondDeviceManagerDetail;
    sStrondMessage message;
    message.mFrame[0] = 0x0F;
    message.mFrame[1] = EVERY_DEVICE;
    message.mFrame[2] = NO_MESSAGE_ID;
    message.mFrame[3] = CMD_CHANNEL_NAMES;
    message.mFrame[4] = channel;
    for (int k = 0; k < VJ_NAME_CHARACTERS && name != nullptr && name[k] != '\0'; ++k)
        message.mFrame[5 + k] = UBYTE(name[k]);
    message.mFrame[12] = 0;
    message.mFrame[13] = stereo ? 1 : 0;
    message.mFrame[14] = sourceType;
    message.mFrame[15] = sourceNumber;
    message.mBytesToTransfer = 16;
    message.mExpectsReply = false;
    message.mNeedsMessageId = false;
    message.mTimeout = 400;
    message.mMaximumRetries = 0;
    AddMessageToQueue(message, false);
}

void cStageBoxStrondDeviceManager::AddLCDDataMessage(UBYTE deviceId, bool flag, UBYTE value, const char *text1,
                                                     const char *text2, UBYTE value2, UBYTE value3)
{
    using namespace StageBoxStrondDeviceManagerDetail;
    sStrondMessage message;
    message.mFrame[0] = 0x17;
    message.mFrame[1] = deviceId;
    message.mFrame[2] = NO_MESSAGE_ID;
    message.mFrame[3] = CMD_LCD_DATA;
    message.mFrame[4] = flag ? 1 : 0;
    message.mFrame[5] = value;
    CopyLCDText(text1, &message.mFrame[6]);
    CopyLCDText(text2, &message.mFrame[14]);
    message.mFrame[22] = value2;
    message.mFrame[23] = value3;
    message.mFrame[24] = 0;
    message.mBytesToTransfer = 24;
    message.mExpectsReply = true;
    message.mNeedsMessageId = true;
    message.mTimeout = 400;
    message.mMaximumRetries = 7;
    AddMessageToQueue(message, false);
}

void cStageBoxStrondDeviceManager::SendVJNames()
{
    if (mPacing++ < 3)
        return;
    mPacing = 0;
    cChannelMapper *patchBay = mAudioCore != nullptr ? mAudioCore->GetChannelMapper() : nullptr;
    if (patchBay == nullptr)
        return;
    const sAudioSource &source = patchBay->GetVJOutputSource(mVJChannel);
    char name[NAME_BUFFER_SIZE] = {};
    GetChannelNameForAudioSource(source, name);
    const bool stereo = mLinkDriver != nullptr && mLinkDriver->GetStereoLink(UBYTE(mVJChannel / 2));
    AddChannelNameAndStereoMessage(mVJChannel, name, stereo, GetVJ2AudioSourceType(source.mSourceType),
                                   GetVJ2AudioSourceNumber(source.mSourceType, UBYTE(source.mSourceNumber)));
    mVJChannel = UBYTE(mVJChannel + 1 >= NUMBER_OF_VJ_CHANNELS ? 0 : mVJChannel + 1);
}

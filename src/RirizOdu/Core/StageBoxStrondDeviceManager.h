// The device manager of the rack's own remote I/O link. Beyond the base
// manager it feeds the personal-mixer system on the link with channel
// names and stereo links (one channel every fourth kick, 40 channels in
// turn), builds the boxes' LCD data messages, and maps an audio source
// onto the channel strip, name and colour the audio core holds for it.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cAudioCoreDM;
struct sMixerConfigurationSettings;

class cStageBoxStrondDeviceManager : public cStrondDeviceManager
{
public:
    static constexpr int NUMBER_OF_VJ_CHANNELS = 40;
    static constexpr int NAME_BUFFER_SIZE = 9; // eight bytes and the NUL
    static constexpr UBYTE CMD_CHANNEL_NAMES = 10;
    static constexpr UBYTE CMD_LCD_DATA = 27;

    cStageBoxStrondDeviceManager(cStrondDriverBase *driver, cAudioCoreDM *audioCore,
                                 const sMixerConfigurationSettings &configuration);

    // Every fourth call sends the current personal-mixer channel's name.
    void SendVJNames() override;
    void AddChannelNameAndStereoMessage(UBYTE channel, const char *name, bool stereo, UBYTE sourceType,
                                        UBYTE sourceNumber);
    // Each text is copied up to its NUL (at most eight bytes) and padded
    // with zero bytes.
    void AddLCDDataMessage(UBYTE deviceId, bool flag, UBYTE value, const char *text1, const char *text2, UBYTE value2,
                           UBYTE value3) override;

    // The box name of a source, at most eight bytes (cut on a character
    // boundary), into `buffer` of NAME_BUFFER_SIZE bytes.
    void GetChannelNameForAudioSource(const sAudioSource &source, char *buffer) const;
    void GetSocketNameForAudioSource(const sAudioSource &source, char *buffer) const;
    UBYTE GetChannelColourForAudioSource(const sAudioSource &source) const;
    sChannelStripKey GetChannelStripKeyForAudioSource(sAudioSource source) const;
    static UBYTE GetVJ2AudioSourceType(eAudioSourceType type);
    static UBYTE GetVJ2AudioSourceNumber(eAudioSourceType type, UBYTE number);

    UBYTE GetCurrentVJChannel() const { return mVJChannel; }

private:
    cStrondDriverBase *mLinkDriver;
    cAudioCoreDM *mAudioCore;
    const sMixerConfigurationSettings &mConfiguration;
    UBYTE mVJChannel = 0;
    ULONG mPacing = 0;
};

// The direct output of one input channel: a copy of the channel's signal at
// the shared pick-off point, scaled by a trim kept in the rack's store and,
// as the global settings choose, by the channel's fader, mute or total gain
// (followed through links from the input mixer). The driver writes the
// channel's trim coefficient and the shared pick-off register of the FPGA
// input processor; it creates and owns its direct output.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "RirizOdu/Core/AudioObject.h"

#include "JTNet/Core/AudioDriver.h"

class cDirectOutputDriver;
class cFPGAInputProc;
class cNonVolatileStorageManager;

// Queues (or removes) one sync link with the system builder.
void QueueDirectOutputLink(const char *source, UWORD sourceParameter, const char *destination,
                           UWORD destinationParameter, bool remove);

class cDirectOutput : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD SENTINEL_BEGINNING = 0xD99D;
    static constexpr UWORD SENTINEL_END = 0xBA45;
    static constexpr UBYTE DIRECT_OUTPUT_VERSION = 1;
    static constexpr int STATUS_LENGTH = 3;
    static constexpr UBYTE DEFAULT_PICK_OFF_POINT = 2;
    static constexpr GAIN GAIN_OFF = -32767;
    // Gains within this of 0 dB are written as 0 dB.
    static constexpr GAIN DEAD_BAND = 51;
    static constexpr GAIN TRIM_MAX = 2560;
    static constexpr GAIN TRIM_MIN = -25600;

    static constexpr UWORD P_PICK_OFF_POINT = 0x1000;
    static constexpr UWORD P_TRIM = 0x1001;
    static constexpr UWORD P_FOLLOW_FADER = 0x1002;
    static constexpr UWORD P_FOLLOW_MUTE = 0x1003;
    static constexpr UWORD P_PREAMP_COMPENSATION = 0x1004;
    static constexpr UWORD P_FOLLOW_TOTAL_GAIN = 0x1005;
    static constexpr UWORD P_TOTAL_GAIN = 0x1006;
    static constexpr UWORD M_FADER_GAIN = 256;
    static constexpr UWORD M_MUTE = 257;
    static constexpr UWORD M_PREAMP_GAIN = 258;

    cDirectOutput(const char *name, cDirectOutputDriver *driver, UBYTE channel, cNonVolatileStorageManager &storage);
    ~cDirectOutput() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues (or removes) the three links from the input mixer; both
    // channels of a stereo pair follow the left channel.
    void CreateAssignments(bool remove);
    void NewInputStereoConfiguration();
    void UpdateDriverTrim();
    // The gain the trim coefficient is written for, dead band applied.
    GAIN TrimGain() const;
    void SetSource(UBYTE point);
    void UpdateDriverSource();
    void SetTrim(GAIN trim);
    void Reset();
    void LoadDefaults() { Reset(); }
    void NewPreAmpGain(GAIN gain);

    GAIN GetTrim() const { return *mTrim; }
    UBYTE GetPickOffPoint() const { return mPickOffPoint; }
    bool IsStereo() const { return mStereo; }
    bool GetFollowFader() const { return mFollowFader; }
    bool GetFollowMute() const { return mFollowMute; }
    bool GetFollowTotalGain() const { return mFollowTotalGain; }
    bool GetPreampCompensation() const { return mPreampCompensation; }
    // The first of its stored fields (the beginning sentinel).
    const void *GetRegion() const { return mBeginningSentinel; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { Reset(); }

private:
    void InformTrim();
    UBYTE FollowedChannel() const;
    static bool ReadStereoFlag(UBYTE channel);

    cDirectOutputDriver *mDriver;
    UWORD *mBeginningSentinel = nullptr;
    GAIN *mTrim = nullptr;
    UWORD *mEndSentinel = nullptr;
    UBYTE mPickOffPoint = DEFAULT_PICK_OFF_POINT;
    UBYTE mChannel;
    bool mStereo = false;
    bool mFollowFader = true;
    bool mFollowMute = true;
    bool mMuted = true;
    GAIN mFaderGain = GAIN_OFF;
    bool mFollowTotalGain = false;
    GAIN mTotalGain = GAIN_OFF;
    bool mPreampCompensation = false;
    bool mSkipNextPreampGain = true;
    GAIN mPreviousPreampGain = 0;
    bool mTrimWritesEnabled = false;
};

class cDirectOutputDriver : public cAudioDriver
{
public:
    // `processor` may be null (nothing is written); it is not owned.
    cDirectOutputDriver(const char *name, UBYTE channel, cNonVolatileStorageManager &storage,
                        cFPGAInputProc *processor, UWORD trimAddress);
    ~cDirectOutputDriver() override;

    cDirectOutput *GetUnit() const { return mUnit; }
    // The coefficient for `gain` (dead band applied) to the trim address.
    void SetTrim(GAIN gain);
    void SetSource(UBYTE point);
    void Reset();
    void SetRecallFilter(bool safe);
    void NewInputStereoConfiguration();
    // The word written for a gain: the S3.24 coefficient, low nibble clear.
    static ULONG TrimWord(GAIN gain);
    UWORD GetTrimAddress() const { return mTrimAddress; }

private:
    cFPGAInputProc *mProcessor;
    UWORD mTrimAddress;
    cDirectOutput *mUnit = nullptr;
};

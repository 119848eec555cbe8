// "Source Select Controller %02d" (01 to 20): feeds one output mix (an aux
// or a matrix) from one of up to twenty sources (inputs or mixes).
// Selecting a source fades its send into the output up to the source's
// stored level and fades every other source's send to off. The selector
// touches no audio: each source's current send gain (0x1042 + i) is linked
// both ways to the matching send gain of "Input Mixer", "Input to Matrix
// Proxy" or "Mix Mixer", which apply it.
//
// Parameters: 0x1000 the sources (40 bytes, kind and number each), 0x1001
// the output (kind, number), 0x1002 + i level, 0x1016 + i name (9 bytes),
// 0x102A + i colour, 0x103E / 0x103F fade-in / fade-out time, 0x1040 number
// of sources (sent only), 0x1041 selected source, 0x1042 + i current gain.
// Status: 288 bytes, version 1.
//
// Message-dispatch thread only (construct and destroy under the dispatch
// lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/XFade.h"

class cNonVolatileStorageManager;

class cSourceSelectorController : public cNetObject
{
public:
    static constexpr int NUMBER_OF_SOURCES = SourceSelectorProtocol::NUMBER_OF_SOURCES;
    static constexpr UWORD NUMBER_OF_PARAMETERS = SourceSelectorProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD SENTINEL_BEGINNING = 0xD5AD;
    static constexpr UWORD SENTINEL_END = 0x4BAC;
    static constexpr UBYTE SOURCE_SELECTOR_CONTROLLER_VERSION = 1;
    static constexpr int STATUS_LENGTH = 288;
    static constexpr int NAME_LENGTH = 8;
    static constexpr int NAME_SLOT_SIZE = NAME_LENGTH + 1;

    static constexpr UWORD PARAM_SOURCES = SourceSelectorProtocol::P_SOURCES;
    static constexpr UWORD PARAM_OUTPUT = SourceSelectorProtocol::P_OUTPUT;
    static constexpr UWORD PARAM_LEVEL = SourceSelectorProtocol::P_LEVEL;
    static constexpr UWORD PARAM_NAME = SourceSelectorProtocol::P_NAME;
    static constexpr UWORD PARAM_COLOUR = SourceSelectorProtocol::P_COLOUR;
    static constexpr UWORD PARAM_FADE_IN_TIME = SourceSelectorProtocol::P_FADE_IN_TIME;
    static constexpr UWORD PARAM_FADE_OUT_TIME = SourceSelectorProtocol::P_FADE_OUT_TIME;
    static constexpr UWORD PARAM_NUMBER_OF_SOURCES = SourceSelectorProtocol::P_NUMBER_OF_SOURCES;
    static constexpr UWORD PARAM_SELECTED = SourceSelectorProtocol::P_SELECTED;
    static constexpr UWORD PARAM_CURRENT_GAIN = SourceSelectorProtocol::P_CURRENT_GAIN;

    // The configurations are the rack's at creation; later ones arrive
    // through NewMixerConfiguration and NewInputStereoConfiguration.
    cSourceSelectorController(const char *name, cNonVolatileStorageManager &storage,
                              const sMixerConfigurationSettings &mixerConfiguration,
                              const sInputConfigurationSettings &inputConfiguration);
    ~cSourceSelectorController() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments(bool remove);
    void NewMixerConfiguration(const sMixerConfigurationSettings &configuration);
    void NewInputStereoConfiguration(const sInputConfigurationSettings &configuration);
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }

    void SetSource(UBYTE source);
    void UpdateNumberOfSources();
    // Removes inputs that are the right-hand channel of a stereo pair; true
    // when any was removed.
    bool CheckForAndRemoveStereoRHS();
    void StoreChannelName(UBYTE source, const char *text, int maximumLength = NAME_LENGTH);
    void StoreChannelColour(UBYTE source, UBYTE colour);
    void SendLevel(UBYTE source);

    const sChannelStripKey &GetOutput() const { return *mOutput; }
    const sChannelStripKey &GetSource(int i) const { return mSources[i]; }
    GAIN GetLevel(int i) const { return mLevels[i]; }
    GAIN GetCurrentGain(int i) const { return mFades[i].mGain; }
    const char *GetSourceName(int i) const { return mNames + NAME_SLOT_SIZE * i; }
    UBYTE GetColour(int i) const { return mColours[i]; }
    UBYTE GetSelectedSource() const { return *mSelected; }
    UBYTE GetNumberOfSources() const { return mNumberOfSources; }
    bool IsFading() const { return mFadeRunning; }

private:
    void SetSourceSelectSources(const cJTNetMessage &message);
    void SetSourceSelectOutputChannel(const cJTNetMessage &message);
    // The parameter's value as a listener gets it; false outside the map.
    bool FillValue(UWORD parameter, cJTNetMessage &message) const;
    void Send(UWORD parameter);
    void SendNames();
    void SendColours();
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    void SetDefaults();
    void MarkChanged() { mChangedSinceTracking = true; }
    // The mix number of a key, NO_MIX when it has none in this configuration.
    UBYTE MixNumber(const sChannelStripKey &key) const;
    bool IsRightHandInput(const sChannelStripKey &key) const;

    UWORD *mSentinelBeginning;
    sChannelStripKey *mOutput;
    sChannelStripKey *mSources;
    GAIN *mLevels;
    UWORD *mFadeInTime;
    UWORD *mFadeOutTime;
    UBYTE *mSelected;
    char *mNames;
    UBYTE *mColours;
    UWORD *mSentinelEnd;

    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    UBYTE mNumberOfSources = 0;
    sGainXFade mFades[NUMBER_OF_SOURCES];
    bool mFadeRunning = false;
    int mTickDivider = 4;
    bool mSceneSafe = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
};

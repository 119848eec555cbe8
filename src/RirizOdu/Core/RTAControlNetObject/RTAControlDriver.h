// Owner of "RTA Control Manager" and the set-up of the two analysers'
// filter banks on the monitor processor: 61 band-pass biquads per analyser
// (R20 centre frequencies 20 Hz to 20 kHz, Q 5.8, at 96 kHz), four RTA
// channels of 16 band slots each (analyser 0 channels 0-3, analyser 1
// channels 4-7). The filter-bank operations keep no state.
//
// Create and delete under the dispatch lock; the rest on the dispatch
// thread.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cChannelMapper;
class cFPGAMonitorProc;
class cNonVolatileStorageManager;
class cRTAControlNetObject;
class cRTAMeterDataProcessor;

class cRTAControlDriver : public cAudioDriver
{
public:
    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int CHANNELS_PER_RTA = 4;
    static constexpr int SLOTS_PER_CHANNEL = 16;
    static constexpr int LEGACY_TABLE_ROWS = 32;
    static constexpr double BAND_Q = 5.8;
    static constexpr double SAMPLE_PERIOD = 1.0 / 96000.0;
    static const double BAND_CENTRE_FREQUENCIES[NUMBER_OF_BANDS];
    // {k, f1, f2} per row of third-octave band passes; only the rows the
    // older layout is known by are filled, the rest stay zero.
    static const double LEGACY_COEFFICIENTS[LEGACY_TABLE_ROWS][3];

    // Patches through `mapper` (null: the analysers are not patched, traced).
    cRTAControlDriver(const char *name, cChannelMapper *mapper, cNonVolatileStorageManager &storage);
    ~cRTAControlDriver() override;

    void Reset();
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void SetEditorSuppressionActive(bool active);
    void SetRecallFilter(bool safe);
    cRTAMeterDataProcessor *GetRTAMeterDataProcessor() const;
    cRTAControlNetObject *GetRTAControl() const { return mControl; }

    // The word a coefficient is written as: trunc(c x 2^30) + 127.
    static ULONG CoefficientWord(double coefficient);
    // Where band `band` of an analyser starting at RTA channel `first` sits
    // in the layout used at start-up.
    static void BandPlace(int first, int band, int &channel, int &slot);

    static void InitaliseAllRTA(cFPGAMonitorProc *processor);
    static void InitaliseWithErrFeedbackRTA(cFPGAMonitorProc *processor, int first);
    static void InitaliseMonoRTA(cFPGAMonitorProc *processor, int first);
    // Nothing calls it; kept for the older layout of the banks.
    static void InitaliseLegacyStereoRTA(cFPGAMonitorProc *processor, int first);

private:
    static void WriteBand(cFPGAMonitorProc *processor, int channel, int slot, int band);

    cRTAControlNetObject *mControl = nullptr;
};

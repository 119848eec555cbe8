/*
 * Builds the analyser control object, hands the rack's events on to it, and writes the band-pass
 * filter banks to the monitor processor. The control object is reached through two pointers,
 * mAudioObject and mControl, which are set together and must be dropped together. The filter part
 * is static and separate from that object: BandPlace picks the channel and slot of a band,
 * WriteBand computes its coefficients, and CoefficientWord turns them into the five words written
 * per biquad.
 */
#include "RirizOdu/Core/RTAControlNetObject/RTAControlDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include <cmath>

// Twenty bands make a decade: band 0 is 20 Hz, band 20 is 200 Hz, band 40 is 2 kHz and band 60 is
// 20 kHz. The index is the band number that BandPlace and WriteBand take, so reordering would move
// bands to other slots.
const double cRTAControlDriver::BAND_CENTRE_FREQUENCIES[NUMBER_OF_BANDS] = {
    20,    22.4,  25,    28,    31.5,  35.5,  40,    45,    50,    56,    63,    71,    80,    90,    100,   112,
    125,   140,   160,   180,   200,   224,   250,   280,   315,   355,   400,   450,   500,   560,   630,   710,
    800,   900,   1000,  1120,  1250,  1400,  1600,  1800,  2000,  2240,  2500,  2800,  3150,  3550,  4000,  4500,
    5000,  5600,  6300,  7100,  8000,  9000,  10000, 11200, 12500, 14000, 16000, 18000, 20000};

const double cRTAControlDriver::LEGACY_COEFFICIENTS[LEGACY_TABLE_ROWS][3] = {
    {0.000225638, 1.99954701, -0.999548724},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {0.186727862, 0.400722465, -0.626544277},
    {0.186727862, 0.400722465, -0.626544277}};

cRTAControlDriver::cRTAControlDriver(const char *name, cChannelMapper *mapper, cNonVolatileStorageManager &storage)
{
    // Without a mapper the function stays empty, and the control object traces that when it first
    // tries to patch. With one, the raw pointer is captured, so the mapper must outlive the
    // control object.
    cRTAControlNetObject::tPatchInputs patch;
    if (mapper != nullptr)
        patch = [mapper](UBYTE first, const sAudioSource &left, const sAudioSource &right) {
            mapper->ConfigureRTAInputs(first, left, right);
        };
    mControl = new cRTAControlNetObject(name, patch, storage);
    mAudioObject = mControl;
}

cRTAControlDriver::~cRTAControlDriver()
{
    DestroyAudioObject();
    mControl = nullptr;
}

void cRTAControlDriver::Reset()
{
    if (mControl)
        mControl->Reset();
}

void cRTAControlDriver::NewMixerConfiguration()
{
    if (mControl)
        mControl->NewMixerConfiguration();
}

void cRTAControlDriver::NewInputStereoConfiguration()
{
    if (mControl)
        mControl->NewInputStereoConfiguration();
}

void cRTAControlDriver::SetEditorSuppressionActive(bool active)
{
    if (mControl)
        mControl->SetEditorSuppressionActive(active);
}

void cRTAControlDriver::SetRecallFilter(bool safe)
{
    if (mControl)
        mControl->SetRecallFilter(safe);
}

cRTAMeterDataProcessor *cRTAControlDriver::GetRTAMeterDataProcessor() const
{
    return mControl;
}

// ------------------------------------------------------------ filter banks

ULONG cRTAControlDriver::CoefficientWord(double coefficient)
{
    // 0.5 gives 536870912 + 127 = 536871039, and 0 gives 127. The cast passes through SLONG
    // because turning a negative double straight into an unsigned type is undefined in C++.
    return ULONG(SLONG(std::trunc(coefficient * 1073741824.0)) + 127);
}

// With first = 4, band 5 goes to channel 6 slot 1, band 8 to channel 4 slot 2 and band 60 to
// channel 7 slot 12. The last channel ends there, so its slots 13 to 15 get no band.
void cRTAControlDriver::BandPlace(int first, int band, int &channel, int &slot)
{
    // The eight lowest bands take slots 0 and 1 of all four channels, the
    // rest fill each channel from slot 2 on.
    if (band < 8)
    {
        channel = first + band / 2;
        slot = band % 2;
    }
    else if (band < 22)
    {
        channel = first;
        slot = band - 6;
    }
    else if (band < 36)
    {
        channel = first + 1;
        slot = band - 20;
    }
    else if (band < 50)
    {
        channel = first + 2;
        slot = band - 34;
    }
    else
    {
        channel = first + 3;
        slot = band - 48;
    }
}

void cRTAControlDriver::WriteBand(cFPGAMonitorProc *processor, int channel, int slot, int band)
{
    double b0 = 0, b1 = 0, b2 = 0, f1 = 0, f2 = 0;
    cBiquadFunctions::BandPass1_3_Octave(BAND_Q, BAND_CENTRE_FREQUENCIES[band], SAMPLE_PERIOD, b0, b1, b2, f1, f2);
    // The biquad takes its words in the order b2, b1, b0, f2, f1, not in the order the design
    // function returns them.
    const ULONG words[5] = {CoefficientWord(b2), CoefficientWord(b1), CoefficientWord(b0), CoefficientWord(f2),
                            CoefficientWord(f1)};
    processor->WriteOneBiquad(processor->GetRTABandCoefBaseAddress(channel, slot), words);
}

void cRTAControlDriver::InitaliseAllRTA(cFPGAMonitorProc *processor)
{
    InitaliseWithErrFeedbackRTA(processor, 0);
    InitaliseWithErrFeedbackRTA(processor, CHANNELS_PER_RTA);
}

void cRTAControlDriver::InitaliseWithErrFeedbackRTA(cFPGAMonitorProc *processor, int first)
{
    if (processor == nullptr)
    {
        ERR_TRACE("RTA filter banks: no monitor processor");
        return;
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        int channel = 0;
        int slot = 0;
        BandPlace(first, band, channel, slot);
        WriteBand(processor, channel, slot, band);
    }
}

// Fills the channels one after another: band 17 goes to slot 1 of the second channel, whereas
// BandPlace puts it in slot 11 of the first. Both layouts cover the same slots, so whichever is
// written later replaces the other.
void cRTAControlDriver::InitaliseMonoRTA(cFPGAMonitorProc *processor, int first)
{
    if (processor == nullptr)
    {
        ERR_TRACE("RTA filter banks: no monitor processor");
        return;
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        WriteBand(processor, first + band / SLOTS_PER_CHANNEL, band % SLOTS_PER_CHANNEL, band);
}

void cRTAControlDriver::InitaliseLegacyStereoRTA(cFPGAMonitorProc *processor, int first)
{
    if (processor == nullptr)
    {
        ERR_TRACE("RTA filter banks: no monitor processor");
        return;
    }
    for (int channel = first; channel < first + CHANNELS_PER_RTA; ++channel)
        for (int slot = 0; slot < SLOTS_PER_CHANNEL; ++slot)
        {
            const bool odd = channel % 2 != 0;
            const int row = slot < 4 ? slot + (odd ? 4 : 0) : slot + (odd ? 16 : 4);
            const double *r = LEGACY_COEFFICIENTS[row];
            const ULONG words[5] = {CoefficientWord(-r[0]), CoefficientWord(0.0), CoefficientWord(r[0]),
                                    CoefficientWord(r[2]), CoefficientWord(r[1])};
            processor->WriteOneBiquad(processor->GetRTABandCoefBaseAddress(channel, slot), words);
        }
}

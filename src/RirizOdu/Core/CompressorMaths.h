// The arithmetic of the channel compressor: the word formats of its FPGA
// program, the ratio tables of the first five models, the make-up ranges,
// and the tables of the four models with their own control sets.
//
// Every word is a signed 32-bit value; the processor object clears its low
// four bits on the way out. Every table lookup clamps its index first, so a
// step from a message or a stored value beyond a table reads its last entry.
// The tables are constant and may be read from any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CompressorMaths
{
constexpr int NUMBER_OF_RATIOS = 41;
constexpr UWORD LAST_RATIO_INDEX = 40;
constexpr GAIN GAIN_OFF = -32767;
// A gain of 7690 (30.04 dB) is the processor's full scale.
constexpr GAIN FULL_SCALE_GAIN = 7690;
constexpr SLONG LOG_MINUS_90_DB = SLONG(0xF5A36C05);
constexpr SLONG LOG_MINUS_32_DB = SLONG(0xFC50DC74);
constexpr SLONG UNITY_LINEAR = 0x10000000;
// HOLD of one second: 96000 samples.
constexpr SLONG ONE_SECOND_HOLD = 0x00177000;

// x * 2^28 truncated toward zero, held at the ends of the word (not a
// number gives 0).
SLONG LinearWord(double x);
// ln of the gain's linear value / 16, as a linear word.
SLONG LogWord(int gain);
// LOG(gain - full scale).
SLONG ThresholdWord(int gain);
// 1/ratio - 1 as a linear word.
SLONG RatioWord(double ratio);
// The 3.24 linear gain word; off gives 0.
SLONG GainWord(GAIN gain);

// The 32-bit float nearest 1/96000, widened.
double SampleInterval();
// 10 dB per second, per sample, on the log-word scale (float 0x354933F5).
float TenDbStepInFs();
SLONG AttackWord(double seconds, double factor);
SLONG ExponentialReleaseWord(double seconds);
SLONG LinearReleaseWord(double seconds);
// Whole samples of `seconds`, times 16.
SLONG HoldWord(double seconds);

struct sRatio
{
    const char *mLabel;
    double mRatio;
};
// Models 0 and 1, 3 (27J) and 4 (27VU); other models read the manual table.
const sRatio &RatioEntry(ULONG model, UWORD index);
struct sOptoRatio
{
    const char *mLabel;
    double mRatio;
    ULONG mLimitWord;
};
const sOptoRatio &OptoRatioEntry(UWORD index);

// Make-up range of a model, the one answer for the unit and its
// intermediate; a model above 9 reads as the manual models.
GAIN MinMakeupGain(ULONG model);
GAIN MaxMakeupGain(ULONG model);
GAIN BoundsCheckMakeupGain(ULONG model, GAIN gain);

// ---- Amp76 (model 6)
struct sAmp76Feedback
{
    double mFactor;
    GAIN mFeedbackThreshold;
    double mRatio;
    GAIN mThreshold;
};
// The Amp76 model's ratio buttons are states 0 to 4; false for a state
// above them.
constexpr UBYTE AMP76_LAST_RATIO_STATE = 4;
bool Amp76Feedback(UBYTE ratioState, bool abOn, sAmp76Feedback &out);

// ---- Bruvik (model 7)
// How many of the release breakpoints (45 ms to 1100 ms) are not above
// `milliseconds`: 0 to 15.
int BruvikReleaseIndex(double milliseconds);
SLONG BruvikDetectorWord(bool detectorOn, int index);

// ---- LevelAmp (model 8): steps 0 to 100 (peak, gain), 0 to 31 (emphasis)
constexpr UWORD LEVEL_AMP_LAST_STEP = 100;
constexpr UWORD LEVEL_AMP_LAST_EMPHASIS = 31;
struct sLevelAmpPeak
{
    GAIN mThreshold;
    double mRatio;
};
sLevelAmpPeak LevelAmpPeak(UWORD step);
GAIN LevelAmpGain(UWORD step);
struct sEmphasisBand
{
    GAIN mGain;
    double mHertz;
    ULONG mType;
};
sEmphasisBand LevelAmpEmphasis(UWORD step, int band);

// ---- bus (model 9): threshold 0 to 120, attack 0 to 5, release 0 to 4,
// ratio 0 to 3
constexpr UWORD BUS_LAST_THRESHOLD = 120;
constexpr UWORD BUS_LAST_ATTACK = 5;
constexpr UWORD BUS_AUTO_RELEASE = 4;
constexpr UWORD BUS_LAST_RATIO = 3;
struct sBusCalibration
{
    GAIN mLevel;
    double mRatio;
};
// The calibration of a ratio (clamped to 3) at a threshold step (clamped
// to 120).
sBusCalibration BusCalibration(UWORD ratio, UWORD step);
double BusReleaseMilliseconds(UWORD ratio, UWORD step);
double BusAttackMilliseconds(UWORD ratio, UWORD step);
} // namespace CompressorMaths

// What the parametric EQ, the side-chain filters and the graphic EQ's
// parametric mode share: the band types, the width table, one band's design
// and flat response, the band record and the MIDI conversions.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"

class cJTNetMessage;
class cNonVolatileStorageManager;

namespace ParametricEQDesign
{
constexpr int NUMBER_OF_WIDTHS = 25;
constexpr double DEFAULT_WIDTH = 2.41;
constexpr double BUTTERWORTH_Q = 0.707106781187;
constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
constexpr double FIXED_SHELF_GAIN = -9.0;
constexpr UWORD DEFAULT_WIDTH_WORD = 0x0D00;
// Frequency codes above this design at it (20 kHz): every design needs f
// below half its sample rate, 48 kHz included.
constexpr UWORD HIGHEST_DESIGN_FREQUENCY = 56622;

// The width value of a width word: its high byte indexes the table,
// indexes above 24 reading 24.
double WidthValue(UWORD widthWord);
// The word a band stores for a received width: one past the table reads
// as its last entry, so what is kept and reported stays within it.
constexpr UWORD StoredWidthWord(UWORD widthWord)
{
    return (widthWord >> 8) > NUMBER_OF_WIDTHS - 1 ? UWORD((NUMBER_OF_WIDTHS - 1) << 8) : widthWord;
}
// Hertz of a frequency code, limited to the highest design frequency.
double DesignFrequency(UWORD code);

struct sDesign
{
    double mDivisor;
    double mSamplePeriod;
    double mSampleRate;
};

// One band's section (b0, b1, b2, c1, c2). False, with a trace, for a type
// without a design (notch, above 7); `out` is then untouched.
bool CalculateCoeffs(const sDesign &design, ULONG type, UBYTE qType, double gainDb, double hertz, double width,
                     double out[5]);
// The band's flat section when bypassed: a 0 dB bell (a 0 dB shelf for the
// shelves); false for a type above 7.
bool CalculateFlatResponseCoeffs(const sDesign &design, ULONG type, double hertz, double width, double out[5]);
// A 0 dB bell of width 2.41: flat, for a band that has no words yet.
void FlatBell(const sDesign &design, double hertz, double out[5]);

// Stores a band's design outputs as words. Without a design (`designed`
// false) the band keeps its words, and a band that never had any gets a
// flat bell at `hertz`, so no garbage ever reaches a processor.
void StoreWords(bool designed, const sDesign &design, double hertz, double out[5], SLONG words[5], ULONG scale);

// MIDI values 0..127.
UWORD MIDIByteToFreq(UBYTE value);
UBYTE FreqToMIDIByte(UWORD code);
GAIN MIDIByteToGain(UBYTE value);
UBYTE GainToMIDIByte(GAIN gain);
// MIDI type refusals: band 0 refuses 2 and 3, band 3 refuses 1 and 4, any
// other band 1 to 4.
bool MIDITypeAllowed(UBYTE band, UBYTE type);

struct sBandRecord
{
    GAIN mGain;
    UWORD mFrequency;
    UWORD mWidth;
    UBYTE mType;
    UBYTE mQType;
    bool mBypass;
    SLONG mWords[5];
};
// The band fields of a unit in the rack's non-volatile store, one region
// per field, allocated in this order.
struct sBandArrays
{
    void Allocate(cNonVolatileStorageManager &storage, int bands);
    sBandRecord Get(UBYTE band) const;

    SWORD *mGains = nullptr;
    UWORD *mFrequencies = nullptr;
    UWORD *mWidths = nullptr;
    ULONG *mTypes = nullptr;
    UBYTE *mQTypes = nullptr;
    UBYTE *mBandBypasses = nullptr;
    SLONG *mCoefficients = nullptr; // 5 per band
};

// The 29-byte band record at `offset` (gain as the wire's gain word).
void WriteBandRecord(cJTNetMessage &message, int offset, const sBandRecord &band);
sBandRecord ReadBandRecord(const cJTNetMessage &message, int offset);
// A status band (20 bytes of words, then the raw gain and the fields).
void WriteStatusBand(cJTNetMessage &message, int offset, const sBandRecord &band);
sBandRecord ReadStatusBand(const cJTNetMessage &message, int offset);
} // namespace ParametricEQDesign

/*
 * Turns the stored signal type, frequency, level and mute state into coefficient words for an
 * oscillator and a two-biquad noise filter. A new type or a loaded status first silences the
 * outputs; later ticks write the signal words and then the gains, so the switch is not heard. A
 * frequency change is written at once, and so is a level or mute change unless such a sequence is
 * running. The driver repeats each write for every block that has an address list.
 */
#include "RirizOdu/Core/SignalGenerator.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cmath>

namespace SignalGeneratorDetail
{
constexpr double TWO_PI = 6.283185308;
constexpr double PI = 3.141592654;
constexpr double SAMPLE_RATE = 96000.0;
// With this scale 1.0 becomes 2^30, so a signed 32-bit word covers values from -2 up to just below
// 2.
constexpr double SCALE_2_30 = 1073741824.0;

// trunc(value * 2^30) held inside the word (a band-pass level at the lowest
// frequencies, or a filter near the Nyquist frequency, would not fit).
SLONG Word30(double value)
{
    const double product = std::trunc(value * SCALE_2_30);
    // NaN would pass both comparisons below and reach the integer cast, where the result is
    // undefined.
    if (std::isnan(product))
        return 0;
    // The limit is 2^31 - 128, which leaves room for the 127 that the band-pass code adds:
    // 2147483520 + 127 = 2147483647, the largest SLONG.
    return product > 2147483520.0 ? 2147483520 : product < -2147483520.0 ? -2147483520 : SLONG(product);
}

const ULONG PINK_NOISE[cSignalGeneratorManager::FILTER_WORDS] = {0xFF7FA845, 0x00582386, 0x00D87BBF, 0x0B780227,
                                                                 0x346F189C, 0x2550E240, 0xB3816B08, 0x272FBB4F,
                                                                 0xFC9030E4, 0x076DC900};
} // namespace SignalGeneratorDetail

using namespace SignalGeneratorDetail;

cSignalGeneratorManager::cSignalGeneratorManager(const char *name, cSignalGeneratorDriver &driver,
                                                 cNonVolatileStorageManager &storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mSignalType = AllocateStorageRegion<ULONG>(storage);
    mFrequency = AllocateStorageRegion<UWORD>(storage);
    mLevel = AllocateStorageRegion<SWORD>(storage);
    mMute = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // Levels are stored as gain minus LEVEL_OFFSET, so the default of -LEVEL_OFFSET is reported as
    // a gain of 0.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        *mSignalType = SIGNAL_TYPE_SINE;
        *mFrequency = DEFAULT_FREQUENCY;
        *mLevel = SWORD(-LEVEL_OFFSET);
        *mMute = 0;
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // Restored settings take the same route as new ones: silence now, words on the later ticks.
    UpdateWhileMuted();
}

cSignalGeneratorManager::~cSignalGeneratorManager() = default;

// The gains go to zero before the filter is cleared, so the filter change is not heard. A call
// during a running sequence starts the count again from 0.
void cSignalGeneratorManager::UpdateWhileMuted()
{
    const SLONG zeros[FILTER_WORDS] = {};
    mDriver.NewGainCoeffs(0, 0);
    mDriver.NewFilterCoeffs(zeros);
    mChanging = true;
    mTicks = 0;
}

// SIGNAL_WORDS_TICK must not be greater than LEVEL_WORDS_TICK, because the sequence ends at the
// latter and the signal words would never be written. If both were equal, the signal words would
// still go out before the gains.
void cSignalGeneratorManager::ActionTick()
{
    if (!mChanging)
        return;
    if (mTicks == SIGNAL_WORDS_TICK)
        OnSignalChange();
    if (mTicks == LEVEL_WORDS_TICK)
    {
        mChanging = false;
        mTicks = 0;
        OnGainChange();
        return;
    }
    ++mTicks;
}

// At 1000 Hz, w is about 0.06545, which gives a = 1.99572 and b = 0.06540 before scaling. Towards
// 0 Hz, a approaches 2.0, which no longer fits the word and is held at the limit of Word30.
void cSignalGeneratorManager::OscCoef(double hertz, SLONG &a, SLONG &b)
{
    const double w = TWO_PI * hertz / SAMPLE_RATE;
    a = Word30(2.0 * std::cos(w));
    b = Word30(std::sin(w));
}

// Words 2 and 7 are the direct gains of the two biquads: 1.0 in the first and 0.0625 in the
// second. With all other words zero, the noise passes with a flat spectrum.
void cSignalGeneratorManager::FillCoeffsWhiteNoise(SLONG words[FILTER_WORDS])
{
    for (int i = 0; i < FILTER_WORDS; ++i)
        words[i] = 0;
    words[2] = 0x40000000;
    words[7] = 0x04000000;
}

void cSignalGeneratorManager::FillCoeffsPinkNoise(SLONG words[FILTER_WORDS])
{
    for (int i = 0; i < FILTER_WORDS; ++i)
        words[i] = SLONG(PINK_NOISE[i]);
}

// The first biquad is a second-order band-pass made with the bilinear transform; k includes the
// tangent correction that puts its centre exactly at f. The words run b2, b1, b0, -a2, -a1, so the
// feedback terms are stored with their signs reversed. The second biquad only applies the level.
void cSignalGeneratorManager::FillCoeffsBandPassNoise(double f, SLONG words[FILTER_WORDS])
{
    const double w = TWO_PI * f;
    const double k = w / std::tan(PI * f / SAMPLE_RATE);
    // The factor sets the bandwidth in proportion to f, so the filter keeps its relative width at
    // every frequency.
    const double d = 0.22936 * w * k;
    const double e = 1.0 / (k * k + w * w + d);
    // The level falls with the square root of f, since a band of constant relative width collects
    // more noise power as f rises. At 1000 Hz it is 10^0.45 * 0.0625, about 0.176; at 4000 Hz it
    // is half of that.
    const double level = std::pow(10.0, 1.95 - 0.5 * std::log10(f)) * 0.0625;
    // The sum is made unsigned and then converted back. A value of 0.0 therefore gives 127, while
    // the words not set through this lambda stay 0.
    auto word = [](double v) { return SLONG(ULONG(Word30(v)) + 127u); };
    for (int i = 0; i < FILTER_WORDS; ++i)
        words[i] = 0;
    words[0] = word(-d * e);
    words[1] = word(0.0);
    words[2] = word(d * e);
    words[3] = word(-(k * k - d + w * w) * e);
    words[4] = word(-(2.0 * w * w - 2.0 * k * k) * e);
    words[7] = word(level);
}

// A sine writes only the oscillator words and the noises write only the filter words. An unknown
// type writes neither, so after a muted sequence the filter is still all zeros.
void cSignalGeneratorManager::OnSignalChange()
{
    SLONG words[FILTER_WORDS] = {};
    const double hertz = UWORDToFreq(*mFrequency);
    switch (*mSignalType)
    {
    case SIGNAL_TYPE_SINE: {
        SLONG a = 0, b = 0;
        OscCoef(hertz, a, b);
        mDriver.NewOscCoeffs(a, b);
        return;
    }
    case SIGNAL_TYPE_WHITE_NOISE:
        FillCoeffsWhiteNoise(words);
        break;
    case SIGNAL_TYPE_PINK_NOISE:
        FillCoeffsPinkNoise(words);
        break;
    case SIGNAL_TYPE_BAND_PASS_NOISE:
        FillCoeffsBandPassNoise(hertz, words);
        break;
    default:
        // A plain note: a kept type comes back at every boot; nothing is written.
        TRACE("Unknown SignalType = %d", int(*mSignalType));
        return;
    }
    mDriver.NewFilterCoeffs(words);
}

void cSignalGeneratorManager::OnGainChange()
{
    if (IsMuted())
    {
        mDriver.NewGainCoeffs(0, 0);
        return;
    }
    // The stored level already has LEVEL_OFFSET taken off, so it goes into the lookup as it is.
    // The source not in use gets gain 0.
    const SLONG g = COEFF_LOOKUP.GetCoeffS1d23(*mLevel);
    if (*mSignalType == SIGNAL_TYPE_SINE)
        mDriver.NewGainCoeffs(g, 0);
    else
        mDriver.NewGainCoeffs(0, g);
}

// Reverses the conversion made when a level arrives. LEVEL_OFF is a marker and must not have the
// offset added, or it would be reported as an audible level.
UWORD cSignalGeneratorManager::LevelAsParameter() const
{
    return *mLevel == LEVEL_OFF ? GainToUWORD(LEVEL_OFF) : GainToUWORD(GAIN(*mLevel + LEVEL_OFFSET));
}

void cSignalGeneratorManager::PackageParameter(UWORD parameter)
{
    switch (parameter)
    {
    case P_SIGNAL_TYPE:
    case P_MUTE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(parameter == P_MUTE ? BoolToUBYTE(IsMuted()) : UBYTE(*mSignalType), 0);
        break;
    default:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(parameter == P_FREQUENCY ? *mFrequency : LevelAsParameter(), 0);
        break;
    }
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // This test and the loop in SetStatus rely on the parameter numbers running without gaps from
    // P_SIGNAL_TYPE to P_MUTE.
    if (sourceMethod < P_SIGNAL_TYPE || sourceMethod > P_MUTE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

void cSignalGeneratorManager::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(SIGNAL_GENERATOR_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSignalType), 1);
    mMessage.SetDataBufferUWORD(*mFrequency, 2);
    // The status carries the level in its stored form, with the offset taken off, unlike the
    // P_LEVEL parameter; SetStatus reads it back the same way.
    mMessage.SetDataBufferSWORD(*mLevel, 4);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsMuted()), 6);
}

void cSignalGeneratorManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != SIGNAL_GENERATOR_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    // A type without a signal is kept: the generator stays silent.
    *mSignalType = message.GetDataBufferUBYTE(1);
    *mFrequency = message.GetDataBufferUWORD(2);
    *mLevel = message.GetDataBufferSWORD(4);
    *mMute = BoolToUBYTE(message.GetDataBufferUBYTE(6) != 0);
    for (UWORD parameter = P_SIGNAL_TYPE; parameter <= P_MUTE; ++parameter)
    {
        PackageParameter(parameter);
        InformAll(parameter);
    }
    // All four values may have changed, so one muted sequence applies them together.
    UpdateWhileMuted();
}

void cSignalGeneratorManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
    {
        // Scenes carry it, peers rely on it being applied.
        ERR_TRACE("Signal Generator should not be store in a patch (because it's not mix config aware)");
        SetStatus(message);
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_GET_CURRENT_STORE)
    {
        HandleStoreMethod(message);
        return;
    }
    if (method < P_SIGNAL_TYPE || method > P_MUTE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int length = method == P_FREQUENCY || method == P_LEVEL ? 2 : 1;
    if (message.GetLength() < length)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    switch (method)
    {
    case P_SIGNAL_TYPE:
        *mSignalType = message.GetDataBufferUBYTE(0);
        // Changing the type swaps the whole signal path, so it goes through the muted sequence.
        UpdateWhileMuted();
        break;
    case P_FREQUENCY:
        *mFrequency = message.GetDataBufferUWORD(0);
        // Written straight away without muting. During a sequence the signal tick writes the words
        // again from the same stored frequency.
        OnSignalChange();
        break;
    case P_LEVEL: {
        const UWORD word = message.GetDataBufferUWORD(0);
        const int gain = int(UWORDToGain(word));
        // A word of 0 means off whatever gain it converts to. The next line limits the result
        // again, because a gain just above LEVEL_OFF can drop below it once the offset is taken
        // off.
        const int stored = word == 0 || gain <= LEVEL_OFF ? LEVEL_OFF : gain - LEVEL_OFFSET;
        *mLevel = SWORD(stored < LEVEL_OFF ? LEVEL_OFF : stored);
        // During a sequence the new level is only stored; writing it now would end the silence
        // before the signal words are in place. The last tick picks it up.
        if (!mChanging)
            OnGainChange();
        break;
    }
    default:
        *mMute = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        if (!mChanging)
            OnGainChange();
        break;
    }
    InformOtherObjects(message);
}

// ------------------------------------------------------------ driver

cSignalGeneratorDriver::cSignalGeneratorDriver(cFPGAMonitorProc *processor, cNonVolatileStorageManager &storage)
    : mProcessor(processor)
{
    // The lists must be filled before the manager is made, because its constructor already writes
    // zeros through this driver.
    for (int b = 0; b < NUMBER_OF_BLOCKS; ++b)
        mLists[b] = processor ? processor->GetSigGenParameterList(b) : nullptr;
    mManager = MakeNetObject<cSignalGeneratorManager>(SignalGeneratorProtocol::MANAGER_NAME, *this, storage);
}

// The manager refers to this driver, so it goes first, before the lists and the processor pointer.
cSignalGeneratorDriver::~cSignalGeneratorDriver() { mManager.reset(); }

// In each address list, entries 0 and 1 are the oscillator words, 2 its level, 3 and 4 the two
// biquads, and 5 the noise level.
void cSignalGeneratorDriver::NewGainCoeffs(SLONG oscillatorLevel, SLONG noiseLevel)
{
    for (const sSigGenParamAddressList *list : mLists)
        if (mProcessor && list)
        {
            mProcessor->WriteCoefficientMemory(list->mEntries[2], ULONG(oscillatorLevel));
            mProcessor->WriteCoefficientMemory(list->mEntries[5], ULONG(noiseLevel));
        }
}

void cSignalGeneratorDriver::NewOscCoeffs(SLONG a, SLONG b)
{
    for (const sSigGenParamAddressList *list : mLists)
        if (mProcessor && list)
        {
            mProcessor->WriteCoefficientMemory(list->mEntries[1], ULONG(b));
            mProcessor->WriteCoefficientMemory(list->mEntries[0], ULONG(a));
        }
}

// The ten words are split in order: 0 to 4 go to the first biquad and 5 to 9 to the second.
void cSignalGeneratorDriver::NewFilterCoeffs(const SLONG words[cSignalGeneratorManager::FILTER_WORDS])
{
    ULONG first[5], second[5];
    for (int i = 0; i < 5; ++i)
    {
        first[i] = ULONG(words[i]);
        second[i] = ULONG(words[5 + i]);
    }
    for (const sSigGenParamAddressList *list : mLists)
        if (mProcessor && list)
        {
            mProcessor->WriteOneBiquad(list->mEntries[3], first);
            mProcessor->WriteOneBiquad(list->mEntries[4], second);
        }
}

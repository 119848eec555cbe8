/*
 * Keeps one compressor's settings in non-volatile storage and turns network messages into stored
 * fields, driver settings and news to listeners. All models share one set of fields; F_TYPE
 * decides which of them a message may change and which settings go to the driver. A plain
 * parameter runs from EntrypointMessage through HandleParameter to SetField and ApplyParameter,
 * and the result returned decides who is told. Side-chain messages go to the filter unit in
 * mSideChain, which keeps its own values and changed flag. Outgoing messages are built in the
 * shared mMessage and have to be sent before the next is packaged.
 */
#include "RirizOdu/Core/Compressor.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstring>
#include <string>

namespace CompressorDetail
{
enum eWire
{
    WIRE_NONE,
    WIRE_GAIN, // offset binary
    WIRE_WORD, // 16 bits
    WIRE_BYTE,
    WIRE_BOOL,
};

constexpr UWORD ALL_MODELS = 0x3FF;
// One bit per model number: Models({0, 1, 3}) gives 1 + 2 + 8 = 0xB. HandleParameter tests the bit
// of the current model.
constexpr UWORD Models(std::initializer_list<int> models)
{
    UWORD mask = 0;
    for (int m : models)
        mask = UWORD(mask | (1u << m));
    return mask;
}
constexpr UWORD SIDE_CHAIN_MODELS = ALL_MODELS & ~(1u << COMP_TYPE_LEVEL_AMP);

// A row is found by parameter minus 0x1000, so rows follow the parameter numbers: 0x1003 is row 3,
// the attack, a word taken by models 0, 1 and 5. The sixth row names NUMBER_OF_FIELDS, which is no
// valid field index, so that parameter must be dealt with before its field is touched.
struct sParameter
{
    cCompressor::eField mField;
    eWire mWire;
    UWORD mModels;
};
// Parameters 0x1000 to 0x1022: the field, the wire form and the models
// that take a received value.
const sParameter PARAMETERS[] = {
    {cCompressor::F_THRESHOLD, WIRE_GAIN, Models({0, 1, 2, 3, 4, 5})},
    {cCompressor::F_SOFT_KNEE, WIRE_BOOL, Models({0, 1, 3})},
    {cCompressor::F_RATIO, WIRE_WORD, Models({0, 1, 2, 3, 4})},
    {cCompressor::F_ATTACK, WIRE_WORD, Models({0, 1, 5})},
    {cCompressor::F_RELEASE, WIRE_WORD, Models({0, 1, 5})},
    {cCompressor::NUMBER_OF_FIELDS, WIRE_NONE, 0},
    {cCompressor::F_MAKEUP, WIRE_GAIN, Models({0, 1, 2, 3, 4, 7, 9})},
    {cCompressor::F_ENABLE, WIRE_BOOL, ALL_MODELS},
    {cCompressor::F_TYPE, WIRE_BYTE, ALL_MODELS},
    {cCompressor::F_ATTACK_STATE, WIRE_BYTE, Models({2})},
    {cCompressor::F_RECOVERY_STATE, WIRE_BYTE, Models({2})},
    {cCompressor::F_BURN_STATE, WIRE_BYTE, Models({2})},
    {cCompressor::F_TRANSIENT_STATE, WIRE_BYTE, Models({2})},
    {cCompressor::F_DUCK_DEPTH, WIRE_GAIN, Models({5})},
    {cCompressor::F_DUCK_HOLD, WIRE_WORD, Models({5})},
    {cCompressor::F_AMP76_RATIO, WIRE_BYTE, Models({6})},
    {cCompressor::F_AMP76_ATTACK, WIRE_WORD, Models({6})},
    {cCompressor::F_AMP76_RELEASE, WIRE_WORD, Models({6})},
    {cCompressor::F_AB, WIRE_BYTE, Models({6, 8})},
    {cCompressor::F_IN_GAIN, WIRE_GAIN, Models({6})},
    {cCompressor::F_OUT_GAIN, WIRE_GAIN, Models({6})},
    {cCompressor::F_BRUVIK_DETECTOR, WIRE_BOOL, Models({7})},
    {cCompressor::F_BRUVIK_IN_GAIN, WIRE_GAIN, Models({7})},
    {cCompressor::F_BRUVIK_RELEASE, WIRE_WORD, Models({7})},
    {cCompressor::F_LEVEL_AMP_R37, WIRE_WORD, Models({8})},
    {cCompressor::F_LEVEL_AMP_LIMIT, WIRE_BOOL, Models({8})},
    {cCompressor::F_LEVEL_AMP_PEAK, WIRE_WORD, Models({8})},
    {cCompressor::F_LEVEL_AMP_GAIN, WIRE_WORD, Models({8})},
    {cCompressor::F_BUS_THRESHOLD, WIRE_WORD, Models({9})},
    {cCompressor::F_BUS_ATTACK, WIRE_WORD, Models({9})},
    {cCompressor::F_BUS_RELEASE, WIRE_WORD, Models({9})},
    {cCompressor::F_BUS_RATIO, WIRE_WORD, Models({9})},
    {cCompressor::F_WET, WIRE_GAIN, ALL_MODELS},
    {cCompressor::F_DRY, WIRE_GAIN, ALL_MODELS},
    {cCompressor::F_PARALLEL, WIRE_BOOL, ALL_MODELS},
};
constexpr UWORD FIRST_PARAMETER = cCompressor::P_THRESHOLD;
constexpr UWORD LAST_PLAIN_PARAMETER = cCompressor::P_PARALLEL;
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof(PARAMETERS) / sizeof(PARAMETERS[0]) == LAST_PLAIN_PARAMETER - FIRST_PARAMETER + 1,
              "one row per plain parameter");

// Sizes of the stored fields, in storage order; gains are signed.
struct sFieldKind
{
    int mSize;
    bool mSigned;
};
// Sizes and order fix where each value lies in storage. A changed total size moves the end
// sentinel; two equal-sized fields swapped leave both sentinels in place, and old data would be
// read into the wrong fields unnoticed.
const sFieldKind FIELD_KINDS[cCompressor::NUMBER_OF_FIELDS] = {
    {1, false}, {2, true},  {2, false}, {2, false}, {2, false}, {2, true},  {1, false}, {4, false}, {2, true},
    {2, true},  {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {2, true},  {2, false}, {1, false},
    {2, false}, {2, false}, {1, false}, {2, true},  {2, true},  {1, false}, {2, true},  {2, false}, {2, false},
    {1, false}, {2, false}, {2, false}, {2, false}, {2, false}, {2, false}, {2, false},
};

int WireLength(eWire wire) { return wire == WIRE_GAIN || wire == WIRE_WORD ? 2 : wire == WIRE_NONE ? 0 : 1; }

// Payload length of each side-chain parameter from 0x1023.
int SideChainLength(UWORD method)
{
    switch (method)
    {
    case cCompressor::P_SC_BYPASSED:
    case cCompressor::P_SC_BAND_PASS:
        return 1;
    case cCompressor::P_SC_BAND_PASS_FREQ:
        return 2;
    case cCompressor::P_SC_PARAMETRIC:
        return cCompressor::SIDE_CHAIN_RECORD_LENGTH;
    case cCompressor::P_SC_BAND_FULL:
    case cCompressor::P_SC_BAND_FULL + 1:
        return cCompressor::BAND_RECORD_LENGTH;
    default:
        // Band gain, frequency and width are words; type, Q type and bypass
        // bytes.
        return method < cCompressor::P_SC_BAND_TYPE ? 2 : 1;
    }
}
// The steps with a range: the last step each has, and its default. A step
// past its range is kept as sent; the model that uses it says what it then
// writes.
struct sRange
{
    cCompressor::eField mField;
    SLONG mLast;
    SLONG mDefault;
};
// LoadResetValues takes the bus defaults from here but writes the opto attack step and the Amp76
// ratio as its own 2 and 1, so those have to be changed in both places.
const sRange RANGES[] = {
    {cCompressor::F_BUS_THRESHOLD, CompressorMaths::BUS_LAST_THRESHOLD, 86},
    {cCompressor::F_BUS_RELEASE, CompressorMaths::BUS_AUTO_RELEASE, 0},
    {cCompressor::F_BUS_RATIO, CompressorMaths::BUS_LAST_RATIO, 2},
    {cCompressor::F_ATTACK_STATE, cCompressor::LAST_OPTO_STATE, 2},
    {cCompressor::F_RECOVERY_STATE, cCompressor::LAST_OPTO_STATE, 0},
    {cCompressor::F_AMP76_RATIO, CompressorMaths::AMP76_LAST_RATIO_STATE, 1},
};
const sRange *RangeOf(cCompressor::eField field)
{
    for (const sRange &range : RANGES)
        if (range.mField == field)
            return &range;
    return nullptr;
}

// Switches kept as a byte: any byte but 0 is on, and is kept as the one
// value the screens show as a boolean.
struct sSwitch
{
    cCompressor::eField mField;
    const char *mName;
};
const sSwitch SWITCHES[] = {
    {cCompressor::F_BURN_STATE, "opto burn state"},
    {cCompressor::F_TRANSIENT_STATE, "opto transient state"},
    {cCompressor::F_AB, "A/B state"},
};
bool IsSwitch(cCompressor::eField field)
{
    for (const sSwitch &s : SWITCHES)
        if (s.mField == field)
            return true;
    return false;
}
SLONG SwitchValue(SLONG value) { return value != 0 ? cCompressor::SWITCH_ON : 0; }
} // namespace CompressorDetail

using namespace CompressorDetail;

bool cCompressor::IsInRange(eField field, SLONG value)
{
    const sRange *range = RangeOf(field);
    return !range || (value >= 0 && value <= range->mLast);
}

SLONG cCompressor::RangeDefault(eField field)
{
    const sRange *range = RangeOf(field);
    return range ? range->mDefault : 0;
}

// Runs on stored data that passed the sentinel and type checks. A byte such as 7 in a switch field
// is rewritten as SWITCH_ON; values already 0 or SWITCH_ON are not written again.
void cCompressor::RepairStoredFields()
{
    for (const sSwitch &s : SWITCHES)
    {
        const SLONG value = Field(s.mField);
        if (value == SwitchValue(value))
            continue;
        TRACE("%s: %s stored as %d, kept as on", GetName(), s.mName, int(value));
        SetField(s.mField, SwitchValue(value));
    }
}

void cCompressor::NormaliseSwitches(SLONG *values)
{
    for (const sSwitch &s : SWITCHES)
        values[s.mField] = SwitchValue(values[s.mField]);
}

cCompressor::cCompressor(const char *name, cCompressorDriver &driver, cNonVolatileStorageManager &storage,
                         bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    // The side chain is created before the fields are looked at, because loading defaults further
    // down calls it. Sample period and rate describe the same 96 kHz and must change together.
    sSideChainPEQSettings settings;
    settings.mBands = SIDE_CHAIN_BANDS;
    settings.mDivisor = 1.0;
    settings.mSamplePeriod = 1.0 / 96000.0;
    settings.mSampleRate = 96000.0;
    settings.mScale = 0x10000000;
    settings.mForceDefaults = forceDefaults;
    mSideChain = std::make_unique<cSideChainPEQUnit>(settings, &driver, storage);
    mSideChain->SetTransitionTicker(this);

    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    for (int f = 0; f < NUMBER_OF_FIELDS; ++f)
    {
        mFields[f].mSize = FIELD_KINDS[f].mSize;
        mFields[f].mSigned = FIELD_KINDS[f].mSigned;
        mFields[f].mAddress = storage.AllocateBBSRAM(FIELD_KINDS[f].mSize);
    }
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // A copy of one fact about F_TYPE. Whatever writes that field has to keep it in step, as it
    // decides whether the side chain is reset, reported and changed by messages.
    mIsLevelAmp = Field(F_TYPE) == COMP_TYPE_LEVEL_AMP;

    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()) ||
        forceDefaults)
    {
        // The sentinels are written after the defaults. If they were wrong and the start is cut
        // short before that, the next start finds them wrong again and reloads the defaults.
        SetField(F_TYPE, COMP_TYPE_MANUAL_PEAK);
        mIsLevelAmp = false;
        LoadDefaultsByCurrentType();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else if (Field(F_TYPE) >= SLONG(NUMBER_OF_TYPES) || Field(F_TYPE) < 0)
    {
        // The stored type is an unsigned 32-bit value read as signed, so a pattern such as
        // 0xFFFFFFFF arrives as -1; hence the test below zero as well as above.
        ERR_TRACE("Unhandled Comp Type! %d", int(Field(F_TYPE)));
        SetField(F_TYPE, COMP_TYPE_MANUAL_PEAK);
        mIsLevelAmp = false;
        LoadDefaultsByCurrentType();
    }
    else
    {
        RepairStoredFields();
        UpdateCompressorDriver();
    }
    // Loading defaults marks the object changed; starting up is not an edit, so both flags are
    // cleared.
    SetChanged(false);
    mSideChain->SetChanged(false);
}

cCompressor::~cCompressor() = default;

// Signed fields are extended from 16 bits: 0xFA00 reads as -1536 in a gain and as 64000 in an
// unsigned word. A field without an address reads 0.
SLONG cCompressor::Field(eField field) const
{
    const sStoredField &f = mFields[field];
    if (!f.mAddress)
        return 0;
    switch (f.mSize)
    {
    case 1:
        return *static_cast<const UBYTE *>(f.mAddress);
    case 2: {
        const UWORD word = *static_cast<const UWORD *>(f.mAddress);
        return f.mSigned ? SLONG(SWORD(word)) : SLONG(word);
    }
    default:
        return SLONG(*static_cast<const ULONG *>(f.mAddress));
    }
}

// Cuts the value to the field's size, with no range check and no changed mark; both are left to
// the caller. A field without an address ignores the write.
void cCompressor::SetField(eField field, SLONG value)
{
    sStoredField &f = mFields[field];
    if (!f.mAddress)
        return;
    switch (f.mSize)
    {
    case 1:
        *static_cast<UBYTE *>(f.mAddress) = UBYTE(value);
        break;
    case 2:
        *static_cast<UWORD *>(f.mAddress) = UWORD(value);
        break;
    default:
        *static_cast<ULONG *>(f.mAddress) = ULONG(value);
        break;
    }
}

bool cCompressor::TypeInRange(const char *what) const
{
    if (GetCompressType() < NUMBER_OF_TYPES)
        return true;
    ERR_TRACE("%s - %s: mCompressType out of range = %d", GetName(), what, int(GetCompressType()));
    return false;
}

// Side-chain edits are recorded in the filter unit and not by MarkChanged here, so both flags are
// asked, and ClearChanged clears both.
bool cCompressor::HasChangedSinceTracking() const
{
    return cAudioObject::HasChangedSinceTracking() || mSideChain->HasChanged();
}

void cCompressor::ClearChanged()
{
    cAudioObject::ClearChanged();
    mSideChain->SetChanged(false);
}

void cCompressor::ActionTick()
{
    // The step comes before the test, so the tick that ends a transition also stops the ticks.
    mSideChain->TypeChangeTransition();
    // Its only work is the side chain's transitions.
    if (!mSideChain->IsTransitionRunning())
        RestFromTicks();
}

// ---------------------------------------------------------------- defaults

void cCompressor::LoadResetValues(ULONG model)
{
    // Entries stand in eField order. Every field is written, so nothing set under an earlier model
    // survives, the enable and the wet and dry levels included. An entry left off the end would be
    // 0.
    const SLONG common[NUMBER_OF_FIELDS] = {
        0,     0,     0, 0, 0, 0, 0, SLONG(model), 0, -32767, 0, 0, 0, 0, 0, 0, 31374, 0,
        47661, 33951, 0, 0, 0, 0, 0, 27996,        0, 0,      0, 0, 0, 0, 0, 0};
    for (int f = 0; f < NUMBER_OF_FIELDS; ++f)
        SetField(eField(f), common[f]);
    struct sBasics
    {
        SLONG mThreshold, mAttack, mRelease, mRatio;
    };
    // One row per model number. Thresholds are gains in 1/256 dB: -1792 is -7 dB and -3584 is -14
    // dB. The ratio is a step of the ratio table, not the ratio itself.
    const sBasics basics[NUMBER_OF_TYPES] = {
        {0, 17471, 31374, 20},
        {0, 21823, 31374, 20},
        {0, 21823, 33954, 25},
        {0, TimeToUWORD(0.0015), TimeToUWORD(0.13), 20},
        {0, TimeToUWORD(0.0005), TimeToUWORD(0.08), 20},
        {-1792, 26674, 29399, 0},
        {-1536, 17471, 31374, 20},
        {0, 12634, 33954, 20},
        {-3584, 21823, 33954, 30},
        {-1536, 17471, 31374, 20},
    };
    const sBasics &b = basics[model < NUMBER_OF_TYPES ? model : 0];
    SetField(F_THRESHOLD, b.mThreshold);
    SetField(F_ATTACK, b.mAttack);
    SetField(F_RELEASE, b.mRelease);
    SetField(F_RATIO, b.mRatio);
    // A model with no case keeps the common values in the remaining fields. Gains are again in
    // 1/256 dB: the duck depth 5120 is 20 dB, and the Amp76 starts at -6 dB in and +6 dB out.
    switch (model)
    {
    case COMP_TYPE_OPTO:
        SetField(F_ATTACK_STATE, 2);
        SetField(F_TRANSIENT_STATE, 1);
        break;
    case COMP_TYPE_DUCKER:
        SetField(F_DUCK_DEPTH, 5120);
        SetField(F_DUCK_HOLD, 31367);
        break;
    case COMP_TYPE_AMP76:
        SetField(F_AMP76_RATIO, 1);
        SetField(F_AMP76_ATTACK, 46477);
        SetField(F_AMP76_RELEASE, 37539);
        SetField(F_AB, 1);
        SetField(F_IN_GAIN, -1536);
        SetField(F_OUT_GAIN, 1536);
        break;
    case COMP_TYPE_BRUVIK:
        SetField(F_BRUVIK_RELEASE, 28714);
        break;
    case COMP_TYPE_LEVEL_AMP:
        SetField(F_LEVEL_AMP_R37, 22);
        SetField(F_LEVEL_AMP_PEAK, 10);
        SetField(F_LEVEL_AMP_GAIN, 30);
        break;
    case COMP_TYPE_BUS:
        SetField(F_BUS_THRESHOLD, RangeDefault(F_BUS_THRESHOLD));
        SetField(F_BUS_ATTACK, 5);
        SetField(F_BUS_RELEASE, RangeDefault(F_BUS_RELEASE));
        SetField(F_BUS_RATIO, RangeDefault(F_BUS_RATIO));
        break;
    default:
        break;
    }
}

void cCompressor::Reset()
{
    // The type and mIsLevelAmp are set before the defaults are loaded: left true, the flag would
    // keep the side chain from being reset and reported.
    SetField(F_TYPE, COMP_TYPE_MANUAL_PEAK);
    mIsLevelAmp = false;
    LoadDefaultsByCurrentType();
}

// Resets the fields first, then the side chain, and sends to the driver and the listeners last, so
// both are told the new values. A unit set to the level amp leaves the side chain's settings
// alone.
void cCompressor::LoadDefaultsByCurrentType()
{
    MarkChanged();
    if (GetCompressType() >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unhandled Comp Type: %d", int(GetCompressType()));
        SetField(F_TYPE, COMP_TYPE_MANUAL_PEAK);
        mIsLevelAmp = false;
    }
    LoadResetValues(GetCompressType());
    if (!mIsLevelAmp)
        mSideChain->LoadDefaults();
    UpdateCompressorDriver();
    UpdateFrontEnd();
}

// Resends the current model's settings, so the fields must be up to date before the call. Wet and
// dry are not tied to a model and go out even for a type out of range.
void cCompressor::UpdateCompressorDriver()
{
    SetWetDry();
    switch (GetCompressType())
    {
    case COMP_TYPE_MANUAL_PEAK:
        SendAll_ManualPeak_Settings_ToDriver();
        break;
    case COMP_TYPE_MANUAL_RMS:
        SendAll_ManualRMS_Settings_ToDriver();
        break;
    case COMP_TYPE_OPTO:
        SendAll_Opto_Settings_ToDriver();
        break;
    case COMP_TYPE_27J:
        SendAll_27J_Settings_ToDriver();
        break;
    case COMP_TYPE_27VU:
        SendAll_27VU_Settings_ToDriver();
        break;
    case COMP_TYPE_DUCKER:
        SendAll_Ducker_Settings_ToDriver();
        break;
    case COMP_TYPE_AMP76:
        SendAll_Amp76_Settings_ToDriver();
        break;
    case COMP_TYPE_BRUVIK:
        SendAll_Bruvik_Settings_ToDriver();
        break;
    case COMP_TYPE_LEVEL_AMP:
        SendAll_LevelAmp_Settings_ToDriver();
        break;
    case COMP_TYPE_BUS:
        SendAll_Bus_Settings_ToDriver();
        break;
    default:
        ERR_TRACE("%s: mCompressType out of range = %d", GetName(), int(GetCompressType()));
        break;
    }
}

void cCompressor::UpdateFrontEnd()
{
    // The type goes first and the make-up range just ahead of the make-up, so a listener has the
    // model and its limits before the value. Parameters of the other models are sent as well. A
    // new parameter numbered outside P_AMP76_RATIO to P_BUS_RATIO has to be added to a list by
    // hand.
    static const UWORD ORDER[] = {P_TYPE,    P_THRESHOLD,    P_KNEE,           P_RATIO,      P_ATTACK,
                                  P_RELEASE, P_ATTACK_STATE, P_RECOVERY_STATE, P_BURN_STATE, P_TRANSIENT_STATE,
                                  P_DEPTH,   P_HOLD,         P_MAKEUP_RANGE,   P_MAKEUP};
    for (UWORD p : ORDER)
        InformParameter(p);
    for (UWORD p = P_AMP76_RATIO; p <= P_BUS_RATIO; ++p)
        InformParameter(p);
    for (UWORD p : {P_ENABLE, P_WET, P_DRY, P_PARALLEL})
        InformParameter(p);
    if (!mIsLevelAmp)
        InformObjectsOfNewSideChainSettings();
}

// ---------------------------------------------------------------- messages

void cCompressor::PackageParameter(UWORD parameter)
{
    // The range is worked out from the model and not stored: lowest make-up at byte 0, highest at
    // byte 2, then a zero byte.
    if (parameter == P_MAKEUP_RANGE)
    {
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(GainToUWORD(CompressorMaths::MinMakeupGain(GetCompressType())), 0);
        mMessage.SetDataBufferUWORD(GainToUWORD(CompressorMaths::MaxMakeupGain(GetCompressType())), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        return;
    }
    if (parameter == P_SC_PARAMETRIC)
    {
        PackageSideChainSettings();
        return;
    }
    if (parameter < FIRST_PARAMETER || parameter > LAST_PLAIN_PARAMETER)
    {
        mMessage.SetLength(0);
        return;
    }
    const sParameter &p = PARAMETERS[parameter - FIRST_PARAMETER];
    const SLONG value = Field(p.mField);
    switch (p.mWire)
    {
    case WIRE_GAIN:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(GAIN(value)), 0);
        break;
    case WIRE_WORD:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(value), 0);
        break;
    case WIRE_BOOL:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(value != 0), 0);
        break;
    default:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
        break;
    }
}

void cCompressor::InformParameter(UWORD parameter)
{
    PackageParameter(parameter);
    InformAll(parameter);
}

void cCompressor::PackageBandRecord(UBYTE band)
{
    mMessage.SetLength(BAND_RECORD_LENGTH);
    ParametricEQDesign::WriteBandRecord(mMessage, 0, mSideChain->GetBand(band));
}

// Bypass at byte 0, band pass at 1, its frequency at 2 and 3, then the band records from byte 4.
// SetSideChainParametric reads the same layout, so the two change together.
void cCompressor::PackageSideChainSettings()
{
    mMessage.SetLength(SIDE_CHAIN_RECORD_LENGTH);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->IsBypassed()), 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->IsBandPass()), 1);
    mMessage.SetDataBufferUWORD(mSideChain->GetBandPassFrequency(), 2);
    for (UBYTE band = 0; band < SIDE_CHAIN_BANDS; ++band)
        ParametricEQDesign::WriteBandRecord(mMessage, 4 + BAND_RECORD_LENGTH * band, mSideChain->GetBand(band));
}

void cCompressor::InformObjectsOfNewSideChainSettings()
{
    PackageSideChainSettings();
    InformAll(P_SC_PARAMETRIC);
}

void cCompressor::SideChainBandFullDataInformObjects(UBYTE band)
{
    PackageBandRecord(band);
    InformAll(UWORD(P_SC_BAND_FULL + band));
}

// Answers the asking object alone, with the same packaging that listeners get. A single side-chain
// parameter is not answered here and goes to the base class.
void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if ((sourceMethod >= FIRST_PARAMETER && sourceMethod <= LAST_PLAIN_PARAMETER) || sourceMethod == P_SC_PARAMETRIC)
    {
        PackageParameter(sourceMethod);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// The store methods get the first look, then plain parameters, then the side chain; what is left
// goes to the base class. For a plain parameter, HandleParameter changes the state and its result
// picks who hears: the others, everyone with the stored value, both in turn, or nobody.
void cCompressor::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method >= FIRST_PARAMETER && method <= LAST_PLAIN_PARAMETER)
    {
        switch (HandleParameter(message))
        {
        case PASS_ON:
            InformOtherObjects(message);
            break;
        case INFORM_STORED:
            // The value was corrected: every listener, the sender too,
            // hears what the unit keeps.
            InformParameter(method);
            break;
        case PASS_ON_THEN_INFORM_STORED:
            // Passed on as it came, and then what the unit keeps instead, so
            // that a relay that sent it does not keep it.
            InformOtherObjects(message);
            InformParameter(method);
            break;
        default:
            break;
        }
        return;
    }
    if (method >= P_SC_BYPASSED && method <= P_LAST)
    {
        HandleSideChain(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

// Checks the length, decodes by wire form, then lets the current model decide. DROP is for a
// message too short to read; a value that is refused or not used by the model is still passed on
// to the other listeners.
cCompressor::eHandled cCompressor::HandleParameter(const cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const sParameter &p = PARAMETERS[method - FIRST_PARAMETER];
    if (message.GetLength() < WireLength(p.mWire))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return DROP;
    }
    if (method == P_MAKEUP_RANGE)
        return PASS_ON;
    SLONG value = 0;
    switch (p.mWire)
    {
    case WIRE_GAIN:
        value = UWORDToGain(message.GetDataBufferUWORD(0));
        break;
    case WIRE_WORD:
        value = message.GetDataBufferUWORD(0);
        break;
    case WIRE_BOOL:
        value = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
        break;
    default:
        value = message.GetDataBufferUBYTE(0);
        break;
    }
    if (method == P_TYPE)
    {
        SetCompressType(ULONG(value));
        // An unknown model is refused and the old one stays, so the comparison fails: with model 3
        // kept and 200 received, listeners get 200 and then 3.
        return ULONG(value) == GetCompressType() ? PASS_ON : PASS_ON_THEN_INFORM_STORED;
    }
    // Has to come before the mask test, since shifting by a type of 32 or more is undefined.
    if (!TypeInRange("parameter"))
        return PASS_ON;
    if (!(p.mModels & (1u << GetCompressType())))
    {
        // A model without a soft knee holds the field at 0. A request to turn it on is passed on
        // and then followed by the stored 0; a duck depth sent to model 0, by contrast, is passed
        // on and changes nothing here.
        if (method == P_KNEE)
        {
            SetField(F_SOFT_KNEE, 0);
            return value != 0 ? PASS_ON_THEN_INFORM_STORED : PASS_ON;
        }
        return PASS_ON;
    }
    MarkChanged();
    bool corrected = false;
    if (IsSwitch(p.mField))
    {
        corrected = value != SwitchValue(value);
        value = SwitchValue(value);
    }
    if (method == P_MAKEUP)
    {
        // The listeners hear the make-up the unit keeps, not what it was sent.
        const GAIN clamped = CompressorMaths::BoundsCheckMakeupGain(GetCompressType(), GAIN(value));
        corrected = clamped != value;
        value = clamped;
    }
    else if (method == P_RATIO && value > CompressorMaths::LAST_RATIO_INDEX)
    {
        // A ratio is a step of the ratio table: past its last step it is the
        // last, which the listeners then hear, and never kept as sent.
        value = CompressorMaths::LAST_RATIO_INDEX;
        corrected = true;
    }
    // Stored first, because ApplyParameter gets the parameter number and not the value.
    SetField(p.mField, value);
    ApplyParameter(method);
    // The model may have put the step back (a bus threshold past its table
    // is kept as step 0): the listeners hear what is kept.
    return corrected || Field(p.mField) != value ? INFORM_STORED : PASS_ON;
}

// Changes the model but leaves shared fields such as threshold and ratio as they are; resetting is
// LoadDefaultsByCurrentType's work. Naming the current model again does nothing, so it cannot be
// used to resend the settings.
void cCompressor::SetCompressType(ULONG model)
{
    if (model == GetCompressType())
        return;
    if (model >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unhandled Comp Type! %d", int(model));
        ERR_TRACE("Cant SetCompressType: %d", int(model));
        return;
    }
    MarkChanged();
    SetField(F_TYPE, SLONG(model));
    mIsLevelAmp = model == COMP_TYPE_LEVEL_AMP;
    UpdateCompressorDriver();
}

// Whole records are passed on as they came, even where the unit does not take them. A single
// parameter is not passed on: if it changes something, listeners get the resulting record. While
// the level amp is set nothing is stored and single parameters go unanswered.
void cCompressor::HandleSideChain(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (message.GetLength() < SideChainLength(method))
    {
        ERR_TRACE("%s - side-chain message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    const bool amp76 = GetCompressType() == COMP_TYPE_AMP76;
    // An Amp76 keeps its side chain bypassed: a record or switch that says
    // otherwise is followed by the record the unit keeps, so that no relay
    // or screen is left showing the filter in.
    if (method == P_SC_PARAMETRIC)
    {
        if (!mIsLevelAmp)
            SetSideChainParametric(message);
        InformOtherObjects(message);
        if (amp76 && !UBYTEToBool(message.GetDataBufferUBYTE(0)))
            InformObjectsOfNewSideChainSettings();
        return;
    }
    if (method == P_SC_BAND_FULL || method == P_SC_BAND_FULL + 1)
    {
        InformOtherObjects(message);
        const UBYTE band = UBYTE(method - P_SC_BAND_FULL);
        if (mIsLevelAmp)
            return;
        if (band >= mSideChain->GetNumberOfBands())
        {
            ERR_TRACE("Band out of range: %d", band);
            return;
        }
        // The last argument is true for a band on its own; SetSideChainParametric passes false and
        // sends the coefficients once at the end.
        mSideChain->SetBandFullData(band, ParametricEQDesign::ReadBandRecord(message, 0), true);
        return;
    }
    if (mIsLevelAmp)
        return;
    switch (method)
    {
    case P_SC_BYPASSED: {
        const bool wanted = UBYTEToBool(message.GetDataBufferUBYTE(0));
        // An Amp76 asked to switch the filter in stays bypassed, so SetBypassed may see no change;
        // the second test still sends the record that corrects the sender.
        if (mSideChain->SetBypassed(amp76 || wanted) || (amp76 && !wanted))
            InformObjectsOfNewSideChainSettings();
        return;
    }
    case P_SC_BAND_PASS:
        if (mSideChain->SetBandPass(UBYTEToBool(message.GetDataBufferUBYTE(0))))
            InformObjectsOfNewSideChainSettings();
        return;
    case P_SC_BAND_PASS_FREQ:
        if (mSideChain->SetBandPassFreq(message.GetDataBufferUWORD(0)))
            InformObjectsOfNewSideChainSettings();
        return;
    default:
        break;
    }
    // The band parameters come in pairs from their bases: band 0, band 1.
    const UWORD offset = UWORD(method - P_SC_BAND_GAIN);
    // Offset 3 is band 1 of the second pair: 3 % 2 is 1, and taking it off leaves 2, the base of
    // that pair. This needs each base at an even distance from P_SC_BAND_GAIN.
    const UBYTE band = UBYTE(offset % 2);
    bool changed = false;
    switch (P_SC_BAND_GAIN + offset - band)
    {
    case P_SC_BAND_GAIN:
        changed = mSideChain->SetBandGain(band, UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case P_SC_BAND_FREQ:
        changed = mSideChain->SetBandFrequency(band, message.GetDataBufferUWORD(0));
        break;
    case P_SC_BAND_WIDTH:
        changed = mSideChain->SetBandWidthIndex(band, message.GetDataBufferUWORD(0));
        break;
    case P_SC_BAND_TYPE:
        changed = mSideChain->SetBandType(band, message.GetDataBufferUBYTE(0));
        break;
    case P_SC_BAND_Q_TYPE:
        changed = mSideChain->SetBandQType(band, message.GetDataBufferUBYTE(0));
        break;
    default:
        changed = mSideChain->SetBandBypass(band, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    }
    if (changed)
        SideChainBandFullDataInformObjects(band);
}

void cCompressor::SetSideChainParametric(const cJTNetMessage &message)
{
    // Byte 0 is overruled for an Amp76. The bands are then loaded without sending each one, and
    // the coefficients go to the driver once, after all values are in place.
    const bool bypassed = GetCompressType() == COMP_TYPE_AMP76 || UBYTEToBool(message.GetDataBufferUBYTE(0));
    mSideChain->PartialSetParametricData(bypassed, UBYTEToBool(message.GetDataBufferUBYTE(1)),
                                         message.GetDataBufferUWORD(2));
    for (UBYTE band = 0; band < SIDE_CHAIN_BANDS; ++band)
        mSideChain->SetBandFullData(band, ParametricEQDesign::ReadBandRecord(message, 4 + BAND_RECORD_LENGTH * band),
                                    false);
    mSideChain->SendAllCoefsToDriver();
}

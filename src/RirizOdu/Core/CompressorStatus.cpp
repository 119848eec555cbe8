// The compressor's status message and its recall.
//
// Version 6, 119 bytes, big-endian, gains as plain signed values:
//   0 version, 1 model, 2 in, 3 wet, 5 dry, 7 parallel, 8 threshold,
//   10 attack, 12 release, 14 ratio, 16 make-up, 18 soft knee, 19-22 the
//   opto states, 23 depth, 25 hold, 27 Amp76 ratio, 28 Amp76 attack,
//   30 Amp76 release, 32 A/B, 33 input gain, 35 output gain, 37 Bruvik
//   detector, 38 Bruvik input gain, 40 Bruvik release, 42 emphasis,
//   44 limit, 45 peak, 47 LevelAmp gain, 49-55 the bus steps, 57 and 86 the
//   side-chain bands (words first), 115 bypassed, 116 band pass, 117 its
//   frequency.
// Older versions lack fields and put the bands earlier: version 1 has
// bytes 0-22, 2 adds 23-36, 3 and 4 add 37-41 (these end with the bypassed
// byte), 5 adds 42-48 and the band-pass fields.
#include "RirizOdu/Core/Compressor.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

namespace CompressorStatusDetail
{
// Each length is the band offset plus two 29-byte bands plus the tail: 23 + 58 + 1 = 82 for
// version 1, and 57 + 58 + 4 = 119 for version 6.
struct sLayout
{
    int mLength;
    int mBands; // offset of band 0
    // The last field the version carries, by its offset.
    int mFieldsEnd;
    bool mBandPass;
};
// By version 1 to 6.
const sLayout LAYOUTS[6] = {
    {82, 23, 23, false},  {96, 37, 37, false}, {101, 42, 42, false},
    {101, 42, 42, false}, {111, 49, 49, true}, {119, 57, 57, true},
};
constexpr int BAND_LENGTH = 29;

// Status offset of each stored field (the order of cCompressor::eField).
const int FIELD_OFFSETS[cCompressor::NUMBER_OF_FIELDS] = {
    2,  8,  12, 10, 14, 16, 18, 1,  3,  5,  7,  19, 20, 21, 22, 23, 25,
    27, 28, 30, 32, 33, 35, 37, 38, 40, 42, 44, 45, 47, 49, 51, 53, 55,
};
// Must agree with the gaps in FIELD_OFFSETS. A new field left out of this switch is taken as two
// bytes wide, and one left out of FieldSigned as unsigned.
int FieldSize(int field)
{
    switch (field)
    {
    case cCompressor::F_ENABLE:
    case cCompressor::F_SOFT_KNEE:
    case cCompressor::F_TYPE:
    case cCompressor::F_PARALLEL:
    case cCompressor::F_ATTACK_STATE:
    case cCompressor::F_RECOVERY_STATE:
    case cCompressor::F_BURN_STATE:
    case cCompressor::F_TRANSIENT_STATE:
    case cCompressor::F_AMP76_RATIO:
    case cCompressor::F_AB:
    case cCompressor::F_BRUVIK_DETECTOR:
    case cCompressor::F_LEVEL_AMP_LIMIT:
        return 1;
    default:
        return 2;
    }
}
// Matters on reading, where the sign has to be extended: a make-up of -1280 travels as 0xFB00 and
// would otherwise come back as 64256. The time fields must stay unsigned, since values such as
// 47661 exceed 32767.
bool FieldSigned(int field)
{
    switch (field)
    {
    case cCompressor::F_THRESHOLD:
    case cCompressor::F_MAKEUP:
    case cCompressor::F_WET:
    case cCompressor::F_DRY:
    case cCompressor::F_DUCK_DEPTH:
    case cCompressor::F_IN_GAIN:
    case cCompressor::F_OUT_GAIN:
    case cCompressor::F_BRUVIK_IN_GAIN:
        return true;
    default:
        return false;
    }
}
} // namespace CompressorStatusDetail

using namespace CompressorStatusDetail;

// Holds a complete decoded status so that SetStatus touches no field until the whole message has
// been accepted.
struct cCompressor::sStatusValues
{
    SLONG mFields[NUMBER_OF_FIELDS] = {};
    ParametricEQDesign::sBandRecord mBands[SIDE_CHAIN_BANDS] = {};
    bool mBypassed = false;
    bool mBandPass = false;
    UWORD mBandPassFrequency = cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
};

// Fills mMessage from the stored fields and the side chain, in the layout of the current version;
// sending is left to the caller. ReadStatus relies on the same offset and size tables, so the two
// stay in step.
void cCompressor::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_COMPRESSOR_VERSION, 0);
    for (int f = 0; f < NUMBER_OF_FIELDS; ++f)
    {
        if (FieldSize(f) == 1)
            mMessage.SetDataBufferUBYTE(UBYTE(Field(eField(f))), FIELD_OFFSETS[f]);
        else
            mMessage.SetDataBufferUWORD(UWORD(Field(eField(f))), FIELD_OFFSETS[f]);
    }
    const sLayout &layout = LAYOUTS[CURRENT_COMPRESSOR_VERSION - 1];
    for (UBYTE band = 0; band < SIDE_CHAIN_BANDS; ++band)
        ParametricEQDesign::WriteStatusBand(mMessage, layout.mBands + BAND_LENGTH * band, mSideChain->GetBand(band));
    const int tail = layout.mBands + 2 * BAND_LENGTH;
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->IsBypassed()), tail);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->IsBandPass()), tail + 1);
    mMessage.SetDataBufferUWORD(mSideChain->GetBandPassFrequency(), tail + 2);
}

// The values of a status after the model's rule; false (traced) when the
// status is to be dropped.
bool cCompressor::ReadStatus(const cJTNetMessage &message, sStatusValues &values) const
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty status", GetName());
        return false;
    }
    // The version selects the layout, so it is checked before it is used as an index, and the
    // length is checked before anything past this byte is read.
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < COMPRESSOR_VERSION1 || version > COMPRESSOR_VERSION6)
    {
        ERR_TRACE("%s - Mismatched version numbers: %d", GetName(), version);
        return false;
    }
    const sLayout &layout = LAYOUTS[version - 1];
    // A message longer than its layout is accepted and the surplus ignored.
    if (message.GetLength() < layout.mLength)
    {
        ERR_TRACE("%s - version %d status too short (%d of %d bytes)", GetName(), version, message.GetLength(),
                  layout.mLength);
        return false;
    }
    const ULONG model = message.GetDataBufferUBYTE(1);
    if (model >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unhandled Comp Type! %d", int(model));
        ERR_TRACE("Cant change to CompressType: %d", int(model));
        return false;
    }

    // What the message carries, with the values of the fields its version
    // lacks.
    SLONG received[NUMBER_OF_FIELDS] = {};
    received[F_DUCK_HOLD] = 31374;
    received[F_AMP76_ATTACK] = 47661;
    received[F_AMP76_RELEASE] = 33951;
    received[F_BRUVIK_RELEASE] = 27996;
    received[F_LEVEL_AMP_R37] = 22;
    for (int f = 0; f < NUMBER_OF_FIELDS; ++f)
    {
        const int offset = FIELD_OFFSETS[f];
        // Past this offset an older message holds band data, which would be misread as fields.
        // Version 3 ends at 42, so the Bruvik release at 40 is read while F_LEVEL_AMP_R37 at 42
        // keeps its 22.
        if (offset >= layout.mFieldsEnd)
            continue;
        if (FieldSize(f) == 1)
            received[f] = message.GetDataBufferUBYTE(offset);
        else
            received[f] =
                FieldSigned(f) ? SLONG(message.GetDataBufferSWORD(offset)) : SLONG(message.GetDataBufferUWORD(offset));
    }
    // Any non-zero byte becomes 1, so that a flag sent as 2 does not look different from a stored
    // 1 when SetStatus compares them.
    for (int f : {F_ENABLE, F_SOFT_KNEE, F_PARALLEL, F_BRUVIK_DETECTOR, F_LEVEL_AMP_LIMIT})
        received[f] = received[f] != 0;
    NormaliseSwitches(received);

    // Starting values, then what the model uses.
    SLONG *v = values.mFields;
    // Fields the model does not use take these starting values, not the received ones, so a recall
    // also resets the settings belonging to other models.
    for (int f = 0; f < NUMBER_OF_FIELDS; ++f)
        v[f] = 0;
    v[F_THRESHOLD] = -1536;
    v[F_ATTACK] = 17471;
    v[F_RELEASE] = 31374;
    v[F_BRUVIK_RELEASE] = 27996;
    v[F_AMP76_ATTACK] = 47661;
    v[F_AMP76_RELEASE] = 33951;
    v[F_DUCK_HOLD] = 31374;
    v[F_TYPE] = SLONG(model);
    // These four are common to all models and are taken whatever the type.
    for (int f : {F_ENABLE, F_WET, F_DRY, F_PARALLEL})
        v[f] = received[f];
    auto take = [&](std::initializer_list<int> fields) {
        for (int f : fields)
            v[f] = received[f];
    };
    switch (model)
    {
    case COMP_TYPE_MANUAL_PEAK:
    case COMP_TYPE_MANUAL_RMS:
        take({F_THRESHOLD, F_ATTACK, F_RELEASE, F_RATIO, F_MAKEUP, F_SOFT_KNEE});
        break;
    case COMP_TYPE_OPTO:
        take({F_THRESHOLD, F_RATIO, F_MAKEUP, F_SOFT_KNEE, F_ATTACK_STATE, F_RECOVERY_STATE, F_BURN_STATE,
              F_TRANSIENT_STATE});
        // The opto attack and release follow from the state fields, so the received times are
        // replaced by fixed ones.
        v[F_ATTACK] = 21823;
        v[F_RELEASE] = 33954;
        break;
    case COMP_TYPE_27J:
        take({F_THRESHOLD, F_RATIO, F_MAKEUP, F_SOFT_KNEE});
        v[F_ATTACK] = TimeToUWORD(0.0015);
        v[F_RELEASE] = TimeToUWORD(0.13);
        break;
    case COMP_TYPE_27VU:
        take({F_THRESHOLD, F_RATIO, F_MAKEUP});
        v[F_ATTACK] = TimeToUWORD(0.0005);
        v[F_RELEASE] = TimeToUWORD(0.08);
        break;
    case COMP_TYPE_DUCKER:
        take({F_THRESHOLD, F_ATTACK, F_RELEASE, F_RATIO, F_DUCK_DEPTH, F_DUCK_HOLD});
        break;
    case COMP_TYPE_AMP76:
        take({F_AMP76_RATIO, F_AMP76_ATTACK, F_AMP76_RELEASE, F_AB, F_IN_GAIN, F_OUT_GAIN});
        v[F_RATIO] = 20;
        break;
    case COMP_TYPE_BRUVIK:
        take({F_THRESHOLD, F_ATTACK, F_RELEASE, F_RATIO, F_MAKEUP, F_BRUVIK_DETECTOR, F_BRUVIK_IN_GAIN,
              F_BRUVIK_RELEASE});
        break;
    case COMP_TYPE_LEVEL_AMP:
        take({F_THRESHOLD, F_MAKEUP, F_AB, F_LEVEL_AMP_R37, F_LEVEL_AMP_LIMIT, F_LEVEL_AMP_PEAK, F_LEVEL_AMP_GAIN});
        v[F_RATIO] = 30;
        v[F_ATTACK] = 21823;
        v[F_RELEASE] = 33954;
        break;
    // The type check above has already rejected unknown models, so this branch is not a catch-all
    // for bad input.
    default: // bus
        take({F_ATTACK, F_RELEASE, F_RATIO, F_MAKEUP, F_SOFT_KNEE, F_BUS_THRESHOLD, F_BUS_ATTACK, F_BUS_RELEASE,
              F_BUS_RATIO});
        v[F_THRESHOLD] = -1536;
        break;
    }
    // An out-of-range step falls back to 20 and is not clamped to the end: 41 becomes 3 : 1 on the
    // manual table, where RatioEntry alone would have given Infinity.
    if (v[F_RATIO] > CompressorMaths::LAST_RATIO_INDEX)
        v[F_RATIO] = 20;
    // Runs after the model has chosen its fields, since the limits depend on the model: a received
    // 4608 (18 dB) becomes 3840 (15 dB) for the bus.
    v[F_MAKEUP] = CompressorMaths::BoundsCheckMakeupGain(model, GAIN(v[F_MAKEUP]));

    for (UBYTE band = 0; band < SIDE_CHAIN_BANDS; ++band)
    {
        values.mBands[band] = ParametricEQDesign::ReadStatusBand(message, layout.mBands + BAND_LENGTH * band);
        // Up to version 3 the types are fixed by position, band 0 high pass and band 1 low pass,
        // whatever ReadStatusBand returned.
        if (version <= COMPRESSOR_VERSION3)
            values.mBands[band].mType = band == 0 ? PEQ_HIGH_PASS : PEQ_LOW_PASS;
    }
    const int tail = layout.mBands + 2 * BAND_LENGTH;
    // For the Amp76 the side chain is recalled as bypassed even when the message says otherwise.
    values.mBypassed = model == COMP_TYPE_AMP76 || message.GetDataBufferUBYTE(tail) != 0;
    // Versions 1 to 4 end with the bypassed byte, so reading on would run past the layout; the
    // band pass then stays off at its default frequency.
    if (layout.mBandPass)
    {
        values.mBandPass = message.GetDataBufferUBYTE(tail + 1) != 0;
        values.mBandPassFrequency = message.GetDataBufferUWORD(tail + 2);
    }
    return true;
}

// Applies a recalled status: stores the fields and informs listeners, then updates the driver,
// then the side chain. A rejected message leaves everything as it was.
void cCompressor::SetStatus(const cJTNetMessage &message)
{
    sStatusValues values;
    if (!ReadStatus(message, values))
        return;
    const SLONG *v = values.mFields;

    // Enable, wet, dry and parallel are treated as one group: if one differs, all four are stored
    // and then all four are informed, so no listener is told of one while another is still old.
    bool inGroupDiffers = false;
    for (eField f : {F_ENABLE, F_WET, F_DRY, F_PARALLEL})
        inGroupDiffers = inGroupDiffers || Field(f) != v[f];
    if (inGroupDiffers)
    {
        for (eField f : {F_ENABLE, F_WET, F_DRY, F_PARALLEL})
            SetField(f, v[f]);
        for (UWORD p : {P_ENABLE, P_WET, P_DRY, P_PARALLEL})
            InformParameter(p);
    }

    // Must be worked out before F_TYPE is stored, as afterwards the two would always match.
    const bool modelChanged = GetCompressType() != ULONG(v[F_TYPE]);
    if (modelChanged)
    {
        SetField(F_TYPE, v[F_TYPE]);
        // Refreshed together with the type because the side-chain step at the end depends on it.
        mIsLevelAmp = GetCompressType() == COMP_TYPE_LEVEL_AMP;
        InformParameter(P_TYPE);
    }
    auto update = [&](UWORD parameter, eField field) {
        // After a model change even equal values are informed, because the same number can mean
        // something else: ratio step 20 is 3 : 1 for the manual models and 4 : 1 for the 27J.
        if (!modelChanged && Field(field) == v[field])
            return;
        SetField(field, v[field]);
        InformParameter(parameter);
    };
    update(P_RATIO, F_RATIO);
    update(P_ATTACK, F_ATTACK);
    update(P_RELEASE, F_RELEASE);
    update(P_ATTACK_STATE, F_ATTACK_STATE);
    update(P_RECOVERY_STATE, F_RECOVERY_STATE);
    update(P_BURN_STATE, F_BURN_STATE);
    update(P_TRANSIENT_STATE, F_TRANSIENT_STATE);
    // Sent whether or not the model changed, and ahead of the make-up gain, so that a listener has
    // the limits before the value they apply to.
    InformParameter(P_MAKEUP_RANGE);
    update(P_MAKEUP, F_MAKEUP);
    update(P_DEPTH, F_DUCK_DEPTH);
    update(P_HOLD, F_DUCK_HOLD);
    static const eField FROM_AMP76[] = {F_AMP76_RATIO,    F_AMP76_ATTACK,  F_AMP76_RELEASE,   F_AB,
                                        F_IN_GAIN,        F_OUT_GAIN,      F_BRUVIK_DETECTOR, F_BRUVIK_IN_GAIN,
                                        F_BRUVIK_RELEASE, F_LEVEL_AMP_R37, F_LEVEL_AMP_LIMIT, F_LEVEL_AMP_PEAK,
                                        F_LEVEL_AMP_GAIN, F_BUS_THRESHOLD, F_BUS_ATTACK,      F_BUS_RELEASE,
                                        F_BUS_RATIO};
    // Pairs parameters with fields by position, so the numbers from P_AMP76_RATIO to P_BUS_RATIO
    // must stay consecutive and in the order of the 17 table entries.
    for (UWORD p = P_AMP76_RATIO; p <= P_BUS_RATIO; ++p)
        update(p, FROM_AMP76[p - P_AMP76_RATIO]);
    update(P_THRESHOLD, F_THRESHOLD);
    update(P_KNEE, F_SOFT_KNEE);

    // Called once all fields are stored, so the driver is set from the complete new status and not
    // from a mixture of old and new values.
    UpdateCompressorDriver();
    // A bus threshold step past its table is kept as step 0 once written:
    // the listeners hear the step kept, not the one recalled.
    if (Field(F_BUS_THRESHOLD) != v[F_BUS_THRESHOLD])
        InformParameter(P_BUS_THRESHOLD);

    // For the LevelAmp model the bands, bypass and band pass carried by the status are not
    // applied.
    if (!mIsLevelAmp)
    {
        bool changed = mSideChain->UpdateBandFullData(0, values.mBands[0]);
        // The call stands to the left of `|| changed` so that it always runs; the other way round,
        // a change in band 0 would skip band 1. The next statement follows the same order.
        changed = mSideChain->UpdateBandFullData(1, values.mBands[1]) || changed;
        changed = mSideChain->PartialSetParametricData(values.mBypassed, values.mBandPass, values.mBandPassFrequency) ||
                  changed;
        // Coefficients go to the driver before the clients hear of the new settings, and neither
        // happens when the side chain already matched.
        if (changed)
        {
            mSideChain->SendAllCoefsToDriver();
            InformObjectsOfNewSideChainSettings();
        }
    }
    // Reached for every accepted status, even one that altered nothing.
    MarkChanged();
}

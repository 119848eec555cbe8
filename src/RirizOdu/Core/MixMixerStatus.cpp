// The mix mixer's status message (scenes and shows): building it, applying
// a stored one onto the active configuration with safes, filters, stereo
// pairs, follow pan and cross-fades, and the scene update methods.
#include "RirizOdu/Core/MixMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "RirizOdu/Core/Mixer.h"
#include "RirizOdu/Core/PanLookupTable.h"

#include <cstring>
#include <memory>

namespace MixMixerStatus
{
// The 11 bytes are the version, eight mix counts, the number of mains and the stereo flag of the
// mains. Version 1 carries no FX send counts, which leaves 9.
constexpr int V2_HEADER = 11;
constexpr int V1_HEADER = 9;
// A part is a fixed run of settings followed by one byte per DCA. The fixed run takes 16 bytes
// here and 9 in version 1, so both lengths leave 32 bytes for DCAs. A larger NUMBER_OF_DCAS would
// run into the next record.
constexpr int V2_PART = 48;
constexpr int V1_PART = 41;
// On, pre, two bytes of gain and the high byte of the pan.
constexpr int SEND_ENTRY = 5;

// Gains travel as 16-bit two's complement, high byte first, whatever the byte order of the host. A
// gain of -100 is 0xFF9C and goes out as FF 9C.
void PutGain(UBYTE *at, GAIN gain)
{
    at[0] = UBYTE(UWORD(gain) >> 8);
    at[1] = UBYTE(UWORD(gain));
}
// The cast through SWORD restores the sign: FF 9C gives -100 again, where the plain UWORD would
// give 65436.
GAIN GetGain(const UBYTE *at) { return GAIN(SWORD(UWORD((at[0] << 8) | at[1]))); }

// One stored mix part, whichever version carried it.
struct sPart
{
    bool mMainOn, mMainMonoOn, mMute;
    GAIN mLevel;
    // Positions are single bytes here; ApplyPart shifts the image ones up by 8 bits to get the pan
    // words of the records.
    UBYTE mImage1, mImage2, mLCRMode;
    // As the record holds it: a stored position x 256, or the default word.
    UWORD mDivergence;
    GAIN mLFESend, mNonLFELevel;
    UBYTE mBalance;
    bool mWedge, mIEM;
    bool mDCA[cMixMixer::NUMBER_OF_DCAS];
};

// Reads one part without checking any length, so the caller must have proved that the whole record
// is present. Both versions end up in the same struct, which lets ApplyPart work without knowing
// the version.
sPart ReadPart(const UBYTE *p, int version)
{
    sPart part{};
    part.mMainOn = p[0] != 0;
    part.mMainMonoOn = p[1] != 0;
    part.mMute = p[2] != 0;
    part.mLevel = GetGain(p + 3);
    part.mImage1 = p[5];
    // Version 1 goes straight from the first image position to the balance. The five settings it
    // lacks get fixed values here, and these are then applied like stored ones, replacing what the
    // active mix had unless a filter flag stops them.
    if (version == cMixMixer::MIX_MIXER_VERSION1)
    {
        part.mImage2 = 0;
        part.mLCRMode = LCR_MODE_LCR;
        part.mDivergence = cPanLookup::HIGHEST_WORD;
        part.mLFESend = cMixMixer::GAIN_OFF;
        part.mNonLFELevel = 0;
        part.mBalance = p[6];
        part.mWedge = p[7] != 0;
        part.mIEM = p[8] != 0;
        for (int k = 0; k < cMixMixer::NUMBER_OF_DCAS; ++k)
            part.mDCA[k] = p[9 + k] != 0;
        return part;
    }
    part.mImage2 = p[6];
    part.mLCRMode = p[7];
    // Only the high byte of the divergence is stored, so a byte of 0x40 comes back as 0x4000.
    part.mDivergence = UWORD(p[8] << 8);
    part.mLFESend = GetGain(p + 9);
    part.mNonLFELevel = GetGain(p + 11);
    part.mBalance = p[13];
    part.mWedge = p[14] != 0;
    part.mIEM = p[15] != 0;
    for (int k = 0; k < cMixMixer::NUMBER_OF_DCAS; ++k)
        part.mDCA[k] = p[16 + k] != 0;
    return part;
}
} // namespace MixMixerStatus

// Without the right sides this is the number of main records a status carries. With them it is the
// upper bound for the offsets from TranslateMainMixTypeNumber, which SetStatus uses to drop stored
// mains that the active mode does not have.
int cMixMixer::GetNumberOfGetSetStatusMainsChannels(bool withRight) const
{
    const int mode = int(mMixerConfiguration.mMainMixMode);
    const bool stereo = mMixerConfiguration.mMainLRStereo;
    switch (mode)
    {
    case 0:
        return 0;
    case 1:
        return withRight ? (stereo ? 1 : 2) : (stereo ? 1 : 2);
    case 2:
    case 3:
    case 4:
    case 6:
        return withRight ? (stereo ? 3 : 4) : (stereo ? 2 : 3);
    case 5:
        return withRight ? 6 : (stereo ? 4 : 6);
    default:
        ERR_TRACE("Unhandled Main Mix Mode");
        return 0;
    }
}

// Turns the position of a main within a stored status into its offset from mFirstMain, or -1 if it
// has no place in the active mains. The caller must still check the offset against the active
// mode, since the tables cover the largest layout.
int cMixMixer::TranslateMainMixTypeNumber(int k, bool storedStereo) const
{
    // A stereo status leaves out the right side at offset 1, so its second main (k = 1) belongs at
    // offset 2 and its fourth at offset 4.
    static const int STEREO_STORED[] = {0, 2, 3, 4};
    // Used when the status was stored with mono mains and the active ones are stereo. Offsets 1
    // and 5 are right sides there, and a separate stored main for them is dropped.
    static const int STEREO_INTO_MONO[] = {0, -1, 2, 3, 4, -1};
    if (storedStereo)
    {
        if (k < 0 || k > 3)
        {
            ERR_TRACE("Unhandled Main Number");
            return -1;
        }
        return STEREO_STORED[k];
    }
    if (k < 0 || k > 5)
    {
        ERR_TRACE("Unhandled Main Number");
        return -1;
    }
    return mMixerConfiguration.mMainLRStereo ? STEREO_INTO_MONO[k] : k;
}

// Must agree byte for byte with what GetStatus writes and SetStatus steps over. With version 2,
// two mono groups, one mono aux, one main and one mono matrix it gives 11 + 48 * 5 + 5 * (2 * 1 +
// 4 * 1) = 281.
int cMixMixer::GetStatusLength(const sStatusHeader &h, int version)
{
    const int groups = h.mMonoGroups + h.mStereoGroups;
    const int auxes = h.mMonoAuxes + h.mStereoAuxes;
    const int matrices = h.mMonoMatrices + h.mStereoMatrices;
    // Only groups have sends to these destinations. A stereo destination counts once, because its
    // two sides share one entry.
    const int destinations = h.mMonoFXSends + h.mMonoAuxes + h.mStereoFXSends + h.mStereoAuxes;
    const int header = version == MIX_MIXER_VERSION1 ? MixMixerStatus::V1_HEADER : MixMixerStatus::V2_HEADER;
    const int part = version == MIX_MIXER_VERSION1 ? MixMixerStatus::V1_PART : MixMixerStatus::V2_PART;
    // Matrices get a part but no sends of their own, so they count in the first product and not
    // among the sources of the second.
    return header + part * (groups + auxes + h.mMains + matrices) +
           MixMixerStatus::SEND_ENTRY * (groups * destinations + (groups + auxes + h.mMains) * matrices);
}

// Describes the active configuration in the form of a stored header. The order of the values
// matters: it is the order of the header bytes in GetStatus and of the two header readers in
// SetStatus.
cMixMixer::sStatusHeader cMixMixer::ActiveStatusHeader() const
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    return {c.mNumberOfMonoGroups,   c.mNumberOfStereoGroups,   c.mNumberOfMonoFXSends,
            c.mNumberOfStereoFXSends, c.mNumberOfMonoAuxes,     c.mNumberOfStereoAuxes,
            c.mNumberOfMonoMatrices, c.mNumberOfStereoMatrices, GetNumberOfGetSetStatusMainsChannels(false),
            c.mMainLRStereo};
}

// Writes the records mMixAttributes points at, which are scratch copies while one of the update
// methods runs. That is how those methods send back a merged scene without touching the live
// mixes.
void cMixMixer::GetStatus(const cJTNetMessage &request)
{
    using namespace MixMixerStatus;
    const sStatusHeader h = ActiveStatusHeader();
    const int length = GetStatusLength(h, MIX_MIXER_VERSION2);
    // The length has to be settled before filling, because the writes below go through a bare
    // pointer with no bounds check.
    mMessage.SetLength(UWORD(length));
    UBYTE *out = mMessage.GetDataBuffer();
    const UBYTE header[V2_HEADER] = {MIX_MIXER_VERSION2,      UBYTE(h.mMonoGroups),   UBYTE(h.mStereoGroups),
                                     UBYTE(h.mMonoFXSends),   UBYTE(h.mStereoFXSends), UBYTE(h.mMonoAuxes),
                                     UBYTE(h.mStereoAuxes),   UBYTE(h.mMonoMatrices), UBYTE(h.mStereoMatrices),
                                     UBYTE(h.mMains),         UBYTE(h.mMainLRStereo ? 1 : 0)};
    memcpy(out, header, V2_HEADER);
    out += V2_HEADER;
    // Keeps an index from a large configuration inside the record arrays. The entry is still
    // written, so the length stays as calculated.
    const auto clamp = [](int mix) { return mix < NUMBER_OF_MIXES ? mix : NUMBER_OF_MIXES - 1; };
    // Writes the current gain and pan and not their targets, so a status taken during a cross-fade
    // holds the values reached so far. The low byte of the pan is lost: 0x4080 is stored as
    // 0x4000.
    const auto entry = [&](const sMixAttributes &r, int d, bool matrix) {
        d = clamp(d);
        *out++ = matrix ? r.mMatrixOn[d] : r.mAuxOn[d];
        *out++ = matrix ? r.mMatrixPre[d] : r.mAuxPre[d];
        PutGain(out, matrix ? r.mMatrixGain[d].mGain : r.mAuxGain[d].mGain);
        out += 2;
        *out++ = UBYTE((matrix ? r.mMatrixPan[d].mPan : r.mAuxPan[d].mPan) >> 8);
    };
    // One channel is its aux sends, its matrix sends and then its part. SetStatus reads them back
    // in the same order, so the two must change together.
    const auto channel = [&](int mix, bool group, bool withMatrices) {
        const sMixAttributes &r = mMixAttributes[clamp(mix)];
        if (group)
        {
            // One run covers FX sends and auxes, which relies on the mono auxes directly following
            // the mono FX sends in the mix numbering. The stereo run below relies on the same.
            for (int j = 0; j < h.mMonoFXSends + h.mMonoAuxes; ++j)
                entry(r, mFirstMonoFXSend + j, false);
            for (int j = 0; j < h.mStereoFXSends + h.mStereoAuxes; ++j)
                entry(r, mFirstStereoFXSend + 2 * j, false);
        }
        if (withMatrices)
        {
            for (int j = 0; j < h.mMonoMatrices; ++j)
                entry(r, mFirstMonoMatrix + j, true);
            for (int j = 0; j < h.mStereoMatrices; ++j)
                entry(r, mFirstMonoMatrix + h.mMonoMatrices + 2 * j, true);
        }
        // These offsets are the ones ReadPart uses for version 2.
        out[0] = r.mMainOn;
        out[1] = r.mMainMonoOn;
        out[2] = r.mMute;
        PutGain(out + 3, r.mMixGain.mGain);
        out[5] = UBYTE(r.mImageControl1.mPan >> 8);
        out[6] = UBYTE(r.mImageControl2.mPan >> 8);
        out[7] = UBYTE(r.mLCRMode);
        out[8] = UBYTE(r.mDivergence >> 8);
        PutGain(out + 9, r.mLFESend);
        PutGain(out + 11, r.mNonLFELevel);
        out[13] = r.mOutputBalance;
        out[14] = r.mWedgeOn;
        out[15] = r.mIEMOn;
        for (int k = 0; k < NUMBER_OF_DCAS; ++k)
            out[16 + k] = r.mInDCAGroup[k];
        out += V2_PART;
    };
    for (int j = 0; j < h.mMonoGroups; ++j)
        channel(j, true, true);
    // A stereo mix takes two neighbouring records and only the left one is stored. With two mono
    // groups, the second stereo group starts at 2 + 2 * 1 = 4.
    for (int j = 0; j < h.mStereoGroups; ++j)
        channel(h.mMonoGroups + 2 * j, true, true);
    for (int j = 0; j < h.mMonoAuxes; ++j)
        channel(mFirstMonoAux + j, false, true);
    for (int j = 0; j < h.mStereoAuxes; ++j)
        channel(mFirstStereoAux + 2 * j, false, true);
    // The stored mains: the main records in order, without the no-bus one
    // and without the right side of a stereo pair.
    for (int m = mFirstMain; m < mFirstPAFL && m < NUMBER_OF_MIXES; ++m)
        if (mMixAttributes[m].mMixType != MIX_TYPE_NONE && !mMixAttributes[m].IsRightSide())
            channel(m, false, true);
    for (int j = 0; j < h.mMonoMatrices; ++j)
        channel(mFirstMonoMatrix + j, false, false);
    for (int j = 0; j < h.mStereoMatrices; ++j)
        channel(mFirstMonoMatrix + h.mMonoMatrices + 2 * j, false, false);
    // The reply goes to whoever sent the request, with this object as its source.
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Picks the flags that guard a mix. A set flag means the stored value is not applied. During an
// update with change tracking these are the change flags, so settings the user changed keep their
// active values and the rest take those of the stored scene.
const sMixSceneSafeRecallFilter &cMixMixer::GetMixSceneSafeRecallFilter(UBYTE mix) const
{
    if (mApplyingUpdate)
        return mTrackingChanges ? mChangeFlags[mix] : mUpdateFilter.mMixes[mix];
    return mRecallFilter.mMixes[mix];
}

// Applies one stored send to a source mix and a destination, either of which may be a stereo pair.
// All sides get the same switch and level, while listeners are told once, under the first mix and
// first destination.
void cMixMixer::ApplySend(int mix, bool stereoForm, int destination, bool stereoDestination, const UBYTE *entry,
                          bool matrix, bool ignoreFilter, UWORD fade)
{
    const sMixSceneSafeRecallFilter &f = GetMixSceneSafeRecallFilter(UBYTE(mix));
    const bool on = entry[0] != 0;
    const bool pre = entry[1] != 0;
    const GAIN level = MixMixerStatus::GetGain(entry + 2);
    const UWORD pan = UWORD(entry[4] << 8);
    const int last = stereoForm && mix + 1 < NUMBER_OF_MIXES ? mix + 1 : mix;
    // With a stereo source at 4 and a stereo destination at 20, the loops below write 4 and 5 into
    // 20 and 21.
    const int lastDestination =
        stereoDestination && destination + 1 < NUMBER_OF_MIXES ? destination + 1 : destination;
    // During an update the records are scratch copies, so telling listeners would report changes
    // that never happened to the live mixes.
    const bool inform = !mApplyingUpdate;
    // The send's parameter in the block of each setting.
    const auto parameter = [matrix, mix, destination](UWORD sendBlock, UWORD matrixBlock) {
        return MixerBlocksProtocol::PerChannelAndMix(matrix ? matrixBlock : sendBlock, mix, destination);
    };
    if (ignoreFilter || !f.IsSet((matrix ? FLAG_MATRIX_ON : FLAG_AUX_ON) + destination))
    {
        bool changed = false;
        for (int m = mix; m <= last; ++m)
            for (int d = destination; d <= lastDestination; ++d)
            {
                bool &stored = matrix ? mMixAttributes[m].mMatrixOn[d] : mMixAttributes[m].mAuxOn[d];
                changed = changed || stored != on;
                stored = on;
            }
        if (changed && inform)
            InformByte(parameter(MixMixerProtocol::SEND_ON, MixMixerProtocol::MATRIX_ON), on);
    }
    // The level flag also guards the pre switch; there is no separate flag for it.
    if (ignoreFilter || !f.IsSet((matrix ? FLAG_MATRIX_LEVEL : FLAG_AUX_LEVEL) + destination))
    {
        bool preChanged = false;
        bool levelChanged = false;
        for (int m = mix; m <= last; ++m)
            for (int d = destination; d <= lastDestination; ++d)
            {
                bool &storedPre = matrix ? mMixAttributes[m].mMatrixPre[d] : mMixAttributes[m].mAuxPre[d];
                preChanged = preChanged || storedPre != pre;
                storedPre = pre;
                sGainXFade &storedLevel = matrix ? mMixAttributes[m].mMatrixGain[d] : mMixAttributes[m].mAuxGain[d];
                // The comparison is with the target and not the current gain, so recalling a scene
                // whose level is already being faded to does not restart the ramp.
                if (storedLevel.mTarget != level)
                {
                    storedLevel.SetGain(level, fade);
                    levelChanged = true;
                }
            }
        if (levelChanged && fade)
            mRampsActive = true;
        if (preChanged && inform)
            InformByte(parameter(MixMixerProtocol::SEND_PRE, MixMixerProtocol::MATRIX_PRE), pre);
        if (levelChanged && inform)
            InformGainAndFade(parameter(MixMixerProtocol::SEND_GAIN, MixMixerProtocol::MATRIX_GAIN), level, fade);
    }
    // Pans: a send that follows the group's main pan keeps it; a mono
    // matrix only stores the position.
    const bool group = CanSourceMixNumberHaveFollowPan(UBYTE(mix));
    // This test comes before the filter and holds even with ignoreFilter set. The pan of such a
    // send is brought into line by SyncFollowPans at the end of SetStatus.
    if (group && (!matrix || stereoDestination) && IsMixNumberFollowPanOn(UBYTE(mix), UBYTE(destination)))
        return;
    if (!ignoreFilter && f.IsSet((matrix ? FLAG_MATRIX_PAN : FLAG_AUX_PAN) + destination))
        return;
    sPanXFade &stored = matrix ? mMixAttributes[mix].mMatrixPan[destination] : mMixAttributes[mix].mAuxPan[destination];
    if (stored.mTarget == pan)
        return;
    if (matrix && !stereoDestination)
        stored.mTarget = pan;
    else if (matrix)
        SetMatrixPan(UBYTE(mix), UBYTE(destination), pan, fade);
    else
        SetAuxPan(UBYTE(mix), UBYTE(destination), pan, fade);
    if (inform)
        InformPan(parameter(MixMixerProtocol::SEND_PAN, MixMixerProtocol::MATRIX_PAN), stored, fade);
}

// Applies everything of a stored mix except its sends. partData must point at an
// MixMixerStatus::sPart; the cast cannot check it. For a stereo form, mix is the left side and the
// values go to both records.
void cMixMixer::ApplyPart(int mix, bool stereoForm, const void *partData, bool ignoreFilter, UWORD fade)
{
    const MixMixerStatus::sPart &part = *static_cast<const MixMixerStatus::sPart *>(partData);
    const sMixSceneSafeRecallFilter &f = GetMixSceneSafeRecallFilter(UBYTE(mix));
    const bool pair = stereoForm && mix + 1 < NUMBER_OF_MIXES;
    const int last = pair ? mix + 1 : mix;
    const bool inform = !mApplyingUpdate;
    const auto allowed = [&](int flag) { return ignoreFilter || !f.IsSet(flag); };
    // Writes a switch to both sides but reports it only if at least one side differed, so
    // recalling an unchanged scene sends nothing for it.
    const auto setSwitch = [&](bool sMixAttributes::*field, bool value, UWORD parameter) {
        bool changed = false;
        for (int m = mix; m <= last; ++m)
        {
            changed = changed || mMixAttributes[m].*field != value;
            mMixAttributes[m].*field = value;
        }
        if (changed && inform)
            InformByte(UWORD(parameter + mix), value);
    };
    if (allowed(FLAG_MAIN_ROUTING))
    {
        setSwitch(&sMixAttributes::mMainOn, part.mMainOn, MixMixerProtocol::MAIN_ON);
        setSwitch(&sMixAttributes::mMainMonoOn, part.mMainMonoOn, MixMixerProtocol::MAIN_MONO_ON);
    }
    if (allowed(FLAG_MUTE))
        setSwitch(&sMixAttributes::mMute, part.mMute, MixMixerProtocol::MIX_MUTE);
    if (allowed(FLAG_LEVEL) && mMixAttributes[mix].mMixGain.mTarget != part.mLevel)
    {
        for (int m = mix; m <= last; ++m)
            mMixAttributes[m].mMixGain.SetGain(part.mLevel, fade);
        if (fade)
            mRampsActive = true;
        if (inform)
            InformGainAndFade(MixMixerProtocol::MixGain(mix), part.mLevel, fade);
    }
    // Each DCA has its own flag. Membership is reported once per pair, but the resulting mute
    // state is reported for each side that changed.
    for (int k = 0; k < NUMBER_OF_DCAS; ++k)
        if (allowed(FLAG_DCA + k))
            for (int m = mix; m <= last; ++m)
                if (mMixAttributes[m].mInDCAGroup[k] != part.mDCA[k])
                {
                    mMixAttributes[m].mInDCAGroup[k] = part.mDCA[k];
                    if (inform)
                    {
                        if (m == mix)
                            InformByte(MixMixerProtocol::InDCAGroup(mix, k), part.mDCA[k]);
                        InformMutedByDCAOrSIP(UBYTE(m));
                    }
                }
    // A listener hears the monitor membership of a stereo mix before its
    // panning and of a mono one after its surround levels.
    const auto monitors = [&] {
        if (!allowed(FLAG_MONITORS))
            return;
        setSwitch(&sMixAttributes::mWedgeOn, part.mWedge, MixMixerProtocol::WEDGE);
        setSwitch(&sMixAttributes::mIEMOn, part.mIEM, MixMixerProtocol::IEM);
    };
    if (stereoForm)
        monitors();
    if (allowed(FLAG_IMAGE))
    {
        bool lcrChanged = false;
        for (int control = 0; control < 2; ++control)
        {
            // A position past the pan law is kept as a parameter would keep
            // it: the gain lookups leave the gains it had.
            const UBYTE position = control ? part.mImage2 : part.mImage1;
            const UWORD target = UWORD(position << 8);
            sPanXFade &pan = control ? mMixAttributes[mix].mImageControl2 : mMixAttributes[mix].mImageControl1;
            // An unchanged position leaves any running fade alone and does not mark the image as
            // changed.
            if (pan.mTarget == target)
                continue;
            for (int m = mix; m <= last; ++m)
            {
                (control ? mMixAttributes[m].mImageControl2 : mMixAttributes[m].mImageControl1).mTarget = target;
                mChangeFlags[m].Set(FLAG_IMAGE);
            }
            if (fade)
            {
                // The targets were set just above, and the step per frame depends on them, so this
                // must come after that loop.
                pan.CalculateFrameDelta(fade);
                mRampsActive = true;
            }
            else
            {
                // Without a fade the position jumps to its target on both sides, and the gains
                // have to be worked out at once because no ramp will do it.
                for (int m = mix; m <= last; ++m)
                    (control ? mMixAttributes[m].mImageControl2 : mMixAttributes[m].mImageControl1).mPan = target;
                SetImageControlGains(mMixAttributes, UBYTE(mix), pair);
            }
            if (inform)
                InformPan(MixerBlocksProtocol::PerChannel(
                              control ? MixMixerProtocol::IMAGE_CONTROL_2 : MixMixerProtocol::IMAGE_CONTROL_1, mix),
                          pan, fade);
        }
        const SLONG mode = part.mLCRMode;
        if (mMixAttributes[mix].mLCRMode != mode)
        {
            // The mode feeds the gain calculation below, so a change here forces that calculation
            // even when the divergence stays the same.
            for (int m = mix; m <= last; ++m)
                mMixAttributes[m].mLCRMode = mode;
            lcrChanged = true;
            if (inform)
                InformByte(MixMixerProtocol::LCRMode(mix), UBYTE(mode));
        }
        const UWORD divergence = part.mDivergence;
        const UBYTE position = UBYTE(divergence >> 8);
        // Only the high bytes are compared, since a stored divergence has no low byte in version
        // 2. Comparing whole words would see an active 0x4080 as different from a stored 0x4000.
        if ((mMixAttributes[mix].mDivergence >> 8) != position || lcrChanged)
        {
            for (int m = mix; m <= last; ++m)
            {
                // When only the LCR mode changed, the record keeps its finer value: an active
                // 0x4080 stays as it is for a stored 0x4000.
                mMixAttributes[m].mDivergence =
                    (mMixAttributes[m].mDivergence >> 8) == position ? mMixAttributes[m].mDivergence : divergence;
                mChangeFlags[m].Set(FLAG_IMAGE);
            }
            SetImageControlGains(mMixAttributes, UBYTE(mix), pair);
            if (fade)
                mRampsActive = true;
            if (inform)
                InformWord(MixMixerProtocol::Divergence(mix), position);
        }
    }
    // The surround levels share the flag of the mix level but are set at once, with no fade.
    if (allowed(FLAG_LEVEL))
    {
        if (mMixAttributes[mix].mLFESend != part.mLFESend)
        {
            for (int m = mix; m <= last; ++m)
                mMixAttributes[m].mLFESend = part.mLFESend;
            if (inform)
                InformGain(MixMixerProtocol::LFESend(mix), part.mLFESend, 0);
        }
        if (mMixAttributes[mix].mNonLFELevel != part.mNonLFELevel)
        {
            for (int m = mix; m <= last; ++m)
                mMixAttributes[m].mNonLFELevel = part.mNonLFELevel;
            // The 5.1 gains depend on the level just stored, so it has to be in the records first.
            if (int(mMixerConfiguration.mMainMixMode) == 5)
                Calculate5P1Surround(mMixAttributes, UBYTE(mix));
            if (inform)
                InformGain(MixMixerProtocol::NonLFELevel(mix), part.mNonLFELevel, 0);
        }
    }
    // Needs both records of the pair, because the left gain is kept in the first and the right
    // gain in the second. A balance outside the table is stored, but the previous gains stay.
    if (stereoForm && allowed(FLAG_IMAGE) && mMixAttributes[mix].mOutputBalance != part.mBalance &&
        mix + 1 < NUMBER_OF_MIXES)
    {
        mMixAttributes[mix].mOutputBalance = part.mBalance;
        if (part.mBalance < cPanLookup::NUMBER_OF_POSITIONS)
            cPanLookup::GetBalanceGains(mMixAttributes[mix].mOutputBalanceGainL,
                                        mMixAttributes[mix + 1].mOutputBalanceGainR, part.mBalance);
        else
            ERR_TRACE("Value Out of Range = %d", int(part.mBalance));
        if (inform)
            InformWord(MixMixerProtocol::OutputBalance(mix), part.mBalance);
    }
    if (!stereoForm)
        monitors();
}

// Applies the status found at offset and returns the offset just after it, or 0 on failure. A good
// status ends past its header, so 0 cannot be a valid end. UpdateRelativeStatus uses the result to
// find the second of two statuses in one message.
int cMixMixer::SetStatus(const cJTNetMessage &message, bool ignoreFilter, int offset)
{
    using namespace MixMixerStatus;
    const int length = message.GetLength();
    if (offset < 0 || offset >= length)
    {
        ERR_TRACE("Mix Mixer status missing at offset %d of %d bytes", offset, length);
        return 0;
    }
    const UBYTE *data = message.GetDataBuffer() + offset;
    const int version = data[0];
    if (version != MIX_MIXER_VERSION1 && version != MIX_MIXER_VERSION2)
    {
        ERR_TRACE("Version number mismatch");
        return 0;
    }
    const bool v2 = version == MIX_MIXER_VERSION2;
    const int header = v2 ? V2_HEADER : V1_HEADER;
    if (offset + header > length)
    {
        ERR_TRACE("Mix Mixer status header cut short");
        return 0;
    }
    sStatusHeader h{};
    // The version 1 counts move up by two places after the groups, and the FX sends are taken as
    // none.
    if (v2)
        h = {data[1], data[2], data[3], data[4], data[5], data[6], data[7], data[8], data[9], data[10] != 0};
    else
        h = {data[1], data[2], 0, 0, data[3], data[4], data[5], data[6], data[7], data[8] != 0};
    // The whole status must be there before anything is applied.
    const int needed = GetStatusLength(h, version);
    if (offset + needed > length)
    {
        ERR_TRACE("Mix Mixer status of %d bytes, its header needs %d", length - offset, needed);
        return 0;
    }
    // Updates work out a result to send back, so nothing may ramp. The global time is cleared as
    // well because SyncFollowPans is given it at the end.
    const UWORD fade = mApplyingUpdate ? UWORD(0) : gCrossFadeTimeInFrames;
    if (mApplyingUpdate)
        gCrossFadeTimeInFrames = 0;
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    const UBYTE *in = data + header;
    const int part = v2 ? V2_PART : V1_PART;

    // Each stored destination's active mix (-1: skipped) and whether it is a pair.
    struct sDestination
    {
        int mMix;
        bool mStereo;
    };
    // Lists the destinations in the order of the stored entries, which differs from the header:
    // all mono ones come before the stereo ones. Destinations the active configuration lacks stay
    // in the list as -1 so that their five bytes are still stepped over.
    std::vector<sDestination> auxes;
    for (int j = 0; j < h.mMonoFXSends; ++j)
        auxes.push_back({j < c.mNumberOfMonoFXSends ? mFirstMonoFXSend + j : -1, false});
    for (int j = 0; j < h.mMonoAuxes; ++j)
        auxes.push_back({j < c.mNumberOfMonoAuxes ? mFirstMonoAux + j : -1, false});
    for (int j = 0; j < h.mStereoFXSends; ++j)
        auxes.push_back({j < c.mNumberOfStereoFXSends ? mFirstStereoFXSend + 2 * j : -1, true});
    for (int j = 0; j < h.mStereoAuxes; ++j)
        auxes.push_back({j < c.mNumberOfStereoAuxes ? mFirstStereoAux + 2 * j : -1, true});
    std::vector<sDestination> matrices;
    // Mix numbers are built from the active counts and not the stored ones. The first stereo
    // matrix of a scene with four mono matrices lands after the two mono ones of an active setup
    // that has two.
    for (int j = 0; j < h.mMonoMatrices; ++j)
        matrices.push_back({j < c.mNumberOfMonoMatrices ? mFirstMonoMatrix + j : -1, false});
    for (int j = 0; j < h.mStereoMatrices; ++j)
        matrices.push_back(
            {j < c.mNumberOfStereoMatrices ? mFirstMonoMatrix + c.mNumberOfMonoMatrices + 2 * j : -1, true});

    const auto valid = [](int mix) { return mix >= 0 && mix < NUMBER_OF_MIXES; };
    // One stored channel: its sends, then its part; `copyRight` repeats the
    // mono form on the next mix (a stored pair into mono mains).
    const auto channel = [&](int mix, bool stereoForm, bool group, bool withMatrices, bool copyRight) {
        // Both passes read from the same place, because the read position only moves once the loop
        // is done.
        for (int target = mix; target <= (copyRight ? mix + 1 : mix); ++target)
        {
            const UBYTE *at = in;
            if (group)
                for (const sDestination &d : auxes)
                {
                    if (valid(target) && valid(d.mMix))
                        ApplySend(target, stereoForm, d.mMix, d.mStereo, at, false, ignoreFilter, fade);
                    at += SEND_ENTRY;
                }
            if (withMatrices)
                for (const sDestination &d : matrices)
                {
                    if (valid(target) && valid(d.mMix))
                        ApplySend(target, stereoForm, d.mMix, d.mStereo, at, true, ignoreFilter, fade);
                    at += SEND_ENTRY;
                }
            const sPart values = ReadPart(at, version);
            if (valid(target))
                ApplyPart(target, stereoForm, &values, ignoreFilter, fade);
        }
        in += (group ? SEND_ENTRY * int(auxes.size()) : 0) + (withMatrices ? SEND_ENTRY * int(matrices.size()) : 0) +
              part;
    };
    // Every stored channel must pass through the lambda, even one the active configuration lacks,
    // since that call is what moves the read position to the next channel.
    for (int j = 0; j < h.mMonoGroups; ++j)
        channel(j < c.mNumberOfMonoGroups ? j : -1, false, true, true, false);
    for (int j = 0; j < h.mStereoGroups; ++j)
        channel(j < c.mNumberOfStereoGroups ? c.mNumberOfMonoGroups + 2 * j : -1, true, true, true, false);
    for (int j = 0; j < h.mMonoAuxes; ++j)
        channel(j < c.mNumberOfMonoAuxes ? mFirstMonoAux + j : -1, false, false, true, false);
    for (int j = 0; j < h.mStereoAuxes; ++j)
        channel(j < c.mNumberOfStereoAuxes ? mFirstStereoAux + 2 * j : -1, true, false, true, false);
    const int mainBound = GetNumberOfGetSetStatusMainsChannels(true);
    for (int k = 0; k < h.mMains; ++k)
    {
        const int n = TranslateMainMixTypeNumber(k, h.mMainLRStereo);
        const bool skip = n < 0 || n >= mainBound;
        // Offsets 0 and 4 are the left sides of main pairs when the mains are stereo.
        const bool pairMain = n == 0 || n == 4;
        const bool stereoForm = pairMain && c.mMainLRStereo;
        // A stereo main recalled into mono mains sets two separate mixes. The first stored main
        // then goes to mFirstMain and to mFirstMain + 1, each with its own reports.
        const bool copyRight = pairMain && !c.mMainLRStereo && h.mMainLRStereo;
        channel(skip ? -1 : mFirstMain + n, stereoForm, false, true, copyRight);
    }
    for (int j = 0; j < h.mMonoMatrices; ++j)
        channel(j < c.mNumberOfMonoMatrices ? mFirstMonoMatrix + j : -1, false, false, false, false);
    for (int j = 0; j < h.mStereoMatrices; ++j)
        channel(j < c.mNumberOfStereoMatrices ? mFirstMonoMatrix + c.mNumberOfMonoMatrices + 2 * j : -1, true, false,
                false, false);

    // The live gains are worked out once all settings are in place. Scratch records skip this, as
    // they are only written out again.
    if (!mApplyingUpdate)
    {
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
            SetThisMixsGains(UBYTE(m));
        // Each PAFL takes two mixes, and this range is left out of the mix gain pass.
        const int paflEnd = mFirstPAFL + 2 * NumberOfPAFLs();
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
            if (m < mFirstPAFL || m >= paflEnd)
                SetMixGain(UBYTE(m));
    }
    // Has to come last: the following sends were passed over in ApplySend and take their position
    // from the main pans applied above.
    SyncFollowPans(gCrossFadeTimeInFrames);
    return offset + needed;
}

// Returns true when the request has already been answered and the caller must stop. With change
// tracking on and nothing changed, the reply is an empty failure; with tracking off, no update is
// refused here.
bool cMixMixer::RefuseUnchangedUpdate(const cJTNetMessage &message)
{
    if (!mTrackingChanges || GetDirty())
        return false;
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    return true;
}

namespace MixMixerStatus
{
// A scratch copy of the records, types and pairs kept, values as given.
std::unique_ptr<cMixMixer::sMixAttributes[]> Scratch(const cMixMixer::sMixAttributes *active, bool reset)
{
    std::unique_ptr<cMixMixer::sMixAttributes[]> records(new cMixMixer::sMixAttributes[cMixMixer::NUMBER_OF_MIXES]);
    for (int m = 0; m < cMixMixer::NUMBER_OF_MIXES; ++m)
    {
        records[m] = active[m];
        if (!reset)
            continue;
        // A reset record starts from the same values in each copy, but the stereo flags must
        // survive because the pan and gain code needs to know the pairs.
        records[m].Reset();
        records[m].mStereo = active[m].mStereo;
        records[m].mStereoLeft = active[m].mStereoLeft;
    }
    return records;
}
} // namespace MixMixerStatus

// Merges the active mixes into a stored scene: starting from a copy of the active records, it
// applies the stored scene wherever no flag is set and replies with the result. Settings whose
// flag is set therefore keep the active value.
void cMixMixer::UpdateAbsoluteStatus(const cJTNetMessage &message)
{
    if (RefuseUnchangedUpdate(message))
        return;
    sMixAttributes *active = mMixAttributes;
    auto scratch = MixMixerStatus::Scratch(active, false);
    // Must be set before SetStatus runs, since it selects the update flags, silences reports and
    // turns fades off.
    mApplyingUpdate = true;
    mMixAttributes = scratch.get();
    const int end = SetStatus(message, false, 0);
    // GetStatus reads through mMixAttributes, so it has to run before the pointer goes back to the
    // live records.
    if (end)
        GetStatus(message);
    // The live records must be back in place before the method returns, because the scratch copy
    // is freed then.
    mMixAttributes = active;
    mApplyingUpdate = false;
    if (!end)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
}

// Expects two stored statuses back to back in one message. The first gives the reference gains,
// and the second is the scene to be updated by how far the active gains have moved from that
// reference.
void cMixMixer::UpdateRelativeStatus(const cJTNetMessage &message)
{
    if (RefuseUnchangedUpdate(message))
        return;
    sMixAttributes *active = mMixAttributes;
    // The first two copies take the scenes in full, starting from reset records. The third starts
    // from the active records and becomes the reply.
    auto a = MixMixerStatus::Scratch(active, true);
    auto b = MixMixerStatus::Scratch(active, true);
    auto c = MixMixerStatus::Scratch(active, false);
    mApplyingUpdate = true;
    mMixAttributes = a.get();
    // The filter is ignored for these two, because the gains needed below are exactly those whose
    // flags are set and would otherwise not be read.
    const int e = SetStatus(message, true, 0);
    int ok = 0;
    if (e)
    {
        mMixAttributes = b.get();
        ok = SetStatus(message, true, e);
    }
    if (ok)
    {
        // The second status is read again, now with the filter, so unflagged settings take the
        // stored values and flagged ones keep the active ones until the gains are replaced below.
        mMixAttributes = c.get();
        ok = SetStatus(message, false, e);
    }
    if (ok)
    {
        // Only what the guarding flags select moves by the difference
        // between the two scenes.
        for (int i = 0; i < NUMBER_OF_MIXES; ++i)
        {
            // This still returns the update flags, because mApplyingUpdate is on until the reply
            // has been built.
            const sMixSceneSafeRecallFilter &f = GetMixSceneSafeRecallFilter(UBYTE(i));
            for (int d = 0; d < NUMBER_OF_MIXES; ++d)
            {
                if (f.IsSet(FLAG_AUX_LEVEL + d))
                    c[i].mAuxGain[d].mGain = c[i].mAuxGain[d].mTarget = cMixer::AddRelativeGain(
                        a[i].mAuxGain[d].mGain, active[i].mAuxGain[d].mGain, b[i].mAuxGain[d].mGain, true);
                if (f.IsSet(FLAG_MATRIX_LEVEL + d))
                    c[i].mMatrixGain[d].mGain = c[i].mMatrixGain[d].mTarget = cMixer::AddRelativeGain(
                        a[i].mMatrixGain[d].mGain, active[i].mMatrixGain[d].mGain, b[i].mMatrixGain[d].mGain, true);
            }
            // Gain and target are set together so that the record holds a settled level. The sends
            // above are treated in the same way.
            if (f.IsSet(FLAG_LEVEL))
                c[i].mMixGain.mGain = c[i].mMixGain.mTarget = cMixer::AddRelativeGain(
                    a[i].mMixGain.mGain, active[i].mMixGain.mGain, b[i].mMixGain.mGain, false);
        }
        GetStatus(message);
    }
    // Restored on success and failure alike, before the three copies are freed.
    mMixAttributes = active;
    mApplyingUpdate = false;
    if (!ok)
    {
        // A bad first status would otherwise be read again as the second.
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
}

// The input-side mixer's status message (scenes and shows), its recall with
// filters and cross-fades, scene updates and change tracking.
#include "RirizOdu/Core/Mixer.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"

#include <algorithm>
#include <memory>

namespace MixerStatus
{
// Per-input bytes that are there whatever the bus configuration: three switches (3), main gain
// (2), two image controls, LCR mode and divergence (4), LFE send and non-LFE level (4), wedge and
// IEM (2). GetStatus writes them and ApplyInputBlock reads them by these fixed offsets, so all
// three must change together.
constexpr int MAIN_PART_LENGTH = 15;
// The version byte followed by the packed configuration settings.
constexpr int V2_HEADER_LENGTH = 1 + sMixerConfigurationSettings::MESSAGE_LENGTH;
// The version byte followed by six one-byte counts. This older layout has no matrix counts, and
// its input blocks hold no matrix sends.
constexpr int V1_HEADER_LENGTH = 7;
// AddRelativeGain puts this in place of an off gain, so that off takes part in sums as a finite
// level. Gains are in 1/256 dB: -99 * 256 = -25344.
constexpr int OFF_IN_SUMS = -25344; // -99 dB
// +10 dB, the highest result for a main fader in a relative update.
constexpr GAIN FADER_TOP = 2560;
// -100 dB; a main fader sum below this becomes off.
constexpr int FADER_BOTTOM = -25600;

// First bus of each block of a configuration, in the bus table's order.
struct sBlockStarts
{
    int mMonoGroups, mStereoGroups, mMonoFXSends, mMonoAuxes, mStereoFXSends, mStereoAuxes, mMonoMatrices,
        mStereoMatrices;
};

// A stereo item takes two buses, a mono item one. With 4 mono and 2 stereo groups, the mono groups
// are buses 0 to 3, the stereo ones 4 to 7, and the mono FX sends start at 8. The matrices do not
// follow the auxes directly: they come after the PAFL pairs, whose first bus the caller supplies.
sBlockStarts Starts(const sMixerConfigurationSettings &c, int firstPAFLBus)
{
    sBlockStarts s;
    s.mMonoGroups = 0;
    s.mStereoGroups = c.mNumberOfMonoGroups;
    s.mMonoFXSends = s.mStereoGroups + 2 * c.mNumberOfStereoGroups;
    s.mMonoAuxes = s.mMonoFXSends + c.mNumberOfMonoFXSends;
    s.mStereoFXSends = s.mMonoAuxes + c.mNumberOfMonoAuxes;
    s.mStereoAuxes = s.mStereoFXSends + 2 * c.mNumberOfStereoFXSends;
    s.mMonoMatrices = firstPAFLBus + 2 * c.mNumberOfPAFLs;
    s.mStereoMatrices = s.mMonoMatrices + c.mNumberOfMonoMatrices;
    return s;
}

// Only the high byte of a position is stored, so 0x80FF and 0x8012 both give 0x80. Comparing
// indexes therefore ignores differences that a status cannot hold.
UBYTE Index(UWORD position) { return UBYTE(position >> 8); }

// A stored position index as the mixers hold it. One past the pan law is
// recalled as stored, as a message would set it: its gains stay where they
// were, and storing the scene again gives back the same byte.
UWORD Position(UBYTE index) { return UWORD(index << 8); }

// High byte first. The cast to UWORD makes the shift work on the bit pattern of a negative gain:
// -25344 is 0x9D00 and is written as 0x9D, 0x00.
void PutGain(UBYTE *at, GAIN gain)
{
    at[0] = UBYTE(UWORD(gain) >> 8);
    at[1] = UBYTE(gain);
}

// The way back through SWORD restores the sign: 0x9D, 0x00 gives -25344, not 40192.
GAIN GetGain(const UBYTE *at) { return GAIN(SWORD(UWORD((at[0] << 8) | at[1]))); }
} // namespace MixerStatus

// Bytes one input takes in a status. A group is one byte, stereo or not; a mono send is four (on,
// pre, two of gain) and a stereo send has a fifth for its pan. With 4 mono groups, 2 stereo
// groups, 1 mono FX send and 2 stereo auxes, that is 6 + 4 + 10 = 20 before the main part and the
// DCA bytes.
int cMixer::GetStatusBlockLength(const sMixerConfigurationSettings &c, bool withMatrices)
{
    int length = c.mNumberOfMonoGroups + c.mNumberOfStereoGroups;
    length += 4 * (c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes) + 5 * (c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes);
    // Left out for a version 1 status, whose blocks go straight from the auxes to the main part.
    if (withMatrices)
        length += 4 * c.mNumberOfMonoMatrices + 5 * c.mNumberOfStereoMatrices;
    return length + MixerStatus::MAIN_PART_LENGTH + NUMBER_OF_DCAS;
}

// Length of a status as GetStatus writes it: always the newer layout, for the active configuration
// and with matrices.
int cMixer::GetStatusLength() const
{
    return MixerStatus::V2_HEADER_LENGTH + mNumberOfInputs * GetStatusBlockLength(mMixerConfiguration, true);
}

// Builds the status in mMessage and replies with it to the sender of the request. The records may
// be the live ones or a scratch array holding an updated scene. The order of the bytes is the
// format: ApplyInputBlock reads them back in the same sequence, with nothing in between to mark a
// field. Gains and pans are taken from their current values, not from the target of a running
// fade.
void cMixer::GetStatus(const sInputAttributes *records, const cJTNetMessage &request)
{
    using namespace MixerStatus;
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    const sBlockStarts s = Starts(c, mFirstPAFLBus);
    // The length is set before the buffer pointer is taken, because everything after the header is
    // written through that pointer without a bounds check. It must agree byte for byte with what
    // the loops below write.
    mMessage.SetLength(UWORD(GetStatusLength()));
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    c.PackJTNetMessage(mMessage, 1);
    UBYTE *out = mMessage.GetDataBuffer() + V2_HEADER_LENGTH;
    // A configuration that counts more buses than the table has still gets its bytes, repeated
    // from the last bus. Skipping them would make the block shorter than GetStatusBlockLength says
    // and shift all that follows.
    auto bus = [](int b) { return b < NUMBER_OF_BUSES ? b : NUMBER_OF_BUSES - 1; };
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const sInputAttributes &r = records[input];
        for (int k = 0; k < c.mNumberOfMonoGroups; ++k)
            *out++ = r.mGroupOn[bus(s.mMonoGroups + k)];
        // One byte speaks for the pair, taken from its first bus.
        for (int k = 0; k < c.mNumberOfStereoGroups; ++k)
            *out++ = r.mGroupOn[bus(s.mStereoGroups + 2 * k)];
        // Writes one block of sends. For a stereo send the first bus of the pair is stored for
        // both, and the pan byte is added.
        auto send = [&](int start, int count, bool stereo, bool matrix) {
            for (int k = 0; k < count; ++k)
            {
                const int b = bus(start + (stereo ? 2 * k : k));
                *out++ = matrix ? r.mMatrixOn[b] : r.mAuxOn[b];
                *out++ = matrix ? r.mMatrixPre[b] : r.mAuxPre[b];
                PutGain(out, matrix ? r.mMatrixGain[b].mGain : r.mAuxGain[b].mGain);
                out += 2;
                if (stereo)
                    *out++ = Index(matrix ? r.mMatrixPan[b].mPan : r.mAuxPan[b].mPan);
            }
        };
        // Both mono kinds of aux bus come before the stereo kinds, as in the bus table.
        send(s.mMonoFXSends, c.mNumberOfMonoFXSends, false, false);
        send(s.mMonoAuxes, c.mNumberOfMonoAuxes, false, false);
        send(s.mStereoFXSends, c.mNumberOfStereoFXSends, true, false);
        send(s.mStereoAuxes, c.mNumberOfStereoAuxes, true, false);
        send(s.mMonoMatrices, c.mNumberOfMonoMatrices, false, true);
        send(s.mStereoMatrices, c.mNumberOfStereoMatrices, true, true);
        *out++ = r.mMainOn;
        *out++ = r.mMainMonoOn;
        *out++ = r.mMute;
        PutGain(out, r.mMainGain.mGain);
        out += 2;
        *out++ = Index(r.mImageControl1.mPan);
        *out++ = Index(r.mImageControl2.mPan);
        *out++ = UBYTE(r.mLCRMode);
        *out++ = Index(r.mDivergence);
        PutGain(out, r.mLFESend);
        out += 2;
        PutGain(out, r.mNonLFELevel);
        out += 2;
        *out++ = r.mWedgeOn;
        *out++ = r.mIEMOn;
        for (bool in : r.mInDCAGroup)
            *out++ = in;
    }
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Chooses the filter whose set flags keep a value from being overwritten. A live recall uses the
// recall filter. A scene update works on scratch records and uses the change flags while changes
// are tracked, so that what was changed keeps its live value, or else the update filter.
const sInputSceneSafeRecallFilterBase &cMixer::GetGuardingFlags(UBYTE input, bool scratch) const
{
    if (!scratch)
        return GetSceneSafesRecallFilters(mRecallFilter, input);
    if (mTrackingChanges)
        return mChangeFlags[input];
    return GetSceneSafesRecallFilters(mUpdateFilter, input);
}

// Applies the status that starts at `offset` to `records` and returns the offset just past it, so
// that a second status behind it can be found. Returns 0 on failure, with no record touched; a
// real end is never 0, since the header alone has a length. With `scratch` set nothing is faded
// and no object is informed; `ignoreFilter` takes every value whatever the flags say.
int cMixer::SetStatus(sInputAttributes *records, const cJTNetMessage &message, bool scratch, bool ignoreFilter,
                      int offset)
{
    using namespace MixerStatus;
    const int length = message.GetLength();
    // This also catches an empty message, before the version byte is read.
    if (offset < 0 || offset >= length)
    {
        ERR_TRACE("Mixer status missing at offset %d of %d bytes", offset, length);
        return 0;
    }
    const UBYTE *data = message.GetDataBuffer();
    const int version = data[offset];
    // For version 1 the matrix counts are not filled in from the message; they are not used
    // either, as both the block length and ApplyInputBlock leave matrices out for that version.
    sMixerConfigurationSettings stored;
    int header;
    if (version == STATUS_VERSION)
    {
        header = V2_HEADER_LENGTH;
        // Checked before unpacking, so the settings are not read past the end of the message.
        if (offset + header > length)
        {
            ERR_TRACE("Unexpected change in mixer configuration settings message length");
            return 0;
        }
        stored.UnpackJTNetMessage(message, UWORD(offset + 1));
    }
    else if (version == 1)
    {
        header = V1_HEADER_LENGTH;
        if (offset + header > length)
        {
            ERR_TRACE("Mixer status of %d bytes too short for its header", length - offset);
            return 0;
        }
        stored.mNumberOfMonoGroups = data[offset + 1];
        stored.mNumberOfStereoGroups = data[offset + 2];
        // The header lists both FX send counts before the aux counts, while the blocks hold mono
        // FX sends, mono auxes, stereo FX sends, stereo auxes. The two orders must not be mixed
        // up.
        stored.mNumberOfMonoFXSends = data[offset + 3];
        stored.mNumberOfStereoFXSends = data[offset + 4];
        stored.mNumberOfMonoAuxes = data[offset + 5];
        stored.mNumberOfStereoAuxes = data[offset + 6];
    }
    else
    {
        ERR_TRACE("Version number mismatch: %d", version);
        return 0;
    }
    // The whole status is checked before any of it is applied.
    const int block = GetStatusBlockLength(stored, version == STATUS_VERSION);
    // The message does not say how many inputs it covers; the active number is used. With a
    // version 1 header at offset 0, 2 inputs and blocks of 40 bytes, the end is 0 + 7 + 80 = 87.
    // Bytes beyond the end are allowed, as a relative update carries a second status there.
    const int end = offset + header + mNumberOfInputs * block;
    if (end > length)
    {
        ERR_TRACE("Mixer status of %d bytes where %d are needed", length - offset, end - offset);
        return 0;
    }
    // Scratch records take every value at once; the shared recall time is
    // left as the scene manager set it.
    const UWORD fadeTime = scratch ? 0 : gCrossFadeTimeInFrames;
    // Saved and put back rather than cleared, because UpdateAbsoluteStatus has already set the
    // flag around its call.
    const bool wasApplyingUpdate = mApplyingUpdate;
    if (scratch)
        mApplyingUpdate = true;
    // The right side of a stereo pair is skipped: ApplyInputBlock sets it along with its left
    // side. Its block is still in the message, so each block is located by the input number and
    // not by counting the blocks applied.
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (!records[input].IsRightSide())
            ApplyInputBlock(records, data + offset + header + input * block, UBYTE(input), version, stored, scratch,
                            ignoreFilter, fadeTime);
    mApplyingUpdate = wasApplyingUpdate;
    // Bus pans that follow the main pan were passed over in ApplyInputBlock, so this waits until
    // the main pans of all inputs are set.
    if (!scratch)
        SyncFollowPans(fadeTime);
    return end;
}

// Applies one input's block and returns the bytes read. SetStatus must have checked that the whole
// block lies in the message, as nothing is checked here. Each value is read first, then written
// only if its flag lets it through and it differs from the record; for a live recall the matching
// Inform call follows the write.
int cMixer::ApplyInputBlock(sInputAttributes *records, const UBYTE *block, UBYTE input, int version,
                            const sMixerConfigurationSettings &stored, bool scratch, bool ignoreFilter,
                            UWORD fadeTime)
{
    using namespace MixerStatus;
    const sInputSceneSafeRecallFilterBase &flags = GetGuardingFlags(input, scratch);
    // A set flag protects the value, unless the filter is ignored.
    auto take = [&](int flag) { return ignoreFilter || !flags.IsSet(flag); };
    sInputAttributes &record = records[input];
    // The second test keeps a left side at the last input from reaching past the records.
    const bool partner = record.IsLeftSide() && input + 1 < mNumberOfInputs;
    // Differences are looked for in the left record alone; the value is then written to both
    // sides.
    auto both = [&](auto set) {
        set(record);
        if (partner)
            set(records[input + 1]);
    };
    const bool inform = !scratch;
    bool changed = false;
    const sMixerConfigurationSettings &active = mMixerConfiguration;
    // Bus numbers come from the active configuration, not the stored one, so an item keeps its
    // kind and its place within that kind. If the scene had 8 mono groups and the mixer now has 4,
    // the scene's first stereo group moves from bus 8 to bus 4.
    const sBlockStarts s = Starts(active, mFirstPAFLBus);
    int at = 0;

    auto groups = [&](int storedCount, int activeCount, int start, bool stereo) {
        // Entries only in the message are read past; entries only in the
        // active configuration keep their values.
        for (int k = 0; k < storedCount; ++k)
        {
            // Read and stepped past before any test, so that a skipped entry cannot put the
            // following ones out of step.
            const bool on = block[at++] != 0;
            const int bus = start + (stereo ? 2 * k : k);
            // A stereo group is guarded and compared by its first bus only; its second bus follows
            // it.
            if (k >= activeCount || bus >= NUMBER_OF_BUSES || !take(FLAG_GROUP + bus) || record.mGroupOn[bus] == on)
                continue;
            both([&](sInputAttributes &r) {
                r.mGroupOn[bus] = on;
                if (stereo && bus + 1 < NUMBER_OF_BUSES)
                    r.mGroupOn[bus + 1] = on;
            });
            changed = true;
            if (inform)
                InformObjectsOfNewGroupOnSetting(input, UBYTE(bus), on);
        }
    };
    // Handles auxes, FX sends and matrices alike; `matrix` chooses the fields, flags and Inform
    // calls. An entry is read in full before it may be skipped, for the same reason as in the
    // groups.
    auto sends = [&](int storedCount, int activeCount, int start, bool stereo, bool matrix) {
        for (int k = 0; k < storedCount; ++k)
        {
            const bool on = block[at] != 0;
            const bool pre = block[at + 1] != 0;
            const GAIN gain = GetGain(block + at + 2);
            // A mono send has no pan byte; its 0 is not used, since the pan step below asks for
            // stereo first.
            const UWORD position = stereo ? Position(block[at + 4]) : 0;
            at += stereo ? 5 : 4;
            const int bus = start + (stereo ? 2 * k : k);
            if (k >= activeCount || bus >= NUMBER_OF_BUSES)
                continue;
            // Last bus to write: the second of a stereo pair, or the bus itself when mono or when
            // the pair would run past the table.
            const int last = stereo && bus + 1 < NUMBER_OF_BUSES ? bus + 1 : bus;
            bool *onField = matrix ? record.mMatrixOn : record.mAuxOn;
            bool *preField = matrix ? record.mMatrixPre : record.mAuxPre;
            sGainXFade *level = matrix ? record.mMatrixGain : record.mAuxGain;
            if (take((matrix ? FLAG_MATRIX_ON : FLAG_AUX_ON) + bus) && onField[bus] != on)
            {
                both([&](sInputAttributes &r) {
                    for (int b = bus; b <= last; ++b)
                        (matrix ? r.mMatrixOn : r.mAuxOn)[b] = on;
                });
                changed = true;
                if (inform)
                    matrix ? InformObjectsOfNewMatrixOnSetting(input, UBYTE(bus), on)
                           : InformObjectsOfNewAuxOnSetting(input, UBYTE(bus), on);
            }
            // One flag guards both the pre switch and the gain of a send.
            const int levelFlag = (matrix ? FLAG_MATRIX_LEVEL : FLAG_AUX_LEVEL) + bus;
            if (take(levelFlag) && preField[bus] != pre)
            {
                both([&](sInputAttributes &r) {
                    for (int b = bus; b <= last; ++b)
                        (matrix ? r.mMatrixPre : r.mAuxPre)[b] = pre;
                });
                changed = true;
                if (inform)
                    matrix ? InformObjectsOfNewMatrixPreSetting(input, UBYTE(bus), pre)
                           : InformObjectsOfNewAuxPreSetting(input, UBYTE(bus), pre);
            }
            // Compared with the target, not the current gain, so a fade already on its way to this
            // gain is not started again.
            if (take(levelFlag) && level[bus].mTarget != gain)
            {
                both([&](sInputAttributes &r) {
                    for (int b = bus; b <= last; ++b)
                        (matrix ? r.mMatrixGain : r.mAuxGain)[b].SetGain(gain, fadeTime);
                });
                if (fadeTime != 0)
                    mRampsActive = true;
                changed = true;
                if (inform)
                    matrix ? InformObjectsOfNewMatrixGainSetting(input, UBYTE(bus), gain, fadeTime)
                           : InformObjectsOfNewAuxGainSetting(input, UBYTE(bus), gain, fadeTime);
            }
            // A pan that follows the main pan is the main pan's business.
            const sPanXFade &pan = matrix ? record.mMatrixPan[bus] : record.mAuxPan[bus];
            if (stereo && take((matrix ? FLAG_MATRIX_PAN : FLAG_AUX_PAN) + bus) && !IsMixNumberFollowPanOn(UBYTE(bus)) &&
                pan.mTarget != position)
            {
                // `pan` refers to the record itself, so the Inform call below passes its state
                // after this setter has run.
                if (matrix)
                    SetMatrixPan(records, input, UBYTE(bus), position, fadeTime, true);
                else
                    SetAuxPan(records, input, UBYTE(bus), position, fadeTime, true);
                changed = true;
                if (inform)
                    matrix ? InformObjectsOfNewMatrixPanSetting(input, UBYTE(bus), pan, fadeTime)
                           : InformObjectsOfNewAuxPanSetting(input, UBYTE(bus), pan, fadeTime);
            }
        }
    };

    // The stored counts decide how many bytes are read, the active counts how many are used. The
    // sequence must stay that of GetStatus.
    groups(stored.mNumberOfMonoGroups, active.mNumberOfMonoGroups, s.mMonoGroups, false);
    groups(stored.mNumberOfStereoGroups, active.mNumberOfStereoGroups, s.mStereoGroups, true);
    sends(stored.mNumberOfMonoFXSends, active.mNumberOfMonoFXSends, s.mMonoFXSends, false, false);
    sends(stored.mNumberOfMonoAuxes, active.mNumberOfMonoAuxes, s.mMonoAuxes, false, false);
    sends(stored.mNumberOfStereoFXSends, active.mNumberOfStereoFXSends, s.mStereoFXSends, true, false);
    sends(stored.mNumberOfStereoAuxes, active.mNumberOfStereoAuxes, s.mStereoAuxes, true, false);
    // With a version 1 status the matrix sends keep their values.
    if (version == STATUS_VERSION)
    {
        sends(stored.mNumberOfMonoMatrices, active.mNumberOfMonoMatrices, s.mMonoMatrices, false, true);
        sends(stored.mNumberOfStereoMatrices, active.mNumberOfStereoMatrices, s.mStereoMatrices, true, true);
    }

    // The main part.
    const UBYTE *mainPart = block + at;
    // Any nonzero byte counts as on.
    const bool mainOn = mainPart[0] != 0, monoOn = mainPart[1] != 0, mute = mainPart[2] != 0;
    const GAIN mainGain = GetGain(mainPart + 3);
    const UWORD image1 = Position(mainPart[5]), image2 = Position(mainPart[6]);
    const eLCRMode lcr = eLCRMode(mainPart[7]);
    // The low byte, which is not stored, is filled with ones so that a stored 0xFF comes back as
    // the full 0xFFFF; 0x80 becomes 0x80FF.
    const UWORD divergence = UWORD(Position(mainPart[8]) | 0xFF);
    const GAIN lfe = GetGain(mainPart + 9), nonLFE = GetGain(mainPart + 11);
    const bool wedge = mainPart[13] != 0, iem = mainPart[14] != 0;
    // Main and mono routing share one flag.
    if (take(FLAG_MAIN_ROUTING))
    {
        if (record.mMainOn != mainOn)
        {
            both([&](sInputAttributes &r) { r.mMainOn = mainOn; });
            changed = true;
            if (inform)
                InformObjectsOfNewMainOnSetting(input, mainOn);
        }
        if (record.mMainMonoOn != monoOn)
        {
            both([&](sInputAttributes &r) { r.mMainMonoOn = monoOn; });
            changed = true;
            if (inform)
                InformObjectsOfNewMainMonoOnSetting(input, monoOn);
        }
    }
    if (take(FLAG_MUTE) && record.mMute != mute)
    {
        both([&](sInputAttributes &r) { r.mMute = mute; });
        changed = true;
        if (inform)
            InformObjectsOfNewMuteSetting(input, mute);
    }
    // The same flag guards the LFE send and non-LFE level further down.
    if (take(FLAG_MAIN_LEVEL) && record.mMainGain.mTarget != mainGain)
    {
        both([&](sInputAttributes &r) { r.mMainGain.SetGain(mainGain, fadeTime); });
        if (fadeTime != 0)
            mRampsActive = true;
        changed = true;
        if (inform)
            InformObjectsOfNewMainGainSetting(input, mainGain, fadeTime);
    }
    // Remembered because a new mode also calls for the divergence step below, even if the
    // divergence byte is the same.
    bool lcrChanged = false;
    // A mode the pan laws do not know is kept as stored (it pans left and
    // right only), as a message would set it.
    if (take(FLAG_IMAGE) && record.mLCRMode != lcr)
    {
        both([&](sInputAttributes &r) { r.mLCRMode = lcr; });
        lcrChanged = changed = true;
        if (inform)
            InformObjectsOfNewLCRModeSetting(input, lcr);
    }
    if (take(FLAG_MAIN_LEVEL))
    {
        // These two levels have no fade: they change at once, whatever the recall time.
        if (record.mLFESend != lfe)
        {
            both([&](sInputAttributes &r) { r.mLFESend = lfe; });
            changed = true;
            if (inform)
                InformObjectsOfNewLFESendSetting(input, lfe);
        }
        if (record.mNonLFELevel != nonLFE)
        {
            // The surround values are worked out again after this write, so that they are based on
            // the new level.
            both([&](sInputAttributes &r) { r.mNonLFELevel = nonLFE; });
            Calculate5P1Surround(records, input);
            changed = true;
            if (inform)
                InformObjectsOfNewNonLFELevelSetting(input, nonLFE);
        }
    }
    if (take(FLAG_MONITORS))
    {
        if (record.mWedgeOn != wedge)
        {
            record.mWedgeOn = wedge;
            changed = true;
            if (inform)
                InformObjectsOfNewWedgeSetting(input, wedge);
        }
        if (record.mIEMOn != iem)
        {
            record.mIEMOn = iem;
            changed = true;
            if (inform)
                InformObjectsOfNewIEMSetting(input, iem);
        }
    }
    // Comes after the LCR mode has been written, so the image setters find the new mode in the
    // record.
    if (take(FLAG_IMAGE))
    {
        if (record.mImageControl1.mTarget != image1)
        {
            SetImageControl1(records, input, image1, fadeTime);
            changed = true;
            if (inform)
                InformObjectsOfNewImageControl1Setting(input, record.mImageControl1, fadeTime);
        }
        if (record.mImageControl2.mTarget != image2)
        {
            SetImageControl2(records, input, image2, fadeTime);
            changed = true;
            if (inform)
                InformObjectsOfNewImageControl2Setting(input, record.mImageControl2, fadeTime);
        }
        // Only the indexes are compared: an active 0x8012 counts as equal to a stored 0x80,
        // although that would be recalled as 0x80FF.
        if (Index(record.mDivergence) != Index(divergence) || lcrChanged)
        {
            // Worked out before the setter runs, since afterwards the two would no longer differ.
            // A change of mode alone calls the setter but does not report a new divergence.
            const bool divergenceChanged = Index(record.mDivergence) != Index(divergence);
            SetMainDivergence(records, input, divergence, false);
            changed = true;
            if (inform && divergenceChanged)
                InformObjectsOfNewDivergenceSetting(input, Index(divergence));
        }
    }
    else if (lcrChanged)
    {
        SetImageControlGains(records, input, record.IsLeftSide());
    }
    at += MAIN_PART_LENGTH;

    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool in = block[at + dca] != 0;
        if (!take(FLAG_DCA + dca) || record.mInDCAGroup[dca] == in)
            continue;
        // Written before the mute state is asked for below, so that the answer includes the new
        // membership. Those calls take just an input number and so speak of the live mixer, which
        // is why they are kept from scratch records.
        both([&](sInputAttributes &r) { r.mInDCAGroup[dca] = in; });
        changed = true;
        if (inform)
        {
            InformObjectsOfNewInDCAGroupSetting(input, UBYTE(dca), in);
            MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
            if (partner)
                MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCAOrSIP(UBYTE(input + 1)));
        }
    }
    // By now `at` equals the block length SetStatus worked out for the stored configuration. The
    // output gains are then set once for the whole input, instead of after each changed value.
    at += NUMBER_OF_DCAS;
    // A recall that matches the active state writes and informs nothing.
    if (!scratch && changed)
        SetThisInputsGains(input);
    return at;
}

// Ends a scene update with exactly one reply. `records` is used only when `ok` is true, so a
// failing caller may pass null.
void cMixer::ReplyStatusOrFail(const sInputAttributes *records, const cJTNetMessage &request, bool ok)
{
    if (ok)
    {
        GetStatus(records, request);
        return;
    }
    // mMessage is reused between replies; emptying it keeps an earlier status out of the failure
    // reply.
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

// Refuses an update while changes are tracked and none has been made. It sends the failure reply
// itself, so on false the caller must return without replying; on true no reply has been sent yet.
bool cMixer::BeginUpdate(const cJTNetMessage &message)
{
    if (mTrackingChanges && !GetDirty())
    {
        ReplyStatusOrFail(nullptr, message, false);
        return false;
    }
    return true;
}

// Turns the scene in the message into an updated one and sends it back, leaving the live records
// as they are. The scratch copy starts from the live values and the scene is laid over it; values
// whose flag is set stay live and so enter the scene, the others come from the message.
void cMixer::UpdateAbsoluteStatus(const cJTNetMessage &message)
{
    if (!BeginUpdate(message))
        return;
    std::unique_ptr<sInputAttributes[]> scratch(new sInputAttributes[mNumberOfInputs ? mNumberOfInputs : 1]);
    std::copy(mInputAttributes, mInputAttributes + mNumberOfInputs, scratch.get());
    mApplyingUpdate = true;
    // Any nonzero end is success; on failure the scratch copy is not sent.
    const bool ok = SetStatus(scratch.get(), message, true, false, 0) != 0;
    mApplyingUpdate = false;
    ReplyStatusOrFail(scratch.get(), message, ok);
}

// Moves the scene's gain by as much as the live one has moved from the reference: new + (current -
// old). From a reference of -10 dB (-2560), a live -5 dB (-1280) and a scene at -20 dB (-5120),
// the sum is -1280 + 2560 - 5120 = -3840, or -15 dB.
GAIN cMixer::AddRelativeGain(GAIN oldGain, GAIN currentGain, int newGain, bool unlimited)
{
    using namespace MixerStatus;
    // With off counted as -99 dB, two off gains cancel out and leave the scene's gain unmoved.
    auto term = [](int gain) { return gain <= GAIN_OFF ? OFF_IN_SUMS : gain; };
    const int sum = term(currentGain) - term(oldGain) + term(newGain);
    // Aux and matrix gains are held only to the range of a stored 16-bit gain; the main fader has
    // the narrower limits below.
    if (unlimited)
        return sum > 0x7FFF ? GAIN(0x7FFF) : sum < GAIN_OFF ? GAIN_OFF : GAIN(sum);
    // A fader raised from off to 0 dB, in a scene at -20 dB, sums to 0 + 25344 - 5120 = 20224 and
    // is held at 2560. One lowered by 10 dB, in a scene where it is off, sums to -27904 and stays
    // off.
    if (sum > FADER_TOP)
        return FADER_TOP;
    return sum < FADER_BOTTOM ? GAIN_OFF : GAIN(sum);
}

// The message holds two statuses back to back: A, the reference the changes are measured from, and
// B, the scene to update. Each is read whole into its own records. The result starts as in an
// absolute update, with B laid over a copy of the live values, and then its guarded gains are
// replaced by relative ones.
void cMixer::UpdateRelativeStatus(const cJTNetMessage &message)
{
    if (!BeginUpdate(message))
        return;
    const int count = mNumberOfInputs ? mNumberOfInputs : 1;
    std::unique_ptr<sInputAttributes[]> reference(new sInputAttributes[count]);
    std::unique_ptr<sInputAttributes[]> scene(new sInputAttributes[count]);
    std::unique_ptr<sInputAttributes[]> result(new sInputAttributes[count]);
    // Any failure, of A or of B, applies nothing and fails the update.
    const int sceneOffset = SetStatus(reference.get(), message, true, true, 0);
    // The first call's return value is where B begins. If it is 0 the second call is not made, as
    // it would read A again as if it were B.
    bool ok = sceneOffset != 0 && SetStatus(scene.get(), message, true, true, sceneOffset) != 0;
    if (ok)
    {
        std::copy(mInputAttributes, mInputAttributes + mNumberOfInputs, result.get());
        // B is read again, this time through the filter, so guarded switches and pans keep their
        // live values.
        ok = SetStatus(result.get(), message, true, false, sceneOffset) != 0;
    }
    if (!ok)
    {
        ReplyStatusOrFail(nullptr, message, false);
        return;
    }
    auto relative = [](sGainXFade &to, const sGainXFade &a, const sGainXFade &active, const sGainXFade &b,
                       bool unlimited) {
        // Current value and target are set together, so the result holds no unfinished fade.
        to.mGain = to.mTarget = AddRelativeGain(a.mGain, active.mGain, b.mGain, unlimited);
    };
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        // The same choice of flags as for the scratch records in SetStatus; for unguarded gains
        // the scene's own value stands.
        const sInputSceneSafeRecallFilterBase &flags = GetGuardingFlags(UBYTE(input), true);
        const sInputAttributes &a = reference[input], &b = scene[input], &active = mInputAttributes[input];
        sInputAttributes &c = result[input];
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            if (flags.IsSet(FLAG_AUX_LEVEL + bus))
                relative(c.mAuxGain[bus], a.mAuxGain[bus], active.mAuxGain[bus], b.mAuxGain[bus], true);
            if (flags.IsSet(FLAG_MATRIX_LEVEL + bus))
                relative(c.mMatrixGain[bus], a.mMatrixGain[bus], active.mMatrixGain[bus], b.mMatrixGain[bus], true);
        }
        // The main gain is the one limited to the fader's range.
        if (flags.IsSet(FLAG_MAIN_LEVEL))
            relative(c.mMainGain, a.mMainGain, active.mMainGain, b.mMainGain, false);
    }
    GetStatus(result.get(), message);
}

// A first byte other than 0 turns tracking on; 0 or an empty message turns it off. The flags are
// cleared either way, so until something changes GetDirty is false and BeginUpdate refuses updates
// while tracking is on.
void cMixer::SetTrackingChanges(const cJTNetMessage &message)
{
    mTrackingChanges = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
    for (int input = 0; input < mNumberOfInputs; ++input)
        mChangeFlags[input].Reset();
}

// True once any input has a change flag set.
bool cMixer::GetDirty() const
{
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mChangeFlags[input].AreAnyFiltersSet())
            return true;
    return false;
}

// The two recall methods send no reply here, and a status that cannot be used is only traced. The
// get and both update methods do reply.
void cMixer::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        // The filter is ignored, so safed values are overwritten too; the next method respects it.
        SetStatus(mInputAttributes, message, false, true, 0);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mInputAttributes, message, false, false, 0);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mInputAttributes, message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        break;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// The versioned stream form of the rack filter in scene files and shows.
// Version 17 is written; every older version is read and converted.
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/SceneSafeRecordLayouts.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace StageBoxSceneSafesStreamDetail
{
// Indexed by version, with entry 0 as filler, and each length includes the end byte. The steps
// mirror the version checks in the readers: version 3 adds one sample-rate flag and sockets 64 to
// 127, so 3132 - 3067 = 65, and version 10 adds sockets 128 to 511, so 77135 - 76751 = 384. A new
// field needs a new version, a new entry here and a matching check in its reader.
constexpr int BLOCK_LENGTHS[18] = {0,     3065,  3067,  3132,  3260,  3292,   3293,   3357,   76735,
                                   76751, 77135, 77136, 77264, 77284, 108004, 108132, 108145, 108146};

using sCursor = SceneSafeRecordLayouts::sBlockCursor;

// A legacy record's routing flag R and DCA flag D (versions before 8).
void ApplyLegacyInputFlags(sInputSceneSafeRecallFilterBase &record, bool R, bool D)
{
    // One old byte fans out to many flags: with R set and D clear, 7 * 64 = 448 route flags, the
    // main flag and the wedge flag become true and the 32 group flags false. These are plain
    // assignments, so they must run before later records OR their own flags in.
    for (bool *array : {record.mGroupAssign, record.mSendLevel, record.mSendOn, record.mSendPan,
                        record.mMatrixSendLevel, record.mMatrixSendOn, record.mMatrixSendPan})
        for (int n = 0; n < 64; ++n)
            array[n] = R;
    record.mMainOn = R;
    record.mIEMWedge = R;
    for (int n = 0; n < 32; ++n)
        record.DCAOrMuteGroup(n) = D;
}

// Shared by the inputs and the FX return halves, whose records begin alike. The calls must keep
// the byte order of the stream, as the cursor has no field names to go by.
void ReadInputBase(sCursor &in, sInputSceneSafeRecallFilterBase &record, int version)
{
    in(record.mLevel);
    in(record.mMute);
    in(record.mPan);
    if (version >= 8)
    {
        SceneSafeRecordLayouts::VisitInputRouting(record, in);
        // Versions 8 to 13 carry no matrix sends here, so those flags keep the clear state of the
        // fresh filter.
        if (version >= 14)
            SceneSafeRecordLayouts::VisitMatrixTriples(record, in);
        in(record.mMainOn);
        in(record.mIEMWedge);
        SceneSafeRecordLayouts::VisitDCAAndMuteGroups(record, in);
    }
    else
    {
        // Two separate statements fix the order of the reads; as arguments of one call, the two
        // Next() calls could run in either order and swap R with D.
        const bool R = in.Next();
        const bool D = in.Next();
        ApplyLegacyInputFlags(record, R, D);
    }
    in(record.mNameColour);
}

void ReadInput(sCursor &in, sInputSceneSafeRecallFilter &record, int version)
{
    ReadInputBase(in, record, version);
    in(record.mTrim);
    in(record.mStereoImage);
    if (version >= 4)
        in(record.mPreampModel);
    in(record.mFilters);
    in(record.mInsertAttributes);
    in(record.mPEQ);
    // Before version 8 a single byte served both gate and compressor, so it is read once and
    // stored twice.
    if (version >= 8)
    {
        in(record.mGate);
        in(record.mCompressor);
    }
    else
        record.mGate = record.mCompressor = in.Next();
    in(record.mDelay);
    in(record.mDirectOut);
    if (version >= 15)
        in(record.mSourceSelect);
}

// Takes the whole filter, not just one record, because an old mix flag also changes the inputs and
// the mixes already read. Call it with h rising from 0, after the inputs.
void ReadMix(sCursor &in, cStageBoxSceneSafesOrRecallFilter &filter, int h, int version)
{
    sMixSceneSafeRecallFilter &record = filter.mMixes[h];
    in(record.mLevel);
    in(record.mMute);
    in(record.mPan);
    // Declared outside the branch because the old flag is needed again at the end of the record,
    // for the source point.
    bool R = false;
    if (version >= 8)
    {
        SceneSafeRecordLayouts::VisitSendTriples(record, in);
        SceneSafeRecordLayouts::VisitMatrixTriples(record, in);
        in(record.mMainOn);
        in(record.mIEMWedge);
        SceneSafeRecordLayouts::VisitDCAAndMuteGroups(record, in);
    }
    else
    {
        R = in.Next();
        const bool D = in.Next();
        // A mix's old routing flag covered every route into it.
        for (auto &input : filter.mInputs)
            for (bool *array : {input.mGroupAssign, input.mSendLevel, input.mSendOn, input.mSendPan,
                                input.mMatrixSendLevel, input.mMatrixSendOn, input.mMatrixSendPan})
                array[h] = array[h] || R;
        // Stops below h because a later mix assigns all 64 of its send entries from its own flag
        // when it is read, which would wipe out anything merged there now. The OR keeps flags that
        // are already set: mix 5 with R set turns on entry 5 of mixes 0 to 4 and leaves their
        // other entries alone.
        for (int j = 0; j < h; ++j)
            for (bool *array : {filter.mMixes[j].mSendLevel, filter.mMixes[j].mSendOn, filter.mMixes[j].mSendPan,
                                filter.mMixes[j].mMatrixSendLevel, filter.mMixes[j].mMatrixSendOn,
                                filter.mMixes[j].mMatrixSendPan})
                array[h] = array[h] || R;
        for (bool *array : {record.mSendLevel, record.mSendOn, record.mSendPan, record.mMatrixSendLevel,
                            record.mMatrixSendOn, record.mMatrixSendPan})
            for (int n = 0; n < 64; ++n)
                array[n] = R;
        record.mMainOn = R;
        record.mIEMWedge = R;
        for (int n = 0; n < 32; ++n)
            record.DCAOrMuteGroup(n) = D;
    }
    in(record.mNameColour);
    in(record.mExtInTrim);
    in(record.mInsertAttributes);
    in(record.mPEQ);
    in(record.mCompressor);
    in(record.mDelay);
    in(record.mNEQ);
    // Older streams have no byte for the source point, so it follows the routing flag and nothing
    // is consumed.
    if (version >= 8)
        in(record.mSourcePoint);
    else
        record.mSourcePoint = R;
}

// An old FX send flag also belongs to the bus that feeds the send, so it is merged into the inputs
// and mixes, which must have been read by then.
void ReadFXSend(sCursor &in, cStageBoxSceneSafesOrRecallFilter &filter, int x, int version)
{
    sFXSendSceneSafeRecallFilter &record = filter.mFXSends[x];
    in(record.mLevel);
    in(record.mMute);
    bool F = false;
    if (version >= 8)
    {
        in(record.mIEMWedge);
        SceneSafeRecordLayouts::VisitDCAAndMuteGroups(record, in);
    }
    else
    {
        F = in.Next();
        const bool G = in.Next();
        // The bus depends on the mixer configuration, so the caller must have filled it in before
        // the block is decoded.
        const sMixerConfigurationSettings &configuration = filter.mMixerConfiguration;
        const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(UBYTE(x));
        // An FX number without an existing FX send channel has no bus to merge into; its own
        // record is still filled below, and the cursor has already passed both bytes.
        if ((key.mChannelStripType == MONO_FX_SEND_CHANNEL || key.mChannelStripType == STEREO_FX_SEND_CHANNEL) &&
            configuration.DoesMixChannelExist(key))
        {
            const int b = configuration.GetBusNumberForMix(key);
            // The bus number indexes send arrays of 64 entries, so a value outside 0 to 63 must
            // not reach them.
            if (b >= 0 && b < 64)
            {
                // A clear F changes nothing here. With F set and b = 20, only entry 20 of the six
                // send arrays is turned on in each record.
                for (auto &input : filter.mInputs)
                    for (bool *array : {input.mSendLevel, input.mSendOn, input.mSendPan, input.mMatrixSendLevel,
                                        input.mMatrixSendOn, input.mMatrixSendPan})
                        array[b] = array[b] || F;
                for (auto &mix : filter.mMixes)
                    for (bool *array : {mix.mSendLevel, mix.mSendOn, mix.mSendPan, mix.mMatrixSendLevel,
                                        mix.mMatrixSendOn, mix.mMatrixSendPan})
                        array[b] = array[b] || F;
            }
        }
        record.mIEMWedge = F;
        for (int n = 0; n < 32; ++n)
            record.DCAOrMuteGroup(n) = G;
    }
    in(record.mNameColour);
    if (version >= 8)
        in(record.mSourcePoint);
    else
        record.mSourcePoint = F;
}

void ReadDCA(sCursor &in, cStageBoxSceneSafesOrRecallFilter &filter, int d, int version)
{
    // The extra byte stands before the DCA's own three flags. It is merged by OR, so a group flag
    // set by a record's own D byte survives a clear M. Inputs, mixes, sends and returns must all
    // be read first, or their assignments would overwrite the merge.
    if (version <= 7)
    {
        // The old membership byte covered the DCA's flag in every record.
        const bool M = in.Next();
        for (auto &input : filter.mInputs)
            input.DCAOrMuteGroup(d) = input.DCAOrMuteGroup(d) || M;
        for (auto &mix : filter.mMixes)
            mix.DCAOrMuteGroup(d) = mix.DCAOrMuteGroup(d) || M;
        for (auto &send : filter.mFXSends)
            send.DCAOrMuteGroup(d) = send.DCAOrMuteGroup(d) || M;
        for (auto &half : filter.mFXReturns)
            half.DCAOrMuteGroup(d) = half.DCAOrMuteGroup(d) || M;
    }
    sDCASceneSafeRecallFilter &record = filter.mDCAs[d];
    in(record.mLevel);
    in(record.mMute);
    in(record.mNameColour);
}

void ReadOther(sCursor &in, sStageBoxOtherSceneSafeRecallFilter &other, int version)
{
    sChannelMapperSceneSafeRecallFilter &bays = other.mChannelMapper;
    // The four patch bay flags shared one byte up to version 5. Versions 6 and 7 split off the
    // virtual sound check, which is the one byte between lengths 3292 and 3293, and version 8
    // gives each its own.
    if (version <= 5)
        bays.mInputPatchbay = bays.mInsertPatchbay = bays.mOutputPatchbay = bays.mVirtualSoundCheck = in.Next();
    else if (version <= 7)
    {
        bays.mInputPatchbay = bays.mInsertPatchbay = bays.mOutputPatchbay = in.Next();
        in(bays.mVirtualSoundCheck);
    }
    else
    {
        in(bays.mInputPatchbay);
        in(bays.mInsertPatchbay);
        in(bays.mOutputPatchbay);
        in(bays.mVirtualSoundCheck);
    }
    if (version >= 16)
    {
        in.Run(bays.mTalkbackGroup);
        in(bays.mTalkbackCurrentGroups);
    }
    // Version 1 holds a single byte here. It is consumed to keep the following fields aligned, and
    // the port set-up flags stay clear.
    if (version == 1)
        in.Next();
    else
        in.Run(other.mIOPortSetup);
    in(other.mOutputPolarity);
    in(other.mTalkbackHPF);
    in(other.mGanging);
    in(other.mVJStereo);
    in(other.mDirectOutputOptions);
    in(other.mFXGlobalTap);
    if (version >= 3)
        in(other.mPXOutputSampleRate);
    if (version >= 11)
        in(other.mAMM);
    if (version >= 13)
        in.Run(other.mSourceSelector);
    if (version >= 17)
        in(other.mRTAControl);
}

// Both ends are inclusive: 64 to 127 reads 64 bytes.
void ReadSockets(sCursor &in, cStageBoxSceneSafesOrRecallFilter &filter, int first, int last)
{
    for (int s = first; s <= last; ++s)
        in(filter.mSockets[s].mPreamp);
}

// The order of the calls is the stream order and also what the conversion of old flags relies on.
// The version checks follow position, not age, so they do not rise steadily: version 8 holds the
// dynamics run but not mNR2, which comes before it.
void ReadBlock(sCursor &in, cStageBoxSceneSafesOrRecallFilter &filter, int v)
{
    for (auto &input : filter.mInputs)
        ReadInput(in, input, v);
    for (int h = 0; h < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_MIXES; ++h)
        ReadMix(in, filter, h, v);
    for (auto &unit : filter.mFXUnits)
    {
        in(unit.mUnit);
        in(unit.mFXPEQ);
    }
    for (int x = 0; x < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_SENDS; ++x)
        ReadFXSend(in, filter, x, v);
    for (auto &half : filter.mFXReturns)
        ReadInputBase(in, half, v);
    for (int d = 0; d < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_DCAS; ++d)
        ReadDCA(in, filter, d, v);
    ReadOther(in, filter.mOther, v);
    ReadSockets(in, filter, 0, 63);
    if (v >= 3)
        ReadSockets(in, filter, 64, 127);
    if (v >= 5)
    {
        in.Run(filter.mIPControllers.mNR5);
        in.Run(filter.mIPControllers.mNR9);
    }
    if (v >= 9)
        in.Run(filter.mIPControllers.mNR2);
    if (v >= 7)
        in.Run(filter.mDynamics.mProcessor);
    if (v >= 10)
        ReadSockets(in, filter, 128, 511);
    if (v >= 12)
        for (auto &unit : filter.mGPIO)
        {
            in.Run(unit.mInput);
            in.Run(unit.mOutput);
        }
}
} // namespace StageBoxSceneSafesStreamDetail

int cStageBoxSceneSafesOrRecallFilter::GetStreamBlockLength(int version)
{
    // Returns 0 for an unknown version, which also keeps the index inside the table.
    return version >= 1 && version <= STREAM_VERSION ? StageBoxSceneSafesStreamDetail::BLOCK_LENGTHS[version] : 0;
}

QIODevice &operator<<(QIODevice &device, const cStageBoxSceneSafesOrRecallFilter &filter)
{
    using cFilter = cStageBoxSceneSafesOrRecallFilter;
    const char version = char(cFilter::STREAM_VERSION);
    device.write(&version, 1);
    device << filter.mMixerConfiguration;

    // The buffer has the exact length of the current version, so a change to what is written below
    // must change the table as well.
    QByteArray block(cFilter::GetStreamBlockLength(cFilter::STREAM_VERSION), '\0');
    UBYTE *out = reinterpret_cast<UBYTE *>(block.data());
    SceneSafeRecordLayouts::sWriter writer{out};
    for (const auto &record : filter.mInputs)
        SceneSafeRecordLayouts::VisitInputStream(record, writer);
    for (const auto &record : filter.mMixes)
        SceneSafeRecordLayouts::VisitMixStream(record, writer);
    // Two write positions take turns, the visitor's and the raw pointer. Each hand-over copies the
    // current one across; without it the next part would overwrite bytes already written.
    out = writer.mOut;
    SceneSafeFlagRuns::Write(filter.mFXUnits, out);
    SceneSafeFlagRuns::Write(filter.mFXSends, out);
    writer.mOut = out;
    for (const auto &record : filter.mFXReturns)
        SceneSafeRecordLayouts::VisitInputBase(record, writer);
    out = writer.mOut;
    SceneSafeFlagRuns::Write(filter.mDCAs, out);
    SceneSafeFlagRuns::Write(filter.mOther, out);
    // Sockets are split at 128 because the later ones were appended further on, after the
    // dynamics. After the pointer-and-count form the position is moved on by hand, one byte per
    // socket.
    SceneSafeFlagRuns::Write(&filter.mSockets[0], 128, out);
    out += 128;
    SceneSafeFlagRuns::Write(filter.mIPControllers, out);
    SceneSafeFlagRuns::Write(filter.mDynamics, out);
    SceneSafeFlagRuns::Write(&filter.mSockets[128], 384, out);
    out += 384;
    SceneSafeFlagRuns::Write(filter.mGPIO, out);
    *out = cFilter::STREAM_END_BYTE;
    device.write(block);
    return device;
}

// Drops the success result; a caller that must know about a failure calls the function below
// directly.
QIODevice &operator>>(QIODevice &device, cStageBoxSceneSafesOrRecallFilter &filter)
{
    ReadStageBoxSceneSafesOrRecallFilter(device, filter);
    return device;
}

bool ReadStageBoxSceneSafesOrRecallFilter(QIODevice &device, cStageBoxSceneSafesOrRecallFilter &filter)
{
    using namespace StageBoxSceneSafesStreamDetail;
    using cFilter = cStageBoxSceneSafesOrRecallFilter;
    char versionByte = 0;
    if (device.read(&versionByte, 1) != 1)
    {
        ERR_TRACE("Truncated SceneSafesOrRecallFilter (Expected %d, got %d)", 1, 0);
        return false;
    }
    // The cast matters where char is signed: byte 200 would otherwise become -56 and pass both
    // range checks.
    const int v = UBYTE(versionByte);
    if (v == 0 || v > cFilter::STREAM_VERSION)
    {
        ERR_TRACE("Invalid RirizOdu Scene Safes Or Recall Filter Version: %d", v);
        return false;
    }
    device >> filter.mMixerConfiguration;
    const int L = cFilter::GetStreamBlockLength(v);
    const QByteArray block = device.read(L);
    if (block.size() < L)
    {
        ERR_TRACE("Truncated SceneSafesOrRecallFilter (Expected %d, got %d)", L, int(block.size()));
        return false;
    }
    // Decode into a clear filter: what version v lacks stays clear.
    auto fresh = std::make_unique<cFilter>();
    // The copy has to come before ReadBlock, which looks up FX buses in it for old versions, and
    // it also lets the whole filter be replaced in one assignment afterwards.
    fresh->mMixerConfiguration = filter.mMixerConfiguration;
    sCursor in{reinterpret_cast<const UBYTE *>(block.constData()), L};
    ReadBlock(in, *fresh, v);
    filter = *fresh;
    // A wrong end byte is traced but does not fail the read: the decoded flags are already stored
    // and the result is still true.
    if (!in.EndsWith(cFilter::STREAM_END_BYTE))
        ERR_TRACE("Unexpected RirizOdu Scene Safes Data length: %d", in.mPosition - L + 1);
    return true;
}

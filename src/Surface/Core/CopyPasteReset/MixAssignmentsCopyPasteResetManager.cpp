/*
 * Answers copy, paste and reset requests for the mix assignments of one channel strip, named by
 * type and number. A copy flattens the strip's assignments into bytes behind a three-byte header;
 * a paste checks version, type and length and then writes such a body onto a compatible strip; a
 * reset puts defaults back. The body has no field names or counts, so BodyLength, the Get...Status
 * methods and the Set...Status methods must walk the same lists in the same order. Those lists
 * come from the surface's present strips, the mixer configuration and the table of stereo input
 * pairs. Group, aux, matrix and DCA layouts are gathered from one side of the crosspoint, so a
 * matrix or DCA paste really writes to the source strips. The refresh callback runs once after a
 * paste or reset that succeeded.
 */
#include "Surface/Core/CopyPasteReset/MixAssignmentsCopyPasteResetManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "Surface/Core/SurfaceChannels/StripChannels.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

namespace MixAssignmentsDetail
{
constexpr int INPUTS = 128;
constexpr int MIXES = 64;
// Resets write this pan, and a copy from a mono matrix puts it in place of the stored pan.
constexpr UWORD CENTRE = cChannelStripControl::CENTRE_PAN;
constexpr UWORD DIVERGENCE_DEFAULT = 74;
constexpr UWORD NON_LFE_DEFAULT = 0x8000; // 0 dB
// A gain of zero is what resets write to sends, so a reset send can be assigned and still pass
// nothing until its gain is raised.
constexpr UWORD OFF = 0;

// FX sends count as aux here, so MixesOfType(configuration, false) returns aux and FX send mixes
// together, in mix order.
bool IsAuxType(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL ||
           type == STEREO_FX_SEND_CHANNEL;
}
bool IsMatrixType(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }

// High byte first, whatever the host's byte order: 0x8000 goes out as 0x80, 0x00. Word() reads it
// back the same way.
void PutWord(std::vector<UBYTE> &out, UWORD value)
{
    out.push_back(UBYTE(value >> 8));
    out.push_back(UBYTE(value & 0xFF));
}

// Writes six bytes: assign at 0, gain at 1 and 2, pan at 3 and 4, pre at 5. ReadSend uses these
// offsets and the paste code steps by SEND_RECORD, so the three must change together.
void PutSend(std::vector<UBYTE> &out, bool assign, UWORD gain, UWORD pan, bool pre)
{
    out.push_back(assign ? 1 : 0);
    PutWord(out, gain);
    PutWord(out, pan);
    out.push_back(pre ? 1 : 0);
}

// Neither this nor Flag checks a bound; SetStatus compares the length with BodyLength before a
// body gets here.
UWORD Word(const UBYTE *body, size_t offset) { return UWORD((body[offset] << 8) | body[offset + 1]); }
// Any byte other than zero reads as true, though the copy side writes just 0 or 1.
bool Flag(const UBYTE *body, size_t offset) { return body[offset] != 0; }

// One send record read from a body: assign, gain, pan, pre.
struct sSendRecord
{
    bool mAssign;
    UWORD mGain;
    UWORD mPan;
    bool mPre;
};
sSendRecord ReadSend(const UBYTE *body, size_t offset)
{
    return {Flag(body, offset), Word(body, offset + 1), Word(body, offset + 3), Flag(body, offset + 5)};
}

// The strips of each (type, count) in turn, numbers 0 to count - 1, that
// the surface holds as class T.
template <typename T>
std::vector<T *> Collect(const cSurfaceChannels *channels,
                         std::initializer_list<std::pair<eChannelStripType, int>> kinds)
{
    // The order of the result is part of the byte layout: kinds in the order given, then rising
    // numbers. A strip that is absent is skipped and leaves no gap, so positions in a body count
    // strips found, not strip numbers.
    std::vector<T *> out;
    if (channels == nullptr)
        return out;
    for (const auto &kind : kinds)
        for (int n = 0; n < kind.second; ++n)
        {
            cChannelStripControl *strip = channels->GetChannel(kind.first, UBYTE(n));
            // The strip's own configured type has to match the type asked for; otherwise one strip
            // could be collected under two kinds and shift the records after it.
            if (strip == nullptr || strip->GetConfig().mType != kind.first)
                continue;
            // The class is checked as well as the type, so a strip of the right type but another
            // class is left out instead of being miscast.
            if (T *typed = dynamic_cast<T *>(strip))
                out.push_back(typed);
        }
    return out;
}
} // namespace MixAssignmentsDetail

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(cSurfaceChannels *channels,
                                                                           tMixerConfigurationSource configuration,
                                                                           tRefresh refresh,
                                                                           const tStereoInputPairs &stereoInputPairs)
    : cNetObject(CopyPasteResetProtocol::MIX_ASSIGNMENTS_NAME, CopyPasteResetProtocol::MIX_ASSIGNMENTS_PARAMETERS)
    , mSurfaceChannels(channels)
    , mConfiguration(std::move(configuration))
    , mRefresh(std::move(refresh))
{
    // Builds the unit table at once, since the group and aux methods index it and take their
    // lengths from the number of units.
    SetInputConfigurationSettings(stereoInputPairs);
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager() = default;

// Rebuilds the map from input units to channels, where a stereo pair is one unit and a mono pair
// is two. Must run again when the pairs change, because group and aux bodies hold one entry per
// unit.
void cMixAssignmentsCopyPasteResetManager::SetInputConfigurationSettings(const tStereoInputPairs &stereoInputPairs)
{
    mStereoInputPairs = stereoInputPairs;
    int pairs = 0;
    for (bool stereo : stereoInputPairs)
        pairs += stereo ? 1 : 0;
    // One unit fewer for each stereo pair: with no stereo pairs there are 128 units, with three
    // there are 125.
    mNumberOfInputUnits = UBYTE(MixAssignmentsDetail::INPUTS - pairs);
    mInputUnitChannel.fill(0);
    int channel = 0;
    for (int unit = 0; unit < mNumberOfInputUnits; ++unit)
    {
        // Stores the first channel of the unit. With only pair 0 stereo, unit 0 is channel 0, unit
        // 1 is channel 2 and unit 2 is channel 3. The walk ends exactly at channel 128, so the
        // pair index stays at 63 or below.
        mInputUnitChannel[size_t(unit)] = UBYTE(channel);
        channel += mStereoInputPairs[size_t(channel / 2)] ? 2 : 1;
    }
}

// Types match when they fall in the same family, which means that their bodies share one format.
// Mono and stereo aux are both family 4 and match; an aux and an FX send (4 and 6) do not. The
// numbers are only labels compared for equality.
bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(eChannelStripType source,
                                                                     eChannelStripType target)
{
    auto family = [](eChannelStripType type) {
        switch (type)
        {
        case INPUT_CHANNEL:
        case FX_RETURN_CHANNEL: return 1;
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL: return 2;
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL: return 4;
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL: return 6;
        case MAIN_CHANNEL: return 8;
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL: return 10;
        case DCA_CHANNEL: return 13;
        default: return 0;
        }
    };
    const int from = family(source);
    // Zero stands for a type without a family; without the first test two such types would count
    // as compatible.
    return from != 0 && from == family(target);
}

// Tests the numeric values of the enumeration, so reordering eChannelStripType changes what can be
// copied. GetStatus and SetStatus rely on it too: a type that passes here and has no case of its
// own is handled as a DCA.
bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(eChannelStripType type)
{
    const int t = int(type);
    return (t >= 1 && t <= 7) || (t >= 10 && t <= 13);
}

// Accepts what copy and paste accept and also the values 8, 14 and 15. Here too the result hangs
// on the numeric order of the enumeration.
bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(eChannelStripType type)
{
    const int t = int(type);
    return (t >= 1 && t <= 8) || (t >= 10 && t <= 15);
}

sMixerConfigurationSettings cMixAssignmentsCopyPasteResetManager::Configuration() const
{
    // Without a configuration source a default-constructed configuration is used, so callers need
    // no null check. The source is asked again on each call and nothing is cached.
    return mConfiguration ? mConfiguration() : sMixerConfigurationSettings();
}

// Returns mix numbers in rising order: the matrix mixes, or else the aux and FX send mixes.
// BodyLength and the input copy and paste all use it, which keeps their send records in step.
std::vector<UBYTE> cMixAssignmentsCopyPasteResetManager::MixesOfType(const sMixerConfigurationSettings &configuration,
                                                                     bool matrix) const
{
    std::vector<UBYTE> mixes;
    const UWORD count = configuration.GetNumberOfMixes();
    // Stops at 64 mixes or at the configured count, whichever is lower; mixes beyond the count
    // have no record in the body.
    for (int m = 0; m < MixAssignmentsDetail::MIXES && m < count; ++m)
    {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(UBYTE(m));
        if (matrix ? MixAssignmentsDetail::IsMatrixType(type) : MixAssignmentsDetail::IsAuxType(type))
            mixes.push_back(UBYTE(m));
    }
    return mixes;
}

// Gives null when there is no surface, no such strip, or a strip of another type under that
// number. The static_casts in GetStatus, SetStatus and ResetStatus depend on this type check.
cChannelStripControl *cMixAssignmentsCopyPasteResetManager::Strip(eChannelStripType type, UBYTE number) const
{
    cChannelStripControl *strip = mSurfaceChannels ? mSurfaceChannels->GetChannel(type, number) : nullptr;
    return strip != nullptr && strip->GetConfig().mType == type ? strip : nullptr;
}

std::vector<cStripSendChannel *> cMixAssignmentsCopyPasteResetManager::GetAllInputChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cStripSendChannel>(mSurfaceChannels, {{INPUT_CHANNEL, 128}});
}

std::vector<cStripSendChannel *> cMixAssignmentsCopyPasteResetManager::GetAllFXReturnChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cStripSendChannel>(mSurfaceChannels, {{FX_RETURN_CHANNEL, 16}});
}

std::vector<cStripGroupChannel *> cMixAssignmentsCopyPasteResetManager::GetAllGroupChannelStrips() const
{
    // Mono groups come before stereo groups, whatever their mix numbers. The group records in aux
    // bodies follow this order, so swapping the two kinds would misplace them.
    return MixAssignmentsDetail::Collect<cStripGroupChannel>(mSurfaceChannels,
                                                             {{MONO_GROUP_CHANNEL, 64}, {STEREO_GROUP_CHANNEL, 32}});
}

std::vector<cStripAuxChannel *> cMixAssignmentsCopyPasteResetManager::GetAllAuxChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cStripAuxChannel>(mSurfaceChannels,
                                                           {{MONO_AUX_CHANNEL, 64}, {STEREO_AUX_CHANNEL, 32}});
}

std::vector<cStripAuxChannel *> cMixAssignmentsCopyPasteResetManager::GetAllFXSendChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cStripAuxChannel>(mSurfaceChannels,
                                                           {{MONO_FX_SEND_CHANNEL, 16}, {STEREO_FX_SEND_CHANNEL, 16}});
}

std::vector<cMixStrip *> cMixAssignmentsCopyPasteResetManager::GetAllMainChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cMixStrip>(mSurfaceChannels, {{MAIN_CHANNEL, 6}});
}

std::vector<cMixStrip *> cMixAssignmentsCopyPasteResetManager::GetAllMatrixChannelStrips() const
{
    return MixAssignmentsDetail::Collect<cMixStrip>(mSurfaceChannels,
                                                    {{MONO_MATRIX_CHANNEL, 64}, {STEREO_MATRIX_CHANNEL, 32}});
}

// Fixes the order of a DCA body: one byte for each strip returned here. Adding or moving a list
// changes that format and also the strips which wedge, IEM and DCA resets touch.
std::vector<cChannelStripControl *> cMixAssignmentsCopyPasteResetManager::GetAllAudioChannelStrips() const
{
    std::vector<cChannelStripControl *> strips;
    // A generic lambda because the lists hold pointers to different strip classes; the insert
    // converts them to the common base.
    auto add = [&strips](const auto &list) { strips.insert(strips.end(), list.begin(), list.end()); };
    add(GetAllInputChannelStrips());
    add(GetAllFXReturnChannelStrips());
    add(GetAllGroupChannelStrips());
    add(GetAllAuxChannelStrips());
    add(GetAllFXSendChannelStrips());
    add(GetAllMainChannelStrips());
    add(GetAllMatrixChannelStrips());
    return strips;
}

// The strips other than inputs and FX returns that feed a matrix: groups, then auxes, then mains.
// FX sends are not among them. Matrix copy, paste, reset and BodyLength share this list, so its
// order is part of the matrix body.
std::vector<cMixStrip *> cMixAssignmentsCopyPasteResetManager::MatrixSourceMixStrips() const
{
    std::vector<cMixStrip *> strips;
    for (cStripGroupChannel *strip : GetAllGroupChannelStrips())
        strips.push_back(strip);
    for (cStripAuxChannel *strip : GetAllAuxChannelStrips())
        strips.push_back(strip);
    for (cMixStrip *strip : GetAllMainChannelStrips())
        strips.push_back(strip);
    return strips;
}

// The number of bytes the matching Set...Status method will read, without any header. A change to
// what one of those methods reads must be made here as well, since this is the only length check
// before the raw reads.
size_t cMixAssignmentsCopyPasteResetManager::BodyLength(eChannelStripType type,
                                                        const sMixerConfigurationSettings &configuration) const
{
    const size_t n = mNumberOfInputUnits;
    switch (type)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        // One byte for each of 64 mixes, a record for each aux, FX send and matrix mix, the main
        // block, then one byte per DCA. MAIN_BLOCK has to cover the 13 bytes that
        // GetInputChannelStatus writes for the main mix. The padding of a copied layout is not
        // counted.
        return MixAssignmentsDetail::MIXES +
               SEND_RECORD * (MixesOfType(configuration, false).size() + MixesOfType(configuration, true).size()) +
               MAIN_BLOCK + NUMBER_OF_DCAS;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: return n + NUMBER_OF_FX_RETURN_ENTRIES;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        // Inputs are counted in units and FX returns by a fixed number of entries, but groups by
        // the strips present.
        return SEND_RECORD * (n + NUMBER_OF_FX_RETURN_ENTRIES + GetAllGroupChannelStrips().size());
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        // Unlike the aux body, this one counts the strips actually present, inputs included, so
        // stereo pairs do not enter into it.
        return SEND_RECORD * (GetAllInputChannelStrips().size() + GetAllFXReturnChannelStrips().size() +
                              MatrixSourceMixStrips().size());
    case DCA_CHANNEL: return GetAllAudioChannelStrips().size();
    default: return 0;
    }
}

// The three store methods act on mix assignments here; other methods go on to the base class.
void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE: CopyMessage(message); return;
    case M_ALL_SET_CURRENT_STORE: PasteMessage(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetMessage(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

// ---- copy ----------------------------------------------------------------

void cMixAssignmentsCopyPasteResetManager::CopyMessage(const cJTNetMessage &message)
{
    // A copy is answered in every case: with the layout and M_REPLY_OK, or with an empty message
    // and M_REPLY_FAIL when the request is short or GetStatus refuses it. The request is the type
    // byte followed by the number byte.
    std::vector<UBYTE> layout;
    bool ok = false;
    if (message.GetLength() < 2)
        ERR_TRACE("Mix assignments copy request too short: %d bytes", int(message.GetLength()));
    else
        ok = GetStatus(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1), layout);
    // The length is set before the bytes are put in, and is zero on failure so that nothing left
    // from an earlier message goes out with the reply.
    mMessage.SetLength(ok ? UWORD(layout.size()) : 0);
    for (size_t i = 0; ok && i < layout.size(); ++i)
        mMessage.SetDataBufferUBYTE(layout[i], int(i));
    SendReply(message.mConnectionId, message.mSource, ok ? M_REPLY_OK : M_REPLY_FAIL);
}

// Builds the header (version, type, number) and then the body for the type. On failure it returns
// false with the layout empty, since the header is written only after both checks pass.
bool cMixAssignmentsCopyPasteResetManager::GetStatus(eChannelStripType type, UBYTE number,
                                                     std::vector<UBYTE> &layout) const
{
    layout.clear();
    if (!CanCopyPasteChannelType(type))
    {
        ERR_TRACE("Cannot Copy mix assignments for channel type %d", int(type));
        return false;
    }
    cChannelStripControl *strip = Strip(type, number);
    if (strip == nullptr)
    {
        ERR_TRACE("No strip to copy mix assignments from: type %d number %d", int(type), number);
        return false;
    }
    layout = {CopyPasteResetProtocol::MIX_ASSIGNMENTS_VERSION, UBYTE(type), number};
    switch (type)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        GetInputChannelStatus(static_cast<cStripSendChannel &>(*strip), layout);
        // The body of an input grows with the number of aux and matrix mixes, so it is brought to
        // a fixed length with zeros at the end. SetStatus accepts the surplus because it only
        // demands a minimum length.
        layout.resize(INPUT_LAYOUT_LENGTH, 0);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: GetGroupChannelStatus(static_cast<cStripGroupChannel &>(*strip), layout); break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: GetAuxChannelStatus(static_cast<cStripAuxChannel &>(*strip), layout); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: GetMatrixChannelStatus(static_cast<cMixStrip &>(*strip), layout); break;
    // Of the types let through by CanCopyPasteChannelType, the DCA is the one without a case
    // above.
    default: GetDCAChannelStatus(*strip, layout); break;
    }
    return true;
}

void cMixAssignmentsCopyPasteResetManager::GetInputChannelStatus(const cStripSendChannel &strip,
                                                                 std::vector<UBYTE> &out) const
{
    using namespace MixAssignmentsDetail;
    const sMixerConfigurationSettings configuration = Configuration();
    for (int m = 0; m < MIXES; ++m)
        out.push_back(strip.GetGroupAssign(UBYTE(m)) ? 1 : 0);
    // These records carry no mix number. Paste gives them to the mixes of its own configuration in
    // the same order, first record to first aux or FX send mix.
    for (UBYTE m : MixesOfType(configuration, false))
    {
        const sStripSend &send = strip.GetAuxSend(m);
        PutSend(out, send.mAssign, send.mGain, send.mPan, send.mPre);
    }
    for (UBYTE m : MixesOfType(configuration, true))
    {
        const sStripSend &send = strip.GetMatrixSend(m);
        PutSend(out, send.mAssign, send.mGain, send.mPan, send.mPre);
    }
    // The main block is written in full whatever the main mix mode; the paste side picks the
    // fields its own mode uses. Offsets in the block: assign 0, mono assign 1, pan 2, image 4, LCR
    // mode 6, divergence 7, LFE send 9, non-LFE level 11.
    out.push_back(strip.GetMainAssign() ? 1 : 0);
    out.push_back(strip.GetMainMonoAssign() ? 1 : 0);
    PutWord(out, strip.GetMainPan());
    PutWord(out, strip.GetImageControl2());
    out.push_back(strip.GetMainLCRMode());
    PutWord(out, strip.GetMainDivergence());
    PutWord(out, strip.GetMainLFESend());
    PutWord(out, strip.GetMainNonLFELevel());
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        out.push_back(strip.GetDCAAssign(UBYTE(d)) ? 1 : 0);
}

void cMixAssignmentsCopyPasteResetManager::GetGroupChannelStatus(const cStripGroupChannel &strip,
                                                                 std::vector<UBYTE> &out) const
{
    // A stereo unit is represented by its first channel alone: if channels 0 and 1 are a pair, the
    // assignment of channel 0 is the one stored.
    for (int u = 0; u < mNumberOfInputUnits; ++u)
        out.push_back(strip.GetInputAssign(mInputUnitChannel[size_t(u)]) ? 1 : 0);
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        out.push_back(strip.GetFXReturnAssign(UBYTE(r)) ? 1 : 0);
}

void cMixAssignmentsCopyPasteResetManager::GetAuxChannelStatus(const cStripAuxChannel &strip,
                                                               std::vector<UBYTE> &out) const
{
    using namespace MixAssignmentsDetail;
    for (int u = 0; u < mNumberOfInputUnits; ++u)
    {
        const UBYTE c = mInputUnitChannel[size_t(u)];
        PutSend(out, strip.GetInputAuxAssign(c), strip.GetInputAuxGain(c), strip.GetInputAuxPan(c),
                strip.GetInputAuxPre(c));
    }
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        PutSend(out, strip.GetFXReturnAuxAssign(UBYTE(r)), strip.GetFXReturnAuxGain(UBYTE(r)),
                strip.GetFXReturnAuxPan(UBYTE(r)), strip.GetFXReturnAuxPre(UBYTE(r)));
    const sMixerConfigurationSettings configuration = Configuration();
    for (cStripGroupChannel *group : GetAllGroupChannelStrips())
    {
        // Group sends are looked up by the group's mix number, not its strip number, so the
        // configuration has to translate between them.
        const UBYTE g = configuration.GetNumberOfMixChannel(group->GetConfig().mType, group->GetConfig().mNumber);
        PutSend(out, strip.GetGroupAuxAssign(g), strip.GetGroupAuxGain(g), strip.GetGroupAuxPan(g),
                strip.GetGroupAuxPre(g));
    }
}

void cMixAssignmentsCopyPasteResetManager::GetMatrixChannelStatus(const cMixStrip &strip,
                                                                  std::vector<UBYTE> &out) const
{
    using namespace MixAssignmentsDetail;
    const sMixerConfigurationSettings configuration = Configuration();
    // The matrix strip only supplies its mix number; the values copied are the sends to that mix
    // held by the source strips.
    const UBYTE m = configuration.GetNumberOfMixChannel(strip.GetConfig().mType, strip.GetConfig().mNumber);
    const bool stereo = strip.GetConfig().mType == STEREO_MATRIX_CHANNEL;
    // A mono matrix has its pans replaced by centre. If that layout is later pasted to a stereo
    // matrix, its sources land at centre instead of at a pan with no meaning for mono.
    auto put = [&](const sStripSend &send) { PutSend(out, send.mAssign, send.mGain, stereo ? send.mPan : CENTRE, send.mPre); };
    for (cStripSendChannel *source : GetAllInputChannelStrips())
        put(source->GetMatrixSend(m));
    for (cStripSendChannel *source : GetAllFXReturnChannelStrips())
        put(source->GetMatrixSend(m));
    for (cMixStrip *source : MatrixSourceMixStrips())
        put(source->GetMatrixSend(m));
}

void cMixAssignmentsCopyPasteResetManager::GetDCAChannelStatus(const cChannelStripControl &strip,
                                                               std::vector<UBYTE> &out) const
{
    // The DCA's strip number is used directly as the index of the assignment on each source strip.
    const UBYTE dca = strip.GetConfig().mNumber;
    for (cChannelStripControl *source : GetAllAudioChannelStrips())
        out.push_back(source->GetDCAAssign(dca) ? 1 : 0);
}

// ---- paste ---------------------------------------------------------------

void cMixAssignmentsCopyPasteResetManager::PasteMessage(const cJTNetMessage &message)
{
    // A paste has its own header: version, target type, target number and source type, with the
    // body starting at this offset. No reply is sent; a refused paste is only traced and leaves
    // the strips unchanged.
    const int body = CopyPasteResetProtocol::MIX_ASSIGNMENTS_PASTE_BODY;
    if (message.GetLength() < body)
    {
        ERR_TRACE("Mix assignments paste too short: %d bytes", int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) != CopyPasteResetProtocol::MIX_ASSIGNMENTS_VERSION)
    {
        ERR_TRACE("Version number mismatch");
        return;
    }
    const eChannelStripType target = eChannelStripType(message.GetDataBufferUBYTE(1));
    const UBYTE number = message.GetDataBufferUBYTE(2);
    const eChannelStripType source = eChannelStripType(message.GetDataBufferUBYTE(3));
    if (!CanCopyPasteChannelType(target))
    {
        ERR_TRACE("Cannot Paste mix assignments for channel type %d", int(target));
        return;
    }
    // The source type serves only for this check. From here on the target type alone decides how
    // the body is read, which works because types in one family share a format.
    if (int(source) > 18 || !AreCompatibleChannelTypes(source, target))
    {
        ERR_TRACE("Mix assignments for channel type %d are not compatible with channel type %d", int(target),
                  int(source));
        return;
    }
    // The header is taken off both the pointer and the length, so SetStatus sees just the body.
    // The surface is refreshed once, after the whole body is applied.
    if (SetStatus(target, number, message.GetDataBuffer() + body, size_t(message.GetLength() - body)))
        RefreshSurface();
}

// Does its checks before the first setter runs, so a refused body never leaves a strip half
// changed.
bool cMixAssignmentsCopyPasteResetManager::SetStatus(eChannelStripType type, UBYTE number, const UBYTE *body,
                                                     size_t length)
{
    cChannelStripControl *strip = Strip(type, number);
    if (strip == nullptr || !CanCopyPasteChannelType(type))
    {
        ERR_TRACE("No strip to paste mix assignments to: type %d number %d", int(type), number);
        return false;
    }
    // The length is worked out from the target's present configuration, not from the one in force
    // at the copy. The setters ask for the configuration and strips again, so these must not
    // change between this check and the end of the paste.
    const size_t needed = BodyLength(type, Configuration());
    if (length < needed)
    {
        ERR_TRACE("Mix assignments for channel type %d too short: %d bytes, %d needed", int(type), int(length),
                  int(needed));
        return false;
    }
    switch (type)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL: SetInputChannelStatus(static_cast<cStripSendChannel &>(*strip), body); break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: SetGroupChannelStatus(static_cast<cStripGroupChannel &>(*strip), body); break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: SetAuxChannelStatus(static_cast<cStripAuxChannel &>(*strip), body); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: SetMatrixChannelStatus(static_cast<cMixStrip &>(*strip), body); break;
    default: SetDCAChannelStatus(*strip, body); break;
    }
    return true;
}

void cMixAssignmentsCopyPasteResetManager::SetInputChannelStatus(cStripSendChannel &strip, const UBYTE *body) const
{
    using namespace MixAssignmentsDetail;
    const sMixerConfigurationSettings configuration = Configuration();
    size_t offset = 0;
    // The offset moves on one byte per mix, for all 64, even those that are not groups, as the
    // copy side writes them.
    for (int m = 0; m < MIXES; ++m)
        strip.SetGroupAssign(Flag(body, offset++), UBYTE(m));
    for (UBYTE m : MixesOfType(configuration, false))
    {
        const sSendRecord send = ReadSend(body, offset);
        offset += SEND_RECORD;
        strip.SetAuxAssign(send.mAssign, m);
        strip.SetAuxGain(send.mGain, m);
        strip.SetAuxPan(send.mPan, m);
        strip.SetAuxPre(send.mPre, m);
    }
    for (UBYTE m : MixesOfType(configuration, true))
    {
        const sSendRecord send = ReadSend(body, offset);
        offset += SEND_RECORD;
        strip.SetMatrixAssign(send.mAssign, m);
        strip.SetMatrixGain(send.mGain, m);
        strip.SetMatrixPan(send.mPan, m);
        strip.SetMatrixPre(send.mPre, m);
    }
    // The target's current mode decides which main fields are applied. Assign and pan are taken in
    // every mode, mono assign only in LR+M, the LCR mode and divergence in 5.1 and LCR+, and the
    // image, LFE and non-LFE values in 5.1 alone. Fields that are not applied keep their value on
    // the strip.
    const eMainMixMode mode = configuration.mMainMixMode;
    strip.SetMainAssign(Flag(body, offset));
    if (mode == MAIN_MIX_MODE_LR_M)
    {
        strip.SetMainMonoAssign(Flag(body, offset + 1));
        strip.SetMainPan(Word(body, offset + 2));
    }
    else
    {
        strip.SetMainPan(Word(body, offset + 2));
        if (mode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            strip.SetImageControl2(Word(body, offset + 4));
            strip.SetMainLCRMode(body[offset + 6]);
            strip.SetMainDivergence(Word(body, offset + 7));
            strip.SetMainLFESend(Word(body, offset + 9));
            strip.SetMainNonLFELevel(Word(body, offset + 11));
        }
        else if (mode == MAIN_MIX_MODE_LCR_PLUS)
        {
            strip.SetMainLCRMode(body[offset + 6]);
            strip.SetMainDivergence(Word(body, offset + 7));
        }
    }
    // Steps over the whole block, however many of its fields the mode used, so that the DCA bytes
    // are found at the same place in every mode.
    offset += MAIN_BLOCK;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        strip.SetDCAAssign(Flag(body, offset + size_t(d)), UBYTE(d));
}

void cMixAssignmentsCopyPasteResetManager::SetGroupChannelStatus(cStripGroupChannel &strip, const UBYTE *body) const
{
    size_t offset = 0;
    // Reads in the order of GetGroupChannelStatus, input units and then FX returns. Only the first
    // channel of a stereo unit is set here.
    for (int u = 0; u < mNumberOfInputUnits; ++u)
        strip.SetInputAssign(MixAssignmentsDetail::Flag(body, offset++), mInputUnitChannel[size_t(u)]);
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        strip.SetFXReturnAssign(MixAssignmentsDetail::Flag(body, offset++), UBYTE(r));
}

void cMixAssignmentsCopyPasteResetManager::SetAuxChannelStatus(cStripAuxChannel &strip, const UBYTE *body) const
{
    using namespace MixAssignmentsDetail;
    size_t offset = 0;
    // The offset advances in the loop header and carries on through the FX return and group loops;
    // a record skipped in one of them would shift those that follow.
    for (int u = 0; u < mNumberOfInputUnits; ++u, offset += SEND_RECORD)
    {
        const UBYTE c = mInputUnitChannel[size_t(u)];
        const sSendRecord send = ReadSend(body, offset);
        strip.SetInputAuxAssign(send.mAssign, c);
        strip.SetInputAuxGain(send.mGain, c);
        strip.SetInputAuxPan(send.mPan, c);
        strip.SetInputAuxPre(send.mPre, c);
    }
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r, offset += SEND_RECORD)
    {
        const sSendRecord send = ReadSend(body, offset);
        strip.SetFXReturnAuxAssign(send.mAssign, UBYTE(r));
        strip.SetFXReturnAuxGain(send.mGain, UBYTE(r));
        strip.SetFXReturnAuxPan(send.mPan, UBYTE(r));
        strip.SetFXReturnAuxPre(send.mPre, UBYTE(r));
    }
    const sMixerConfigurationSettings configuration = Configuration();
    for (cStripGroupChannel *group : GetAllGroupChannelStrips())
    {
        const UBYTE g = configuration.GetNumberOfMixChannel(group->GetConfig().mType, group->GetConfig().mNumber);
        const sSendRecord send = ReadSend(body, offset);
        offset += SEND_RECORD;
        strip.SetGroupAuxAssign(send.mAssign, g);
        strip.SetGroupAuxGain(send.mGain, g);
        strip.SetGroupAuxPan(send.mPan, g);
        strip.SetGroupAuxPre(send.mPre, g);
    }
}

// The strip is const because nothing is written to it: the matrix's sends belong to the input, FX
// return, group, aux and main strips, and those are changed.
void cMixAssignmentsCopyPasteResetManager::SetMatrixChannelStatus(const cMixStrip &strip, const UBYTE *body) const
{
    using namespace MixAssignmentsDetail;
    const UBYTE m = Configuration().GetNumberOfMixChannel(strip.GetConfig().mType, strip.GetConfig().mNumber);
    size_t offset = 0;
    // Captures the offset by reference, so consecutive calls read consecutive records across both
    // strip lists.
    auto applyInput = [&](cStripSendChannel *source) {
        const sSendRecord send = ReadSend(body, offset);
        offset += SEND_RECORD;
        source->SetMatrixAssign(send.mAssign, m);
        source->SetMatrixGain(send.mGain, m);
        source->SetMatrixPan(send.mPan, m);
        source->SetMatrixPre(send.mPre, m);
    };
    for (cStripSendChannel *source : GetAllInputChannelStrips())
        applyInput(source);
    for (cStripSendChannel *source : GetAllFXReturnChannelStrips())
        applyInput(source);
    // The same steps as applyInput, written out because these sources are cMixStrip and the lambda
    // takes a cStripSendChannel. The offset continues from the last FX return.
    for (cMixStrip *source : MatrixSourceMixStrips())
    {
        const sSendRecord send = ReadSend(body, offset);
        offset += SEND_RECORD;
        source->SetMatrixAssign(send.mAssign, m);
        source->SetMatrixGain(send.mGain, m);
        source->SetMatrixPan(send.mPan, m);
        source->SetMatrixPre(send.mPre, m);
    }
}

void cMixAssignmentsCopyPasteResetManager::SetDCAChannelStatus(const cChannelStripControl &strip,
                                                               const UBYTE *body) const
{
    const UBYTE dca = strip.GetConfig().mNumber;
    size_t offset = 0;
    // One byte per strip, in the order GetAllAudioChannelStrips gives at the time of the paste;
    // only the assignment to this DCA changes.
    for (cChannelStripControl *source : GetAllAudioChannelStrips())
        source->SetDCAAssign(MixAssignmentsDetail::Flag(body, offset++), dca);
}

// ---- reset ---------------------------------------------------------------

void cMixAssignmentsCopyPasteResetManager::ResetMessage(const cJTNetMessage &message)
{
    // Like a paste, a reset gets no reply; a request without both the type and number bytes is
    // traced and dropped.
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Mix assignments reset too short: %d bytes", int(message.GetLength()));
        return;
    }
    if (ResetStatus(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)))
        RefreshSurface();
}

bool cMixAssignmentsCopyPasteResetManager::ResetStatus(eChannelStripType type, UBYTE number)
{
    if (!CanResetChannelType(type))
    {
        ERR_TRACE("Cannot Reset mix assignments for channel type %d", int(type));
        return false;
    }
    // Handled before the strip lookup, since the number plays no part: the wedge or IEM assignment
    // is cleared on all audio strips, and the reset succeeds even if there is no strip of that
    // type.
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        for (cChannelStripControl *strip : GetAllAudioChannelStrips())
        {
            if (type == MONO_WEDGE_CHANNEL)
                strip->SetWedgeAssign(false);
            else
                strip->SetIEMAssign(false);
        }
        return true;
    }
    cChannelStripControl *strip = Strip(type, number);
    if (strip == nullptr)
    {
        ERR_TRACE("No strip to reset mix assignments of: type %d number %d", int(type), number);
        return false;
    }
    switch (type)
    {
    case INPUT_CHANNEL: ResetInputChannel(static_cast<cStripSendChannel &>(*strip), false); break;
    case FX_RETURN_CHANNEL: ResetInputChannel(static_cast<cStripSendChannel &>(*strip), true); break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: ResetGroupChannel(static_cast<cStripGroupChannel &>(*strip)); break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL: ResetAuxChannel(static_cast<cStripAuxChannel &>(*strip), false); break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: ResetAuxChannel(static_cast<cStripAuxChannel &>(*strip), true); break;
    case MAIN_CHANNEL: ResetMainChannel(*strip); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: ResetMatrixChannel(static_cast<cMixStrip &>(*strip)); break;
    default: ResetDCAChannel(*strip); break;
    }
    return true;
}

// Sets the main mix defaults of a source strip. mainAssign and monoAssign say whether those
// assignments are touched at all, not what value they get. ResetInputChannel passes true for both;
// ResetMainChannel passes false because it has already set the one it wants.
void cMixAssignmentsCopyPasteResetManager::ResetMainBlock(cChannelStripControl &strip, bool fxReturn,
                                                          bool mainAssign, bool monoAssign, eMainMixMode mode) const
{
    using namespace MixAssignmentsDetail;
    if (mainAssign)
        strip.SetMainAssign(mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_LCR_PLUS);
    if (monoAssign)
        strip.SetMainMonoAssign(mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_LCR_PLUS);
    // The main gain is reset although copy and paste do not carry it, so a reset cannot be undone
    // by pasting back an earlier copy.
    strip.SetMainGain(OFF);
    strip.SetMainPan(CENTRE);
    // Gives 1 only for a mono strip that is not an FX return; a stereo input and any FX return get
    // 0.
    const UBYTE lcr = fxReturn ? 0 : (strip.IsStereo() ? 0 : 1);
    if (mode == MAIN_MIX_MODE_5P1_SURROUND)
    {
        strip.SetImageControl2(0);
        strip.SetMainLCRMode(lcr);
        strip.SetMainDivergence(DIVERGENCE_DEFAULT);
        strip.SetMainLFESend(OFF);
        strip.SetMainNonLFELevel(NON_LFE_DEFAULT);
    }
    else if (mode == MAIN_MIX_MODE_LCR_PLUS)
    {
        strip.SetMainLCRMode(lcr);
        strip.SetMainDivergence(DIVERGENCE_DEFAULT);
    }
}

// Clears group and DCA assignments, turns aux, FX send and matrix sends on at zero gain and centre
// pan, and resets the main block. For an FX return, the send to its own FX unit stays off so that
// the effect does not feed itself.
void cMixAssignmentsCopyPasteResetManager::ResetInputChannel(cStripSendChannel &strip, bool fxReturn) const
{
    using namespace MixAssignmentsDetail;
    const sMixerConfigurationSettings configuration = Configuration();
    for (int m = 0; m < MIXES; ++m)
        strip.SetGroupAssign(false, UBYTE(m));
    const int own = strip.GetConfig().mNumber;
    // Counts FX units while walking the mixes; a mono FX send is one mix and a stereo one is two.
    // With sends mono, stereo, mono the mixes count as units 0, 1, 1, 2, so FX return 1 has both
    // halves of the stereo send turned off.
    int fxCounter = 0;
    int stereoFXHalves = 0;
    for (UBYTE m : MixesOfType(configuration, false))
    {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(m);
        bool on = true;
        if (fxReturn && type == MONO_FX_SEND_CHANNEL)
            on = fxCounter++ != own;
        else if (fxReturn && type == STEREO_FX_SEND_CHANNEL)
        {
            on = fxCounter != own;
            // The unit number moves on only after the second half; otherwise the two mixes of a
            // stereo send would be compared with different units.
            if (++stereoFXHalves % 2 == 0)
                ++fxCounter;
        }
        // The pre setting is not written, so it survives a reset, unlike a paste, which replaces
        // it.
        strip.SetAuxAssign(on, m);
        strip.SetAuxGain(OFF, m);
        strip.SetAuxPan(CENTRE, m);
    }
    for (UBYTE m : MixesOfType(configuration, true))
    {
        strip.SetMatrixAssign(true, m);
        strip.SetMatrixGain(OFF, m);
        strip.SetMatrixPan(CENTRE, m);
    }
    ResetMainBlock(strip, fxReturn, true, true, configuration.mMainMixMode);
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        strip.SetDCAAssign(false, UBYTE(d));
}

void cMixAssignmentsCopyPasteResetManager::ResetGroupChannel(cStripGroupChannel &strip) const
{
    // Clears the same entries that a group copy stores, again through the first channel of each
    // input unit.
    for (int u = 0; u < mNumberOfInputUnits; ++u)
        strip.SetInputAssign(false, mInputUnitChannel[size_t(u)]);
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        strip.SetFXReturnAssign(false, UBYTE(r));
}

// The mirror of ResetInputChannel, seen from the send: input units and groups are turned on at
// zero gain and centre pan, and FX returns too, except an FX send's own.
void cMixAssignmentsCopyPasteResetManager::ResetAuxChannel(cStripAuxChannel &strip, bool fxSend) const
{
    using namespace MixAssignmentsDetail;
    for (int u = 0; u < mNumberOfInputUnits; ++u)
    {
        const UBYTE c = mInputUnitChannel[size_t(u)];
        strip.SetInputAuxAssign(true, c);
        strip.SetInputAuxGain(OFF, c);
        strip.SetInputAuxPan(CENTRE, c);
    }
    const sMixerConfigurationSettings configuration = Configuration();
    for (cStripGroupChannel *group : GetAllGroupChannelStrips())
    {
        const UBYTE g = configuration.GetNumberOfMixChannel(group->GetConfig().mType, group->GetConfig().mNumber);
        strip.SetGroupAuxAssign(true, g);
        strip.SetGroupAuxGain(OFF, g);
        strip.SetGroupAuxPan(CENTRE, g);
    }
    // Two FX return entries belong to one FX unit, hence e / 2. For FX number 3 entries 6 and 7
    // stay off. A plain aux uses -1, which e / 2 never equals, so its entries are all turned on.
    const int fx = fxSend ? strip.GetFXChannelNumber() : -1;
    for (int e = 0; e < NUMBER_OF_FX_RETURN_ENTRIES; ++e)
    {
        strip.SetFXReturnAuxAssign(e / 2 != fx, UBYTE(e));
        strip.SetFXReturnAuxGain(OFF, UBYTE(e));
        strip.SetFXReturnAuxPan(CENTRE, UBYTE(e));
    }
}

// Resets the sources that feed the main mix rather than the main strip itself, which only tells
// which main was meant.
void cMixAssignmentsCopyPasteResetManager::ResetMainChannel(const cChannelStripControl &main) const
{
    const sMixerConfigurationSettings configuration = Configuration();
    const eMainMixMode mode = configuration.mMainMixMode;
    // Main number 2 stands for the mono main only in LR+M mode. In other modes it is treated like
    // the rest and the ordinary main assignment is reset.
    const bool mono = main.GetConfig().mNumber == 2 && mode == MAIN_MIX_MODE_LR_M;
    auto resetSource = [&](cStripSendChannel *strip, bool fxReturn) {
        if (mono)
            strip->SetMainMonoAssign(true);
        else
            strip->SetMainAssign(true);
        // Both flags are false so that the assignment made just above is kept, and the other one
        // is left alone.
        ResetMainBlock(*strip, fxReturn, false, false, mode);
    };
    for (cStripSendChannel *strip : GetAllInputChannelStrips())
        resetSource(strip, false);
    for (cStripSendChannel *strip : GetAllFXReturnChannelStrips())
        resetSource(strip, true);
    // Groups lose their assignment to this main, whereas inputs and FX returns gain it. Their gain
    // and pan are not touched.
    for (cStripGroupChannel *strip : GetAllGroupChannelStrips())
    {
        if (mono)
            strip->SetMainMonoAssign(false);
        else
            strip->SetMainAssign(false);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMatrixChannel(const cMixStrip &strip) const
{
    using namespace MixAssignmentsDetail;
    // The sends are stored on the sources under the matrix's mix number, so that number is all
    // that is needed from the strip.
    const UBYTE m = Configuration().GetNumberOfMixChannel(strip.GetConfig().mType, strip.GetConfig().mNumber);
    std::vector<cStripSendChannel *> sources = GetAllInputChannelStrips();
    for (cStripSendChannel *source : GetAllFXReturnChannelStrips())
        sources.push_back(source);
    for (cStripSendChannel *source : sources)
    {
        source->SetMatrixAssign(true, m);
        source->SetMatrixGain(OFF, m);
        source->SetMatrixPan(CENTRE, m);
    }
    // Groups, auxes and mains are turned on as well, but at zero gain, so the matrix gets no
    // signal from them until a send is raised.
    for (cMixStrip *source : MatrixSourceMixStrips())
    {
        source->SetMatrixAssign(true, m);
        source->SetMatrixGain(OFF, m);
        source->SetMatrixPan(CENTRE, m);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetDCAChannel(const cChannelStripControl &strip) const
{
    // Takes the strips out of this DCA only; their assignments to other DCAs stay.
    for (cChannelStripControl *source : GetAllAudioChannelStrips())
        source->SetDCAAssign(false, strip.GetConfig().mNumber);
}

void cMixAssignmentsCopyPasteResetManager::RefreshSurface()
{
    // The callback is optional; without one the changes still stand and no refresh is requested.
    if (mRefresh)
        mRefresh();
}

/*
 * Runs the strip of an aux or FX send mix, keeping the on, pre, gain and pan of the sends that
 * inputs, FX returns and groups make into it. The constructor links the rack's values to runs of
 * strip parameters, and EntrypointMessage turns an arriving parameter number back into a bank, a
 * kind and an index before storing the value. Keys, faders and rotaries act on the send of the
 * selected channel, found through BankOf and SelectedRack. When the selection has no send here,
 * they turn to the whole mix, its matrix sends, its assignments or its output balance. mFXSend
 * steers many branches, because an FX send has its own mixer object and takes no part in matrix
 * sends.
 */
#include "Surface/Core/SurfaceChannels/StripAuxChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

namespace StripAuxChannelDetail
{
constexpr const char *METERING_REPEATER = RTAControlProtocol::METERING_REPEATER_NAME;
// These blocks number the values on the rack's side, while the sStripSendParameters below number
// the same four values on the strip's side. CreateAssignments pairs them field by field.
constexpr sStripSendSourceBlocks INPUT_BLOCKS = {InputMixerProtocol::SEND_ON, InputMixerProtocol::SEND_PRE,
                                                 InputMixerProtocol::SEND_GAIN, InputMixerProtocol::SEND_PAN};
constexpr sStripSendSourceBlocks FX_RETURN_BLOCKS = {FXReturnMixerProtocol::SEND_ON, FXReturnMixerProtocol::SEND_PRE,
                                                     FXReturnMixerProtocol::SEND_GAIN, FXReturnMixerProtocol::SEND_PAN};
constexpr sStripSendSourceBlocks GROUP_BLOCKS = {MixMixerProtocol::SEND_ON, MixMixerProtocol::SEND_PRE,
                                                 MixMixerProtocol::SEND_GAIN, MixMixerProtocol::SEND_PAN};
constexpr UWORD FX_SEND_METERS = MeteringProtocol::FX_SEND_METER_POINT;
constexpr UWORD FX_SEND_PEAKS = MeteringProtocol::P_FX_SEND_PRESENT;
constexpr UBYTE FUNCTION_SENDS = 6;
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_LEVEL = 4;
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
constexpr UWORD PAN_UPPER = 74;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;
constexpr int PERMISSION_ASSIGNMENTS = 28;
constexpr int KIND_ASSIGN = 0;
constexpr int KIND_PRE = 1;
constexpr int KIND_GAIN = 2;
constexpr int KIND_PAN = 3;

UBYTE AuxLevelSegments(UWORD value)
{
    return cChannelStripControl::CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true);
}

// The same four types for which BankOf returns a bank; a type added to one belongs in the other
// too.
bool IsSendSource(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
           type == FX_RETURN_CHANNEL;
}
} // namespace StripAuxChannelDetail

// Each number starts a run indexed by the source. The input runs lie 0x80 apart, so index 127 of
// mAssign is 0x12FD, just below the start of mPre; a bank of more than 128 would make the runs
// overlap and EntrypointMessage would pick the wrong kind.
const sStripSendParameters cStripAuxChannel::INPUT_PARAMETERS = {0x127E, 0x12FE, 0x137E, 0x13FE};
// The runs lie 0x20 apart, which leaves room for 32 entries, odd ones included.
const sStripSendParameters cStripAuxChannel::FX_RETURN_PARAMETERS = {0x147E, 0x149E, 0x14BE, 0x14DE};
// The runs lie 0x40 apart, room for 64 group mixes, and mono and stereo groups share them.
const sStripSendParameters cStripAuxChannel::GROUP_PARAMETERS = {0x14FE, 0x153E, 0x157E, 0x15BE};

// mFXSend, mFXNumber and the banks are all set before CreateAssignments runs, because the links of
// an FX send are built from its FX number.
cStripAuxChannel::cStripAuxChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                                   const sStripServices *services)
    : cMixStrip(name, PARAMETERS, config, mixer, services),
      mFXSend(config.mType == MONO_FX_SEND_CHANNEL || config.mType == STEREO_FX_SEND_CHANNEL)
{
    // FX numbers run through the mono sends first and then the stereo ones: with four mono sends,
    // stereo send 1 gets FX number 5.
    if (config.mType == STEREO_FX_SEND_CHANNEL)
        mFXNumber = UBYTE(Mixer().mNumberOfMonoFXSends + config.mNumber);
    else if (mFXSend)
        mFXNumber = config.mNumber;
    if (mFXSend)
        SetSocketIDText("      ");
    // Until the rack reports its own values, a send is off, not pre, at the initial level and with
    // pan 0.
    const sStripSend initial{false, false, INITIAL_SEND_LEVEL, 0};
    for (sStripSend &send : mInput)
        send = initial;
    for (sStripSend &send : mGroup)
        send = initial;
    for (sStripSend &send : mFXReturn)
        send = initial;
    SetDSPChannelString();
    CreateAssignments();
}

cStripAuxChannel::~cStripAuxChannel() = default;

UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    // Ask this of FX sends only: the 0 returned for an aux looks just like FX number 0.
    if (mFXSend)
        return mFXNumber;
    ERR_TRACE("Aux channels do not have an FX number");
    return 0;
}

// ---- Links -----------------------------------------------------------------

void cStripAuxChannel::CreateAssignments()
{
    using namespace StripAuxChannelDetail;
    // An aux takes the links common to all mixes and its matrix sends. An FX send skips both and
    // gets its own set from CreateFXSendAssignments.
    if (!mFXSend)
    {
        cMixStrip::CreateAssignments();
        CreateMatrixAssignments();
    }
    const UWORD m = GetMixNumber();
    // Links the four values of one source's send into this mix. The rack's number depends on
    // source and mix, the strip's on the source alone: the assign of input 5 arrives as 0x127E + 5
    // = 0x1283.
    auto sends = [&](const std::string &object, const sStripSendSourceBlocks &blocks,
                     const sStripSendParameters &parameters, UWORD channel) {
        auto at = [&](UWORD block) { return MixerBlocksProtocol::PerChannelAndMix(block, channel, m); };
        LinkFromRack(object, at(blocks.mAssign), UWORD(parameters.mAssign + channel), true);
        LinkFromRack(object, at(blocks.mPre), UWORD(parameters.mPre + channel), true);
        LinkFromRack(object, at(blocks.mGain), UWORD(parameters.mGain + channel), true);
        LinkFromRack(object, at(blocks.mPan), UWORD(parameters.mPan + channel), true);
    };
    for (UWORD i = 0; i < NUMBER_OF_INPUTS; ++i)
        sends(InputMixerProtocol::OBJECT_NAME, INPUT_BLOCKS, INPUT_PARAMETERS, i);
    // FX returns are linked at even entries, and the strip's numbers keep the gaps: entry 2 has
    // its assign at 0x147E + 2 = 0x1480.
    for (UWORD r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; r = UWORD(r + 2))
        sends(FXReturnMixerProtocol::OBJECT_NAME, FX_RETURN_BLOCKS, FX_RETURN_PARAMETERS, r);
    const sMixerConfigurationSettings &mixer = Mixer();
    // The index runs on from the mono groups, one mix each, to the stereo groups, two mixes each.
    // With two mono and two stereo groups the links are at 0 and 1, then at 2 and 4. The second
    // test in each loop keeps the index inside the bank whatever the configuration says.
    UWORD g = 0;
    for (int k = 0; k < mixer.mNumberOfMonoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, ++g)
        sends(MixMixerProtocol::OBJECT_NAME, GROUP_BLOCKS, GROUP_PARAMETERS, g);
    for (int k = 0; k < mixer.mNumberOfStereoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, g = UWORD(g + 2))
        sends(MixMixerProtocol::OBJECT_NAME, GROUP_BLOCKS, GROUP_PARAMETERS, g);
    const UBYTE n = GetConfig().mNumber;
    if (mFXSend)
        CreateFXSendAssignments();
    else
    {
        const bool stereo = GetConfig().mType == STEREO_AUX_CHANNEL;
        const std::string names = stereo ? ChannelNameColourProtocol::STEREO_AUX_OBJECT
                                         : ChannelNameColourProtocol::MONO_AUX_OBJECT;
        LinkFromRack(names, ChannelNameColourProtocol::NameParameter(n), P_NAME, false);
        // The count has to belong to the object chosen above, so both follow the same stereo test.
        const int count =
            stereo ? ChannelNameColourProtocol::STEREO_AUX_COUNT : ChannelNameColourProtocol::MONO_AUX_COUNT;
        LinkFromRack(names, ChannelNameColourProtocol::ColourParameter(count, n), P_COLOUR, false);
    }
    // Applies to stereo auxes and stereo FX sends alike, and goes by mix number, not by FX number.
    if (IsStereo())
        LinkFromRack(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::OutputBalance(m), P_OUTPUT_BALANCE, true);
}

void cStripAuxChannel::CreateFXSendAssignments()
{
    using namespace StripAuxChannelDetail;
    // Two numbers are in play. The mixer, scene safe and meter parameters use the FX number, which
    // runs across mono and stereo sends; names and colours sit in separate mono and stereo objects
    // and use the number within the type.
    const UWORD f = mFXNumber;
    const UBYTE n = GetConfig().mNumber;
    const std::string mixer = FXSendMixerProtocol::OBJECT_NAME;
    LinkFromRack(mixer, FXSendMixerProtocol::Gain(f), P_MAIN_GAIN, true);
    LinkFromRack(mixer, FXSendMixerProtocol::Mute(f), P_MAIN_MUTE, true);
    LinkFromRack(mixer, FXSendMixerProtocol::MutedByDCA(f), P_MUTED_BY_DCA, false);
    for (UWORD d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(mixer, FXSendMixerProtocol::InDCAGroup(f, d), UWORD(P_DCA_ASSIGN + d), true);
    LinkFromRack(mixer, FXSendMixerProtocol::WedgeSwitch(f), P_WEDGE_ASSIGN, true);
    LinkFromRack(mixer, FXSendMixerProtocol::IEMSwitch(f), P_IEM_ASSIGN, true);
    LinkFromRack(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME, SceneSafeManagerProtocol::FXSendAllSafe(f),
                 P_MAIN_SCENE_SAFE, true);
    const std::string names = IsStereo() ? ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT
                                         : ChannelNameColourProtocol::MONO_FX_SEND_OBJECT;
    LinkFromRack(names, ChannelNameColourProtocol::NameParameter(n), P_NAME, false);
    const int count = IsStereo() ? ChannelNameColourProtocol::STEREO_FX_SEND_COUNT
                                 : ChannelNameColourProtocol::MONO_FX_SEND_COUNT;
    LinkFromRack(names, ChannelNameColourProtocol::ColourParameter(count, n), P_COLOUR, false);
    // Meter points come in blocks of 16 for two sends, the second one 3 points further on. FX
    // number 5 gives 16 * 2 + 3 = 35, and a stereo send has its right side at the next point, 36.
    // The peaks below are numbered by the FX number directly.
    const UWORD k = UWORD(16 * (f / 2) + 3 * (f % 2));
    QueueLinkToStrip(METERING_REPEATER, UWORD(FX_SEND_METERS + k), P_METER_LEFT, false, false, 0);
    QueueLinkToStrip(METERING_REPEATER, UWORD(FX_SEND_PEAKS + f), P_PEAK_LEFT, true, false, 0);
    if (IsStereo())
        QueueLinkToStrip(METERING_REPEATER, UWORD(FX_SEND_METERS + k + 1), P_METER_RIGHT, false, false, 0);
}

void cStripAuxChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (!mFXSend)
    {
        cMixStrip::CreatePAFLAssignments(remove, paflNumber);
        return;
    }
    // Goes straight to the base of all strips, passing over cMixStrip's version, because the PAFL
    // state of an FX send is read from the FX send mixer.
    cChannelStripControl::CreatePAFLAssignments(remove, paflNumber);
    // There is no PAFL number to build a state parameter from, so the link below is left out.
    if (paflNumber == NO_PAFL)
        return;
    QueueLinkToStrip(RackName(FXSendMixerProtocol::OBJECT_NAME), FXSendMixerProtocol::PAFLState(mFXNumber, paflNumber),
                     P_PAFL, true, true, remove);
}

// ---- Setters -----------------------------------------------------------------

sStripSend *cStripAuxChannel::Send(sStripSend *bank, int size, UBYTE index)
{
    // The index is unsigned, so the upper bound is the only one to test. On null the setters below
    // drop the value, and the trace is what remains of the call.
    if (index < size)
        return &bank[index];
    ERR_TRACE("Send %d out of range on %s", index, GetName());
    return nullptr;
}

// The twelve send setters: a bank, its parameters and which field.
#define STRIP_AUX_FLAG_SETTER(function, bank, size, parameters, field)                                               \
    void cStripAuxChannel::function(bool value, UBYTE index)                                                         \
    {                                                                                                                \
        if (sStripSend *send = Send(bank, size, index))                                                              \
            StoreFlag(send->field, value, UWORD(parameters.field + index));                                          \
    }
// The field name picks both the member of the send and the start of its parameter run, so the
// stored value and the number it goes out under stay matched. The size must be that of the bank
// named with it.
#define STRIP_AUX_WORD_SETTER(function, bank, size, parameters, field)                                               \
    void cStripAuxChannel::function(UWORD value, UBYTE index)                                                        \
    {                                                                                                                \
        if (sStripSend *send = Send(bank, size, index))                                                              \
            StoreWord(send->field, value, UWORD(parameters.field + index));                                          \
    }
STRIP_AUX_FLAG_SETTER(SetInputAuxAssign, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetInputAuxPre, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetInputAuxGain, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetInputAuxPan, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mPan)
STRIP_AUX_FLAG_SETTER(SetFXReturnAuxAssign, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetFXReturnAuxPre, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetFXReturnAuxGain, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetFXReturnAuxPan, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mPan)
STRIP_AUX_FLAG_SETTER(SetGroupAuxAssign, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetGroupAuxPre, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetGroupAuxGain, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetGroupAuxPan, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mPan)
#undef STRIP_AUX_FLAG_SETTER
#undef STRIP_AUX_WORD_SETTER

void cStripAuxChannel::SetGlobalAssign(bool on)
{
    // Goes through the single setters, so each send is stored with StoreFlag under its own
    // parameter, just as if it had been switched alone.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        SetInputAuxAssign(on, UBYTE(i));
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        SetFXReturnAuxAssign(on, UBYTE(r));
    const sMixerConfigurationSettings &mixer = Mixer();
    // Steps through the groups as CreateAssignments does, a stereo group taking two mixes but
    // being set at its first. One mono and two stereo groups give 0, 1 and 3. The two walks must
    // stay alike, or flags would be set at entries without links.
    int g = 0;
    for (int k = 0; k < mixer.mNumberOfMonoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, ++g)
        SetGroupAuxAssign(on, UBYTE(g));
    for (int k = 0; k < mixer.mNumberOfStereoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, g += 2)
        SetGroupAuxAssign(on, UBYTE(g));
}

void cStripAuxChannel::SetGlobalPre(bool pre)
{
    // The same walk as SetGlobalAssign, over the pre flags; a change to the group steps belongs in
    // both.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        SetInputAuxPre(pre, UBYTE(i));
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        SetFXReturnAuxPre(pre, UBYTE(r));
    const sMixerConfigurationSettings &mixer = Mixer();
    int g = 0;
    for (int k = 0; k < mixer.mNumberOfMonoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, ++g)
        SetGroupAuxPre(pre, UBYTE(g));
    for (int k = 0; k < mixer.mNumberOfStereoGroups && g < NUMBER_OF_GROUP_MIXES; ++k, g += 2)
        SetGroupAuxPre(pre, UBYTE(g));
}

// ---- The selected send ---------------------------------------------------------

cStripAuxChannel::sBank cStripAuxChannel::BankOf(eChannelStripType type)
{
    switch (type)
    {
    case INPUT_CHANNEL: return {mInput, NUMBER_OF_INPUTS, &INPUT_PARAMETERS};
    // Mono and stereo groups share one bank, indexed by group mix, so callers needing to tell them
    // apart must look at the type.
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: return {mGroup, NUMBER_OF_GROUP_MIXES, &GROUP_PARAMETERS};
    case FX_RETURN_CHANNEL: return {mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, &FX_RETURN_PARAMETERS};
    // A null bank of size 0 marks a selection that sends nothing into this mix; SelectedSend
    // passes it on as null.
    default: return {nullptr, 0, nullptr};
    }
}

sStripSend *cStripAuxChannel::SelectedSend()
{
    // Many methods use the null result as their test for whether a send is selected. It covers
    // both a type without a bank and a rack index beyond the bank's end.
    const sBank bank = BankOf(GetSelectedMixType());
    const UBYTE b = SelectedRack();
    return bank.mSends != nullptr && b < bank.mSize ? &bank.mSends[b] : nullptr;
}

const sStripSendParameters *cStripAuxChannel::SelectedParameters() const
{
    // The cast lets a const method reuse BankOf; nothing is changed through it. The result is null
    // for a type without a bank, so it is dereferenced only after SelectedSend has returned a
    // send.
    return const_cast<cStripAuxChannel *>(this)->BankOf(GetSelectedMixType()).mParameters;
}

bool cStripAuxChannel::IsSelf() const
{
    // Both parts are needed, since numbers repeat between types: mono aux 2 and stereo aux 2 are
    // different strips.
    return GetSelectedMixType() == GetConfig().mType && GetSelectedMixNumber() == GetConfig().mNumber;
}

// ---- The rack's values -----------------------------------------------------------

void cStripAuxChannel::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    struct sRange
    {
        eChannelStripType mType;
        const sStripSendParameters *mParameters;
        int mSize;
    };
    // One row serves both kinds of group under MONO_GROUP_CHANNEL, and StageBoxNewSend depends on
    // that when it compares with the selection.
    const sRange ranges[] = {{INPUT_CHANNEL, &INPUT_PARAMETERS, NUMBER_OF_INPUTS},
                             {FX_RETURN_CHANNEL, &FX_RETURN_PARAMETERS, NUMBER_OF_FX_RETURN_ENTRIES},
                             {MONO_GROUP_CHANNEL, &GROUP_PARAMETERS, NUMBER_OF_GROUP_MIXES}};
    for (const sRange &range : ranges)
    {
        // The order must follow KIND_ASSIGN, KIND_PRE, KIND_GAIN and KIND_PAN, because the
        // position in this array is passed on as the kind.
        const UWORD firsts[4] = {range.mParameters->mAssign, range.mParameters->mPre, range.mParameters->mGain,
                                 range.mParameters->mPan};
        // Finds the run holding the number and takes the distance from its start as the index:
        // 0x1301 is 3 past 0x12FE, the pre flag of input 3.
        for (int kind = 0; kind < 4; ++kind)
            if (method >= firsts[kind] && method < firsts[kind] + range.mSize)
            {
                StageBoxNewSend(range.mType, kind, UBYTE(method - firsts[kind]), message);
                return;
            }
    }
    // Numbers outside the send runs, such as the main gain or the name, are left to the common mix
    // strip.
    cMixStrip::EntrypointMessage(message);
}

void cStripAuxChannel::StageBoxNewSend(eChannelStripType type, int kind, UBYTE index, const cJTNetMessage &message)
{
    using namespace StripAuxChannelDetail;
    // Gain and pan are words, the two flags single bytes. A message too short for its kind is
    // refused before anything is read or stored, so the send keeps its former value.
    const UWORD needed = kind >= KIND_GAIN ? 2 : 1;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(message.mMethod),
                  int(message.GetLength()), int(needed));
        return;
    }
    // Needs no null or range test, because the type comes from the table in EntrypointMessage and
    // the index was checked against that row's size.
    sStripSend &send = BankOf(type).mSends[index];
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // Read only when two bytes are known to be there; for a flag it stays 0 and goes unused.
    const UWORD word = needed == 2 ? message.GetDataBufferUWORD(0) : 0;
    switch (kind)
    {
    case KIND_ASSIGN: send.mAssign = byte != 0; break;
    case KIND_PRE: send.mPre = byte != 0; break;
    case KIND_GAIN: send.mGain = word; break;
    default: send.mPan = word; break;
    }
    const eChannelStripType selected = GetSelectedMixType();
    bool isSelected = SelectedRack() == index;
    // MONO_GROUP_CHANNEL here means either kind of group, so the mixer is asked what the group mix
    // at this index really is. With a stereo group selected, a value for a mono group's mix is
    // stored but not shown.
    if (type == MONO_GROUP_CHANNEL)
        isSelected = isSelected && IsGroupType(selected) && Mixer().GetChannelStripTypeFromMixNumber(index) == selected;
    else
        isSelected = isSelected && selected == type;
    // The value is already in the bank, so a send that is not selected now shows it when its
    // channel is selected later.
    if (!isSelected)
        return;
    ShowSelectedSendValue(kind, send);
}

// ---- Keys ----------------------------------------------------------------------

void cStripAuxChannel::ToggleOn(cChannelListener *)
{
    using namespace StripAuxChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    // Tested before anything changes. DCA membership has a permission of its own; the other
    // selections count as channel routing.
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    if (sStripSend *send = SelectedSend())
    {
        // Flips the one send, and the icon is then set from the stored flag, not from a value
        // worked out beforehand.
        StoreFlag(send->mAssign, !send->mAssign, UWORD(SelectedParameters()->mAssign + SelectedRack()));
        UpdateListenersOnIcon(send->mAssign);
        return;
    }
    switch (t)
    {
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        // Selecting another aux or FX send gives the key nothing to do.
        if (IsSelf())
        {
            // Applies the remembered state to all sends and then turns it over, so repeated
            // presses alternate between on and off. The state is kept apart from the single flags,
            // and sends switched one by one do not alter it.
            SetGlobalAssign(mGlobalAssignState);
            mGlobalAssignState = !mGlobalAssignState;
        }
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        if (!mFXSend)
            ToggleMatrixOn();
        break;
    case DCA_CHANNEL: ToggleDCAOn(); break;
    case MONO_WEDGE_CHANNEL: ToggleWedgeOn(); break;
    case STEREO_IEM_CHANNEL: ToggleIEMOn(); break;
    default: break;
    }
}

void cStripAuxChannel::TogglePre()
{
    using namespace StripAuxChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    // Handled ahead of the general permission test because this case has a condition of its own,
    // and it always returns.
    if (IsAuxType(t))
    {
        // The aux's own pre key: all sends at once, for the selected mix only.
        if (!IsSelf() || !CheckPermission(PERMISSION_CHANNEL_ROUTING))
            return;
        // Works like the global assign: the state is used first and turned over afterwards, so the
        // next press does the opposite.
        SetGlobalPre(mGlobalPreState);
        mGlobalPreState = !mGlobalPreState;
        return;
    }
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    // A selected send comes first; failing that, a matrix selection toggles the matrix pre, though
    // not on an FX send.
    if (sStripSend *send = SelectedSend())
    {
        StoreFlag(send->mPre, !send->mPre, UWORD(SelectedParameters()->mPre + SelectedRack()));
        UpdateListenersPreIcon(send->mPre);
    }
    else if (IsMatrixType(t) && !mFXSend)
        ToggleMatrixPre();
}

// ---- Faders and rotaries ----------------------------------------------------------

void cStripAuxChannel::SurfaceFader(UWORD level, cChannelListener *from)
{
    // The common handling runs first in all cases. While the fader stands for the main level that
    // is enough; otherwise the same movement also sets the gain of the selected send.
    cMixStrip::SurfaceFader(level, from);
    if (IsFaderMainLevel())
        return;
    if (sStripSend *send = SelectedSend())
        StoreWord(send->mGain, level, UWORD(SelectedParameters()->mGain + SelectedRack()));
}

void cStripAuxChannel::SurfaceSORRotary(UWORD value, cChannelListener *from)
{
    using namespace StripAuxChannelDetail;
    sStripSend *send = SelectedSend();
    if (send == nullptr)
    {
        // Unlike the fader, the rotary calls the common version only when no send is selected, so
        // one turn is never handled twice.
        cMixStrip::SurfaceSORRotary(value, from);
        return;
    }
    // The originating listener goes along with the value, which lets the other surfaces showing
    // this strip follow the turn.
    UpdateListenersSORRotary(from, value);
    StoreWord(send->mGain, value, UWORD(SelectedParameters()->mGain + SelectedRack()));
    UpdateListenersLowerDisplay(LOWER_LEVEL, AuxLevelSegments(value));
    DisplayGainValueText(from, value);
}

void cStripAuxChannel::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    using namespace StripAuxChannelDetail;
    // The rotaries follow the turn even where one of the returns below means that nothing is
    // stored.
    UpdateListenersPanRotary(from, value);
    const eChannelStripType t = GetSelectedMixType();
    if (IsSendSource(t))
    {
        sStripSend *send = SelectedSend();
        // A send into a mono mix has no sides to pan between, so its pan is neither stored nor
        // displayed.
        if (!IsStereo() || send == nullptr)
            return;
        StoreWord(send->mPan, value, UWORD(SelectedParameters()->mPan + SelectedRack()));
    }
    else if (t == MONO_AUX_CHANNEL || t == STEREO_AUX_CHANNEL || t == MAIN_CHANNEL || t == DCA_CHANNEL ||
             t == MONO_WEDGE_CHANNEL || t == STEREO_IEM_CHANNEL)
    {
        if (!IsStereo())
            return;
        // With no source selected, the rotary sets the balance of the whole stereo output rather
        // than the pan of one send.
        SetOutputBalance(value);
    }
    else if (t == STEREO_MATRIX_CHANNEL && !mFXSend)
    {
        // A refused matrix pan leaves the lower display and the text as they were.
        if (!SetMatrixPan(value, SelectedRack()))
            return;
    }
    else
        return;
    // Shared by all the cases that stored a value; the others have returned by now. The segments
    // are counted over 0 to 74.
    UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
    DisplayPanValueText(from, value);
}

bool cStripAuxChannel::GetPanValue(UWORD &pan) const
{
    const eChannelStripType t = GetSelectedMixType();
    // Asked before the FX send test below, because a stereo FX send does have a pan for the sends
    // coming into it. When the result is false the caller's variable is left untouched.
    if (IsStereo() && StripAuxChannelDetail::IsSendSource(t))
    {
        const sStripSend *send = SelectedSend();
        if (send == nullptr)
            return false;
        pan = send->mPan;
        return true;
    }
    // Sends into a stereo mix were dealt with above, so a mono group arriving here belongs to a
    // mono mix and has no pan.
    if (mFXSend || t == MONO_MATRIX_CHANNEL || t == MONO_GROUP_CHANNEL)
        return false;
    // Comes before the stereo test, so a mono aux also reports the pan of its send into a stereo
    // matrix.
    if (t == STEREO_MATRIX_CHANNEL)
    {
        pan = GetMatrixPan(SelectedRack());
        return true;
    }
    // A mono aux has no balance for the rotary to change.
    if (!IsStereo())
        return false;
    pan = GetOutputBalance();
    return true;
}

bool cStripAuxChannel::IsBalance() const
{
    if (!IsStereo())
        return false;
    const eChannelStripType t = GetSelectedMixType();
    if (t == INPUT_CHANNEL)
    {
        const sStripServices *services = Services();
        // Inputs are asked about in pairs: racks 6 and 7 both look up pair 3. Without a patch bay
        // the answer is false, a plain pan.
        return services != nullptr && services->mPatchBay != nullptr &&
               services->mPatchBay->IsInputPairStereo(SelectedRack() / 2);
    }
    // These selections have two sides already, so the rotary shifts the weight between them
    // instead of placing one signal.
    if (t == STEREO_GROUP_CHANNEL || t == STEREO_MATRIX_CHANNEL || t == FX_RETURN_CHANNEL)
        return true;
    if (mFXSend)
        return false;
    // For an aux the remaining selections leave the rotary on its own output balance; a mono group
    // or mono matrix is a single signal and is panned.
    return t != MONO_GROUP_CHANNEL && t != MONO_MATRIX_CHANNEL;
}

// ---- Display ---------------------------------------------------------------------

void cStripAuxChannel::ShowSendsOnRotary(cChannelListener *listener)
{
    using namespace StripAuxChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    // A selected send sets both the level shown and the name and colour, taken from the sending
    // channel. Matrix selections use the common display, and anything else blanks the rotary.
    if (const sStripSend *send = SelectedSend())
    {
        ShowLowerDisplay(listener, LOWER_LEVEL, AuxLevelSegments(send->mGain));
        SetRotarySendTypeNameColour(sStripConfig{t, GetSelectedMixNumber()});
    }
    else if (IsMatrixType(t) && !mFXSend)
        cMixStrip::ShowSendsOnRotary(listener);
    else
        ClearRotaryDisplay(listener);
}

void cStripAuxChannel::ShowAuxIndication(cChannelListener *listener)
{
    const eChannelStripType t = GetSelectedMixType();
    sMixIndication indication;
    if (const sStripSend *send = SelectedSend())
    {
        indication.mIcon = t;
        indication.mOn = send->mAssign;
        indication.mPre = send->mPre;
        indication.mSendLevel = send->mGain;
        // The fader is marked as main level whenever sends are kept off the faders, even though a
        // send is selected.
        indication.mMainLevel = !SendsMayTakeFaders();
        indication.mAssignMode = 0;
        indication.mPrePostMode = 0;
        indication.mShowSOR = true;
    }
    else if (t == NO_CHANNEL_STRIP || (t >= MONO_AUX_CHANNEL && t <= MAIN_CHANNEL))
    {
        // The test above relies on the order of eChannelStripType: a type placed between
        // MONO_AUX_CHANNEL and MAIN_CHANNEL would land here as well. Mode 1 goes to the strip that
        // is itself selected, mode 2 to the others.
        const UBYTE mode = IsSelf() ? 1 : 2;
        indication.mAssignMode = mode;
        indication.mPrePostMode = mode;
    }
    else if (IsMatrixType(t))
    {
        // An FX send does not return here but goes on to show the indication with its default
        // values, as it has no matrix sends.
        if (!mFXSend)
            return; // shown as every mix shows its matrix sends
    }
    else if (t == DCA_CHANNEL || t == MONO_WEDGE_CHANNEL || t == STEREO_IEM_CHANNEL)
        return;
    else if (!IsKnownSelection(t))
    {
        ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    else
        return;
    ShowIndication(listener, indication);
}

void cStripAuxChannel::FollowSelection()
{
    // While the rotary serves sends, a new selection means another send to show, so the level,
    // name and colour are redrawn; for other functions the common version decides.
    if (Settings().mRotaryFunction != StripAuxChannelDetail::FUNCTION_SENDS)
    {
        cMixStrip::FollowSelection();
        return;
    }
    ShowSendsOnRotary(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cStripAuxChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    // With the rotary on sends, or sends barred from the faders, the fader is left alone.
    // Otherwise it moves to the gain of the selected send, if there is one.
    if (Settings().mRotaryFunction == StripAuxChannelDetail::FUNCTION_SENDS || Settings().mNoSendsOnFaders)
        return;
    if (const sStripSend *send = SelectedSend())
        ShowFaderValue(send->mGain);
}

void cStripAuxChannel::NoSendsOnFadersChanged()
{
    if (Settings().mNoSendsOnFaders)
    {
        // The fader may still be standing at a send's gain, so it goes back to the mix's own
        // level.
        FaderToOwnLevel();
        return;
    }
    // The setting being off is not sufficient: SendsMayTakeFaders has to agree before the fader
    // leaves the main level.
    if (!SendsMayTakeFaders())
        return;
    if (const sStripSend *send = SelectedSend())
        ShowFaderValue(send->mGain);
    else if (MatrixSelected() && !mFXSend)
        ShowFaderValue(GetMatrixGain(SelectedRack()));
}

void cStripAuxChannel::ChannelColoursChanged()
{
    cMixStrip::ChannelColoursChanged();
    // The rotary takes its name and colour from the selected channel, so a redraw is needed here
    // only while it shows the send of an input.
    if (Settings().mRotaryFunction != StripAuxChannelDetail::FUNCTION_SENDS || GetSelectedMixType() != INPUT_CHANNEL)
        return;
    SetRotarySendTypeNameColour(sStripConfig{INPUT_CHANNEL, GetSelectedMixNumber()});
    UpdateListenersRotaryColour();
}

void cStripAuxChannel::UpdateFaderGainString()
{
    // The main gain stands unless the faders are on sends and the selection has a gain of its own,
    // so the text matches what the fader controls. An unknown selection is traced and still shows
    // the main gain.
    UWORD value = GetMainGain();
    const eChannelStripType t = GetSelectedMixType();
    if (SendsMayTakeFaders())
    {
        if (const sStripSend *send = SelectedSend())
            value = send->mGain;
        else if (MatrixSelected() && !mFXSend)
            value = GetMatrixGain(SelectedRack());
        else if (!IsKnownSelection(t))
            ERR_TRACE("Unknown mCurrentMixChannelType: %d", int(t));
    }
    SetLevelText(value);
}

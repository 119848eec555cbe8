// The links between the rack's processing objects and a selector's channel
// blocks: preamps and digital inputs by where a channel's audio comes from,
// digital attenuators, the input processing units, the EQs, compressors,
// graphic EQ and inserts, and the PAFL-clear link.
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/MixAttenuatorName.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/VirtualSoundCheckProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include <cstdio>

namespace ChannelSelectorLinksDetail
{
// One rack parameter to the block of one surface parameter.
struct sRow
{
    // A parameter number on the processing object that the table is applied to. The table does not
    // name the object, so a row only makes sense together with the object name passed beside it.
    UWORD mRack;
    // A surface parameter number, not a link target: LinkToBlock turns it into the block parameter
    // of one channel before anything is queued.
    UWORD mSurface;
    // True lets the value travel from the rack object to the selector and not back, because
    // LinkToBlock hands the negated flag on as `bidirectional`.
    bool mOneWay;
};

namespace CS = ChannelSelectorProtocol;
namespace PEQ = ParametricEQProtocol;
namespace Comp = CompressorProtocol;
namespace Gate = GateProtocol;
namespace Model = PreampModelProtocol;
namespace GEQ = GraphicEQProtocol;
// The gate's side-chain filter has two bands.
constexpr UWORD ScfBand(PEQ::eBandField field, UBYTE band) { return PEQ::SideChainBandParameter(field, 2, band); }

constexpr sRow VIRTUAL_SOUND_CHECK[] = {{VirtualSoundCheckProtocol::P_STATE, CS::PARAM_VIRTUAL_SOUND_CHECK, false}};
// These rows are applied to stereo inputs only; a mono input gets no width or mode link.
constexpr sRow STEREO_IMAGE[] = {{StereoImageProtocol::I_P_WIDTH, CS::PARAM_STEREO_WIDTH, false},
                                 {StereoImageProtocol::I_P_MODE, CS::PARAM_STEREO_MODE, false}};
constexpr sRow PREAMP_MODEL[] = {{Model::P_MODE, CS::PARAM_MODEL_MODE, false},
                                 {Model::P_IN, CS::PARAM_MODEL_IN, false},
                                 {Model::P_HARMONIC_GAIN, CS::PARAM_MODEL_HARMONIC_GAIN, false},
                                 {Model::P_STAGE1_VALVE_TYPE, CS::PARAM_MODEL_STAGE1_VALVE_TYPE, false},
                                 {Model::P_STAGE2_VALVE_TYPE, CS::PARAM_MODEL_STAGE2_VALVE_TYPE, false},
                                 {Model::P_HI_DRIVE, CS::PARAM_MODEL_HI_DRIVE, false},
                                 {Model::P_STAGE2_BIAS, CS::PARAM_MODEL_STAGE2_BIAS, false},
                                 {Model::P_HF, CS::PARAM_MODEL_HF, false},
                                 {Model::P_OUT_TRIM, CS::PARAM_MODEL_OUT_TRIM, false},
                                 {Model::P_TUBE_STAGE_TYPE, CS::PARAM_MODEL_TUBE_STAGE_TYPE, false},
                                 {Model::P_TUBE_STAGE_DRIVE, CS::PARAM_MODEL_TUBE_STAGE_DRIVE, false}};
// The tables pair parameter numbers and nothing more. No row carries a conversion, so a value
// crosses the link in the form in which its sender holds it.
constexpr sRow HIGH_PASS[] = {{HighPassFilterProtocol::P_FREQUENCY, CS::PARAM_HPF_FREQUENCY, false},
                              {HighPassFilterProtocol::P_BYPASS, CS::PARAM_HPF_IN, false},
                              {HighPassFilterProtocol::P_TYPE, CS::PARAM_HPF_TYPE, false}};
// The low-pass filter's relay: one band.
constexpr sRow LOW_PASS[] = {{PEQ::IntermediateBandParameter(PEQ::FIELD_FREQUENCY, 1, 0), CS::PARAM_LPF_FREQUENCY, false},
                             {PEQ::P_BYPASS, CS::PARAM_LPF_IN, false}};
// The second band's surface parameters directly follow the first band's, hence the + 1 for both
// frequency and type. Changing that layout in the protocol means changing these rows too.
constexpr sRow GATE_FILTER[] = {
    {ScfBand(PEQ::FIELD_FREQUENCY, 0), CS::PARAM_GATE_FILTER_FREQUENCY, false},
    {ScfBand(PEQ::FIELD_FREQUENCY, 1), UWORD(CS::PARAM_GATE_FILTER_FREQUENCY + 1), false},
    {ScfBand(PEQ::FIELD_TYPE, 0), CS::PARAM_GATE_FILTER_TYPE, false},
    {ScfBand(PEQ::FIELD_TYPE, 1), UWORD(CS::PARAM_GATE_FILTER_TYPE + 1), false},
    {PEQ::SC_P_BAND_PASS, CS::PARAM_GATE_FILTER_BAND_PASS, false},
    {PEQ::SC_P_BAND_PASS_FREQUENCY, CS::PARAM_GATE_FILTER_BAND_PASS_FREQUENCY, false}};
// The gate type is the one row here that is one way: the selector mirrors it but cannot set it
// over this link. The other rows work in both directions.
constexpr sRow GATE[] = {{Gate::P_TYPE, CS::PARAM_GATE_TYPE, true},
                         {Gate::P_RELEASE_TYPE, CS::PARAM_GATE_RELEASE_TYPE, false},
                         {Gate::P_ATTACK, CS::PARAM_GATE_ATTACK, false},
                         {Gate::P_RELEASE, CS::PARAM_GATE_RELEASE, false},
                         {Gate::P_TIMING_SELECTION, CS::PARAM_GATE_TIMING_SELECTION, false},
                         {Gate::P_THRESHOLD, CS::PARAM_GATE_THRESHOLD, false},
                         {Gate::P_UPPER_THRESHOLD, CS::PARAM_GATE_UPPER_THRESHOLD, false},
                         {Gate::P_LOWER_THRESHOLD, CS::PARAM_GATE_LOWER_THRESHOLD, false},
                         {Gate::P_DEPTH, CS::PARAM_GATE_DEPTH, false},
                         {Gate::P_HOLD, CS::PARAM_GATE_HOLD, false}};
// Kept apart from GATE_FILTER, although both belong to the same side-chain filter object, so that
// the bypass is linked after the gate's settings.
constexpr sRow GATE_FILTER_BYPASS[] = {{PEQ::SC_P_BYPASS, CS::PARAM_GATE_FILTER_BYPASS, false}};
constexpr sRow GATE_IN[] = {{Gate::P_ENABLE, CS::PARAM_GATE_IN, false}};
constexpr sRow SIDE_CHAIN_SOURCE_GATE[] = {{SideChainSelectProtocol::P_SOURCE, CS::PARAM_GATE_SIDE_CHAIN, false}};
constexpr sRow INSERT_1[] = {{InsertProtocol::P_ASSIGNED, CS::PARAM_INSERT_A_ASSIGNED, false},
                             {InsertProtocol::P_BYPASS, CS::PARAM_INSERT_A_BYPASS, false},
                             {InsertProtocol::P_LEVEL_MODE, CS::PARAM_INSERT_A_LEVEL, false}};
constexpr sRow INSERT_2[] = {{InsertProtocol::P_ASSIGNED, CS::PARAM_INSERT_B_ASSIGNED, false},
                             {InsertProtocol::P_BYPASS, CS::PARAM_INSERT_B_BYPASS, false},
                             {InsertProtocol::P_LEVEL_MODE, CS::PARAM_INSERT_B_LEVEL, false}};
// The first of two compressor tables. The models' settings are linked between them by a counting
// loop, so this table stops at the makeup gain. The makeup range is one way, like the ranges of
// the EQ bands.
constexpr sRow COMPRESSOR_HEAD[] = {
    {Comp::SideChainBand(Comp::P_SC_BAND_FREQ, 0), CS::PARAM_COMPRESSOR_SC_FREQUENCY, false},
    {Comp::SideChainBand(Comp::P_SC_BAND_FREQ, 1), UWORD(CS::PARAM_COMPRESSOR_SC_FREQUENCY + 1), false},
    {Comp::SideChainBand(Comp::P_SC_BAND_TYPE, 0), CS::PARAM_COMPRESSOR_SC_TYPE, false},
    {Comp::SideChainBand(Comp::P_SC_BAND_TYPE, 1), UWORD(CS::PARAM_COMPRESSOR_SC_TYPE + 1), false},
    {Comp::P_ATTACK, CS::PARAM_COMPRESSOR_ATTACK, false},
    {Comp::P_RELEASE, CS::PARAM_COMPRESSOR_RELEASE, false},
    {Comp::P_THRESHOLD, CS::PARAM_COMPRESSOR_THRESHOLD, false},
    {Comp::P_RATIO, CS::PARAM_COMPRESSOR_RATIO, false},
    {Comp::P_MAKEUP_RANGE, CS::PARAM_COMPRESSOR_MAKEUP_RANGE, true},
    {Comp::P_MAKEUP, CS::PARAM_COMPRESSOR_MAKEUP, false}};
constexpr sRow COMPRESSOR_TAIL[] = {{Comp::P_SC_BYPASSED, CS::PARAM_COMPRESSOR_SC_BYPASS, false},
                                    {Comp::P_SC_BAND_PASS, CS::PARAM_COMPRESSOR_SC_BAND_PASS, false},
                                    {Comp::P_SC_BAND_PASS_FREQ, CS::PARAM_COMPRESSOR_SC_BAND_PASS_FREQUENCY, false},
                                    {Comp::P_ENABLE, CS::PARAM_COMPRESSOR_IN, false},
                                    {Comp::P_KNEE, CS::PARAM_COMPRESSOR_KNEE, false},
                                    {Comp::P_TYPE, CS::PARAM_COMPRESSOR_TYPE, false},
                                    {Comp::P_PARALLEL, CS::PARAM_COMPRESSOR_PARALLEL, false},
                                    {Comp::P_DRY, CS::PARAM_COMPRESSOR_DRY, false},
                                    {Comp::P_WET, CS::PARAM_COMPRESSOR_WET, false}};
// The loop in CreateStageBoxCompressorAssignments adds one index to both the compressor's first
// model setting and the selector's. This check stops the build if the number of settings no longer
// spans exactly that run, which would otherwise leave settings unlinked or link unrelated
// parameters.
static_assert(Comp::P_ATTACK_STATE + CS::COMPRESSOR_MODEL_SETTINGS - 1 == Comp::P_BUS_RATIO,
              "the selector mirrors the models' settings from the attack state to the bus ratio");
// The graphic EQ's relay.
constexpr sRow GEQ_SETTINGS[] = {{GEQ::P_BYPASS, CS::PARAM_GEQ_IN, false},
                                 {GEQ::P_TYPE, CS::PARAM_GEQ_TYPE, false},
                                 {GEQ::P_BAND_COEFFICIENTS, CS::PARAM_GEQ_GRAPH, false},
                                 {GEQ::I_PEQ_TYPE, CS::PARAM_GEQ12_BAND_1_TYPE, false},
                                 {UWORD(GEQ::I_PEQ_TYPE + GEQ::NUMBER_OF_PEQ_BANDS - 1), CS::PARAM_GEQ12_BAND_12_TYPE, false},
                                 {GEQ::I_LPF_TYPE, CS::PARAM_GEQ_LPF_TYPE, false},
                                 {GEQ::I_HPF_TYPE, CS::PARAM_GEQ_HPF_TYPE, false}};
// A mix has a single insert and shows it on the surface parameters of an input's insert A. The two
// do not collide, because the channel type passed to LinkToBlock selects the block.
constexpr sRow MIX_INSERT[] = {{InsertProtocol::P_ASSIGNED, CS::PARAM_INSERT_A_ASSIGNED, false},
                               {InsertProtocol::P_BYPASS, CS::PARAM_INSERT_A_BYPASS, false},
                               {InsertProtocol::P_LEVEL_MODE, CS::PARAM_INSERT_A_LEVEL, false}};

constexpr UWORD PREAMP_GAIN = AnalogueInputProtocol::P_GAIN;
constexpr UWORD PREAMP_48V = AnalogueInputProtocol::P_PHANTOM_POWER;
constexpr UWORD PREAMP_PAD = AnalogueInputProtocol::P_PAD;
// The source end of the link that LinkDigitalAttenuator makes from a preamp straight to a digital
// attenuator; it has no mirror in the selector's blocks.
constexpr UWORD PREAMP_GAIN_COMPENSATION = AnalogueInputProtocol::P_GAIN_DELTA;
// The destination end of the same link, a number on the attenuator object and not on the selector.
constexpr UWORD ATTENUATOR_COMPENSATION_METHOD = 0x0100;
constexpr UWORD DIGITAL_INPUT_SRC = DigitalIOProtocol::P_VALUE;
// The parameter of the card's first input pair; the following pairs are reached by adding the pair
// index to it.
constexpr UWORD AES_CARD_FIRST_PAIR = DigitalIOProtocol::P_AES_CARD_FIRST_INPUT_PAIR;
// The count of local preamps, so source numbers 0 to 63 are linked as objects 1 to 64, and a
// source number of 64 or more gets no local preamp link.
constexpr UBYTE RACK_LOCAL_PREAMPS = 64;

bool IsAESCard(UBYTE id) { return OptionCardProtocol::AESInputPairs(id) > 0; }

// Preamp numbers an AES card of that id carries: two per input pair.
bool AESCardHasPreamp(UBYTE id, UBYTE preamp) { return preamp / 2 < OptionCardProtocol::AESInputPairs(id); }

// The format must take a string and then an integer, in that order. Names whose format holds just
// the number belong in cChannelSelector::Prefixed instead.
std::string Format(const char *format, const char *prefix, int number)
{
    // snprintf cuts a longer name to this size and still terminates it, so a prefix that is too
    // long yields a different object name, not an overrun.
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, prefix, number);
    return name;
}
} // namespace ChannelSelectorLinksDetail

// Every link in these methods ends up here, for adding as well as for taking away. The names and
// numbers for a removal are worked out afresh by the callers, so a removal has to run while the
// configuration, sources and card ids are still those the link was made with.
void cChannelSelector::QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                 UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove)
{
    // A processing object this rack lacks is passed over, not waited for.
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional,
                                 remove != 0);
}

// The adding path for the table-driven links. It passes 0 for `remove`, so links that must also be
// taken away, such as preamps and attenuators, call QueueLink themselves.
void cChannelSelector::LinkToBlock(const std::string &object, UWORD rackParameter, UWORD surface, UBYTE type,
                                   UBYTE channel, bool oneWay, UBYTE sync)
{
    const UWORD block = ChannelSelectorMap::BlockParameter(surface, type, channel);
    // Zero means that this surface parameter has no block for the given type and channel.
    // Returning here keeps a link from being made to parameter 0 of the selector.
    if (block == 0)
        return;
    QueueLink(object, rackParameter, GetName(), block, sync, !oneWay, 0);
}

// For formats that contain a place for the prefix as well as the number. Giving such a format to
// Prefixed would make snprintf read the integer as a string pointer, which is undefined behaviour.
std::string cChannelSelector::Named(const char *format, int number) const
{
    return ChannelSelectorLinksDetail::Format(format, mPrefix, number);
}

// The counterpart of Named: the format takes the number alone and the prefix is put in front
// afterwards. Which of the two to call depends on the format string, so check it when adding an
// object.
std::string cChannelSelector::Prefixed(const char *format, int number) const
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return mPrefix + std::string(name);
}

// Adds the complete set of links and removes none. The preamps of the mixes are a separate step
// because each mix number can have an external source, whereas CreateMixAssignments passes over FX
// sends and PAFLs.
void cChannelSelector::CreateStageBoxAssignments()
{
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    CreateMixPreAmpAssignments(mMixerConfiguration, 0);
}

// The mix count and the stereo flags come from the argument, so a caller can name a configuration
// other than the current one. The attenuator names further down are still looked up in
// mMixerConfiguration.
void cChannelSelector::CreateMixPreAmpAssignments(const sMixerConfigurationSettings &configuration, UBYTE remove)
{
    const UWORD mixes = std::min<UWORD>(configuration.GetNumberOfMixes(),
                                        ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX]);
    // Both halves of a stereo mix are visited, and the odd number counts as the right one, which
    // relies on stereo mixes starting at even numbers. For a mono mix the right flag has no
    // effect.
    for (UWORD mix = 0; mix < mixes; ++mix)
        CreateStageBoxPreAmpAssignments(SELECTED_MIX, UBYTE(mix), configuration.IsMixChannelStereo(UBYTE(mix)),
                                        (mix & 1) != 0, remove);
}

// A stereo pair is handled as one channel under its even input. The odd input contributes its own
// preamp and nothing else, since the attenuator and the processing belong to the left number.
void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    // The step depends on the pair, so the body advances the counter. With inputs 0 and 1 stereo
    // and 2 and 3 mono, the loop runs for 0, 2 and 3, and input 1 is dealt with during the first
    // pass.
    for (int i = 0; i < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT];)
    {
        const UBYTE input = UBYTE(i);
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, stereo, false, remove);
        CreateStageBoxDAttenAssignments(input, SELECTED_INPUT, remove);
        // Processing objects are named by input number and do not depend on where the audio comes
        // from, so a removal leaves their links in place.
        if (remove == 0)
            CreateInputProcessingAssignments(input, stereo);
        if (stereo)
        {
            // The odd number is passed so that the right socket's own source is looked up; the
            // callee folds it back onto the left channel's block.
            CreateStageBoxPreAmpAssignments(SELECTED_INPUT, UBYTE(input + 1), true, true, remove);
            i += 2;
        }
        else
        {
            ++i;
        }
    }
}

// Links the processing units of one input to its block, each table going to the object it was
// written for. For a stereo pair this is called once, with the left input.
void cChannelSelector::CreateInputProcessingAssignments(UBYTE input, bool stereo)
{
    using namespace ChannelSelectorLinksDetail;
    // Object names count from 1 while channels count from 0, so input 0 is linked to the objects
    // numbered 1.
    const int number = input + 1;
    auto rows = [&](const std::string &object, const sRow *first, const sRow *last) {
        for (const sRow *row = first; row != last; ++row)
            LinkToBlock(object, row->mRack, row->mSurface, SELECTED_INPUT, input, row->mOneWay);
    };
// Supplies the begin and end of a table, because the lambda takes plain pointers and the tables
// differ in length. The argument must be the array itself; a pointer would not compile with
// std::begin.
#define KV_CHANNEL_SELECTOR_ROWS(object, table) rows(object, std::begin(table), std::end(table))
    KV_CHANNEL_SELECTOR_ROWS(Prefixed(ChannelObjectNames::VIRTUAL_SOUND_CHECK_INTERMEDIATE, number), VIRTUAL_SOUND_CHECK);
    KV_CHANNEL_SELECTOR_ROWS(Prefixed(PreampModelProtocol::INTERMEDIATE_NAME, number), PREAMP_MODEL);
    KV_CHANNEL_SELECTOR_ROWS(Named(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, number), HIGH_PASS);
    KV_CHANNEL_SELECTOR_ROWS(Named(ChannelObjectNames::LOWPASS_FILTER_INTERMEDIATE, number), LOW_PASS);
    const std::string filter = Prefixed(ParametricEQProtocol::GATE_SIDE_CHAIN_INTERMEDIATE_NAME, number);
    const std::string gate = Named(ChannelObjectNames::GATE_INTERMEDIATE, number);
    // The links alternate between the filter and the gate, so that the settings of both are queued
    // before the filter bypass and the gate's enable.
    KV_CHANNEL_SELECTOR_ROWS(filter, GATE_FILTER);
    KV_CHANNEL_SELECTOR_ROWS(gate, GATE);
    KV_CHANNEL_SELECTOR_ROWS(filter, GATE_FILTER_BYPASS);
    KV_CHANNEL_SELECTOR_ROWS(gate, GATE_IN);
    KV_CHANNEL_SELECTOR_ROWS(Prefixed(SideChainSelectProtocol::GATE_INTERMEDIATE_NAME, number), SIDE_CHAIN_SOURCE_GATE);
    KV_CHANNEL_SELECTOR_ROWS(Prefixed(InsertProtocol::INPUT_1_INTERMEDIATE_NAME, number), INSERT_1);
    KV_CHANNEL_SELECTOR_ROWS(Prefixed(InsertProtocol::INPUT_2_INTERMEDIATE_NAME, number), INSERT_2);
    CreateStageBoxParametricEQAssignments(input, SELECTED_INPUT);
    CreateStageBoxCompressorAssignments(input, SELECTED_INPUT);
    if (stereo)
        KV_CHANNEL_SELECTOR_ROWS(Prefixed(StereoImageProtocol::INTERMEDIATE_NAME, number), STEREO_IMAGE);
#undef KV_CHANNEL_SELECTOR_ROWS
}

void cChannelSelector::CreateFXReturnAssignments()
{
    // The counter is a UBYTE, so the number of FX returns must stay below 256 or the loop would
    // not end.
    for (UBYTE fx = 0; fx < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_FX_RETURN]; ++fx)
        CreateStageBoxParametricEQAssignments(fx, SELECTED_FX_RETURN);
}

// Walks the mixes in the order in which the configuration numbers them and links those with
// processing. The counter must also step over the skipped kinds, or later mixes would get their
// neighbours' links. With 4 mono groups, 2 stereo groups, 2 mono FX sends and 4 mono auxes, the
// visits are 0 to 3, then 4 and 6, then 10 to 13.
void cChannelSelector::CreateMixAssignments()
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    int mix = 0;
    // The range is checked before the cast to UBYTE; without it a mix number of 256 would wrap and
    // link mix 0 a second time.
    auto visit = [this](int m) {
        if (m >= 0 && m < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX])
            CreateAssignmentsForMixType(UBYTE(m));
    };
    for (int k = 0; k < c.mNumberOfMonoGroups; ++k)
        visit(mix++);
    // A stereo mix occupies two numbers and is visited at the first, whose processing objects
    // stand for both sides.
    for (int k = 0; k < c.mNumberOfStereoGroups; ++k, mix += 2)
        visit(mix);
    // FX sends get no links here, yet they hold numbers between the groups and the auxes.
    mix += c.mNumberOfMonoFXSends;
    for (int k = 0; k < c.mNumberOfMonoAuxes; ++k)
        visit(mix++);
    mix += 2 * c.mNumberOfStereoFXSends;
    for (int k = 0; k < c.mNumberOfStereoAuxes; ++k, mix += 2)
        visit(mix);
    const int mode = int(c.mMainMixMode);
    const bool stereoMain = c.mMainLRStereo;
    if (mode != MAIN_MIX_MODE_NONE)
    {
        // A stereo main is visited once for left and right together; otherwise the right side, at
        // the next number, is visited on its own.
        visit(mix);
        if (!stereoMain)
            visit(mix + 1);
        // These modes have a third main channel, which sits after the left and right numbers
        // whether or not those two are stereo.
        if (mode == MAIN_MIX_MODE_LR_MSUM || mode == MAIN_MIX_MODE_LR_M || mode == MAIN_MIX_MODE_LCR ||
            mode == MAIN_MIX_MODE_LCR_PLUS)
        {
            visit(mix + 2);
        }
        else if (mode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            // Offsets 2 and 3 are single channels, while 4 and 5 follow the main's stereo setting
            // like the front pair. A stereo main therefore visits offsets 0, 2, 3 and 4, and a
            // non-stereo one visits 0 to 5.
            visit(mix + 2);
            visit(mix + 3);
            visit(mix + 4);
            if (!stereoMain)
                visit(mix + 5);
        }
    }
    // The step uses the configuration's channel count and not the number of visits, since a stereo
    // main makes one visit for two numbers. Each PAFL then takes two numbers as well and is
    // skipped.
    mix += c.GetNumberOfMainMixChannels();
    mix += 2 * c.mNumberOfPAFLs;
    for (int k = 0; k < c.mNumberOfMonoMatrices; ++k)
        visit(mix++);
    for (int k = 0; k < c.mNumberOfStereoMatrices; ++k, mix += 2)
        visit(mix);
}

// Expects the left number of a stereo mix. Preamp links are not made here;
// CreateMixPreAmpAssignments handles them for both sides.
void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    CreateStageBoxDAttenAssignments(mix, SELECTED_MIX, 0);
    CreateStageBoxParametricEQAssignments(mix, SELECTED_MIX);
    CreateStageBoxCompressorAssignments(mix, SELECTED_MIX);
    CreateStageBoxGEQAssigments(mix);
    CreateStageBoxMixInsertAssignments(mix);
}

// Treats each type other than an input as a mix, so callers must rule out FX returns first, as
// CreateStageBoxPreAmpAssignments does.
sAudioSource cChannelSelector::ChannelSource(UBYTE type, UBYTE channel) const
{
    if (mRack.mMapper == nullptr)
        return NO_AUDIO_SOURCE;
    if (type == SELECTED_INPUT)
        return mRack.mMapper->GetActiveInputChannelSource(channel);
    return mRack.mMapper->GetExternalAudioSourceFromMixNumber(channel);
}

UBYTE cChannelSelector::CardId(UBYTE slot) const
{
    return mRack.mPorts != nullptr ? mRack.mPorts->GetCardID(slot) : UBYTE(0);
}

// Finds the socket that feeds a channel and links its preamp and digital input to the channel's
// block. The source is read at the time of the call, also for a removal, so old links must be
// taken away before the mapper reports the new source.
void cChannelSelector::CreateStageBoxPreAmpAssignments(UBYTE type, UBYTE channel, bool stereo, bool right,
                                                       UBYTE remove)
{
    using namespace ChannelSelectorLinksDetail;
    namespace Names = IOObjectNames;
    UWORD gain = ChannelSelectorProtocol::PARAM_PREAMP_GAIN;
    UWORD phantom = ChannelSelectorProtocol::PARAM_PREAMP_48V;
    UWORD pad = ChannelSelectorProtocol::PARAM_PREAMP_PAD;
    UWORD src = ChannelSelectorProtocol::PARAM_SRC_BYPASS;
    // FX returns have no preamp, so a call with that type is a programming error; it is traced and
    // nothing is linked.
    if (type != SELECTED_INPUT && type != SELECTED_MIX)
    {
        ERR_TRACE("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // Both sides of a stereo pair share the left channel's block: channel 5 of a stereo pair uses
    // slot 4, while a mono channel 5 keeps slot 5.
    const UBYTE slot = stereo ? UBYTE(channel & ~1) : channel;
    gain = ChannelSelectorMap::BlockParameter(gain, type, slot);
    phantom = ChannelSelectorMap::BlockParameter(phantom, type, slot);
    pad = ChannelSelectorMap::BlockParameter(pad, type, slot);
    src = ChannelSelectorMap::BlockParameter(src, type, slot);
    // The gain's block number stands in for the whole group: if it does not exist for this
    // channel, none of the preamp links are made.
    if (gain == 0)
        return;
    // Looked up with the channel and not with the slot, so that the right side of a stereo input
    // finds its own socket, which need not be next to the left one.
    const sAudioSource source = ChannelSource(type, channel);
    // A stereo mix's external source names its left socket; a mono mix has
    // only the one socket, whatever its number.
    const int p = source.mSourceNumber + ((type == SELECTED_MIX && stereo && right) ? 1 : 0);
    auto micPre = [&](const char *format, int number) {
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, format, number);
        LinkAnalogueMicPre(remove, name, stereo, right, gain, phantom, pad);
        // A pair has one digital attenuator, so the right preamp does not send its gain change
        // there; otherwise two preamps would drive the same compensation.
        if (!stereo || !right)
            LinkDigitalAttenuator(remove, name, type, slot);
    };
    // Digital inputs come in pairs of sockets, so callers pass half the socket number. Sockets 4
    // and 5 both lead to digital input 3, by 4 / 2 + 1 and 5 / 2 + 1.
    auto digital = [&](const char *format, int number) {
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, format, number);
        LinkDigitalInput(remove, name, src, DIGITAL_INPUT_SRC);
    };
    switch (source.mSourceType)
    {
    case SOURCE_STAGEBOX_INPUT:
        if (source.mSourceNumber < RACK_LOCAL_PREAMPS)
            micPre(Names::RACK_LOCAL_ANALOGUE_INPUT, p + 1);
        break;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        // Gives slots 0 to 2, which relies on the three module source types having consecutive
        // values.
        const UBYTE port = UBYTE(source.mSourceType - SOURCE_IO_MODULE_1_INPUT);
        // An AES card has no microphone preamps and keeps its inputs on one card object, so it
        // takes a path of its own. Any other card is tried for both kinds of object, and links to
        // those the rack lacks are dropped.
        if (IsAESCard(CardId(port)))
        {
            // The base is the block parameter of channel 0, to which the callee adds the slot.
            // This needs the block parameters of consecutive channels to be consecutive.
            LinkIOPortDigitalInput(port, UBYTE(p), remove, ChannelSelectorMap::BlockParameter(ChannelSelectorProtocol::PARAM_SRC_BYPASS, type, 0),
                                   slot);
        }
        else
        {
            micPre(Names::RACK_SLOT_ANALOGUE_INPUT[port], p + 1);
            digital(Names::RACK_SLOT_DIGITAL_INPUT[port], p / 2 + 1);
        }
        break;
    }
    case SOURCE_STROND_1_INPUT:
        micPre(Names::RACK_STROND_ANALOGUE_INPUT, p + 1);
        digital(Names::RACK_STROND_DIGITAL_INPUT, p / 2 + 1);
        break;
    case SOURCE_STROND_2_INPUT:
        // Both ports share one series of object names, the second starting 32 preamps and 16
        // digital pairs later. Source number 5 is preamp 6 and digital input 3 on the first port,
        // but preamp 38 and digital input 19 on this one.
        micPre(Names::RACK_STROND_ANALOGUE_INPUT, p + 33);
        digital(Names::RACK_STROND_DIGITAL_INPUT, p / 2 + 17);
        break;
    default:
        break;
    }
    // Only notes that the preamp controls on show may have changed; nothing is sent from here. It
    // is reached for sources without a preamp too, since losing one also changes what the surface
    // must show.
    if (remove == 0 && channel == mSelectedChannel && type == mSelectedType)
        mPreampRefresh = true;
}

// Left and mono preamps exchange values with the block in both directions. A right preamp only
// receives from the same block, so it follows the left one and cannot write its own gain, phantom
// power or pad back over the shared values.
void cChannelSelector::LinkAnalogueMicPre(UBYTE remove, const std::string &name, bool stereo, bool right, UWORD gain,
                                          UWORD phantom, UWORD pad)
{
    using namespace ChannelSelectorLinksDetail;
    const std::pair<UWORD, UWORD> links[] = {{PREAMP_GAIN, gain}, {PREAMP_48V, phantom}, {PREAMP_PAD, pad}};
    for (const auto &link : links)
    {
        // The selector is the source here and the preamp the destination, the reverse of the
        // branch below.
        if (stereo && right)
            QueueLink(GetName(), link.second, name, link.first, 0, false, remove);
        else
            QueueLink(name, link.first, GetName(), link.second, 255, true, remove);
    }
}

// Connects the preamp's gain delta to the channel's digital attenuator directly, without passing
// through a mirror. The channel must be the left one of a pair, because the attenuator's name is
// derived from it. A channel with no attenuator gets no link.
void cChannelSelector::LinkDigitalAttenuator(UBYTE remove, const std::string &preamp, UBYTE type, UBYTE channel)
{
    using namespace ChannelSelectorLinksDetail;
    std::string attenuator;
    if (GetPreampAttenuatorName(mMixerConfiguration, type, channel, mPrefix, attenuator))
        QueueLink(preamp, PREAMP_GAIN_COMPENSATION, attenuator, ATTENUATOR_COMPENSATION_METHOD, 0, false, remove);
}

// The selector's parameter comes before the rack object's in the argument list. Both are UWORD, so
// the compiler would not notice if they were swapped.
void cChannelSelector::LinkDigitalInput(UBYTE remove, const std::string &name, UWORD destination, UWORD source)
{
    QueueLink(name, source, GetName(), destination, 255, true, remove);
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE slot, UBYTE preamp, UBYTE remove, UWORD base, UBYTE channel)
{
    using namespace ChannelSelectorLinksDetail;
    // Sockets beyond the card's input pairs are ignored. A removal passes the same test, so it has
    // to run while the port manager still reports the card the link was made for.
    if (!AESCardHasPreamp(CardId(slot), preamp))
        return;
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, IOObjectNames::AES_OPTION_CARD, slot + 1);
    // Two preamp numbers share one pair parameter. Preamp 5 for channel 4 links the first pair's
    // number plus 2 to the base plus 4.
    LinkDigitalInput(remove, name, UWORD(base + channel), UWORD(AES_CARD_FIRST_PAIR + preamp / 2));
}

// Links trim, polarity and gain compensation of a channel's digital attenuator to its block. An
// input's attenuator is named by its number, a mix's by its place in mMixerConfiguration, so
// removing a mix's links needs the configuration they were made under.
void cChannelSelector::CreateStageBoxDAttenAssignments(UBYTE channel, UBYTE type, UBYTE remove)
{
    std::string name;
    if (type == SELECTED_INPUT)
        name = Prefixed(DigitalAttenuatorProtocol::INPUT_NAME, channel + 1);
    else if (type != SELECTED_MIX)
    {
        ERR_TRACE("Invalid channelType: %d", type);
        return;
    }
    else if (!GetMixAttenuatorName(mMixerConfiguration, channel, mPrefix, name))
    {
        return;
    }
    const std::pair<UWORD, UWORD> links[] = {
        {DigitalAttenuatorProtocol::P_ATTENUATION, ChannelSelectorProtocol::PARAM_PREAMP_TRIM},
        {DigitalAttenuatorProtocol::P_POLARITY, ChannelSelectorProtocol::PARAM_POLARITY},
        {DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION, ChannelSelectorProtocol::PARAM_GAIN_COMPENSATION}};
    // QueueLink is called directly because LinkToBlock can only add, so the check for a missing
    // block is repeated here.
    for (const auto &link : links)
    {
        const UWORD block = ChannelSelectorMap::BlockParameter(link.second, type, channel);
        if (block != 0)
            QueueLink(name, link.first, GetName(), block, 255, true, remove);
    }
}

// Serves all three channel types: the same band layout is used and only the object name differs. A
// type that is neither input nor FX return is taken as a mix.
void cChannelSelector::CreateStageBoxParametricEQAssignments(UBYTE channel, UBYTE type)
{
    std::string name;
    if (type == SELECTED_INPUT)
        name = Named(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, channel + 1);
    else if (type == SELECTED_FX_RETURN)
        name = Named(ChannelObjectNames::FX_RETURN_PEQ_INTERMEDIATE, channel + 1);
    else
        name = Named(ChannelObjectNames::MIX_PEQ_INTERMEDIATE, channel + 1);
    namespace CS = ChannelSelectorProtocol;
    namespace PEQ = ParametricEQProtocol;
    // The relay's parameter numbers depend on how many bands it has, so the count goes into each
    // call. The low-pass table passes 1 for the same reason.
    constexpr UBYTE n = 4;
    for (UBYTE b = 0; b < n; ++b)
    {
        // Width, range (one way), frequency, gain, band bypass.
        LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_WIDTH, n, b), CS::PEQBand(b, CS::PEQ_WIDTH), type,
                    channel, false);
        // The range is reported by the EQ and cannot be set from the surface over this link.
        LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_RANGE, n, b),
                    CS::PEQBand(b, CS::PEQ_FREQUENCY_RANGE), type, channel, true);
        LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_FREQUENCY, n, b), CS::PEQBand(b, CS::PEQ_FREQUENCY),
                    type, channel, false);
        LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_GAIN, n, b), CS::PEQBand(b, CS::PEQ_GAIN), type,
                    channel, false);
        LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_BYPASS, n, b), CS::PEQBand(b, CS::PEQ_BYPASS), type,
                    channel, false);
    }
    // The type is linked for the two outer bands only, indexes 0 and 3, which the surface calls
    // bands 1 and 4.
    LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_TYPE, n, 0), CS::PARAM_PEQ_BAND_1_TYPE, type, channel,
                false);
    LinkToBlock(name, PEQ::IntermediateBandParameter(PEQ::FIELD_TYPE, n, n - 1), CS::PARAM_PEQ_BAND_4_TYPE, type,
                channel, false);
    LinkToBlock(name, PEQ::P_BYPASS, CS::PARAM_PEQ_IN, type, channel, false);
}

// Inputs and mixes use the same tables and surface parameters; the type decides the object name
// and the block. FX returns must not be passed, as they would be named as mixes.
void cChannelSelector::CreateStageBoxCompressorAssignments(UBYTE channel, UBYTE type)
{
    using namespace ChannelSelectorLinksDetail;
    const bool input = type == SELECTED_INPUT;
    const std::string name =
        Named(input ? ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE : ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE,
              channel + 1);
    const std::string sideChain = Prefixed(input ? SideChainSelectProtocol::INPUT_COMPRESSOR_INTERMEDIATE_NAME
                                                 : SideChainSelectProtocol::MIX_COMPRESSOR_INTERMEDIATE_NAME,
                                           channel + 1);
    for (const sRow &row : COMPRESSOR_HEAD)
        LinkToBlock(name, row.mRack, row.mSurface, type, channel, row.mOneWay);
    // Relies on both runs of numbers being in the same order: setting i on the compressor goes to
    // setting i of the selector.
    for (UWORD i = 0; i < ChannelSelectorProtocol::COMPRESSOR_MODEL_SETTINGS; ++i)
        LinkToBlock(name, UWORD(CompressorProtocol::P_ATTACK_STATE + i),
                    UWORD(ChannelSelectorProtocol::PARAM_COMPRESSOR_MODEL_FIRST + i), type, channel, false);
    for (const sRow &row : COMPRESSOR_TAIL)
        LinkToBlock(name, row.mRack, row.mSurface, type, channel, row.mOneWay);
    // The side-chain source is held by a separate object, so it is linked under a name of its own.
    LinkToBlock(sideChain, SideChainSelectProtocol::P_SOURCE, ChannelSelectorProtocol::PARAM_COMPRESSOR_SIDE_CHAIN, type, channel, false);
}

// Links the graphic EQ relay of a mix: one gain per graph band, the settings table, and then five
// values for each parametric band. As with the four-band EQ, the range is one way, and the band
// type is linked for the first and last band only, through the table.
void cChannelSelector::CreateStageBoxGEQAssigments(UBYTE mix)
{
    using namespace ChannelSelectorLinksDetail;
    namespace GEQ = GraphicEQProtocol;
    const std::string name = Prefixed(GEQ::INTERMEDIATE_NAME, mix + 1);
    for (UWORD g = 0; g < CS::NUMBER_OF_GRAPH_BANDS; ++g)
        LinkToBlock(name, UWORD(GEQ::I_BAND_FADER + g), UWORD(CS::PARAM_GEQ_FIRST_GAIN + g), SELECTED_MIX, mix, false);
    for (const sRow &row : GEQ_SETTINGS)
        LinkToBlock(name, row.mRack, row.mSurface, SELECTED_MIX, mix, row.mOneWay);
    // The loop below is bounded by the selector's band count but indexes the relay's parameters,
    // so a difference between the two would run into unrelated numbers or leave bands without
    // links.
    static_assert(GEQ::NUMBER_OF_PEQ_BANDS == CS::GEQ12_BANDS, "the selector mirrors every parametric band");
    for (UWORD b = 0; b < CS::GEQ12_BANDS; ++b)
    {
        LinkToBlock(name, UWORD(GEQ::I_PEQ_WIDTH + b), CS::GEQ12Band(b, CS::PEQ_WIDTH), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(GEQ::I_PEQ_RANGE + b), CS::GEQ12Band(b, CS::PEQ_FREQUENCY_RANGE), SELECTED_MIX, mix, true);
        LinkToBlock(name, UWORD(GEQ::I_PEQ_FREQUENCY + b), CS::GEQ12Band(b, CS::PEQ_FREQUENCY), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(GEQ::I_PEQ_GAIN + b), CS::GEQ12Band(b, CS::PEQ_GAIN), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(GEQ::I_PEQ_BYPASS + b), CS::GEQ12Band(b, CS::PEQ_BYPASS), SELECTED_MIX, mix, false);
    }
    // The one link in this method that passes 0 for sync instead of the default of 255. It carries
    // a request to redraw the graph, not a setting to be mirrored.
    LinkToBlock(name, GEQ::I_GRAPH_INVALIDATE, CS::PARAM_GEQ_REDRAW, SELECTED_MIX, mix, false, 0);
}

void cChannelSelector::CreateStageBoxMixInsertAssignments(UBYTE mix)
{
    using namespace ChannelSelectorLinksDetail;
    const std::string name = Prefixed(InsertProtocol::MIX_INTERMEDIATE_NAME, mix + 1);
    for (const sRow &row : MIX_INSERT)
        LinkToBlock(name, row.mRack, row.mSurface, SELECTED_MIX, mix, row.mOneWay);
}

// Links the selector's PAFL-clear parameter to the clear entry of the current PAFL number. That
// number is part of the destination, so the old link must be removed before mPAFLNumber changes
// and the new one added afterwards.
void cChannelSelector::CreateDCALevelsAndMutesAssignments(UBYTE remove)
{
    const std::string dca = std::string(mPrefix) + DCALevelsAndMutesProtocol::OBJECT_NAME;
    QueueLink(GetName(), ChannelSelectorMap::PAFL_CLEAR_SOURCE, dca, DCALevelsAndMutesProtocol::Clear(mPAFLNumber), 0,
              false, remove);
}

// Redoes the preamp links of the channels fed from one remote location; attenuator settings and
// processing links stay as they are. Without a mapper nothing is linked or removed.
void cChannelSelector::CreateStrondAssignments(int location, UBYTE remove)
{
    // Visits each input singly, unlike CreateInputAssignments, because the two sides of a stereo
    // pair can come from different locations. If only input 5 of the pair 4 and 5 matches, it
    // alone is relinked, as the right side of slot 4.
    for (UBYTE input = 0; input < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT]; ++input)
        if (mRack.mMapper != nullptr &&
            cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, mRack.mMapper->GetActiveInputChannelSource(input)))
            CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, IsInputStereo(input), (input & 1) != 0, remove);
    // Mixes are matched by their external source. The odd number again marks the right side, which
    // has an effect only when the mix is stereo.
    for (UBYTE mix = 0; mix < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX]; ++mix)
        if (mRack.mMapper != nullptr &&
            cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, mRack.mMapper->GetExternalAudioSourceFromMixNumber(mix)))
            CreateStageBoxPreAmpAssignments(SELECTED_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                            (mix & 1) != 0, remove);
}

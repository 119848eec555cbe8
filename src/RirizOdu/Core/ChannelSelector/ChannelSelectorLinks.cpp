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
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include <cstdio>

namespace ChannelSelectorLinksDetail
{
// One rack parameter to the block of one surface parameter.
struct sRow
{
    UWORD mRack;
    UWORD mSurface;
    bool mOneWay;
};

constexpr sRow VIRTUAL_SOUND_CHECK[] = {{0x1000, 0x1000, false}};
constexpr sRow STEREO_IMAGE[] = {{0x1001, 0x1001, false}, {0x1002, 0x1002, false}};
constexpr sRow PREAMP_MODEL[] = {{0x1000, 0x100F, false}, {0x1001, 0x1010, false}, {0x1003, 0x1016, false},
                                 {0x1002, 0x1011, false}, {0x1004, 0x1013, false}, {0x1005, 0x1014, false},
                                 {0x1006, 0x1015, false}, {0x1007, 0x1012, false}, {0x1008, 0x1017, false},
                                 {0x1009, 0x1018, false}, {0x100A, 0x1019, false}};
constexpr sRow HIGH_PASS[] = {{0x1001, 0x1003, false}, {0x1000, 0x1004, false}, {0x1002, 0x1005, false}};
constexpr sRow LOW_PASS[] = {{0x1004, 0x1006, false}, {0x1000, 0x1007, false}};
constexpr sRow GATE_FILTER[] = {{0x1008, 0x101B, false}, {0x1009, 0x101C, false}, {0x100C, 0x101D, false},
                                {0x100D, 0x101E, false}, {0x1001, 0x102A, false}, {0x1002, 0x102B, false}};
constexpr sRow GATE[] = {{0x100B, 0x101F, true},  {0x1000, 0x1020, false}, {0x1004, 0x1021, false},
                         {0x1007, 0x1022, false}, {0x1008, 0x1028, false}, {0x1001, 0x1023, false},
                         {0x1002, 0x1024, false}, {0x1003, 0x1025, false}, {0x1006, 0x1026, false},
                         {0x1005, 0x1027, false}};
constexpr sRow GATE_FILTER_BYPASS[] = {{0x1000, 0x1029, false}};
constexpr sRow GATE_IN[] = {{0x1009, 0x102C, false}};
constexpr sRow SIDE_CHAIN_SOURCE_GATE[] = {{0x1000, 0x102D, false}};
constexpr sRow INSERT_1[] = {{0x1000, 0x102E, false}, {0x1001, 0x102F, false}, {0x1002, 0x1030, false}};
constexpr sRow INSERT_2[] = {{0x1000, 0x1031, false}, {0x1001, 0x1032, false}, {0x1002, 0x1033, false}};
constexpr sRow COMPRESSOR_HEAD[] = {
    {0x102B, 0x104B, false}, {0x102C, 0x104C, false}, {0x102F, 0x104D, false}, {0x1030, 0x104E, false},
    {0x1003, 0x104F, false}, {0x1004, 0x1050, false}, {0x1000, 0x1054, false}, {0x1002, 0x1056, false},
    {0x1005, 0x1057, true},  {0x1006, 0x1058, false}};
constexpr sRow COMPRESSOR_TAIL[] = {{0x1023, 0x1051, false}, {0x1024, 0x1052, false}, {0x1025, 0x1053, false},
                                    {0x1007, 0x1059, false}, {0x1001, 0x1055, false}, {0x1008, 0x105A, false},
                                    {0x1022, 0x1072, false}, {0x1021, 0x1073, false}, {0x1020, 0x1074, false}};
constexpr sRow GEQ_SETTINGS[] = {{0x1000, 0x1092, false}, {0x1002, 0x1093, false}, {0x1003, 0x1094, false},
                                 {0x1070, 0x10D2, false}, {0x107B, 0x10D3, false}, {0x103E, 0x10D4, false},
                                 {0x103F, 0x10D5, false}};
constexpr sRow MIX_INSERT[] = {{0x1000, 0x102E, false}, {0x1001, 0x102F, false}, {0x1002, 0x1030, false}};

constexpr UWORD PREAMP_GAIN = 0x1001;
constexpr UWORD PREAMP_48V = 0x1003;
constexpr UWORD PREAMP_PAD = 0x1004;
constexpr UWORD PREAMP_GAIN_COMPENSATION = 0x1005;
constexpr UWORD ATTENUATOR_COMPENSATION_METHOD = 0x0100;
constexpr UWORD DIGITAL_INPUT_SRC = 0x1000;
constexpr UWORD AES_CARD_FIRST_PAIR = 0x1001;
constexpr UBYTE RACK_LOCAL_PREAMPS = 64;

bool IsAESCard(UBYTE id) { return id == 29 || id == 30 || id == 31; }

// Preamp numbers an AES card of that id carries: two per input pair.
bool AESCardHasPreamp(UBYTE id, UBYTE preamp)
{
    return (id == 29 && preamp <= 1) || (id == 30 && preamp <= 3) || (id == 31 && preamp <= 5);
}

std::string Format(const char *format, const char *prefix, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, prefix, number);
    return name;
}
} // namespace ChannelSelectorLinksDetail

void cChannelSelector::QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                 UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove)
{
    // A processing object this rack lacks is passed over, not waited for.
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional,
                                 remove != 0);
}

void cChannelSelector::LinkToBlock(const std::string &object, UWORD rackParameter, UWORD surface, UBYTE type,
                                   UBYTE channel, bool oneWay, UBYTE sync)
{
    const UWORD block = ChannelSelectorMap::BlockParameter(surface, type, channel);
    if (block == 0)
        return;
    QueueLink(object, rackParameter, GetName(), block, sync, !oneWay, 0);
}

std::string cChannelSelector::Named(const char *format, int number) const
{
    return ChannelSelectorLinksDetail::Format(format, mPrefix, number);
}

void cChannelSelector::CreateStageBoxAssignments()
{
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    CreateMixPreAmpAssignments(mMixerConfiguration, 0);
}

void cChannelSelector::CreateMixPreAmpAssignments(const sMixerConfigurationSettings &configuration, UBYTE remove)
{
    const UWORD mixes = std::min<UWORD>(configuration.GetNumberOfMixes(),
                                        ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX]);
    for (UWORD mix = 0; mix < mixes; ++mix)
        CreateStageBoxPreAmpAssignments(SELECTED_MIX, UBYTE(mix), configuration.IsMixChannelStereo(UBYTE(mix)),
                                        (mix & 1) != 0, remove);
}

void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    for (int i = 0; i < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT];)
    {
        const UBYTE input = UBYTE(i);
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, stereo, false, remove);
        CreateStageBoxDAttenAssignments(input, SELECTED_INPUT, remove);
        if (remove == 0)
            CreateInputProcessingAssignments(input, stereo);
        if (stereo)
        {
            CreateStageBoxPreAmpAssignments(SELECTED_INPUT, UBYTE(input + 1), true, true, remove);
            i += 2;
        }
        else
        {
            ++i;
        }
    }
}

void cChannelSelector::CreateInputProcessingAssignments(UBYTE input, bool stereo)
{
    using namespace ChannelSelectorLinksDetail;
    const int number = input + 1;
    auto rows = [&](const std::string &object, const sRow *first, const sRow *last) {
        for (const sRow *row = first; row != last; ++row)
            LinkToBlock(object, row->mRack, row->mSurface, SELECTED_INPUT, input, row->mOneWay);
    };
#define KV_CHANNEL_SELECTOR_ROWS(object, table) rows(object, std::begin(table), std::end(table))
    KV_CHANNEL_SELECTOR_ROWS(Named("%sVirtual Sound Check Input Channel %02d - Intermediate", number),
                             VIRTUAL_SOUND_CHECK);
    KV_CHANNEL_SELECTOR_ROWS(Named("%sPreamp Model Input Channel %02d - Intermediate", number), PREAMP_MODEL);
    KV_CHANNEL_SELECTOR_ROWS(Named(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, number), HIGH_PASS);
    KV_CHANNEL_SELECTOR_ROWS(Named(ChannelObjectNames::LOWPASS_FILTER_INTERMEDIATE, number), LOW_PASS);
    const std::string filter = Named("%sSCF Gate, Input Channel %02d - Intermediate", number);
    const std::string gate = Named(ChannelObjectNames::GATE_INTERMEDIATE, number);
    KV_CHANNEL_SELECTOR_ROWS(filter, GATE_FILTER);
    KV_CHANNEL_SELECTOR_ROWS(gate, GATE);
    KV_CHANNEL_SELECTOR_ROWS(filter, GATE_FILTER_BYPASS);
    KV_CHANNEL_SELECTOR_ROWS(gate, GATE_IN);
    KV_CHANNEL_SELECTOR_ROWS(Named("%sSC Select Gate, Input Channel %02d - Intermediate", number),
                             SIDE_CHAIN_SOURCE_GATE);
    KV_CHANNEL_SELECTOR_ROWS(Named("%sInsert 1, Input Channel %02d - Intermediate", number), INSERT_1);
    KV_CHANNEL_SELECTOR_ROWS(Named("%sInsert 2, Input Channel %02d - Intermediate", number), INSERT_2);
    CreateStageBoxParametricEQAssignments(input, SELECTED_INPUT);
    CreateStageBoxCompressorAssignments(input, SELECTED_INPUT);
    if (stereo)
        KV_CHANNEL_SELECTOR_ROWS(Named("%sStereo Image Input Channel %02d - Intermediate", number), STEREO_IMAGE);
#undef KV_CHANNEL_SELECTOR_ROWS
}

void cChannelSelector::CreateFXReturnAssignments()
{
    for (UBYTE fx = 0; fx < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_FX_RETURN]; ++fx)
        CreateStageBoxParametricEQAssignments(fx, SELECTED_FX_RETURN);
}

void cChannelSelector::CreateMixAssignments()
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    int mix = 0;
    auto visit = [this](int m) {
        if (m >= 0 && m < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX])
            CreateAssignmentsForMixType(UBYTE(m));
    };
    for (int k = 0; k < c.mNumberOfMonoGroups; ++k)
        visit(mix++);
    for (int k = 0; k < c.mNumberOfStereoGroups; ++k, mix += 2)
        visit(mix);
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
        visit(mix);
        if (!stereoMain)
            visit(mix + 1);
        if (mode == MAIN_MIX_MODE_LR_MSUM || mode == MAIN_MIX_MODE_LR_M || mode == MAIN_MIX_MODE_LCR ||
            mode == MAIN_MIX_MODE_LCR_PLUS)
        {
            visit(mix + 2);
        }
        else if (mode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            visit(mix + 2);
            visit(mix + 3);
            visit(mix + 4);
            if (!stereoMain)
                visit(mix + 5);
        }
    }
    mix += c.GetNumberOfMainMixChannels();
    mix += 2 * c.mNumberOfPAFLs;
    for (int k = 0; k < c.mNumberOfMonoMatrices; ++k)
        visit(mix++);
    for (int k = 0; k < c.mNumberOfStereoMatrices; ++k, mix += 2)
        visit(mix);
}

void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    CreateStageBoxDAttenAssignments(mix, SELECTED_MIX, 0);
    CreateStageBoxParametricEQAssignments(mix, SELECTED_MIX);
    CreateStageBoxCompressorAssignments(mix, SELECTED_MIX);
    CreateStageBoxGEQAssigments(mix);
    CreateStageBoxMixInsertAssignments(mix);
}

sAudioSource cChannelSelector::ChannelSource(UBYTE type, UBYTE channel) const
{
    if (mRack.mMapper == nullptr)
        return {SOURCE_MUTED_CHANNEL, 0, 0};
    if (type == SELECTED_INPUT)
        return mRack.mMapper->GetActiveInputChannelSource(channel);
    return mRack.mMapper->GetExternalAudioSourceFromMixNumber(channel);
}

UBYTE cChannelSelector::CardId(UBYTE slot) const
{
    return mRack.mPorts != nullptr ? mRack.mPorts->GetCardID(slot) : UBYTE(0);
}

void cChannelSelector::CreateStageBoxPreAmpAssignments(UBYTE type, UBYTE channel, bool stereo, bool right,
                                                       UBYTE remove)
{
    using namespace ChannelSelectorLinksDetail;
    namespace Names = IOObjectNames;
    UWORD gain = 0x1008;
    UWORD phantom = 0x100A;
    UWORD pad = 0x100B;
    UWORD src = 0x100E;
    if (type != SELECTED_INPUT && type != SELECTED_MIX)
    {
        ERR_TRACE("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    const UBYTE slot = stereo ? UBYTE(channel & ~1) : channel;
    gain = ChannelSelectorMap::BlockParameter(gain, type, slot);
    phantom = ChannelSelectorMap::BlockParameter(phantom, type, slot);
    pad = ChannelSelectorMap::BlockParameter(pad, type, slot);
    src = ChannelSelectorMap::BlockParameter(src, type, slot);
    if (gain == 0)
        return;
    const sAudioSource source = ChannelSource(type, channel);
    const int p = source.mSourceNumber + ((type == SELECTED_MIX && right) ? 1 : 0);
    auto micPre = [&](const char *format, int number) {
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, format, number);
        LinkAnalogueMicPre(remove, name, stereo, right, gain, phantom, pad);
        if (!stereo || !right)
            LinkDigitalAttenuator(remove, name, type, slot);
    };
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
        const UBYTE port = UBYTE(source.mSourceType - SOURCE_IO_MODULE_1_INPUT);
        if (IsAESCard(CardId(port)))
        {
            LinkIOPortDigitalInput(port, UBYTE(p), remove, ChannelSelectorMap::BlockParameter(0x100E, type, 0), slot);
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
        micPre(Names::RACK_STROND_ANALOGUE_INPUT, p + 33);
        digital(Names::RACK_STROND_DIGITAL_INPUT, p / 2 + 17);
        break;
    default:
        break;
    }
    if (remove == 0 && channel == mSelectedChannel && type == mSelectedType)
        mPreampRefresh = true;
}

void cChannelSelector::LinkAnalogueMicPre(UBYTE remove, const std::string &name, bool stereo, bool right, UWORD gain,
                                          UWORD phantom, UWORD pad)
{
    using namespace ChannelSelectorLinksDetail;
    const std::pair<UWORD, UWORD> links[] = {{PREAMP_GAIN, gain}, {PREAMP_48V, phantom}, {PREAMP_PAD, pad}};
    for (const auto &link : links)
    {
        if (stereo && right)
            QueueLink(GetName(), link.second, name, link.first, 0, false, remove);
        else
            QueueLink(name, link.first, GetName(), link.second, 255, true, remove);
    }
}

void cChannelSelector::LinkDigitalAttenuator(UBYTE remove, const std::string &preamp, UBYTE type, UBYTE channel)
{
    using namespace ChannelSelectorLinksDetail;
    std::string attenuator;
    if (GetPreampAttenuatorName(mMixerConfiguration, type, channel, mPrefix, attenuator))
        QueueLink(preamp, PREAMP_GAIN_COMPENSATION, attenuator, ATTENUATOR_COMPENSATION_METHOD, 0, false, remove);
}

void cChannelSelector::LinkDigitalInput(UBYTE remove, const std::string &name, UWORD destination, UWORD source)
{
    QueueLink(name, source, GetName(), destination, 255, true, remove);
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE slot, UBYTE preamp, UBYTE remove, UWORD base, UBYTE channel)
{
    using namespace ChannelSelectorLinksDetail;
    if (!AESCardHasPreamp(CardId(slot), preamp))
        return;
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, IOObjectNames::AES_OPTION_CARD, slot + 1);
    LinkDigitalInput(remove, name, UWORD(base + channel), UWORD(AES_CARD_FIRST_PAIR + preamp / 2));
}

void cChannelSelector::CreateStageBoxDAttenAssignments(UBYTE channel, UBYTE type, UBYTE remove)
{
    std::string name;
    if (type == SELECTED_INPUT)
        name = Named("%sDigital Attenuator Input Channel %02d", channel + 1);
    else if (type != SELECTED_MIX)
    {
        ERR_TRACE("Invalid channelType: %d", type);
        return;
    }
    else if (!GetMixAttenuatorName(mMixerConfiguration, channel, mPrefix, name))
    {
        return;
    }
    const std::pair<UWORD, UWORD> links[] = {{0x1000, 0x1009}, {0x1001, 0x100C}, {0x1003, 0x101A}};
    for (const auto &link : links)
    {
        const UWORD block = ChannelSelectorMap::BlockParameter(link.second, type, channel);
        if (block != 0)
            QueueLink(name, link.first, GetName(), block, 255, true, remove);
    }
}

void cChannelSelector::CreateStageBoxParametricEQAssignments(UBYTE channel, UBYTE type)
{
    std::string name;
    if (type == SELECTED_INPUT)
        name = Named(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, channel + 1);
    else if (type == SELECTED_FX_RETURN)
        name = Named(ChannelObjectNames::FX_RETURN_PEQ_INTERMEDIATE, channel + 1);
    else
        name = Named(ChannelObjectNames::MIX_PEQ_INTERMEDIATE, channel + 1);
    constexpr UWORD n = 4;
    for (UWORD b = 0; b < n; ++b)
    {
        // Width, range (one way), frequency, gain, band bypass.
        const UWORD surface = UWORD(0x1034 + 5 * b);
        LinkToBlock(name, UWORD(0x1002 + 3 * n + b), surface, type, channel, false);
        LinkToBlock(name, UWORD(0x1002 + 7 * n + b), UWORD(surface + 3), type, channel, true);
        LinkToBlock(name, UWORD(0x1002 + 2 * n + b), UWORD(surface + 1), type, channel, false);
        LinkToBlock(name, UWORD(0x1002 + n + b), UWORD(surface + 2), type, channel, false);
        LinkToBlock(name, UWORD(0x1002 + 6 * n + b), UWORD(surface + 4), type, channel, false);
    }
    LinkToBlock(name, 0x1012, 0x1049, type, channel, false);
    LinkToBlock(name, 0x1015, 0x104A, type, channel, false);
    LinkToBlock(name, 0x1000, 0x1048, type, channel, false);
}

void cChannelSelector::CreateStageBoxCompressorAssignments(UBYTE channel, UBYTE type)
{
    using namespace ChannelSelectorLinksDetail;
    const bool input = type == SELECTED_INPUT;
    const std::string name =
        Named(input ? ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE : ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE,
              channel + 1);
    const std::string sideChain = Named(input ? "%sSC Select Compressor, Input Channel %02d - Intermediate"
                                              : "%sSC Select Compressor, Mix Channel %02d - Intermediate",
                                        channel + 1);
    for (const sRow &row : COMPRESSOR_HEAD)
        LinkToBlock(name, row.mRack, row.mSurface, type, channel, row.mOneWay);
    for (UWORD i = 0; i <= 22; ++i)
        LinkToBlock(name, UWORD(0x1009 + i), UWORD(0x105B + i), type, channel, false);
    for (const sRow &row : COMPRESSOR_TAIL)
        LinkToBlock(name, row.mRack, row.mSurface, type, channel, row.mOneWay);
    LinkToBlock(sideChain, 0x1000, ChannelSelectorProtocol::PARAM_COMPRESSOR_SIDE_CHAIN, type, channel, false);
}

void cChannelSelector::CreateStageBoxGEQAssigments(UBYTE mix)
{
    using namespace ChannelSelectorLinksDetail;
    const std::string name = Named("%sGraphic EQ, Mix Channel %02d - Intermediate", mix + 1);
    for (UWORD g = 0; g < ChannelSelectorProtocol::NUMBER_OF_GRAPH_BANDS; ++g)
        LinkToBlock(name, UWORD(0x1021 + g), UWORD(0x1076 + g), SELECTED_MIX, mix, false);
    for (const sRow &row : GEQ_SETTINGS)
        LinkToBlock(name, row.mRack, row.mSurface, SELECTED_MIX, mix, row.mOneWay);
    constexpr UWORD n = 12;
    for (UWORD b = 0; b < n; ++b)
    {
        LinkToBlock(name, UWORD(0x1040 + 3 * n + b), UWORD(0x1096 + b), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(0x1040 + 7 * n + b), UWORD(0x10BA + b), SELECTED_MIX, mix, true);
        LinkToBlock(name, UWORD(0x1040 + 2 * n + b), UWORD(0x10A2 + b), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(0x1040 + n + b), UWORD(0x10AE + b), SELECTED_MIX, mix, false);
        LinkToBlock(name, UWORD(0x1040 + 6 * n + b), UWORD(0x10C6 + b), SELECTED_MIX, mix, false);
    }
    LinkToBlock(name, 0x1004, ChannelSelectorProtocol::PARAM_GEQ_REDRAW, SELECTED_MIX, mix, false, 0);
}

void cChannelSelector::CreateStageBoxMixInsertAssignments(UBYTE mix)
{
    using namespace ChannelSelectorLinksDetail;
    const std::string name = Named("%sInsert, Mix Channel %02d - Intermediate", mix + 1);
    for (const sRow &row : MIX_INSERT)
        LinkToBlock(name, row.mRack, row.mSurface, SELECTED_MIX, mix, row.mOneWay);
}

void cChannelSelector::CreateDCALevelsAndMutesAssignments(UBYTE remove)
{
    const std::string dca = std::string(mPrefix) + DCALevelsAndMutesProtocol::OBJECT_NAME;
    QueueLink(GetName(), ChannelSelectorMap::PAFL_CLEAR_SOURCE, dca, DCALevelsAndMutesProtocol::Clear(mPAFLNumber), 0,
              false, remove);
}

void cChannelSelector::CreateStrondAssignments(int location, UBYTE remove)
{
    for (UBYTE input = 0; input < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT]; ++input)
        if (mRack.mMapper != nullptr &&
            cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, mRack.mMapper->GetActiveInputChannelSource(input)))
            CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, IsInputStereo(input), (input & 1) != 0, remove);
    for (UBYTE mix = 0; mix < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX]; ++mix)
        if (mRack.mMapper != nullptr &&
            cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, mRack.mMapper->GetExternalAudioSourceFromMixNumber(mix)))
            CreateStageBoxPreAmpAssignments(SELECTED_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                            (mix & 1) != 0, remove);
}

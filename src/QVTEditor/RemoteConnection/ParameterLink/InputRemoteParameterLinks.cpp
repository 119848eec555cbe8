/*
 * Builds the links of the input mixer, the input channels' processing, the analogue sockets and
 * the global direct-output settings. The input mixer's links depend on the rack's stereo and mixer
 * configurations, so its class stores copies of both and runs the same routine to make and to
 * remove links. Removal works from the stored copies and therefore has to happen before a Create
 * method replaces them. The other classes are static and queue tables of rows, with the processing
 * class reusing its tables for each channel.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"

#include <cstdio>

// Fills both copies at once, so that a removal requested before any links were made still works
// from a real configuration.
cInputMixerRemoteParameterLink::cInputMixerRemoteParameterLink()
    : mInputStereoConfiguration(GetRackInputStereoConfiguration())
    , mMixerConfiguration(GetRackMixerConfiguration())
{
}

// Refreshes both copies before queueing, so the links match the rack as it is now.
void cInputMixerRemoteParameterLink::CreateInitialInputAndMixerConfigAssignments()
{
    mInputStereoConfiguration = GetRackInputStereoConfiguration();
    mMixerConfiguration = GetRackMixerConfiguration();
    CreateRemoveAssignments(0);
}

// Only the stereo copy is renewed, yet the whole set of mixer links is queued again, not just the
// part that depends on it. The links of the former configuration must already be removed, because
// once the copy is replaced they can no longer be worked out.
void cInputMixerRemoteParameterLink::CreateInputConfigurationDependentAssignments()
{
    mInputStereoConfiguration = GetRackInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

// The counterpart for a new mixer configuration: the stereo copy stays as it was, and the same
// rule about removing first applies.
void cInputMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = GetRackMixerConfiguration();
    CreateRemoveAssignments(0);
}

// Walks channels and buses in the stored configuration and queues one parameter after another.
// Making and removing share this walk, so a removal names the same parameters as the creation,
// provided neither copy has changed in between.
void cInputMixerRemoteParameterLink::CreateRemoveAssignments(unsigned char remove)
{
    sParameterLinkingCommand main;
    main.mSync = 255;
    main.mRemove = remove;
    CreateSourceAndDestForLinkParam(InputMixerProtocol::OBJECT_NAME, main, true);
    // Copied after sync and remove are set so that it inherits both; then it is named for the
    // matrix proxy, a separate object from the input mixer.
    sParameterLinkingCommand matrix = main;
    CreateSourceAndDestForLinkParam(InputToMatrixProxyProtocol::OBJECT_NAME, matrix, true);
    auto queue = [this](sParameterLinkingCommand &command, unsigned parameter) { QueueParameter(command, parameter); };
    namespace In = InputMixerProtocol;
    namespace InMatrix = InputToMatrixProxyProtocol;

    const sMixerConfigurationSettings &m = mMixerConfiguration;
    // A mix type's buses: its first bus and each mix's step.
    auto buses = [&m](eChannelStripType type, unsigned count, unsigned step, auto &&each) {
        // A type without a first mix has no bus number to start from, so it queues nothing.
        if (!m.DoesMixChannelExist(type, 0))
            return;
        const UBYTE first = m.GetBusNumberForMix(type, 0);
        // A stereo mix takes two buses and is linked by its first. With a first bus of 8, a count
        // of 3 and a step of 2, the buses visited are 8, 10 and 12.
        for (unsigned k = 0; k < count; ++k)
            each(UBYTE(first + step * k));
    };
    // With mStereo[2] set, channel 5 is skipped (5 / 2 = 2) and channel 4 carries the pair's
    // links.
    for (unsigned c = 0; c < INPUT_CHANNELS; ++c)
    {
        // A stereo pair is linked through its left channel.
        if ((c & 1) != 0 && mInputStereoConfiguration.mStereo[c / 2] != 0)
            continue;
        for (UWORD block : {In::MAIN_GAIN, In::MAIN_ON, In::MAIN_MONO_ON, In::MAIN_MUTE, In::IMAGE_CONTROL_1,
                            In::IMAGE_CONTROL_2, In::WEDGE, In::IEM, In::SIP_SAFE})
            queue(main, MixerBlocksProtocol::PerChannel(block, int(c)));
        for (unsigned g = 0; g < m.mNumberOfMonoGroups; ++g)
            queue(main, In::GroupOn(int(c), int(g)));
        // Stereo groups are numbered after the mono ones and take two numbers each: with 4 mono
        // groups, the second stereo group (s = 1) is group 6.
        for (unsigned s = 0; s < m.mNumberOfStereoGroups; ++s)
            queue(main, In::GroupOn(int(c), UBYTE(m.mNumberOfMonoGroups + 2 * s)));
        // The order matters, because the count passed to sends takes entries from the front. Pan
        // is last so that 3 leaves it out for mono mixes and 4 includes it for stereo ones.
        const UWORD mixSend[] = {In::SEND_ON, In::SEND_PRE, In::SEND_GAIN, In::SEND_PAN};
        auto sends = [&](unsigned count) {
            // The count is captured by value because it is a parameter of the enclosing lambda and
            // is gone when the returned one runs. The captures by reference outlive it, as it is
            // used within the same pass of the channel loop.
            return [&, count](UBYTE b) {
                for (unsigned i = 0; i < count; ++i)
                    queue(main, MixerBlocksProtocol::PerChannelAndMix(mixSend[i], int(c), b));
            };
        };
        buses(MONO_AUX_CHANNEL, m.mNumberOfMonoAuxes, 1, sends(3));
        buses(STEREO_AUX_CHANNEL, m.mNumberOfStereoAuxes, 2, sends(4));
        buses(MONO_FX_SEND_CHANNEL, m.mNumberOfMonoFXSends, 1, sends(3));
        buses(STEREO_FX_SEND_CHANNEL, m.mNumberOfStereoFXSends, 2, sends(4));
        // Laid out like mixSend, with pan last, but queued on the matrix command.
        const UWORD matrixSend[] = {InMatrix::MATRIX_ON, InMatrix::MATRIX_PRE, InMatrix::MATRIX_GAIN,
                                    InMatrix::MATRIX_PAN};
        buses(MONO_MATRIX_CHANNEL, m.mNumberOfMonoMatrices, 1, [&](UBYTE b) {
            for (unsigned i = 0; i < 3; ++i)
                queue(matrix, MixerBlocksProtocol::PerChannelAndMix(matrixSend[i], int(c), b));
        });
        buses(STEREO_MATRIX_CHANNEL, m.mNumberOfStereoMatrices, 2, [&](UBYTE b) {
            for (unsigned i = 0; i < 4; ++i)
                queue(matrix, MixerBlocksProtocol::PerChannelAndMix(matrixSend[i], int(c), b));
        });
        // Both modes have the LCR mode and divergence; the LFE send and non-LFE level are added
        // for 5.1 alone. Other main mix modes queue none of the four.
        if (m.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND || m.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            queue(main, In::LCRMode(int(c)));
            queue(main, In::Divergence(int(c)));
            if (m.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
            {
                queue(main, In::LFESend(int(c)));
                queue(main, In::NonLFELevel(int(c)));
            }
        }
        for (unsigned k = 0; k < m.mNumberOfPAFLs; ++k)
            queue(main, In::PAFLStateTwin(int(c), int(k)));
        // The number of DCAs is a protocol constant, so these links are made in every
        // configuration.
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
            queue(main, In::InDCAGroup(int(c), int(k)));
    }
}

// Builds the tables once and then goes through the channels, queueing for each the rows before the
// preamp options, the channel's preamp option and the rows after it.
void cInputProcessingRemoteParameterLink::CreateStaticAssignments()
{
    namespace Comp = CompressorProtocol;
    namespace Gate = GateProtocol;
    namespace PEQ = ParametricEQProtocol;
    std::vector<sParameterPair> compressor =
        Same({Comp::P_TYPE, Comp::P_ENABLE, Comp::P_THRESHOLD, Comp::P_KNEE, Comp::P_RATIO, Comp::P_MAKEUP_RANGE,
              Comp::P_MAKEUP, Comp::P_ATTACK, Comp::P_RELEASE});
    // The compressor's parameters are not one unbroken run, so the list is pieced together from
    // single ones and inclusive runs. A new parameter outside those runs has to be added by hand.
    for (UWORD p = Comp::P_ATTACK_STATE; p <= Comp::P_BRUVIK_RELEASE; ++p)
        compressor.push_back({p, p});
    for (UWORD p : {Comp::P_WET, Comp::P_DRY, Comp::P_PARALLEL})
        compressor.push_back({p, p});
    for (UWORD p = Comp::P_LEVEL_AMP_R37; p <= Comp::P_BUS_RATIO; ++p)
        compressor.push_back({p, p});
    // One table for every channel; each pass names its channel's objects.
    auto row = [](const char *name, std::vector<sParameterPair> parameters, UBYTE sync = 1) {
        return sLinkRow{SIDE_RACK, name, std::move(parameters), sync, true, DIRECTION_MASTER, 1, 1};
    };
    // The input PEQ's four bands, the low-pass filter's one, the gate
    // side-chain filter's two.
    const std::vector<sLinkRow> beforePreamp = {
        row(ChannelObjectNames::STEREO_IMAGE, Same({StereoImageProtocol::P_WIDTH, StereoImageProtocol::P_MODE})),
        row(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR,
            Range(DigitalAttenuatorProtocol::P_ATTENUATION, DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION)),
    };
    // Several objects appear twice because sync belongs to the row: the filters' individual bands
    // are queued with 0 and their combined parametric data with 1. Bands are given by their total
    // and a zero-based index, so the input PEQ runs from (4, 0) to (4, 3).
    const std::vector<sLinkRow> afterPreamp = {
        row(ChannelObjectNames::PREAMP_MODEL, Range(PreampModelProtocol::P_MODE, PreampModelProtocol::P_LAST)),
        row(HighPassFilterProtocol::UNIT_NAME, Same({HighPassFilterProtocol::P_BYPASS}), 0),
        row(HighPassFilterProtocol::UNIT_NAME, Same({HighPassFilterProtocol::P_FULL_DATA})),
        row(PEQ::INPUT_LPF_NAME, Same({PEQ::UnitBandParameter(PEQ::FIELD_DATA, 1, 0)}), 0),
        row(PEQ::INPUT_LPF_NAME, Same({PEQ::P_PARAMETRIC_DATA})),
        row(PEQ::GATE_SIDE_CHAIN_NAME,
            Same({PEQ::SideChainBandParameter(PEQ::FIELD_DATA, 2, 0), PEQ::SideChainBandParameter(PEQ::FIELD_DATA, 2, 1)}),
            0),
        row(PEQ::GATE_SIDE_CHAIN_NAME, Same({PEQ::SC_P_PARAMETRIC_DATA})),
        row(ChannelObjectNames::GATE,
            Same({Gate::P_STATUS, Gate::P_ENABLE, Gate::P_THRESHOLD, Gate::P_UPPER_THRESHOLD, Gate::P_LOWER_THRESHOLD,
                  Gate::P_DEPTH, Gate::P_ATTACK, Gate::P_RELEASE_TYPE, Gate::P_RELEASE, Gate::P_TIMING_SELECTION,
                  Gate::P_HOLD})),
        row(PEQ::INPUT_PEQ_NAME, Range(PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 0), PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 3)),
            0),
        row(PEQ::INPUT_PEQ_NAME, Same({PEQ::P_PARAMETRIC_DATA})),
        row(ChannelObjectNames::INPUT_COMPRESSOR, compressor),
        row(ChannelObjectNames::INPUT_COMPRESSOR,
            Same({Comp::SideChainBand(Comp::P_SC_BAND_FULL, 0), Comp::SideChainBand(Comp::P_SC_BAND_FULL, 1)}), 0),
        row(ChannelObjectNames::INPUT_COMPRESSOR, Same({Comp::P_SC_PARAMETRIC})),
        row(ChannelObjectNames::INPUT_INSERT_1, Same({InsertProtocol::P_BYPASS, InsertProtocol::P_LEVEL_MODE})),
        row(ChannelObjectNames::INPUT_INSERT_2, Same({InsertProtocol::P_BYPASS, InsertProtocol::P_LEVEL_MODE})),
        row(ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE, Same({SideChainSelectProtocol::P_SOURCE})),
        row(ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE, Same({SideChainSelectProtocol::P_SOURCE})),
        row(ChannelObjectNames::INPUT_DIRECT_OUTPUT, Same({DirectOutputProtocol::P_TRIM})),
        row(ChannelObjectNames::INPUT_DELAY, Same({DelayProtocol::P_DELAY, DelayProtocol::P_BYPASS})),
        row(ProcessingOrderingProtocol::SELECT_NAME, Same({ProcessingOrderingProtocol::SELECT_P_PEQ_COMP})),
    };
    // The preamp options of all inputs sit on one rack object, so it is named once outside the
    // loop and the channel selects the parameter instead of the object.
    sParameterLinkingCommand preamp;
    preamp.mSync = 1;
    CreateSourceAndDestForLinkParam(PreAmpOptionProtocol::OBJECT_NAME, preamp, true);
    for (int channel = 0; channel < INPUT_CHANNELS; ++channel)
    {
        // The channel number is supplied here and not in the rows, which is what lets the tables
        // be shared. Object names count from one, so channel 0 passes 1.
        QueueRows(beforePreamp, 0, channel + 1);
        QueueParameter(preamp, PreAmpOptionProtocol::P_FIRST_INPUT + unsigned(channel));
        QueueRows(afterPreamp, 0, channel + 1);
    }
}

// The same three socket parameters are linked for every analogue input, surface sockets first and
// then the rack's, in one batch.
void cPreampRemoteParameterLink::CreateStaticAssignments()
{
    const std::vector<sParameterPair> sockets = Same(
        {AnalogueInputProtocol::P_GAIN_WITHOUT_DELTA, AnalogueInputProtocol::P_PHANTOM_POWER, AnalogueInputProtocol::P_PAD});
    // Makes a single row cover the names numbered from 1 to count, for sockets that have just one
    // name format.
    auto numbered = [&sockets](eSide side, const char *name, int count) {
        return sLinkRow{side, name, sockets, 1, true, DIRECTION_MASTER, count, 1};
    };
    std::vector<sLinkRow> rows = {numbered(SIDE_SURFACE, IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, 8),
                                  numbered(SIDE_SURFACE, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, 32)};
    // The ports have several names per number, so they get a row each: number 1 of every port
    // comes before number 2 of any.
    for (int n = 1; n <= PORT_INPUTS; ++n)
        for (const char *name : IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT)
            rows.push_back({SIDE_SURFACE, name, sockets, 1, true, DIRECTION_MASTER, 1, n});
    rows.push_back(numbered(SIDE_RACK, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, 64));
    rows.push_back(numbered(SIDE_RACK, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, 64));
    // The rack's slots are laid out in the same way, one row per name and number.
    for (int n = 1; n <= PORT_INPUTS; ++n)
        for (const char *name : IOObjectNames::RACK_SLOT_ANALOGUE_INPUT)
            rows.push_back({SIDE_RACK, name, sockets, 1, true, DIRECTION_MASTER, 1, n});
    QueueRows(rows);
}

void cDirectOutputRemoteParameterLink::CreateStaticAssignments()
{
    // These settings belong to one rack-wide object, so no numbering is needed; each channel's own
    // direct-output trim is linked by cInputProcessingRemoteParameterLink.
    QueueRows({{SIDE_RACK, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, Range(DirectOutputProtocol::GLOBAL_P_FIRST_SETTING, DirectOutputProtocol::GLOBAL_P_LAST_SETTING)}});
}

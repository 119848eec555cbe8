#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <cstdio>

cInputMixerRemoteParameterLink::cInputMixerRemoteParameterLink()
    : mInputStereoConfiguration(GetRackInputStereoConfiguration())
    , mMixerConfiguration(GetRackMixerConfiguration())
{
}

void cInputMixerRemoteParameterLink::CreateInitialInputAndMixerConfigAssignments()
{
    mInputStereoConfiguration = GetRackInputStereoConfiguration();
    mMixerConfiguration = GetRackMixerConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::CreateInputConfigurationDependentAssignments()
{
    mInputStereoConfiguration = GetRackInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = GetRackMixerConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::CreateRemoveAssignments(unsigned char remove)
{
    sParameterLinkingCommand main;
    main.mSync = 255;
    main.mRemove = remove;
    CreateSourceAndDestForLinkParam(InputMixerProtocol::OBJECT_NAME, main, true);
    sParameterLinkingCommand matrix = main;
    CreateSourceAndDestForLinkParam(InputToMatrixProxyProtocol::OBJECT_NAME, matrix, true);
    auto queue = [this](sParameterLinkingCommand &command, unsigned parameter) { QueueParameter(command, parameter); };
    namespace In = InputMixerProtocol;
    namespace InMatrix = InputToMatrixProxyProtocol;

    const sMixerConfigurationSettings &m = mMixerConfiguration;
    // A mix type's buses: its first bus and each mix's step.
    auto buses = [&m](eChannelStripType type, unsigned count, unsigned step, auto &&each) {
        if (!m.DoesMixChannelExist(type, 0))
            return;
        const UBYTE first = m.GetBusNumberForMix(type, 0);
        for (unsigned k = 0; k < count; ++k)
            each(UBYTE(first + step * k));
    };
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
        for (unsigned s = 0; s < m.mNumberOfStereoGroups; ++s)
            queue(main, In::GroupOn(int(c), UBYTE(m.mNumberOfMonoGroups + 2 * s)));
        const UWORD mixSend[] = {In::SEND_ON, In::SEND_PRE, In::SEND_GAIN, In::SEND_PAN};
        auto sends = [&](unsigned count) {
            return [&, count](UBYTE b) {
                for (unsigned i = 0; i < count; ++i)
                    queue(main, MixerBlocksProtocol::PerChannelAndMix(mixSend[i], int(c), b));
            };
        };
        buses(MONO_AUX_CHANNEL, m.mNumberOfMonoAuxes, 1, sends(3));
        buses(STEREO_AUX_CHANNEL, m.mNumberOfStereoAuxes, 2, sends(4));
        buses(MONO_FX_SEND_CHANNEL, m.mNumberOfMonoFXSends, 1, sends(3));
        buses(STEREO_FX_SEND_CHANNEL, m.mNumberOfStereoFXSends, 2, sends(4));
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
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
            queue(main, In::InDCAGroup(int(c), int(k)));
    }
}

void cInputProcessingRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> compressor = Same({0x1008, 0x1007, 0x1000, 0x1001, 0x1002, 0x1005, 0x1006, 0x1003,
                                                   0x1004});
    for (UWORD p = 0x1009; p <= 0x1017; ++p)
        compressor.push_back({p, p});
    for (UWORD p : {0x1020, 0x1021, 0x1022})
        compressor.push_back({p, p});
    for (UWORD p = 0x1018; p <= 0x101F; ++p)
        compressor.push_back({p, p});
    // One table for every channel; each pass names its channel's objects.
    auto row = [](const char *name, std::vector<sParameterPair> parameters, UBYTE sync = 1) {
        return sLinkRow{SIDE_RACK, name, std::move(parameters), sync, true, DIRECTION_MASTER, 1, 1};
    };
    const std::vector<sLinkRow> beforePreamp = {
        row(ChannelObjectNames::STEREO_IMAGE, Same({0x1000, 0x1001})),
        row(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, Range(0x1000, 0x1003)),
    };
    const std::vector<sLinkRow> afterPreamp = {
        row(ChannelObjectNames::PREAMP_MODEL, Range(0x1000, 0x100A)),
        row(HighPassFilterProtocol::UNIT_NAME, Same({0x1000}), 0),
        row(HighPassFilterProtocol::UNIT_NAME, Same({0x1003})),
        row(ParametricEQProtocol::INPUT_LPF_NAME, Same({0x1003}), 0),
        row(ParametricEQProtocol::INPUT_LPF_NAME, Same({0x1001})),
        row(ParametricEQProtocol::GATE_SIDE_CHAIN_NAME, Same({0x1004, 0x1005}), 0),
        row(ParametricEQProtocol::GATE_SIDE_CHAIN_NAME, Same({0x1003})),
        row(ChannelObjectNames::GATE,
            Same({0x100A, 0x1009, 0x1001, 0x1002, 0x1003, 0x1006, 0x1004, 0x1000, 0x1007, 0x1008, 0x1005})),
        row(ParametricEQProtocol::INPUT_PEQ_NAME, Range(0x1003, 0x1006), 0),
        row(ParametricEQProtocol::INPUT_PEQ_NAME, Same({0x1001})),
        row(ChannelObjectNames::INPUT_COMPRESSOR, compressor),
        row(ChannelObjectNames::INPUT_COMPRESSOR, Same({0x1027, 0x1028}), 0),
        row(ChannelObjectNames::INPUT_COMPRESSOR, Same({0x1026})),
        row(ChannelObjectNames::INPUT_INSERT_1, Same({0x1001, 0x1002})),
        row(ChannelObjectNames::INPUT_INSERT_2, Same({0x1001, 0x1002})),
        row(ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE, Same({0x1000})),
        row(ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE, Same({0x1000})),
        row(ChannelObjectNames::INPUT_DIRECT_OUTPUT, Same({0x1001})),
        row(ChannelObjectNames::INPUT_DELAY, Same({0x1000, 0x1001})),
        row("Processing Ordering Select, Input Channel %02d", Same({0x1000})),
    };
    sParameterLinkingCommand preamp;
    preamp.mSync = 1;
    CreateSourceAndDestForLinkParam(PreAmpOptionProtocol::OBJECT_NAME, preamp, true);
    for (int channel = 0; channel < INPUT_CHANNELS; ++channel)
    {
        QueueRows(beforePreamp, 0, channel + 1);
        QueueParameter(preamp, PreAmpOptionProtocol::P_FIRST_INPUT + unsigned(channel));
        QueueRows(afterPreamp, 0, channel + 1);
    }
}

void cPreampRemoteParameterLink::CreateStaticAssignments()
{
    const std::vector<sParameterPair> sockets = Same({0x1002, 0x1003, 0x1004});
    auto numbered = [&sockets](eSide side, const char *name, int count) {
        return sLinkRow{side, name, sockets, 1, true, DIRECTION_MASTER, count, 1};
    };
    std::vector<sLinkRow> rows = {numbered(SIDE_SURFACE, IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, 8),
                                  numbered(SIDE_SURFACE, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, 32)};
    for (int n = 1; n <= 128; ++n)
        for (const char *name : {IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0],
                                 IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1]})
            rows.push_back({SIDE_SURFACE, name, sockets, 1, true, DIRECTION_MASTER, 1, n});
    rows.push_back(numbered(SIDE_RACK, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, 64));
    rows.push_back(numbered(SIDE_RACK, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, 64));
    for (int n = 1; n <= 128; ++n)
        for (const char *name : {IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0],
                                 IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1],
                                 IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[2]})
            rows.push_back({SIDE_RACK, name, sockets, 1, true, DIRECTION_MASTER, 1, n});
    QueueRows(rows);
}

void cDirectOutputRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, Range(0x1000, 0x1004)}});
}

#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <cstdio>

namespace MixRemoteParameterLinksDetail
{
// The first bus of each kind of mix; a stereo mix takes two buses.
struct sBuses
{
    explicit sBuses(const sMixerConfigurationSettings &c)
        : mMonoFX(UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups))
        , mMonoAux(UBYTE(mMonoFX + c.mNumberOfMonoFXSends))
        , mStereoFX(UBYTE(mMonoAux + c.mNumberOfMonoAuxes))
        , mStereoAux(UBYTE(mStereoFX + 2 * c.mNumberOfStereoFXSends))
        , mMain(UBYTE(mStereoAux + 2 * c.mNumberOfStereoAuxes))
        , mMonoMatrix(UBYTE(mMain + c.GetNumberOfMainMixChannels() + 2 * c.mNumberOfPAFLs))
        , mStereoMatrix(UBYTE(mMonoMatrix + c.mNumberOfMonoMatrices))
    {
    }
    UBYTE mMonoFX, mMonoAux, mStereoFX, mStereoAux, mMain, mMonoMatrix, mStereoMatrix;
};

// A stereo main is reached through its left channel.
std::vector<UBYTE> ActiveMainChannels(const sMixerConfigurationSettings &c)
{
    std::vector<UBYTE> mains;
    for (UBYTE i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i)
        if (!(c.mMainLRStereo && (i == 1 || i == 5)))
            mains.push_back(i);
    return mains;
}

std::vector<UBYTE> Buses(UBYTE first, unsigned count, unsigned step)
{
    std::vector<UBYTE> buses;
    for (unsigned k = 0; k < count; ++k)
        buses.push_back(UBYTE(first + step * k));
    return buses;
}
} // namespace MixRemoteParameterLinksDetail

using namespace MixRemoteParameterLinksDetail;

void cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mConfiguration = GetRackMixerConfiguration();
    CreateMixerConfigurationDependentAssignments(0);
}

void cMixMixerRemoteParameterLink::CreateMixOutputAssignments(unsigned char bus, sParameterLinkingCommand command)
{
    namespace Mix = MixMixerProtocol;
    auto queue = [this, &command](unsigned parameter) { QueueParameter(command, parameter); };
    for (UWORD block :
         {Mix::MIX_GAIN, Mix::MIX_MUTE, Mix::MAIN_ON, Mix::MAIN_MONO_ON, Mix::IMAGE_CONTROL_1, Mix::IMAGE_CONTROL_2})
        queue(MixerBlocksProtocol::PerChannel(block, bus));
    if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND ||
        mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
    {
        queue(Mix::LCRMode(bus));
        queue(Mix::Divergence(bus));
        if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            queue(Mix::LFESend(bus));
            queue(Mix::NonLFELevel(bus));
        }
    }
    for (unsigned i = 0; i < 10; ++i)
        queue(Mix::PAFLStateTwin(bus, int(i)));
    for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
        queue(Mix::InDCAGroup(bus, int(k)));
    for (UWORD block : {Mix::WEDGE, Mix::IEM, Mix::OUTPUT_BALANCE})
        queue(MixerBlocksProtocol::PerChannel(block, bus));
}

void cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(unsigned char remove)
{
    const sMixerConfigurationSettings &c = mConfiguration;
    const sBuses first(c);
    sParameterLinkingCommand command;
    command.mSync = 1;
    command.mRemove = remove;
    CreateSourceAndDestForLinkParam(MixMixerProtocol::OBJECT_NAME, command, true);
    auto queue = [this, &command](unsigned parameter) { QueueParameter(command, parameter); };

    std::vector<UBYTE> groups = Buses(0, c.mNumberOfMonoGroups, 1);
    for (UBYTE b : Buses(c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, 2))
        groups.push_back(b);
    std::vector<UBYTE> auxes = Buses(first.mMonoAux, c.mNumberOfMonoAuxes, 1);
    for (UBYTE b : Buses(first.mStereoAux, c.mNumberOfStereoAuxes, 2))
        auxes.push_back(b);
    std::vector<UBYTE> fxSends = Buses(first.mMonoFX, c.mNumberOfMonoFXSends, 1);
    for (UBYTE b : Buses(first.mStereoFX, c.mNumberOfStereoFXSends, 2))
        fxSends.push_back(b);
    std::vector<UBYTE> mains;
    for (UBYTE i : ActiveMainChannels(c))
        mains.push_back(UBYTE(first.mMain + i));
    std::vector<UBYTE> matrices = Buses(first.mMonoMatrix, c.mNumberOfMonoMatrices, 1);
    for (UBYTE b : Buses(first.mStereoMatrix, c.mNumberOfStereoMatrices, 2))
        matrices.push_back(b);

    for (UBYTE g : groups)
    {
        CreateMixOutputAssignments(g, command);
        queue(MixMixerProtocol::SIPSafe(g));
    }
    for (const std::vector<UBYTE> *outputs : {&auxes, &mains, &matrices})
        for (UBYTE b : *outputs)
            CreateMixOutputAssignments(b, command);
    for (const std::vector<UBYTE> *destinations : {&auxes, &fxSends})
        for (UBYTE d : *destinations)
            for (UBYTE g : groups)
                for (UWORD block : {MixMixerProtocol::SEND_ON, MixMixerProtocol::SEND_PRE, MixMixerProtocol::SEND_GAIN,
                                    MixMixerProtocol::SEND_PAN})
                    queue(MixerBlocksProtocol::PerChannelAndMix(block, g, d));
    std::vector<UBYTE> matrixSources = groups;
    matrixSources.insert(matrixSources.end(), auxes.begin(), auxes.end());
    matrixSources.insert(matrixSources.end(), mains.begin(), mains.end());
    for (UBYTE m : matrices)
        for (UBYTE s : matrixSources)
            for (UWORD block : {MixMixerProtocol::MATRIX_ON, MixMixerProtocol::MATRIX_PRE,
                                MixMixerProtocol::MATRIX_GAIN, MixMixerProtocol::MATRIX_PAN})
                queue(MixerBlocksProtocol::PerChannelAndMix(block, s, m));
}

void cMixProcessingRemoteParameterLink::QueueNamed(const char *format, int index, const char *type,
                                                   const char *side, const std::vector<sLinkRow> &rows)
{
    char name[MAX_FORMATTED_NAME + 1] = {};
    std::snprintf(name, sizeof(name), format, type, index + 1, side);
    std::vector<sLinkRow> named = rows;
    for (sLinkRow &row : named)
        row.mName = name;
    QueueRows(named);
}

void cMixProcessingRemoteParameterLink::CreateDigitalAttenuatorAssignments(int index, const char *type,
                                                                           const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_DIGITAL_ATTENUATOR, index, type, side, {{SIDE_RACK, "", Range(0x1000, 0x1003)}});
}

void cMixProcessingRemoteParameterLink::CreatePEQAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ParametricEQProtocol::MIX_PEQ_NAME, index, type, side,
               {{SIDE_RACK, "", Range(0x1003, 0x1006), 0}, {SIDE_RACK, "", Same({0x1001})}});
}

void cMixProcessingRemoteParameterLink::CreateGEQAssignments(int index, const char *type, const char *side)
{
    std::vector<sParameterPair> unsynced = Range(0x1004, 0x101F);
    for (UWORD p : {0x1000, 0x1002, 0x103E, 0x103D})
        unsynced.push_back({p, p});
    for (UWORD p = 0x103F; p <= 0x104A; ++p)
        unsynced.push_back({p, p});
    QueueNamed(GraphicEQProtocol::UNIT_NAME, index, type, side,
               {{SIDE_RACK, "", unsynced, 0}, {SIDE_RACK, "", Same({0x1001})}});
}

void cMixProcessingRemoteParameterLink::CreateCompressorAssignments(int index, const char *type, const char *side)
{
    std::vector<sParameterPair> synced = Same({0x1008});
    for (UWORD p = 0x1000; p <= 0x1007; ++p)
        synced.push_back({p, p});
    for (UWORD p = 0x1009; p <= 0x1022; ++p)
        synced.push_back({p, p});
    QueueNamed(ChannelObjectNames::MIX_COMPRESSOR, index, type, side,
               {{SIDE_RACK, "", synced}, {SIDE_RACK, "", Same({0x1027, 0x1028}), 0}, {SIDE_RACK, "", Same({0x1026})}});
    QueueNamed(ChannelObjectNames::MIX_COMPRESSOR_SIDE_CHAIN_SOURCE, index, type, side,
               {{SIDE_RACK, "", Same({0x1000})}});
}

void cMixProcessingRemoteParameterLink::CreateDelayAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_DELAY, index, type, side, {{SIDE_RACK, "", Same({0x1000, 0x1001})}});
}

void cMixProcessingRemoteParameterLink::CreateInsertAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_INSERT, index, type, side, {{SIDE_RACK, "", Same({0x1001, 0x1002})}});
}

void cMixProcessingRemoteParameterLink::CreateSendSourceAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::SEND_SOURCE_SELECT, index, type, side, {{SIDE_RACK, "", Same({0x1000})}});
}

void cMixProcessingRemoteParameterLink::CreateProcessingAssignments(int index, const char *type, const char *side)
{
    CreateDigitalAttenuatorAssignments(index, type, side);
    CreatePEQAssignments(index, type, side);
    CreateGEQAssignments(index, type, side);
    CreateCompressorAssignments(index, type, side);
    CreateDelayAssignments(index, type, side);
    CreateInsertAssignments(index, type, side);
}

void cMixProcessingRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    LinkConfiguration(GetRackMixerConfiguration());
}

void cMixProcessingRemoteParameterLink::LinkConfiguration(const sMixerConfigurationSettings &configuration)
{
    mConfiguration = configuration;
    const sMixerConfigurationSettings &c = mConfiguration;
    const char *const none = "";
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
    {
        CreateProcessingAssignments(i, "Mono Group", none);
        CreateSendSourceAssignments(i, "Mono Group", none);
    }
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i)
    {
        CreateProcessingAssignments(i, "Stereo Group", "Left");
        CreateSendSourceAssignments(i, "Stereo Group", "Left");
        CreateSendSourceAssignments(i, "Stereo Group", "Right");
    }
    for (int i = 0; i < c.mNumberOfMonoFXSends; ++i)
        CreateSendSourceAssignments(i, "Mono FX", none);
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
    {
        CreateProcessingAssignments(i, "Mono Aux", none);
        CreateSendSourceAssignments(i, "Mono Aux", none);
    }
    for (int i = 0; i < c.mNumberOfStereoFXSends; ++i)
    {
        CreateSendSourceAssignments(i, "Stereo FX", "Left");
        CreateSendSourceAssignments(i, "Stereo FX", "Right");
    }
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i)
    {
        CreateProcessingAssignments(i, "Stereo Aux", "Left");
        CreateSendSourceAssignments(i, "Stereo Aux", "Left");
        CreateSendSourceAssignments(i, "Stereo Aux", "Right");
    }
    for (int j = 0; j < c.GetNumberOfActiveMainMixChannels(); ++j)
    {
        if (c.mMainLRStereo && (j == 1 || j == 5))
        {
            CreateSendSourceAssignments(j - 1, "Main", "Right");
            continue;
        }
        const char *side = c.mMainLRStereo && (j == 0 || j == 4) ? "Left" : none;
        CreateProcessingAssignments(j, "Main", side);
        CreateSendSourceAssignments(j, "Main", side);
    }
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        CreateProcessingAssignments(i, "Mono Matrix", none);
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i)
        CreateProcessingAssignments(i, "Stereo Matrix", "Left");
}

void cMonitorMixerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MONITOR_MIXER, Range(0x1000, 0x100C)}});
}

void cMonitorManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MONITOR_MANAGER, Same({0x1000, 0x1001})}});
}

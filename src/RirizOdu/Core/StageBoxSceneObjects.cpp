// The objects a rack scene holds, in store order: the per-mix objects of
// the current mixer configuration, the option cards, then the system
// objects. The names are the objects' own protocol names, spelled exactly
// as the objects register them.
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "RirizOdu/Core/RackConfiguration.h"

#include <cstdio>

namespace StageBoxSceneObjectsDetail
{
struct sSystemObject
{
    UWORD mCount;
    const char *mPattern;
    bool mRelativeAllowed;
    bool mIncludeStoredStatus;
};

// A row with count N names the pattern printed with 1 to N; a pattern
// without a number names one object.
const sSystemObject SYSTEM_OBJECTS[cQVTStageBoxSceneManager::NUMBER_OF_SYSTEM_OBJECTS] = {
    {1, FXSendMixerProtocol::OBJECT_NAME, true, true},
    {1, FXReturnMixerProtocol::OBJECT_NAME, true, true},
    {16, "Parametric EQ, FX Return Left %02d", false, false},
    {16, "Parametric EQ, FX Return Right %02d", false, false},
    {1, InputMixerProtocol::OBJECT_NAME, true, true},
    {1, "Global Direct Outputs", false, false},
    {1, "Input Channel Name Colour Manager", false, true},
    {1, "Mono Group Channel Name Colour Manager", false, true},
    {1, "Stereo Group Channel Name Colour Manager", false, true},
    {1, "Mono Aux Channel Name Colour Manager", false, true},
    {1, "Stereo Aux Channel Name Colour Manager", false, true},
    {1, "Mono FX Send Channel Name Colour Manager", false, true},
    {1, "Stereo FX Send Channel Name Colour Manager", false, true},
    {1, "Main Channel Name Colour Manager", false, true},
    {1, "Mono Matrix Channel Name Colour Manager", false, true},
    {1, "Stereo Matrix Channel Name Colour Manager", false, true},
    {1, "FX Return Channel Name Colour Manager", false, true},
    {1, "DCA Channel Name Colour Manager", false, true},
    {1, "Monitor Channel Name Colour Manager", false, true},
    {1, "Channel Mapper", false, true},
    {1, "Output Socket Polarity", false, true},
    {1, "Channel Ganging", false, false},
    {128, "Delay, Input Channel %02d", false, false},
    {128, "Stereo Image Input Channel %02d", false, false},
    {128, "Preamp Model Input Channel %02d", false, false},
    {128, "Digital Attenuator Input Channel %02d", false, false},
    {128, "Highpass Filter Input Channel %02d", false, false},
    {128, "Lowpass Filter Input Channel %02d", false, false},
    {128, "Direct Output, Input Channel %02d", false, false},
    {128, "Gate, Input Channel %02d", false, false},
    {128, "Gate side chain source, Input Channel %02d", false, false},
    {128, "SCF Gate, Input Channel %02d", false, false},
    {128, "Insert 1, Input Channel %02d", false, false},
    {128, "Insert 2, Input Channel %02d", false, false},
    {128, "Parametric EQ, Input Channel %02d", false, false},
    {128, "Compressor, Input Channel %02d", false, false},
    {128, "Compressor side chain source, Input Channel %02d", false, false},
    {1, MixMixerProtocol::OBJECT_NAME, true, true},
    {1, DCALevelsAndMutesProtocol::OBJECT_NAME, true, true},
    {64, "RirizOdu Analogue Input, Number %02d", true, false},
    {64, "RirizOdu Strond Analogue Input, Number %02d", true, false},
    {32, "RirizOdu Strond Digital Input, Number %02d", false, false},
    {32, "RirizOdu Strond Digital Output, Number %02d", false, false},
    {128, "RirizOdu Port B Strond Analogue Input, Slot 1, Number %02d", true, false},
    {64, "RirizOdu Port B Strond Digital Input, Slot 1, Number %02d", false, false},
    {64, "RirizOdu port B Strond Digital Output, Slot 1, Number %02d", false, false},
    {128, "RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d", true, false},
    {64, "RirizOdu Port B Strond Digital Input, Slot 2, Number %02d", false, false},
    {64, "RirizOdu port B Strond Digital Output, Slot 2, Number %02d", false, false},
    {128, "RirizOdu Port B Strond Analogue Input, Slot 3, Number %02d", true, false},
    {64, "RirizOdu Port B Strond Digital Input, Slot 3, Number %02d", false, false},
    {64, "RirizOdu port B Strond Digital Output, Slot 3, Number %02d", false, false},
    {1, "Stagebox Strond NetObject", false, false},
    {1, "Talkback Highpass Filter", false, false},
    {1, "FX Global Tap Tempo", false, false},
    {16, "RirizOdu NR5 Manager %02d", false, false},
    {16, "RirizOdu NR9 Manager %02d", false, false},
    {16, "RirizOdu NR2 Manager %02d", false, false},
    {64, "Dynamics Unit %02d", false, false},
    {20, "Source Select Controller %02d", false, false},
    {1, "AutoMicMixer", false, false},
    {8, "RirizOdu IP GPIO Manager %02d", false, true},
    {1, "RTA Control Manager", false, false},
    {16, "FX Manager %02d", false, false},
};

// The seven processing objects of one side of a mix.
const char *const MIX_PATTERNS[] = {
    "Mix Delay, %s Channel %02d %s",
    "Digital Attenuator, %s Channel %02d %s",
    "Parametric EQ, %s Channel %02d %s",
    "Graphic EQ, %s Channel %02d %s",
    "Compressor, %s Channel %02d %s",
    "Compressor side chain source, %s Channel %02d %s",
    "Insert, %s Channel %02d %s",
};
const char SEND_SOURCE_PATTERN[] = "Send Source Select, %s %02d %s";
const char LEFT[] = "Left";
const char RIGHT[] = "Right";
const char MONO[] = "";

void Append(const cSceneManager::sSceneObjectInfo &info, const char *name, bool relativeAllowed,
            bool includeStoredStatus, std::vector<cSceneManager::sSceneObjectInfo> &objects)
{
    cSceneManager::sSceneObjectInfo entry = info;
    entry.SetObjectName(name);
    entry.mRelativeAllowed = relativeAllowed;
    entry.mIncludeStoredStatus = includeStoredStatus;
    objects.push_back(entry);
}

} // namespace StageBoxSceneObjectsDetail

void cQVTStageBoxSceneManager::CollectSceneObjects(const sSceneObjectInfo &info,
                                                   std::vector<sSceneObjectInfo> &objects) const
{
    AddAllDynamicObjects(info, objects);
    AddAllOptionCardObject(info, objects);
    AddAllSystemObjects(info, objects);
}

void cQVTStageBoxSceneManager::AddAllMix(const sSceneObjectInfo &info, const char *typeName, const char *side,
                                         int number, std::vector<sSceneObjectInfo> &objects) const
{
    char name[64];
    for (const char *pattern : StageBoxSceneObjectsDetail::MIX_PATTERNS)
    {
        snprintf(name, sizeof name, pattern, typeName, number, side);
        StageBoxSceneObjectsDetail::Append(info, name, false, false, objects);
    }
}

void cQVTStageBoxSceneManager::AddSendSource(const sSceneObjectInfo &info, const char *typeName, const char *side,
                                             int number, std::vector<sSceneObjectInfo> &objects) const
{
    char name[64];
    snprintf(name, sizeof name, StageBoxSceneObjectsDetail::SEND_SOURCE_PATTERN, typeName, number, side);
    StageBoxSceneObjectsDetail::Append(info, name, false, false, objects);
}

void cQVTStageBoxSceneManager::AddAllDynamicObjects(const sSceneObjectInfo &info,
                                                    std::vector<sSceneObjectInfo> &objects) const
{
    using namespace StageBoxSceneObjectsDetail;
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    // A mono mix: its processing, then optionally its send source.
    auto mono = [&](const char *type, int n, bool sendSource) {
        AddAllMix(info, type, MONO, n, objects);
        if (sendSource)
            AddSendSource(info, type, MONO, n, objects);
    };
    // A stereo mix: both sides' processing, then optionally both send
    // sources.
    auto stereo = [&](const char *type, int n, bool sendSource) {
        AddAllMix(info, type, LEFT, n, objects);
        AddAllMix(info, type, RIGHT, n, objects);
        if (sendSource)
        {
            AddSendSource(info, type, LEFT, n, objects);
            AddSendSource(info, type, RIGHT, n, objects);
        }
    };
    for (int n = 1; n <= M.mNumberOfMonoGroups; ++n)
        mono("Mono Group", n, true);
    for (int n = 1; n <= M.mNumberOfStereoGroups; ++n)
        stereo("Stereo Group", n, true);
    for (int n = 1; n <= M.mNumberOfMonoFXSends; ++n)
        AddSendSource(info, "Mono FX", MONO, n, objects);
    for (int n = 1; n <= M.mNumberOfMonoAuxes; ++n)
        mono("Mono Aux", n, true);
    for (int n = 1; n <= M.mNumberOfStereoFXSends; ++n)
    {
        AddSendSource(info, "Stereo FX", LEFT, n, objects);
        AddSendSource(info, "Stereo FX", RIGHT, n, objects);
    }
    for (int n = 1; n <= M.mNumberOfStereoAuxes; ++n)
        stereo("Stereo Aux", n, true);
    // With stereo mains, channels 1 and 5 are the pairs whose right sides
    // would be 2 and 6.
    for (int c = 0; c < M.GetNumberOfMainMixChannels(); ++c)
    {
        if (!M.mMainLRStereo)
            mono("Main", c + 1, true);
        else if (c == 0 || c == 4)
            stereo("Main", c + 1, true);
        else if (c == 2 || c == 3)
            mono("Main", c + 1, true);
    }
    for (int n = 1; n <= M.mNumberOfMonoMatrices; ++n)
        mono("Mono Matrix", n, false);
    for (int n = 1; n <= M.mNumberOfStereoMatrices; ++n)
        stereo("Stereo Matrix", n, false);
}

void cQVTStageBoxSceneManager::AddAllOptionCardObject(const sSceneObjectInfo &info,
                                                      std::vector<sSceneObjectInfo> &objects) const
{
    if (!mPortBPlusManager)
        return;
    for (int slot = 1; slot <= cPortBPlusManager::NUMBER_OF_RACK_SLOTS; ++slot)
    {
        const cPortBPlusCard *card = mPortBPlusManager->GetCard(slot);
        const char *name = card ? card->GetSceneObjectName() : nullptr;
        if (name)
            StageBoxSceneObjectsDetail::Append(info, name, false, false, objects);
    }
}

void cQVTStageBoxSceneManager::AddAllSystemObjects(const sSceneObjectInfo &info,
                                                   std::vector<sSceneObjectInfo> &objects) const
{
    using namespace StageBoxSceneObjectsDetail;
    char name[64];
    for (int row = 0; row < mSystemObjectCount && row < NUMBER_OF_SYSTEM_OBJECTS; ++row)
    {
        const sSystemObject &object = SYSTEM_OBJECTS[row];
        for (int n = 1; n <= object.mCount; ++n)
        {
            snprintf(name, sizeof name, object.mPattern, n);
            Append(info, name, object.mRelativeAllowed, object.mIncludeStoredStatus, objects);
        }
    }
}

// The objects a rack scene holds, in store order: the per-mix objects of
// the current mixer configuration, the option cards, then the system
// objects. The names are the objects' own protocol names, spelled exactly
// as the objects register them.
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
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
// One row stands for a whole run of objects that share a pattern and both flags, so a kind of
// object that exists once per input channel still takes a single row.
struct sSystemObject
{
    // This is also the highest number printed: 16 gives the numbers 1 to 16, while 0 would give no
    // object at all.
    UWORD mCount;
    // The pattern serves as a printf format with one int argument. It may use the number or leave
    // it out, since printf ignores surplus arguments, but a pattern that asks for more, or for
    // another type, would be undefined behaviour.
    const char *mPattern;
    // This flag and the next one are copied unchanged into every entry made from the row. Objects
    // that need different flags therefore need separate rows.
    bool mRelativeAllowed;
    bool mIncludeStoredStatus;
};

// A row with count N names the pattern printed with 1 to N; a pattern
// without a number names one object.
const sSystemObject SYSTEM_OBJECTS[cQVTStageBoxSceneManager::NUMBER_OF_SYSTEM_OBJECTS] = {
    {1, FXSendMixerProtocol::OBJECT_NAME, true, true},
    {1, FXReturnMixerProtocol::OBJECT_NAME, true, true},
    {16, ChannelObjectNames::FX_RETURN_LEFT_PEQ, false, false},
    {16, ChannelObjectNames::FX_RETURN_RIGHT_PEQ, false, false},
    {1, InputMixerProtocol::OBJECT_NAME, true, true},
    {1, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, false, false},
    {1, ChannelNameColourProtocol::INPUT_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MONO_GROUP_OBJECT, false, true},
    {1, ChannelNameColourProtocol::STEREO_GROUP_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MONO_AUX_OBJECT, false, true},
    {1, ChannelNameColourProtocol::STEREO_AUX_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, false, true},
    {1, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MAIN_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MONO_MATRIX_OBJECT, false, true},
    {1, ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, false, true},
    {1, ChannelNameColourProtocol::FX_RETURN_OBJECT, false, true},
    {1, ChannelNameColourProtocol::DCA_OBJECT, false, true},
    {1, ChannelNameColourProtocol::MONITOR_OBJECT, false, true},
    {1, ChannelMapperProtocol::OBJECT_NAME, false, true},
    {1, IOObjectNames::RACK_OUTPUT_POLARITY, false, true},
    {1, ChannelGangingProtocol::OBJECT_NAME, false, false},
    {128, ChannelObjectNames::INPUT_DELAY, false, false},
    {128, ChannelObjectNames::STEREO_IMAGE, false, false},
    {128, ChannelObjectNames::PREAMP_MODEL, false, false},
    {128, ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, false, false},
    {128, ChannelObjectNames::HIGHPASS_FILTER, false, false},
    {128, ChannelObjectNames::LOWPASS_FILTER, false, false},
    {128, ChannelObjectNames::INPUT_DIRECT_OUTPUT, false, false},
    {128, ChannelObjectNames::GATE, false, false},
    {128, ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE, false, false},
    {128, ChannelObjectNames::GATE_SIDE_CHAIN_FILTER, false, false},
    {128, ChannelObjectNames::INPUT_INSERT_1, false, false},
    {128, ChannelObjectNames::INPUT_INSERT_2, false, false},
    {128, ChannelObjectNames::INPUT_PEQ, false, false},
    {128, ChannelObjectNames::INPUT_COMPRESSOR, false, false},
    {128, ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE, false, false},
    {1, MixMixerProtocol::OBJECT_NAME, true, true},
    {1, DCALevelsAndMutesProtocol::OBJECT_NAME, true, true},
    {64, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, true, false},
    {64, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, true, false},
    {32, IOObjectNames::RACK_STROND_DIGITAL_INPUT, false, false},
    {32, IOObjectNames::RACK_STROND_DIGITAL_OUTPUT, false, false},
    {128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0], true, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_INPUT[0], false, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[0], false, false},
    {128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1], true, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_INPUT[1], false, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[1], false, false},
    {128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[2], true, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_INPUT[2], false, false},
    {64, IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[2], false, false},
    {1, IOObjectNames::RACK_STROND_LINK, false, false},
    {1, ParametricEQProtocol::TALKBACK_HPF_NAME, false, false},
    {1, FXManagerProtocol::TAP_TEMPO_NAME, false, false},
    {IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE, IPControllerHolderProtocol::RACK_NR5_MANAGER, false, false},
    {IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE, IPControllerHolderProtocol::RACK_NR9_MANAGER, false, false},
    {IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE, IPControllerHolderProtocol::RACK_NR2_MANAGER, false, false},
    {DynamicsUnitProtocol::NUMBER_OF_UNITS, DynamicsUnitProtocol::UNIT_NAME_FORMAT, false, false},
    {SourceSelectorProtocol::NUMBER_OF_CONTROLLERS, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, false, false},
    {1, AutoMicMixerProtocol::RACK_OBJECT_NAME, false, false},
    {IPControllerHolderProtocol::GPIO_SLOTS, IPControllerHolderProtocol::RACK_GPIO_MANAGER, false, true},
    {1, RTAControlProtocol::RACK_RTA_CONTROL_NAME, false, false},
    {FXUnitProtocol::NUMBER_OF_FX_UNITS, FXManagerProtocol::UNIT_NAME, false, false},
};

// The seven processing objects of one side of a mix.
const char *const MIX_PATTERNS[] = {
    ChannelObjectNames::MIX_DELAY,      ChannelObjectNames::MIX_DIGITAL_ATTENUATOR,
    ChannelObjectNames::MIX_PEQ,        ChannelObjectNames::MIX_GEQ,
    ChannelObjectNames::MIX_COMPRESSOR, ChannelObjectNames::MIX_COMPRESSOR_SIDE_CHAIN_SOURCE,
    ChannelObjectNames::MIX_INSERT,
};
// It stands apart from MIX_PATTERNS because the two do not go together everywhere: matrices get no
// send source, and FX sends get nothing else.
const char *const SEND_SOURCE_PATTERN = ChannelObjectNames::SEND_SOURCE_SELECT;
const char LEFT[] = "Left";
const char RIGHT[] = "Right";
// The side of a mono mix is an empty string and not null, because it is printed through the
// pattern like the other two.
const char MONO[] = "";

// The entry starts as a copy of info, so what the caller has set there, such as action and scene
// number, passes on to the object. Just the name and the two flags are replaced, and info stays
// unchanged for the next call.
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

// The entries are appended, and objects is not cleared first, so a caller that wants nothing else
// in the list passes an empty vector. The sequence of the three calls settles where each object
// stands in a scene and must not be changed lightly.
void cQVTStageBoxSceneManager::CollectSceneObjects(const sSceneObjectInfo &info,
                                                   std::vector<sSceneObjectInfo> &objects) const
{
    AddAllDynamicObjects(info, objects);
    AddAllOptionCardObject(info, objects);
    AddAllSystemObjects(info, objects);
}

// Each pattern receives type, number and side in this order, so a new pattern has to take a
// string, an int and a string. Stereo Aux 2 needs two calls, one with Left and one with Right,
// which makes 14 entries.
void cQVTStageBoxSceneManager::AddAllMix(const sSceneObjectInfo &info, const char *typeName, const char *side,
                                         int number, std::vector<sSceneObjectInfo> &objects) const
{
    // There is room for 63 characters and the terminator. snprintf cuts off anything longer, and a
    // shortened name would no longer match the one the object registers.
    char name[64];
    for (const char *pattern : StageBoxSceneObjectsDetail::MIX_PATTERNS)
    {
        snprintf(name, sizeof name, pattern, typeName, number, side);
        StageBoxSceneObjectsDetail::Append(info, name, false, false, objects);
    }
}

// The arguments are those of AddAllMix, but a single entry is added. It is a method of its own so
// that FX sends can have it without the processing objects.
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
    // The list follows the mixer configuration in force at the call, so its length changes with
    // the number of groups, auxes, sends and matrices. A mono mix with a send source comes to 8
    // entries and a stereo one to 16. Without it they come to 7 and 14.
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
    // The type text becomes part of the object name, so its spelling matters. UpdateScenesMixes
    // prints the same texts to find these objects again, and the two have to agree.
    for (int n = 1; n <= M.mNumberOfMonoGroups; ++n)
        mono("Mono Group", n, true);
    for (int n = 1; n <= M.mNumberOfStereoGroups; ++n)
        stereo("Stereo Group", n, true);
    // A mono FX send adds one entry and a stereo one two, as there is no processing to store for
    // them here. They stand between the groups and the auxes, which is part of the order of the
    // list.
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
        // With stereo mains and six channels, channel 1 gives 16 entries, 2 none, 3 and 4 give 8
        // each, 5 gives 16 and 6 none. That makes 48, as many as six mono channels with 8 each.
        // The mono channels keep their own numbers, 3 and 4.
        if (!M.mMainLRStereo)
            mono("Main", c + 1, true);
        else if (c == 0 || c == 4)
            stereo("Main", c + 1, true);
        else if (c == 2 || c == 3)
            mono("Main", c + 1, true);
    }
    // Matrices pass false, so they get their processing entries but no send source.
    for (int n = 1; n <= M.mNumberOfMonoMatrices; ++n)
        mono("Mono Matrix", n, false);
    for (int n = 1; n <= M.mNumberOfStereoMatrices; ++n)
        stereo("Stereo Matrix", n, false);
}

void cQVTStageBoxSceneManager::AddAllOptionCardObject(const sSceneObjectInfo &info,
                                                      std::vector<sSceneObjectInfo> &objects) const
{
    // Without a card manager the list simply has no card entries. The dynamic and system objects
    // are not affected.
    if (!mPortBPlusManager)
        return;
    for (int slot = 1; slot <= cPortBPlusManager::NUMBER_OF_RACK_SLOTS; ++slot)
    {
        // Slots are counted from 1. An empty slot and a card that names no scene object both end
        // up with a null name and add nothing, so the number of entries depends on the cards that
        // are fitted.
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
    // The first limit lets the manager use just the leading rows, and the second keeps the index
    // inside the table. With a count of 4 the list gets 1 + 1 + 16 + 16 = 34 entries. As a smaller
    // count cuts rows off the end, a row inserted further up changes which objects are still
    // included.
    for (int row = 0; row < mSystemObjectCount && row < NUMBER_OF_SYSTEM_OBJECTS; ++row)
    {
        const sSystemObject &object = SYSTEM_OBJECTS[row];
        // A row is finished before the next one begins, so all 128 input delays come before the
        // first stereo image.
        for (int n = 1; n <= object.mCount; ++n)
        {
            // The number is passed for every row, even where the pattern has no place for it. A
            // row with count 1 therefore gives the plain name.
            snprintf(name, sizeof name, object.mPattern, n);
            Append(info, name, object.mRelativeAllowed, object.mIncludeStoredStatus, objects);
        }
    }
}

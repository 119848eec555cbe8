// The rack's manual-scope scene update: the scope arrives as the eight
// filter parts after the scene list; each listed scene then gets one update
// action per object the scope selects, area by area, plus the objects every
// update refreshes (mixers and name-and-colour managers).
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"

#include <cstdio>

namespace StageBoxSceneUpdateDetail
{
using cFilter = cStageBoxSceneSafesOrRecallFilter;

// The objects of an input channel, by the flag that selects them.
struct sInputObjects
{
    // A pointer to member lets one loop test all the flags in turn, so a further object needs a
    // table row and no new code.
    bool sInputSceneSafeRecallFilter::*mFlag;
    // Places that a row does not fill are null through aggregate initialisation, and the loops
    // skip them. A row with a fourth pattern would need a larger array.
    const char *mPatterns[3];
};
// mSourceSelect has no row here, because the source choice of all inputs sits in the one channel
// mapper object. UpdateScenesOthers looks after it.
const sInputObjects INPUT_OBJECTS[] = {
    {&sInputSceneSafeRecallFilter::mDelay, {ChannelObjectNames::INPUT_DELAY}},
    {&sInputSceneSafeRecallFilter::mTrim, {ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR}},
    {&sInputSceneSafeRecallFilter::mStereoImage, {ChannelObjectNames::STEREO_IMAGE}},
    {&sInputSceneSafeRecallFilter::mPreampModel, {ChannelObjectNames::PREAMP_MODEL}},
    {&sInputSceneSafeRecallFilter::mFilters, {ChannelObjectNames::HIGHPASS_FILTER, ChannelObjectNames::LOWPASS_FILTER}},
    {&sInputSceneSafeRecallFilter::mDirectOut, {ChannelObjectNames::INPUT_DIRECT_OUTPUT}},
    {&sInputSceneSafeRecallFilter::mInsertAttributes,
     {ChannelObjectNames::INPUT_INSERT_1, ChannelObjectNames::INPUT_INSERT_2}},
    {&sInputSceneSafeRecallFilter::mPEQ, {ChannelObjectNames::INPUT_PEQ}},
    {&sInputSceneSafeRecallFilter::mGate,
     {ChannelObjectNames::GATE, ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE,
      ChannelObjectNames::GATE_SIDE_CHAIN_FILTER}},
    {&sInputSceneSafeRecallFilter::mCompressor,
     {ChannelObjectNames::INPUT_COMPRESSOR, ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE}},
};

// The objects of one side of a mix, by the flag that selects them.
struct sMixObjects
{
    bool sMixSceneSafeRecallFilter::*mFlag;
    const char *mPatterns[2];
};
// These rows cover the same eight objects that AddAllMix and AddSendSource put into a scene. The
// patterns are printed with type, number and side, in that order.
const sMixObjects MIX_OBJECTS[] = {
    {&sMixSceneSafeRecallFilter::mDelay, {ChannelObjectNames::MIX_DELAY}},
    {&sMixSceneSafeRecallFilter::mExtInTrim, {ChannelObjectNames::MIX_DIGITAL_ATTENUATOR}},
    {&sMixSceneSafeRecallFilter::mPEQ, {ChannelObjectNames::MIX_PEQ}},
    {&sMixSceneSafeRecallFilter::mNEQ, {ChannelObjectNames::MIX_GEQ}},
    {&sMixSceneSafeRecallFilter::mCompressor,
     {ChannelObjectNames::MIX_COMPRESSOR, ChannelObjectNames::MIX_COMPRESSOR_SIDE_CHAIN_SOURCE}},
    {&sMixSceneSafeRecallFilter::mInsertAttributes, {ChannelObjectNames::MIX_INSERT}},
    {&sMixSceneSafeRecallFilter::mSourcePoint, {ChannelObjectNames::SEND_SOURCE_SELECT}},
};

// The managers for inputs, FX sends, FX returns and DCAs are not listed, as each of them is
// updated along with its own area.
const char *const MIX_NAME_COLOUR_MANAGERS[] = {
    ChannelNameColourProtocol::MONO_GROUP_OBJECT,   ChannelNameColourProtocol::STEREO_GROUP_OBJECT,
    ChannelNameColourProtocol::MONO_AUX_OBJECT,     ChannelNameColourProtocol::STEREO_AUX_OBJECT,
    ChannelNameColourProtocol::MAIN_OBJECT,         ChannelNameColourProtocol::MONO_MATRIX_OBJECT,
    ChannelNameColourProtocol::STEREO_MATRIX_OBJECT};

// Preamp flags 64 and up: one block of inputs per link, each with its
// analogue and digital input objects.
struct sPreampBlock
{
    // Index of the first flag of the block in mSockets, counted from 0. The object numbers start
    // again at 1 in every block.
    int mFirst;
    // Number of analogue inputs in the block. A digital object covers two of them, so there are
    // half as many: 64 analogue inputs go with 32 digital objects.
    int mCount;
    const char *mAnalogue;
    const char *mDigital;
};
// The blocks follow each other without a gap: 64 + 64 = 128, 128 + 128 = 256 and 256 + 128 = 384.
// The last one ends with flag 511, so mSockets has to reach at least that far.
const sPreampBlock PREAMP_BLOCKS[] = {
    {64, 64, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, IOObjectNames::RACK_STROND_DIGITAL_INPUT},
    {128, 128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0], IOObjectNames::RACK_SLOT_DIGITAL_INPUT[0]},
    {256, 128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1], IOObjectNames::RACK_SLOT_DIGITAL_INPUT[1]},
    {384, 128, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[2], IOObjectNames::RACK_SLOT_DIGITAL_INPUT[2]},
};

const char LEFT_SIDE[] = "Left";
const char RIGHT_SIDE[] = "Right";
const char NO_SIDE[] = "";
} // namespace StageBoxSceneUpdateDetail

void cQVTStageBoxSceneManager::ApplyManualScopeSceneUpdate(cJTNetMessage &message, int &)
{
    using namespace StageBoxSceneUpdateDetail;
    // The method runs once per message, and these two members tell the scene list from the filter
    // parts. No scene is touched until the last part has arrived.
    if (!mManualUpdateRunning || mSequenceCounter == 0)
    {
        // The scene list; the scope follows in the next eight messages. An
        // update begun again (the counter set back) starts over here.
        mManualUpdateRunning = true;
        mSequenceCounter = 1;
        return;
    }
    // The parts have to come from whoever asked for the update. A part from elsewhere is answered
    // with a failure but leaves the counter alone, so the running sequence can go on.
    if (message.mConnectionId != GetRequesterConnection() || message.mSource != GetRequesterHandle())
    {
        ERR_TRACE("Scene update part from another sender refused");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (mSequenceCounter < StageBoxFilterParts::FIRST_PART ||
        mSequenceCounter > StageBoxFilterParts::MIXER_CONFIGURATION_PART)
        return;
    // The counter serves as the part number, so the parts have to arrive in order. mUploadScene
    // collects them until the filter is complete.
    if (!StageBoxFilterParts::Read(mUploadScene.mRecallFilter, mSequenceCounter, message))
    {
        // A filter with a part missing would select the wrong objects, so the update ends here
        // with the scenes unchanged. Flag and counter go back to their idle values, and the next
        // message is taken as a new scene list.
        ERR_TRACE("Scene update part %d refused, update abandoned", int(mSequenceCounter));
        mManualUpdateRunning = false;
        mSequenceCounter = 0;
        EndSceneUpdate();
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (mSequenceCounter < StageBoxFilterParts::MIXER_CONFIGURATION_PART)
    {
        ++mSequenceCounter;
        return;
    }
    // The sequence is closed before the scenes are worked on, so the next message is read as the
    // start of another update whatever comes of this one.
    mManualUpdateRunning = false;
    mSequenceCounter = 0;
    // The finished scope gets a member of its own, which the area methods below read, so they no
    // longer depend on mUploadScene. The owner is given it before the first scene is worked on.
    mUpdateFilter = mUploadScene.mRecallFilter;
    if (mOwner)
        mOwner->SetUpdateFilters(mUpdateFilter);
    if (!ManualScopeSceneUpdate())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // A scope that selects nothing, or an empty scene list, leaves no action in the queue whose
    // end could close the update, so it is finished here.
    if (GetActionQueueLength() == 0)
        FinishEmptySceneUpdate();
}

bool cQVTStageBoxSceneManager::ManualScopeSceneUpdate()
{
    // The result turns false as soon as one scene is passed over, but the others are still
    // updated. Of three scenes with the second one locked, the first and the third get their
    // actions.
    bool result = true;
    // One record serves all scenes and objects. The action is set once, the scene number once per
    // scene, and the name anew for each object, so no area method may count on the name that an
    // earlier one left behind.
    sSceneObjectInfo record;
    record.mAction = MANUAL_SCENE_UPDATE_ACTION;
    UWORD scene = 0;
    while (TakeNextUpdateScene(scene))
    {
        const cSceneHeader header = CurrentSceneHeader(scene);
        // A locked scene must not change, and a scene without data holds no objects to update.
        if (header.mLocked || !header.mHasData)
        {
            result = false;
            continue;
        }
        record.mSceneNumber = scene;
        UpdateScenesInputs(record);
        UpdateScenesFXs(record);
        UpdateScenesMixes(record);
        UpdateScenesFXSends(record);
        UpdateDCALevelsAndMutes(record);
        UpdateScenesOthers(record);
        UpdateScenesMicPres(record);
        UpdateIPControllers(record, IPControllerHolderProtocol::RACK_MANAGERS);
        UpdateDynamicsProcessors(record);
        UpdateOptionCardObjects(record);
        UpdateGPIOUnitManagers(record, IPControllerHolderProtocol::RACK_MANAGERS);
    }
    return result;
}

void cQVTStageBoxSceneManager::UpdateScenesInputs(sSceneObjectInfo &record)
{
    using namespace StageBoxSceneUpdateDetail;
    const sInputConfigurationSettings &I = RackInputConfiguration();
    // Channels are counted from 1 and flags from 0. If mStereo[1] is set, channel 4 reads index 2,
    // the flags of channel 3, and otherwise its own at index 3. Channel 3 reads index 2 either
    // way. The objects keep their own channel number, so both sides of a pair are updated.
    for (int n = 1; n <= cFilter::NUMBER_OF_INPUTS; ++n)
    {
        // The right channel of a stereo pair follows the left.
        const int index = n % 2 == 0 && I.mStereo[(n - 1) / 2] != 0 ? n - 2 : n - 1;
        const sInputSceneSafeRecallFilter &flags = mUpdateFilter.mInputs[index];
        for (const sInputObjects &objects : INPUT_OBJECTS)
            if (flags.*objects.mFlag)
                for (const char *pattern : objects.mPatterns)
                    if (pattern)
                        UpdateNamed(record, pattern, n, false, false);
    }
    // These two objects each serve all the inputs, so they are updated once per scene, outside the
    // loop and without asking a flag. The number 0 is passed for names that have none.
    UpdateNamed(record, ChannelNameColourProtocol::INPUT_OBJECT, 0, false, true);
    UpdateNamed(record, InputMixerProtocol::OBJECT_NAME, 0, true, true);
}

void cQVTStageBoxSceneManager::UpdateScenesFXs(sSceneObjectInfo &record)
{
    for (int u = 1; u <= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_UNITS; ++u)
    {
        // Both flags are independent of each other. mFXPEQ stands for the left and the right
        // return together, so one flag leads to two updates.
        const sFXSceneSafeRecallFilter &flags = mUpdateFilter.mFXUnits[u - 1];
        if (flags.mUnit)
            UpdateNamed(record, FXManagerProtocol::UNIT_NAME, u, false, false);
        if (flags.mFXPEQ)
        {
            UpdateNamed(record, ChannelObjectNames::FX_RETURN_LEFT_PEQ, u, false, false);
            UpdateNamed(record, ChannelObjectNames::FX_RETURN_RIGHT_PEQ, u, false, false);
        }
    }
    UpdateNamed(record, ChannelNameColourProtocol::FX_RETURN_OBJECT, 0, false, true);
    UpdateNamed(record, FXReturnMixerProtocol::OBJECT_NAME, 0, true, true);
}

// index is the number printed in the object name, while mix is the place of the flags in mMixes.
// They are separate counts and must not be swapped.
void cQVTStageBoxSceneManager::UpdateSceneMix(sSceneObjectInfo &record, const char *typeName, const char *side,
                                              UBYTE index, UBYTE mix)
{
    using namespace StageBoxSceneUpdateDetail;
    // A bus number past the end of the filter has no flags, and reading on would leave the array.
    // Such a mix gets no update.
    if (mix >= cFilter::NUMBER_OF_MIXES)
        return;
    const sMixSceneSafeRecallFilter &flags = mUpdateFilter.mMixes[mix];
    char name[64];
    // A flag leads to one update for each pattern in its row. mCompressor, for example, updates
    // the compressor and its side chain source, and for a stereo mix it does so on both sides.
    for (const sMixObjects &objects : MIX_OBJECTS)
        if (flags.*objects.mFlag)
            for (const char *pattern : objects.mPatterns)
                if (pattern)
                {
                    snprintf(name, sizeof name, pattern, typeName, int(index), side);
                    record.SetObjectName(name);
                    UpdateObjectInScene(record, false, false);
                }
}

void cQVTStageBoxSceneManager::UpdateScenesMixes(sSceneObjectInfo &record)
{
    using namespace StageBoxSceneUpdateDetail;
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    // GetBusNumberForMix is given the mix counted from 0, while the object name counts from 1,
    // hence n - 1 next to n. Both sides of a stereo mix pass on the same bus number and so share
    // one set of flags.
    auto walk = [&](eChannelStripType type, const char *typeName, int count, bool stereo) {
        for (int n = 1; n <= count; ++n)
        {
            const UBYTE mix = M.GetBusNumberForMix(type, UBYTE(n - 1));
            if (stereo)
            {
                UpdateSceneMix(record, typeName, LEFT_SIDE, UBYTE(n), mix);
                UpdateSceneMix(record, typeName, RIGHT_SIDE, UBYTE(n), mix);
            }
            else
                UpdateSceneMix(record, typeName, NO_SIDE, UBYTE(n), mix);
        }
    };
    walk(MONO_GROUP_CHANNEL, "Mono Group", M.mNumberOfMonoGroups, false);
    walk(STEREO_GROUP_CHANNEL, "Stereo Group", M.mNumberOfStereoGroups, true);
    walk(MONO_AUX_CHANNEL, "Mono Aux", M.mNumberOfMonoAuxes, false);
    walk(STEREO_AUX_CHANNEL, "Stereo Aux", M.mNumberOfStereoAuxes, true);
    // The channels are split as in AddAllDynamicObjects, so that the names match the objects a
    // scene holds. With stereo mains and six channels, c = 0 and c = 4 give Main 1 and Main 5 with
    // both sides, c = 2 and c = 3 give Main 3 and Main 4 without a side, and c = 1 and c = 5 give
    // nothing.
    for (int c = 0; c < M.GetNumberOfMainMixChannels(); ++c)
    {
        const UBYTE mix = M.GetBusNumberForMix(MAIN_CHANNEL, UBYTE(c));
        if (M.mMainLRStereo && (c == 0 || c == 4))
        {
            UpdateSceneMix(record, "Main", LEFT_SIDE, UBYTE(c + 1), mix);
            UpdateSceneMix(record, "Main", RIGHT_SIDE, UBYTE(c + 1), mix);
        }
        else if (!M.mMainLRStereo || c == 2 || c == 3)
            UpdateSceneMix(record, "Main", NO_SIDE, UBYTE(c + 1), mix);
    }
    walk(MONO_MATRIX_CHANNEL, "Mono Matrix", M.mNumberOfMonoMatrices, false);
    walk(STEREO_MATRIX_CHANNEL, "Stereo Matrix", M.mNumberOfStereoMatrices, true);
    // Each manager is updated as one object for its kind of mix, so these updates depend neither
    // on the flags nor on how many mixes are configured.
    for (const char *manager : MIX_NAME_COLOUR_MANAGERS)
        UpdateNamed(record, manager, 0, false, true);
    UpdateNamed(record, MixMixerProtocol::OBJECT_NAME, 0, true, true);
}

void cQVTStageBoxSceneManager::UpdateScenesFXSends(sSceneObjectInfo &record)
{
    using namespace StageBoxSceneUpdateDetail;
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    // The mFXSends flags form one list with the mono sends first and the stereo sends after them.
    // With 4 mono and 2 stereo sends, last is 6, s = 5 stands for Stereo FX 1 and s = 6 for Stereo
    // FX 2.
    const int mono = M.mNumberOfMonoFXSends;
    const int last = mono + M.mNumberOfStereoFXSends;
    char name[64];
    // The first limit keeps the index inside the filter, and the second stops at the sends that
    // the mixer really has.
    for (int s = 1; s <= cFilter::NUMBER_OF_FX_SENDS && s <= last; ++s)
    {
        if (!mUpdateFilter.mFXSends[s - 1].mSourcePoint)
            continue;
        const bool stereo = s > mono;
        // A mono send goes through once and a stereo send twice. NO_SIDE is an empty string and
        // not null, so the test below lets it pass and skips just the missing second side.
        for (const char *side : {stereo ? LEFT_SIDE : NO_SIDE, stereo ? RIGHT_SIDE : nullptr})
        {
            if (!side)
                continue;
            snprintf(name, sizeof name, ChannelObjectNames::SEND_SOURCE_SELECT, stereo ? "Stereo FX" : "Mono FX",
                     stereo ? s - mono : s, side);
            record.SetObjectName(name);
            UpdateObjectInScene(record, false, false);
        }
    }
    UpdateNamed(record, FXSendMixerProtocol::OBJECT_NAME, 0, true, true);
    UpdateNamed(record, ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, 0, false, true);
    UpdateNamed(record, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, 0, false, true);
}

void cQVTStageBoxSceneManager::UpdateDCALevelsAndMutes(sSceneObjectInfo &record)
{
    // No scope flag is asked for the DCAs, so both objects are updated in every scene that is
    // worked on.
    UpdateNamed(record, DCALevelsAndMutesProtocol::OBJECT_NAME, 0, true, true);
    UpdateNamed(record, ChannelNameColourProtocol::DCA_OBJECT, 0, false, true);
}

void cQVTStageBoxSceneManager::UpdateScenesOthers(sSceneObjectInfo &record)
{
    const sStageBoxOtherSceneSafeRecallFilter &other = mUpdateFilter.mOther;
    const sInputConfigurationSettings &I = RackInputConfiguration();
    bool sourceSelect = false;
    // One channel mapper object serves all inputs, so a single input with its source choice in
    // scope is enough and the search stops there.
    for (int n = 0; n < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_INPUTS && !sourceSelect; ++n)
    {
        // n counts from 0 here, so the right side of a pair is the odd one: with mStereo[1] set, n
        // = 3 reads the flags at index 2. This is the rule of UpdateScenesInputs, written for
        // numbers that start at 0.
        const int index = n % 2 == 1 && I.mStereo[n / 2] != 0 ? n - 1 : n;
        sourceSelect = mUpdateFilter.mInputs[index].mSourceSelect;
    }
    // The mapper is updated once even if both reasons apply, the source choice of an input and the
    // mapper's own filters.
    if (sourceSelect || other.mChannelMapper.AreAnyFiltersSet())
        UpdateNamed(record, ChannelMapperProtocol::OBJECT_NAME, 0, false, true);
    if (other.mOutputPolarity)
        UpdateNamed(record, IOObjectNames::RACK_OUTPUT_POLARITY, 0, false, false);
    if (other.mGanging)
        UpdateNamed(record, ChannelGangingProtocol::OBJECT_NAME, 0, false, false);
    if (other.mTalkbackHPF)
        UpdateNamed(record, ParametricEQProtocol::TALKBACK_HPF_NAME, 0, false, false);
    if (other.mFXGlobalTap)
        UpdateNamed(record, FXManagerProtocol::TAP_TEMPO_NAME, 0, false, false);
    if (other.mDirectOutputOptions)
        UpdateNamed(record, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, 0, false, false);
    // One flag stands for all 32 digital outputs, as the scope does not tell them apart.
    if (other.mPXOutputSampleRate)
        for (int n = 1; n <= 32; ++n)
            UpdateNamed(record, IOObjectNames::RACK_STROND_DIGITAL_OUTPUT, n, false, false);
    if (other.mVJStereo)
        UpdateNamed(record, IOObjectNames::RACK_STROND_LINK, 0, false, false);
    if (other.mAMM)
        UpdateNamed(record, AutoMicMixerProtocol::RACK_OBJECT_NAME, 0, false, false);
    // Names count from 1 and flags from 0, so selector 1 goes with flag 0 and selector 20 with
    // flag 19.
    for (int n = 1; n <= 20; ++n)
        if (other.mSourceSelector[n - 1])
            UpdateNamed(record, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, n, false, false);
    if (other.mRTAControl)
        UpdateNamed(record, RTAControlProtocol::RACK_RTA_CONTROL_NAME, 0, false, false);
}

void cQVTStageBoxSceneManager::UpdateScenesMicPres(sSceneObjectInfo &record)
{
    using namespace StageBoxSceneUpdateDetail;
    // The first 64 flags belong to the local inputs. They are handled apart from the table because
    // they have no digital objects to go with them.
    for (int n = 1; n <= 64; ++n)
        if (mUpdateFilter.mSockets[n - 1].mPreamp)
            UpdateNamed(record, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n, true, false);
    for (const sPreampBlock &block : PREAMP_BLOCKS)
        for (int n = 1; n <= block.mCount; ++n)
        {
            // Block start and input number together give the flag: in the block that starts at
            // 128, n = 5 reads flag 132. If it is set, analogue input 5 and digital input 3 are
            // updated.
            if (!mUpdateFilter.mSockets[block.mFirst + n - 1].mPreamp)
                continue;
            UpdateNamed(record, block.mAnalogue, n, true, false);
            // Two neighbouring inputs share one digital object, and the flag of the odd one
            // decides for it. If just n = 6 is selected, no digital object is updated. In a block
            // of 128 the last odd number, 127, gives 64, the last digital object.
            if (n % 2 == 1)
                UpdateNamed(record, block.mDigital, (n + 1) / 2, false, false);
        }
}

void cQVTStageBoxSceneManager::UpdateDynamicsProcessors(sSceneObjectInfo &record)
{
    // Each unit has a flag of its own, with unit 1 at index 0.
    for (int n = 1; n <= sDynamicsProcessorsSceneSafeRecallFilter::NUMBER_OF_UNITS; ++n)
        if (mUpdateFilter.mDynamics.mProcessor[n - 1])
            UpdateNamed(record, DynamicsUnitProtocol::UNIT_NAME_FORMAT, n, false, false);
}

void cQVTStageBoxSceneManager::UpdateOptionCardObjects(sSceneObjectInfo &record)
{
    if (!mPortBPlusManager)
        return;
    // The walk matches AddAllOptionCardObject, narrowed down to the slots whose port setup is in
    // scope. Slots count from 1, their flags from 0.
    for (int slot = 1; slot <= cPortBPlusManager::NUMBER_OF_RACK_SLOTS; ++slot)
    {
        if (!mUpdateFilter.mOther.mIOPortSetup[slot - 1])
            continue;
        const cPortBPlusCard *card = mPortBPlusManager->GetCard(slot);
        // The name comes from the card that is in the slot now. A slot that is in scope but empty,
        // or whose card names no scene object, gets no update.
        const char *name = card ? card->GetSceneObjectName() : nullptr;
        if (!name)
            continue;
        record.SetObjectName(name);
        UpdateObjectInScene(record, false, false);
    }
}


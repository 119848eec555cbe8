// The audio core's run-time operations after boot: rebuilding the mix side
// for a new mixer configuration and the input side for a new input stereo
// configuration, spreading recall and update filters to every owner, the
// channel names and colours by strip, the editor's suppression switch and
// the forwarding operations the patch bay calls.
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "RirizOdu/Core/AudioCoreConfigurationListener.h"
#include "RirizOdu/Core/StageBoxMicPreDriver.h"
#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"
#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"

#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/StrondNetObject.h"

#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"
#include "RirizOdu/Core/RoleManager.h"
#include "RirizOdu/Core/SceneSafeManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/AudioObject.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/ChannelMapperOptionCards.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DirectOutput.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/AutoMicMixer.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/RTAControlNetObject/RTAControlDriver.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/MonitorManager.h"
#include "RirizOdu/Core/OutputPolarity.h"
#include "RirizOdu/Core/MonitorManagerDrv.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"
#include "RirizOdu/Core/SourceSelectorController.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace AudioCoreReconfigurationDetail
{
// Flags inside the filter records that the audio core routes itself.
constexpr int INPUT_NAME_COLOUR_FLAG = 485;
constexpr int MIX_NAME_COLOUR_FLAG = 427;
constexpr int MIX_SEND_SOURCE_SELECT_FLAG = 428;
constexpr int FX_SEND_NAME_COLOUR_FLAG = 35;
constexpr int DCA_NAME_COLOUR_FLAG = 2;
constexpr int NUMBER_OF_NAMED_DCAS = ChannelNameColourProtocol::DCA_COUNT;
// SetChannelColour drops a colour above this limit, so the managers are handed only values from 0
// to this one.
constexpr UBYTE HIGHEST_COLOUR = ChannelNameColourProtocol::MAXIMUM_COLOUR;

// Returns a reference, so a caller that keeps it across a change of configuration sees the new
// settings. NewMixerConfiguration takes a copy instead.
const sMixerConfigurationSettings &CurrentConfiguration()
{
    // Static, so that the reference stays valid after the return. It stands in until
    // gZKIdentification exists.
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : blank;
}

// The name and colour managers by strip type, in their creation order.
int NameColourManagerIndex(eChannelStripType type)
{
    // This and the next range turn the enum's order into manager indices, so moving or inserting a
    // strip type in either run changes which manager a strip gets. INPUT_CHANNEL gives 0.
    if (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL)
        return int(type) - int(INPUT_CHANNEL);
    // The second run starts at 8: MONO_MATRIX_CHANNEL gives 8 and the type after it 9. The first
    // run must therefore stay within 0 to 7, or two types would share a manager.
    if (type >= MONO_MATRIX_CHANNEL && type <= DCA_CHANNEL)
        return int(type) - int(MONO_MATRIX_CHANNEL) + 8;
    // Types outside both runs have no manager. Most callers hand the index straight to
    // GetNameColourManager and then test the pointer they get.
    return -1;
}

// The socket areas of the filter's preamp flags: the rack's own preamps,
// the own link's, then 128 for each option-card slot.
constexpr int LOCAL_PREAMP_SOCKETS = 64;
constexpr int RACK_LINK_PREAMP_SOCKETS = 64;
constexpr int FIRST_RACK_LINK_PREAMP_SOCKET = LOCAL_PREAMP_SOCKETS;
constexpr int SLOT_PREAMP_SOCKETS = 128;
// The slot areas start at 64 + 64 = 128, so socket 5 of slot 1 has its record at 128 + 1 * 128 + 5
// = 261.
constexpr int FIRST_SLOT_PREAMP_SOCKET = FIRST_RACK_LINK_PREAMP_SOCKET + RACK_LINK_PREAMP_SOCKETS;
static_assert(FIRST_SLOT_PREAMP_SOCKET + cAudioCoreDM::NUMBER_OF_OPTION_SLOTS * SLOT_PREAMP_SOCKETS ==
                  cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_SOCKETS,
              "the preamp areas fill the filter's sockets");

// A remote preamp and, on an even socket, the digital pair it starts keep
// the socket's flag.
void KeepRemotePreamp(cAnalogueInputDriverBase *preamps, cDigitalInputDriverBase *pairs, UBYTE socket, bool safe)
{
    // Either driver may be null, for a link or slot that has none; the other one still takes the
    // flag.
    if (preamps)
        preamps->SetRecallFilter(socket, safe);
    // Digital inputs are kept by pair: socket 6 sets pair 3, while socket 7 sets no pair. A pair
    // therefore follows the flag of its even socket, whatever the odd one says.
    if (pairs && socket % 2 == 0)
        pairs->SetRecallFilter(UWORD(socket / 2), safe);
}

bool IsSendSourceSelectType(eChannelStripType type)
{
    // A range test on the enum's order with the FX sends cut out of it. Their send points follow
    // the FX send records in FXSendRecallFilterChanged, and a mix record must not overwrite them.
    return type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL && type != MONO_FX_SEND_CHANNEL &&
           type != STEREO_FX_SEND_CHANNEL;
}

// Two entries match when a mix would keep the same identity and shape. The texts are compared by
// content, and of the bus only whether there is one, not its number.
bool SameLayoutEntry(const cAudioCoreDM::sMixLayoutEntry &a, const cAudioCoreDM::sMixLayoutEntry &b)
{
    return std::strcmp(a.mTypeName, b.mTypeName) == 0 && a.mNumberInType == b.mNumberInType &&
           std::strcmp(a.mSideText, b.mSideText) == 0 && a.mStereo == b.mStereo && a.mPlaceholder == b.mPlaceholder &&
           a.mMain == b.mMain && (a.mBus >= 0) == (b.mBus >= 0);
}

// The patch bay's insert calls, served by the audio core's channels.
class cAudioCoreInsertTargets : public cChannelMapperInsertTargets
{
public:
    // Keeps a plain reference, so the core must outlive this object. The core owns it through
    // mInsertTargets and drops it in DisconnectChannelMapperSeams.
    explicit cAudioCoreInsertTargets(cAudioCoreDM &core) : mCore(core) {}
    void AssignInputInsert1(UBYTE channel, bool assigned, bool internal) override
    {
        mCore.AssignInputInsert1(channel, assigned, internal);
    }
    void AssignInputInsert2(UBYTE channel, bool assigned, bool internal) override
    {
        mCore.AssignInputInsert2(channel, assigned, internal);
    }
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override
    {
        mCore.AssignMixInsert(mix, assigned, internal);
    }
    void FXIsInserted(UBYTE fx, bool inserted) override { mCore.FXIsInserted(fx, inserted); }
    void FXHasShortReturn(UBYTE fx, bool shortReturn) override { mCore.FXHasShortReturn(fx, shortReturn); }
    void FXHasShortSend(UBYTE fx, bool shortSend) override { mCore.FXHasShortSend(fx, shortSend); }

private:
    cAudioCoreDM &mCore;
};
} // namespace AudioCoreReconfigurationDetail

// ---------------------------------------------------------------------------
// Mixer configuration

UBYTE cAudioCoreDM::FirstMixToReset(const sMixerConfigurationSettings &old, const sMixerConfigurationSettings &now)
{
    // The counts in bus order, mono groups to stereo matrices; at the first
    // that differs the mixes before it keep their settings. None differing
    // (a change of FX sends, PAFL buses or the main stereo flag alone)
    // resets every mix.
    const int counts[][2] = {
        {old.mNumberOfMonoGroups, now.mNumberOfMonoGroups},
        {2 * old.mNumberOfStereoGroups, 2 * now.mNumberOfStereoGroups},
        {old.mNumberOfMonoAuxes, now.mNumberOfMonoAuxes},
        {2 * old.mNumberOfStereoAuxes, 2 * now.mNumberOfStereoAuxes},
        {old.GetNumberOfMainMixChannels(), now.GetNumberOfMainMixChannels()},
        {old.mNumberOfMonoMatrices, now.mNumberOfMonoMatrices},
        {2 * old.mNumberOfStereoMatrices, 2 * now.mNumberOfStereoMatrices},
    };
    // Stays 0 when the loop below finds no difference, and that is what makes the function answer
    // 0, meaning every mix.
    int first = 0;
    // Mixes counted so far in the groups that are equal in both configurations.
    int before = 0;
    for (const auto &count : counts)
    {
        if (count[0] != count[1])
        {
            // With 4 mono groups in both and stereo groups going from 2 to 3, the rows are 4/4 and
            // 4/6. The result is 4 + min(4, 6) = 8, so the two old stereo groups keep their
            // settings and the new one starts at mix 8.
            first = before + std::min(count[0], count[1]);
            break;
        }
        before += count[0];
    }
    // The counts leave the FX sends and PAFL buses out, though they hold mix
    // numbers too: no mix that moved may keep the settings of the mix that
    // sat there before.
    std::vector<sMixLayoutEntry> oldMixes;
    std::vector<sMixLayoutEntry> newMixes;
    // Needed only because LayOutMixes fills it along with the mixes; nothing here reads it.
    std::vector<sSendSourceSelectEntry> buses;
    LayOutMixes(old, oldMixes, buses);
    LayOutMixes(now, newMixes, buses);
    const size_t count = std::min(oldMixes.size(), newMixes.size());
    // This walk can only lower the answer: it stops at the first mix below the one found above
    // whose layout entry differs. Mixes from there on are reset anyway and need no comparing.
    for (size_t m = 0; m < count && int(m) < first; ++m)
        if (!AudioCoreReconfigurationDetail::SameLayoutEntry(oldMixes[m], newMixes[m]))
            return UBYTE(m);
    // Held to the shorter of the two layouts, so the answer never points past the mixes that both
    // configurations have.
    return UBYTE(std::min<size_t>(size_t(first), count));
}

// Expects the old mix channels to be gone and the store's next free offset to stand at
// mMixStorageMark, as NewMixerConfiguration arranges; the new channels take their places in the
// store from there.
void cAudioCoreDM::CreateAndResetMixChannels(const sMixerConfigurationSettings &old)
{
    // Without gZKIdentification the old settings are compared with themselves, no count differs
    // and every mix is reset.
    const sMixerConfigurationSettings &now = gZKIdentification ? gZKIdentification->GetMixerConfiguration() : old;
    const UBYTE first = FirstMixToReset(old, now);
    TRACE("Mixer configuration: mixes from %d on take their defaults", first);
    CreateMixChannels(first);
    // The rebuilt send source selects take their points back from the store,
    // so from a moved group, aux, FX send or main on (whose bus is its mix
    // number) each starts from the defaults instead of the point of the bus
    // that sat there before.
    if (first >= NUMBER_OF_MIXES)
        return;
    // A first reset mix outside the run from groups to mains, such as a matrix, means that the
    // send source selects before it have not moved, so they keep the points they took from the
    // store.
    const eChannelStripType type = now.GetChannelStripTypeFromMixNumber(first);
    if (type < MONO_GROUP_CHANNEL || type > MAIN_CHANNEL)
        return;
    // Runs to the end of the array rather than to the last configured mix; entries without a
    // select are skipped.
    for (int b = first; b < NUMBER_OF_MIXES; ++b)
        if (mSendSourceSelects[b])
            mSendSourceSelects[b]->Reset();
}

// Must be called once gZKIdentification already holds the new settings, with the previous ones
// passed in. The steps run in a fixed order: mixers first, then the mix channels are torn down and
// rebuilt, then everything that refers to them.
void cAudioCoreDM::NewMixerConfiguration(const sMixerConfigurationSettings &old)
{
    // A copy, so that each step of the rebuild works from the same settings.
    const sMixerConfigurationSettings now =
        gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();

    // 1 to 3: the FPGA mixer and the mixers, PAFL indication and listens.
    if (mFPGAMixer)
        mFPGAMixer->BuildFPGAMixConfig(now);
    if (mInputMixerDriver)
        mInputMixerDriver->NewMixerConfiguration();
    // First of two calls to this unit. Its PAFL assignments are made further down, once the new
    // mix channels exist.
    if (mAutoMicMixer)
        mAutoMicMixer->NewMixConfiguration();
    // The previous settings go along here, unlike for the other mixer drivers, which are only told
    // that something changed.
    if (mMixMixerDriver)
        mMixMixerDriver->NewMixerConfiguration(old);
    // Done after BuildFPGAMixConfig, so the listen channels are attached to the mixer's new
    // configuration and not to the one it replaces.
    if (mFPGAMixer)
        for (int a = 0; a < cFPGAMixer::NUMBER_OF_LISTEN_CHANNELS; ++a)
            mFPGAMixer->AttachFXPAFLChannel(a);
    if (mFXMixerDriver)
        mFXMixerDriver->NewMixerConfiguration();
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->NewMixerConfiguration();
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetAllPAFLActiveLEDS();
    // The monitor sources are cleared while the old mix channels still stand, before any of them
    // is destroyed.
    if (mMonitorManagerDriver && mMonitorManagerDriver->GetMonitorManager())
        mMonitorManagerDriver->GetMonitorManager()->ClearAllMonitorSource();

    // 4 to 6: the mix side again, in the same regions of the store. The
    // patch bay does not reach the mix channels while they are away.
    DestroyMixIntermediates();
    // The intermediates go before the channels and come back after them, so they never exist
    // without the channels they belong to.
    DestroyMixChannels();
    // The mixes sit in the middle of the store, with other objects' data behind them. The end of
    // the store is remembered here so that allocation can go back to it.
    const qint64 nextFree = mStorage.GetNextFreeOffset();
    // Rewinds allocation to where the mixes began, so the rebuilt channels find their old data
    // again. Without it they would claim fresh room at the end and lose the settings that are
    // meant to survive.
    mStorage.SetNextFreeOffset(mMixStorageMark);
    CreateAndResetMixChannels(old);
    // Must follow the rebuild. With the mark at 1000 and the end at 5000, the mixes are laid out
    // again from 1000 and the next new object still starts at 5000; left out, that object would
    // land on data already in use.
    mStorage.SetNextFreeOffset(nextFree);
    CreateMixIntermediates();

    // 7 to 13: everything that depends on the mixes.
    for (const std::unique_ptr<cInputChannel> &input : mInputChannels)
        if (input)
            input->NewMixerConfiguration();
    // The manager is the same as before. Setting it again repeats the setter's work now that the
    // mix channels are new objects.
    if (mStageBoxMIDIManager)
        SetStageBoxMIDIManager(mStageBoxMIDIManager);
    // The global safes and the role filters follow the new mix layout.
    if (mSceneSafeManager)
        mSceneSafeManager->NewMixerConfiguration();
    if (mRoleManager)
        mRoleManager->NewMixerConfiguration();
    // The selectors take their preamp links off the old mixes before the
    // patch bay takes the new configuration, and link the new ones after.
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart1();
    // The mix gangs link again to the rebuilt mix channels.
    if (cChannelGangingMaster *ganging = GetChannelGanging())
        ganging->NewMixerConfiguration();
    if (mFollowPanSettings)
        mFollowPanSettings->NewMixerConfiguration();
    // Second half of the automatic mixer's change, placed after the rebuild of the mix channels.
    if (mAutoMicMixer)
        mAutoMicMixer->CreatePAFLAssignments();
    // Has to stay between the two calls to the channel selectors: they let go of the old mixes
    // before it and link to the new ones after it.
    if (cChannelMapper *mapper = GetChannelMapper())
        mapper->NewMixerConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart2();
    // After the patch bay, so the analysers' inputs take the new layout.
    if (mRTAControlDriver)
        mRTAControlDriver->NewMixerConfiguration();
    if (mDynamicsManager)
        mDynamicsManager->NewMixerConfiguration();
    if (mIPControllerHolder)
        mIPControllerHolder->MixerConfigurationChanging();
    // The list holds the controllers by a base type, so the cast picks out the source selectors;
    // an empty entry gives null and is skipped too.
    for (const tObject &controller : mSourceSelectControllers)
        if (auto *selector = dynamic_cast<cSourceSelectorController *>(controller.get()))
            selector->NewMixerConfiguration(now);
    // Told last, when the new mix side is complete. The pointer leads to the caller's settings and
    // is good only as long as the caller keeps them.
    if (mConfigurationListener)
        mConfigurationListener->NewMixerConfiguration(&old);
}

// ---------------------------------------------------------------------------
// Input stereo configuration

void cAudioCoreDM::SetInputStereoPairings(bool reconfiguring)
{
    // Pair k is inputs 2k and 2k + 1, so pair 5 sets inputs 10 and 11. Both sides get the same
    // mode, and a side without a channel is skipped without affecting the other.
    for (int k = 0; k < NUMBER_OF_INPUTS / 2; ++k)
        for (int side = 0; side < 2; ++side)
            if (mInputChannels[2 * k + side])
                mInputChannels[2 * k + side]->SetStereoMode(IsInputPairStereo(k), reconfiguring);
}

// As with the mixer configuration, gZKIdentification must already hold the new settings. The
// channels are kept here, not rebuilt; only their intermediates, links and modes change.
void cAudioCoreDM::NewInputStereoConfiguration(const sInputConfigurationSettings &old)
{
    constexpr int PAIRS = NUMBER_OF_INPUTS / 2;
    // Reads the previous settings throughout, while IsInputPairStereo answers for the new ones
    // after the copy below. Step 7 finds the changed pairs by comparing the two.
    auto wasStereo = [&](int k) { return old.mStereo[k] != 0; };

    // 1 to 5: the input intermediates and stereo links for the new pairs.
    DestroyInputIntermediates();
    // Takes the links off every pair that was stereo, even one that stays so. The pairs come from
    // the old settings, because the links were made for those; pair 3 is named by its left input,
    // 6.
    for (int k = 0; k < PAIRS; ++k)
        if (wasStereo(k))
        {
            LinkInputDattens(UBYTE(2 * k), LINK_REMOVE);
            LinkProcessingOrderingSelects(UBYTE(2 * k), LINK_REMOVE);
        }
    // Everything after this line sees the new pairs. The size is that of the core's own array, so
    // the settings' array must have the same layout and at least that length. Without
    // gZKIdentification the core keeps its present pairs.
    if (gZKIdentification)
        memcpy(mInputStereo, gZKIdentification->GetInputConfiguration().mStereo, sizeof(mInputStereo));
    // Input gangs lose the right-hand members of new pairs.
    if (cChannelGangingMaster *ganging = GetChannelGanging())
        ganging->NewInputStereoConfiguration();
    // Comes after the copy, since it reads the new pairs, and before the intermediates are made,
    // so that these find the channels in their new mode.
    SetInputStereoPairings(true);
    CreateInputIntermediates();

    // 6: everything that follows the pairs.
    if (mInputMixerDriver)
        mInputMixerDriver->NewInputStereoConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewInputStereoConfiguration();
    if (cChannelMapper *mapper = GetChannelMapper())
        mapper->NewInputStereoConfiguration();
    if (mRTAControlDriver)
        mRTAControlDriver->NewInputStereoConfiguration();
    // Goes over all inputs and not only the pairs that changed. A channel's direct output is told
    // right after the channel itself.
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        if (mInputChannels[n])
        {
            mInputChannels[n]->NewInputStereoConfiguration();
            if (cDirectOutputDriver *direct = GetDirectOutputDriver(n))
                direct->NewInputStereoConfiguration();
        }
    if (mAutoMicMixer && gZKIdentification)
        mAutoMicMixer->NewInputStereoConfiguration(gZKIdentification->GetInputConfiguration());
    // The mix channels stay as they are here but hear of the new input pairs too.
    for (const std::unique_ptr<cMixChannel> &mix : mMixChannels)
        if (mix)
            mix->NewInputStereoConfiguration();
    if (mMonitorManagerDriver && mMonitorManagerDriver->GetMonitorManager())
        mMonitorManagerDriver->GetMonitorManager()->ClearAllMonitorSource();

    // 7 and 8: the right channel of a pair is heard only while mono; a pair
    // that became stereo starts from defaults on both sides.
    for (int k = 0; k < PAIRS; ++k)
    {
        // Both channels of a pair are needed for what follows; a pair with one missing is left out
        // altogether.
        cInputChannel *left = mInputChannels[2 * k].get();
        cInputChannel *right = mInputChannels[2 * k + 1].get();
        if (!left || !right)
            continue;
        // For inputs 4 and 5 going from mono to stereo this is true: the right side is silenced
        // and both are reset. Going back to mono it is also true, but then the right side may only
        // inform again, and both keep their settings.
        const bool changed = wasStereo(k) != IsInputPairStereo(k);
        // Stands before the resets below, so a right channel that has just become half of a pair
        // does not announce its defaults to its listeners.
        if (changed)
            right->SetAudioObjectsAllowInformOtherObjects(!IsInputPairStereo(k));
        // Called for unchanged pairs as well, with the flag telling the channel whether its own
        // pair is one that changed.
        left->UpdateSidecChainSources(changed);
        right->UpdateSidecChainSources(changed);
        if (changed && IsInputPairStereo(k))
        {
            left->Reset();
            right->Reset();
            if (auto *options = dynamic_cast<cPreAmpOptionManager *>(mPreAmpOptionManager.get()))
                options->ResetStereoPair(UBYTE(2 * k));
        }
    }
    // 9.
    if (mDynamicsManager)
        mDynamicsManager->NewInputStereoConfiguration();
    // Falls back to an empty set of settings, so the selectors still get their call when there is
    // no gZKIdentification.
    const sInputConfigurationSettings now =
        gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
    for (const tObject &controller : mSourceSelectControllers)
        if (auto *selector = dynamic_cast<cSourceSelectorController *>(controller.get()))
            selector->NewInputStereoConfiguration(now);
    if (mIPControllerHolder)
        mIPControllerHolder->InputConfigurationChanged();
    // Last again, so the listener finds the input side finished when it is told.
    if (mConfigurationListener)
        mConfigurationListener->NewInputStereoConfiguration(&old);
}

// ---------------------------------------------------------------------------
// Recall and update filters

void cAudioCoreDM::SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId)
{
    using namespace AudioCoreReconfigurationDetail;
    // The rack's global safes, the scene's filter and, for a restricted
    // role, the role's filter. The mixers and the DCA object read the
    // combined filter where they keep it.
    if (mSceneSafeManager)
    {
        *mCombinedRecallFilter = mSceneSafeManager->GetFilter();
        // Filters only add up: a flag set in any of the sources stays set, so a scene or role
        // cannot lift a global safe. The argument must not be the combined filter itself, since
        // the line above would overwrite it before it is read here.
        mCombinedRecallFilter->Or(filter);
    }
    else
        *mCombinedRecallFilter = filter;
    // Role 0 adds nothing, and neither does a role for which the role manager has no filter.
    if (roleId != 0 && mRoleManager)
        if (cSceneSafeManager *role = mRoleManager->GetRoleSceneSafeManager(roleId))
            mCombinedRecallFilter->Or(role->GetFilter());
    // Another name for the member, not a copy, so the units below get exactly what the mixers and
    // the DCA object read.
    const cStageBoxSceneSafesOrRecallFilter &combined = *mCombinedRecallFilter;

    // Inputs, one record per mono input or stereo pair.
    for (int n = 0; n < NUMBER_OF_INPUTS;)
    {
        // Only the left input's record is used for a stereo pair; InputRecallFilterChanged spreads
        // it over both sides. With pair 0 stereo and pair 1 mono the loop calls it for 0, 2 and 3.
        InputRecallFilterChanged(UBYTE(n), combined.mInputs[n]);
        n += IsInputPairStereo(n / 2) && n % 2 == 0 ? 2 : 1;
    }
    // FX units with their return EQs, then the FX sends by their records.
    for (int fx = 0; fx < NUMBER_OF_FX; ++fx)
    {
        FXRecallFilterChanged(UBYTE(fx), combined.mFXUnits[fx]);
        // The same index has two meanings here: above it is an FX unit, in this line a send
        // record, counted through the mono sends first and the stereo ones after them.
        FXSendRecallFilterChanged(UBYTE(fx), combined.mFXSends[fx]);
    }
    // FX returns: two records each, the first names the return.
    if (cNameColourManager *returns = GetNameColourManager(NameColourManagerIndex(FX_RETURN_CHANNEL)))
        for (int r = 0; r < NUMBER_OF_FX; ++r)
            returns->SetChannelRecallFilter(UBYTE(r), combined.mFXReturns[2 * r].IsSet(INPUT_NAME_COLOUR_FLAG));
    const sMixerConfigurationSettings &configuration = AudioCoreReconfigurationDetail::CurrentConfiguration();
    // Mixes, one record per mono mix or stereo pair; FX sends have theirs.
    for (int m = 0; m < NUMBER_OF_MIXES;)
    {
        // FX sends were served from their own records above, so they are passed over here, as are
        // FX returns; a mix record for them would replace the name flag just set.
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(UBYTE(m));
        const bool stereo = configuration.IsMixChannelStereo(UBYTE(m)) && m % 2 == 0;
        if (type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL && type != FX_RETURN_CHANNEL)
            MixRecallFilterChanged(UBYTE(m), combined.mMixes[m]);
        m += stereo ? 2 : 1;
    }
    if (cNameColourManager *dcas = GetNameColourManager(NameColourManagerIndex(DCA_CHANNEL)))
        for (int d = 0; d < NUMBER_OF_NAMED_DCAS; ++d)
            dcas->SetChannelRecallFilter(UBYTE(d), combined.mDCAs[d].IsSet(DCA_NAME_COLOUR_FLAG));
    OtherRecallFilterChanged(combined.mOther);
    // Preamps by socket area: the rack's own, the own link's, then each
    // option-card slot's.
    for (int s = 0; s < LOCAL_PREAMP_SOCKETS; ++s)
        IORecallFilterChanged(UBYTE(s), combined.mSockets[s]);
    for (int s = 0; s < RACK_LINK_PREAMP_SOCKETS; ++s)
        StrondIORecallFilterChanged(UBYTE(s), combined.mSockets[FIRST_RACK_LINK_PREAMP_SOCKET + s]);
    // The inner number is the socket within its slot, and the slot's offset is added only to find
    // the record. The drivers are therefore asked for sockets 0 to 127 whichever slot it is.
    for (int slot = 0; slot < NUMBER_OF_OPTION_SLOTS; ++slot)
        for (int s = 0; s < SLOT_PREAMP_SOCKETS; ++s)
            PortBPlusStrondIORecallFilterChanged(
                UBYTE(slot), UBYTE(s), combined.mSockets[FIRST_SLOT_PREAMP_SOCKET + slot * SLOT_PREAMP_SOCKETS + s]);
    if (mIPControllerHolder)
        mIPControllerHolder->SetRecallFilter(combined.mIPControllers);
    if (mDynamicsManager)
        mDynamicsManager->SetRecallFilter(combined.mDynamics);
}

void cAudioCoreDM::IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter &record)
{
    // Sockets from 64 up belong to the links and are ignored here.
    if (socket < AudioCoreReconfigurationDetail::LOCAL_PREAMP_SOCKETS && mMicPreDriver)
        mMicPreDriver->SetRecallFilter(socket, record.mPreamp);
}

void cAudioCoreDM::StrondIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter &record)
{
    // Slot -1 asks for the drivers of the rack's own link; option cards are numbered from 0.
    if (socket < AudioCoreReconfigurationDetail::RACK_LINK_PREAMP_SOCKETS)
        AudioCoreReconfigurationDetail::KeepRemotePreamp(GetStrondAnalogueInputDriver(-1),
                                                         GetStrondDigitalInputDriver(-1), socket, record.mPreamp);
}

void cAudioCoreDM::PortBPlusStrondIORecallFilterChanged(UBYTE slot, UBYTE socket,
                                                        const sIOSceneSafeRecallFilter &record)
{
    // Makes no range check of its own on the slot or socket; SetRecallFilters stays within both
    // limits.
    AudioCoreReconfigurationDetail::KeepRemotePreamp(GetStrondAnalogueInputDriver(slot),
                                                     GetStrondDigitalInputDriver(slot), socket, record.mPreamp);
}

void cAudioCoreDM::FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter &record)
{
    if (fx >= NUMBER_OF_FX)
        return;
    // The unit takes its flag even when its return EQs are missing.
    if (mFXManagers[fx])
        mFXManagers[fx]->SetRecallFilter(record.mUnit);
    // The two halves of a return's EQ are safe together or not at all.
    if (mFXReturnLeftEQ[fx] && mFXReturnRightEQ[fx])
    {
        mFXReturnLeftEQ[fx]->SetRecallFilter(record.mFXPEQ);
        mFXReturnRightEQ[fx]->SetRecallFilter(record.mFXPEQ);
    }
}

// Works out from the configuration which send a record belongs to. With 2 mono and 2 stereo sends,
// records 0 and 1 are the mono ones and record 3 is stereo send 1.
void cAudioCoreDM::FXSendRecallFilterChanged(UBYTE fxSend, const sFXSendSceneSafeRecallFilter &record)
{
    using namespace AudioCoreReconfigurationDetail;
    const sMixerConfigurationSettings &configuration = CurrentConfiguration();
    const int mono = configuration.mNumberOfMonoFXSends;
    const int stereo = configuration.mNumberOfStereoFXSends;
    const bool named = record.IsSet(FX_SEND_NAME_COLOUR_FLAG);
    // A select's bus is the send's mix number, so the configuration gives the first bus and a
    // stereo send covers the next one as well. The upper limit keeps a pair at the end inside the
    // array.
    auto keepSendPoint = [&](eChannelStripType type, int number, int buses) {
        const int bus = configuration.GetNumberOfMixChannel(type, UBYTE(number));
        for (int b = bus; b < bus + buses && b < NUMBER_OF_MIXES; ++b)
            if (auto *select = dynamic_cast<cAudioObject *>(GetSendSourceSelect(b)))
                select->SetRecallFilter(record.mSourcePoint);
    };
    // A record past the last configured send falls through to the final branch: it has no send
    // point to keep, but its name flag is still handed to the mono sends' manager under the same
    // number.
    if (fxSend < mono)
    {
        keepSendPoint(MONO_FX_SEND_CHANNEL, fxSend, 1);
        if (cNameColourManager *names = GetNameColourManager(NameColourManagerIndex(MONO_FX_SEND_CHANNEL)))
            names->SetChannelRecallFilter(fxSend, named);
    }
    else if (fxSend - mono < stereo)
    {
        keepSendPoint(STEREO_FX_SEND_CHANNEL, fxSend - mono, 2);
        if (cNameColourManager *names = GetNameColourManager(NameColourManagerIndex(STEREO_FX_SEND_CHANNEL)))
            names->SetChannelRecallFilter(UBYTE(fxSend - mono), named);
    }
    else if (cNameColourManager *names = GetNameColourManager(NameColourManagerIndex(MONO_FX_SEND_CHANNEL)))
        names->SetChannelRecallFilter(fxSend, named);
}

void cAudioCoreDM::InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter &record)
{
    using namespace AudioCoreReconfigurationDetail;
    // An even input of a stereo pair stands for both sides, so input 4 reaches 4 and 5. An odd
    // input reaches only itself, even when its pair is stereo.
    const int last = input % 2 == 0 && IsInputPairStereo(input / 2) ? input + 1 : input;
    for (int n = input; n <= last && n < NUMBER_OF_INPUTS; ++n)
    {
        // The name and source select flags below are set whether or not the input has a channel.
        if (mInputChannels[n])
            mInputChannels[n]->RecallFilterChanged(record);
        if (cNameColourManager *names = GetNameColourManager(NameColourManagerIndex(INPUT_CHANNEL)))
            names->SetChannelRecallFilter(UBYTE(n), record.IsSet(INPUT_NAME_COLOUR_FLAG));
        if (cChannelMapper *mapper = GetChannelMapper())
            mapper->SetInputRecallFilter(UBYTE(n), record.mSourceSelect);
    }
}

void cAudioCoreDM::MixRecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter &record)
{
    using namespace AudioCoreReconfigurationDetail;
    if (mix >= NUMBER_OF_MIXES)
        return;
    const sMixerConfigurationSettings &configuration = AudioCoreReconfigurationDetail::CurrentConfiguration();
    // Only the even half of a stereo mix stands for the pair; called with an odd number, the
    // function touches just that mix.
    const bool pair = mix % 2 == 0 && configuration.IsMixChannelStereo(mix) && mix + 1 < NUMBER_OF_MIXES;
    for (int m = mix; m <= (pair ? mix + 1 : mix); ++m)
        if (mMixChannels[m])
            mMixChannels[m]->RecallFilterChanged(record);
    // Names are kept by strip and not by mix, so the flag is set once for a pair, under the
    // strip's number within its type rather than the mix number.
    const sChannelStripKey key = configuration.GetChannelStripKeyFromMixNumber(mix);
    UBYTE channel = 0;
    if (cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(key, channel)))
        names->SetChannelRecallFilter(channel, record.IsSet(MIX_NAME_COLOUR_FLAG));
    // The layout can be shorter than the full range of mixes, so its size is checked before it is
    // indexed.
    if (!IsSendSourceSelectType(key.mChannelStripType) || mix >= mMixLayout.size())
        return;
    // A mix without a bus has a negative number here, and the test inside the loop's condition
    // then keeps the loop from running at all.
    const int bus = mMixLayout[mix].mBus;
    for (int b = bus; bus >= 0 && b <= (pair ? bus + 1 : bus) && b < NUMBER_OF_MIXES; ++b)
        if (auto *select = dynamic_cast<cAudioObject *>(mSendSourceSelects[b].get()))
            select->SetRecallFilter(record.IsSet(MIX_SEND_SOURCE_SELECT_FLAG));
}

void cAudioCoreDM::OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter &record)
{
    if (cChannelMapper *mapper = GetChannelMapper())
    {
        // Starts from what the patch bay holds now and replaces only the flags, so anything else
        // in its filter is kept.
        sChannelMapperRecallFilter bays = mapper->GetRecallFilter();
        // The copy below goes by the size of the record's run of flags; this stops the build if
        // the two sides ever differ in length.
        static_assert(sizeof bays.mFlags == sizeof record.mChannelMapper, "the patch bay keeps the record's flags");
        SceneSafeFlagRuns::Write(&record.mChannelMapper, int(sizeof record.mChannelMapper), bays.mFlags);
        mapper->SetRecallFilter(bays);
    }
    if (auto *polarity = dynamic_cast<cOutputPolarity *>(mOutputPolarity.get()))
        polarity->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::OUTPUT_POLARITY));
    if (mTalkbackHPFDriver)
        mTalkbackHPFDriver->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::TALKBACK_HPF));
    if (cDirectOutputGlobal *global = GetDirectOutputGlobal())
        global->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::GLOBAL_DIRECT_OUTPUTS));
    if (cChannelGangingMaster *ganging = GetChannelGanging())
        ganging->SetSceneSafe(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::CHANNEL_GANGING));
    if (mFXGlobalTapTempo)
        mFXGlobalTapTempo->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::FX_TAP_TEMPO));
    // The own links' stereo links.
    if (cStrondNetObject *link = mRackLinkDriver ? mRackLinkDriver->GetNetObject() : nullptr)
        link->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::RACK_LINK));
    if (mRackLinkDigitalOutputs)
        mRackLinkDigitalOutputs->SetAllRecallFilters(
            record.IsSet(sStageBoxOtherSceneSafeRecallFilter::RACK_LINK_DIGITAL_OUTPUTS));
    if (mRTAControlDriver)
        mRTAControlDriver->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::RTA));
    if (mAutoMicMixer)
        mAutoMicMixer->SetRecallFilter(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::AUTO_MIC_MIXER));
    // Each controller has a flag of its own, counted on from the first: controller 2 reads the
    // flag two after it. The option-card slots below work the same way.
    for (int c = 0; c < NUMBER_OF_SOURCE_SELECT_CONTROLLERS; ++c)
        if (auto *selector = dynamic_cast<cSourceSelectorController *>(mSourceSelectControllers[c].get()))
            selector->SetSceneSafe(record.IsSet(sStageBoxOtherSceneSafeRecallFilter::FIRST_SOURCE_SELECT_CONTROLLER + c));
    if (mOptionCardManager)
        for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
            mOptionCardManager->SetRecallFilter(
                UBYTE(s), record.IsSet(sStageBoxOtherSceneSafeRecallFilter::FIRST_OPTION_CARD_SLOT + s));
}

void cAudioCoreDM::SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter &filter)
{
    using namespace AudioCoreReconfigurationDetail;
    // Clears what an earlier scene left behind, since the loops below do not visit every channel
    // of every manager.
    for (int m = 0; m < NUMBER_OF_NAME_COLOUR_MANAGERS; ++m)
        if (mNameColourManagers[m])
            mNameColourManagers[m]->ResetUpdateFilters();

    if (cNameColourManager *inputs = GetNameColourManager(NameColourManagerIndex(INPUT_CHANNEL)))
        for (int n = 0; n < NUMBER_OF_INPUTS;)
        {
            // Sets only the left side of a stereo pair; the right keeps the state that the reset
            // gave it. The recall filter differs in this, being set on both sides.
            inputs->SetSceneUpdateFilter(UBYTE(n), filter.mInputs[n].IsSet(INPUT_NAME_COLOUR_FLAG));
            n += IsInputPairStereo(n / 2) && n % 2 == 0 ? 2 : 1;
        }
    // Each return has two records, so return 3 reads record 6.
    if (cNameColourManager *returns = GetNameColourManager(NameColourManagerIndex(FX_RETURN_CHANNEL)))
        for (int r = 0; r < NUMBER_OF_FX; ++r)
            returns->SetSceneUpdateFilter(UBYTE(r), filter.mFXReturns[2 * r].IsSet(INPUT_NAME_COLOUR_FLAG));

    const sMixerConfigurationSettings &configuration = AudioCoreReconfigurationDetail::CurrentConfiguration();
    const int mixes = configuration.GetNumberOfMixes();
    // Ends at the last configured mix, as numbers beyond it have no strip to name.
    for (int m = 0; m < mixes && m < NUMBER_OF_MIXES;)
    {
        const sChannelStripKey key = configuration.GetChannelStripKeyFromMixNumber(UBYTE(m));
        const bool stereo = configuration.IsMixChannelStereo(UBYTE(m));
        const eChannelStripType type = key.mChannelStripType;
        if (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL)
        {
            // Mono sends come first in the records, as in FXSendRecallFilterChanged: with 2 mono
            // sends, stereo send 1 reads record 3. The manager below still gets the number within
            // the type, here 1.
            const int record = type == MONO_FX_SEND_CHANNEL
                                   ? key.mChannelStripNumber
                                   : key.mChannelStripNumber + configuration.mNumberOfMonoFXSends;
            // There is one record for each FX unit, so a send numbered beyond them gets no flag
            // and stays reset.
            if (record < NUMBER_OF_FX)
                if (cNameColourManager *names = GetNameColourManager(NameColourManagerIndex(type)))
                    names->SetSceneUpdateFilter(key.mChannelStripNumber,
                                                filter.mFXSends[record].IsSet(FX_SEND_NAME_COLOUR_FLAG));
        }
        else if (type != NO_CHANNEL_STRIP && !(type >= MONO_WEDGE_CHANNEL && type <= MIDI_STRIP_CHANNEL))
        {
            // Filled in by NameColourManagerForStrip. A strip that reaches this branch but has no
            // manager is traced, and the walk goes on with the next mix.
            UBYTE channel = 0;
            cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(key, channel));
            if (names)
                names->SetSceneUpdateFilter(channel, filter.mMixes[m].IsSet(MIX_NAME_COLOUR_FLAG));
            else
                ERR_TRACE("Unhandeled sChannelStripKey %d %d", int(type), key.mChannelStripNumber);
        }
        m += stereo ? 2 : 1;
    }
    if (cNameColourManager *dcas = GetNameColourManager(NameColourManagerIndex(DCA_CHANNEL)))
        for (int d = 0; d < NUMBER_OF_NAMED_DCAS; ++d)
            dcas->SetSceneUpdateFilter(UBYTE(d), filter.mDCAs[d].IsSet(DCA_NAME_COLOUR_FLAG));
}

// ---------------------------------------------------------------------------
// Channel names and colours

int cAudioCoreDM::NameColourManagerForStrip(const sChannelStripKey &key, UBYTE &channel) const
{
    // Set before any check, so the caller's variable is filled even when the answer is -1.
    channel = key.mChannelStripNumber;
    const int index = AudioCoreReconfigurationDetail::NameColourManagerIndex(key.mChannelStripType);
    if (index < 0)
        return -1;
    // Only DCAs are checked against a count here, because fewer of them have names than a strip
    // number can express; for the other types the number is passed on unchecked.
    if (key.mChannelStripType == DCA_CHANNEL && channel >= AudioCoreReconfigurationDetail::NUMBER_OF_NAMED_DCAS)
        return -1;
    return index;
}

const char *cAudioCoreDM::GetChannelName(const sChannelStripKey &key) const
{
    sChannelStripKey asked = key;
    // The right half of a stereo main answers with the left half's name.
    const sMixerConfigurationSettings &configuration = AudioCoreReconfigurationDetail::CurrentConfiguration();
    // Main strips 0 and 1, and 4 and 5, are the halves meant here: asked for 5, the function
    // answers with the name of 4. SetChannelName does no such mapping and writes to the strip it
    // is given.
    if (key.mChannelStripType == MAIN_CHANNEL && configuration.mMainLRStereo &&
        (key.mChannelStripNumber == 1 || key.mChannelStripNumber == 5))
        asked.mChannelStripNumber = UBYTE(key.mChannelStripNumber - 1);
    UBYTE channel = 0;
    const cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(asked, channel));
    // Null means that the strip has no manager, so callers must test the result before using it as
    // text.
    return names ? names->GetChannelName(channel) : nullptr;
}

void cAudioCoreDM::SetChannelName(const sChannelStripKey &key, const char *name)
{
    UBYTE channel = 0;
    // A strip without a manager is passed over silently, and the caller gets no sign of it.
    if (cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(key, channel)))
        names->SetChannelName(channel, name);
}

UBYTE cAudioCoreDM::GetChannelColour(const sChannelStripKey &key) const
{
    UBYTE channel = 0;
    const cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(key, channel));
    // Colour 0 is also the answer for a strip without a manager, so the result alone does not tell
    // the two cases apart.
    return names ? names->GetChannelColour(channel) : 0;
}

void cAudioCoreDM::SetChannelColour(const sChannelStripKey &key, UBYTE colour)
{
    // A colour out of range leaves the old one in place; it is not cut down to the highest.
    if (colour > AudioCoreReconfigurationDetail::HIGHEST_COLOUR)
        return;
    UBYTE channel = 0;
    if (cNameColourManager *names = GetNameColourManager(NameColourManagerForStrip(key, channel)))
        names->SetChannelColour(channel, colour);
}

// ---------------------------------------------------------------------------
// The editor's switch and the forwarding operations

void cAudioCoreDM::SetSuppressEditorLocalDependencies(bool suppress, bool sennheiserFlag)
{
    // Held until the function returns, so the switch reaches all the units under one lock and not
    // a few at a time.
    cSyscallPollLocker lock;
    mSuppressEditorLocalDependencies = suppress;
    if (mFollowPanSettings)
        mFollowPanSettings->SetSuppressEditorLocalDependencies(suppress);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetSuppressEditorLocalDependencies(suppress);
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->SetSuppressEditorLocalDependencies(suppress);
    if (mRTAControlDriver)
        mRTAControlDriver->SetEditorSuppressionActive(suppress);
    // The editor's own links stand in for the gangs' while it suppresses.
    if (cChannelGangingMaster *ganging = GetChannelGanging())
        ganging->SetPreventGangLinking(suppress);
    // While suppressed the console's controller managers talk to the units.
    if (mIPControllerHolder)
        mIPControllerHolder->SetLocalDeviceLinking(!suppress);
    // The second argument matters to this manager alone; the other units only learn whether
    // suppression is on.
    if (mSennheiserManager)
        mSennheiserManager->SetSuppressSennheiserUpdates(suppress, sennheiserFlag);
}

void cAudioCoreDM::AssignInputInsert1(UBYTE input, bool assigned, bool internalReturn)
{
    // The patch bay's call arrives here through cAudioCoreInsertTargets. An input without a
    // channel is ignored, so the patch bay need not know which ones exist; the other insert calls
    // below do the same.
    if (cInputChannel *channel = GetInputChannel(input))
        channel->AssignInsert1(assigned, internalReturn);
}

void cAudioCoreDM::AssignInputInsert2(UBYTE input, bool assigned, bool internalReturn)
{
    if (cInputChannel *channel = GetInputChannel(input))
        channel->AssignInsert2(assigned, internalReturn);
}

void cAudioCoreDM::AssignMixInsert(UBYTE mix, bool assigned, bool internalReturn)
{
    if (cMixChannel *channel = GetMixChannel(mix))
        channel->AssignInsert(assigned, internalReturn);
}

void cAudioCoreDM::MuteExternalInput(UBYTE mix, SWORD gain)
{
    if (cMixChannel *channel = GetMixChannel(mix))
        channel->MuteExternalInput(gain);
}

void cAudioCoreDM::UnMuteExternalInput(UBYTE mix)
{
    if (cMixChannel *channel = GetMixChannel(mix))
        channel->UnMuteExternalInput();
}

void cAudioCoreDM::FXHasShortReturn(UBYTE fx, bool shortReturn)
{
    // The FX number is passed on as it came, without a range check here.
    if (mFXMixerDriver)
        mFXMixerDriver->TurnOnShortReturn(fx, shortReturn);
}

void cAudioCoreDM::FXHasShortSend(UBYTE fx, bool shortSend)
{
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->TurnOnShortSend(fx, shortSend);
}

// Joins the patch bay to the core in three steps: it hands over the targets, brings the FX state
// up to date, then lets the patch bay assign the inserts. The FX mixer drivers should exist by
// then, as the short return and send calls are dropped without them.
void cAudioCoreDM::ConnectChannelMapperSeams()
{
    mInsertTargets = std::make_unique<AudioCoreReconfigurationDetail::cAudioCoreInsertTargets>(*this);
    if (cChannelMapper *mapper = GetChannelMapper())
    {
        // The patch bay gets a bare pointer while the core keeps ownership, which is why
        // DisconnectChannelMapperSeams has to take it back.
        mapper->SetInsertTargets(mInsertTargets.get());
        if (mOptionCardManager)
        {
            // Refers to the option card manager, so it is made only when there is one; otherwise
            // the patch bay is given no option cards.
            mOptionCardsSeam = std::make_unique<cRackChannelMapperOptionCards>(*mOptionCardManager);
            mapper->SetOptionCards(mOptionCardsSeam.get());
        }
        // Repeats the patch bay's present state for every FX unit, since changes made before the
        // targets were set did not reach the core through them.
        for (int fx = 0; fx < NUMBER_OF_FX; ++fx)
        {
            FXIsInserted(UBYTE(fx), mapper->IsFXInserted(fx));
            FXHasShortReturn(UBYTE(fx), mapper->IsFXShortReturn(fx));
            FXHasShortSend(UBYTE(fx), mapper->IsFXShortSend(fx));
        }
        // Needs the targets set above, because the assignments go out through them to the input
        // and mix channels.
        mapper->SetInsertAssignments();
    }
}

void cAudioCoreDM::DisconnectChannelMapperSeams()
{
    if (cChannelMapper *mapper = GetChannelMapper())
    {
        // The patch bay's pointers are cleared before the objects behind them are destroyed below;
        // the other way round it would hold dangling pointers for a time.
        mapper->SetInsertTargets(nullptr);
        mapper->SetOptionCards(nullptr);
    }
    // Done even without a patch bay, since ConnectChannelMapperSeams makes the targets before it
    // looks for one.
    mInsertTargets.reset();
    mOptionCardsSeam.reset();
}

cDirectOutputGlobal *cAudioCoreDM::GetDirectOutputGlobal() const
{
    // An unchecked cast, so mDirectOutputGlobal may hold nothing but a cDirectOutputGlobal; an
    // empty pointer stays null.
    return static_cast<cDirectOutputGlobal *>(mDirectOutputGlobal.get());
}

cDirectOutputDriver *cAudioCoreDM::GetDirectOutputDriver(int input) const
{
    const cInputChannel *channel = GetInputChannel(input);
    // Null when the input has no channel, and otherwise whatever the channel answers;
    // NewInputStereoConfiguration tests the result before using it.
    return channel ? channel->GetDirectOutputDriver() : nullptr;
}

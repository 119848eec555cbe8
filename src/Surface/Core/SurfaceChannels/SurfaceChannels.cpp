/*
 * Owns the surface's strip controls, builds them from the mixer configuration and passes
 * surface-wide events on to them. The channel strips sit in mSlots, a flat array divided into
 * groups; mAllStrips and mMixStrips are plain pointers to strips owned elsewhere, so they must be
 * emptied whenever the strips are deleted. A new configuration deletes all channel strips and
 * builds them again, with the selected mix and PAFL number carried over. The MIDI strips and the
 * unused strip do not depend on the configuration: they live from constructor to destructor and
 * stay outside mAllStrips.
 */
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SurfaceChannels/StripChannels.h"
#include "Surface/Core/SurfaceChannels/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"
#include "Surface/Core/SurfaceChannels/StripMonitorChannel.h"
#include "Surface/Core/SurfaceChannels/StripUnusedChannel.h"

#include <cstdio>

namespace SurfaceChannelsDetail
{
constexpr int INPUTS = 128;
constexpr const char *MIX_FORMAT = "Surface Strip, Mix Channel %s %02d";
bool IsFXSend(eChannelStripType type) { return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL; }
} // namespace SurfaceChannelsDetail

// Indexed by eSlotGroup, so the order must follow that enum. The counts add up to 494, the size of
// mSlots.
const int cSurfaceChannels::SLOT_COUNTS[SLOT_GROUP_COUNT] = {128, 16, 16, 16, 24, 64, 32, 64, 32, 6, 64, 32};

// Adds up the counts of the groups before this one: group 1 starts at 128 and group 2 at 144.
// SLOT_GROUP_COUNT itself is a valid argument and gives the total.
int cSurfaceChannels::SlotBase(eSlotGroup group)
{
    int base = 0;
    for (int g = 0; g < group; ++g)
        base += SLOT_COUNTS[g];
    return base;
}

int cSurfaceChannels::TotalSlots() { return SlotBase(SLOT_GROUP_COUNT); }

// Makes just the strips that need no configuration; the channel strips wait for
// InitialEnquiryComplete.
cSurfaceChannels::cSurfaceChannels(tConfigurationSource configuration, UBYTE paflNumber)
    : mConfiguration(std::move(configuration)), mSlots(size_t(TotalSlots())), mPAFLNumber(paflNumber)
{
    // The reserved sizes merely save reallocations; both lists may grow beyond them.
    mAllStrips.reserve(282);
    mMixStrips.reserve(80);
    // A new name of the selected mix is the MCA strips' bottom text.
    mNameChanged = [this](const sStripConfig &strip) {
        // Prepare gives this one hook to all kinds of strips, so a name counts only if its strip
        // matches the selected type and first number.
        if (strip.mType == mSelectedMixType && strip.mNumber == mSelectedMix[0])
            CurrentMixNameChanged();
    };
    mUnused = MakeNetObject<cStripUnusedChannel>();
    // The unused strip does not go through Prepare, so it gets no services, colour query or name
    // hook here.
    mUnused->SetMixerConfiguration(&mBuilt.mMixer);
    CreateMIDIStrips();
}

// The strips were given pointers to mServices, mBuilt and the hooks, so they are deleted here
// while those members still exist, whatever the order of declaration.
cSurfaceChannels::~cSurfaceChannels()
{
    DestroyChannels();
    mMIDIStrips.clear();
    mUnused.reset();
}

void cSurfaceChannels::CreateMIDIStrips()
{
    char name[OBJECT_PATH_SIZE];
    mMIDIStrips.clear();
    for (int k = 0; k < NUMBER_OF_MIDI_STRIPS; ++k)
    {
        // The object name counts from 1, the strip's own number from 0.
        std::snprintf(name, sizeof name, MIDIStripProtocol::STRIP_OBJECT_FORMAT, k + 1);
        mMIDIStrips.push_back(MakeNetObject<cStripMIDIController>(name, UBYTE(k)));
        Prepare(mMIDIStrips.back().get());
    }
}

// Builds once only. mCreated stays set when the strips are destroyed, so a repeated enquiry during
// a show recall does not build them early.
void cSurfaceChannels::InitialEnquiryComplete()
{
    if (!mCreated)
        CreateChannels();
}

// Null when the slot has no strip. The index is not checked here: callers keep it below the
// group's count, since a larger one would land in the next group.
cChannelStripControl *cSurfaceChannels::Slot(eSlotGroup group, int index) const
{
    return mSlots[size_t(SlotBase(group) + index)].get();
}

// Creates the strip class that fits config.mType in its slot, which owns it, and returns a plain
// pointer. `parameters` is used only for a type without a case of its own; the other classes are
// not passed it.
cChannelStripControl *cSurfaceChannels::Make(eSlotGroup group, int index, const char *name, UWORD parameters,
                                             sStripConfig config)
{
    auto &slot = mSlots[size_t(SlotBase(group) + index)];
    switch (config.mType)
    {
    case INPUT_CHANNEL:
        // Two neighbouring inputs share one entry: numbers 4 and 5 both read pair 2.
        slot = MakeNetObject<cStripInputChannel>(name, config, mBuilt.mStereoInputPairs[size_t(config.mNumber / 2)],
                                                 &mBuilt.mMixer, &mServices);
        break;
    case FX_RETURN_CHANNEL:
        slot = MakeNetObject<cStripFXReturnChannel>(name, config, &mBuilt.mMixer, &mServices);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        slot = MakeNetObject<cStripGroupChannel>(name, config, &mBuilt.mMixer, &mServices);
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        slot = MakeNetObject<cStripAuxChannel>(name, config, &mBuilt.mMixer, &mServices);
        break;
    case MAIN_CHANNEL: slot = MakeNetObject<cStripMainChannel>(name, config, &mBuilt.mMixer, &mServices); break;
    // A DCA strip is given this object in place of the mixer configuration, which it gets from
    // Prepare below.
    case DCA_CHANNEL: slot = MakeNetObject<cStripDCAChannel>(name, config, this, &mServices); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        slot = MakeNetObject<cStripMatrixChannel>(name, config, &mBuilt.mMixer, &mServices);
        break;
    default: slot = MakeNetObject<cChannelStripControl>(name, parameters, config); break;
    }
    if (config.mType == INPUT_CHANNEL)
        slot->SetStereo(mBuilt.mStereoInputPairs[size_t(config.mNumber / 2)]);
    slot->SetFollowPanQuery(&mFollowPan);
    Prepare(slot.get());
    return slot.get();
}

// With a null `kind` the format must take the number alone, otherwise a word and then the number.
// The strip's own number is the slot index, counted from 0, while `number` appears in the object
// name only. The strip is also added to mMixStrips.
void cSurfaceChannels::MakeMixStrip(eSlotGroup group, int index, const char *format, const char *kind, int number,
                                    eChannelStripType type)
{
    char name[OBJECT_PATH_SIZE];
    if (kind != nullptr)
        std::snprintf(name, sizeof name, format, kind, number);
    else
        std::snprintf(name, sizeof name, format, number);
    mMixStrips.push_back(Make(group, index, name, 0, sStripConfig{type, UBYTE(index)}));
}

// Needs empty slots and lists, so DestroyChannels comes first on a rebuild. Mix strips are
// appended, and a second call on its own would leave pointers to replaced strips in mMixStrips.
void cSurfaceChannels::CreateChannels()
{
    using namespace SurfaceChannelsDetail;
    const sSurfaceChannelsConfiguration configuration =
        mConfiguration ? mConfiguration() : sSurfaceChannelsConfiguration();
    const sMixerConfigurationSettings &mixer = configuration.mMixer;
    char name[OBJECT_PATH_SIZE];
    mCreated = true;
    // Assigned before the first strip is made, because Make reads the stereo pairs from mBuilt and
    // hands out the address of its mixer settings. That address stays the same across rebuilds.
    mBuilt = configuration;

    for (int a = 0; a < INPUTS;)
    {
        std::snprintf(name, sizeof name, "Surface Strip, Input Channel %02d", a + 1);
        Make(SLOT_INPUTS, a, name, cStripInputChannel::PARAMETERS, sStripConfig{INPUT_CHANNEL, UBYTE(a)});
        // A stereo pair has one strip, in its even slot, and the odd slot stays empty. With pair 1
        // stereo, slot 2 is filled, slot 3 is null and the loop goes on at 4.
        a += configuration.mStereoInputPairs[size_t(a / 2)] ? 2 : 1;
    }
    // The configured count is capped at the group's slots, so that a larger one cannot run into
    // the next group. The other mix loops do the same.
    for (int i = 0; i < mixer.mNumberOfMonoFXSends && i < SLOT_COUNTS[SLOT_MONO_FX_SENDS]; ++i)
        MakeMixStrip(SLOT_MONO_FX_SENDS, i, "Surface Strip, FX Send Mono Channel %02d", nullptr, i + 1,
                     MONO_FX_SEND_CHANNEL);
    for (int i = 0; i < mixer.mNumberOfStereoFXSends && i < SLOT_COUNTS[SLOT_STEREO_FX_SENDS]; ++i)
        MakeMixStrip(SLOT_STEREO_FX_SENDS, i, "Surface Strip, FX Send Stereo Channel %02d", nullptr, i + 1,
                     STEREO_FX_SEND_CHANNEL);
    // Inputs, the FX sends, then the FX returns, then the other mixes.
    for (int i = 0; i < SLOT_COUNTS[SLOT_FX_RETURNS]; ++i)
    {
        std::snprintf(name, sizeof name, "Surface Strip, FX Return Channel %02d", i + 1);
        Make(SLOT_FX_RETURNS, i, name, cStripFXReturnChannel::PARAMETERS, sStripConfig{FX_RETURN_CHANNEL, UBYTE(i)});
    }
    struct sMixKind
    {
        eSlotGroup mGroup;
        const char *mWord;
        UBYTE mCount;
        eChannelStripType mType;
    };
    const sMixKind busKinds[] = {
        {SLOT_MONO_GROUPS, "Mono Group", mixer.mNumberOfMonoGroups, MONO_GROUP_CHANNEL},
        {SLOT_STEREO_GROUPS, "Stereo Group", mixer.mNumberOfStereoGroups, STEREO_GROUP_CHANNEL},
        {SLOT_MONO_AUXES, "Mono Aux", mixer.mNumberOfMonoAuxes, MONO_AUX_CHANNEL},
        {SLOT_STEREO_AUXES, "Stereo Aux", mixer.mNumberOfStereoAuxes, STEREO_AUX_CHANNEL},
    };
    for (const sMixKind &kind : busKinds)
        for (int j = 0; j < kind.mCount && j < SLOT_COUNTS[kind.mGroup]; ++j)
            MakeMixStrip(kind.mGroup, j, MIX_FORMAT, kind.mWord, j + 1, kind.mType);

    // Mains by main mix mode; the stereo-main flag drops the second of each pair.
    const int mode = mixer.mMainMixMode;
    const bool stereoMain = mixer.mMainLRStereo;
    auto main = [&](int index) { MakeMixStrip(SLOT_MAINS, index, MIX_FORMAT, "Main", index + 1, MAIN_CHANNEL); };
    // Mode 0 has no mains. A dropped main leaves a gap and the later ones keep their index: mode 5
    // makes 0 to 5, or 0, 2, 3 and 4 with a stereo main; mode 2 makes 0 to 2, or 0 and 2.
    if (mode != 0)
    {
        main(0);
        if (!stereoMain)
            main(1);
        if (mode == 2 || mode == 3 || mode == 4 || mode == 6)
            main(2);
        else if (mode == 5)
        {
            main(2);
            main(3);
            main(4);
            if (!stereoMain)
                main(5);
        }
    }
    const sMixKind matrixKinds[] = {
        {SLOT_MONO_MATRICES, "Mono Matrix", mixer.mNumberOfMonoMatrices, MONO_MATRIX_CHANNEL},
        {SLOT_STEREO_MATRICES, "Stereo Matrix", mixer.mNumberOfStereoMatrices, STEREO_MATRIX_CHANNEL},
    };
    for (const sMixKind &kind : matrixKinds)
        for (int j = 0; j < kind.mCount && j < SLOT_COUNTS[kind.mGroup]; ++j)
            MakeMixStrip(kind.mGroup, j, MIX_FORMAT, kind.mWord, j + 1, kind.mType);
    for (int j = 0; j < SLOT_COUNTS[SLOT_DCAS]; ++j)
    {
        std::snprintf(name, sizeof name, SurfaceObjectNames::DCA_STRIP_FORMAT, j + 1);
        Make(SLOT_DCAS, j, name, cChannelStripControl::DCA_PARAMETERS, sStripConfig{DCA_CHANNEL, UBYTE(j)});
    }
    std::snprintf(name, sizeof name, MIX_FORMAT, "Mono Wedge", 1);
    // The two monitor strips have members of their own instead of slots, so Make is not used and
    // Prepare is called for them below.
    mWedge = MakeNetObject<cStripMonitorChannel>(name, sStripConfig{MONO_WEDGE_CHANNEL, 0}, &mServices);
    std::snprintf(name, sizeof name, MIX_FORMAT, "Stereo IEM", 1);
    mIEM = MakeNetObject<cStripMonitorChannel>(name, sStripConfig{STEREO_IEM_CHANNEL, 0}, &mServices);
    Prepare(mWedge.get());
    Prepare(mIEM.get());
    // The loops below reach the strips through mAllStrips, so it is filled first. They then give
    // the new strips the mix selection and PAFL number that outlived the old ones.
    RePopulateAllChannelStripsVector();
    for (cChannelStripControl *strip : mAllStrips)
        strip->SelectMixChannel(mSelectedMixType, mSelectedMix[0], mSelectedMix[1]);
    for (cChannelStripControl *strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

// Rebuilds the list from the owners in a fixed order, which is also the order in which events
// reach the strips. Empty slots are left out, so the loops over mAllStrips need no null check.
void cSurfaceChannels::RePopulateAllChannelStripsVector()
{
    mAllStrips.clear();
    for (eSlotGroup group : {SLOT_INPUTS, SLOT_FX_RETURNS, SLOT_DCAS})
        for (int i = 0; i < SLOT_COUNTS[group]; ++i)
            if (cChannelStripControl *strip = Slot(group, i))
                mAllStrips.push_back(strip);
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    if (mWedge)
        mAllStrips.push_back(mWedge.get());
    if (mIEM)
        mAllStrips.push_back(mIEM.get());
}

// The lists are emptied before the strips they point to are deleted. Pointers handed out earlier
// by GetChannel end here as well, except those to the unused and MIDI strips.
void cSurfaceChannels::DestroyChannels()
{
    mAllStrips.clear();
    mMixStrips.clear();
    for (auto &slot : mSlots)
        slot.reset();
    mWedge.reset();
    mIEM.reset();
}

// Also ends a show recall: the strips that NewMixerConfiguration left unbuilt are made here, from
// the configuration as it is now.
void cSurfaceChannels::NewInputConfiguration()
{
    mShowRecalling = false;
    DestroyChannels();
    CreateChannels();
}

// In a show recall the old strips go at once, but the new ones wait for NewInputConfiguration,
// which saves building them twice. Until then GetChannel gives null for the channel types.
void cSurfaceChannels::NewMixerConfiguration(bool showRecall)
{
    DestroyChannels();
    if (showRecall)
        mShowRecalling = true;
    else
        CreateChannels();
}

// Null for a number beyond the group and for a slot without a strip, such as the second input of a
// stereo pair or a mix that is not configured, so callers must check. The number is ignored for
// the unused strip and the two monitors.
cChannelStripControl *cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    auto ranged = [&](eSlotGroup group) -> cChannelStripControl * {
        return number < SLOT_COUNTS[group] ? Slot(group, number) : nullptr;
    };
    switch (type)
    {
    case NO_CHANNEL_STRIP: return mUnused.get();
    case INPUT_CHANNEL: return ranged(SLOT_INPUTS);
    case MONO_GROUP_CHANNEL: return ranged(SLOT_MONO_GROUPS);
    case STEREO_GROUP_CHANNEL: return ranged(SLOT_STEREO_GROUPS);
    case MONO_AUX_CHANNEL: return ranged(SLOT_MONO_AUXES);
    case STEREO_AUX_CHANNEL: return ranged(SLOT_STEREO_AUXES);
    case MONO_FX_SEND_CHANNEL: return ranged(SLOT_MONO_FX_SENDS);
    case STEREO_FX_SEND_CHANNEL: return ranged(SLOT_STEREO_FX_SENDS);
    case MAIN_CHANNEL: return ranged(SLOT_MAINS);
    case MONO_MATRIX_CHANNEL: return ranged(SLOT_MONO_MATRICES);
    case STEREO_MATRIX_CHANNEL: return ranged(SLOT_STEREO_MATRICES);
    case FX_RETURN_CHANNEL: return ranged(SLOT_FX_RETURNS);
    case DCA_CHANNEL: return ranged(SLOT_DCAS);
    case MONO_WEDGE_CHANNEL: return mWedge.get();
    case STEREO_IEM_CHANNEL: return mIEM.get();
    case MIDI_STRIP_CHANNEL: return number < NUMBER_OF_MIDI_STRIPS ? mMIDIStrips[number].get() : nullptr;
    default: ERR_TRACE("Unknown eChannelStripType 0x%X", unsigned(type)); return nullptr;
    }
}

// FX numbers run through the mono sends first and then the stereo ones. With 4 mono and 2 stereo
// sends, FX 5 is stereo send 1 and FX 6 has none.
cChannelStripControl *cSurfaceChannels::GetFXSendChannelForFXReturn(UBYTE fx) const
{
    const sSurfaceChannelsConfiguration configuration =
        mConfiguration ? mConfiguration() : sSurfaceChannelsConfiguration();
    const UBYTE mono = configuration.mMixer.mNumberOfMonoFXSends;
    if (fx < mono)
        return GetChannel(MONO_FX_SEND_CHANNEL, fx);
    if (fx < mono + configuration.mMixer.mNumberOfStereoFXSends)
        return GetChannel(STEREO_FX_SEND_CHANNEL, UBYTE(fx - mono));
    return nullptr;
}

// The selection is kept as well as passed on: CreateChannels gives it to strips built later, and
// the name hook compares against it.
void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE first, UBYTE second)
{
    mSelectedMixType = type;
    mSelectedMix[0] = first;
    mSelectedMix[1] = second;
    for (cChannelStripControl *strip : mAllStrips)
        strip->SelectMixChannel(type, first, second);
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE paflNumber)
{
    // With no strips to relink, the number is just noted, and CreateChannels makes the links with
    // it.
    if (mShowRecalling || mAllStrips.empty())
    {
        mPAFLNumber = paflNumber;
        return;
    }
    // The links are removed under the number they were made with, so the old one is needed until
    // all strips have let go of it. The first argument is 1 to remove and 0 to create.
    const UBYTE old = mPAFLNumber;
    for (cChannelStripControl *strip : mAllStrips)
        strip->CreatePAFLAssignments(1, old);
    mPAFLNumber = paflNumber;
    for (cChannelStripControl *strip : mAllStrips)
        strip->CreatePAFLAssignments(0, paflNumber);
}

void cSurfaceChannels::SetRecallFilters(const std::vector<UBYTE> &filter)
{
    for (int k = 0; k < NUMBER_OF_MIDI_STRIPS; ++k)
    {
        // Strips are two bytes apart in the filter: strip 3 reads the byte 6 after the first
        // strip's. A filter too short to hold the byte counts as off.
        const size_t byte = size_t(MIDI_RECALL_FILTER_BYTE + 2 * k);
        mMIDIStrips[size_t(k)]->SetRecallFilter(byte < filter.size() && filter[byte] != 0);
    }
}

void cSurfaceChannels::SetAllMCAToZero()
{
    for (int j = 0; j < SLOT_COUNTS[SLOT_DCAS]; ++j)
        if (cStripDCAChannel *strip = GetDCAStrip(UBYTE(j)))
            strip->SetMCAToZero();
}

// The cast holds because CreateChannels puts only DCA_CHANNEL strips in this group, and Make
// builds those as cStripDCAChannel. Null before the strips are built.
cStripDCAChannel *cSurfaceChannels::GetDCAStrip(UBYTE dca) const
{
    return dca < SLOT_COUNTS[SLOT_DCAS] ? static_cast<cStripDCAChannel *>(Slot(SLOT_DCAS, dca)) : nullptr;
}

void cSurfaceChannels::CurrentMixNameChanged()
{
    for (int j = 0; j < SLOT_COUNTS[SLOT_DCAS]; ++j)
        if (cStripDCAChannel *strip = GetDCAStrip(UBYTE(j)))
            strip->CurrentMixNameChanged();
}

// Most of what is passed is the address of a member, which does not change between rebuilds.
// mSettings is itself a pointer that can be replaced, so SetSurfaceSettings has to visit the
// strips again.
void cSurfaceChannels::Prepare(cChannelStripControl *strip) const
{
    strip->SetMixerConfiguration(&mBuilt.mMixer);
    strip->SetServices(&mServices);
    strip->SetSurfaceSettings(mSettings);
    strip->SetChannelColourQuery(&mColourQuery);
    strip->SetNameChangedHook(&mNameChanged);
}

// Stored first, so that strips built later get the same settings from Prepare.
void cSurfaceChannels::SetSurfaceSettings(const sStripSurfaceSettings *settings)
{
    mSettings = settings;
    for (cChannelStripControl *strip : mAllStrips)
        strip->SetSurfaceSettings(settings);
    for (auto &strip : mMIDIStrips)
        strip->SetSurfaceSettings(settings);
    if (mUnused)
        mUnused->SetSurfaceSettings(settings);
}

// Some events go to their handler alone, others to Hear and then the handler. An event without a
// case here reaches Hear only, so a new event with a handler of its own needs a case.
void cSurfaceChannels::Deliver(cChannelStripControl *strip, cChannelStripControl::eEvent event)
{
    switch (event)
    {
    case cChannelStripControl::EVENT_VIEW: strip->ViewChanged(); break;
    case cChannelStripControl::EVENT_SCENE_SAFE_ASSIGN: strip->SceneSafeAssignChanged(); break;
    case cChannelStripControl::EVENT_TALKBACK_ASSIGN: strip->TalkbackAssignChanged(); break;
    case cChannelStripControl::EVENT_FREEZE_ASSIGN_OFF: strip->FreezeAssignOff(); break;
    case cChannelStripControl::EVENT_ROTARY_FUNCTION:
        strip->Hear(event);
        strip->RotaryFunctionChange();
        break;
    case cChannelStripControl::EVENT_NO_SENDS_ON_FADERS:
        strip->Hear(event);
        strip->NoSendsOnFadersChanged();
        break;
    case cChannelStripControl::EVENT_CHANNEL_COLOURS:
        strip->Hear(event);
        strip->ChannelColoursChanged();
        break;
    default: strip->Hear(event); break;
    }
}

// The MIDI strips and the unused strip are not in mAllStrips, so each event states whether they
// take part. Talkback and freeze assignment go to both, a change of colours to neither.
void cSurfaceChannels::Broadcast(cChannelStripControl::eEvent event, bool midi, bool unused)
{
    for (cChannelStripControl *strip : mAllStrips)
        Deliver(strip, event);
    if (midi)
        for (auto &strip : mMIDIStrips)
            Deliver(strip.get(), event);
    if (unused && mUnused)
        Deliver(mUnused.get(), event);
}

void cSurfaceChannels::RotaryFunctionChange() { Broadcast(cChannelStripControl::EVENT_ROTARY_FUNCTION, true, false); }
void cSurfaceChannels::NoSendsOnFadersChanged()
{
    Broadcast(cChannelStripControl::EVENT_NO_SENDS_ON_FADERS, false, false);
}
void cSurfaceChannels::ChannelColoursChanged() { Broadcast(cChannelStripControl::EVENT_CHANNEL_COLOURS, false, false); }
void cSurfaceChannels::ViewChanged() { Broadcast(cChannelStripControl::EVENT_VIEW, true, false); }
void cSurfaceChannels::SceneSafeAssignChanged()
{
    Broadcast(cChannelStripControl::EVENT_SCENE_SAFE_ASSIGN, true, false);
}
void cSurfaceChannels::TalkbackAssignChanged() { Broadcast(cChannelStripControl::EVENT_TALKBACK_ASSIGN, true, true); }
void cSurfaceChannels::FreezeAssignOff() { Broadcast(cChannelStripControl::EVENT_FREEZE_ASSIGN_OFF, true, true); }

// Does not use Broadcast, because the handler needs the rotary's id and Deliver passes on nothing
// but the event.
void cSurfaceChannels::NewRotaryMode(UBYTE id)
{
    // A MIDI strip's custom rotaries send their own MIDI messages: a mixer
    // mode given to a custom rotary is not theirs to show.
    for (cChannelStripControl *strip : mAllStrips)
    {
        strip->Hear(cChannelStripControl::EVENT_NEW_ROTARY_MODE);
        strip->NewRotaryMode(id);
    }
}

void cSurfaceChannels::NewOutputPatch()
{
    for (cChannelStripControl *strip : mAllStrips)
    {
        const eChannelStripType type = strip->GetConfig().mType;
        // The range test depends on the order of eChannelStripType: a type placed between
        // MONO_GROUP_CHANNEL and MAIN_CHANNEL would be told of output patches too, unless it is
        // taken out as the FX sends are.
        if (((type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
             type == STEREO_MATRIX_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL) &&
            !SurfaceChannelsDetail::IsFXSend(type))
        {
            strip->Hear(cChannelStripControl::EVENT_OUTPUT_PATCH);
            strip->NewOutputPatch();
        }
    }
}

void cSurfaceChannels::NewIPChannelPatch()
{
    for (cChannelStripControl *strip : mAllStrips)
        if (strip->GetConfig().mType == INPUT_CHANNEL)
        {
            strip->Hear(cChannelStripControl::EVENT_IP_CHANNEL_PATCH);
            strip->NewIPChannelPatch();
        }
}

void cSurfaceChannels::SetPatchBay(const cChannelMapperDiscovery *patchBay,
                                   const cChannelMapperDiscoverySockets *sockets)
{
    // Both pointers are in place before a strip is refreshed, since the strips were given the
    // address of mServices. Only the inputs are refreshed here; the mixes and monitors follow
    // through NewOutputPatch.
    mServices.mPatchBay = patchBay;
    mServices.mSockets = sockets;
    for (int a = 0; a < SLOT_COUNTS[SLOT_INPUTS]; ++a)
        if (cStripInputChannel *strip = GetInputStrip(UBYTE(a)))
        {
            strip->SetSocketIDString();
            strip->VirtualSoundCheckActiveChanged();
        }
}

// Null also for the second input of a stereo pair, so the calls for a single input below do
// nothing for it. The cast relies on Make building INPUT_CHANNEL strips as cStripInputChannel.
cStripInputChannel *cSurfaceChannels::GetInputStrip(UBYTE input) const
{
    return input < SLOT_COUNTS[SLOT_INPUTS] ? static_cast<cStripInputChannel *>(Slot(SLOT_INPUTS, input)) : nullptr;
}

void cSurfaceChannels::CreatePreAmpAssignments(UBYTE input, UBYTE remove, int connection)
{
    if (cStripInputChannel *strip = GetInputStrip(input))
        strip->CreatePreAmpAssignments(remove, connection);
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE input, UBYTE remove, int connection)
{
    if (cStripInputChannel *strip = GetInputStrip(input))
        strip->LinkInputPreAmp(connection, remove);
}

void cSurfaceChannels::LinkSurfacePreAmps(int connection, UBYTE remove)
{
    for (int a = 0; a < SLOT_COUNTS[SLOT_INPUTS]; ++a)
        if (cStripInputChannel *strip = GetInputStrip(UBYTE(a)))
            strip->LinkSurfacePreAmps(connection, remove);
}

void cSurfaceChannels::VirtualSoundCheckActiveChanged(UBYTE input)
{
    if (cStripInputChannel *strip = GetInputStrip(input))
        strip->VirtualSoundCheckActiveChanged();
}

// The cast requires each strip in mMixStrips other than an FX send to derive from cMixStrip; keep
// to this when MakeMixStrip is used for a further type.
void cSurfaceChannels::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    // An FX send has no external input.
    for (cChannelStripControl *strip : mMixStrips)
        if (!SurfaceChannelsDetail::IsFXSend(strip->GetConfig().mType))
            static_cast<cMixStrip *>(strip)->LinkExternalInput(mix, remove);
}

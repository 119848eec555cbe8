// The FX screen's links to the rack: the static ones made once, and per unit
// the send, return, current-mix and insert links, remade whenever the
// unit's patching, the mixer or input configuration, the current mix or the
// surface's PAFL bus changes; and the send and return meters.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/MeterPoints.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"

#include <cstdio>

namespace FXFormLinksDetail
{
constexpr SLONG FX_SEND_LEFT = MeteringProtocol::METER_TYPE_STEREO_FX_SEND_LEFT;
constexpr SLONG FX_SEND_MONO = MeteringProtocol::METER_TYPE_MONO_FX_SEND;
constexpr SLONG FX_RETURN_LEFT = MeteringProtocol::METER_TYPE_FX_RETURN_LEFT;

// Copies the name into a string of its own. A null object gives an empty string, so a driver
// without an audio object can still be listed below.
std::string Name(const cNetObject *object) { return object != nullptr ? object->GetName() : std::string(); }

// The text must hold exactly one %d. The cast to int matches it, and the number is the zero-based
// one, so the first unit is traced as 0.
void Trace(const char *text, const cFXUnit *unit) { ERR_TRACE(text, int(unit->GetNumber())); }

// The strip a point belongs to: its channel's, which is known at once,
// where the point's own copy follows later from the GUI thread.
template <typename tPoint> sChannelStripKey KeyOf(const tPoint *point)
{
    // The cast gives null for a parent that is missing or is no channel, and the point's own key
    // is then used.
    if (const auto *channel = dynamic_cast<const cChannel *>(point->GetParent()))
        return channel->GetChannelStripKey();
    return point->GetChannelStripKey();
}

// Source types and target types are separate numberings, so these two tests can't stand in for
// each other: 25 is an insert here but not below, and 13 is one below but not here. 21 and 22 pass
// both.
bool IsInsertSend(int type) { return type == 8 || type == 9 || (type >= 21 && type <= 27); }
bool IsInsertReturn(int type) { return type == 10 || type == 11 || (type >= 13 && type <= 22); }
} // namespace FXFormLinksDetail

// Gathers what the link builder needs to turn a patch into object names. The values are copied
// out, so the context stays usable after the lock has been released. With no rack discovered, the
// prefix and PAFL bus are still filled in, but mMixer and mPairLinked keep their defaults.
cFXRackLinks::sContext cFXForm::LinkContext() const
{
    cFXRackLinks::sContext context;
    context.mRackPrefix = cDiscovery::NamePrefix();
    context.mPAFL = mPAFLBus;
    cSyscallPollLocker lock;
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        context.mMixer = std::make_shared<sMixerConfigurationSettings>(rack->GetMixerConfiguration());
        const auto pairs = rack->GetInputConfiguration();
        // The pair list is captured by value, so the function doesn't depend on the discovery
        // object. A pair outside the list counts as unlinked: with 16 entries, 15 is looked up,
        // while 16 and -1 give false.
        context.mPairLinked = [pairs](int pair) {
            return pair >= 0 && size_t(pair) < pairs.size() && pairs[size_t(pair)] != 0;
        };
    }
    return context;
}

// Links the controls whose targets don't depend on patching, so none of the update handlers below
// has to remake them. The strips' PEQ drivers must have been created before this runs.
void cFXForm::CreateStaticAssignments()
{
    const std::string rack = cDiscovery::NamePrefix();
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        // Object names count units from 1 and mStrips from 0, so mStrips[0] is linked to the PEQ
        // of unit 1.
        char peq[OBJECT_PATH_SIZE];
        std::snprintf(peq, sizeof peq, ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME, rack.c_str(),
                      i + 1);
        mStrips[size_t(i)].mPEQInDriver->Link(peq, ParametricEQProtocol::P_BYPASS, 0, 1);
    }
    // The direct output settings are global to the rack, so they are linked once, outside the loop
    // over the units.
    const std::string direct = rack + RackObjectNames::GLOBAL_DIRECT_OUTPUTS;
    namespace D = DirectOutputProtocol;
    cSyscallPollLocker lock;
    mDirectOutSourceDriver->Link(direct.c_str(), D::GLOBAL_P_PICK_OFF_POINT, false, true, true);
    mDirectOutFollowFaderDriver->Link(direct.c_str(), D::GLOBAL_P_FOLLOW_FADER, false, true, true);
    mDirectOutFollowMuteDriver->Link(direct.c_str(), D::GLOBAL_P_FOLLOW_MUTE, false, true, true);
    // This name starts from the surface's prefix, not the rack's: the PAFL number belongs to the
    // surface's bank switcher.
    const std::string banks = cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME;
    mPAFLDriver->Link(banks.c_str(), BankSwitcherProtocol::PARAM_PAFL_NUMBER, false, true, true);
}

// Links the strip's send fader, PAFL and mute to whatever feeds the unit's first input. The links
// are appended to the strip's list, which a caller must have put through RemoveLinks first. A list
// that isn't empty is only traced, and its old entries would then go to MakeLinks again with the
// new ones.
void cFXForm::CreateDynamicSendAssignments(cFXUnit *unit)
{
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    if (!strip.mSendLinks.isEmpty())
        FXFormLinksDetail::Trace("CreateDynamicSendAssignments called for FXUnit:%d but the QList was not empty", unit);
    const cAudioSendPoint *source = unit->GetSendPointForFirstAudioReceivePoint();
    // With nothing patched to the input no link is added, and MakeLinks below gets an empty list.
    if (source != nullptr)
    {
        using FXFormLinksDetail::Name;
        // The three names go by position, as fader, PAFL and mute. The return side uses the same
        // order.
        cFXRackLinks::AppendSendLinks(strip.mSendLinks, LinkContext(), unit->GetNumber(), source->GetSourceType(),
                                      FXFormLinksDetail::KeyOf(source),
                                      {Name(strip.mSendFaderDriver->GetAudioObject()),
                                       Name(strip.mSendPAFLDriver->GetAudioObject()),
                                       Name(strip.mSendMuteDriver->GetAudioObject())});
    }
    cFXRackLinks::MakeLinks(strip.mSendLinks);
}

// The counterpart of CreateDynamicSendAssignments for the unit's output, with the same demand for
// an emptied list. The target's number is passed too, since the strip key and type alone are not
// all that the builder takes for a return.
void cFXForm::CreateDynamicReturnAssignments(cFXUnit *unit)
{
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    if (!strip.mReturnLinks.isEmpty())
        FXFormLinksDetail::Trace("CreateDynamicReturnAssignments called for FXUnit:%d but the QList was not empty",
                                 unit);
    const cAudioReceivePoint *target = unit->GetPrimaryReceivePointForFirstAudioSendPoint();
    if (target != nullptr)
    {
        using FXFormLinksDetail::Name;
        cFXRackLinks::AppendReturnLinks(strip.mReturnLinks, LinkContext(), unit->GetNumber(), target->GetTargetType(),
                                        FXFormLinksDetail::KeyOf(target), target->GetTargetNumber(),
                                        {Name(strip.mReturnFaderDriver->GetAudioObject()),
                                         Name(strip.mReturnPAFLDriver->GetAudioObject()),
                                         Name(strip.mReturnMuteDriver->GetAudioObject())});
    }
    cFXRackLinks::MakeLinks(strip.mReturnLinks);
}

// Links the strip's send level control to the level at which the unit's return target feeds the
// current mix. The strip's list must have been emptied beforehand.
void cFXForm::CreateCurrentMixSendAssignments(cFXUnit *unit)
{
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    if (!strip.mCurrentMixLinks.isEmpty())
        FXFormLinksDetail::Trace("CreateCurrentMixSendAssignments called for FXUnit:%d but the QList was not empty",
                                 unit);
    const cAudioReceivePoint *target = unit->GetPrimaryReceivePointForFirstAudioSendPoint();
    // The mix test has to come before the call, which dereferences mCurrentMix. When the test
    // fails the list stays empty and the send level control is left unlinked.
    if (target != nullptr && IsCurrentMixChannelTypeRelivantForFXSendLevel())
        cFXRackLinks::AppendCurrentMixLinks(strip.mCurrentMixLinks, LinkContext(), unit->GetNumber(),
                                            target->GetTargetType(), FXFormLinksDetail::KeyOf(target),
                                            target->GetTargetNumber(), mCurrentMix->GetChannelStripKey(),
                                            FXFormLinksDetail::Name(strip.mSendLevelDriver->GetAudioObject()));
    cFXRackLinks::MakeLinks(strip.mCurrentMixLinks);
}

// Links the insert panel's In switches to the inserts that feed this unit. The panel only builds
// the commands; the strip's list here holds them, so that they can be taken away again later.
void cFXForm::CreateInsertInAssignments(cFXUnit *unit)
{
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    if (!strip.mInsertInLinks.isEmpty())
        FXFormLinksDetail::Trace("CreateInsertInAssignments called for FXUnit:%d but the QList was not empty", unit);
    const cFXRackLinks::sContext context = LinkContext();
    // Walks from one of the unit's inputs back to its source and asks for that insert's
    // intermediate name. An unpatched input gives an empty string, which the callers below read as
    // no link.
    const auto intermediate = [&](UBYTE input, bool ignorePairs) {
        const cAudioReceivePoint *point = unit->GetAudioReceivePoint(input);
        const cAudioSendPoint *source = point != nullptr ? point->GetSendPoint() : nullptr;
        if (source == nullptr)
            return std::string();
        return cFXRackLinks::InsertIntermediateName(context, source->GetSourceType(), FXFormLinksDetail::KeyOf(source),
                                                    ignorePairs);
    };
    const std::string first = intermediate(0, false);
    if (!first.empty())
        strip.mInsertInLinks.append(strip.mInsertPanel->CreateInsertLinkingCommand(first.c_str()));
    if (unit->IsDualMonoInsert())
    {
        // In a dual mono insert the two inputs serve separate channels. The second is looked up
        // with channel pairing ignored, so that its own switch gets a link of its own.
        const std::string second = intermediate(1, true);
        if (!second.empty())
            strip.mInsertInLinks.append(strip.mInsertPanel->CreateInsertSecondLinkingCommand(second.c_str()));
    }
    cFXRackLinks::MakeLinks(strip.mInsertInLinks);
}

// Points the input meters at the right signal. An insert source is handed to the insert panel,
// while other sources use the strip's send meter. Old meter links are dropped before new ones are
// made.
void cFXForm::ResetSendPointMeters(cFXUnit *unit)
{
    using namespace FXFormLinksDetail;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    const cAudioSendPoint *source = unit->GetSendPointForFirstAudioReceivePoint();
    if (source == nullptr)
        return;
    const bool stereo = cFXUnit::TreatSourceAsStereo(source->GetSource());
    const int type = source->GetSourceType();
    if (IsInsertSend(type))
    {
        strip.mInsertPanel->ResetSendPointMeters(stereo);
        strip.mInsertPanel->LinkSendPointMeters(unit, stereo);
        return;
    }
    // The width is set before linking, because the choice of meter type below reads it back
    // through IsStereo.
    strip.mSendMeterDriver->SetStereo(stereo);
    strip.mSendMeterDriver->UnlinkMeters();
    const int parent = source->GetParentType();
    // A source that is another FX unit or an input's direct out is metered at this unit's own
    // input: for unit number 2 that is the stereo left point of 2, or the mono point of 2. Other
    // channel sources show the channel's main meter, and a source with a different parent leaves
    // the meter unlinked.
    if (parent == AUDIO_POINT_PARENT_FX_UNIT ||
        (parent == AUDIO_POINT_PARENT_CHANNEL && type == SOURCE_INPUT_DIRECT_OUT))
        cGUIMeteringUtility::LinkToMeteringRepeater(
            strip.mSendMeterDriver, sMeterPoint{strip.mSendMeterDriver->IsStereo() ? FX_SEND_LEFT : FX_SEND_MONO,
                                                unit->GetNumber()});
    else if (parent == AUDIO_POINT_PARENT_CHANNEL)
        if (const auto *channel = dynamic_cast<const cChannel *>(source->GetParent()))
            cGUIMeteringUtility::LinkToMeteringRepeater(strip.mSendMeterDriver, channel->GetMainMeterPoint());
}

void cFXForm::ResetReceivePointMeters(cFXUnit *unit)
{
    using namespace FXFormLinksDetail;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    // A short return is metered at the unit's own output, and in stereo. The test comes before the
    // target lookup, so it works with no target at all.
    if (unit->IsFXReturnShort())
    {
        strip.mReturnMeterDriver->SetStereo(true);
        strip.mReturnMeterDriver->UnlinkMeters();
        cGUIMeteringUtility::LinkToMeteringRepeater(strip.mReturnMeterDriver,
                                                    sMeterPoint{FX_RETURN_LEFT, unit->GetNumber()});
        return;
    }
    const cAudioReceivePoint *target = unit->GetPrimaryReceivePointForFirstAudioSendPoint();
    if (target == nullptr)
        return;
    // The width follows the target here, while the send side takes it from the source. The two
    // meters of one strip can therefore differ.
    const bool stereo = cFXUnit::TreatTargetAsStereo(target->GetTarget());
    if (IsInsertReturn(target->GetTargetType()))
    {
        strip.mInsertPanel->ResetReceivePointMeters(stereo);
        strip.mInsertPanel->LinkReceivePointMeters(unit, stereo);
        return;
    }
    strip.mReturnMeterDriver->SetStereo(stereo);
    strip.mReturnMeterDriver->UnlinkMeters();
    // The meter has just been unlinked, so a target whose parent is no channel leaves it without a
    // signal.
    if (target->GetParentType() == AUDIO_POINT_PARENT_CHANNEL)
        if (const auto *channel = dynamic_cast<const cChannel *>(target->GetParent()))
            cGUIMeteringUtility::LinkToMeteringRepeater(strip.mReturnMeterDriver, channel->GetMainMeterPoint());
}

// Handles a change at the unit's input. Send meters, send links and insert links are derived from
// the source, so they are remade; the return and current-mix links depend on the output and stay
// as they are.
void cFXForm::ReceivePointUpdated(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    ResetSendPointMeters(unit);
    // Removal must come before creation here and below, since the create methods append to the
    // same list.
    cFXRackLinks::RemoveLinks(strip.mSendLinks);
    CreateDynamicSendAssignments(unit);
    cFXRackLinks::RemoveLinks(strip.mInsertInLinks);
    CreateInsertInAssignments(unit);
    if (unit->GetNumber() == mSelectedUnit)
        ResetBottomPanels();
}

// Handles a change at the unit's output, the mirror of ReceivePointUpdated: return meters, return
// links and current-mix links are remade, while send and insert links stay.
void cFXForm::SendPointUpdated(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    ResetReceivePointMeters(unit);
    cFXRackLinks::RemoveLinks(strip.mReturnLinks);
    CreateDynamicReturnAssignments(unit);
    // The old links go even when the current mix no longer qualifies. In that case nothing
    // replaces them.
    cFXRackLinks::RemoveLinks(strip.mCurrentMixLinks);
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
        CreateCurrentMixSendAssignments(unit);
    if (unit->GetNumber() == mSelectedUnit)
        ResetBottomPanels();
}

// No link or meter depends on this change, so only the bottom panels are reset, and only when the
// unit is the selected one.
void cFXForm::ExpandedIOTypeChanged(cFXUnit *unit)
{
    if (unit != nullptr && unit->GetNumber() == mSelectedUnit)
        ResetBottomPanels();
}

// Everything derived from patching is remade for every unit present, because LinkContext carries
// the mixer configuration into each link. The flag that comes with the signal is not used.
void cFXForm::MixerConfigurationChanged(bool)
{
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
    {
        cFXUnit *unit = Unit(n);
        if (unit == nullptr)
            continue;
        sUnitStrip &strip = mStrips[size_t(n)];
        ResetSendPointMeters(unit);
        ResetReceivePointMeters(unit);
        cFXRackLinks::RemoveLinks(strip.mSendLinks);
        CreateDynamicSendAssignments(unit);
        cFXRackLinks::RemoveLinks(strip.mReturnLinks);
        CreateDynamicReturnAssignments(unit);
        cFXRackLinks::RemoveLinks(strip.mCurrentMixLinks);
        if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
            CreateCurrentMixSendAssignments(unit);
        // The old insert links go too: left in place, the In switch would
        // still toggle an insert this unit no longer serves. A removal whose
        // intermediate is gone is dropped by the builder.
        cFXRackLinks::RemoveLinks(strip.mInsertInLinks);
        CreateInsertInAssignments(unit);
    }
    // Once after the loop is enough, as the bottom panels show the selected unit alone.
    ResetBottomPanels();
}

// Input pairing reaches the links through mPairLinked. Send and insert links are remade from a
// fresh context, while return and current-mix links are left in place.
void cFXForm::InputConfigurationChanged()
{
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
    {
        cFXUnit *unit = Unit(n);
        if (unit == nullptr)
            continue;
        sUnitStrip &strip = mStrips[size_t(n)];
        ResetSendPointMeters(unit);
        ResetReceivePointMeters(unit);
        cFXRackLinks::RemoveLinks(strip.mSendLinks);
        CreateDynamicSendAssignments(unit);
        cFXRackLinks::RemoveLinks(strip.mInsertInLinks);
        CreateInsertInAssignments(unit);
    }
    ResetBottomPanels();
}

void cFXForm::SurfacePAFLChanged(UBYTE value)
{
    if (value == mPAFLBus)
        return;
    // Links for the old bus are removed from every strip, including strips that have no unit at
    // present.
    for (sUnitStrip &strip : mStrips)
    {
        cFXRackLinks::RemoveLinks(strip.mSendLinks);
        cFXRackLinks::RemoveLinks(strip.mReturnLinks);
    }
    // The new bus must be stored before the links are remade, because LinkContext reads it from
    // here. Set any later, the new links would still address the old bus.
    mPAFLBus = value;
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
        if (cFXUnit *unit = Unit(n))
        {
            CreateDynamicSendAssignments(unit);
            CreateDynamicReturnAssignments(unit);
        }
}

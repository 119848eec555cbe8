// An east block's links (value, surface and relay links), what it shows
// when, its reactions to channel and type changes, and touch.
#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "Constants/MeterPoints.h"
#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"
#include "QVTQtGUIComponents/PanWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSpecialBlock.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include <QMouseEvent>

#include <cmath>
#include <cstdio>
#include <string>

namespace EastComponentBlockLinksDetail
{
using Kind = cEastComponentBlock::eSoftRotaryControlType;
namespace G = GateProtocol;
namespace C = CompressorProtocol;
namespace S = ChannelSelectorProtocol;
// Marks an absent parameter in the link table. The linking methods test for it before they use a
// range, and FollowSelLink also refuses a kind whose selector parameter is NONE.
constexpr UWORD NONE = 0;
// These four numbers are cast to eUserPermissions in HavePermission, so they must stay in step
// with that enumeration.
constexpr int PERMISSION_DYNAMICS = 13;
constexpr int PERMISSION_COMPRESSOR = 20;
constexpr int PERMISSION_PARAMETERS = 26;
constexpr int PERMISSION_SCENE_RECALL = 35;

// Per control kind: the parameter of the locked channel's intermediate and
// of the surface's channel selector it links to (with the gain's range
// first).
struct sValueLink
{
    UWORD mLocked;
    UWORD mSelected;
    UWORD mLockedRange;
    UWORD mSelectedRange;
};
// A kind that is not listed gets NONE in all four fields. Both linking methods read this one
// table, so a new control kind needs both its intermediate's parameter and its selector's
// parameter here.
sValueLink ValueLinkOf(Kind kind)
{
    // Model-specific parameters lie in one run on the selector: model(7) is
    // PARAM_COMPRESSOR_MODEL_FIRST + 7. The order of that run in the protocol therefore decides
    // what each rotary works.
    const auto model = [](int i) { return UWORD(S::PARAM_COMPRESSOR_MODEL_FIRST + i); };
    switch (kind)
    {
    case Kind::SOFT_ROTARY_CONTROL_GATE_ATTACK: return {G::P_ATTACK, S::PARAM_GATE_ATTACK, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_GATE_RELEASE: return {G::P_RELEASE, S::PARAM_GATE_RELEASE, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_GATE_HOLD: return {G::P_HOLD, S::PARAM_GATE_HOLD, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_GATE_THRESHOLD: return {G::P_THRESHOLD, S::PARAM_GATE_THRESHOLD, NONE, NONE};
    // Both kinds work the same parameter; they differ in which gate type offers them, which
    // CouldControlBeConnected decides for a block that follows the selection.
    case Kind::SOFT_ROTARY_CONTROL_GATE_UPPER_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_GATE_SOURCE_THRESHOLD:
        return {G::P_UPPER_THRESHOLD, S::PARAM_GATE_UPPER_THRESHOLD, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_GATE_LOWER_THRESHOLD:
        return {G::P_LOWER_THRESHOLD, S::PARAM_GATE_LOWER_THRESHOLD, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_GATE_DEPTH: return {G::P_DEPTH, S::PARAM_GATE_DEPTH, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP_ATTACK: return {C::P_ATTACK, S::PARAM_COMPRESSOR_ATTACK, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP_RELEASE: return {C::P_RELEASE, S::PARAM_COMPRESSOR_RELEASE, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP_RATIO: return {C::P_RATIO, S::PARAM_COMPRESSOR_RATIO, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP_THRESHOLD: return {C::P_THRESHOLD, S::PARAM_COMPRESSOR_THRESHOLD, NONE, NONE};
    // The one kind with a range of its own to link; the driver's limits then follow the object it
    // is linked to.
    case Kind::SOFT_ROTARY_CONTROL_COMP_GAIN:
        return {C::P_MAKEUP, S::PARAM_COMPRESSOR_MAKEUP, C::P_MAKEUP_RANGE, S::PARAM_COMPRESSOR_MAKEUP_RANGE};
    case Kind::SOFT_ROTARY_CONTROL_COMP5_HOLD: return {C::P_HOLD, S::PARAM_COMPRESSOR_HOLD, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP5_DEPTH: return {C::P_DEPTH, S::PARAM_COMPRESSOR_DEPTH, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP6_INPUT: return {C::P_IN_GAIN, S::PARAM_COMPRESSOR_76_INPUT, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP6_OUTPUT: return {C::P_OUT_GAIN, S::PARAM_COMPRESSOR_76_OUTPUT, NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP6_ATTACK: return {C::P_AMP76_ATTACK, model(7), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP6_RELEASE: return {C::P_AMP76_RELEASE, model(8), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP7_THRESHOLD: return {C::P_BRUVIK_IN_GAIN, model(13), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP7_RELEASE: return {C::P_BRUVIK_RELEASE, model(14), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP8_GAIN: return {C::P_LEVEL_AMP_GAIN, model(18), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP8_PEAK: return {C::P_LEVEL_AMP_PEAK, model(17), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP8_SC_EMPHASIS: return {C::P_LEVEL_AMP_R37, model(15), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP9_THRESHOLD: return {C::P_BUS_THRESHOLD, model(19), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RATIO: return {C::P_BUS_RATIO, model(22), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP9_ATTACK: return {C::P_BUS_ATTACK, model(20), NONE, NONE};
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RELEASE: return {C::P_BUS_RELEASE, model(21), NONE, NONE};
    default: return {NONE, NONE, NONE, NONE};
    }
}

// Depends on the gate kinds standing together in the enumeration, with attack first and depth
// last. A gate kind added outside that run would not be recognised.
bool IsGateKind(Kind kind)
{
    return kind >= Kind::SOFT_ROTARY_CONTROL_GATE_ATTACK && kind <= Kind::SOFT_ROTARY_CONTROL_GATE_DEPTH;
}
bool IsCompressorKind(Kind kind)
{
    // The compressor kinds form two runs. Kinds between COMP_GAIN and COMP5_HOLD belong to
    // neither, and the second run reaches to the end of the enumeration, so a kind appended there
    // counts as a compressor's.
    return (kind >= Kind::SOFT_ROTARY_CONTROL_COMP_ATTACK && kind <= Kind::SOFT_ROTARY_CONTROL_COMP_GAIN) ||
           (kind >= Kind::SOFT_ROTARY_CONTROL_COMP5_HOLD && kind <= Kind::SOFT_ROTARY_CONTROL_LAST);
}

// The format must take a string and then an integer. A name longer than 127 characters is cut, as
// snprintf keeps the last byte for the terminator.
std::string Numbered(const char *format, const std::string &prefix, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, prefix.c_str(), number);
    return name;
}
// Channel numbers count from 0 and object names from 1, so channel 0 uses the object numbered 1.
// The channel's kind is not tested here: callers first make sure that it is an input or has a
// gate.
std::string GateIntermediate(const cChannel &channel)
{
    return Numbered(ChannelObjectNames::GATE_INTERMEDIATE, cDiscovery::NamePrefix(), channel.GetChannelNumber() + 1);
}
// An input's or a mix channel's compressor intermediate; empty for a
// channel without one.
std::string CompressorIntermediate(const cChannel &channel)
{
    // An input gets a name without being asked whether it has a compressor, while a mix channel
    // must have one. Callers take the empty string as a refusal to link.
    if (channel.IsInput())
        return Numbered(ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, cDiscovery::NamePrefix(),
                        channel.GetChannelNumber() + 1);
    if (channel.IsMixOutput() && channel.HasComp())
        return Numbered(ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE, cDiscovery::NamePrefix(),
                        channel.GetChannelNumber() + 1);
    return std::string();
}
std::string Selector()
{
    return cSurfaceDiscovery::NamePrefix() + S::LITE_OBJECT_NAME;
}

// A non-zero remove asks for the link to be taken away; callers pass 0xFF for that. A removal
// repeats the ends, sync and direction that the link was made with.
void LinkBy(const std::string &source, UWORD sourceParameter, const std::string &destination,
            UWORD destinationParameter, UBYTE sync, bool bothWays, UBYTE remove)
{
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync, bothWays,
                                 remove != 0);
}
// The block's drivers link to objects of other units (a locked channel's
// intermediate on the rack, the surface's selector) that may be missing:
// every link goes as an optional one, so that a missing object drops its
// link instead of holding up the screen's later links.
std::string DriverName(const cUserControlDriverWrapper &driver)
{
    // Empty when the driver has no net object, so the result is not proof that there is something
    // to link to.
    return driver.GetAudioObject() != nullptr ? driver.GetAudioObject()->GetName() : std::string();
}
// A non-linear driver has a different net object, whose value parameter is not that of a plain
// continuous controller. Links to a driver's value go through here so that they fit either type.
UWORD DriverValue(const cUserControlDriverWrapper &driver)
{
    return driver.GetType() == cUserControl::NON_LINEAR ? cNonLinearContCntrNetObject::M_CONTROLLER_VALUE
                                                        : cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
}
// Runs both ways: the source sets the driver, and a turn of the rotary is written back to the
// source.
void LinkDriverValue(const cUserControlDriverWrapper &driver, const std::string &source, UWORD parameter)
{
    LinkBy(source, parameter, DriverName(driver), DriverValue(driver), 1, true, 0);
}
// One way only: the linked object dictates the range and the driver never changes it.
void LinkDriverRange(const cUserControlDriverWrapper &driver, const std::string &source, UWORD parameter)
{
    LinkBy(source, parameter, DriverName(driver), cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, 1, false, 0);
}
// One way, because a watcher only observes the type and has nothing to write back.
void LinkWatcher(const cNetObject &watcher, const std::string &source, UWORD parameter)
{
    LinkBy(source, parameter, watcher.GetName(), DynamicsFormsProtocol::P_WATCHER_TYPE, 1, false, 0);
}
void LinkSwitch(const cSwitchControlDriverWrapper &wrapper, const std::string &source, UWORD parameter)
{
    if (wrapper.GetAudioObject() != nullptr)
        LinkBy(source, parameter, wrapper.GetAudioObject()->GetName(), cSwitchObject::M_SWITCH_VALUE, 1, true, 0);
}
// A send as FindSend resolves it. mMix stays null when there is no routing manager, and callers
// test that before they use the other fields.
struct sSend
{
    cChannel *mSource = nullptr;
    cChannel *mMix = nullptr;
    sRoutingParams mParams;
    int mOffset = 0;
    std::string mObject;
};
constexpr size_t SEND_OBJECT_NAME_LIMIT = 127;
// The send between a block's configured channel and the channel it follows:
// which sends into which, the routing record and where the send lives.
sSend FindSend(cChannel *configured, cChannel *followed)
{
    sSend send;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cRoutingManager *routing = holder != nullptr ? holder->GetRoutingManager() : nullptr;
    if (routing == nullptr)
        return send;
    // A matrix, or a group feeding an FX send, is the mix the followed
    // channel sends into; otherwise the configured channel sends into it.
    const eChannelStripType configuredType = configured->GetStripType();
    // With a stereo matrix configured and an input followed, the input is the source and the
    // matrix the mix. With an input configured and a mix followed, the roles are the other way
    // round. A configured group is the mix only if the followed channel is an FX send.
    const bool configuredIsMix =
        configuredType == MONO_MATRIX_CHANNEL || configuredType == STEREO_MATRIX_CHANNEL ||
        ((configuredType == MONO_GROUP_CHANNEL || configuredType == STEREO_GROUP_CHANNEL) && followed->IsFXSend());
    send.mSource = configuredIsMix ? followed : configured;
    send.mMix = configuredIsMix ? configured : followed;
    send.mParams = routing->GetRoutingInfo(send.mSource, send.mMix);
    // Besides returning the offset, this call fills in the name of the object that holds the send.
    // The offset is added to a block start from mParams to give the parameter.
    send.mOffset = send.mParams.GetParamOffset(send.mSource, send.mMix, &send.mObject);
    // Names from the routing table are bounded as every net-object name is.
    if (send.mObject.size() > SEND_OBJECT_NAME_LIMIT)
        send.mObject.resize(SEND_OBJECT_NAME_LIMIT);
    return send;
}
bool IsWhiteRingProgram(ULONG program)
{
    return program == 19 || program == 22 || program == 23 || program == 24;
}
// Whether the channel a block is locked to, as it is stored, is the left
// side of whatever pair it belongs to and has a compressor. A block locked
// to a right-hand member works on its partner's names only: what it can
// offer of the compressor is judged on the member it names.
bool LockedLeftSideHasComp(const sSoftControlBlock &block)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const cChannel *channel =
        channels != nullptr
            ? channels->GetChannel(eChannelStripType(block.LockedStripType()), block.LockedStripNumber())
            : nullptr;
    return channel != nullptr && channel->IsValid() && channel->IsLeftHandSide() && channel->HasComp();
}
} // namespace EastComponentBlockLinksDetail

// The flag is static and so shared by all blocks: a missing manager is traced once for the whole
// program, not once for each block or attempt.
bool cEastComponentBlock::ManagerWired() const
{
    if (mManager != nullptr)
        return true;
    static bool traced = false;
    if (!traced)
        ERR_TRACE("not wired: east block soft rotary manager");
    traced = true;
    return false;
}

// May be null or an invalid channel, since it comes from the stored configuration. The link
// methods and CouldControlBeConnected test it before use.
cChannel *cEastComponentBlock::SendChannel(UBYTE index) const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    return channels != nullptr ? channels->GetChannel(eChannelStripType(mControlBlock.SendStripType(index)),
                                                      mControlBlock.SendStripNumber(index))
                               : nullptr;
}

// Makes or removes one send's level link and remembers where it went. A removal works from the
// remembered object and parameter, so its channels are ignored and may be null. True means that a
// link was requested or removed; the caller keeps the result in mControlLinked.
bool cEastComponentBlock::CreateSendLevelLink(cChannel *configured, cChannel *followed, UBYTE index, UBYTE remove)
{
    using namespace EastComponentBlockLinksDetail;
    cUserControlDriverWrapper *driver = mParamControlWrappers[index];
    if (driver == nullptr)
        return false;
    if (remove != 0)
    {
        // Without a remembered link there is nothing to name in a removal, so a repeated removal
        // is harmless and returns false.
        if (!mSendLinkMade[index])
            return false;
        // Same ends and directions as when the links were made: both ways for the rotary's driver,
        // one way for the driver that feeds the value display.
        LinkBy(mSendLinkObject[index], mSendLinkParameter[index], DriverName(*driver), DriverValue(*driver), 1, true,
               remove);
        if (mSendValueWrappers[index] != nullptr)
            LinkBy(mSendLinkObject[index], mSendLinkParameter[index], DriverName(*mSendValueWrappers[index]),
                   DriverValue(*mSendValueWrappers[index]), 1, false, remove);
        mSendLinkObject[index].clear();
        mSendLinkParameter[index] = 0;
        mSendLinkMade[index] = false;
        return true;
    }
    // Replaces a right-hand member by its partner, as the level of a pair is worked through the
    // left side. A channel without a partner, or a null one, passes through unchanged and is
    // judged by the tests below.
    const auto left = [](cChannel *channel)
    {
        return channel != nullptr && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr
                   ? channel->GetPairedChannel()
                   : channel;
    };
    configured = left(configured);
    followed = left(followed);
    if (configured == nullptr || followed == nullptr || !configured->IsValid() || !followed->IsValid())
        return false;
    const sSend send = FindSend(configured, followed);
    // A level block of 0 means that the routing record has no level for this pair of channels, so
    // the control stays unlinked.
    if (send.mMix == nullptr || send.mParams.mSendLevelBlock == 0 || send.mObject.empty())
        return false;
    cChannel *source = send.mSource;
    cChannel *mix = send.mMix;
    const int offset = send.mOffset;
    const std::string &object = send.mObject;
    // The record gives the start of a block and FindSend the place within it: a block starting at
    // 40 with an offset of 3 gives parameter 43. Some mains replace this value below.
    int parameter = send.mParams.mSendLevelBlock + offset;
    // Mains feeding something other than a matrix are told apart by number. Mains 0 and 1 keep the
    // parameter worked out above, main 3 has its own bases, and mains 2, 4 and 5 have no such
    // send. An unknown number is traced and refused.
    if (source->IsMain() && !mix->IsMatrix())
    {
        const int main = source->GetChannelStripKey().mChannelStripNumber;
        switch (main)
        {
        case 0:
        case 1: break;
        case 3:
            // For main 3 the base depends on the destination, and the offset is added to that base
            // instead of to mSendLevelBlock. An FX send is kept out of the mix branch, although it
            // may count as a mix output.
            if (mix->IsInput())
                parameter = offset + EastAreaProtocol::MAIN_3_SEND_INTO_INPUT;
            else if (mix->IsMixOutput() && !mix->IsFXSend())
                parameter = offset + EastAreaProtocol::MAIN_3_SEND_INTO_MIX;
            else if (mix->IsFXReturn())
                parameter = offset + EastAreaProtocol::MAIN_3_SEND_INTO_FX_RETURN;
            else
                return false;
            break;
        case 2:
        case 4:
        case 5: return false;
        default: ERR_TRACE("Unhandled Main ChannelStripTypeNumber: %d", main); return false;
        }
    }
    // Object and parameter are stored as they are requested, because the removal must name the
    // same link even after the channels have changed.
    mSendLinkObject[index] = object;
    mSendLinkParameter[index] = UWORD(parameter);
    LinkBy(object, UWORD(parameter), DriverName(*driver), DriverValue(*driver), 1, true, 0);
    // The value display is linked one way to the same parameter: it shows the level but cannot set
    // it.
    if (mSendValueWrappers[index] != nullptr)
        LinkBy(object, UWORD(parameter), DriverName(*mSendValueWrappers[index]),
               DriverValue(*mSendValueWrappers[index]), 1, false, 0);
    mSendLinkMade[index] = true;
    return true;
}

// Picks the followed channel by the block's behaviour, then leaves all checks to
// CreateSendPanLink, which accepts a null channel and returns false for it. Kinds other than a
// send level have no pan.
bool cEastComponentBlock::AttemptToLinkSendPan(eSoftRotaryControlType kind, UBYTE index)
{
    if (kind != SOFT_ROTARY_CONTROL_SEND_LEVEL)
        return false;
    cChannel *followed = nullptr;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
        followed = channels != nullptr ? channels->GetChannel(eChannelStripType(mControlBlock.LockedStripType()),
                                                              mControlBlock.LockedStripNumber())
                                       : nullptr;
        break;
    }
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL: followed = mSelectedChannel; break;
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: followed = mMixChannel; break;
    default: ERR_TRACE("AttemptToLinkSendPan Unknown behaviour: %d", int(mControlBlock.Behaviour())); return false;
    }
    return CreateSendPanLink(SendChannel(index), followed, index, 0);
}

// Works like CreateSendLevelLink, with its own remembered object, parameter and flag for each
// control, so that a level and its pan can be linked and removed independently. The caller keeps
// the result in mPanLinked, which decides whether the pan widget shows.
bool cEastComponentBlock::CreateSendPanLink(cChannel *configured, cChannel *followed, UBYTE index, UBYTE remove)
{
    using namespace EastComponentBlockLinksDetail;
    cUserControlDriverWrapper *driver = mPanControlWrappers[index];
    if (driver == nullptr)
        return false;
    if (remove != 0)
    {
        if (!mPanLinkMade[index])
            return false;
        LinkBy(mPanLinkObject[index], mPanLinkParameter[index], DriverName(*driver), DriverValue(*driver), 1, true,
               remove);
        mPanLinkObject[index].clear();
        mPanLinkParameter[index] = 0;
        mPanLinkMade[index] = false;
        return true;
    }
    // A right-hand member has no pan of its own: it is not swapped for its
    // partner here.
    const auto usable = [](const cChannel *channel)
    { return channel != nullptr && channel->IsValid() && channel->IsLeftHandSide(); };
    if (!usable(configured) || !usable(followed))
        return false;
    const sSend send = FindSend(configured, followed);
    // A pan block of 0 means that the record offers no pan for this send, even where it has a
    // level.
    if (send.mMix == nullptr || send.mParams.mPanBlock == 0 || send.mObject.empty())
        return false;
    // A send into a kind the record does not name pans when the mix is
    // stereo; into the kind it names, when the source is.
    bool stereo = false;
    if (send.mParams.mSourceType != sRoutingParams::Translate(send.mMix->GetStripType()))
        stereo = send.mMix->IsStereo();
    else if (send.mSource->IsMain() && !send.mMix->IsMatrix())
    {
        // Mains 0 and 1 count as stereo and mains 2 to 5 as mono, so the latter end without a pan.
        // A higher number is traced and refused.
        const int main = send.mSource->GetChannelStripKey().mChannelStripNumber;
        if (main > 5)
        {
            ERR_TRACE("Unhandled Main ChannelStripTypeNumber: %d", main);
            return false;
        }
        stereo = main <= 1;
    }
    else
        stereo = send.mSource->IsStereo();
    // A send that is not stereo gets no pan link; the level link made elsewhere is not affected.
    if (!stereo)
        return false;
    // Formed like the level's parameter, from a block start and the offset: 60 and 3 give 63.
    const UWORD parameter = UWORD(send.mParams.mPanBlock + send.mOffset);
    mPanLinkObject[index] = send.mObject;
    mPanLinkParameter[index] = parameter;
    LinkBy(send.mObject, parameter, DriverName(*driver), DriverValue(*driver), 1, true, 0);
    mPanLinkMade[index] = true;
    return true;
}


// Moves the sends of a block to another followed channel. Blocks of other types return at once:
// those that follow the selection are linked to the selector object, which needs no new link when
// the channel changes.
void cEastComponentBlock::RelinkSends(cChannel *followed)
{
    if (mControlBlock.Type() != SOFT_ROTARY_BLOCK_SENDS)
        return;
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        // The old link must go before the new one is made, because making one overwrites the
        // remembered object and parameter and the old link could then no longer be named. A false
        // result is stored as well, so a send that does not exist for the new channel disappears
        // from view.
        CreateSendLevelLink(nullptr, nullptr, i, 0xFF);
        mControlLinked[i] = CreateSendLevelLink(SendChannel(i), followed, i, 0);
        CreateSendPanLink(nullptr, nullptr, i, 0xFF);
        mPanLinked[i] = CreateSendPanLink(SendChannel(i), followed, i, 0);
    }
}

// Called after each removal of the surface links in this block, so that the pan widgets let go
// together with the rotaries. Controls without a pan have a null entry.
void cEastComponentBlock::DisconnectPans()
{
    for (cPanWidget *pan : mPanWidgets)
        if (pan != nullptr)
            pan->PublicRequestDisconnection();
}

// Chooses the way to link by kind and behaviour. Sends pair their configured channel with the
// followed one; other kinds go to a locked channel's intermediate or to the selector. A false
// result leaves the control without a value link, and CouldControlBeConnected then keeps it
// hidden.
bool cEastComponentBlock::AttemptToLink(eSoftRotaryControlType kind, UBYTE index)
{
    if (kind == SOFT_ROTARY_CONTROL_SEND_LEVEL)
    {
        switch (mControlBlock.Behaviour())
        {
        case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
            return CreateSendLevelLink(SendChannel(index), LockedChannel(), index, 0);
        case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
            return CreateSendLevelLink(SendChannel(index), mSelectedChannel, index, 0);
        case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: return CreateSendLevelLink(SendChannel(index), mMixChannel, index, 0);
        // An unknown behaviour drops through to the second switch, which traces it and returns
        // false.
        default: break;
        }
    }
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED: return ChannelLockedLink(kind, index);
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL: return FollowSelLink(kind, index);
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX:
        ERR_TRACE("SoftRotaryControlType: %d FollowMixLink is NYI/Invalid", int(kind));
        return false;
    default: ERR_TRACE("AttemptToLink Unknown behaviour: %d", int(mControlBlock.Behaviour())); return false;
    }
}

// Links a control to the object of the channel that the block is locked to, whatever is selected
// on the surface.
bool cEastComponentBlock::ChannelLockedLink(eSoftRotaryControlType kind, UBYTE index)
{
    using namespace EastComponentBlockLinksDetail;
    // Taken before the channel is looked up, since an FX block finds its target through its unit
    // and not through a locked channel.
    if (kind == SOFT_ROTARY_CONTROL_FX_PARAMETER)
        return FXChannelLockedLink(index);
    if (kind == SOFT_ROTARY_CONTROL_NONE || kind > SOFT_ROTARY_CONTROL_LAST || kind == SOFT_ROTARY_CONTROL_SEND_LEVEL)
        return false;
    cChannel *channel = LockedChannel();
    if (channel == nullptr)
        return false;
    std::string object;
    // Gate kinds are accepted for inputs only, and compressor kinds only where
    // CompressorIntermediate gives a name. In the remaining cases the name stays empty and the
    // attempt is traced and refused.
    if (IsGateKind(kind) && channel->IsInput())
        object = GateIntermediate(*channel);
    else if (IsCompressorKind(kind))
        object = CompressorIntermediate(*channel);
    if (object.empty())
    {
        ERR_TRACE("SoftRotaryControlType: %d  for ChannelStripType: %d cant be linked", int(kind),
                  int(mControlBlock.LockedStripType()));
        return false;
    }
    const sValueLink link = ValueLinkOf(kind);
    // The driver is used without a test, so the controls must have been created before they are
    // linked.
    const cUserControlDriverWrapper &driver = *mParamControlWrappers[index];
    // The range is requested before the value, so that the driver has its limits when the value is
    // set.
    if (link.mLockedRange != NONE)
        LinkDriverRange(driver, object, link.mLockedRange);
    LinkDriverValue(driver, object, link.mLocked);
    return true;
}

// The target is the selector object and not a channel. The selector stands for whichever channel
// is selected, so this link is made once and survives later selections.
bool cEastComponentBlock::FollowSelLink(eSoftRotaryControlType kind, UBYTE index)
{
    using namespace EastComponentBlockLinksDetail;
    const sValueLink link = ValueLinkOf(kind);
    if (link.mSelected == NONE)
    {
        ERR_TRACE("SoftRotaryControlType: %d cant use the channel selector", int(kind));
        return false;
    }
    const std::string selector = Selector();
    const cUserControlDriverWrapper &driver = *mParamControlWrappers[index];
    if (link.mSelectedRange != NONE)
        LinkDriverRange(driver, selector, link.mSelectedRange);
    LinkDriverValue(driver, selector, link.mSelected);
    return true;
}

// Links the gate's type and in state to the objects that GateStateChanged reads. Both must exist
// already, as they are used without a test. A block that follows a mix has no gate and returns
// false without a trace.
bool cEastComponentBlock::AttemptToLinkGateTypeWatchers()
{
    using namespace EastComponentBlockLinksDetail;
    std::string object;
    UWORD type = 0;
    UWORD in = 0;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
        object = Selector();
        type = S::PARAM_GATE_TYPE;
        in = S::PARAM_GATE_IN;
        break;
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
    {
        cChannel *channel = LockedChannel();
        // The channel's gate is tested here because GateIntermediate would give a name for any
        // channel.
        if (channel == nullptr || !channel->HasGate())
            return false;
        object = GateIntermediate(*channel);
        type = G::P_TYPE;
        in = G::P_ENABLE;
        break;
    }
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: return false;
    default: ERR_TRACE("AttemptToLink Unknown behaviour: %d", int(mControlBlock.Behaviour())); return false;
    }
    // The type is only observed, while the in switch is linked both ways.
    LinkWatcher(*mGateTypeWatcher, object, type);
    LinkSwitch(*mGateInSwitchWrapper, object, in);
    return true;
}

// Compressor counterpart of the gate's watcher links, with the same need for the objects to exist.
// Here the empty name from CompressorIntermediate serves as the test for a compressor, so an input
// is always accepted.
bool cEastComponentBlock::AttemptToLinkCompressorStateWatchers()
{
    using namespace EastComponentBlockLinksDetail;
    std::string object;
    UWORD type = 0;
    UWORD in = 0;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
        object = Selector();
        type = S::PARAM_COMPRESSOR_TYPE;
        in = S::PARAM_COMPRESSOR_IN;
        break;
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
    {
        cChannel *channel = LockedChannel();
        if (channel == nullptr)
            return false;
        object = CompressorIntermediate(*channel);
        if (object.empty())
            return false;
        type = C::P_TYPE;
        in = C::P_ENABLE;
        break;
    }
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: return false;
    default: ERR_TRACE("AttemptToLink Unknown behaviour: %d", int(mControlBlock.Behaviour())); return false;
    }
    LinkWatcher(*mCompressorTypeWatcher, object, type);
    LinkSwitch(*mCompressorInSwitchWrapper, object, in);
    return true;
}

// Builds the relays that stand between the surface's in switch and peak light and the channel. The
// values are linked here; CreateAllSoftRotaryLinks later joins the relays to the surface, guided
// by the two flags set below.
void cEastComponentBlock::CreateInAndPeakDrivers()
{
    using namespace EastComponentBlockLinksDetail;
    {
        // The old relays are destroyed under the poll lock and before the new ones are made,
        // because a rebuild on the same page and position uses the same names again.
        cSyscallPollLocker lock;
        mInSwitchIntermediate.reset();
        mPeakIntermediate.reset();
    }
    // Both flags start false, so each path that leaves without linking keeps the surface side
    // disconnected and its lights off.
    mInSwitchLinked = false;
    mPeakLinked = false;
    if (!IsGateBlock() && !IsCompressorBlock())
        return;
    const int type = GetTouchScreenType();
    // The page index counts from 0 and the names from 1: the block on page index 0 is named with
    // 1. Top and bottom blocks of one page are told apart by mIsTop.
    const sNetObjectName inName =
        ApplyPrefix(type, EastAreaProtocol::BlockName(EastAreaProtocol::IN_SWITCH, mPageIndex + 1, mIsTop).c_str());
    const sNetObjectName peakName =
        ApplyPrefix(type, EastAreaProtocol::BlockName(EastAreaProtocol::PEAK_LED, mPageIndex + 1, mIsTop).c_str());
    {
        cSyscallPollLocker lock;
        mInSwitchIntermediate = MakeNetObject<cEastSwitchIntermediate>(inName);
        // A gate block gets no peak relay, so code that uses it must test for a compressor block
        // or for null.
        if (IsCompressorBlock())
            mPeakIntermediate = MakeNetObject<cEastPeakIntermediate>(peakName);
    }
    const std::string repeater = MeteringRepeaterProtocol::OBJECT_NAME;
    const std::string in = inName.mName;
    const std::string peak = peakName.mName;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
        // The switch state runs both ways, since a press on the surface has to reach the channel.
        // The peak state below only comes from metering and runs one way.
        LinkBy(Selector(), IsGateBlock() ? S::PARAM_GATE_IN : S::PARAM_COMPRESSOR_IN, in,
               EastAreaProtocol::SWITCH_P_STATE, 1, true, 0);
        mInSwitchLinked = true;
        if (IsCompressorBlock())
        {
            LinkBy(repeater, MeteringProtocol::P_SELECTED_COMPRESSOR_PRESENT, peak, EastAreaProtocol::PEAK_P_STATE, 0,
                   false, 0);
            mPeakLinked = true;
        }
        break;
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
    {
        cChannel *channel = LockedChannel();
        if (channel == nullptr)
            break;
        // A gate relay needs an input, and a compressor relay a channel with an intermediate.
        // Otherwise the name is empty and both flags stay false.
        const std::string object = IsGateBlock() ? (channel->IsInput() ? GateIntermediate(*channel) : std::string())
                                                 : CompressorIntermediate(*channel);
        if (object.empty())
        {
            ERR_TRACE("SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked", int(mControlBlock.Type()),
                      int(mControlBlock.LockedStripType()));
            break;
        }
        LinkBy(object, IsGateBlock() ? G::P_ENABLE : C::P_ENABLE, in, EastAreaProtocol::SWITCH_P_STATE, 1, true, 0);
        mInSwitchLinked = true;
        if (IsCompressorBlock())
        {
            const sMeterPoint point = channel->GetPostCompMeterPoint();
            // A stereo channel has a meter point for each side. The channel's own point feeds the
            // other level and the right-hand point the main level; a mono channel feeds the main
            // level alone.
            if (channel->IsStereo())
            {
                // Set before the levels are linked. A mono channel needs no call to clear it,
                // because the relay has just been made afresh.
                mPeakIntermediate->SetStereo(true);
                LinkBy(repeater, cMeteringUtility::GetParamPoint(point), peak, EastAreaProtocol::PEAK_P_OTHER_LEVEL, 0,
                       false, 0);
                LinkBy(repeater, cMeteringUtility::GetParamPoint(point.GetRHSMeterPoint()), peak,
                       EastAreaProtocol::PEAK_P_LEVEL, 0, false, 0);
            }
            else
                LinkBy(repeater, cMeteringUtility::GetParamPoint(point), peak, EastAreaProtocol::PEAK_P_LEVEL, 0, false,
                       0);
            mPeakLinked = true;
        }
        break;
    }
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: break;
    default: ERR_TRACE("AttemptToLink Unknown behaviour: %d", int(mControlBlock.Behaviour())); break;
    }
}

// Judges the current user's right to work this block. A block that follows a channel but has none
// yet is refused, whatever its type; the check comes before the permissions.
bool cEastComponentBlock::HavePermission() const
{
    using namespace EastComponentBlockLinksDetail;
    bool input = false;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX:
        if (mMixChannel == nullptr)
            return false;
        input = mMixChannel->IsInput();
        break;
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
        if (mSelectedChannel == nullptr)
            return false;
        input = mSelectedChannel->IsInput();
        break;
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED: input = mControlBlock.LockedStripType() == INPUT_CHANNEL; break;
    default: break;
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    // Without a profile manager there is no user to ask, and each permission counts as granted.
    const auto allowed = [profiles](int permission)
    { return profiles == nullptr || profiles->GetCurrentUserPermission(eUserPermissions(permission)); };
    switch (mControlBlock.Type())
    {
    case SOFT_ROTARY_BLOCK_GATE_1:
    case SOFT_ROTARY_BLOCK_GATE_2: return allowed(PERMISSION_DYNAMICS);
    case SOFT_ROTARY_BLOCK_COMP_1:
    // Inputs use the dynamics permission for their compressors and other channels the separate
    // compressor permission. This is the one case that needs to know whether the channel is an
    // input.
    case SOFT_ROTARY_BLOCK_COMP_2: return allowed(input ? PERMISSION_DYNAMICS : PERMISSION_COMPRESSOR);
    case SOFT_ROTARY_BLOCK_FX_1:
    case SOFT_ROTARY_BLOCK_FX_2: return allowed(PERMISSION_PARAMETERS);
    // Sends need no permission of their own here, but a following block still needs its channel,
    // as tested above.
    case SOFT_ROTARY_BLOCK_SENDS: return true;
    case SOFT_ROTARY_BLOCK_SCENES: return allowed(PERMISSION_SCENE_RECALL);
    default: return false;
    }
}

// Decides whether a control has something to work at the moment. The surface links ask with
// permission and the display without it, so a user who lacks the permission still sees the control
// but cannot turn it.
bool cEastComponentBlock::CouldControlBeConnected(UBYTE index, bool ignorePermission) const
{
    // Wraps an index that runs past one block's controls, so the first index after the last
    // control means control 0 again.
    index %= CONTROLS;
    // The value link is the first condition. The rest only narrows the result by channel and
    // model.
    if (!mControlLinked[index])
        return false;
    if (!ignorePermission && !HavePermission())
        return false;
    const int kind = GetControlKind(index);
    const int comp = mCompressorType;
    const int gate = mGateType;
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
        // A locked block was built for its channel, so a linked control normally counts. Attack
        // and release also need compressor type 0, 1 or 5 and a left-hand channel with a
        // compressor.
        if (kind == SOFT_ROTARY_CONTROL_COMP_ATTACK || kind == SOFT_ROTARY_CONTROL_COMP_RELEASE)
            return EastComponentBlockLinksDetail::LockedLeftSideHasComp(mControlBlock) &&
                   (comp == 0 || comp == 1 || comp == 5);
        return true;
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX:
        // A send counts only if its configured channel is valid and a left-hand one.
        // CreateSendLevelLink may have linked a right-hand channel through its partner, but such a
        // control stays hidden.
        if (kind == SOFT_ROTARY_CONTROL_SEND_LEVEL)
        {
            cChannel *send = SendChannel(index);
            return send != nullptr && send->IsValid() && send->IsLeftHandSide();
        }
        return true;
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
    {
        if (kind == SOFT_ROTARY_CONTROL_FX_PARAMETER)
            return true;
        if (kind == SOFT_ROTARY_CONTROL_SEND_LEVEL)
        {
            cChannel *send = SendChannel(index);
            return send != nullptr && send->IsValid() && send->IsLeftHandSide();
        }
        // The selector link exists for all selections, so it says nothing about the channel at
        // hand. Whether that channel has the processor, and whether its model has this parameter,
        // is tested here.
        cChannel *channel = mSelectedChannel;
        if (channel == nullptr)
            return false;
        const bool hasGate = channel->HasGate();
        const bool hasComp = channel->HasComp();
        // The cases are the numeric values of the control kinds and must follow the enumeration if
        // it is renumbered. With a gate of type 2, kinds 1, 2, 5, 6 and 8 pass; with type 3, kinds
        // 7 and 8 do.
        switch (kind)
        {
        case 1:
        case 2: return hasGate && gate != 3;
        case 3: return hasGate && gate != 2 && gate != 3;
        case 4: return hasGate && (gate == 0 || gate == 1);
        case 5:
        case 6: return hasGate && gate == 2;
        case 7: return hasGate && gate == 3;
        case 8: return hasGate;
        case 9:
        case 10: return hasComp && (comp == 0 || comp == 1 || comp == 5);
        // Kinds 11 to 13 fit most models, so the exceptions are listed. Type 5 passes for 12
        // alone, type 7 for 13 alone, and type 10 for all three.
        case 11: return hasComp && (comp < 5 || comp > 9);
        case 12: return hasComp && (comp < 6 || comp > 9);
        case 13: return hasComp && comp != 5 && comp != 6 && comp != 8;
        case 16:
        case 17: return hasComp && comp == 5;
        case 18:
        case 19:
        case 20:
        case 21: return hasComp && comp == 6;
        case 22:
        case 23: return hasComp && comp == 7;
        case 24:
        case 25:
        case 26: return hasComp && comp == 8;
        case 27:
        case 28:
        case 29:
        case 30: return hasComp && comp == 9;
        default: return false;
        }
    }
    default: return true;
    }
}

// Tells whether a block keeps its title and special block although none of its controls is
// connected. Gate part 2 does so for type 3, compressor part 1 for type 7, and compressor part 2
// for types up to 9; both compressor parts also need a channel with a compressor.
bool cEastComponentBlock::CouldBlockBeActive() const
{
    const auto channelHasComp = [this]()
    {
        switch (mControlBlock.Behaviour())
        {
        case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
            return EastComponentBlockLinksDetail::LockedLeftSideHasComp(mControlBlock);
        case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL: return mSelectedChannel != nullptr && mSelectedChannel->HasComp();
        default: return false;
        }
    };
    switch (mControlBlock.Type())
    {
    case SOFT_ROTARY_BLOCK_GATE_2: return mGateType == 3;
    case SOFT_ROTARY_BLOCK_COMP_1: return mCompressorType == 7 && channelHasComp();
    case SOFT_ROTARY_BLOCK_COMP_2: return mCompressorType <= 9 && channelHasComp();
    default: return false;
    }
}

// The surface's in switch is joined only if its relay is linked and the user has the permission.
// For a locked block the made link already proves that the channel has the processor. The selector
// link proves nothing of the kind, so the selected channel is asked.
bool cEastComponentBlock::CouldInSwitchBeConnected() const
{
    if (!mInSwitchLinked || mInSwitchIntermediate == nullptr || !HavePermission())
        return false;
    if (mControlBlock.Behaviour() != SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        return true;
    if (mSelectedChannel == nullptr)
        return false;
    if (IsCompressorBlock())
        return mSelectedChannel->HasComp();
    if (IsGateBlock())
        return mSelectedChannel->HasGate();
    return false;
}

// Links one driver to its place on the surface, or removes that link. This is the second half of
// the path: the value links join the driver to the channel, and these join it to the rotary.
void cEastComponentBlock::CreatePhysicalRotaryLinks(UBYTE index, UBYTE remove)
{
    using namespace EastComponentBlockLinksDetail;
    cUserControlDriverWrapper *driver = mParamControlWrappers[index];
    if (driver == nullptr || driver->GetAudioObject() == nullptr)
        return;
    const std::string manager = mManager->GetName();
    const std::string self = DriverName(*driver);
    const UWORD range = cTFTSoftRotaryManager::RotaryRangeParameter(mIsTop, index);
    const UWORD value = cTFTSoftRotaryManager::RotaryValueParameter(mIsTop, index);
    // A driver that takes steps only receives them. The surface gets neither range nor value back,
    // and there is no position to keep in step.
    if (driver->GetType() == cUserControl::DELTA)
    {
        LinkBy(manager, cTFTSoftRotaryManager::RotaryDeltaParameter(mIsTop, index), self,
               cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA, 0, false, remove);
        return;
    }
    // The surface turns evenly, so it is joined to the linear pair of the non-linear object. The
    // channel is linked to the object's other value, and the object converts between the two.
    if (driver->GetType() == cUserControl::NON_LINEAR)
    {
        LinkBy(self, cNonLinearContCntrNetObject::M_LINEAR_RANGE, manager, range, 1, false, remove);
        LinkBy(self, cNonLinearContCntrNetObject::M_LINEAR_VALUE, manager, value, 1, true, remove);
        return;
    }
    // The driver is the source of both links: its range sets up the rotary, and its current value
    // places the rotary. The value also runs back, so that a turn reaches the driver.
    LinkBy(self, cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, manager, range, 1, false, remove);
    LinkBy(self, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, manager, value, 1, true, remove);
}

// Makes the block's surface links, or removes them when remove is not 0, and sets the lights to
// match. Without a manager it does nothing.
void cEastComponentBlock::CreateAllSoftRotaryLinks(UBYTE remove)
{
    using namespace EastComponentBlockLinksDetail;
    if (!ManagerWired())
        return;
    const std::string manager = mManager->GetName();
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        // A removal asks the same question as the making did. Channel, model and link flags must
        // therefore still be the old ones when links are removed; if they change first, a control
        // that no longer counts is skipped and its old link stays.
        const bool connected = CouldControlBeConnected(i, false);
        if (connected)
            CreatePhysicalRotaryLinks(i, remove);
        ULONG colour = connected && remove == 0 ? ConnectedLightColour(i) : 0;
        // These programs work the rotaries that have no parameter of their
        // own: their rings light white.
        if (!connected && remove == 0 && IsFXBlock() && IsWhiteRingProgram(mFXProgramType))
            colour = EastAreaProtocol::RING_WHITE;
        // Set for unconnected rotaries too, so that a ring lit by another block or an earlier
        // state goes dark with colour 0.
        mManager->SetRotaryLEDColour(mIsTop, i, UBYTE(colour));
    }
    if (CouldInSwitchBeConnected())
    {
        const std::string in = mInSwitchIntermediate->GetName();
        // The press goes from the surface to the relay and the state from the relay to the light,
        // so the light shows the channel's real state and not the press itself.
        LinkBy(manager, cTFTSoftRotaryManager::InSwitchParameter(mIsTop), in, EastAreaProtocol::SWITCH_P_PRESS, 0,
               false, remove);
        LinkBy(in, EastAreaProtocol::SWITCH_P_STATE, manager, cTFTSoftRotaryManager::InSwitchLEDParameter(mIsTop), 1,
               false, remove);
        // A removed link no longer drives the light, which would keep its last state, so it is
        // turned off explicitly. The peak light below is treated the same way.
        if (remove != 0)
            mManager->TurnOffInSwitchLED(mIsTop);
    }
    else
        mManager->TurnOffInSwitchLED(mIsTop);
    // The peak light only shows something, so it is joined without asking for the permission that
    // the in switch needs.
    if (mPeakLinked && mPeakIntermediate != nullptr)
    {
        LinkBy(mPeakIntermediate->GetName(), EastAreaProtocol::PEAK_P_STATE, manager,
               cTFTSoftRotaryManager::PeakLEDParameter(mIsTop), 1, false, remove);
        if (remove != 0)
            mManager->TurnOffPeakLED(mIsTop);
    }
    else
        mManager->TurnOffPeakLED(mIsTop);
}

// Gives the block the surface. A second call does nothing, so the links are not made twice. The
// flag is set before ShowHideControls runs, because that method reads it.
void cEastComponentBlock::Link()
{
    if (mLinked)
        return;
    mLinked = true;
    CreateAllSoftRotaryLinks(0);
    ShowHideControls();
}

// Counterpart of Link. Controls stay visible afterwards if they are forced; otherwise they are
// hidden and the texts remain.
void cEastComponentBlock::Unlink()
{
    if (!mLinked)
        return;
    mLinked = false;
    CreateAllSoftRotaryLinks(0xFF);
    DisconnectPans();
    ShowHideControls();
}

// Drops the surface links but leaves mLinked and the display alone. A later Link would therefore
// return at once if the block still counts as linked.
void cEastComponentBlock::DisconnectControls()
{
    CreateAllSoftRotaryLinks(0xFF);
    DisconnectPans();
}

// Shows the controls of a block that does not have the surface. It changes what is visible and
// makes no links.
void cEastComponentBlock::ForceControls(bool force)
{
    if (mForceControls == force)
        return;
    mForceControls = force;
    ShowHideControls();
}

// A control may be shown while parts of it stay hidden: the second label belongs to sends, and the
// pan appears only if its own link was made.
void cEastComponentBlock::ShowControlsComponents(UBYTE index)
{
    mLabels[index]->show();
    mSubLabels[index]->setVisible(mControlBlock.Type() == SOFT_ROTARY_BLOCK_SENDS);
    mValueWidgets[index]->setVisible(IsValueWidgetVisible(index));
    mRotaries[index]->show();
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->setVisible(mPanLinked[index]);
}

void cEastComponentBlock::HideControlsComponents(UBYTE index)
{
    mLabels[index]->hide();
    mSubLabels[index]->hide();
    mValueWidgets[index]->hide();
    mRotaries[index]->hide();
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->hide();
}

// Controls show when the block has the surface or is forced, and then only those that have
// something to work. The titles come last and are judged by the same conditions.
void cEastComponentBlock::ShowHideControls()
{
    const bool shown = mLinked || mForceControls;
    for (UBYTE i = 0; i < CONTROLS; ++i)
        if (shown && CouldControlBeConnected(i, true))
            ShowControlsComponents(i);
        else
            HideControlsComponents(i);
    ShowHideTitleLabelsAndSpecialBlock();
}

void cEastComponentBlock::ShowHideTitleLabelsAndSpecialBlock()
{
    // One connected control is enough to keep the titles, and so is a part that CouldBlockBeActive
    // lets stand without controls.
    bool any = CouldBlockBeActive();
    for (UBYTE i = 0; i < CONTROLS; ++i)
        any = any || CouldControlBeConnected(i, true);
    // Built but neither linked nor forced, a block shows its texts only.
    const bool active = (mLinked || mForceControls) ? any : true;
    const ULONG type = mControlBlock.Type();
    // An FX block shows its title and program name even without a usable parameter, and never a
    // channel name. The second part of a gate or compressor leaves the channel name out; the
    // special block follows the active state in both branches.
    if (type == SOFT_ROTARY_BLOCK_FX_1 || type == SOFT_ROTARY_BLOCK_FX_2)
    {
        mTitle->show();
        mFXName->show();
        mChannelName->hide();
        mChannelTypeNumber->hide();
    }
    else
    {
        const bool part2 = type == SOFT_ROTARY_BLOCK_GATE_2 || type == SOFT_ROTARY_BLOCK_COMP_2;
        mTitle->setVisible(active);
        mChannelName->setVisible(active && !part2);
        mChannelTypeNumber->setVisible(active && !part2);
        mFXName->hide();
    }
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setVisible(active);
}

// Takes a new selected channel. The order matters: the surface links go while the old channel is
// still in place, then the channel is replaced and the sends are moved, and only then are links
// made for what the new channel offers.
void cEastComponentBlock::ChangeChannel(cChannel *channel)
{
    if (mControlBlock.Behaviour() != SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        return;
    if (mLinked)
    {
        CreateAllSoftRotaryLinks(0xFF);
        DisconnectPans();
    }
    // Comes before the channel is replaced, so that the name connection is dropped for the channel
    // it belongs to. SetChannelNameInfo sets it up again for the new one.
    DisconnectChannelNameConnection();
    mSelectedChannel = channel;
    if (mSpecialBlock != nullptr)
        mSpecialBlock->SetSelectedChannel(channel);
    RelinkSends(mSelectedChannel);
    SetChannelNameInfo();
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForceControls)
        ShowHideControls();
}

// Same sequence as ChangeChannel, for a block that follows the mix. Each of the two methods
// ignores blocks of the other behaviour, so both can be called on all blocks.
void cEastComponentBlock::MixChannelChanged(cChannel *channel)
{
    if (mControlBlock.Behaviour() != SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX)
        return;
    if (mLinked)
    {
        CreateAllSoftRotaryLinks(0xFF);
        DisconnectPans();
    }
    DisconnectChannelNameConnection();
    mMixChannel = channel;
    RelinkSends(mMixChannel);
    SetChannelNameInfo();
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForceControls)
        ShowHideControls();
}

// Runs when the watched type or in state may have changed, and compares both with the stored
// values so that a repeated report does nothing. A change of the in state alone informs the
// special block and needs no new links.
void cEastComponentBlock::CompressorStateChanged()
{
    if (mCompressorTypeWatcher == nullptr || mCompressorInSwitch == nullptr)
        return;
    const int type = mCompressorTypeWatcher->GetType();
    const bool in = mCompressorInSwitch->GetIsOn();
    if (type == mCompressorType && in == mCompressorIn)
        return;
    mSpecialBlock->CompressorStateChanged(type, in);
    const bool typeChanged = type != mCompressorType;
    // A rebuild already waiting takes the newest model; the old drivers'
    // links are gone already.
    const bool waiting = IsRebuildPending();
    // The links are removed while mCompressorType still holds the old model. Going from type 6 to
    // 0 in a following block, kinds 18 to 21 count as connected only as long as the stored type is
    // 6.
    if (typeChanged && mLinked && !waiting)
    {
        CreateAllSoftRotaryLinks(0xFF);
        DisconnectPans();
    }
    const int old = mCompressorType;
    mCompressorType = type;
    mCompressorIn = in;
    if (!typeChanged || waiting)
        return;
    // Types 3 and 5 to 9 need other controls than the rest, so going to or from one of them
    // rebuilds the block. From 0 to 1 the drivers stay and are linked again; from 1 to 3, or from
    // 5 to 0, they are rebuilt.
    const auto reshapes = [](int t) { return t == 3 || (t >= 5 && t <= 9); };
    if (reshapes(old) || reshapes(type))
    {
        RebuildOnceUnlinked();
        return;
    }
    // Without a rebuild, the ratio driver keeps its place in the list but shows the values of the
    // new model. The cast is unchecked, so a ratio control must always be built with a
    // cUserControlDataRepresenter.
    for (UBYTE i = 0; i < CONTROLS; ++i)
        if (GetControlKind(i) == SOFT_ROTARY_CONTROL_COMP_RATIO && mParamControlWrappers[i] != nullptr)
            static_cast<cUserControlDataRepresenter *>(mParamControlWrappers[i])
                ->SetDataSetSameIndex(cProjectUIUtility::GetCompressorRatioRepresentedData(type));
    // Makes the links removed above again, now judged by the new type. The rebuild path returns
    // before this point.
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForceControls)
        ShowHideControls();
}

// Follows the same steps as CompressorStateChanged: ignore repeats, inform the special block,
// unlink under the old type, store the new state, then rebuild or link again.
void cEastComponentBlock::GateStateChanged()
{
    if (mGateTypeWatcher == nullptr || mGateInSwitch == nullptr)
        return;
    const int type = mGateTypeWatcher->GetType();
    const bool in = mGateInSwitch->GetIsOn();
    if (type == mGateType && in == mGateIn)
        return;
    mSpecialBlock->GateStateChanged(type, in);
    const bool typeChanged = type != mGateType;
    const bool waiting = IsRebuildPending();
    if (typeChanged && mLinked && !waiting)
    {
        CreateAllSoftRotaryLinks(0xFF);
        DisconnectPans();
    }
    const int old = mGateType;
    mGateType = type;
    mGateIn = in;
    if (!typeChanged || waiting)
        return;
    // Gate types 2 and 3 have their own sets of controls, so entering or leaving one of them
    // rebuilds the block. Between 0 and 1 the controls stay the same and are only linked again.
    if (old == 2 || old == 3 || type == 2 || type == 3)
    {
        RebuildOnceUnlinked();
        return;
    }
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForceControls)
        ShowHideControls();
}

// Starts a new gesture. The position is kept so that the move handler can measure the horizontal
// distance from it.
void cEastComponentBlock::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSwiped = false;
    mPressPosition = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

void cEastComponentBlock::mouseMoveEvent(QMouseEvent *event)
{
    // Once a swipe is recognised, further movement is ignored until the next press or release, so
    // one drag turns one page.
    if (!(event->buttons() & Qt::LeftButton) || mSwiped)
        return;
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    const int t = mSwipeThreshold;
    // 0 inside, 1 near outside, 2 far outside.
    const auto zone = [t](int v, int size) { return v >= 0 && v <= size ? 0 : (v > -t && v < size + t ? 1 : 2); };
    const int horizontal = zone(x, width());
    const int vertical = zone(y, height());
    // A jump far outside the block is not taken as a swipe; the drag can still become one if it
    // comes back nearer.
    if (horizontal == 2 || vertical == 2)
        return;
    const int dx = x - mPressPosition.x();
    // Leaving the block by a little counts as a swipe even if the threshold was not reached. The
    // direction depends on dx alone: a positive one pages left, and zero or a negative one pages
    // right.
    if (vertical == 1 || horizontal == 1 || std::abs(dx) > t)
    {
        mSwiped = true;
        if (dx > 0)
            emit PageLeft();
        else
            emit PageRight();
    }
}

void cEastComponentBlock::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release without a swipe is a tap. It acts only for gate and compressor blocks that follow
    // the selection, since a locked block may show another channel than the processing screen.
    if (!mSwiped && mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL &&
        (IsGateBlock() || IsCompressorBlock()))
        OpenProcessingTab(IsGateBlock() ? PROCESSING_STATE_GATE : PROCESSING_STATE_COMP);
    mSwiped = false;
}

void cEastComponentBlock::OpenProcessingTab(int state)
{
    // The block follows what the processing screen shows: a tap takes that
    // screen to the block's tab, when it is up.
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(TOUCHSCREEN_PROCESSING));
    // The cast gives null both for a missing dialog and for one of another class, so this single
    // test covers both.
    if (dialog == nullptr)
        return;
    const int type = dialog->GetTouchScreenType();
    if (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_EXTERNAL)
        return;
    cProcessingMenuHandler *handler = dialog->GetProcessingMenuHandler();
    cProcessingForm *form = handler != nullptr ? handler->GetProcessingForm() : nullptr;
    // A hidden form is left as it is: a tap changes the tab of the processing screen but does not
    // open that screen.
    if (form != nullptr && form->isVisible())
        form->ChangeProccessingTab(eProcessingState(state));
}

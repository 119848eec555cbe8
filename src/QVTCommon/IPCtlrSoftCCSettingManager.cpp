/*
 * Turns one rotary controller's setting into parameter links and screen content, and runs the
 * press, turn and release dialogue for choosing a source or a scene. ConfigureFromSetting both
 * makes and removes links, so removal must run while the old setting is still stored. Levels and
 * pans travel over links between the mixer and the manager's echo parameter without passing
 * through here. Source and zone data arrive in EntrypointMessage and lead to further links. A turn
 * only marks a choice; releasing the switch confirms it, and ActionTick cancels it when the time
 * runs out.
 */
#include "QVTCommon/IPCtlrSoftCCSettingManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/VodAzuvSceneHeaderGetter.h"

#include <cstdio>
#include <cstring>

namespace IPCtlrSoftCCSettingManagerDetail
{
namespace CCP = IPCtlrCCSettingManagerProtocol;
namespace SCR = IPControllerScreenProtocol;
namespace SSP = SourceSelectorProtocol;
namespace NCP = ChannelNameColourProtocol;

// Scene Select keeps its first and last scene times 100, and a position of
// the rotary is a scene times 100; positions above this show nothing.
constexpr UWORD SCENE_STEP = 100;
constexpr UWORD LAST_SHOWN_SCENE_POSITION = 49999;
// A source selector position is the source times 256.
constexpr UWORD SOURCE_STEP = 256;
// The audio-taper range: the 255 steps of the fader law.
constexpr UWORD TAPER_MAXIMUM = 255;

// Pan also belongs to one strip but is left out, because it uses another parameter and shows no
// meter.
bool IsOneStripFunction(int f)
{
    return f == IPCTLR_CC_INPUT_LEVEL || f == IPCTLR_CC_MIX_LEVEL || f == IPCTLR_CC_DCA_LEVEL;
}
// This test and the next rest on the order of the enum: the aux, FX and matrix functions must stay
// together, levels in one run and pans in another.
bool IsSendLevelFunction(int f) { return f >= IPCTLR_CC_AUX_SEND_LEVEL && f <= IPCTLR_CC_MATRIX_SEND_LEVEL; }
bool IsSendPanFunction(int f) { return f >= IPCTLR_CC_AUX_SEND_PAN && f <= IPCTLR_CC_MATRIX_SEND_PAN; }
bool IsChoiceFunction(int f) { return f == IPCTLR_CC_SOURCE_SELECTOR_SOURCE || f == IPCTLR_CC_SCENE_SELECT; }

// The strip types the mixer configuration makes.
bool IsMixerConfiguredType(int type)
{
    // The first test is a range over the enum, so a strip type inserted between MONO_GROUP_CHANNEL
    // and MAIN_CHANNEL would count as well.
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// One row ties a strip type to the object holding its names and colours and to the number of
// strips that object covers.
struct sNameColourObject
{
    eChannelStripType mType;
    const char *mObject;
    int mCount;
};
constexpr sNameColourObject NAME_COLOUR_OBJECTS[] = {
    {INPUT_CHANNEL, NCP::INPUT_OBJECT, NCP::INPUT_COUNT},
    {MONO_GROUP_CHANNEL, NCP::MONO_GROUP_OBJECT, NCP::MONO_GROUP_COUNT},
    {STEREO_GROUP_CHANNEL, NCP::STEREO_GROUP_OBJECT, NCP::STEREO_GROUP_COUNT},
    {MONO_AUX_CHANNEL, NCP::MONO_AUX_OBJECT, NCP::MONO_AUX_COUNT},
    {STEREO_AUX_CHANNEL, NCP::STEREO_AUX_OBJECT, NCP::STEREO_AUX_COUNT},
    {MONO_FX_SEND_CHANNEL, NCP::MONO_FX_SEND_OBJECT, NCP::MONO_FX_SEND_COUNT},
    {STEREO_FX_SEND_CHANNEL, NCP::STEREO_FX_SEND_OBJECT, NCP::STEREO_FX_SEND_COUNT},
    {MAIN_CHANNEL, NCP::MAIN_OBJECT, NCP::MAIN_COUNT},
    {MONO_MATRIX_CHANNEL, NCP::MONO_MATRIX_OBJECT, NCP::MONO_MATRIX_COUNT},
    {STEREO_MATRIX_CHANNEL, NCP::STEREO_MATRIX_OBJECT, NCP::STEREO_MATRIX_COUNT},
    {FX_RETURN_CHANNEL, NCP::FX_RETURN_OBJECT, NCP::FX_RETURN_COUNT},
    {DCA_CHANNEL, NCP::DCA_OBJECT, NCP::DCA_COUNT},
};

// A string parameter's text read within its payload, cut to `length`.
void CopyText(char *field, int length, const cJTNetMessage &message)
{
    // The field must have room for length + 1 characters, because the terminator may land at
    // field[length]. Text without a zero byte stops at the end of the payload, and an empty
    // message gives an empty string. With a length of 4, "Piano" becomes "Pian".
    int used = 0;
    const UBYTE *bytes = message.GetDataBuffer();
    while (used < length && used < message.GetLength() && bytes[used] != 0)
    {
        field[used] = char(bytes[used]);
        ++used;
    }
    field[used] = '\0';
}
} // namespace IPCtlrSoftCCSettingManagerDetail

using namespace IPCtlrSoftCCSettingManagerDetail;

// ------------------------------------------------------------ lifecycle

cIPCtlrSoftCCSettingManager::cIPCtlrSoftCCSettingManager(
    const char *name, const cIPCtlrContinuousControllerSetting &setting, const std::string &managerName,
    UWORD echoParameter, const std::string &displayName, cIPCtlrSoftCCSettingOwner *owner,
    eIPControllerManagerType kind, UBYTE slotIndex, UBYTE controllerIndex, const cSoftControlAssignmentHelpers *helpers,
    cIPCtlrLCDScreenManager *screen)
    : cNetObject(name, CCP::NUMBER_OF_PARAMETERS, true), mSetting(setting), mManagerName(managerName),
      mEchoParameter(echoParameter), mDisplayName(displayName), mOwner(owner), mKind(kind), mSlotIndex(slotIndex),
      mControllerIndex(controllerIndex), mNumberOfScreens(cIPCtlrManager::KindCounts(kind).mScreens), mHelpers(helpers),
      mScreen(screen)
{
    // The count is a divisor here and in ActionTick, so a kind without screens must be kept away
    // from it. Its mScreenName stays empty, and RequestLink then drops links to the screen.
    if (mNumberOfScreens != 0)
    {
        char screenName[MAX_OBJECT_NAME_LENGTH + 1];
        // Controllers beyond the first row share its screens: with 8 screens, controller 10 gets
        // 10 % 8 + 1, screen number 3.
        snprintf(screenName, sizeof screenName, SCR::SCREEN_MANAGER_NAME_FORMAT, mDisplayName.c_str(),
                 mControllerIndex % mNumberOfScreens + 1);
        mScreenName = screenName;
    }
    else
    {
        ERR_TRACE("%s - kind %d has no screens", name, int(kind));
    }
    // Comes last, because the links to the screen need mScreenName.
    ConfigureFromSetting(MAKE_LINKS);
}

cIPCtlrSoftCCSettingManager::~cIPCtlrSoftCCSettingManager() = default;

// Swaps the setting in a fixed order: the old links are removed while mSetting still describes
// them, then the setting is replaced and the new links are made. Storing the new setting first
// would leave the old links in place.
void cIPCtlrSoftCCSettingManager::NewSetting(const cIPCtlrContinuousControllerSetting &setting)
{
    ConfigureFromSetting(REMOVE_FOR_NEW_SETTING);
    mSetting = setting;
    // The choices belong to the old setting. Scene select sets its starting scene again while its
    // links are made.
    mCurrentSource = 0;
    mPendingSource = 0;
    mSceneNumber = 0;
    ConfigureFromSetting(MAKE_LINKS);
    mDirty = false;
}

// Either key is enough, since a send may run from an input to a strip that the mixer configuration
// makes. The source selector functions count whatever their keys are.
bool cIPCtlrSoftCCSettingManager::MixerConfigurationDependent() const
{
    const int f = mSetting.GetFunction();
    return IsMixerConfiguredType(mSetting.GetFirstKey().mChannelStripType) ||
           IsMixerConfiguredType(mSetting.GetSecondKey().mChannelStripType) || f == IPCTLR_CC_SOURCE_SELECTOR_LEVEL ||
           f == IPCTLR_CC_SOURCE_SELECTOR_SOURCE;
}

bool cIPCtlrSoftCCSettingManager::InputConfigurationDependent() const
{
    return mSetting.GetFirstKey().mChannelStripType == INPUT_CHANNEL;
}

const char *cIPCtlrSoftCCSettingManager::GetSourceName(UBYTE source) const
{
    // An unknown source gives an empty string, so callers need no null check.
    return source < MAXIMUM_SOURCES ? mSourceNames[source] : "";
}

// ------------------------------------------------------------ links

void cIPCtlrSoftCCSettingManager::RequestLink(const std::string &source, UWORD sourceParameter,
                                              const std::string &destination, UWORD destinationParameter, bool sync,
                                              bool bidirectional, UBYTE remove) const
{
    // An empty name or a parameter of 0 means there is nothing to link. Callers lean on this for a
    // missing screen name, metering repeater or meter parameter and do not test for them first.
    if (source.empty() || destination.empty() || sourceParameter == 0 || destinationParameter == 0)
        return;
    // An object that is not there (a rack not yet reached) drops the command.
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                 bidirectional, remove != MAKE_LINKS);
}

void cIPCtlrSoftCCSettingManager::InformRange(UWORD minimum, UWORD maximum, bool offAtMinimum)
{
    // The owner sends the range to the unit; without an owner nothing is sent.
    if (mOwner != nullptr)
        mOwner->SetContinuousControllerRange(mControllerIndex, minimum, maximum, offAtMinimum);
}

void cIPCtlrSoftCCSettingManager::InformSettingRange()
{
    // The off mark is the setting's both here and for the owner's new
    // listeners, so a rebuild never flips it.
    if (mSetting.GetAudioTaper())
        InformRange(0, TAPER_MAXIMUM, mSetting.GetOffAtMinimum());
    else
        InformRange(mSetting.GetMinimum(), mSetting.GetMaximum(), mSetting.GetOffAtMinimum());
}

bool cIPCtlrSoftCCSettingManager::SourceSelectorName(std::string &name) const
{
    // Selectors count from 0 in the setting and from 1 in their object names, so selector 0 is the
    // object numbered 1. On failure name is left unchanged and the caller must not link.
    const int selector = mSetting.GetSourceSelectorNumber();
    if (selector >= SSP::NUMBER_OF_CONTROLLERS)
    {
        ERR_TRACE("%s - no source selector %d", OwnName().c_str(), selector + 1);
        return false;
    }
    char object[MAX_OBJECT_NAME_LENGTH + 1];
    snprintf(object, sizeof object, SSP::CONTROLLER_NAME_FORMAT, selector + 1);
    name = (mOwner != nullptr ? mOwner->CCObjectNamePrefix() : std::string()) + object;
    return true;
}

// Making and removing take the same path with the same arguments, so that a removal names the
// links that were made. A link added for one function has to be reachable here with remove set as
// well.
void cIPCtlrSoftCCSettingManager::ConfigureFromSetting(UBYTE remove)
{
    const int f = mSetting.GetFunction();
    switch (f)
    {
    case IPCTLR_CC_UNUSED:
        // The colour is reset only when the controller becomes unused, not when it stops being so.
        if (remove == MAKE_LINKS && mScreen != nullptr)
            mScreen->SetLCDChannelColour(0);
        InformSettingRange();
        // The echo parameter of an unused controller is fed one way from this object, where the
        // mixer functions link it both ways to a mixer parameter.
        if (mHelpers != nullptr)
            RequestLink(mHelpers->GetZerodBNetObjectName(), ZerodBInputProtocol::P_SECOND_WORD, mManagerName,
                        mEchoParameter, true, false, remove);
        return;
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL:
    case IPCTLR_CC_SOURCE_SELECTOR_SOURCE:
    {
        std::string selector;
        if (!SourceSelectorName(selector))
            return;
        const bool level = f == IPCTLR_CC_SOURCE_SELECTOR_LEVEL;
        // The zone and source name links are made later, when the selector's answer arrives, so
        // they are not made here. They do have to be removed here, before the link that brings
        // those answers goes.
        if (remove != MAKE_LINKS)
        {
            if (level)
                LinkZoneOutputChannel(remove);
            else
                LinkSourceSelectorSourceNamesAndColours(remove);
        }
        InformSettingRange();
        // The selector's reply comes back through EntrypointMessage: a level waits for the zone's
        // output strip, a source choice for the number of sources.
        RequestLink(selector, level ? SSP::P_OUTPUT : SSP::P_NUMBER_OF_SOURCES, OwnName(),
                    level ? CCP::M_ZONE_OUTPUT_CHANNEL : CCP::M_NUMBER_OF_SOURCES, true, false, remove);
        return;
    }
    case IPCTLR_CC_SCENE_SELECT:
        // The scene link is never removed: only a new Scene Select setting acts.
        if (remove != MAKE_LINKS)
            return;
        // The setting keeps scenes times 100, so a minimum of 300 starts at scene 3.
        mSceneNumber = UWORD(mSetting.GetMinimum() / SCENE_STEP);
        InformRange(mSetting.GetMinimum(), mSetting.GetMaximum(), mSetting.GetOffAtMinimum());
        LinkToSceneManager();
        return;
    case IPCTLR_CC_GAIN: return;
    default:
        // The bounds rest on the enum order, with the unused function first and the matrix send
        // pan last. Functions outside them make no links.
        if (f > IPCTLR_CC_UNUSED && f <= IPCTLR_CC_MATRIX_SEND_PAN)
            ConfigureMixerFunction(remove);
        return;
    }
}

void cIPCtlrSoftCCSettingManager::ConfigureMixerFunction(UBYTE remove)
{
    if (mHelpers == nullptr)
        return;
    const int f = mSetting.GetFunction();
    const sChannelStripKey &first = mSetting.GetFirstKey();
    const sChannelStripKey &second = mSetting.GetSecondKey();
    // A strip that does not exist gets neither links nor a range.
    if (!mHelpers->ChannelExists(first))
        return;
    std::string object;
    UWORD parameter = 0;
    // Levels show a meter beside the name; the pan cases below turn it off.
    bool meter = true;
    if (IsOneStripFunction(f))
    {
        object = mHelpers->GetGainNetObjectName(first);
        parameter = mHelpers->GetGainParameter(first);
    }
    else if (IsSendLevelFunction(f))
    {
        object = mHelpers->GetSendGainNetObjectName(first, second);
        parameter = mHelpers->GetSendGainParameter(first, second);
    }
    else if (f == IPCTLR_CC_PAN)
    {
        object = mHelpers->GetPanNetObjectName(first);
        parameter = mHelpers->GetPanParameter(first);
        meter = false;
    }
    else if (IsSendPanFunction(f))
    {
        object = mHelpers->GetSendPanNetObjectName(first, second);
        parameter = mHelpers->GetSendPanParameter(first, second);
        meter = false;
    }
    // Also catches a function that none of the cases above took, since the parameter is then still
    // 0.
    if (parameter == 0 || object.empty())
        return;
    InformSettingRange();
    // Runs both ways: a turn reaches the mixer through the echo parameter, and a change made
    // elsewhere comes back to the rotary.
    RequestLink(object, parameter, mManagerName, mEchoParameter, true, true, remove);
    if (!HasScreenLinks())
        return;
    LinkToChannelNameColourManager(first, remove);
    if (meter)
        LinkToMeteringPoint(mHelpers->GetMeterParameter(first), remove);
}

void cIPCtlrSoftCCSettingManager::LinkToChannelNameColourManager(const sChannelStripKey &key, UBYTE remove)
{
    if (mHelpers == nullptr)
        return;
    const int type = key.mChannelStripType;
    const int number = key.mChannelStripNumber;
    const char *object = nullptr;
    UWORD nameParameter = 0;
    UWORD colourParameter = 0;
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        object = NCP::MONITOR_OBJECT;
        // Both monitor types share one object. An IEM strip, or a wedge strip with a number other
        // than 0, takes the IEM name and colour; wedge strip 0 takes the wedge ones.
        const bool iem = type == STEREO_IEM_CHANNEL || number != 0;
        nameParameter = iem ? NCP::P_IEM_NAME : NCP::P_WEDGE_NAME;
        colourParameter = iem ? NCP::P_IEM_COLOUR : NCP::P_WEDGE_COLOUR;
    }
    for (const sNameColourObject &entry : NAME_COLOUR_OBJECTS)
    {
        if (entry.mType != type)
            continue;
        // Numbers run from 0 to mCount - 1. One beyond that is traced and gets no link, neither
        // name nor colour.
        if (number >= entry.mCount)
        {
            ERR_TRACE("%s - no name for strip type %d number %d", OwnName().c_str(), type, number);
            return;
        }
        object = entry.mObject;
        nameParameter = NCP::NameParameter(number);
        colourParameter = NCP::ColourParameter(entry.mCount, number);
    }
    // A type that is neither a monitor nor in the table has no name to show.
    if (object == nullptr)
        return;
    const std::string source = mHelpers->GetPrefix() + object;
    RequestLink(source, nameParameter, mScreenName, SCR::P_IN_CHANNEL_NAME, true, false, remove);
    RequestLink(source, colourParameter, mScreenName, SCR::P_IN_CHANNEL_COLOUR, true, false, remove);
}

void cIPCtlrSoftCCSettingManager::LinkToMeteringPoint(UWORD meterParameter, UBYTE remove)
{
    if (mOwner == nullptr)
        return;
    // The level is only shown, so the link runs one way, and it is requested without sync.
    RequestLink(mOwner->CCMeteringRepeaterName(), meterParameter, mScreenName, SCR::P_IN_METER_LEVEL, false, false,
                remove);
}

void cIPCtlrSoftCCSettingManager::LinkToSceneManager()
{
    // Carries the scene number from this object to the scene manager. Its value is a command to
    // recall, not a state to keep in step, and SceneSwitchStateChanged publishes it when a choice
    // is confirmed.
    if (mHelpers != nullptr)
        RequestLink(OwnName(), CCP::P_SCENE_TO_RECALL, mHelpers->GetSceneManagerName(),
                    SceneManagerProtocol::P_RECALL_ROLE_0, false, false, MAKE_LINKS);
}

void cIPCtlrSoftCCSettingManager::LinkZoneOutputChannel(UBYTE remove)
{
    if (mHelpers == nullptr)
        return;
    // The strip in mZoneOutputChannel decides what is linked or removed, so a removal must run
    // before that key changes.
    if (mHelpers->ChannelExists(mZoneOutputChannel))
    {
        RequestLink(mHelpers->GetGainNetObjectName(mZoneOutputChannel), mHelpers->GetGainParameter(mZoneOutputChannel),
                    mManagerName, mEchoParameter, true, true, remove);
        if (HasScreenLinks())
            LinkToMeteringPoint(mHelpers->GetMeterParameter(mZoneOutputChannel), remove);
        return;
    }
    // Reached when the zone has no existing output strip. When making links the screen is cleared,
    // so the last zone's name does not linger; when removing there is nothing to do.
    if (remove != MAKE_LINKS || mScreen == nullptr)
        return;
    mScreen->SetMidAreaText1("");
    ShowChannelName("");
    mScreen->SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, "");
    mScreen->SetLCDChannelColour(0);
}

void cIPCtlrSoftCCSettingManager::LinkSourceSelectorSourceNamesAndColours(UBYTE remove)
{
    std::string selector;
    if (!SourceSelectorName(selector))
        return;
    // Removal covers the sources that were linked, making covers those now known. The two counts
    // differ when the selector has reported a new number.
    const int count = remove != MAKE_LINKS ? mLinkedSources : mNumberOfSources;
    for (int k = 0; k < count; ++k)
    {
        RequestLink(selector, UWORD(SSP::P_NAME + k), OwnName(), UWORD(CCP::P_FIRST_SOURCE_NAME + k), true, false,
                    remove);
        RequestLink(selector, UWORD(SSP::P_COLOUR + k), OwnName(), UWORD(CCP::P_FIRST_SOURCE_COLOUR + k), true, false,
                    remove);
    }
    // Linked both ways: the selector reports its source to P_CURRENT_SOURCE, and a choice
    // confirmed here goes back to it.
    RequestLink(selector, SSP::P_SELECTED, OwnName(), CCP::P_CURRENT_SOURCE, true, true, remove);
    // Remembers how many name and colour links exist, for the next removal or reduction.
    mLinkedSources = remove != MAKE_LINKS ? 0 : mNumberOfSources;
}

// ------------------------------------------------------------ source selector

void cIPCtlrSoftCCSettingManager::ZoneNumberOfSources(UBYTE sources)
{
    // The names and colours are kept in arrays of fixed size, so the count is cut before anything
    // uses it as a bound.
    if (sources > MAXIMUM_SOURCES)
    {
        ERR_TRACE("%s - %d sources, at most %d kept", OwnName().c_str(), sources, MAXIMUM_SOURCES);
        sources = MAXIMUM_SOURCES;
    }
    // Fewer sources than linked: the links beyond them go first, so that a
    // later removal, which covers the sources then known, misses none.
    std::string selector;
    if (sources < mLinkedSources && SourceSelectorName(selector))
    {
        // Going from 8 sources to 5 removes the links of 5, 6 and 7 and leaves 5 linked.
        for (int k = sources; k < mLinkedSources; ++k)
        {
            RequestLink(selector, UWORD(SSP::P_NAME + k), OwnName(), UWORD(CCP::P_FIRST_SOURCE_NAME + k), true, false,
                        REMOVE_FOR_NEW_SETTING);
            RequestLink(selector, UWORD(SSP::P_COLOUR + k), OwnName(), UWORD(CCP::P_FIRST_SOURCE_COLOUR + k), true,
                        false, REMOVE_FOR_NEW_SETTING);
        }
        mLinkedSources = sources;
    }
    // Must be set before the call below, which links this many sources. The range then ends just
    // short of the next source: 5 sources give 0 to 1279.
    mNumberOfSources = sources;
    LinkSourceSelectorSourceNamesAndColours(MAKE_LINKS);
    // No sources: a range of one position rather than one that wraps.
    InformRange(0, sources != 0 ? UWORD(sources * SOURCE_STEP - 1) : 0, false);
}

void cIPCtlrSoftCCSettingManager::ZoneCurrentSource(UBYTE source)
{
    // The selector has the last word: its source replaces both the current one and any choice
    // still being made. The rotary is then moved to the start of that source's positions, so
    // source 3 puts it at 768.
    mCurrentSource = source;
    mPendingSource = source;
    DisplaySourceSelection(source);
    if (mOwner != nullptr)
        mOwner->SetContinuousControllerValue(mControllerIndex, UWORD(source * SOURCE_STEP));
}

void cIPCtlrSoftCCSettingManager::ZoneOutputChannelFromMessage(const cJTNetMessage &message)
{
    // The payload is the strip type in byte 0 and its number in byte 1.
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s - zone output of %d bytes ignored", OwnName().c_str(), message.GetLength());
        return;
    }
    if (mSetting.GetFunction() != IPCTLR_CC_SOURCE_SELECTOR_LEVEL)
    {
        // Only a source selector level follows a zone: a link made now
        // would never be removed.
        ERR_TRACE("%s - zone output ignored by function %d", OwnName().c_str(), int(mSetting.GetFunction()));
        return;
    }
    // The old strip's links are removed while mZoneOutputChannel still names it; only then is the
    // key overwritten and the new strip linked.
    LinkZoneOutputChannel(REMOVE_FOR_NEW_SETTING);
    mZoneOutputChannel.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    mZoneOutputChannel.mChannelStripNumber = message.GetDataBufferUBYTE(1);
    LinkZoneOutputChannel(MAKE_LINKS);
}

void cIPCtlrSoftCCSettingManager::SourceNameFromMessage(int source, const cJTNetMessage &message)
{
    // The caller has already checked the source number against the array. The display is drawn
    // again because the new name may be on show, either as the choice or as its neighbour.
    CopyText(mSourceNames[source], SOURCE_NAME_LENGTH, message);
    DisplaySourceSelection(mPendingSource);
}

void cIPCtlrSoftCCSettingManager::SourceColourFromMessage(int source, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty colour of source %d ignored", OwnName().c_str(), source);
        return;
    }
    // Kept for every source, while only the current one's colour is shown at once. The others are
    // used when DisplaySourceSelection reaches them.
    mSourceColours[source] = message.GetDataBufferUBYTE(0);
    if (source == mCurrentSource && mScreen != nullptr)
        mScreen->SetLCDChannelColour(mSourceColours[source]);
}

void cIPCtlrSoftCCSettingManager::DisplaySourceSelection(UBYTE source)
{
    // Having no sources is normal before the selector has answered, so it is not traced.
    if (source >= mNumberOfSources)
    {
        if (mNumberOfSources != 0)
            ERR_TRACE("Invalid Source, Source = %d, mNumberOfSources = %d", source, mNumberOfSources);
        return;
    }
    if (mScreen == nullptr)
        return;
    // While pressed, the screen is a short list: the source before, the chosen one and the one
    // after. At either end the missing neighbour is blank: with 4 sources, source 3 shows source 2
    // before it and nothing after.
    if (mRotarySwitchPressed)
    {
        mScreen->SetNorthWidget(LCD_NORTH_WIDGET_TEXT, "Source Sel");
        mScreen->SetMidAreaText1(source > 0 ? mSourceNames[source - 1] : "");
        mScreen->SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT,
                                source + 1 < mNumberOfSources ? mSourceNames[source + 1] : "");
        mScreen->SetMidAreaText2(mSourceNames[source]);
    }
    else
    {
        // When released only the chosen name remains and the list texts are blanked, or they would
        // stay on the screen.
        mScreen->SetNorthWidget(LCD_NORTH_WIDGET_TEXT, "");
        mScreen->SetMidAreaText1("");
        ShowChannelName(mSourceNames[source]);
        mScreen->SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, "");
    }
    mScreen->SetLCDChannelColour(mSourceColours[source]);
}

// ------------------------------------------------------------ scene select

std::string cIPCtlrSoftCCSettingManager::SceneName(int scene) const
{
    // A scene outside the range gives an empty name, so callers may pass a neighbour such as scene
    // - 1 without checking it.
    if (scene < 0 || scene >= cVodAzuvSceneHeaderGetter::NUMBER_OF_SCENES || gRegistryRouter == nullptr)
        return std::string();
    // The object is looked up on each call and no pointer to it is kept. If it is not found, or is
    // of another type, the cast gives null and the name is empty.
    const auto *getter = dynamic_cast<const cVodAzuvSceneHeaderGetter *>(
        gRegistryRouter->FindObjectByName(cVodAzuvSceneHeaderGetter::OBJECT_NAME));
    cSceneHeader header;
    if (getter == nullptr || !getter->GetSceneHeader(UWORD(scene), header))
        return std::string();
    return header.mName;
}

void cIPCtlrSoftCCSettingManager::DisplaySceneSelection(UWORD scene)
{
    if (mScreen == nullptr)
        return;
    const std::string name = SceneName(scene);
    if (mRotarySwitchPressed)
    {
        // The limits are kept times 100: with 300 and 900, scene 3 has no scene before it and
        // scene 9 none after.
        const bool first = scene == mSetting.GetMinimum() / SCENE_STEP;
        const bool last = scene == mSetting.GetMaximum() / SCENE_STEP;
        mScreen->SetNorthWidget(LCD_NORTH_WIDGET_TEXT, "Scene Sel");
        // The temporary string lasts to the end of the statement, so its characters are valid
        // during the call.
        mScreen->SetMidAreaText1(first ? "" : SceneName(scene - 1).c_str());
        mScreen->SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, last ? "" : SceneName(scene + 1).c_str());
        mScreen->SetMidAreaText2(name.c_str());
    }
    else
    {
        mScreen->SetNorthWidget(LCD_NORTH_WIDGET_TEXT, "");
        mScreen->SetMidAreaText1("");
        ShowChannelName(name.c_str());
        mScreen->SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, "");
    }
}

// Uses mScreen unchecked, so callers must have made sure there is a screen.
void cIPCtlrSoftCCSettingManager::ShowChannelName(const char *text)
{
    // View 0 shows its channel name at once; from view 1 it is sent here
    // and kept for when view 0 comes back.
    if (mScreen->GetCurrentView() != LCD_VIEW_0)
        mScreen->SetMidAreaText2(text);
    mScreen->SetChannelName(text);
}

// ------------------------------------------------------------ the rotary

void cIPCtlrSoftCCSettingManager::CCValueChanged(UWORD value)
{
    // A turn is only shown and remembered here; nothing is sent to the selector or the scene
    // manager until the switch is released.
    switch (mSetting.GetFunction())
    {
    case IPCTLR_CC_SCENE_SELECT:
        if (mOwner == nullptr || !mOwner->CCLocalDeviceLinking())
            return;
        // The division drops the remainder, so positions 1200 to 1299 all mean scene 12.
        mSceneNumber = UWORD(value / SCENE_STEP);
        if (value <= LAST_SHOWN_SCENE_POSITION)
            DisplaySceneSelection(mSceneNumber);
        mDisplayTimeOut = DISPLAY_TIME_OUT_TICKS;
        return;
    case IPCTLR_CC_SOURCE_SELECTOR_SOURCE:
        // Position 700 means source 2. Only the pending source moves, so a cancelled choice still
        // has mCurrentSource to go back to.
        mPendingSource = UBYTE(value / SOURCE_STEP);
        if (mPendingSource < mNumberOfSources)
            DisplaySourceSelection(mPendingSource);
        // Each turn starts the time-out again, so a choice is not dropped while the rotary is
        // moving.
        mDisplayTimeOut = DISPLAY_TIME_OUT_TICKS;
        return;
    default: return;
    }
}

void cIPCtlrSoftCCSettingManager::RotarySwitchStateChanged(bool pressed, bool cancel)
{
    // A repeated state is ignored. One release can come here more than once, for instance through
    // the owner's SetCCSwitchState, and without this a second pass could act on the choice again.
    if (pressed == mRotarySwitchPressed)
        return;
    mRotarySwitchPressed = pressed;
    // ActionTick lets the object rest while nothing is pressed, so the ticks must be woken for the
    // time-out to run.
    if (pressed && IsChoiceFunction(mSetting.GetFunction()))
        WakeTicks();
    if (mSetting.GetFunction() == IPCTLR_CC_SCENE_SELECT)
        SceneSwitchStateChanged(pressed, cancel);
    else if (mSetting.GetFunction() == IPCTLR_CC_SOURCE_SELECTOR_SOURCE)
        SourceSwitchStateChanged(pressed, cancel);
}

void cIPCtlrSoftCCSettingManager::SceneSwitchStateChanged(bool pressed, bool cancel)
{
    if (mOwner == nullptr || !mOwner->CCLocalDeviceLinking())
        return;
    if (pressed)
    {
        if (mScreen != nullptr)
        {
            // The colour is kept for the release, because choosing a scene shows colour 0.
            mSavedScreenColour = mScreen->GetChannelColour();
            mScreen->SetLCDChannelColour(0);
            mScreen->ClearTextRevertCounter();
        }
        mDisplayTimeOut = DISPLAY_TIME_OUT_TICKS;
        DisplaySceneSelection(mSceneNumber);
        return;
    }
    // A cancelled choice publishes nothing, so no scene is recalled. mSceneNumber is kept either
    // way, and the next press starts from it.
    if (!cancel)
        InformWord(CCP::P_SCENE_TO_RECALL, mSceneNumber);
    if (mScreen == nullptr)
        return;
    mScreen->SetLCDChannelColour(mSavedScreenColour);
    mScreen->SetMidAreaText1("");
    // Traces a view the screen does not have; sends the view's data unless
    // a source selector owns the screen.
    mScreen->CurrentViewChanged(mOwner->CCLCDView());
}

void cIPCtlrSoftCCSettingManager::SourceSwitchStateChanged(bool pressed, bool cancel)
{
    if (pressed)
    {
        // A press starts from the source in use and drops what an earlier dialogue may have left
        // pending.
        mPendingSource = mCurrentSource;
        mDisplayTimeOut = DISPLAY_TIME_OUT_TICKS;
        DisplaySourceSelection(mCurrentSource);
        return;
    }
    if (cancel)
    {
        // The rotary may have been turned away, so it is put back to the current source: source 2
        // returns to 512.
        if (mOwner != nullptr)
            mOwner->SetContinuousControllerValue(mControllerIndex, UWORD(mCurrentSource * SOURCE_STEP));
    }
    else if (mPendingSource != mCurrentSource && mPendingSource < mNumberOfSources)
    {
        // Only a changed source that still exists is sent. The selector may have reduced its
        // number of sources while the switch was held.
        mCurrentSource = mPendingSource;
        InformByte(CCP::P_CURRENT_SOURCE, mCurrentSource);
    }
    // The switch is already marked released, so this draws the plain name in place of the list.
    DisplaySourceSelection(mCurrentSource);
}

void cIPCtlrSoftCCSettingManager::ActionTick()
{
    // Only a choice being shown counts down; the rest of the time the
    // router passes this object by until a press wakes it.
    if (!mRotarySwitchPressed || !IsChoiceFunction(mSetting.GetFunction()))
    {
        RestFromTicks();
        return;
    }
    if (mDisplayTimeOut == 0)
        return;
    // The release happens once, on the tick that brings the count from 1 to 0. A count already at
    // 0 is left alone by the test above.
    if (--mDisplayTimeOut != 0)
        return;
    // Going through the owner tells the unit and the other controller on the same switch too, and
    // comes back to this object as a cancelled release. Without an owner or screens the object
    // releases itself.
    if (mOwner != nullptr && mNumberOfScreens != 0)
        mOwner->SetCCSwitchState(UWORD(mControllerIndex % mNumberOfScreens), false);
    else
        RotarySwitchStateChanged(false, true);
}

// ------------------------------------------------------------ messages

void cIPCtlrSoftCCSettingManager::EntrypointMessage(cJTNetMessage &message)
{
    // Takes the parameters this object handles and passes the rest to the base class. Lengths are
    // checked before the data is read, so a short message is traced and changes nothing.
    const UWORD method = message.mMethod;
    if (method == CCP::M_ZONE_OUTPUT_CHANNEL)
    {
        ZoneOutputChannelFromMessage(message);
        return;
    }
    if (method == CCP::M_NUMBER_OF_SOURCES)
    {
        if (message.GetLength() < 1)
            ERR_TRACE("%s - empty number of sources ignored", OwnName().c_str());
        else
            ZoneNumberOfSources(message.GetDataBufferUBYTE(0));
        return;
    }
    if (method == CCP::P_CURRENT_SOURCE)
    {
        if (message.GetLength() < 1)
            ERR_TRACE("%s - empty current source ignored", OwnName().c_str());
        else if (message.GetDataBufferUBYTE(0) >= mNumberOfSources)
        {
            // A source the selector has not told of: the rotary stays. A
            // selector without sources is quiet, as the display is.
            if (mNumberOfSources != 0)
                ERR_TRACE("Invalid Source, Source = %d, mNumberOfSources = %d", message.GetDataBufferUBYTE(0),
                          mNumberOfSources);
        }
        else
            ZoneCurrentSource(message.GetDataBufferUBYTE(0));
        return;
    }
    // The bounds guarantee an index below MAXIMUM_SOURCES, which the two FromMessage methods rely
    // on, as they do not check it again.
    if (method >= CCP::P_FIRST_SOURCE_NAME && method < CCP::P_FIRST_SOURCE_NAME + MAXIMUM_SOURCES)
    {
        SourceNameFromMessage(method - CCP::P_FIRST_SOURCE_NAME, message);
        return;
    }
    if (method >= CCP::P_FIRST_SOURCE_COLOUR && method < CCP::P_FIRST_SOURCE_COLOUR + MAXIMUM_SOURCES)
    {
        SourceColourFromMessage(method - CCP::P_FIRST_SOURCE_COLOUR, message);
        return;
    }
    if (method == CCP::P_SCENE_TO_RECALL)
        return; // out only
    cNetObject::EntrypointMessage(message);
}

void cIPCtlrSoftCCSettingManager::InformByte(UWORD parameter, UBYTE value)
{
    // InformByte and InformWord share mInformMessage, so each sets the length itself and does not
    // rely on what the last one left.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrSoftCCSettingManager::InformWord(UWORD parameter, UWORD value)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    Publish(parameter, mInformMessage);
}

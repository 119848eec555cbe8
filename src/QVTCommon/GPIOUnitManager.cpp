/*
 * Keeps one soft setting for each input and output of a GPIO unit, stores it in battery-backed
 * memory and runs a soft control built from it. Inputs and outputs share one entry index, inputs
 * first, across the settings, controls and flags. A new setting is held and stored at once, but
 * its control is rebuilt on a later tick, when the system builder is idle. Switch states arrive as
 * messages and go to the input controls; the output controls hand back colours, which are
 * published to the unit's LEDs. Whole sets of settings can also be recalled, read out or merged
 * for a scene store.
 */
#include "QVTCommon/GPIOUnitManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrLayerDataChannelRule.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include <cstdio>

namespace GPIOUnitManagerDetail
{
namespace P = GPIOUnitProtocol;
constexpr UWORD LAST_INPUT = P::P_FIRST_INPUT + P::NUMBER_OF_INPUTS - 1;
constexpr int INPUTS = P::NUMBER_OF_INPUTS;

// Entries 0 to INPUTS - 1 are inputs and the rest are outputs, so entry INPUTS is output 0.
// RoleIndex gives the position within the role, which selects the stored record and the control's
// index.
bool IsOutput(int entry) { return entry >= INPUTS; }
int RoleIndex(int entry) { return IsOutput(entry) ? entry - INPUTS : entry; }

// Queues a one-way synced link to or from an object of the unit. A unit
// without the object loses that link only, traced; the builder goes on.
void QueueUnitLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                   UWORD destinationParameter)
{
    sParameterLinkingCommand command;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source.c_str(), destination.c_str());
        return;
    }
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = 1;
    // Runs after this function may have returned, so it takes the names from the command it is
    // handed and captures none of the local strings.
    command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
        ERR_TRACE("GPIO unit link from \"%s\" to \"%s\" dropped: object not found", dropped->mSourcePath,
                  dropped->mDestinationPath);
    };
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// The unit's object "<host>/<format with n>".
std::string UnitObject(const std::string &host, const char *format, int n)
{
    // snprintf cuts an object name longer than 63 characters instead of writing past the buffer.
    char object[64];
    std::snprintf(object, sizeof(object), format, n);
    return host + "/" + object;
}
} // namespace GPIOUnitManagerDetail

cGPIOUnitManager::cGPIOUnitManager(const char *name, const char *sideName, eIPControllerManagerType kind,
                                   UWORD slotIndex, cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                                   cSoftControlAssignmentHelpers *helpers,
                                   const cIPCtlrSoftControlFactory *controlFactory,
                                   const cSoftSettingFactoryBase *settingFactory,
                                   sGPIOControllerSceneSafeRecallFilter &firstFilter,
                                   sGPIOControllerSceneSafeRecallFilter &secondFilter)
    : cIPCtlrManagerBase(name, kind, slotIndex, storage, numberOfParameters), mHelpers(helpers),
      mControlFactory(controlFactory), mSettingFactory(settingFactory), mInvalidSetting(RGB_LED_OFF),
      mFirstFilter(firstFilter), mSecondFilter(secondFilter)
{
    if (mHelpers != nullptr)
        mHelpers->AddShortFXListener(this);
    char display[64];
    // Slots count from 0 but are shown from 1: slot 0 gives "<side> GPIO - 1".
    std::snprintf(display, sizeof(display), "%s %s %d", sideName != nullptr ? sideName : "", "GPIO -",
                  int(slotIndex) + 1);
    mDisplayName = display;
    // Each entry needs a setting before loading starts. Loading may return without reading
    // records, or write these defaults into a fresh store, and the later code dereferences the
    // settings unchecked.
    for (auto &setting : mSettings)
        setting = std::make_unique<cUnusedSoftSetting>(RGB_LED_OFF);
    LoadFromNonVolatileStorage(storage);
    // Controls are built after loading, so that they start from the stored settings and not from
    // the unused ones.
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        RebuildControl(entry);
}

cGPIOUnitManager::~cGPIOUnitManager()
{
    if (mHelpers != nullptr)
        mHelpers->RemoveShortFXListener(this);
    // The output controls turn their outputs off through this object, so
    // they go while it is whole.
    for (auto &control : mControls)
        control.reset();
}

void cGPIOUnitManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage)
{
    // The four blocks are used together or not at all, with the sentinels marking whether the
    // records between them were written by this manager.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mInputRecords = static_cast<UBYTE *>(storage.AllocateBBSRAM(NUMBER_OF_INPUTS * RECORD_SIZE));
    mOutputRecords = static_cast<UBYTE *>(storage.AllocateBBSRAM(NUMBER_OF_OUTPUTS * RECORD_SIZE));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (mSentinelBeginning == nullptr || mInputRecords == nullptr || mOutputRecords == nullptr ||
        mSentinelEnd == nullptr)
    {
        ERR_TRACE("%s: no room in the store: the settings are not kept", GetName());
        // Clearing every pointer, also those that were allocated, makes WriteRecord return early,
        // so the manager goes on with settings held in memory alone.
        mSentinelBeginning = nullptr;
        mInputRecords = mOutputRecords = nullptr;
        mSentinelEnd = nullptr;
        return;
    }
    // Matching sentinels mean the records can be read. Otherwise the store counts as new: it gets
    // the sentinels and the unused settings, which replace whatever the records held.
    if (storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        // Without a factory the records cannot be read, but they are kept.
        if (mSettingFactory == nullptr)
        {
            ERR_TRACE("%s: no setting factory: the stored settings are not read", GetName());
            return;
        }
        for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        {
            const UBYTE *records = GPIOUnitManagerDetail::IsOutput(entry) ? mOutputRecords : mInputRecords;
            // Each role has its own block, so the record offset uses the role index: output 2 is
            // at 2 * RECORD_SIZE in the output block, whatever the number of inputs. The entry
            // takes ownership of the new setting.
            mSettings[size_t(entry)].reset(
                mSettingFactory->FromBBSRAM(records + GPIOUnitManagerDetail::RoleIndex(entry) * RECORD_SIZE));
        }
        return;
    }
    *mSentinelBeginning = SENTINEL_BEGINNING;
    *mSentinelEnd = SENTINEL_END;
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        WriteRecord(entry);
}

// Writes the entry's current setting over its stored record; does nothing when no store could be
// allocated.
void cGPIOUnitManager::WriteRecord(int entry)
{
    UBYTE *records = GPIOUnitManagerDetail::IsOutput(entry) ? mOutputRecords : mInputRecords;
    if (records == nullptr)
        return;
    UWORD position = 0;
    mSettings[size_t(entry)]->WriteToBBSRAM(records + GPIOUnitManagerDetail::RoleIndex(entry) * RECORD_SIZE,
                                            position, RECORD_SIZE);
}

// Replaces the entry's control with one built from its present setting, and notes whether that
// setting's channels were valid at this moment. CheckControlsValidity later compares against that
// note.
void cGPIOUnitManager::RebuildControl(int entry)
{
    using namespace GPIOUnitManagerDetail;
    // The old control leaves the registry before its successor takes the name.
    mControls[size_t(entry)].reset();
    mDirty[size_t(entry)] = false;
    const cSoftSetting &setting = *mSettings[size_t(entry)];
    mValid[size_t(entry)] = SoftSettingChannelsAreValid(setting);
    // Without a control factory the entry is left with no control, which is why the users of
    // mControls test for null.
    if (mControlFactory == nullptr)
        return;
    const bool led = IsOutput(entry);
    // An invalid setting is replaced by mInvalidSetting for the control alone. The stored setting
    // is untouched, so the entry can return to it once its channels are valid again. Outputs are
    // given this object to report their LED colour to; inputs get null.
    mControls[size_t(entry)] = mControlFactory->FromSoftSetting(
        mValid[size_t(entry)] ? &setting : &mInvalidSetting, UWORD(RoleIndex(entry)), led, led ? this : nullptr,
        mDisplayName.c_str(), mHelpers, GetName());
}

// Rebuilds the input's control at once, without waiting for ActionTick as a marked entry does.
void cGPIOUnitManager::UpdateSoftSwitchToSetting(int input)
{
    if (input < 0 || input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("%s: input %d out of range", GetName(), input);
        return;
    }
    RebuildControl(input);
}

void cGPIOUnitManager::UpdateSoftLEDToSetting(int output)
{
    if (output < 0 || output >= NUMBER_OF_OUTPUTS)
    {
        ERR_TRACE("%s: output %d out of range", GetName(), output);
        return;
    }
    RebuildControl(NUMBER_OF_INPUTS + output);
}

// Asks for a rebuild on a later tick. The entry's flag says which control, while mControlsDirty
// lets ActionTick skip the scan when nothing is marked.
void cGPIOUnitManager::MarkDirty(int entry)
{
    mDirty[size_t(entry)] = true;
    mControlsDirty = true;
}

void cGPIOUnitManager::UpdateDirtyControls()
{
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        if (mDirty[size_t(entry)])
            RebuildControl(entry);
}

// Marks the entries whose channels have become valid or invalid since their control was built.
// Entries already marked are skipped, as their rebuild judges validity afresh.
void cGPIOUnitManager::CheckControlsValidity()
{
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        if (!mDirty[size_t(entry)] && mValid[size_t(entry)] != SoftSettingChannelsAreValid(*mSettings[size_t(entry)]))
            MarkDirty(entry);
}

// Marks the controls that depend on the mixer configuration. The others keep running, and an entry
// without a control is passed over.
void cGPIOUnitManager::MixerConfigurationChanging()
{
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        if (mControls[size_t(entry)] && mControls[size_t(entry)]->MixerConfigurationDependent())
            MarkDirty(entry);
}

void cGPIOUnitManager::InputConfigurationChanging()
{
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
    {
        cSoftControl *control = mControls[size_t(entry)].get();
        if (control == nullptr)
            continue;
        // A dependent control has to be built again; any other is told of the change directly and
        // keeps its state.
        if (control->InputConfigurationDependent())
            MarkDirty(entry);
        else
            control->InputConfigurationChanged();
    }
}

bool cGPIOUnitManager::SoftSettingChannelsAreValid(const cSoftSetting &setting) const
{
    // Without a helper the unit runs nothing.
    return mHelpers != nullptr && IPCtlrLayerDataChannelRule::SoftSettingChannelsAreValid(
                                      setting, mHelpers, IPCtlrLayerDataChannelRule::RULE_OF_GPIO_UNIT);
}

// Queues one link per input, from the unit's switch to this manager, and one per output, from this
// manager's colour to the unit's LED. Unit objects count from 1 and parameters from 0, so switch 1
// feeds InputParameter(0).
void cGPIOUnitManager::CreateAssignments()
{
    namespace P = GPIOUnitProtocol;
    using GPIOUnitManagerDetail::QueueUnitLink;
    using GPIOUnitManagerDetail::UnitObject;
    const std::string host = GetTargetHostName();
    for (int n = 1; n <= P::NUMBER_OF_INPUTS; ++n)
        QueueUnitLink(UnitObject(host, P::UNIT_SOFT_SWITCH, n), P::UNIT_P_STATE, GetName(), P::InputParameter(n - 1));
    for (int n = 1; n <= P::NUMBER_OF_OUTPUTS; ++n)
        QueueUnitLink(GetName(), P::OutputColourParameter(n - 1), UnitObject(host, P::UNIT_SOFT_LED, n),
                      P::UNIT_P_STATE);
}

void cGPIOUnitManager::ActionTick()
{
    if (ActionTickBase())
        return;
    // While the builder is busy the flags stay set, so the rebuild is tried again on the next tick
    // and no mark is lost by waiting.
    if (mControlsDirty && (gSystemBuilder == nullptr || !gSystemBuilder->IsBusy()))
    {
        UpdateDirtyControls();
        mControlsDirty = false;
    }
}

// Called by the output controls to show a colour: publishes it as one byte on the output's colour
// parameter. An index past the last output is ignored without a trace.
void cGPIOUnitManager::SetLEDState(UWORD index, eRGBLEDColours colour)
{
    if (index >= NUMBER_OF_OUTPUTS)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
    Publish(GPIOUnitProtocol::OutputColourParameter(index), mInformMessage);
}

// The parameter an entry's setting is published on. EntrypointMessage does the reverse by
// subtracting P_FIRST_INPUT_SETTING, so the output settings must directly follow the input
// settings.
UWORD cGPIOUnitManager::SettingParameter(int entry)
{
    return GPIOUnitManagerDetail::IsOutput(entry) ? GPIOUnitProtocol::OutputSettingParameter(entry - NUMBER_OF_INPUTS)
                                                  : GPIOUnitProtocol::InputSettingParameter(entry);
}

// The common path for every changed setting: hold a copy, store it, have the control rebuilt and
// note the change for scene tracking. It publishes nothing; callers that need others to know do
// that themselves.
void cGPIOUnitManager::ApplySetting(int entry, const cSoftSetting &setting)
{
    // The copy is made before reset deletes the old setting, so `setting` may even be the one this
    // entry holds.
    mSettings[size_t(entry)].reset(setting.CreateNewCopy());
    WriteRecord(entry);
    MarkDirty(entry);
    mStoreChanged[size_t(entry)] = true;
}

void cGPIOUnitManager::NewSoftSwitchSetting(const cSoftSetting &setting, int input)
{
    if (input < 0 || input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("%s: input %d out of range", GetName(), input);
        return;
    }
    ApplySetting(input, setting);
}

void cGPIOUnitManager::NewSoftLEDSetting(const cSoftSetting &setting, int output)
{
    if (output < 0 || output >= NUMBER_OF_OUTPUTS)
    {
        ERR_TRACE("%s: output %d out of range", GetName(), output);
        return;
    }
    ApplySetting(NUMBER_OF_INPUTS + output, setting);
}

// Applies a setting carried by a message if SoftSettingCheck accepts it. An accepted setting is
// not published from here; a refused one leaves the entry as it was.
void cGPIOUnitManager::SettingFromMessage(int entry, const cJTNetMessage &message)
{
    if (mSettingFactory == nullptr)
        return;
    UWORD position = 0;
    std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message, position));
    if (SoftSettingCheck::Accept(*setting, GetName()))
        ApplySetting(entry, *setting);
    else
        PublishSetting(entry);
}

// A refused setting is answered with the one kept, so that whoever sent it
// shows what the unit holds.
void cGPIOUnitManager::PublishSetting(int entry)
{
    mSettings[size_t(entry)]->SetLengthAndPackMessage(mInformMessage);
    Publish(SettingParameter(entry), mInformMessage);
}

void cGPIOUnitManager::SwitchSettingFromMessage(int input, const cJTNetMessage &message)
{
    if (input < 0 || input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("%s: input %d out of range", GetName(), input);
        return;
    }
    SettingFromMessage(input, message);
}

void cGPIOUnitManager::LEDSettingFromMessage(int output, const cJTNetMessage &message)
{
    if (output < 0 || output >= NUMBER_OF_OUTPUTS)
    {
        ERR_TRACE("%s: output %d out of range", GetName(), output);
        return;
    }
    SettingFromMessage(NUMBER_OF_INPUTS + output, message);
}

// Handles a write to a setting parameter. An accepted setting is applied and the message passed on
// to the other objects; a cut or refused one is not passed on. Without a setting factory the
// message is just passed on.
void cGPIOUnitManager::SettingMessage(int entry, cJTNetMessage &message)
{
    if (mSettingFactory != nullptr)
    {
        UWORD position = 0;
        std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message, position));
        // A record cut by the payload's end leaves the position there.
        if (position < setting->GetSizeofData() && position == message.GetLength())
        {
            ERR_TRACE("%s: setting of %d bytes ignored", GetName(), int(message.GetLength()));
            return;
        }
        if (!SoftSettingCheck::Accept(*setting, GetName()))
        {
            PublishSetting(entry);
            return;
        }
        ApplySetting(entry, *setting);
    }
    InformOtherObjects(message);
}

// Gives the switch state to the input's control, if there is one, then passes the message on.
// `input` is not checked here: the range test in EntrypointMessage keeps it valid.
void cGPIOUnitManager::InputStateMessage(int input, cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const bool closed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (mControls[size_t(input)])
        mControls[size_t(input)]->SwitchStateChanged(closed);
    InformOtherObjects(message);
}

void cGPIOUnitManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = GPIOUnitProtocol;
    using namespace GPIOUnitManagerDetail;
    const UWORD method = message.mMethod;
    switch (method)
    {
    // The two set commands differ in the last argument alone: this one overwrites every entry,
    // while the "not safed" one leaves the entries flagged in the first filter as they are.
    case M_ALL_SET_CURRENT_STORE: SetStatus(message, mSettings, false, true); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message, mSettings); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message, mSettings, false, false); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    default: break;
    }
    if (method >= P::P_FIRST_INPUT && method <= LAST_INPUT)
    {
        InputStateMessage(method - P::P_FIRST_INPUT, message);
        return;
    }
    // One range covers input and output settings, and the offset into it is the entry index
    // itself.
    if (method >= P::P_FIRST_INPUT_SETTING && method <= P::P_LAST_OUTPUT_SETTING)
    {
        SettingMessage(method - P::P_FIRST_INPUT_SETTING, message);
        return;
    }
    cIPCtlrManagerBase::EntrypointMessage(message);
}

void cGPIOUnitManager::SetTrackingChanges(const cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Cleared when tracking is switched on and also when it is switched off, so the flags tell
    // what has changed since the latest of these messages.
    mStoreChanged.fill(false);
}

// Puts a filter's separate input and output arrays into entry order, so that one index serves
// settings and flags alike. A true flag means the entry is to be left alone.
cGPIOUnitManager::tFlags cGPIOUnitManager::Flags(const sGPIOControllerSceneSafeRecallFilter &filter)
{
    tFlags flags{};
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        flags[size_t(i)] = filter.mInput[i];
    for (int j = 0; j < NUMBER_OF_OUTPUTS; ++j)
        flags[size_t(NUMBER_OF_INPUTS + j)] = filter.mOutput[j];
    return flags;
}

cGPIOUnitManager::tFlags cGPIOUnitManager::FirstFilter() const { return Flags(mFirstFilter); }
cGPIOUnitManager::tFlags cGPIOUnitManager::SecondFilter() const { return Flags(mSecondFilter); }

cGPIOUnitManager::tFlags cGPIOUnitManager::GetGPIOControllerSceneSafeRecallFilter(bool second) const
{
    if (second)
        return mTrackingChanges ? mStoreChanged : SecondFilter();
    return FirstFilter();
}

// Reads one setting per entry from a status message into `read`. On false, `read` may be partly
// filled and must not be used. The setting factory must not be null, which both callers test
// first.
bool cGPIOUnitManager::ReadStatus(const cJTNetMessage &message, tSettings &read) const
{
    const UWORD length = message.GetLength();
    // Byte 0 is the version; the settings follow it without gaps, in entry order.
    UWORD position = 1;
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
    {
        const UWORD start = position;
        if (position >= length)
        {
            ERR_TRACE("%s: status of %d bytes ends after %d settings: ignored", GetName(), int(length), entry);
            return false;
        }
        read[size_t(entry)].reset(mSettingFactory->FromJTNetMessage(message, position));
        // The same test for a cut setting as in SettingMessage, but measured from this setting's
        // own start, since position runs through the whole message.
        if (position == length && UWORD(position - start) < read[size_t(entry)]->GetSizeofData())
        {
            ERR_TRACE("%s: status of %d bytes cuts setting %d: ignored", GetName(), int(length), entry);
            return false;
        }
        // A setting no boot could show loses only its own entry: the one in
        // force stands in for it, so a recall skips it and a reply carries it.
        if (!SoftSettingCheck::Accept(*read[size_t(entry)], GetName()))
            read[size_t(entry)].reset(mSettings[size_t(entry)]->CreateNewCopy());
    }
    return true;
}

// Replies to `request` with the version byte and the given settings, which may be the current ones
// or merged copies. The length is summed first because the message must have its full size before
// the settings are packed.
void cGPIOUnitManager::GetStatus(const cJTNetMessage &request, const tSettings &settings)
{
    size_t length = 1;
    for (const auto &setting : settings)
        length += setting->GetSizeofData();
    mMessage.SetLength(UWORD(length));
    mMessage.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    UWORD position = 1;
    for (const auto &setting : settings)
        setting->PackMessage(mMessage, position);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

bool cGPIOUnitManager::StatusVersionIsKnown(const cJTNetMessage &message) const
{
    if (!ControlMessageHasLength(*this, message, 1))
        return false;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version == GPIO_UNIT_MANAGER_VERSION_1)
        return true;
    ERR_TRACE("Version number mismatch, Version  = %d", int(version));
    return false;
}

void cGPIOUnitManager::SetStatus(const cJTNetMessage &message, tSettings &settings, bool intoArrays,
                                 bool ignoreFilter)
{
    // The whole status is read before anything is applied, so a message that is cut short or of an
    // unknown version changes no entry.
    tSettings read;
    if (mSettingFactory == nullptr || !StatusVersionIsKnown(message) || !ReadStatus(message, read))
        return;
    ApplyStatus(read, settings, intoArrays, ignoreFilter);
}

// Takes over the settings that are neither filtered out nor equal to the present ones. With
// intoArrays false, `settings` must be mSettings, because ApplySetting changes that array whatever
// is passed.
void cGPIOUnitManager::ApplyStatus(const tSettings &read, tSettings &settings, bool intoArrays, bool ignoreFilter)
{
    const tFlags filter = intoArrays ? (mTrackingChanges ? mStoreChanged : SecondFilter()) : FirstFilter();
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
    {
        // Skipping equal settings saves a store write, a rebuild and a publication, and keeps the
        // entry from being flagged as changed.
        if ((!ignoreFilter && filter[size_t(entry)]) || *read[size_t(entry)] == *settings[size_t(entry)])
            continue;
        if (intoArrays)
        {
            // Merging into copies touches neither the store, the controls nor the change flags.
            settings[size_t(entry)].reset(read[size_t(entry)]->CreateNewCopy());
            continue;
        }
        ApplySetting(entry, *read[size_t(entry)]);
        PublishSetting(entry);
    }
}

// Answers a stored scene with an updated one, leaving the current settings alone. With tracking
// on, an entry changed since tracking began keeps its current setting and the others take the
// scene's: if just entry 2 changed, the reply is the request's status with entry 2 replaced.
// Without tracking, the second filter picks the entries that stay current.
void cGPIOUnitManager::UpdateCurrentStore(const cJTNetMessage &request)
{
    bool changed = false;
    for (bool flag : mStoreChanged)
        changed = changed || flag;
    // Tracking is on and no entry has changed, so there is nothing to update: an empty failure
    // reply says so.
    if (mTrackingChanges && !changed)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    if (mSettingFactory == nullptr)
        return;
    tSettings copies;
    for (int entry = 0; entry < NUMBER_OF_SETTINGS; ++entry)
        copies[size_t(entry)].reset(mSettings[size_t(entry)]->CreateNewCopy());
    // A status of another version, or one cut short, leaves the current
    // settings in the reply: every request is answered.
    tSettings read;
    if (StatusVersionIsKnown(request) && ReadStatus(request, read))
        ApplyStatus(read, copies, true, false);
    GetStatus(request, copies);
}

// Sends a newly linked object the present value of the parameter it links to: an output's colour
// or an entry's setting. Other parameters are left to the base class.
void cGPIOUnitManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    namespace P = GPIOUnitProtocol;
    if (sourceMethod >= P::P_FIRST_OUTPUT_COLOUR && sourceMethod < P::P_FIRST_INPUT_SETTING)
    {
        const cSoftControl *led = mControls[size_t(NUMBER_OF_INPUTS + sourceMethod - P::P_FIRST_OUTPUT_COLOUR)].get();
        mMessage.SetLength(1);
        // An output with no control, or with its LED off, is reported as 0, so the new object
        // starts dark.
        mMessage.SetDataBufferUBYTE(led != nullptr && led->GetLEDState() ? UBYTE(led->GetLEDColour()) : UBYTE(0), 0);
    }
    else if (sourceMethod >= P::P_FIRST_INPUT_SETTING && sourceMethod <= P::P_LAST_OUTPUT_SETTING)
        mSettings[size_t(sourceMethod - P::P_FIRST_INPUT_SETTING)]->SetLengthAndPackMessage(mMessage);
    else
    {
        cIPCtlrManagerBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

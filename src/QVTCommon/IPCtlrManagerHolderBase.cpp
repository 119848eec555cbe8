/*
 * Owns the managers of every slot together with the helper and factories they work with, and gives
 * the rest of the system one object to address them through. CreateHelpers has to run before
 * CreateManagers, because the managers are handed plain pointers to what it makes. Requests enter
 * at EntrypointMessage, find their manager through RequestedManager and are answered in mMessage.
 * Status changes are collected by ActionTick and published in mInformMessage, while
 * UpdateNewObject answers a single new listener. Configuration changes pass through
 * ConfigurationChange, which updates the helper between two rounds over the managers.
 */
#include "QVTCommon/IPCtlrManagerHolderBase.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/GPIOUnitManager.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettingFactory.h"

#include <cstdio>
#include <cstring>

namespace IPH = IPControllerHolderProtocol;

namespace IPCtlrManagerHolderBaseDetail
{
// The text of a request from `offset`, to its NUL or the payload's end, at
// most `maximum` characters.
std::string TextOf(const cJTNetMessage &message, int offset, int maximum)
{
    // Computed as a signed number, so a payload shorter than the offset gives a negative count and
    // an empty text: 1 byte with offset 2 gives -1.
    const int available = int(message.GetLength()) - offset;
    if (available <= 0)
        return std::string();
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer()) + offset;
    // The search stops at the payload's end, since a sender need not have terminated the text.
    const void *nul = std::memchr(text, 0, size_t(available));
    const int length = nul ? int(static_cast<const char *>(nul) - text) : available;
    // With offset 2, a 12-byte payload without a NUL yields 10 characters, and one with its NUL at
    // byte 6 yields 4. The maximum is applied last, in either case.
    return std::string(text, size_t(std::min(length, maximum)));
}

// Writes length + 1 bytes, the last one the NUL. The caller must have set a message length that
// has room for them.
void WriteText(cJTNetMessage &message, int offset, const char *text, int length)
{
    for (int i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(UBYTE(text[i]), offset + i);
    message.SetDataBufferUBYTE(0, offset + length);
}
} // namespace IPCtlrManagerHolderBaseDetail

// Makes no managers. Until CreateManagers has run, all slots are null, and the loops over the
// slots skip them.
cIPCtlrManagerHolderBase::cIPCtlrManagerHolderBase(const char *name)
    : cNetObject(name, IPH::HOLDER_PARAMETERS, true)
{
}

cIPCtlrManagerHolderBase::~cIPCtlrManagerHolderBase()
{
    // The managers hold the helper and the factories: they go first.
    for (auto &manager : mGPIOUnits)
        manager.reset();
    for (auto &manager : mIPControllers)
        manager.reset();
    // The two factories are still alive here: as members they are destroyed after this body, and
    // so after every manager that uses them.
    mHelpers.reset();
}

// The configuration is read once, when the helper is made. Later changes reach the helper through
// the two virtual update functions that ConfigurationChange calls.
void cIPCtlrManagerHolderBase::CreateHelpers(const char *helperName, const std::string &prefix,
                                             const char *meteringRepeater, const char *midiManager,
                                             const char *sceneManager, const sIPCtlrHolderConfiguration &configuration,
                                             std::unique_ptr<cIPCtlrSoftControlFactory> controlFactory,
                                             std::unique_ptr<cSoftSettingFactoryBase> settingFactory)
{
    mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(helperName, prefix, meteringRepeater, midiManager,
                                                            sceneManager, configuration.Mixer(), configuration.Input());
    // The short FX switches of the side's channel mapper, where there is one.
    mHelpers->CreateAssignments();
    // Ownership moves to the holder. GetControlFactory and GetSettingFactory return null before
    // this point, so a maker that uses them must not run earlier.
    mControlFactory = std::move(controlFactory);
    mSettingFactory = std::move(settingFactory);
}

// The slots are filled in ascending order, and that order must stay as it is, because the
// managers' store regions follow it. Both filter arrays need an element for each GPIO unit.
void cIPCtlrManagerHolderBase::CreateManagers(cNonVolatileStorageManager &storage,
                                              const IPH::sManagerNames &names, const char *gpioSideName,
                                              const tIPCtlrManagerMaker &makeManager,
                                              sGPIOControllerSceneSafeRecallFilter *firstFilters,
                                              sGPIOControllerSceneSafeRecallFilter *secondFilters)
{
    char name[64] = {};
    for (int slot = 0; slot < NUMBER_OF_IP_CONTROLLER_SLOTS; ++slot)
    {
        // With 16 slots to a type, slot 20 is type 1, index 4, and its name carries number 5, as
        // names count from 1.
        const int kind = slot / IPH::SLOTS_PER_CONTROLLER_TYPE;
        const int index = slot % IPH::SLOTS_PER_CONTROLLER_TYPE;
        std::snprintf(name, sizeof name, IPH::ManagerFormat(names, kind), index + 1);
        mIPControllers[size_t(slot)] =
            makeManager(name, eIPControllerManagerType(kind), UWORD(index), IPH::ManagerParameters(kind));
    }
    for (int unit = 0; unit < NUMBER_OF_GPIO_SLOTS; ++unit)
    {
        std::snprintf(name, sizeof name, names.mGPIO, unit + 1);
        mGPIOUnits[size_t(unit)] = MakeNetObject<cGPIOUnitManager>(
            name, gpioSideName, IPCTLR_MANAGER_TYPE_GPIO, UWORD(unit), storage, IPH::GPIO_MANAGER_PARAMETERS,
            mHelpers.get(), mControlFactory.get(), mSettingFactory.get(), firstFilters[unit], secondFilters[unit]);
    }
    // Managers made after the first tick take the flag it pushed.
    if (mInhibitApplied)
        SetChildInhibitFlags();
}

// Doesn't check the range: the caller guarantees 0 to NUMBER_OF_SLOTS - 1. Slots from 48 on are
// GPIO units, so slot 50 is unit 2. The result is null while the managers have not been made.
cIPCtlrManagerBase *cIPCtlrManagerHolderBase::ManagerOfSlot(int slot) const
{
    if (slot < NUMBER_OF_IP_CONTROLLER_SLOTS)
        return mIPControllers[size_t(slot)].get();
    return mGPIOUnits[size_t(slot - NUMBER_OF_IP_CONTROLLER_SLOTS)].get();
}

cIPCtlrManagerBase *cIPCtlrManagerHolderBase::GetIPCtlrManager(int kind, int index) const
{
    // The type is tested first because SlotsOfType is then asked about that type.
    if (kind < 0 || kind >= IPH::NUMBER_OF_MANAGER_TYPES)
    {
        ERR_TRACE("Unknown IP Type");
        return nullptr;
    }
    // The limit depends on the type. GPIO has 8 slots, not 16, so type 3 with index 8 is refused
    // here; it would otherwise give slot 56, one past the end.
    if (index < 0 || index >= IPH::SlotsOfType(kind))
    {
        ERR_TRACE("Index out of range");
        return nullptr;
    }
    return ManagerOfSlot(kind * IPH::SLOTS_PER_CONTROLLER_TYPE + index);
}

// Makes the same range test as GetIPCtlrManager but without a trace, so callers may ask about
// slots that don't exist. The QByteArray holds its own copy of the text, which stays valid if the
// manager's host name changes.
QByteArray cIPCtlrManagerHolderBase::GetTargetHost(int kind, int index) const
{
    if (kind < 0 || kind >= IPH::NUMBER_OF_MANAGER_TYPES || index < 0 || index >= IPH::SlotsOfType(kind))
        return QByteArray();
    const cIPCtlrManagerBase *manager = ManagerOfSlot(kind * IPH::SLOTS_PER_CONTROLLER_TYPE + index);
    return manager != nullptr ? QByteArray(manager->GetTargetHostName()) : QByteArray();
}

// ------------------------------------------------------------------ messages

void cIPCtlrManagerHolderBase::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case IPH::M_SET_TARGET_HOST: SetTargetHostName(message); break;
    case IPH::M_GET_TARGET_HOST: GetTargetHostName(message); break;
    case IPH::M_SET_NETWORK_SETTINGS: SetNetworkSettings(message); break;
    case IPH::M_GET_NETWORK_SETTINGS: GetNetworkSettings(message); break;
    case IPH::M_SET_UNIT_NAME: SetUnitName(message); break;
    case IPH::M_GET_UNIT_NAME: GetUnitName(message); break;
    case IPH::HOLDER_P_INHIBIT_CONNECTIONS:
        // The length is tested before the byte is read, so an empty message can't change the flag.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: inhibit flag without a byte, ignored", GetName());
            break;
        }
        // Any value but 0 switches the inhibit on. PostSetInhibitConnections arrives here too, by
        // way of the message queue.
        internalSetInhibitConnections(message.GetDataBufferUBYTE(0) != 0);
        break;
    // Methods not handled here belong to the base class and must be passed on to it.
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// Common first step of the six slot requests: byte 0 is the type, byte 1 the index, and what
// follows depends on the request.
cIPCtlrManagerBase *cIPCtlrManagerHolderBase::RequestedManager(const cJTNetMessage &message, bool refuse)
{
    cIPCtlrManagerBase *manager = nullptr;
    if (message.GetLength() < 2)
        ERR_TRACE("%s: slot request %d of %d bytes, ignored", GetName(), int(message.mMethod),
                  int(message.GetLength()));
    else
        manager = GetIPCtlrManager(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
    // Covers a short request, an unknown slot and a slot whose manager has not been made yet; the
    // sender gets the same answer for all three.
    if (manager == nullptr && refuse)
    {
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
    return manager;
}

// A request that names no slot is refused where the sender waits for an
// answer: the gets, whose senders count one answer per slot. The sets are
// answered by nobody, so one for no slot is only traced.
void cIPCtlrManagerHolderBase::SetTargetHostName(const cJTNetMessage &message)
{
    cIPCtlrManagerBase *manager = RequestedManager(message, false);
    if (manager == nullptr)
        return;
    // The text begins after the two slot bytes. A longer name is cut to the maximum, not refused,
    // and a request with nothing after the slot sets an empty one.
    const std::string host =
        IPCtlrManagerHolderBaseDetail::TextOf(message, 2, cIPCtlrManagerBase::MAX_HOST_NAME_LENGTH);
    manager->SetTargetHostName(host.c_str());
}

void cIPCtlrManagerHolderBase::GetTargetHostName(const cJTNetMessage &message)
{
    if (const cIPCtlrManagerBase *manager = RequestedManager(message, true))
        ReplyText(message, manager->GetTargetHostName());
}

void cIPCtlrManagerHolderBase::SetNetworkSettings(const cJTNetMessage &message)
{
    cIPCtlrManagerBase *manager = RequestedManager(message, false);
    if (manager == nullptr)
        return;
    cIPCtlrManagerBase::sNetworkSettings settings;
    // The settings are read in full before the manager hears of them, so a request that can't be
    // read changes nothing.
    if (!cIPCtlrManagerBase::ReadNetworkSettings(message, 2, settings))
    {
        ERR_TRACE("%s: network settings of %d bytes, ignored", GetName(), int(message.GetLength()));
        return;
    }
    manager->SetNetworkSettings(settings.mDHCPEnabled, settings.mIPAddress, settings.mSubnetMask,
                                settings.mDefaultGateway, settings.mHTTPEnabled);
}

void cIPCtlrManagerHolderBase::GetNetworkSettings(const cJTNetMessage &message)
{
    const cIPCtlrManagerBase *manager = RequestedManager(message, true);
    if (manager == nullptr)
        return;
    // The length is set before the fields are written. The reply starts with the settings at
    // offset 0, whereas the set request carries them at offset 2, behind the slot bytes.
    mMessage.SetLength(UWORD(IPControllerUnitProtocol::NETWORK_SETTINGS_LENGTH));
    cIPCtlrManagerBase::WriteNetworkSettings(mMessage, 0, manager->GetNetworkSettings());
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cIPCtlrManagerHolderBase::SetUnitName(const cJTNetMessage &message)
{
    cIPCtlrManagerBase *manager = RequestedManager(message, false);
    if (manager == nullptr)
        return;
    const std::string name =
        IPCtlrManagerHolderBaseDetail::TextOf(message, 2, cIPCtlrManagerBase::MAX_UNIT_NAME_LENGTH);
    manager->SetUnitName(name.c_str());
}

void cIPCtlrManagerHolderBase::GetUnitName(const cJTNetMessage &message)
{
    if (const cIPCtlrManagerBase *manager = RequestedManager(message, true))
        ReplyText(message, manager->GetUnitName());
}

// The length counts the NUL, so a name of 4 characters makes a payload of 5 bytes and an empty one
// a payload of 1.
void cIPCtlrManagerHolderBase::ReplyText(const cJTNetMessage &request, const char *text)
{
    const int length = int(std::strlen(text));
    mMessage.SetLength(UWORD(length + 1));
    IPCtlrManagerHolderBaseDetail::WriteText(mMessage, 0, text, length);
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// ------------------------------------------------------------------- inhibit

void cIPCtlrManagerHolderBase::PostSetInhibitConnections(bool inhibit) const
{
    // A message of its own, not mMessage: this may run on any thread, while mMessage is in use on
    // the dispatch thread.
    cJTNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    // The holder is both sender and receiver, and EntrypointMessage picks the message up on the
    // dispatch thread.
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = IPH::HOLDER_P_INHIBIT_CONNECTIONS;
    message.SetLength(1);
    message.SetDataBufferUBYTE(inhibit ? 1 : 0, 0);
    SyscallSendMessage(message);
}

// Must run on the dispatch thread; other threads go through PostSetInhibitConnections. An
// unchanged value stops here, so the managers hear only of real changes. As the flag starts as
// true, a first request for true does nothing and the first tick does the pushing.
void cIPCtlrManagerHolderBase::internalSetInhibitConnections(bool inhibit)
{
    if (inhibit == mInhibitConnections)
        return;
    mInhibitConnections = inhibit;
    SetChildInhibitFlags();
}

// Gives every existing manager the holder's present flag, changed or not, so it can be repeated
// without harm.
void cIPCtlrManagerHolderBase::SetChildInhibitFlags()
{
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        if (cIPCtlrManagerBase *manager = ManagerOfSlot(slot))
            manager->SetInhibitConnection(mInhibitConnections);
}

// -------------------------------------------------------------------- status

void cIPCtlrManagerHolderBase::WriteSlotStatus(const cIPCtlrManagerBase &manager, cJTNetMessage &message)
{
    const char *host = manager.GetTargetHostName();
    const char *name = manager.GetUnitName();
    const int hostLength = int(std::strlen(host));
    const int nameLength = int(std::strlen(name));
    // The 4 extra bytes are the two state bytes and the two NULs. A host of 8 characters and a
    // name of 4 make 16 bytes: states at 0 and 1, host from 2 with its NUL at 10, name from 11
    // with its NUL at 15.
    message.SetLength(UWORD(hostLength + nameLength + 4));
    message.SetDataBufferUBYTE(UBYTE(manager.GetIPConnectionState()), 0);
    message.SetDataBufferUBYTE(manager.GetErrorState() ? 1 : 0, 1);
    IPCtlrManagerHolderBaseDetail::WriteText(message, 2, host, hostLength);
    IPCtlrManagerHolderBaseDetail::WriteText(message, 3 + hostLength, name, nameLength);
}

// Publishes the slot's present status whether or not it has changed; the changed mark is the
// concern of ActionTick. An index out of range is caught and traced by GetIPCtlrManager.
void cIPCtlrManagerHolderBase::SendStatusUpdateForManager(int kind, int index)
{
    if (kind < 0 || kind >= IPH::NUMBER_OF_MANAGER_TYPES)
    {
        ERR_TRACE("Invalid manager type");
        return;
    }
    const cIPCtlrManagerBase *manager = GetIPCtlrManager(kind, index);
    if (manager == nullptr)
        return;
    const int slot = kind * IPH::SLOTS_PER_CONTROLLER_TYPE + index;
    WriteSlotStatus(*manager, mInformMessage);
    // Each slot has a parameter of its own, so listeners can follow a single slot. Type 2, index 3
    // is slot 35 and goes out on the status base plus 35.
    Publish(UWORD(IPH::HOLDER_P_NR5_STATUS + slot), mInformMessage);
}

void cIPCtlrManagerHolderBase::ActionTick()
{
    // The holder's flag is pushed once on the first tick even if nobody has changed it, as the
    // managers start inhibited on their own account. Managers made later get it from
    // CreateManagers.
    if (!mInhibitApplied)
    {
        SetChildInhibitFlags();
        mInhibitApplied = true;
    }
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        cIPCtlrManagerBase *manager = ManagerOfSlot(slot);
        // Several changes to one slot between two ticks go out as a single update, which carries
        // the latest state.
        if (manager == nullptr || !manager->GetStatusChanged())
            continue;
        SendStatusUpdateForManager(slot / IPH::SLOTS_PER_CONTROLLER_TYPE, slot % IPH::SLOTS_PER_CONTROLLER_TYPE);
        // Cleared only after the status has been sent; the other way round, a slot could lose its
        // mark without its news going out.
        manager->ClearStatusChanged();
    }
}

// Sends the current value to one new listener, under the method the listener chose, so that it
// needn't wait for the next change.
void cIPCtlrManagerHolderBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == IPH::HOLDER_P_INHIBIT_CONNECTIONS)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mInhibitConnections ? 1 : 0, 0);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    // One range test covers all the status parameters; the distance from the first is the slot
    // number.
    if (sourceMethod >= IPH::HOLDER_P_NR5_STATUS && sourceMethod < IPH::HOLDER_P_NR5_STATUS + NUMBER_OF_SLOTS)
    {
        if (const cIPCtlrManagerBase *manager = ManagerOfSlot(sourceMethod - IPH::HOLDER_P_NR5_STATUS))
        {
            WriteSlotStatus(*manager, mMessage);
            SendReply(connectionId, handle, destinationMethod);
        }
        // Returns even when the slot has no manager: the parameter belongs to the holder, so the
        // base class is not asked. The listener gets its first status when the manager reports a
        // change.
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// ------------------------------------------------------- changes to all slots

void cIPCtlrManagerHolderBase::ConfigurationChange(void (cIPCtlrManager::*ipChanging)(),
                                                   void (cGPIOUnitManager::*gpioChanging)(),
                                                   void (cIPCtlrManagerHolderBase::*updateHelpers)(),
                                                   void (cIPCtlrManager::*ipChanged)(),
                                                   void (cGPIOUnitManager::*gpioChanged)())
{
    // All managers finish this first round before the helper is touched, because links made under
    // the old configuration must be taken down while the helper still describes it. The second
    // round makes them anew with the updated helper. Everything happens within this one call, so
    // no tick comes between the steps.
    for (auto &manager : mIPControllers)
        if (manager)
            (manager.get()->*ipChanging)();
    for (auto &manager : mGPIOUnits)
        if (manager)
            (manager.get()->*gpioChanging)();
    (this->*updateHelpers)();
    for (auto &manager : mIPControllers)
        if (manager)
            (manager.get()->*ipChanged)();
    for (auto &manager : mGPIOUnits)
        if (manager)
            (manager.get()->*gpioChanged)();
}

// Carries out the whole change, both rounds included. GPIO units have no linking step of their own
// in the second round; they only check which controls have changed validity.
void cIPCtlrManagerHolderBase::MixerConfigurationChanging()
{
    ConfigurationChange(&cIPCtlrManager::MixerConfigurationChanging, &cGPIOUnitManager::MixerConfigurationChanging,
                        &cIPCtlrManagerHolderBase::UpdateSoftControlAssignmentHelpersToNewConfig,
                        &cIPCtlrManager::MixerConfigurationChanged, &cGPIOUnitManager::CheckControlsValidity);
}

// Same sequence as for the mixer, with the input functions and the other helper update.
void cIPCtlrManagerHolderBase::InputConfigurationChanged()
{
    ConfigurationChange(&cIPCtlrManager::InputConfigurationChanging, &cGPIOUnitManager::InputConfigurationChanging,
                        &cIPCtlrManagerHolderBase::UpdateSoftControlAssignmentHelpersToNewInputConfig,
                        &cIPCtlrManager::InputConfigurationChanged, &cGPIOUnitManager::CheckControlsValidity);
}

void cIPCtlrManagerHolderBase::SetLocalDeviceLinking(bool on)
{
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        cIPCtlrManagerBase *manager = ManagerOfSlot(slot);
        // Managers that already have the wanted state are left alone, so repeating a call doesn't
        // set them again.
        if (manager != nullptr && manager->GetLocalDeviceLinking() != on)
            manager->SetLocalDeviceLinking(on);
    }
}

void cIPCtlrManagerHolderBase::SetRecallFilter(const sIPControllersSceneSafeRecallFilter &filter)
{
    constexpr int PER_MODEL = sIPControllersSceneSafeRecallFilter::NUMBER_PER_MODEL;
    for (int slot = 0; slot < NUMBER_OF_IP_CONTROLLER_SLOTS; ++slot)
    {
        const int index = slot % PER_MODEL;
        // The slot picks the model's list and the remainder the entry. With 16 per model, slot 5
        // reads mNR5[5], slot 21 mNR9[5] and slot 37 mNR2[5]. The order of the lists has to match
        // the order of the types in CreateManagers.
        const bool *model = slot < PER_MODEL ? filter.mNR5 : slot < 2 * PER_MODEL ? filter.mNR9 : filter.mNR2;
        if (cIPCtlrManager *manager = mIPControllers[size_t(slot)].get())
            manager->SetRecallFilter(model[index]);
    }
}

/*
 * Mirrors the soft keys, LEDs and continuous controllers of one selected IP controller and lets
 * the screens change them. A selection is only noted at first; ActionTick unlinks the old manager,
 * adopts the new kind and slot, waits out a countdown, rebuilds the layer data and links again.
 * Settings arrive through EntrypointMessage, while the setters store a value and post it to this
 * object itself, from where it is passed on. mStateMutex guards the state and strip assignments,
 * mLayerMutex the layer data; neither is taken while the other is held, and signals go out with
 * both released.
 */
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManagerUtility.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManagerDefaults.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManagerLayerData.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <utility>

namespace IPCtlrUIManagerDetail
{
namespace P = IPCtlrUIManagerProtocol;
namespace IPH = IPControllerHolderProtocol;

// Picks one of the three default functions. WriteDefault treats a value that is neither upper nor
// lower as the shift function, so a fourth entry would need its own branch there.
enum eDefault
{
    DEFAULT_UPPER = 0,
    DEFAULT_LOWER = 1,
    DEFAULT_SHIFT = 2
};

bool KnownKind(int kind)
{
    return kind >= 0 && kind < IPH::NUMBER_OF_MANAGER_TYPES;
}

// The strips a channel can be dropped on.
UWORD StripsOf(eIPControllerManagerType kind)
{
    // A kind without strips gets 0, so the test `strip >= StripsOf(kind)` refuses whatever strip
    // it is given.
    switch (kind)
    {
    case IPCTLR_MANAGER_TYPE_0: return IPH::NR5_ROTARIES;
    case IPCTLR_MANAGER_TYPE_1: return IPH::NR9_CONTROLLERS;
    case IPCTLR_MANAGER_TYPE_2: return 1;
    default: return 0;
    }
}

sIPCtlrUIDefaultFile DefaultFile(int which, bool rackFile)
{
    const sServicePaths paths = GetServicePaths();
    // The shift function has a single file, so `rackFile` has no effect on it; the upper and lower
    // keys have separate files for rack and surface.
    if (which == DEFAULT_SHIFT)
        return {paths.mIPControllerDefaultCCShiftFunctionFilePath, P::LAST_CC_SHIFT_FUNCTION,
                P::DEFAULT_CC_SHIFT_FUNCTION, "Unknown CC Shift Function Type",
                "Tried to write IP controller default shift function file. Still can't open it"};
    if (which == DEFAULT_UPPER)
        return {rackFile ? paths.mIPControllerStageBoxUpperKeyFunctionFilePath
                         : paths.mIPControllerSurfaceUpperKeyFunctionFilePath,
                P::LAST_SOFT_FUNCTION, P::DEFAULT_UPPER_KEY_FUNCTION, "Unknown Soft Function Type",
                "Tried to write IP controller surface upper key function file. Still can't open it"};
    return {rackFile ? paths.mIPControllerStageBoxLowerKeyFunctionFilePath
                     : paths.mIPControllerSurfaceLowerKeyFunctionFilePath,
            P::LAST_SOFT_FUNCTION, P::DEFAULT_LOWER_KEY_FUNCTION, "Unknown Soft Function Type",
            "Tried to write IP controller surface lower key function file. Still can't open it"};
}

void RegisterTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}
} // namespace IPCtlrUIManagerDetail

// The ticking form: Init only arms the countdown here, and the layers and links are made later by
// ActionTick. The rack flag picks the factory that builds soft settings from messages, and only a
// surface object gets a PAFL driver.
cIPCtlrUIManager::cIPCtlrUIManager(const char *name, bool rack, const sIPCtlrUIManagerParts &parts)
    : QObject(nullptr), cNetObject(name, IPCtlrUIManagerProtocol::NUMBER_OF_PARAMETERS, true), mRack(rack),
      mTicks(true), mPrefix(parts.mPrefix),
      mStrips(size_t(IPCtlrUIManagerProtocol::MAXIMUM_LAYERS), std::vector<sStripAssignment>(STRIPS_PER_LAYER)),
      mConfiguration(parts.mConfiguration)
{
    IPCtlrUIManagerDetail::RegisterTypes();
    if (rack)
        mFactory.reset(new cIPCtlrStageBoxSoftSettingFactory);
    else
        mFactory.reset(new cIPCtlrSurfaceSoftSettingFactory);
    // Set before Init, which resets the rest of the state but carries this number over.
    mState.mPAFLNumber = rack ? UBYTE(0) : parts.mSurfacePAFLNumber;
    Init();
    if (!rack)
        MakeSurfacePAFLDriver(parts);
}

// The form without ticks, default files or links, using the rack's factory. Negative sizes become
// 0 before the cast to size_t, which would otherwise turn -1 into a huge count.
cIPCtlrUIManager::cIPCtlrUIManager(int numberOfLayers, int stripsPerLayer, QObject *parent, const char *name)
    : QObject(parent), cNetObject(name, IPCtlrUIManagerProtocol::NUMBER_OF_PARAMETERS, false), mRack(true),
      mTicks(false),
      mStrips(size_t(numberOfLayers > 0 ? numberOfLayers : 0),
              std::vector<sStripAssignment>(size_t(stripsPerLayer > 0 ? stripsPerLayer : 0)))
{
    IPCtlrUIManagerDetail::RegisterTypes();
    mFactory.reset(new cIPCtlrStageBoxSoftSettingFactory);
    Init();
    // Nothing will link it: its layers, no more than it was made with, are
    // there at once.
    mLayerLimit = UBYTE(std::max(1, std::min(numberOfLayers, IPCtlrUIManagerProtocol::MAXIMUM_LAYERS)));
    {
        QMutexLocker state(&mStateMutex);
        mState.mNumberOfLayers = mLayerLimit;
    }
    // Cancels the countdown Init has just armed, because no tick will run it down, and builds the
    // layers directly instead.
    mRebuildCountdown = 0;
    RebuildLayers();
}

cIPCtlrUIManager::~cIPCtlrUIManager()
{
    // Held to the end of the destructor, so unregistering and deleting the driver happen as one
    // step under the lock.
    cSyscallPollLocker lock;
    // Reached by a plain delete too (a stand-in on the stack).
    if (IsRegistered())
        Unregister();
    delete mSurfacePAFLDriver;
    mSurfacePAFLDriver = nullptr;
}

void cIPCtlrUIManager::Init()
{
    {
        QMutexLocker state(&mStateMutex);
        const UBYTE pafl = mState.mPAFLNumber;
        // Replaces the whole state by its defaults; the PAFL number is saved around this because
        // the constructor has already set it.
        mState = sState();
        mState.mPAFLNumber = pafl;
        mState.mMaxNumOfLayers = UBYTE(IPCtlrUIManagerProtocol::MAXIMUM_LAYERS);
    }
    {
        // With the layers gone the copy getters return null until RebuildLayers has run.
        QMutexLocker layers(&mLayerMutex);
        for (auto &layer : mLayers)
            layer.reset();
    }
    emit MixChannelChanged(UNUSED_CHANNEL_KEY);
    // A stand-in keeps the defaults in memory: the files are the mirrors'.
    if (mTicks)
        ReadDefaults();
    // One idle tick is enough at the start: it takes the count from 1 to 0 and goes on to rebuild
    // and link. A later change of selection waits RELINK_TICKS instead.
    mRebuildCountdown = 1;
}

void cIPCtlrUIManager::ReadDefaults()
{
    using namespace IPCtlrUIManagerDetail;
    // Works from a copy so that the files are read without the mutex held; it is taken again only
    // to store the three results.
    sState now = GetState();
    const int upper = cIPCtlrUIManagerDefaults::Read(DefaultFile(DEFAULT_UPPER, mRack), now.mDefaultUpperKeyFunction);
    const int lower = cIPCtlrUIManagerDefaults::Read(DefaultFile(DEFAULT_LOWER, mRack), now.mDefaultLowerKeyFunction);
    const int shift = cIPCtlrUIManagerDefaults::Read(DefaultFile(DEFAULT_SHIFT, mRack), now.mDefaultCCShiftFunction);
    QMutexLocker state(&mStateMutex);
    mState.mDefaultUpperKeyFunction = eSoftFunction(upper);
    mState.mDefaultLowerKeyFunction = eSoftFunction(lower);
    mState.mDefaultCCShiftFunction = shift;
}

void cIPCtlrUIManager::WriteDefault(int which, bool rackFile, int value)
{
    using namespace IPCtlrUIManagerDetail;
    // Keeps what Write returns, not the value asked for, so memory follows the outcome of the
    // write. The file work is done before the mutex is taken.
    const int written = cIPCtlrUIManagerDefaults::Write(DefaultFile(which, rackFile), value);
    QMutexLocker state(&mStateMutex);
    if (which == DEFAULT_UPPER)
        mState.mDefaultUpperKeyFunction = eSoftFunction(written);
    else if (which == DEFAULT_LOWER)
        mState.mDefaultLowerKeyFunction = eSoftFunction(written);
    else
        mState.mDefaultCCShiftFunction = written;
}

void cIPCtlrUIManager::MakeSurfacePAFLDriver(const sIPCtlrUIManagerParts &parts)
{
    if (!parts.mMakeSurfacePAFLDriver)
        return;
    char name[OBJECT_PATH_SIZE] = {};
    // The driver's name is derived from this object's own name; snprintf cuts a result that is too
    // long and still ends it with a NUL.
    std::snprintf(name, sizeof name, IPCtlrUIManagerProtocol::SURFACE_PAFL_DRIVER_FORMAT, GetName());
    mSurfacePAFLDriver = parts.mMakeSurfacePAFLDriver(name);
    if (mSurfacePAFLDriver == nullptr)
        return;
    // The driver is reached through an interface that need not be a QObject, so the connection is
    // made by signal name and only if the cast succeeds. Queued delivery runs SurfacePAFLChanged
    // on the thread this object lives in.
    if (auto *driver = dynamic_cast<QObject *>(mSurfacePAFLDriver))
        connect(driver, SIGNAL(Pressed(UBYTE)), this, SLOT(SurfacePAFLChanged(UBYTE)), Qt::QueuedConnection);
    // The bank switcher is looked up under the same prefix as the managers, so the driver follows
    // the PAFL number of the right surface.
    const std::string banks = mPrefix + BankSwitcherProtocol::OBJECT_NAME;
    mSurfacePAFLDriver->Link(banks.c_str(), BankSwitcherProtocol::PARAM_PAFL_NUMBER, false, true, true);
}

// Gives a copy, so a caller works on one consistent set of values. The state may move on
// meanwhile, which is why methods that write layer data also compare the data's own kind with the
// kind in their copy.
cIPCtlrUIManager::sState cIPCtlrUIManager::GetState() const
{
    QMutexLocker state(&mStateMutex);
    return mState;
}

void cIPCtlrUIManager::SelectUnit(int unit, eIPControllerManagerType type)
{
    {
        QMutexLocker state(&mStateMutex);
        mSelectedUnit = unit;
        mState.mSelectedKind = type;
    }
    // An out-of-range unit, -1 for instance, is still stored and signalled, but it stops here: the
    // selected slot keeps its value and no tick is woken.
    if (IPCtlrUIManagerDetail::KnownKind(type) && unit >= 0 && unit < IPControllerHolderProtocol::SlotsOfType(type))
        SelectedSlotChanged(type, UWORD(unit));
    emit SelectedUnitChanged();
}

int cIPCtlrUIManager::GetSelectedUnit() const
{
    QMutexLocker state(&mStateMutex);
    return mSelectedUnit;
}

// Returns the selected kind, while GetCurrentKind returns the kind the layers and links are made
// for. The two differ from the moment of a selection until ActionTick adopts it.
eIPControllerManagerType cIPCtlrUIManager::GetManagerType() const
{
    return GetState().mSelectedKind;
}

eIPControllerManagerType cIPCtlrUIManager::GetCurrentKind() const
{
    return GetState().mCurrentKind;
}

UBYTE cIPCtlrUIManager::GetCurrentSlot() const
{
    return GetState().mCurrentSlot;
}

UBYTE cIPCtlrUIManager::GetNumberOfLayers() const
{
    return GetState().mNumberOfLayers;
}

UBYTE cIPCtlrUIManager::GetMaxNumOfLayers() const
{
    return GetState().mMaxNumOfLayers;
}

void cIPCtlrUIManager::SelectedSlotChanged(int kind, UWORD slot)
{
    if (!IPCtlrUIManagerDetail::KnownKind(kind) || slot >= IPControllerHolderProtocol::SlotsOfType(kind))
    {
        ERR_TRACE("Slot %d of manager type %d does not exist", int(slot), kind);
        return;
    }
    {
        QMutexLocker state(&mStateMutex);
        mState.mSelectedKind = eIPControllerManagerType(kind);
        mState.mSelectedSlot = UBYTE(slot);
    }
    // Only the wish is noted above. ActionTick rests when nothing is pending, so it has to be
    // woken to compare the selected pair with the current one and carry out the switch.
    WakeTicks();
}

void cIPCtlrUIManager::SetMixChannelKey(const sChannelStripKey &mix)
{
    {
        QMutexLocker state(&mStateMutex);
        mState.mMixChannelKey = mix;
    }
    emit MixChannelChanged(mix);
    // Two bytes, type then number, as EntrypointMessage reads them. The message returns as this
    // object's own echo, which passes the key on without storing it a second time, so the key must
    // be stored before this point.
    cJTNetMessage payload(2);
    payload.SetLength(2);
    payload.SetDataBufferUBYTE(UBYTE(mix.mChannelStripType), 0);
    payload.SetDataBufferUBYTE(mix.mChannelStripNumber, 1);
    SendToSelf(IPCtlrUIManagerProtocol::P_MIX_CHANNEL, payload);
}

sChannelStripKey cIPCtlrUIManager::GetMixChannelKey() const
{
    return GetState().mMixChannelKey;
}

void cIPCtlrUIManager::SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool rackFile)
{
    WriteDefault(IPCtlrUIManagerDetail::DEFAULT_UPPER, rackFile, int(function));
}

void cIPCtlrUIManager::SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool rackFile)
{
    WriteDefault(IPCtlrUIManagerDetail::DEFAULT_LOWER, rackFile, int(function));
}

void cIPCtlrUIManager::SetDefaultCCShiftFunction(SLONG function)
{
    WriteDefault(IPCtlrUIManagerDetail::DEFAULT_SHIFT, mRack, int(function));
}

// Takes a number for a rack object only; a surface object gets its number from SurfacePAFLChanged.
// Each of the two ignores the other's object, so after construction an object has a single source
// for it.
void cIPCtlrUIManager::SetPAFLNumber(UBYTE number)
{
    if (!mRack)
        return;
    if (number > IPCtlrUIManagerProtocol::MAXIMUM_PAFL_NUMBER)
    {
        ERR_TRACE("PAFLNumber %d out of range", int(number));
        return;
    }
    QMutexLocker state(&mStateMutex);
    mState.mPAFLNumber = number;
}

void cIPCtlrUIManager::SurfacePAFLChanged(UBYTE PAFLNumber)
{
    if (mRack)
        return;
    if (PAFLNumber > IPCtlrUIManagerProtocol::MAXIMUM_PAFL_NUMBER)
    {
        ERR_TRACE("PAFLNumber %d out of range", int(PAFLNumber));
        return;
    }
    QMutexLocker state(&mStateMutex);
    // Used by ChannelStripAssigned when it next creates key settings; settings already stored are
    // not rebuilt with the new number.
    mState.mPAFLNumber = PAFLNumber;
}

void cIPCtlrUIManager::UILayerChange(UBYTE layer)
{
    {
        QMutexLocker state(&mStateMutex);
        mState.mScreenLayer = layer;
    }
    emit UILayerChanged(layer);
}

// Copies the counts and block starts of the current kind from the KINDS table into the state, then
// makes fresh layer data of that size. It must run before linking, because arriving messages are
// sorted by these numbers and stored in these layers.
void cIPCtlrUIManager::RebuildLayers()
{
    namespace P = IPCtlrUIManagerProtocol;
    sState now;
    {
        QMutexLocker state(&mStateMutex);
        if (!IPCtlrUIManagerDetail::KnownKind(mState.mCurrentKind))
            ERR_TRACE("Unknown Manager Type");
        else
        {
            const P::sKind &kind = P::KINDS[mState.mCurrentKind];
            mState.mKeys = kind.mKeys;
            mState.mLEDs = kind.mLEDs;
            mState.mControllers = kind.mControllers;
            // The smaller limit wins: a kind with 6 layers under a limit of 4 gets 4.
            mState.mMaxNumOfLayers = std::min(kind.mMaxNumOfLayers, mLayerLimit);
            mState.mKeyFirst = P::P_KEY_SETTINGS;
            mState.mLEDFirst = kind.mLEDFirst;
            mState.mCCFirst = kind.mCCFirst;
        }
        now = mState;
    }
    QMutexLocker layers(&mLayerMutex);
    // Builds up to the maximum and not just the number in use, so a setting for a higher layer has
    // a place even if it arrives before the layer count does.
    for (int layer = 0; layer < now.mMaxNumOfLayers && layer < int(mLayers.size()); ++layer)
        mLayers[size_t(layer)].reset(new cIPCtlrUILayerData(now.mKeys, now.mLEDs, now.mControllers, now.mCurrentKind));
}

// Carries a change of selection through in steps. The tick that notices it unlinks the old
// manager, adopts the new pair and starts the countdown; later ticks count, and the one that
// reaches 0 rebuilds and links. With a count of 3, the third idle tick after the change does that
// work.
void cIPCtlrUIManager::ActionTick()
{
    // While the builder is busy the count stands still, but the selection is still compared
    // further down, so a newer choice can restart the wait.
    const bool busy = gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
    if (mRebuildCountdown != 0 && !busy)
    {
        if (--mRebuildCountdown != 0)
            return;
        // The layers come first: linking is synchronised, and the settings it brings need the new
        // block starts and layer data. The signals follow so that screens read the new layers,
        // starting from layer 0.
        RebuildLayers();
        CreateAssignments(false);
        emit SelectedUnitChanged();
        UILayerChange(0);
        return;
    }
    if (mRebuildCountdown == 0)
        // Nothing to count: rest until a selection wakes the object.
        RestFromTicks();
    // Compared even after asking for rest, so a selection stored just before is caught by this
    // same tick; WakeTicks at the end then takes the rest back.
    sState now = GetState();
    if (now.mSelectedKind == now.mCurrentKind && now.mSelectedSlot == now.mCurrentSlot)
        return;
    // Must come before the current pair is replaced: CreateAssignments names the manager from
    // mCurrentKind and mCurrentSlot, and would otherwise remove links of the new manager instead
    // of the old one.
    if (now.mLinked)
        CreateAssignments(true);
    {
        QMutexLocker state(&mStateMutex);
        mState.mCurrentKind = now.mSelectedKind;
        mState.mCurrentSlot = now.mSelectedSlot;
    }
    mRebuildCountdown = IPCtlrUIManagerProtocol::RELINK_TICKS;
    WakeTicks();
}

// Adds or removes one and the same set of links; the commands differ in mRemove alone. A removal
// therefore matches its links only if kind and slot are still those used when adding.
void cIPCtlrUIManager::CreateAssignments(bool remove)
{
    namespace P = IPCtlrUIManagerProtocol;
    namespace IPH = IPControllerHolderProtocol;
    sState now;
    {
        QMutexLocker state(&mStateMutex);
        mState.mLinked = !remove;
        now = mState;
    }
    if (!IPCtlrUIManagerDetail::KnownKind(now.mCurrentKind))
    {
        ERR_TRACE("Unknown Manager type");
        return;
    }
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked", GetName());
        return;
    }
    const P::sKind &kind = P::KINDS[now.mCurrentKind];
    char manager[OBJECT_PATH_SIZE] = {};
    // The prefix goes in first and the manager's name is formatted behind it. Slots count from 0
    // here but from 1 in the name, so slot 0 gives number 1.
    std::snprintf(manager, sizeof manager, "%s", mPrefix.c_str());
    const size_t used = std::strlen(manager);
    std::snprintf(manager + used, sizeof manager - used,
                  IPH::ManagerFormat(mRack ? IPH::RACK_MANAGERS : IPH::SURFACE_MANAGERS, now.mCurrentKind),
                  int(now.mCurrentSlot) + 1);
    // Returns false when a path is refused. The block loop then gives up altogether, because
    // manager and own name are the same for each link.
    const auto link = [&](UWORD source, UWORD destination) {
        sParameterLinkingCommand command;
        if (!command.SetSourcePath(manager) || !command.SetDestinationPath(GetName()))
            return false;
        command.mSourceParam = source;
        command.mDestParam = destination;
        command.mSync = 1;
        command.mRemove = remove ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, true);
        return true;
    };
    const int layers = kind.mMaxNumOfLayers;
    const struct
    {
        UWORD mManagerFirst;
        UWORD mOwnFirst;
        UWORD mCount;
    } blocks[] = {{kind.mManagerKeyFirst, P::P_KEY_SETTINGS, kind.mKeys},
                  {kind.mManagerLEDFirst, kind.mLEDFirst, kind.mLEDs},
                  {kind.mManagerCCFirst, kind.mCCFirst, kind.mControllers}};
    // Each block runs layer by layer. With 12 keys to a layer, key 3 of layer 2 lies at offset 2 *
    // 12 + 3 = 27 on the manager's side and on this one; InBlock splits that offset up again.
    for (const auto &block : blocks)
        for (int n = 0; n < layers * block.mCount; ++n)
            if (!link(UWORD(block.mManagerFirst + n), UWORD(block.mOwnFirst + n)))
                return;
    if (kind.mLayersAndMix)
    {
        link(IPH::MANAGER_P_NUMBER_OF_LAYERS, P::P_NUMBER_OF_LAYERS);
        link(IPH::MANAGER_P_DEFAULT_MIX, P::P_MIX_CHANNEL);
    }
}

// Sends a copy of the payload from this object to itself over the local connection, which are the
// two marks IsOwnEcho looks for. An object that is not registered has no handle to send to, so its
// change stays local.
void cIPCtlrUIManager::SendToSelf(UWORD method, const cJTNetMessage &payload)
{
    if (!IsRegistered() || GetHandle() == INVALID_HANDLE)
        return;
    cJTNetMessage message(payload);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

bool cIPCtlrUIManager::IsOwnEcho(const cJTNetMessage &message) const
{
    // The handle alone would not do, since a sender on another connection could carry the same
    // number.
    return message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle();
}

// Undoes layer * count + index. With first 100, count 12 and 4 layers the block covers 100 to 147,
// and method 127 gives layer 2, index 3. The outputs are written only when the result is true.
bool cIPCtlrUIManager::InBlock(UWORD method, UWORD first, UWORD count, UBYTE &layer, UWORD &index) const
{
    const UWORD layers = GetMaxNumOfLayers();
    // A count or start of 0 means there is no such block; the test on count also keeps the
    // divisions below from dividing by zero.
    if (count == 0 || first == 0 || method < first || method >= first + layers * count)
        return false;
    layer = UBYTE((method - first) / count);
    index = UWORD((method - first) % count);
    return true;
}

// Sorts messages by method: mix channel and layer count have numbers of their own, the rest is
// matched against the key, LED and controller blocks. A key or LED whose content is refused is
// dropped without being passed on, and an unknown method goes to the base class.
void cIPCtlrUIManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = IPCtlrUIManagerProtocol;
    const UWORD method = message.mMethod;
    if (method == P::P_MIX_CHANNEL)
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: mix channel of %d bytes refused", GetName(), int(message.GetLength()));
            return;
        }
        // The manager's default mix, as the manager keeps it: any pair it
        // was sent, which it sends again at every start. The screens show
        // what they can of it.
        const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
        // The setter's own message only passes the key on: the setter took
        // it already, and a later setting may have replaced it since.
        const bool own = IsOwnEcho(message);
        // Stays false for an echo, so MixChannelChanged is not repeated: SetMixChannelKey emitted
        // it when it stored the key.
        bool changed = false;
        if (!own)
        {
            QMutexLocker state(&mStateMutex);
            changed = key != mState.mMixChannelKey;
            mState.mMixChannelKey = key;
        }
        if (changed)
            emit MixChannelChanged(key);
        InformOtherObjects(message);
        return;
    }
    if (method == P::P_NUMBER_OF_LAYERS)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: number of layers without a byte refused", GetName());
            return;
        }
        const UBYTE layers = message.GetDataBufferUBYTE(0);
        // Zero is refused along with counts that are too high, so a count taken from a message
        // leaves at least one layer.
        if (layers == 0 || layers > P::MAXIMUM_LAYERS)
        {
            ERR_TRACE("%s: number of layers %d refused", GetName(), int(layers));
            return;
        }
        // As with the mix: the setter took its own count already, and a
        // later count may have replaced it before this echo arrives.
        const bool own = IsOwnEcho(message);
        bool changed = false;
        if (!own)
        {
            QMutexLocker state(&mStateMutex);
            changed = layers != mState.mNumberOfLayers;
            mState.mNumberOfLayers = layers;
        }
        if (changed)
            emit NumberOfLayersUpdated(layers);
        InformOtherObjects(message);
        return;
    }
    // One copy supplies the starts and sizes for all three tests, so they describe the same kind
    // of controller.
    const sState now = GetState();
    UBYTE layer = 0;
    UWORD index = 0;
    if (InBlock(method, now.mKeyFirst, now.mKeys, layer, index))
    {
        if (!SoftSettingFromMessage(BLOCK_KEYS, layer, index, message))
            return;
    }
    else if (InBlock(method, now.mLEDFirst, now.mLEDs, layer, index))
    {
        if (!SoftSettingFromMessage(BLOCK_LEDS, layer, index, message))
            return;
    }
    else if (InBlock(method, now.mCCFirst, now.mControllers, layer, index))
        ContinuousControllerSettingFromMessage(layer, index, message);
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}

// The result says whether the caller may pass the message on. It is false only for a setting that
// cannot be built or is not accepted; an entry out of bounds is traced and still passed on.
bool cIPCtlrUIManager::SoftSettingFromMessage(eBlock block, UBYTE layer, UWORD index, const cJTNetMessage &message)
{
    // Read again here, so the indices are tested against the same values the method goes on to
    // use.
    const sState now = GetState();
    if (layer >= now.mMaxNumOfLayers)
    {
        ERR_TRACE("LayerIndex %d out of bounds", int(layer));
        return true;
    }
    const bool keys = block == BLOCK_KEYS;
    if (index >= (keys ? now.mKeys : now.mLEDs))
    {
        ERR_TRACE(keys ? "SwitchSettingIndex %d out of bounds" : "LEDSettingIndex %d out of bounds", int(index));
        return true;
    }
    if (!mFactory)
        return true;
    std::unique_ptr<cSoftSetting> built(mFactory->FromJTNetMessage(message));
    // A setting is refused as the manager refuses it: the manager keeps a
    // key its controller's screen cannot name, and the screen shows such a
    // key without a text.
    if (!built || !SoftSettingCheck::Accept(*built, GetName()))
        return false;
    // The setter took its value already, and a later setting may have
    // replaced it before this echo arrives: storing the echo would bring the
    // older value back, and the setter would then pass that one on.
    if (!IsOwnEcho(message))
    {
        QMutexLocker layers(&mLayerMutex);
        cIPCtlrUILayerData *data = mLayers[layer].get();
        // Data built for another kind has other counts, and the index could mean a different key
        // there or none, so nothing is stored unless the kinds agree.
        if (built && data != nullptr && data->GetKind() == now.mCurrentKind)
        {
            if (keys)
                data->NewSwitchSetting(*built, index, now.mCurrentKind);
            else
                data->NewLEDSetting(*built, index, now.mCurrentKind);
        }
    }
    // Emitted for an echo too, although nothing was stored: it tells the screens to read the entry
    // again, not that it differs.
    if (keys)
        emit SwitchSettingChanged(layer, index);
    else
        emit LEDSettingChanged(layer, index);
    return true;
}

void cIPCtlrUIManager::ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, const cJTNetMessage &message)
{
    const sState now = GetState();
    if (layer >= now.mMaxNumOfLayers)
    {
        ERR_TRACE("LayerIndex %d out of bounds", int(layer));
        return;
    }
    if (index >= now.mControllers)
    {
        ERR_TRACE("ContCtlrSettingIndex %d out of bounds", int(index));
        return;
    }
    UWORD position = 0;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(
        cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
    if (!cIPCtlrCCSettingUtility::Accept(*built, GetName()))
        return;
    // As with the keys: the setter took its value already.
    if (!IsOwnEcho(message))
    {
        QMutexLocker layers(&mLayerMutex);
        cIPCtlrUILayerData *data = mLayers[layer].get();
        if (built && data != nullptr && data->GetKind() == now.mCurrentKind &&
            *built != data->GetContinuousCtlrSetting(index, now.mCurrentKind))
            data->NewContinuousControllerSetting(*built, index, now.mCurrentKind);
    }
    // For a change made on the screens this is the one signal they get, because
    // SetContinuousControllerSetting emits none itself. It is sent even if the value received
    // equals the stored one.
    emit CCSettingChanged(layer, index);
}

// The caller owns the copy. It is made under the layer mutex because the entry may be replaced as
// soon as the mutex is free; null means the layer has not been built. The kind is fetched first,
// which keeps the state mutex from being taken inside the layer mutex.
cSoftSetting *cIPCtlrUIManager::GetSoftSwitchSettingCopy(UBYTE layer, UWORD index) const
{
    const eIPControllerManagerType kind = GetCurrentKind();
    QMutexLocker layers(&mLayerMutex);
    if (layer >= mLayers.size() || !mLayers[layer])
        return nullptr;
    return mLayers[layer]->GetSoftSwitchSetting(index, kind).CreateNewCopy();
}

cSoftSetting *cIPCtlrUIManager::GetSoftLEDSettingCopy(UBYTE layer, UWORD index) const
{
    const eIPControllerManagerType kind = GetCurrentKind();
    QMutexLocker layers(&mLayerMutex);
    if (layer >= mLayers.size() || !mLayers[layer])
        return nullptr;
    return mLayers[layer]->GetSoftLEDSetting(index, kind).CreateNewCopy();
}

cIPCtlrContinuousControllerSetting *cIPCtlrUIManager::GetSoftContinuousControllerSettingCopy(UBYTE layer,
                                                                                            UWORD index) const
{
    const eIPControllerManagerType kind = GetCurrentKind();
    // GPIO has no controller settings to offer, so the answer is null before a layer is looked at;
    // SwapCCSettings leaves early for the same kind.
    if (kind == IPCTLR_MANAGER_TYPE_GPIO)
        return nullptr;
    QMutexLocker layers(&mLayerMutex);
    if (layer >= mLayers.size() || !mLayers[layer])
        return nullptr;
    return mLayers[layer]->GetContinuousCtlrSetting(index, kind).CreateNewCopy();
}

// Reads the function in place without making a copy. A layer that is not built counts as unused,
// which lets SetNumberOfLayers ask about all MAXIMUM_LAYERS layers.
eSoftFunction cIPCtlrUIManager::GetSoftSwitchSettingFunction(UBYTE layer, UWORD index) const
{
    const eIPControllerManagerType kind = GetCurrentKind();
    QMutexLocker layers(&mLayerMutex);
    if (layer >= mLayers.size() || !mLayers[layer])
        return SOFT_FUNCTION_UNUSED;
    return mLayers[layer]->GetSoftSwitchSetting(index, kind).GetFunction();
}

void cIPCtlrUIManager::SetSoftSwitchSetting(UBYTE layer, UWORD index, const cSoftSetting *setting)
{
    SetSoftSetting(BLOCK_KEYS, layer, index, setting);
}

void cIPCtlrUIManager::SetSoftLEDSetting(UBYTE layer, UWORD index, const cSoftSetting *setting)
{
    SetSoftSetting(BLOCK_LEDS, layer, index, setting);
}

bool cIPCtlrUIManager::CheckEntry(eBlock block, const sState &now, UBYTE layer, UWORD index, bool given) const
{
    // Indexed by the block, so the texts must keep the order keys, LEDs, controllers.
    static const char *const TOO_FAR[] = {"Soft switch index %d greater than total number of soft switches %d",
                                          "Soft LED index %d greater than total number of soft switches %d",
                                          "ContinuousCtlr index %d greater than total number of ContinuousCtlrs %d"};
    const UWORD count = block == BLOCK_KEYS ? now.mKeys : block == BLOCK_LEDS ? now.mLEDs : now.mControllers;
    if (index >= count)
    {
        ERR_TRACE(TOO_FAR[block], int(index), int(count));
        return false;
    }
    // A missing setting is refused here as well, under the same trace as a bad layer. Callers rely
    // on that when they dereference the pointer after this check.
    if (!given || layer >= now.mMaxNumOfLayers)
    {
        ERR_TRACE("LayerIndex %d out of bounds", int(layer));
        return false;
    }
    return true;
}

// Stores the setting first and then sends it, since the echo is not stored. A setting equal to the
// stored one is not sent, but the changed signal goes out in either case.
void cIPCtlrUIManager::SetSoftSetting(eBlock block, UBYTE layer, UWORD index, const cSoftSetting *setting)
{
    const sState now = GetState();
    const bool keys = block == BLOCK_KEYS;
    if (!CheckEntry(block, now, layer, index, setting != nullptr))
        return;
    bool differs = false;
    {
        QMutexLocker layers(&mLayerMutex);
        cIPCtlrUILayerData *data = mLayers[layer].get();
        if (data == nullptr)
            return;
        const cSoftSetting &entry =
            keys ? data->GetSoftSwitchSetting(index, now.mCurrentKind) : data->GetSoftLEDSetting(index, now.mCurrentKind);
        // Compared before the store below, because `entry` refers to the very setting that is
        // about to be replaced.
        differs = entry != *setting;
        if (differs && data->GetKind() == now.mCurrentKind)
        {
            if (keys)
                data->NewSwitchSetting(*setting, index, now.mCurrentKind);
            else
                data->NewLEDSetting(*setting, index, now.mCurrentKind);
        }
    }
    // Called outside the block above because SendEntry takes the layer mutex itself.
    if (differs)
        SendEntry(block, layer, index);
    if (keys)
        emit SwitchSettingChanged(layer, index);
    else
        emit LEDSettingChanged(layer, index);
}

void cIPCtlrUIManager::SetContinuousControllerSetting(UBYTE layer, UWORD index,
                                                      const cIPCtlrContinuousControllerSetting *setting)
{
    const sState now = GetState();
    if (!CheckEntry(BLOCK_CONTROLLERS, now, layer, index, setting != nullptr))
        return;
    bool differs = false;
    {
        QMutexLocker layers(&mLayerMutex);
        cIPCtlrUILayerData *data = mLayers[layer].get();
        if (data == nullptr)
            return;
        // An equal setting ends here with neither message nor signal, whereas SetSoftSetting
        // signals even then.
        differs = data->GetContinuousCtlrSetting(index, now.mCurrentKind) != *setting;
        if (differs && data->GetKind() == now.mCurrentKind)
            data->NewContinuousControllerSetting(*setting, index, now.mCurrentKind);
    }
    // The signal comes with the message sent, when it comes back.
    if (differs)
        SendEntry(BLOCK_CONTROLLERS, layer, index);
}

// Sends what the layer data holds now and not the value its caller stored, so if another setter
// came in between, the newer value goes out. The method number is built as first + layer * count +
// index, which InBlock takes apart on arrival.
void cIPCtlrUIManager::SendEntry(eBlock block, UBYTE layer, UWORD index)
{
    const sState now = GetState();
    UWORD method = 0;
    cJTNetMessage payload;
    {
        QMutexLocker layers(&mLayerMutex);
        const cIPCtlrUILayerData *data = mLayers[layer].get();
        if (data == nullptr)
            return;
        switch (block)
        {
        case BLOCK_KEYS:
            method = UWORD(now.mKeyFirst + layer * now.mKeys + index);
            data->GetSoftSwitchSetting(index, now.mCurrentKind).SetLengthAndPackMessage(payload);
            break;
        case BLOCK_LEDS:
            method = UWORD(now.mLEDFirst + layer * now.mLEDs + index);
            data->GetSoftLEDSetting(index, now.mCurrentKind).SetLengthAndPackMessage(payload);
            break;
        case BLOCK_CONTROLLERS:
            method = UWORD(now.mCCFirst + layer * now.mControllers + index);
            data->GetContinuousCtlrSetting(index, now.mCurrentKind).SetLengthAndPackMessage(payload);
            break;
        }
    }
    // The payload was packed under the mutex and no longer depends on the layer data, so it can be
    // sent with the mutex released.
    SendToSelf(method, payload);
}

void cIPCtlrUIManager::SwapSoftSettings(eBlock block, UBYTE layer, UWORD a, UWORD b)
{
    const bool keys = block == BLOCK_KEYS;
    // Both copies are taken before either entry is written; otherwise the second write would put
    // back the value the first had just stored. If one copy is missing, neither entry is changed.
    std::unique_ptr<cSoftSetting> first(keys ? GetSoftSwitchSettingCopy(layer, a) : GetSoftLEDSettingCopy(layer, a));
    std::unique_ptr<cSoftSetting> second(keys ? GetSoftSwitchSettingCopy(layer, b) : GetSoftLEDSettingCopy(layer, b));
    if (!first || !second)
        return;
    SetSoftSetting(block, layer, a, second.get());
    SetSoftSetting(block, layer, b, first.get());
}

void cIPCtlrUIManager::SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b)
{
    SwapSoftSettings(BLOCK_KEYS, layer, a, b);
}

void cIPCtlrUIManager::SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b)
{
    SwapSoftSettings(BLOCK_LEDS, layer, a, b);
}

void cIPCtlrUIManager::SwapCCSettings(UBYTE layer, UWORD a, UWORD b)
{
    if (GetCurrentKind() == IPCTLR_MANAGER_TYPE_GPIO)
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> first(GetSoftContinuousControllerSettingCopy(layer, a));
    std::unique_ptr<cIPCtlrContinuousControllerSetting> second(GetSoftContinuousControllerSettingCopy(layer, b));
    if (!first || !second)
        return;
    SetContinuousControllerSetting(layer, a, second.get());
    SetContinuousControllerSetting(layer, b, first.get());
}

void cIPCtlrUIManager::RecordAssignment(UBYTE layer, UWORD strip, const sStripAssignment &assignment)
{
    QMutexLocker state(&mStateMutex);
    // The table keeps the size given at construction, which need not match the strips of the
    // current kind; a position outside it is ignored without a trace.
    if (layer < mStrips.size() && strip < mStrips[layer].size())
        mStrips[layer][strip] = assignment;
}

cIPCtlrUIManager::sStripAssignment cIPCtlrUIManager::GetAssignment(UBYTE layer, UWORD strip) const
{
    QMutexLocker state(&mStateMutex);
    if (layer >= mStrips.size() || strip >= mStrips[layer].size())
        return {};
    return mStrips[layer][strip];
}

// Turns a channel dropped on a strip into settings: its level on the strip's controller, the
// default shift function on a second controller for the NR5 and NR2, and the two default key
// functions on the upper and lower key and their LEDs for the NR5 and NR9. Each goes through the
// ordinary setters, so unchanged entries cause no messages.
void cIPCtlrUIManager::ChannelStripAssigned(UBYTE layer, UWORD strip, const sChannelStripKey &channel,
                                            const sChannelStripKey &mix)
{
    namespace P = IPCtlrUIManagerProtocol;
    // Recorded ahead of the checks, so GetAssignment knows the channel even when the current kind
    // has no strip to show it on.
    RecordAssignment(layer, strip, sStripAssignment{channel, mix});
    const sState now = GetState();
    if (layer >= now.mMaxNumOfLayers)
    {
        ERR_TRACE("LayerIndex: %d >= mMaxNumOfLayers: %d,  mNumberOfLayers: %d", int(layer), int(now.mMaxNumOfLayers),
                  int(now.mNumberOfLayers));
        return;
    }
    const eIPControllerManagerType kind = now.mCurrentKind;
    if (kind == IPCTLR_MANAGER_TYPE_GPIO)
        return;
    if (strip >= IPCtlrUIManagerDetail::StripsOf(kind))
    {
        ERR_TRACE("Strip %d out of range", int(strip));
        return;
    }
    // A configuration function passed in with the parts takes precedence; without one the
    // application's current configuration is used.
    const sIPCtlrUIConfiguration configuration =
        mConfiguration ? mConfiguration() : cIPCtlrUIUtility::CurrentConfiguration();

    const eIPCtlrContinuousControllerFunction level = cIPCtlrUIUtility::GetChannelLevelFunctionType(channel, mix);
    // Without a level function for this channel and mix a default setting is written all the same,
    // so the strip does not keep the level of the channel it held before.
    const cIPCtlrContinuousControllerSetting levelSetting =
        level == IPCTLR_CC_UNUSED ? cIPCtlrContinuousControllerSetting()
                                  : cIPCtlrContinuousControllerSetting(level, channel, mix, P::LEVEL_MINIMUM,
                                                                       P::LEVEL_MAXIMUM, true, 0, true);
    SetContinuousControllerSetting(layer, strip, &levelSetting);

    if (kind == IPCTLR_MANAGER_TYPE_0 || kind == IPCTLR_MANAGER_TYPE_2)
    {
        // The second controller of a strip lies NR5_ROTARIES further on for the NR5. The NR2 has a
        // single strip, so strip 0 uses controller 1.
        const UWORD shiftIndex = UWORD(strip + (kind == IPCTLR_MANAGER_TYPE_0 ? IPControllerHolderProtocol::NR5_ROTARIES : 1));
        // Starts as a default setting and is written below in any case, so a shift function that
        // does not apply clears the former one.
        cIPCtlrContinuousControllerSetting shiftSetting;
        const eIPControllerCCShiftFunction shift = eIPControllerCCShiftFunction(now.mDefaultCCShiftFunction);
        if (shift != IPCTLR_CC_SHIFT_UNUSED)
        {
            const eIPCtlrContinuousControllerFunction pan =
                cIPCtlrUIUtility::GetCCShiftFunctionType(channel, level, shift, configuration);
            bool allowed = pan != IPCTLR_CC_UNUSED;
            // Panning into a send needs a destination with two sides, so these three functions are
            // kept only if the destination channel exists and is stereo or is the main channel.
            // Other shift functions are not put to this test.
            if (allowed && (pan == IPCTLR_CC_AUX_SEND_PAN || pan == IPCTLR_CC_FX_SEND_PAN || pan == IPCTLR_CC_MATRIX_SEND_PAN))
            {
                // No mix means the main channel, number 0, for this test.
                const sChannelStripKey destination = mix == UNUSED_CHANNEL_KEY ? sChannelStripKey{MAIN_CHANNEL, 0} : mix;
                const cChannel *ui =
                    configuration.mChannels != nullptr
                        ? configuration.mChannels->GetChannel(destination.mChannelStripType,
                                                              destination.mChannelStripNumber, configuration.mMixer)
                        : nullptr;
                allowed = ui != nullptr && (ui->IsStereo() || destination.mChannelStripType == MAIN_CHANNEL);
            }
            if (allowed)
                shiftSetting = cIPCtlrContinuousControllerSetting(pan, channel, mix, P::PAN_MINIMUM, P::PAN_MAXIMUM,
                                                                  false, 0, false);
        }
        SetContinuousControllerSetting(layer, shiftIndex, &shiftSetting);
    }

    if (kind == IPCTLR_MANAGER_TYPE_0 || kind == IPCTLR_MANAGER_TYPE_1)
    {
        // The lower row starts 6 keys after the upper on the NR5 and 8 after it on the NR9, so
        // strip 2 has its lower key at 8 or at 10.
        const UWORD lower = UWORD(strip + (kind == IPCTLR_MANAGER_TYPE_0 ? 6 : 8));
        const std::unique_ptr<cSoftSetting> upperSetting(cIPCtlrUIUtility::CreateSoftSetting(
            now.mDefaultUpperKeyFunction, channel, mix, now.mPAFLNumber, configuration));
        const std::unique_ptr<cSoftSetting> lowerSetting(cIPCtlrUIUtility::CreateSoftSetting(
            now.mDefaultLowerKeyFunction, channel, mix, now.mPAFLNumber, configuration));
        // Key and LED of one position get the same setting. If none could be created, CheckEntry
        // refuses the null pointer and the old setting remains.
        SetSoftSwitchSetting(layer, strip, upperSetting.get());
        SetSoftLEDSetting(layer, strip, upperSetting.get());
        SetSoftSwitchSetting(layer, lower, lowerSetting.get());
        SetSoftLEDSetting(layer, lower, lowerSetting.get());
    }
}

// Exchanges two strips by moving their stored settings instead of building them again from the
// channels, so settings altered since the assignment move along with their strip.
void cIPCtlrUIManager::ChannelStripsSwapped(UBYTE layer, UWORD strip, UWORD otherStrip)
{
    {
        // Swapped ahead of the checks, as ChannelStripAssigned records ahead of its own, so the
        // table follows the screens whatever kind is current. Both strips must lie inside the
        // table, or neither entry moves.
        QMutexLocker state(&mStateMutex);
        if (layer < mStrips.size() && strip < mStrips[layer].size() && otherStrip < mStrips[layer].size())
            std::swap(mStrips[layer][strip], mStrips[layer][otherStrip]);
    }
    const sState now = GetState();
    if (layer >= now.mMaxNumOfLayers)
    {
        ERR_TRACE("LayerIndex %d out of range. mNumberOfLayers = %d", int(layer), int(now.mNumberOfLayers));
        return;
    }
    const eIPControllerManagerType kind = now.mCurrentKind;
    if (kind == IPCTLR_MANAGER_TYPE_GPIO)
        return;
    const UWORD strips = IPCtlrUIManagerDetail::StripsOf(kind);
    if (strip >= strips || otherStrip >= strips)
    {
        ERR_TRACE("Strip %d or %d out of range", int(strip), int(otherStrip));
        return;
    }
    SwapCCSettings(layer, strip, otherStrip);
    // These distances have to match where ChannelStripAssigned puts the second controller: the 6
    // here corresponds to NR5_ROTARIES there. The NR9 has no second controller per strip and is
    // passed over.
    if (kind == IPCTLR_MANAGER_TYPE_0)
        SwapCCSettings(layer, UWORD(strip + 6), UWORD(otherStrip + 6));
    else if (kind == IPCTLR_MANAGER_TYPE_2)
        SwapCCSettings(layer, UWORD(strip + 1), UWORD(otherStrip + 1));
    // The NR2 has no keys to swap.
    if (kind == IPCTLR_MANAGER_TYPE_2)
        return;
    SwapSoftSwitchSettings(layer, strip, otherStrip);
    SwapSoftLEDSettings(layer, strip, otherStrip);
    // The same row distances as in ChannelStripAssigned: swapping strips 1 and 3 on the NR9 also
    // swaps keys 9 and 11.
    const UWORD lower = kind == IPCTLR_MANAGER_TYPE_0 ? 6 : 8;
    SwapSoftSwitchSettings(layer, UWORD(strip + lower), UWORD(otherStrip + lower));
    SwapSoftLEDSettings(layer, UWORD(strip + lower), UWORD(otherStrip + lower));
}

// Stores and announces the count, then rewrites the keys that select a layer: old ones are
// cleared, and with more than one layer new ones are placed on each layer in use. An unchanged
// count returns at once and leaves the keys alone.
void cIPCtlrUIManager::SetNumberOfLayers(UBYTE number)
{
    namespace P = IPCtlrUIManagerProtocol;
    sState now = GetState();
    if (number == now.mNumberOfLayers)
        return;
    if (number == 0 || number > P::MAXIMUM_LAYERS)
    {
        ERR_TRACE("Number of layers %d out of range", int(number));
        return;
    }
    {
        QMutexLocker state(&mStateMutex);
        // Stored before the message is sent, because the echo is only passed on and does not store
        // the count.
        mState.mNumberOfLayers = number;
    }
    cJTNetMessage payload(1);
    payload.SetLength(1);
    payload.SetDataBufferUBYTE(number, 0);
    SendToSelf(P::P_NUMBER_OF_LAYERS, payload);
    emit NumberOfLayersUpdated(number);
    if (!IPCtlrUIManagerDetail::KnownKind(now.mCurrentKind))
    {
        ERR_TRACE("Invalid Manager type");
        return;
    }
    // The first of the keys that select layers; NONE marks a kind without them, for which the work
    // ends with the count.
    const UWORD first = P::KINDS[now.mCurrentKind].mLayerKeysFirst;
    if (first == P::NONE)
        return;
    const cUnusedSoftSetting unused(RGB_LED_OFF);
    // Searches all possible layers and layer keys and not just those in use, because the previous
    // count may have been higher. Keys that carry another function are left as they are.
    for (int layer = 0; layer < P::MAXIMUM_LAYERS; ++layer)
        for (UWORD key = first; key < first + P::MAXIMUM_LAYERS; ++key)
            if (GetSoftSwitchSettingFunction(UBYTE(layer), key) == SOFT_FUNCTION_IP_CTLR_LAYER)
            {
                SetSoftSwitchSetting(UBYTE(layer), key, &unused);
                SetSoftLEDSetting(UBYTE(layer), key, &unused);
            }
    // With a single layer there is nothing to choose, so the keys stay cleared.
    if (number <= 1)
        return;
    // Key first + target selects layer `target` and is repeated on each layer in use, so a user
    // can get from any layer to any other. Three layers fill keys first to first + 2 on layers 0
    // to 2, nine entries, replacing what those keys held.
    for (int target = 0; target < number; ++target)
    {
        const cIPCtlrLayerSoftSetting select(SOFT_FUNCTION_IP_CTLR_LAYER, UBYTE(target), RGB_LED_GREEN);
        for (int layer = 0; layer < number; ++layer)
        {
            SetSoftSwitchSetting(UBYTE(layer), UWORD(first + target), &select);
            SetSoftLEDSetting(UBYTE(layer), UWORD(first + target), &select);
        }
    }
}

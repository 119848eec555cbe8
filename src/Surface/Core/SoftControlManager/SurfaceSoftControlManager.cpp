#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <algorithm>
#include <cstring>

namespace SurfaceSoftControlManagerDetail
{
namespace P = SurfaceSoftControlsProtocol;
constexpr UWORD LAST_KEY = P::P_FIRST_KEY + P::NUMBER_OF_SOFT_KEYS - 1;
constexpr UWORD LAST_LED = P::P_FIRST_LED_COLOUR + P::NUMBER_OF_SOFT_KEYS - 1;
constexpr UWORD LAST_SWITCH_SETTING = P::P_SWITCH_SETTING + P::NUMBER_OF_SOFT_KEYS - 1;
constexpr UWORD LAST_LED_SETTING = P::P_LED_SETTING + P::NUMBER_OF_SOFT_KEYS - 1;
// The parameter of setting i: switches from 0x1034, LEDs from 0x104E.
constexpr UWORD SettingParameter(UWORD index) { return UWORD(P::P_SWITCH_SETTING + index); }

const cBookmarkSoftSetting *AsBookmark(const cSoftSetting &setting)
{
    return setting.GetFunction() == SOFT_FUNCTION_BOOKMARK ? dynamic_cast<const cBookmarkSoftSetting *>(&setting)
                                                           : nullptr;
}
} // namespace SurfaceSoftControlManagerDetail

cSurfaceSoftControlManager::cSurfaceSoftControlManager(cNonVolatileStorageManager &storage,
                                                       const sSurfaceSoftControlManagerSetup &setup)
    : cNetObject(SurfaceSoftControlsProtocol::OBJECT_NAME, SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS, true),
      mNumberOfSoftKeys(std::min<UBYTE>(setup.mNumberOfSoftKeys, UBYTE(NUMBER_OF_SOFT_KEYS))), mSetup(setup),
      mControlFactory(std::make_unique<cSurfaceSoftControlFactory>()),
      mSettingFactory(std::make_unique<cSurfaceSoftSettingFactory>())
{
    mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
        SurfaceSoftControlsProtocol::ASSIGNMENT_HELPER_NAME, setup.mRackPrefix, MeteringRepeaterProtocol::OBJECT_NAME,
        MIDIManagerProtocol::SURFACE_OBJECT_NAME, SceneManagerProtocol::SURFACE_OBJECT_NAME,
        setup.mMixerConfiguration ? setup.mMixerConfiguration() : sMixerConfigurationSettings::Default(),
        setup.mInputConfiguration ? setup.mInputConfiguration() : sInputConfigurationSettings());
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
    {
        mSettings[i] = std::make_unique<cUnusedSoftSetting>();
        RefreshSoftControl(i);
    }
    CreateOutboundAssignments();
    LoadFromNonVolatileStorage(storage);
    CreateInboundAssignments();
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager()
{
    // The LED controls turn their LEDs off through this object, so they go
    // while it is whole.
    for (auto &control : mControls)
        control.reset();
}

std::vector<UBYTE> cSurfaceSoftControlManager::DefaultStatus()
{
    std::vector<UBYTE> status = {CURRENT_VERSION, 0, UBYTE(NUMBER_OF_SOFT_KEYS), 0, UBYTE(NUMBER_OF_SOFT_KEYS)};
    const std::vector<UBYTE> unused = cUnusedSoftSetting().GetBytes();
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        status.insert(status.end(), unused.begin(), unused.end());
    return status;
}

void cSurfaceSoftControlManager::CreateOutboundAssignments()
{
    for (int k = 0; k < mNumberOfSoftKeys; ++k)
        RequestOptionalParameterLink(GetName(), UWORD(SurfaceSoftControlsProtocol::P_FIRST_LED_COLOUR + k),
                                     SurfaceObjectNames::UserLED(k + 1), PARAMETER_BASE, 1, false);
}

void cSurfaceSoftControlManager::CreateInboundAssignments()
{
    for (int k = 0; k < mNumberOfSoftKeys; ++k)
        RequestOptionalParameterLink(SurfaceObjectNames::UserSwitch(k + 1), PARAMETER_BASE, GetName(),
                                     UWORD(SurfaceSoftControlsProtocol::P_FIRST_KEY + k), 1, false);
}

void cSurfaceSoftControlManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage)
{
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecords = static_cast<UBYTE *>(storage.AllocateBBSRAM(TOTAL_SOFT_CONTROL_COUNT * RECORD_SIZE));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (mSentinelBeginning == nullptr || mRecords == nullptr || mSentinelEnd == nullptr)
    {
        ERR_TRACE("%s: no room in the store: the keys are not kept", GetName());
        mSentinelBeginning = nullptr;
        mRecords = nullptr;
        mSentinelEnd = nullptr;
        return;
    }
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
            WriteRecord(i);
        return;
    }
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
    {
        mControls[i].reset();
        mSettings[i].reset(mSettingFactory->FromBBSRAM(mRecords + i * RECORD_SIZE));
        RefreshSoftControl(i);
    }
}

void cSurfaceSoftControlManager::WriteRecord(UWORD index)
{
    if (mRecords == nullptr)
        return;
    UWORD position = 0;
    mSettings[index]->WriteToBBSRAM(mRecords + index * RECORD_SIZE, position, RECORD_SIZE);
}

void cSurfaceSoftControlManager::RefreshSoftControl(UWORD index)
{
    // The old control leaves the registry before its successor takes the name.
    mControls[index].reset();
    const bool led = IsLEDType(index);
    mControls[index] =
        mControlFactory->FromSoftSetting(mSettings[index].get(), GetTypeIndex(index), led, led ? this : nullptr,
                                         SurfaceSoftControlsProtocol::CONTROL_NAME_PREFIX, mHelpers.get());
}

bool cSurfaceSoftControlManager::UpdateSoftSettingIfDifferent(tSettings &settings, const cSoftSetting &setting,
                                                              UWORD index)
{
    if (*settings[index] == setting)
        return false;
    settings[index].reset(setting.CreateNewCopy());
    if (!mUpdatingStore)
    {
        WriteRecord(index);
        RefreshSoftControl(index);
    }
    return true;
}

void cSurfaceSoftControlManager::InformOtherObjectsOfNewSoftSetting(UWORD index)
{
    mSettings[index]->SetLengthAndPackMessage(mInformMessage);
    Publish(SurfaceSoftControlManagerDetail::SettingParameter(index), mInformMessage);
}

void cSurfaceSoftControlManager::SetLEDState(UWORD index, eRGBLEDColours colour)
{
    if (index >= NUMBER_OF_SOFT_KEYS)
    {
        ERR_TRACE("LED %d out of range. Number of soft LEDs %d", int(index), int(NUMBER_OF_SOFT_KEYS));
        return;
    }
    if (index >= mNumberOfSoftKeys)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(colour, 0);
    Publish(UWORD(SurfaceSoftControlsProtocol::P_FIRST_LED_COLOUR + index), mInformMessage);
}

void cSurfaceSoftControlManager::RoleChanged()
{
    // Scene recall keys take the new role.
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        RefreshSoftControl(i);
}

void cSurfaceSoftControlManager::MixerConfigurationChanged(bool changing)
{
    mMixerConfigurationChanging = changing;
    if (changing)
        return;
    if (mSetup.mMixerConfiguration)
        mHelpers->MixerConfigurationChanged(mSetup.mMixerConfiguration());
    mMixerConfigurationChanged = true;
}

void cSurfaceSoftControlManager::InputConfigurationChanged()
{
    if (mSetup.mInputConfiguration)
        mHelpers->InputConfigurationChanged(mSetup.mInputConfiguration());
    if (mMixerConfigurationChanging)
    {
        mMixerConfigurationChanging = false;
        if (mSetup.mMixerConfiguration)
            mHelpers->MixerConfigurationChanged(mSetup.mMixerConfiguration());
        mMixerConfigurationChanged = true;
    }
    mInputConfigurationChanged = true;
}

void cSurfaceSoftControlManager::SetRecallFilter(UBYTE key, bool protectedFromRecall)
{
    if (key < NUMBER_OF_SOFT_KEYS)
        mRecallFilter[key] = protectedFromRecall;
}

bool cSurfaceSoftControlManager::GetDirty() const
{
    return std::any_of(std::begin(mDirty), std::end(mDirty), [](bool dirty) { return dirty; });
}

void cSurfaceSoftControlManager::ResetDirtyFlags()
{
    std::fill(std::begin(mDirty), std::end(mDirty), false);
}

bool cSurfaceSoftControlManager::GetSceneSafeRecallFilter(UBYTE key) const
{
    if (key >= NUMBER_OF_SOFT_KEYS)
        return false;
    if (mUpdatingStore)
        return mTrackingChanges ? mDirty[key] : (mSetup.mUpdateFilter && mSetup.mUpdateFilter(key));
    return mRecallFilter[key];
}

bool cSurfaceSoftControlManager::IsProtected(UBYTE key, bool ignoreSafes) const
{
    return !ignoreSafes && GetSceneSafeRecallFilter(key);
}

void cSurfaceSoftControlManager::Queue(sQueue &queue, const cJTNetMessage &message, UWORD key, bool ignoreSafes)
{
    if (queue.mMessages.size() >= QUEUE_LIMIT)
    {
        if (!queue.mOverflowTraced)
            ERR_TRACE("%s: more than %d messages wait: the oldest are dropped", GetName(), int(QUEUE_LIMIT));
        queue.mOverflowTraced = true;
        queue.mMessages.pop_front();
    }
    queue.mMessages.push_back({message, key, ignoreSafes});
}

void cSurfaceSoftControlManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SurfaceSoftControlManagerDetail;
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE: Queue(mStatusQueue, message, 0, true); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: Queue(mStatusQueue, message, 0, false); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(mSettings, message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
        ResetDirtyFlags();
        return;
    default: break;
    }
    if (method >= P::P_FIRST_KEY && method <= LAST_KEY)
    {
        KeyMessage(UWORD(method - P::P_FIRST_KEY), message);
        return;
    }
    if ((method >= P::P_FIRST_LED_COLOUR && method <= LAST_LED) || method == P::P_BEGIN_BOOKMARK_CONFIG ||
        method == P::P_BOOKMARK_STATE)
        return;
    if (method >= P::P_SWITCH_SETTING && method <= LAST_LED_SETTING)
    {
        const bool led = method > LAST_SWITCH_SETTING;
        const UWORD key = UWORD(method - (led ? P::P_LED_SETTING : P::P_SWITCH_SETTING));
        // Checked on receipt, so that a setting refused is neither kept nor
        // passed on; the peer hears the setting kept.
        if (!SoftSettingCheck::Accept(*std::unique_ptr<cSoftSetting>(mSettingFactory->FromJTNetMessage(message)),
                                      GetName()))
        {
            InformOtherObjectsOfNewSoftSetting(UWORD(method - P::P_SWITCH_SETTING));
            return;
        }
        Queue(led ? mLEDQueue : mSwitchQueue, message, key, false);
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case P::P_CANCEL_BOOKMARK_CONFIG: mProgrammingKey = -1; return;
    case P::P_SET_BOOKMARK_CONFIG: SetBookmarkConfig(message); return;
    case P::P_PROCESSING_BOOKMARK_PAGE_ACTIVE:
    case P::P_SETTINGS_BOOKMARK_PAGE_ACTIVE: PageActive(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cSurfaceSoftControlManager::KeyMessage(UWORD key, const cJTNetMessage &message)
{
    using namespace SurfaceSoftControlManagerDetail;
    if (key >= mNumberOfSoftKeys)
    {
        ERR_TRACE("Received message from invalid Softkey");
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const bool pressed = message.GetDataBufferUBYTE(0) != 0;
    if (const cBookmarkSoftSetting *bookmark = AsBookmark(*mSettings[key]))
    {
        if (bookmark->IsUnconfigured())
        {
            BookmarkConfigChanged(key, pressed);
            InformBookmarkState(key, cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED);
            return;
        }
        if (mHeldKey < 0)
            InformBookmarkState(key, cBookmarkSoftSetting::BOOKMARK_CONFIGURED);
        if (pressed)
        {
            InformGoToBookmark(key);
            mHeldKey = key;
            mHoldCount = BOOKMARK_RESET_TICKS;
        }
        else
            mHeldKey = -1;
        return;
    }
    // Pressing another key leaves the bookmark waiting for its page.
    if (mProgrammingKey >= 0 && (mProgrammingKey == int(key) || pressed))
        EndBookmarkProgramming();
    if (mHeldKey == int(key))
        mHeldKey = -1;
    if (mControls[key])
        mControls[key]->SwitchStateChanged(pressed);
}

void cSurfaceSoftControlManager::InformEmpty(UWORD parameter)
{
    mInformMessage.SetLength(0);
    Publish(parameter, mInformMessage);
}

void cSurfaceSoftControlManager::InformBookmarkState(int key, UBYTE state)
{
    mInformMessage.SetLength(SurfaceSoftControlsProtocol::BOOKMARK_STATE_LENGTH);
    mInformMessage.SetDataBufferUWORD(UWORD(key), 0);
    mInformMessage.SetDataBufferUBYTE(state, 2);
    Publish(SurfaceSoftControlsProtocol::P_BOOKMARK_STATE, mInformMessage);
}

void cSurfaceSoftControlManager::InformGoToBookmark(int key)
{
    namespace P = SurfaceSoftControlsProtocol;
    const auto *bookmark = SurfaceSoftControlManagerDetail::AsBookmark(*mSettings[key]);
    if (bookmark == nullptr)
        return;
    const size_t length = std::strlen(bookmark->GetPath());
    mInformMessage.SetLength(UWORD(P::GO_TO_BOOKMARK_PATH_OFFSET + length + 1));
    mInformMessage.SetDataBufferUWORD(UWORD(key), 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(bookmark->GetChannelStripKey().mChannelStripType), 2);
    mInformMessage.SetDataBufferUBYTE(bookmark->GetChannelStripKey().mChannelStripNumber, 3);
    mInformMessage.SetDataBufferUBYTE(bookmark->GetApplySelection(), 4);
    mInformMessage.SetDataBufferString(bookmark->GetPath(), P::GO_TO_BOOKMARK_PATH_OFFSET);
    Publish(P::P_GO_TO_BOOKMARK, mInformMessage);
}

void cSurfaceSoftControlManager::EndBookmarkProgramming()
{
    mProgrammingKey = -1;
    mPendingBookmark = false;
    InformEmpty(SurfaceSoftControlsProtocol::P_CANCEL_BOOKMARK_CONFIG);
}

void cSurfaceSoftControlManager::BookmarkConfigChanged(int key, bool pressed)
{
    if (!pressed)
        return;
    if (mProgrammingKey == key)
    {
        mProgrammingKey = -1;
        InformEmpty(SurfaceSoftControlsProtocol::P_CANCEL_BOOKMARK_CONFIG);
        return;
    }
    mProgrammingKey = key;
    mPendingBookmark = false;
    InformEmpty(SurfaceSoftControlsProtocol::P_BEGIN_BOOKMARK_CONFIG);
    InformBookmarkState(key, cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED);
}

void cSurfaceSoftControlManager::SetBookmarkConfig(const cJTNetMessage &message)
{
    namespace P = SurfaceSoftControlsProtocol;
    if (!ControlMessageHasLength(*this, message, P::SET_BOOKMARK_PATH_OFFSET))
        return;
    if (mProgrammingKey < 0)
        return;
    const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    if (!SoftSettingCheck::IsStripKey(key))
    {
        ERR_TRACE("%s: bookmark on strip %d %d refused", GetName(), int(key.mChannelStripType),
                  int(key.mChannelStripNumber));
        return;
    }
    // The path ends at its NUL or at the payload's end, and is cut to what
    // a bookmark holds.
    const int length = std::min(message.GetDataBufferStringLength(P::SET_BOOKMARK_PATH_OFFSET),
                                int(cBookmarkSoftSetting::PATH_CHARACTERS));
    mPendingPath.assign(reinterpret_cast<const char *>(message.GetDataBuffer() + P::SET_BOOKMARK_PATH_OFFSET),
                        size_t(std::max(length, 0)));
    mPendingKey = key;
    mPendingApplySelection = message.GetDataBufferUBYTE(2);
    mPendingBookmark = true;
    InformBookmarkState(mProgrammingKey, cBookmarkSoftSetting::BOOKMARK_CONFIGURED);
}

void cSurfaceSoftControlManager::PageActive(const cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, SurfaceSoftControlsProtocol::PAGE_ACTIVE_LENGTH))
        return;
    const UWORD key = message.GetDataBufferUWORD(0);
    if (key >= mNumberOfSoftKeys)
    {
        ERR_TRACE("%s: bookmark page of soft key %d ignored", GetName(), int(key));
        return;
    }
    const bool active = message.GetDataBufferUBYTE(2) != 0;
    if (SurfaceSoftControlManagerDetail::AsBookmark(*mSettings[key]) != nullptr)
        InformBookmarkState(key, UBYTE(active ? cBookmarkSoftSetting::BOOKMARK_PAGE_SHOWN
                                              : cBookmarkSoftSetting::BOOKMARK_CONFIGURED));
}

void cSurfaceSoftControlManager::ApplyBookmarkConfig(bool reset)
{
    using namespace SurfaceSoftControlManagerDetail;
    const int key = mProgrammingKey;
    const char *path = reset ? "" : mPendingPath.c_str();
    bool switchChanged = false;
    bool ledChanged = false;
    for (UWORD index : {UWORD(key), UWORD(key + NUMBER_OF_SOFT_KEYS)})
    {
        const auto *bookmark = AsBookmark(*mSettings[index]);
        // The LED follows only a switch that is a bookmark too.
        if (bookmark == nullptr || (index != key && !switchChanged))
            continue;
        std::unique_ptr<cBookmarkSoftSetting> changed(static_cast<cBookmarkSoftSetting *>(bookmark->CreateNewCopy()));
        changed->SetConfig(path, reset ? UNUSED_CHANNEL_KEY : mPendingKey,
                           reset ? UBYTE(0) : mPendingApplySelection);
        mSettings[index] = std::move(changed);
        (index == key ? switchChanged : ledChanged) = true;
    }
    if (switchChanged && !mUpdatingStore)
    {
        mDirty[key] = true;
        WriteRecord(UWORD(key));
        RefreshSoftControl(UWORD(key));
        InformOtherObjectsOfNewSoftSetting(UWORD(key));
        if (ledChanged)
        {
            const UWORD led = UWORD(key + NUMBER_OF_SOFT_KEYS);
            WriteRecord(led);
            RefreshSoftControl(led);
            InformOtherObjectsOfNewSoftSetting(led);
        }
    }
    mPendingBookmark = false;
    mPendingPath.clear();
    if (reset && switchChanged)
    {
        InformEmpty(SurfaceSoftControlsProtocol::P_BOOKMARK_WAS_RESET);
        InformBookmarkState(key, cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED);
        return;
    }
    mProgrammingKey = -1;
}

void cSurfaceSoftControlManager::ApplySettingMessage(const cJTNetMessage &message, UWORD index)
{
    std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message));
    mDirty[GetTypeIndex(index)] = UpdateSoftSettingIfDifferent(mSettings, *setting, index);
}

void cSurfaceSoftControlManager::ActionTick()
{
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
        return;
    bool reset = false;
    if (mHeldKey >= 0 && --mHoldCount <= 0)
    {
        mProgrammingKey = mHeldKey;
        mPendingBookmark = false;
        mPendingPath.clear();
        mHeldKey = -1;
        reset = true;
    }
    if (mProgrammingKey >= 0 && (reset || mPendingBookmark))
        ApplyBookmarkConfig(reset);
    if (!mStatusQueue.mMessages.empty())
    {
        const sQueued queued = mStatusQueue.mMessages.front();
        mStatusQueue.mMessages.pop_front();
        SetStatus(mSettings, queued.mMessage, queued.mIgnoreSafes);
    }
    for (sQueue *queue : {&mSwitchQueue, &mLEDQueue})
    {
        if (queue->mMessages.empty())
        {
            queue->mOverflowTraced = false;
            continue;
        }
        const sQueued queued = queue->mMessages.front();
        queue->mMessages.pop_front();
        ApplySettingMessage(queued.mMessage, UWORD(queued.mKey + (queue == &mLEDQueue ? NUMBER_OF_SOFT_KEYS : 0)));
    }
    if (mStatusQueue.mMessages.empty())
        mStatusQueue.mOverflowTraced = false;
    if (mMixerConfigurationChanged)
    {
        mMixerConfigurationChanged = false;
        for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
            if (mControls[i] && mControls[i]->MixerConfigurationDependent())
                RefreshSoftControl(i);
            else if (mControls[i])
                mControls[i]->MixerConfigurationChanged();
    }
    if (mInputConfigurationChanged)
    {
        mInputConfigurationChanged = false;
        for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
            if (mControls[i] && mControls[i]->InputConfigurationDependent())
                RefreshSoftControl(i);
            else if (mControls[i])
                mControls[i]->InputConfigurationChanged();
    }
}

void cSurfaceSoftControlManager::GetStatus(const tSettings &settings, const cJTNetMessage &request)
{
    namespace P = SurfaceSoftControlsProtocol;
    size_t length = P::STATUS_HEADER_LENGTH;
    for (const auto &setting : settings)
        length += setting->GetSizeofData();
    mMessage.SetLength(UWORD(length));
    mMessage.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    mMessage.SetDataBufferUWORD(NUMBER_OF_SOFT_KEYS, 1);
    mMessage.SetDataBufferUWORD(NUMBER_OF_SOFT_KEYS, 3);
    UWORD position = P::STATUS_HEADER_LENGTH;
    for (const auto &setting : settings)
        setting->PackMessage(mMessage, position);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cSurfaceSoftControlManager::ApplyStatusSetting(tSettings &settings, const cSoftSetting &setting, UWORD index,
                                                    bool ignoreSafes)
{
    const UBYTE key = UBYTE(GetTypeIndex(index));
    if (IsProtected(key, ignoreSafes))
        return;
    if (UpdateSoftSettingIfDifferent(settings, setting, index) && !mUpdatingStore)
    {
        mDirty[key] = true;
        InformOtherObjectsOfNewSoftSetting(index);
    }
}

void cSurfaceSoftControlManager::SetStatus(tSettings &settings, const cJTNetMessage &message, bool ignoreSafes)
{
    namespace P = SurfaceSoftControlsProtocol;
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    if (version != SOFT_CONTROL_MANAGER_VERSION_1 && version != SOFT_CONTROL_MANAGER_VERSION_2)
    {
        ERR_TRACE("Version number mismatch, Version  = %d", int(version));
        return;
    }
    if (message.GetLength() < P::STATUS_HEADER_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const UWORD counts[2] = {message.GetDataBufferUWORD(1), message.GetDataBufferUWORD(3)};
    UWORD position = P::STATUS_HEADER_LENGTH;
    const cUnusedSoftSetting unused;
    for (int role = 0; role < 2; ++role)
    {
        const UWORD base = UWORD(role * NUMBER_OF_SOFT_KEYS);
        UWORD read = 0;
        // A count beyond the payload stops at its end. A setting no boot
        // could show leaves its key as it was; the keys after it stand
        // alone, unless its function is one no factory knows, whose
        // record's length is lost with it: the keys not reached keep their
        // settings then.
        for (; read < counts[role] && position < message.GetLength(); ++read)
        {
            std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message, position));
            if (read >= NUMBER_OF_SOFT_KEYS)
                continue;
            if (!SoftSettingCheck::Accept(*setting, GetName()))
            {
                if (SoftSettingCheck::IsUnknownFunction(*setting))
                    return;
                continue;
            }
            ApplyStatusSetting(settings, *setting, UWORD(base + read), ignoreSafes);
        }
        if (read < counts[role])
        {
            ERR_TRACE("%s: status ends after %d of %d settings", GetName(), int(read), int(counts[role]));
            return;
        }
        for (UWORD k = counts[role]; k < NUMBER_OF_SOFT_KEYS; ++k)
            ApplyStatusSetting(settings, unused, UWORD(base + k), ignoreSafes);
    }
}

void cSurfaceSoftControlManager::UpdateCurrentStore(const cJTNetMessage &request)
{
    if (mTrackingChanges && !GetDirty())
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    mUpdatingStore = true;
    tSettings copies;
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        copies[i].reset(mSettings[i]->CreateNewCopy());
    SetStatus(copies, request, false);
    GetStatus(copies, request);
    mUpdatingStore = false;
}

void cSurfaceSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                 UWORD sourceMethod)
{
    using namespace SurfaceSoftControlManagerDetail;
    if (sourceMethod >= P::P_FIRST_LED_COLOUR && sourceMethod <= LAST_LED)
    {
        const UWORD key = UWORD(sourceMethod - P::P_FIRST_LED_COLOUR);
        if (key >= mNumberOfSoftKeys)
        {
            ERR_TRACE("Received update new object from invalid Soft LED - Index %d No.Softkeys %d", int(key),
                      int(mNumberOfSoftKeys));
            return;
        }
        const cSoftControl *led = mControls[key + NUMBER_OF_SOFT_KEYS].get();
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(led != nullptr && led->GetLEDState() ? led->GetLEDColour() : RGB_LED_OFF, 0);
    }
    else if (sourceMethod >= P::P_SWITCH_SETTING && sourceMethod <= LAST_LED_SETTING)
        mSettings[sourceMethod - P::P_SWITCH_SETTING]->SetLengthAndPackMessage(mMessage);
    else if (sourceMethod < P::P_FIRST_LED_COLOUR ||
             (sourceMethod >= P::P_BEGIN_BOOKMARK_CONFIG && sourceMethod <= P::P_SET_BOOKMARK_CONFIG) ||
             (sourceMethod >= P::P_PROCESSING_BOOKMARK_PAGE_ACTIVE && sourceMethod <= P::P_BOOKMARK_STATE))
        return;
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

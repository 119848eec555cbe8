/*
 * Holds an ordered list of follow and invert flags for stereo strips and mirrors it in
 * non-volatile records between two sentinels. At construction the stored list is read if the
 * sentinels match, then fitted to the mixer configuration and written back. A settings message
 * replaces the list, which is saved, announced to the registered listeners and sent on to other
 * objects. The list must stay grouped by strip kind, because the fitting step walks it once from
 * front to back.
 */
#include "RirizOdu/Core/FollowPanSettings.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/FollowPanSettingsListener.h"

#include <algorithm>
#include <cstring>

namespace FollowPanSettings
{
// The kind takes four bytes and the number, follow and invert one byte each; bytes 5 to 7 are not
// written by SyncToNV. Moving an offset would misread records already stored, since the sentinels
// would still match.
constexpr int OFFSET_KIND = 0;
constexpr int OFFSET_NUMBER = 4;
constexpr int OFFSET_FOLLOW = 8;
constexpr int OFFSET_INVERT = 9;
constexpr int RECORDS_SIZE =
    cFollowPanSettings::MAXIMUM_NUMBER_OF_FOLLOW_PAN_SETTINGS * cFollowPanSettings::RECORD_SIZE;

// Copied bytewise because a byte pointer gives no promise of UWORD alignment.
void WriteSentinel(UBYTE *at, UWORD value) { memcpy(at, &value, sizeof(value)); }
} // namespace FollowPanSettings

const char *const cFollowPanSettings::OBJECT_NAME = RackObjectNames::FOLLOW_PAN_SETTINGS;

cFollowPanSettings::cFollowPanSettings(cNonVolatileStorageManager &storage,
                                       const sMixerConfigurationSettings &configuration)
    : cFollowPanSettingsBase(OBJECT_NAME, 2), mMixerConfiguration(configuration)
{
    mBeginSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecords = static_cast<UBYTE *>(storage.AllocateBBSRAM(FollowPanSettings::RECORDS_SIZE));
    mEndSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // On a mismatch the list stays empty, so the fitting step below gives every strip the default
    // flags.
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        SyncFromNV();
    }
    else
    {
        memset(mRecords, 0, FollowPanSettings::RECORDS_SIZE);
        FollowPanSettings::WriteSentinel(mBeginSentinel, SENTINEL_BEGINNING);
        FollowPanSettings::WriteSentinel(mEndSentinel, SENTINEL_END);
    }
    // Needed on both paths: a stored list may come from a configuration with other strip counts,
    // and this call also writes the records.
    RepopulateUsingMixerConfig(configuration);
}

cFollowPanSettings::~cFollowPanSettings()
{
    // Held until the destructor ends, so both lists are emptied under the poll lock.
    cSyscallPollLocker lock;
    mListeners.clear();
    mFollowPanSettings.clear();
}

// Duplicates are not filtered: a listener registered twice is called twice per change, and one
// UnregisterListener removes both entries.
void cFollowPanSettings::RegisterListener(cFollowPanSettingsListener *listener)
{
    if (!listener)
    {
        ERR_TRACE("Listener should not be null");
        return;
    }
    mListeners.push_back(listener);
}

void cFollowPanSettings::UnregisterListener(cFollowPanSettingsListener *listener)
{
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void cFollowPanSettings::InformListeners()
{
    // A listener may unregister another while it re-pans: walk a copy.
    const std::vector<cFollowPanSettingsListener *> listeners = mListeners;
    // The second look at the live list skips a listener that an earlier one has just unregistered
    // and whose pointer may no longer be valid. One added during the walk waits for the next
    // change.
    for (cFollowPanSettingsListener *listener : listeners)
        if (std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end())
            listener->SyncFollowPans(0);
}

// Empty records are skipped, so the list closes up and an entry's index need not be its record's
// index.
void cFollowPanSettings::SyncFromNV()
{
    mFollowPanSettings.clear();
    for (int i = 0; i < MAXIMUM_NUMBER_OF_FOLLOW_PAN_SETTINGS; ++i)
    {
        const UBYTE *record = mRecords + i * RECORD_SIZE;
        SLONG kind;
        memcpy(&kind, record + FollowPanSettings::OFFSET_KIND, sizeof(kind));
        if (kind == NO_CHANNEL_STRIP)
            continue;
        sFollowPanSetting setting;
        setting.mChannelStripKey = {eChannelStripType(kind), record[FollowPanSettings::OFFSET_NUMBER]};
        setting.mFollow = record[FollowPanSettings::OFFSET_FOLLOW] != 0;
        setting.mInvert = record[FollowPanSettings::OFFSET_INVERT] != 0;
        mFollowPanSettings.push_back(setting);
    }
}

// A list above the maximum leaves the stored records as they were. Otherwise the whole table is
// written, unused records as NO_CHANNEL_STRIP, so that entries of a longer earlier list do not
// come back at the next start.
void cFollowPanSettings::SyncToNV()
{
    if (mFollowPanSettings.size() > size_t(MAXIMUM_NUMBER_OF_FOLLOW_PAN_SETTINGS))
    {
        ERR_TRACE("Too many settings, not syncing to nv");
        return;
    }
    for (int i = 0; i < MAXIMUM_NUMBER_OF_FOLLOW_PAN_SETTINGS; ++i)
    {
        UBYTE *record = mRecords + i * RECORD_SIZE;
        SLONG kind = NO_CHANNEL_STRIP;
        UBYTE number = 0, follow = 0, invert = 0;
        if (size_t(i) < mFollowPanSettings.size())
        {
            const sFollowPanSetting &setting = mFollowPanSettings[size_t(i)];
            kind = setting.mChannelStripKey.mChannelStripType;
            number = setting.mChannelStripKey.mChannelStripNumber;
            follow = setting.mFollow ? 1 : 0;
            invert = setting.mInvert ? 1 : 0;
        }
        memcpy(record + FollowPanSettings::OFFSET_KIND, &kind, sizeof(kind));
        record[FollowPanSettings::OFFSET_NUMBER] = number;
        record[FollowPanSettings::OFFSET_FOLLOW] = follow;
        record[FollowPanSettings::OFFSET_INVERT] = invert;
    }
}

// Fits the old list to the new counts, matching by position within a kind. With three old auxes
// and a count of two, the first two keep their flags and the third is dropped; with a count of
// four, the three are kept and a fourth is added with number 3 and the defaults.
void cFollowPanSettings::RepopulateUsingMixerConfig(const sMixerConfigurationSettings &configuration)
{
    const tFollowPanSettings previous = std::move(mFollowPanSettings);
    // A moved-from vector has no promised content, so it is emptied before being filled.
    mFollowPanSettings.clear();
    const struct
    {
        eChannelStripType mKind;
        UBYTE mCount;
    } kinds[] = {{STEREO_AUX_CHANNEL, configuration.mNumberOfStereoAuxes},
                 {STEREO_FX_SEND_CHANNEL, configuration.mNumberOfStereoFXSends},
                 {STEREO_MATRIX_CHANNEL, configuration.mNumberOfStereoMatrices}};
    size_t next = 0;
    for (const auto &kind : kinds)
    {
        for (UBYTE j = 0; j < kind.mCount; ++j)
        {
            if (next < previous.size() && previous[next].mChannelStripKey.mChannelStripType == kind.mKind)
            {
                mFollowPanSettings.push_back(previous[next]);
                ++next;
            }
            else
            {
                mFollowPanSettings.push_back({{kind.mKind, j}, mDefaultFollow, mDefaultInvert});
            }
        }
        // Steps over surplus entries of this kind; otherwise the next kind would find them at the
        // front and lose its own old flags.
        while (next < previous.size() && previous[next].mChannelStripKey.mChannelStripType == kind.mKind)
            ++next;
    }
    SyncToNV();
}

// Reads the configuration through the reference held since construction, so its owner must have
// updated it before this call.
void cFollowPanSettings::NewMixerConfiguration()
{
    RepopulateUsingMixerConfig(mMixerConfiguration);
    InformOtherObjectsOfSettingsChange(false, cJTNetMessage());
}

void cFollowPanSettings::InformOtherObjectsOfSettingsChange(bool changedByMessage, const cJTNetMessage &cause)
{
    // A cause with source 0 passes whatever its method; one from another object must be a settings
    // message.
    if (cause.mSource != 0 && cause.mMethod != PARAM_SETTINGS && cause.mMethod != PARAM_SETTINGS_FROM_MESSAGE)
    {
        ERR_TRACE("Unexpected message type");
        return;
    }
    // The copy keeps the cause's connection and source, and the packed list is then sent again
    // with only the method changed.
    cJTNetMessage message(cause);
    PackJTNetMessage(message, mFollowPanSettings);
    message.mMethod = PARAM_SETTINGS;
    InformOtherObjects(message);
    if (changedByMessage)
    {
        message.mMethod = PARAM_SETTINGS_FROM_MESSAGE;
        InformOtherObjects(message);
    }
}

void cFollowPanSettings::SetFromJTNetMessage(const cJTNetMessage &message)
{
    // A message that does not unpack is neither saved nor announced to the listeners.
    if (!UnpackJTNetMessage(mFollowPanSettings, message))
        return;
    SyncToNV();
    InformListeners();
}

void cFollowPanSettings::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PARAM_SETTINGS:
    case PARAM_SETTINGS_FROM_MESSAGE:
        SetFromJTNetMessage(message);
        // What goes out is packed afresh from the list held here, not the received bytes.
        InformOtherObjectsOfSettingsChange(true, message);
        break;
    default:
        cFollowPanSettingsBase::EntrypointMessage(message);
        break;
    }
}

void cFollowPanSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod != PARAM_SETTINGS && sourceMethod != PARAM_SETTINGS_FROM_MESSAGE)
    {
        cFollowPanSettingsBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Both parameters answer with the same whole list; they differ only in when changes are sent
    // on them.
    PackJTNetMessage(mMessage, mFollowPanSettings);
    SendReply(connectionId, handle, destinationMethod);
}

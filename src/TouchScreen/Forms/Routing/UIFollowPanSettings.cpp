/*
 * Keeps a local copy of the follow-pan list in step with the rack's. A list set on this side is
 * stored and then packed into a message for the linked objects. A list that arrives comes in
 * through EntrypointMessage, is unpacked into the same member and is announced by a signal. Each
 * access to the list holds mMutex, and neither sending nor signalling happens while it is held.
 */
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QMutexLocker>

cUIFollowPanSettings::cUIFollowPanSettings(int screenType, QObject *parent)
    : QObject(parent),
      cFollowPanSettingsBase(cControlData::ApplyPrefix(screenType, FollowPanSettingsProtocol::UI_OBJECT_NAME),
                             FollowPanSettingsProtocol::UI_NUMBER_OF_PARAMETERS, false, false)
{
}

void cUIFollowPanSettings::LinkToStagebox()
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // With no rack discovered the prefix is empty, and the link is requested under the bare object
    // name.
    const std::string prefix = rack != nullptr ? rack->GetNamePrefix() : std::string();
    // Optional: a rack without the list must not hold up later links.
    RequestOptionalParameterLink(prefix + FollowPanSettingsProtocol::OBJECT_NAME, FollowPanSettingsProtocol::P_SETTINGS,
                                 GetName(), FollowPanSettingsProtocol::P_SETTINGS, 1, true);
}

// The copy is made while the lock is still held, so the caller gets a whole list that later
// messages cannot change.
cFollowPanSettingsBase::tFollowPanSettings cUIFollowPanSettings::GetFollowPanSettings() const
{
    QMutexLocker lock(&mMutex);
    return mFollowPanSettings;
}

void cUIFollowPanSettings::SetSettings(const tFollowPanSettings &settings)
{
    {
        // The inner block releases the mutex before the send, which locks it again. QMutex is not
        // recursive by default, so holding it across the call would deadlock.
        QMutexLocker lock(&mMutex);
        mFollowPanSettings = settings;
    }
    InformOtherObjectsOfSettingsChange();
}

void cUIFollowPanSettings::InformOtherObjectsOfSettingsChange()
{
    // The message is sized for the longest list allowed, so packing fits whatever the current
    // length is.
    cJTNetMessage message(UWORD(FollowPanSettingsProtocol::MAXIMUM_NUMBER_OF_SETTINGS * BYTES_PER_SETTING));
    message.mMethod = FollowPanSettingsProtocol::P_SETTINGS;
    {
        QMutexLocker lock(&mMutex);
        PackJTNetMessage(message, mFollowPanSettings);
    }
    // The poll lock is taken only after mMutex is released, so this thread never waits for it
    // while blocking a reader or an arriving message.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUIFollowPanSettings::SetFromJTNetMessage(const cJTNetMessage &message)
{
    bool unpacked;
    {
        QMutexLocker lock(&mMutex);
        unpacked = UnpackJTNetMessage(mFollowPanSettings, message);
    }
    // Emitted outside the lock, because a directly connected slot may call GetFollowPanSettings,
    // which takes the same mutex. A message that fails to unpack is not announced.
    if (unpacked)
        emit SettingsChangedViaJTNetMessage();
}

void cUIFollowPanSettings::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == FollowPanSettingsProtocol::P_SETTINGS)
    {
        SetFromJTNetMessage(message);
        return;
    }
    cFollowPanSettingsBase::EntrypointMessage(message);
}

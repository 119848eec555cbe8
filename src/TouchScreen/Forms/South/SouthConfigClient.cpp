/*
 * Exchanges a screen's south view list with its manager over a parameter link. Link chooses the
 * manager by screen type and asks for the link; a list message that then arrives goes through
 * Store, which keeps a copy under the mutex and emits the signal. In the other direction
 * SendConfigMessage packs the records of the edited entries into one message and passes it to the
 * linked objects. Sending leaves the stored copy as it is.
 */
#include "TouchScreen/Forms/South/SouthConfigClient.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QMutexLocker>

cSouthConfigClient::cSouthConfigClient(const char *name, eTouchScreenType screen, QObject *parent)
    : QObject(parent), cNetObject(name, SouthConfigProtocol::NUMBER_OF_PARAMETERS), mScreen(screen)
{
}

const char *cSouthConfigClient::ManagerName(eTouchScreenType screen)
{
    switch (screen)
    {
    case TOUCHSCREEN_PROCESSING:
    case TOUCHSCREEN_UNIFIED: return SouthConfigProtocol::PROCESSING_OBJECT_NAME;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_EXTERNAL: return SouthConfigProtocol::SETTINGS_OBJECT_NAME;
    }
    // Reached only by a value outside the enumerators; the processing manager then serves as
    // fallback, so the caller gets a usable name.
    ERR_TRACE("Unknown touch screen type %d", int(screen));
    return SouthConfigProtocol::PROCESSING_OBJECT_NAME;
}

void cSouthConfigClient::Link()
{
    const std::string manager = cSurfaceDiscovery::NamePrefix() + ManagerName(mScreen);
    // The surface may be another unit that is not there yet: a missing
    // manager must not hold up the screen's other links.
    RequestOptionalParameterLink(manager, SouthConfigProtocol::P_CONFIGURATION_LIST, GetName(),
                                 SouthConfigProtocol::P_CONFIGURATION_LIST, 1, true);
}

void cSouthConfigClient::EntrypointMessage(cJTNetMessage &message)
{
    // Only the list parameter is handled here; other messages must reach the base class.
    if (message.mMethod == SouthConfigProtocol::P_CONFIGURATION_LIST)
    {
        Store(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSouthConfigClient::SetConfigMessage(const cJTNetMessage &message)
{
    Store(message);
}

void cSouthConfigClient::Store(const cJTNetMessage &message)
{
    {
        QMutexLocker lock(&mLock);
        mConfigMessage = message;
    }
    // Outside the lock: a receiver connected directly reads the list at once.
    emit NewConfigMessage();
}

cJTNetMessage cSouthConfigClient::GetConfigMessage() const
{
    // The copy is made while the lock is held, so the caller never sees a half-stored list and can
    // read its own copy without locking.
    QMutexLocker lock(&mLock);
    return mConfigMessage;
}

bool cSouthConfigClient::SendConfigMessage(const QList<cSouthConfigBase *> &entries)
{
    tSouthConfigRecords records;
    // Null entries are left out, so the message may hold fewer records than the list has entries.
    for (const cSouthConfigBase *entry : entries)
        if (entry != nullptr)
            records.push_back(entry->GetConfigData());
    const int length = cSouthConfigList::CalculateMessageLength(records);
    // Checked before the length is narrowed to UWORD: 65535 bytes still go out, 65536 do not.
    if (length > 0xFFFF)
    {
        // A list cut to what fits would drop the user's last views unseen.
        ERR_TRACE("%s: %d views take %d bytes, more than one message holds; not sent", GetName(),
                  int(records.size()), length);
        return false;
    }
    cJTNetMessage message{UWORD(length)};
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = SouthConfigProtocol::P_CONFIGURATION_LIST;
    if (!cSouthConfigList::FillMessage(message, SouthConfigProtocol::CLIENT_LIST_FORMAT, records))
        return false;
    // Held until the function returns, so it covers the whole delivery to the linked objects.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
    return true;
}

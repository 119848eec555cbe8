/*
 * Takes date and time messages, passes the seconds to the clock driver and sends the change notice
 * to the listeners; methods it does not know go to the base class.
 */
#include "RirizOdu/Core/DateTimeManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DateTimeUSBDriver.h"

cDateTimeManager::cDateTimeManager(const char *name, cUSBManager *link)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true)
    , mDriver(std::make_unique<cDateTimeUSBDriver>(link))
{
}

cDateTimeManager::~cDateTimeManager() = default;

void cDateTimeManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_SET_DATE_TIME:
        // Checked before the four bytes are read; a short message changes neither the clock nor
        // what the listeners know.
        if (message.GetLength() < SET_DATE_TIME_LENGTH)
        {
            ERR_TRACE("%s: date and time of %d bytes refused, %d needed", GetName(), message.GetLength(),
                      SET_DATE_TIME_LENGTH);
            return;
        }
        StoreDateTime(message.GetDataBufferULONG(0));
        // Sent after the store, so the driver already holds the new time when a listener hears of
        // the change.
        InformOtherObjectsOfDateTimeChange();
        break;
    case P_DATE_TIME_CHANGED:
        InformOtherObjectsOfDateTimeChange();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDateTimeManager::StoreDateTime(ULONG seconds) { mDriver->SetDateTime(seconds); }

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    cJTNetMessage notice;
    // From no listener, so that every listener hears it.
    notice.mConnectionId = 0xFFFF;
    notice.mSource = 0xFFFF;
    notice.mMethod = P_DATE_TIME_CHANGED;
    notice.SetLength(0);
    InformOtherObjects(notice);
}

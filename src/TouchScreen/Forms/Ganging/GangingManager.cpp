/*
 * Builds one driver per gang at construction and relays their signals as its own. The lookups ask
 * the drivers directly, so no copy of the members is kept here, and the calls that take a gang
 * number leave the range check to GetGangDriver.
 */
#include "TouchScreen/Forms/Ganging/GangingManager.h"

#include "JTNet/Core/Syscall.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"

#include <QByteArray>
#include <QString>

cGangingManager::cGangingManager(const char *nameFormat, const std::string &rackPrefix) : QObject(nullptr)
{
    // A signal queued between threads stores its arguments by type name, so UBYTE is registered
    // before the first driver is connected.
    qRegisterMetaType<UBYTE>("UBYTE");
    cSyscallPollLocker lock;
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        const QByteArray name = QString::asprintf(nameFormat ? nameFormat : "", gang).toLatin1();
        mDrivers[gang] = MakeNetObject<cGangDriverQObject>(UBYTE(gang), name.constData(), nullptr, rackPrefix);
        connect(mDrivers[gang].get(), &cGangDriverQObject::ReceivedNewGangSettings, this,
                &cGangingManager::GangSettingsUpdated);
    }
}

cGangingManager::~cGangingManager()
{
    for (tNetObjectPtr<cGangDriverQObject> &driver : mDrivers)
        driver.reset();
}

cGangDriverQObject *cGangingManager::GetGangDriver(UBYTE gang) const
{
    return gang < NUMBER_OF_GANGS ? mDrivers[gang].get() : nullptr;
}

QList<sChannelStripKey> cGangingManager::GetCurrentGangMembers(UBYTE gang) const
{
    cGangDriverQObject *driver = GetGangDriver(gang);
    return driver ? driver->GetGangMembers() : QList<sChannelStripKey>();
}

// Take 1 off the result before passing it to the calls that want a 0-based gang: a strip held by
// driver 4 gives 5.
UBYTE cGangingManager::GetGangNumberForChannel(sChannelStripKey key) const
{
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        if (mDrivers[gang] && mDrivers[gang]->Contains(key))
            return UBYTE(gang + 1);
    return 0;
}

bool cGangingManager::Contains(UBYTE gang, sChannelStripKey key) const
{
    cGangDriverQObject *driver = GetGangDriver(gang);
    return driver && driver->Contains(key);
}

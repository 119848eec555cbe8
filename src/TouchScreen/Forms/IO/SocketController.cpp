/*
 * Ties a controller's own switch drivers to the parameters of one socket and relays their changes
 * as signals. link() has the subclass collect the socket's links, stores them and requests them;
 * unlink() requests the removal of that stored list, without needing the socket. Values reach the
 * signals by two paths: from the network through the relay set up in MakeSwitch, and from the user
 * through Write.
 */
#include "TouchScreen/Forms/IO/SocketController.h"

#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

cSocketController::cSocketController(const cControlData &controlData, const char *safeName, QObject *parent)
    : QObject(parent), cControlData(controlData)
{
    mSafeDriver = MakeSwitch(safeName, [this](bool on) { emit safeChanged(on); });
}

cSocketController::~cSocketController() = default;

std::unique_ptr<cQtSignalSlotSwitchDriver> cSocketController::MakeSwitch(const char *name,
                                                                         std::function<void(bool)> changed)
{
    auto driver = std::make_unique<cQtSignalSlotSwitchDriver>(ApplyPrefix(GetTouchScreenType(), name),
                                                              SWITCH_READ_REPORT_PERIOD, true);
    // Values from the network come from the dispatch thread; the relay
    // runs queued on this object's thread.
    connect(driver.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            [changed = std::move(changed)](bool on) { changed(on); });
    return driver;
}

bool cSocketController::Write(cQtSignalSlotSwitchDriver *driver, bool on)
{
    // An equal value stops here, so setSafe emits nothing for it.
    if (driver->GetValue() == on)
        return false;
    driver->setValue(on);
    return true;
}

sSocketControlLink cSocketController::SwitchLink(const cQtSignalSlotSwitchDriver *driver, const std::string &object,
                                                 UWORD parameter)
{
    return {object, parameter, driver->netObjectName().toStdString(), cSwitchObject::M_SWITCH_VALUE};
}

void cSocketController::AddSafeLink(const cSocketProxy &proxy, const cSocket &socket,
                                    std::vector<sSocketControlLink> &links) const
{
    if (proxy.HasSafe())
        links.push_back(SwitchLink(mSafeDriver.get(), socket.GetSceneSafeManagerName(), socket.GetSceneSafeParam()));
}

cSocketProxy *cSocketController::GetLinkedSocket() const
{
    return mSocket.data();
}

bool cSocketController::safe() const
{
    return mSafeDriver->GetValue();
}

void cSocketController::setSafe(bool safe)
{
    if (Write(mSafeDriver.get(), safe))
        emit safeChanged(safe);
}

void cSocketController::link(cSocketProxy *Socket)
{
    // Has to come before the list is cleared below, because unlink() reads the old links from it.
    if (mLinked)
        unlink();
    mSocket = Socket;
    mStored = Socket != nullptr;
    mLinks.clear();
    if (!Socket)
        return;
    // Without an own socket the list stays empty, yet the controller still counts as linked.
    if (const cSocket *own = Socket->GetOwnSocket())
        CollectLinks(*Socket, *own, mLinks);
    SocketControlLink::Request(mLinks, false);
    mLinked = true;
}

void cSocketController::unlink()
{
    // Tests mStored, not mLinked, so a second unlink() requests the same removals again. After
    // link(nullptr) there is nothing stored and it returns.
    if (!mStored)
        return;
    SocketControlLink::Request(mLinks, true);
    mLinked = false;
}

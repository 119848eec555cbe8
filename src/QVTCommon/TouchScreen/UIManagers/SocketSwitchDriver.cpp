/*
 * Keeps one process-wide factory and builds the socket switch drivers through it, so this layer
 * needs no link to the widget bindings.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

#include "JTNet/Core/Trace.h"

#include <QString>

namespace SocketSwitchDriverFactory
{
cSocketSwitchDriver::tFactory &Slot()
{
    // A function-local static is built on first use, so SetFactory works even during static
    // initialisation.
    static cSocketSwitchDriver::tFactory factory;
    return factory;
}
} // namespace SocketSwitchDriverFactory

cSocketSwitchDriver::~cSocketSwitchDriver() = default;

void cSocketSwitchDriver::SetFactory(tFactory factory)
{
    SocketSwitchDriverFactory::Slot() = std::move(factory);
}

std::unique_ptr<cSocketSwitchDriver> cSocketSwitchDriver::Create(const QString &name)
{
    if (!SocketSwitchDriverFactory::Slot())
    {
        ERR_TRACE("No socket switch driver for \"%s\"", qPrintable(name));
        return nullptr;
    }
    return SocketSwitchDriverFactory::Slot()(name);
}

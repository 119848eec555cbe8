/*
 * Adapts a QML switch driver to the switch interface that the sockets use. Install gives the
 * socket class a factory, and each call of that factory makes an adapter holding its own driver.
 * The adapter forwards values and links to the driver and relays the driver's two change signals
 * as its own.
 */
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QByteArray>
#include <QString>

namespace SocketSwitchDriverBinding
{
// The socket's face of one QML switch driver.
class cBoundSocketSwitchDriver : public cSocketSwitchDriver
{
public:
    explicit cBoundSocketSwitchDriver(const QString &name)
        : mDriver(name.toLatin1().constData(), READ_REPORT_PERIOD, true)
    {
        // QOverload is needed because both signals are called ValueChanged. The direct connection
        // relays at once on the thread that emits, without waiting for an event loop.
        connect(&mDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSocketSwitchDriver::ValueChanged, Qt::DirectConnection);
        connect(&mDriver, QOverload<int>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSocketSwitchDriver::IntegerValueChanged, Qt::DirectConnection);
    }

    bool GetValue() const override { return mDriver.GetValue(); }
    int GetIntegerValue() const override { return mDriver.GetIntegerValue(); }
    void SetIntegerValue(int value) override { mDriver.SetValue(value); }
    void SetValue(bool value) override { mDriver.setValue(value); }
    void Link(const char *objectName, UWORD parameter, bool remove) override
    {
        // The plain link is LinkWith with sync and bidirectional both on.
        mDriver.Link(objectName, parameter, remove, true, true);
    }
    void LinkWith(const char *objectName, UWORD parameter, bool remove, bool sync, bool bidirectional) override
    {
        mDriver.Link(objectName, parameter, remove, sync, bidirectional);
    }

private:
    cQtSignalSlotSwitchDriver mDriver;
};

void Install()
{
    cSocketSwitchDriver::SetFactory(
        [](const QString &name) -> std::unique_ptr<cSocketSwitchDriver> {
            return std::make_unique<cBoundSocketSwitchDriver>(name);
        });
}
} // namespace SocketSwitchDriverBinding

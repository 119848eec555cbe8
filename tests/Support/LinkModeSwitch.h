// The socket proxy manager's mode switch as the surface's link drives it:
// a test informs the byte the surface would, and the links asked for are
// kept to be looked at.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class cLinkModeSwitch : public cSocketSwitchDriver
{
public:
    bool GetValue() const override { return mValue != 0; }
    void SetValue(bool value) override { mValue = value ? 1 : 0; }
    int GetIntegerValue() const override { return mValue; }
    void SetIntegerValue(int value) override { mValue = value; }
    void Link(const char *objectName, UWORD parameter, bool remove) override
    {
        if (!remove)
            mLinks.emplace_back(objectName, parameter);
    }
    // A byte from the linked object.
    void Inform(int value)
    {
        if (value == mValue)
            return;
        mValue = value;
        emit ValueChanged(value != 0);
        emit IntegerValueChanged(value);
    }

    int mValue = 0;
    std::vector<std::pair<std::string, UWORD>> mLinks;
};

// From now on a proxy manager made takes such a switch, handed out through
// `made`; every other switch is none.
inline void UseLinkModeSwitch(cLinkModeSwitch *&made)
{
    cSocketSwitchDriver::SetFactory([&made](const QString &name) -> std::unique_ptr<cSocketSwitchDriver> {
        if (name != QLatin1String(cSocketProxyManager::DRIVER_NAME))
            return nullptr;
        auto driver = std::make_unique<cLinkModeSwitch>();
        made = driver.get();
        return driver;
    });
}

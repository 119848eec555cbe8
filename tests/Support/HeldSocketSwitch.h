// A channel's or socket's switch that holds its value and links nowhere:
// for tests where the rack and surface objects the model links its
// switches to are not there.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

class cHeldSocketSwitch : public cSocketSwitchDriver
{
public:
    bool GetValue() const override { return mValue; }
    void SetValue(bool value) override { mValue = value; }
    void Link(const char *, UWORD, bool) override {}

private:
    bool mValue = false;
};

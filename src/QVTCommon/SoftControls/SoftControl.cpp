#include "QVTCommon/SoftControls/SoftControl.h"

#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <cstdio>

cSoftControl::cSoftControl(const char *name, UWORD numberOfParameters, bool receivesTicks, const cSoftSetting &setting,
                           UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cNetObject(name, numberOfParameters, receivesTicks), mLEDRole(ledRole), mControlIndex(index),
      mLEDCallback(callback), mLEDColour(setting.GetLEDColour()), mSetting(setting.CreateNewCopy())
{
}

cSoftControl::~cSoftControl()
{
    if (mLEDCallback != nullptr && mLEDState)
        mLEDCallback->SetLEDState(mControlIndex, RGB_LED_OFF);
    mLEDState = false;
}

void cSoftControl::MakeName(char (&name)[NAME_SIZE], const char *prefix, bool ledRole, UWORD index, int function)
{
    std::snprintf(name, sizeof name, "%s Soft %s Control %d : Function ID %d", prefix, ledRole ? "LED" : "Switch",
                  int(index), function);
}

void cSoftControl::SwitchStateChanged(bool pressed)
{
    mSwitchState = pressed;
    SwitchStateChangedAction(pressed);
}

void cSoftControl::SetLEDState(bool lit)
{
    if (mLEDCallback == nullptr || lit == mLEDState)
        return;
    mLEDCallback->SetLEDState(mControlIndex, lit ? mLEDColour : RGB_LED_OFF);
    mLEDState = lit;
}

void cSoftControl::SetLEDColour(eRGBLEDColours colour)
{
    if (mLEDCallback == nullptr)
        return;
    mLEDColour = colour;
    mLEDCallback->SetLEDState(mControlIndex, mLEDState ? colour : RGB_LED_OFF);
}

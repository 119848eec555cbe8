#include "QVTCommon/SoftControls/SoftControl.h"

#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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

namespace SoftControlNaming
{
// Appends to a name of NAME_SIZE bytes, cutting as snprintf would; built
// by hand since every rebuild of a manager's keys names them all again.
class cNameWriter
{
public:
    explicit cNameWriter(char (&name)[cSoftControl::NAME_SIZE]) : mName(name) {}
    ~cNameWriter() { mName[mLength] = 0; }

    void Text(const char *text)
    {
        const size_t length = std::min(std::strlen(text), LAST - mLength);
        std::memcpy(mName + mLength, text, length);
        mLength += length;
    }
    void Number(int value)
    {
        char digits[12];
        int count = 0;
        unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
        do
        {
            digits[count++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0 && mLength < LAST)
            mName[mLength++] = '-';
        while (count > 0 && mLength < LAST)
            mName[mLength++] = digits[--count];
    }

private:
    static constexpr size_t LAST = cSoftControl::NAME_SIZE - 1;
    char (&mName)[cSoftControl::NAME_SIZE];
    size_t mLength = 0;
};
} // namespace SoftControlNaming

void cSoftControl::MakeName(char (&name)[NAME_SIZE], const char *prefix, bool ledRole, UWORD index, int function)
{
    SoftControlNaming::cNameWriter writer(name);
    writer.Text(prefix ? prefix : "");
    writer.Text(ledRole ? " Soft LED Control " : " Soft Switch Control ");
    writer.Number(int(index));
    writer.Text(" : Function ID ");
    writer.Number(function);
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

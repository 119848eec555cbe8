// A simulated switch and LED panel over the switch and LED board's image:
// it presses and releases keys by their object names (clearing and setting
// their switch bits, as a board's reply would) and reads what the LED part
// shows: an LED's lit state, an RGB LED's colour, a meter's height. It
// writes the switch part only under the dispatch lock, where the switch
// drivers read it. Header-only.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <string>
#include <vector>

class cSimulatedSwitchLEDPanel
{
public:
    explicit cSimulatedSwitchLEDPanel(cSwitchLEDUSBDriver &board) : mBoard(board) {}

    // False when no key has the name or it sits on no switch byte.
    bool Press(const std::string &name) { return SetKey(name, true); }
    bool Release(const std::string &name) { return SetKey(name, false); }

    // A key's own LED or a single LED; false for an unknown name.
    bool IsLit(const std::string &name) const
    {
        cSyscallPollLocker lock;
        UWORD address = cSwitchLEDUSBDriver::NO_LED;
        UBYTE mask = 0;
        if (const cSurfaceLEDDriver *led = mBoard.FindLED(name))
        {
            address = led->GetAddress();
            mask = led->GetMask();
        }
        else if (const cSwitchDriver *key = mBoard.FindSwitch(name))
        {
            address = key->GetLEDAddress();
            mask = key->GetLEDMask();
        }
        if (address > cSwitchLEDUSBDriver::MAX_LED_ADDRESS || mask == 0)
            return false;
        return (mBoard.GetImage()[address] & mask) != mask;
    }

    // The colour code an RGB LED shows, 0 (dark) to 7; -1 for an unknown name.
    int Colour(const std::string &name) const
    {
        cSyscallPollLocker lock;
        const cSurfaceRGBLEDDriver *led = mBoard.FindRGBLED(name);
        if (led == nullptr || led->GetAddress() > cSwitchLEDUSBDriver::MAX_LED_ADDRESS)
            return -1;
        const UBYTE byte = mBoard.GetImage()[led->GetAddress()];
        const UBYTE field = led->IsHighNibble() ? UBYTE(byte >> 4) : UBYTE(byte & 0x0F);
        return ~field & 0x07;
    }

    // How many LEDs of a meter's bar are lit, counted from the bottom up to
    // the first dark one; -1 for an unknown name.
    int MeterHeight(const std::string &name) const
    {
        cSyscallPollLocker lock;
        const cSurfaceMeterDisplayDriver *meter = mBoard.FindMeter(name);
        if (meter == nullptr)
            return -1;
        const SLONG first = mBoard.GetMeterIndex(meter->GetMeterId());
        const bool full = mBoard.IsFullBar(meter->GetMeterId());
        const UBYTE *image = mBoard.GetImage();
        int height = 0;
        int offset;
        UBYTE bit;
        while (cSwitchLEDUSBDriver::GetMeterLEDBit(full, height + 1, offset, bit) &&
               first + offset <= cSwitchLEDUSBDriver::MAX_LED_ADDRESS && (image[first + offset] & bit) == 0)
            ++height;
        return height;
    }

    // The backlight colour code (0 to 7) of a strip's display and whether
    // its peak LED is lit; -1 and false for a strip the board lacks.
    int StripBacklight(UBYTE strip) const
    {
        cSyscallPollLocker lock;
        const sSwitchLEDStripData *data = mBoard.GetStripData(strip);
        if (data == nullptr || data->mBacklightAddress > cSwitchLEDUSBDriver::MAX_LED_ADDRESS)
            return -1;
        const UBYTE byte = mBoard.GetImage()[data->mBacklightAddress];
        const UBYTE field = data->mBacklightUpperNibble ? UBYTE(byte >> 4) : UBYTE(byte & 0x0F);
        return ~field & 0x07;
    }
    bool IsStripPeakLit(UBYTE strip) const
    {
        cSyscallPollLocker lock;
        const sSwitchLEDStripData *data = mBoard.GetStripData(strip);
        if (data == nullptr || data->mPeakLEDAddress > cSwitchLEDUSBDriver::MAX_LED_ADDRESS || data->mPeakLEDMask == 0)
            return false;
        return (mBoard.GetImage()[data->mPeakLEDAddress] & data->mPeakLEDMask) != data->mPeakLEDMask;
    }
    // The 253 LED bytes as they stand.
    std::vector<UBYTE> DumpLEDs() const
    {
        cSyscallPollLocker lock;
        const UBYTE *image = mBoard.GetImage();
        return std::vector<UBYTE>(image, image + cSwitchLEDUSBDriver::LED_BYTES);
    }

private:
    bool SetKey(const std::string &name, bool pressed)
    {
        cSyscallPollLocker lock;
        const cSwitchDriver *key = mBoard.FindSwitch(name);
        if (key == nullptr || key->GetSwitchByte() > cSwitchLEDUSBDriver::MAX_SWITCH_BYTE)
            return false;
        UBYTE &byte = mBoard.GetImage()[cSwitchLEDUSBDriver::LED_BYTES + key->GetSwitchByte()];
        byte = pressed ? UBYTE(byte & ~key->GetSwitchMask()) : UBYTE(byte | key->GetSwitchMask());
        return true;
    }

    cSwitchLEDUSBDriver &mBoard;
};

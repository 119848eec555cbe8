// The board-link drivers of the digital input and output boards. Their
// set-up is a fixed number of passes, counted here; neither writes a record
// in this program, which serves no board.
//
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/USBManager.h"

// Two set-up passes, then nothing more to do.
class cDigitalInput : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;
    static constexpr int SET_UP_STEPS = 2;

    explicit cDigitalInput(cUSBManager *link);
    ~cDigitalInput() override;
    cDigitalInput(const cDigitalInput &) = delete;
    cDigitalInput &operator=(const cDigitalInput &) = delete;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }
    int GetStep() const { return mStep; }

private:
    bool mDone = false;
    int mStep = 0;
};

// One set-up pass, then nothing more to do.
class cDigitalOutput : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;

    explicit cDigitalOutput(cUSBManager *link);
    ~cDigitalOutput() override;
    cDigitalOutput(const cDigitalOutput &) = delete;
    cDigitalOutput &operator=(const cDigitalOutput &) = delete;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }

private:
    bool mDone = false;
};

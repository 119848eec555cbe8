// The board-link drivers of the digital input and output boards. Their
// set-up is a fixed number of passes, counted here; neither writes a record
// in this program, which serves no board.
//
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/USBManager.h"

// Registers on its link and answers true for each of its set-up passes,
// then false.
class cDigitalBoardDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;

    ~cDigitalBoardDriver() override;
    cDigitalBoardDriver(const cDigitalBoardDriver &) = delete;
    cDigitalBoardDriver &operator=(const cDigitalBoardDriver &) = delete;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }
    int GetStep() const { return mStep; }

protected:
    cDigitalBoardDriver(cUSBManager *link, int passes);

private:
    const int mPasses;
    bool mDone = false;
    int mStep = 0;
};

// Two set-up passes.
class cDigitalInput : public cDigitalBoardDriver
{
public:
    static constexpr int SET_UP_STEPS = 2;
    explicit cDigitalInput(cUSBManager *link) : cDigitalBoardDriver(link, SET_UP_STEPS) {}
};

// One set-up pass.
class cDigitalOutput : public cDigitalBoardDriver
{
public:
    static constexpr int SET_UP_STEPS = 1;
    explicit cDigitalOutput(cUSBManager *link) : cDigitalBoardDriver(link, SET_UP_STEPS) {}
};

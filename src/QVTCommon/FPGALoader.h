// Configures one FPGA over a board link with the makers' usual handshake:
// PROG low then high, wait for INIT, send the image, read DONE. In managed
// mode the pins and status are registers reached by link records (command
// 0x02) and the link's service steps the loader's states; in direct mode
// they are port pins of the link. The constructor programs at once; the
// caller reads the success flag and deletes the loader.
//
// The wait for INIT is bounded: after MAX_INIT_READS status reads without
// it the loader gives up and reports failure.
#pragma once

#include "QVTCommon/USBManager.h"

class cFPGALoader : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 16;
    static constexpr ULONG PACKET_BYTES = 512;
    static constexpr int MAX_INIT_READS = 1000;

    enum eState
    {
        PROG_LOW = 0,
        INIT_LOW_WAIT = 1,
        PROG_HIGH = 2,
        INIT_HIGH_WAIT = 3,
        SEND_IMAGE = 4,
        READ_DONE = 5,
        FINISHED = 6,
    };

    cFPGALoader(cUSBManager *manager, UBYTE endpoint, const UBYTE *image, ULONG size, bool shortFirstPacket,
                UBYTE spare, bool managed, UBYTE writeRegister, UBYTE readRegister, UBYTE writeLength,
                UBYTE readLength, UBYTE prog, UBYTE init, UBYTE done, UBYTE firstByte, UWORD spare2, UWORD control,
                UBYTE pinValue);
    ~cFPGALoader() override;

    // The next packet of the image; its length in bytes (0 once none
    // remains).
    ULONG SendFPGAData();

    bool USBSetup() override;
    void USBReturn() override;

    bool GetSuccess() const { return mSuccess; }
    int GetState() const { return mState; }
    ULONG GetBytesSent() const { return mBytesSent; }
    ULONG GetBytesRemaining() const { return mSize; }

private:
    void ProgramManaged();
    void ProgramDirect();
    void WritePins(bool progHigh);
    void RequestStatus();
    // The last of the status bytes the board answers; 0 when it is silent.
    UBYTE ReadStatus();

    UBYTE mEndpoint;
    [[maybe_unused]] const UBYTE *mImage;
    ULONG mSize;
    bool mShortFirstPacket;
    [[maybe_unused]] UBYTE mSpare;
    bool mManaged;
    UBYTE mWriteRegister;
    UBYTE mReadRegister;
    UBYTE mWriteLength;
    UBYTE mReadLength;
    UBYTE mProg;
    UBYTE mInit;
    UBYTE mDone;
    UBYTE mFirstByte;
    [[maybe_unused]] UWORD mSpare2;
    UWORD mControl;
    UBYTE mPinValue;
    bool mFirstPacket = true;
    int mState = PROG_LOW;
    ULONG mBytesSent = 0;
    bool mSuccess = false;
    int mInitReads = 0;
};

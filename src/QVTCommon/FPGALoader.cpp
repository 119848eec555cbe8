/*
 * Runs the FPGA programming sequence to its end inside the constructor. In managed mode USBSetup
 * issues the record the current state calls for, and USBReturn evaluates the outcome and picks the
 * next state, from PROG_LOW through PROG_HIGH, INIT_HIGH_WAIT, SEND_IMAGE and READ_DONE to
 * FINISHED. In direct mode ProgramDirect drives the pins itself and uses the link's service for
 * the image phase alone. mSuccess stays false unless DONE is seen.
 */
#include "QVTCommon/FPGALoader.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <vector>

namespace FPGALoaderDetail
{
constexpr int HEADER_LENGTH = 10;
constexpr UBYTE WRITE_ONLY = 0x01;
} // namespace FPGALoaderDetail

cFPGALoader::cFPGALoader(cUSBManager *manager, UBYTE endpoint, const UBYTE *image, ULONG size,
                         bool shortFirstPacket, UBYTE spare, bool managed, UBYTE writeRegister, UBYTE readRegister,
                         UBYTE writeLength, UBYTE readLength, UBYTE prog, UBYTE init, UBYTE done, UBYTE firstByte,
                         UWORD spare2, UWORD control, UBYTE pinValue)
    : cUSBDriverBase(manager)
    , mEndpoint(endpoint)
    , mImage(image)
    , mSize(size)
    , mShortFirstPacket(shortFirstPacket)
    , mSpare(spare)
    , mManaged(managed)
    , mWriteRegister(writeRegister)
    , mReadRegister(readRegister)
    , mWriteLength(std::max<UBYTE>(writeLength, 1))
    , mReadLength(std::max<UBYTE>(readLength, 1))
    , mProg(prog)
    , mInit(init)
    , mDone(done)
    , mFirstByte(firstByte)
    , mSpare2(spare2)
    , mControl(control)
    , mPinValue(pinValue)
{
    // Registered before programming starts, because USBStart relies on the link calling this
    // driver. Those calls happen during construction, so overrides in a class derived from this
    // one would not be reached.
    AddDriver(LINK_ORDER, 0);
    if (mManaged)
        ProgramManaged();
    else
        ProgramDirect();
}

cFPGALoader::~cFPGALoader() { RemoveDriver(); }

ULONG cFPGALoader::SendFPGAData()
{
    // mSize counts down as mBytesSent counts up, so their sum stays the image size. With 1200
    // bytes and a short first packet the lengths are 511, 512 and 177, then 0.
    const ULONG first = mShortFirstPacket ? PACKET_BYTES - 1 : PACKET_BYTES;
    const ULONG length = std::min(mFirstPacket ? first : PACKET_BYTES, mSize);
    if (mFirstPacket)
        mBytesSent = length;
    else
        mBytesSent += length;
    mFirstPacket = false;
    mSize -= length;
    return length;
}

void cFPGALoader::ProgramManaged()
{
    // The link's service steps the states; without a board it does nothing
    // and the loader reports failure.
    USBStart();
}

void cFPGALoader::ProgramDirect()
{
    cUSBManager *link = GetUSBManager();
    if (link == nullptr)
        return;
    // Here mProg, mInit and mDone name port pins; in managed mode they are bit masks within a
    // register byte.
    link->USBSetPortPin(mProg, false);
    link->USBSetPortPin(mProg, true);
    int reads = 0;
    while (!link->USBGetPortPin(mInit))
    {
        if (++reads >= MAX_INIT_READS)
        {
            ERR_TRACE("FPGA - INIT never rose, endpoint %d", mEndpoint);
            return;
        }
    }
    // Must be set before USBStart, since USBSetup in direct mode declines to work in any other
    // state.
    mState = SEND_IMAGE;
    USBStart();
    mSuccess = link->USBGetPortPin(mDone);
    if (!mSuccess)
        ERR_TRACE("FPGA - programming failed");
    mState = FINISHED;
}

void cFPGALoader::WritePins(bool progHigh)
{
    using namespace FPGALoaderDetail;
    // The header takes 10 bytes, and the register data follows from index 10. With a write length
    // of 2 the record is 12 bytes and starts 00 0C.
    const int length = HEADER_LENGTH + mWriteLength;
    std::vector<UBYTE> record(size_t(std::max(length, HEADER_LENGTH + 2)), 0);
    record[0] = UBYTE(length >> 8);
    record[1] = UBYTE(length);
    record[2] = 0x02;
    record[6] = mWriteLength;
    record[7] = mWriteRegister;
    record[8] = mControl != 0 ? UBYTE(mControl >> 8) : WRITE_ONLY;
    record[9] = UBYTE(mControl);
    record[10] = mFirstByte;
    // The pins go in the last data byte. At a write length of 1 that is index 10, so it replaces
    // mFirstByte. PROG low clears the mProg bits: pin value 0x0F with mask 0x02 gives 0x0D. For
    // PROG high, mPinValue must itself contain them.
    record[size_t(9 + mWriteLength)] = progHigh ? mPinValue : UBYTE(mPinValue & ~mProg);
    record.resize(size_t(length));
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Write(record.data(), length) < length)
        ERR_TRACE("Error Tx File");
}

void cFPGALoader::RequestStatus()
{
    using namespace FPGALoaderDetail;
    const int length = HEADER_LENGTH + mReadLength;
    std::vector<UBYTE> record(size_t(std::max(length, HEADER_LENGTH + 2)), 0);
    record[0] = UBYTE(length >> 8);
    record[1] = UBYTE(length);
    record[2] = 0x02;
    record[6] = mReadLength;
    record[7] = mReadRegister;
    record[8] = UBYTE(mControl >> 8);
    record[9] = UBYTE(mControl);
    record[10] = mFirstByte;
    // The pin value is sent unmasked, so PROG stays high in the record while the status is polled.
    record[size_t(9 + mReadLength)] = mPinValue;
    record.resize(size_t(length));
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Write(record.data(), length) < length)
        ERR_TRACE("Error Tx File");
}

UBYTE cFPGALoader::ReadStatus()
{
    std::vector<UBYTE> reply(mReadLength, 0);
    const tBoardStreamPtr &file = GetFile();
    if (file == nullptr || file->Read(reply.data(), int(reply.size())) < int(reply.size()))
        return 0;
    // The constructor raises mReadLength to at least 1, so there is always a last byte.
    return reply.back();
}

bool cFPGALoader::USBSetup()
{
    if (!mManaged)
    {
        // Returning false tells the link there is nothing more to do, which ends the image phase
        // once no bytes remain.
        if (mState != SEND_IMAGE || mSize == 0)
            return false;
        SendFPGAData();
        return true;
    }
    switch (mState)
    {
    case PROG_LOW: WritePins(false); return true;
    case INIT_LOW_WAIT:
    case INIT_HIGH_WAIT:
    case READ_DONE: RequestStatus(); return true;
    case PROG_HIGH: WritePins(true); return true;
    case SEND_IMAGE: SendFPGAData(); return true;
    case FINISHED: return false;
    default: ERR_TRACE("Unknown state"); return true;
    }
}

void cFPGALoader::USBReturn()
{
    if (!mManaged)
        return;
    switch (mState)
    {
    case PROG_LOW: mState = PROG_HIGH; break;
    case INIT_LOW_WAIT:
        if ((ReadStatus() & mInit) == 0)
            mState = PROG_HIGH;
        break;
    case PROG_HIGH: mState = INIT_HIGH_WAIT; break;
    case INIT_HIGH_WAIT:
        // A silent board reads as 0 and so counts as INIT still low, using up one of the permitted
        // reads.
        if ((ReadStatus() & mInit) != 0)
            mState = SEND_IMAGE;
        else if (++mInitReads >= MAX_INIT_READS)
        {
            ERR_TRACE("FPGA - INIT never rose, endpoint %d", mEndpoint);
            mState = FINISHED;
        }
        break;
    case SEND_IMAGE:
        // Stays in this state for one round per packet; 1200 bytes take three before DONE is
        // requested.
        if (mSize == 0)
            mState = READ_DONE;
        break;
    case READ_DONE:
        // FINISHED follows whatever DONE says, and USBSetup then returns false.
        mSuccess = (ReadStatus() & mDone) != 0;
        mState = FINISHED;
        break;
    default: break;
    }
}

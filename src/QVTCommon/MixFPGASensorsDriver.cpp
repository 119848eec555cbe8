/*
 * Sends transfer records to the monitor and cycles through its sensor table. AssertPowerDown,
 * SetSensorAddress and ReadSensorValue differ in control byte and payload, and all pass through
 * WriteRecord, which frames the bytes, notes the expected reply length and writes to the stream
 * from GetFile(). USBReturn flips a two-state cycle; at the end of each cycle it moves
 * mSensorIndex on, and the next SetSensorAddress takes its register from that row.
 */
#include "QVTCommon/MixFPGASensorsDriver.h"

#include "JTNet/Core/Trace.h"

#include <cerrno>
#include <cstring>

namespace MixFPGASensorsDriverDetail
{
constexpr int HEADER_LENGTH = 10;
constexpr int MAX_RECORD_LENGTH = 32;
constexpr float TEMPERATURE_SCALE = 0.12304077f;
constexpr float ZERO_CELSIUS = 273.15f;
constexpr float VOLTAGE_FULL_SCALE = 3.0f;
constexpr float RAW_RANGE = 4096.0f;
constexpr UBYTE READ_REPLY_SHRINK = 4;
} // namespace MixFPGASensorsDriverDetail

const cMixFPGASensorsDriver::sSensor cMixFPGASensorsDriver::SENSORS[NUMBER_OF_SENSORS] = {
    {0x00, SENSOR_TEMPERATURE, "Core Temperature (C)"}, {0x20, SENSOR_TEMPERATURE, "Core Temp Max (C)"},
    {0x24, SENSOR_TEMPERATURE, "Core Temp Min (C)"},    {0x01, SENSOR_VOLTAGE, "Core Voltage (V)"},
    {0x21, SENSOR_VOLTAGE, "Core Voltage Max (V)"},     {0x25, SENSOR_VOLTAGE, "Core Voltage Min (V)"},
    {0x02, SENSOR_VOLTAGE, "VCCAux (V)"},               {0x22, SENSOR_VOLTAGE, "VCCAux Max (V)"},
    {0x26, SENSOR_VOLTAGE, "VCCAux Min (V)"},
};

cMixFPGASensorsDriver::cMixFPGASensorsDriver(cUSBManager *manager, UBYTE busAddress, UBYTE deviceAddress,
                                             const char *name, int printControl, bool extendedHeader,
                                             UBYTE extraHeaderByte)
    : cUSBDriverBase(manager)
    , mBusAddress(busAddress)
    , mDeviceAddress(deviceAddress)
    , mName(name != nullptr ? name : "")
    , mPrintControl(printControl)
    , mExtendedHeader(extendedHeader)
    , mExtraHeaderByte(extraHeaderByte)
{
    // The destructor tests the same value, which nothing changes after construction, so AddDriver
    // and RemoveDriver stay paired.
    if (mPrintControl != PRINT_NONE)
        AddDriver(LINK_ORDER, KICK_PERIOD);
}

cMixFPGASensorsDriver::~cMixFPGASensorsDriver()
{
    if (mPrintControl != PRINT_NONE)
        RemoveDriver();
}

void cMixFPGASensorsDriver::WriteRecord(UBYTE control, const UBYTE *payload, UBYTE payloadLength)
{
    using namespace MixFPGASensorsDriverDetail;
    UBYTE record[MAX_RECORD_LENGTH] = {};
    // The largest record is a read with the extended header: 10 + 1 + 11 = 22 bytes, within the
    // 32-byte buffer. A longer payload must be checked against MAX_RECORD_LENGTH.
    const UBYTE length = UBYTE(HEADER_LENGTH + (mExtendedHeader ? 1 : 0) + payloadLength);
    const UBYTE counted = UBYTE(payloadLength + (mExtendedHeader ? 1 : 0));
    const UBYTE header[HEADER_LENGTH] = {0x00, length, 0x02, 0x00, 0x00, 0x00, counted, mBusAddress, control, 0x00};
    std::memcpy(record, header, HEADER_LENGTH);
    int at = HEADER_LENGTH;
    if (mExtendedHeader)
        record[at++] = mExtraHeaderByte;
    std::memcpy(record + at, payload, payloadLength);
    // Set before the write, so it describes the latest record built even when there is no stream
    // or the write falls short.
    mExpectedReplyLength = counted;
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Write(record, length) < length)
        ERR_TRACE("Error Tx File - %s", std::strerror(errno));
}

void cMixFPGASensorsDriver::AssertPowerDown()
{
    const UBYTE payload[] = {UBYTE(mDeviceAddress | 1), 0x00, 0x80, 0x00, 0x01};
    WriteRecord(0x01, payload, UBYTE(sizeof payload));
}

bool cMixFPGASensorsDriver::SetSensorAddress()
{
    const UBYTE payload[] = {UBYTE(mDeviceAddress | 1), 0x00, 0x80, 0x02, SENSORS[mSensorIndex].mRegister};
    WriteRecord(0x1D, payload, UBYTE(sizeof payload));
    return true;
}

bool cMixFPGASensorsDriver::ReadSensorValue()
{
    const UBYTE payload[] = {UBYTE(mDeviceAddress * 32 + 4), 0x00, 0x80, 0x02, 0, 0, 0, 0, 0, 0, 0};
    WriteRecord(0x1C, payload, UBYTE(sizeof payload));
    return true;
}

float cMixFPGASensorsDriver::ConvertRawSensorValue(float raw, eSensorType type)
{
    using namespace MixFPGASensorsDriverDetail;
    switch (type)
    {
    // A raw value of 2423 gives 298.13 kelvin, which is about 24.98 C.
    case SENSOR_TEMPERATURE: return raw * TEMPERATURE_SCALE - ZERO_CELSIUS;
    // Half scale, 2048, gives 2048 * 3 / 4096 = 1.5 V.
    case SENSOR_VOLTAGE: return raw * VOLTAGE_FULL_SCALE / RAW_RANGE;
    default: return 0.0f;
    }
}

void cMixFPGASensorsDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
    }
    else if (mState == 1)
    {
        // On this bus a read's 11 expected bytes become 7. The lower bound keeps the unsigned byte
        // from wrapping below zero.
        if (mBusAddress == FPGA_DSP_BUS && mExpectedReplyLength >= MixFPGASensorsDriverDetail::READ_REPLY_SHRINK)
            mExpectedReplyLength = UBYTE(mExpectedReplyLength - MixFPGASensorsDriverDetail::READ_REPLY_SHRINK);
        // The modulo takes index 8 back to 0, so SENSORS is never indexed past its end.
        mSensorIndex = UBYTE((mSensorIndex + 1) % NUMBER_OF_SENSORS);
        mState = 0;
    }
}

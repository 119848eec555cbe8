// The mix FPGA's sensor driver: the FPGA's on-chip monitor of temperature
// and supply voltages, reached on a board bus through transfer records
// (command 0x02). It registers with the link only when it prints its
// readings; the rack's root object asks it once to power the monitor down.
#pragma once

#include "QVTCommon/USBManager.h"

#include <string>

class cMixFPGASensorsDriver : public cUSBDriverBase
{
public:
    enum eSensorType : int
    {
        SENSOR_VOLTAGE = 0,
        SENSOR_TEMPERATURE = 1,
    };
    enum ePrintControl
    {
        PRINT_NONE = 0,
        PRINT_ALL = 1,
    };
    struct sSensor
    {
        UBYTE mRegister;
        eSensorType mType;
        const char *mName;
    };
    static constexpr UBYTE NUMBER_OF_SENSORS = 9;
    static const sSensor SENSORS[NUMBER_OF_SENSORS];
    static constexpr UBYTE LINK_ORDER = 21;
    static constexpr UBYTE KICK_PERIOD = 250;
    static constexpr UBYTE FPGA_DSP_BUS = 0x5F;

    cMixFPGASensorsDriver(cUSBManager *manager, UBYTE busAddress, UBYTE deviceAddress, const char *name,
                          int printControl, bool extendedHeader, UBYTE extraHeaderByte);
    ~cMixFPGASensorsDriver() override;

    bool SetSensorAddress();
    void AssertPowerDown();
    bool ReadSensorValue();
    static float ConvertRawSensorValue(float raw, eSensorType type);

    bool USBSetup() override { return false; }
    void USBReturn() override;

    UBYTE GetExpectedReplyLength() const { return mExpectedReplyLength; }
    UBYTE GetSensorIndex() const { return mSensorIndex; }
    int GetState() const { return mState; }

private:
    // Writes the header, the extra byte when the header is extended, then
    // the payload; the reply expected is the payload's length.
    void WriteRecord(UBYTE control, const UBYTE *payload, UBYTE payloadLength);

    UBYTE mBusAddress;
    UBYTE mDeviceAddress;
    std::string mName;
    int mPrintControl;
    bool mExtendedHeader;
    UBYTE mExtraHeaderByte;
    UBYTE mExpectedReplyLength = 0;
    UBYTE mSensorIndex = 0;
    int mState = 0;
};

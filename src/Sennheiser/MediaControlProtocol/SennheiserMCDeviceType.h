// The kind of a media control device, held and sent as a 16-bit value.
#pragma once

#include <cstdint>
#include <string>

enum eSennheiserMCDeviceType : std::uint16_t
{
    SENNHEISER_MC_DEVICE_TYPE_UNKNOWN = 0,
    SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER = 1,
    SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER = 2,
};

// The text of init strings and logs; "Unknown Device Type" for any value
// that names no kind.
std::string SennheiserMCDeviceTypeText(eSennheiserMCDeviceType type);

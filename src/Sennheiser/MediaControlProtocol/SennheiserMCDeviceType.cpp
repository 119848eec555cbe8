/*
 * Maps a device type to fixed text. Any 16-bit value can be cast to the type, so unlisted numbers
 * fall past the switch.
 */
#include "SennheiserMCDeviceType.h"

std::string SennheiserMCDeviceTypeText(eSennheiserMCDeviceType type)
{
    switch (type)
    {
    case SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER:
        return "EM Mic Receiver";
    case SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER:
        return "SR IEM Transmitter";
    case SENNHEISER_MC_DEVICE_TYPE_UNKNOWN:
        break;
    }
    return "Unknown Device Type";
}

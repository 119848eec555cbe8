// Feeds any datagram to a networked EM receiver and an SR transmitter
// object that have neither a network nor a manager: reply splitting,
// tokenising, parsing and the supervision replies.
// Input: the first byte picks the push time-out (odd: 30 s), the rest is
// the datagram.
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlCombinedDevice.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

namespace SennheiserMediaControlDeviceFuzzDetail
{
// The device's traces would drown the fuzzer's own output.
bool Silence()
{
    std::cerr.setstate(std::ios::badbit);
    return std::freopen("/dev/null", "w", stdout) != nullptr;
}
const bool gSilenced = Silence();
} // namespace SennheiserMediaControlDeviceFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::vector<unsigned char> datagram(data + 1, data + size);
    for (const eSennheiserMCDeviceType type :
         {SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER})
    {
        cSennheiserMediaControlCombinedDevice device(type, "fuzz", nullptr, nullptr);
        long long now = 0;
        device.SetClock([&now] { return now; });
        device.SetAttributeUpdateSettings((data[0] & 1) ? 30 : 0, 100, true, true, true);
        device.HandleSennheiserMessage(datagram, 0);
        now += 250;
        device.CheckAttributeTimeout();
        device.HandleSennheiserMessage(datagram, 0);
        std::ostringstream dump;
        device.LogDeviceState(dump);
    }
    return 0;
}

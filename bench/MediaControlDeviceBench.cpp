// The media control devices' reply handling: what one pushed cycle of
// readings costs a receiver and a transmitter object (splitting,
// tokenising, parsing, the type check), and what the interface manager's
// timer step costs with a full rack of 50 devices. Each reply is handled in
// place on the tick thread, so this is time the poll loop does not poll.
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlCombinedDevice.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace MediaControlDeviceBenchDetail
{
std::vector<unsigned char> Bytes(const std::string &text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}
} // namespace MediaControlDeviceBenchDetail

static void BM_ReceiverCycle(benchmark::State &state)
{
    cSennheiserMediaControlCombinedDevice device(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "bench", nullptr, nullptr);
    // Readings that change every cycle, as levels do.
    const std::vector<unsigned char> cycles[2] = {
        MediaControlDeviceBenchDetail::Bytes("RF 40 3 1\rAF 10 12 0\rBat 3\rStates 0 1\rConfig 4\r"),
        MediaControlDeviceBenchDetail::Bytes("RF 38 2 1\rAF 14 15 0\rBat 3\rStates 0 1\rConfig 4\r")};
    std::size_t turn = 0;
    for (auto _ : state)
        device.HandleSennheiserMessage(cycles[turn++ & 1], 0);
}
BENCHMARK(BM_ReceiverCycle);

static void BM_TransmitterCycle(benchmark::State &state)
{
    cSennheiserMediaControlCombinedDevice device(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, "bench", nullptr,
                                                 nullptr);
    const std::vector<unsigned char> cycles[2] = {
        MediaControlDeviceBenchDetail::Bytes("AF 1 2 3 4\rStates 0 0\rConfig 4\r"),
        MediaControlDeviceBenchDetail::Bytes("AF 5 6 7 8\rStates 0 0\rConfig 4\r")};
    std::size_t turn = 0;
    for (auto _ : state)
        device.HandleSennheiserMessage(cycles[turn++ & 1], 0);
}
BENCHMARK(BM_TransmitterCycle);

// The timer step over a full rack whose devices never answered: nothing
// is sent but the renewals.
static void BM_TimerStepOfFiftyDevices(benchmark::State &state)
{
    cSennheiserMediaControlInterfaceManager manager(nullptr, 50, true);
    manager.Initialise("0", "SennheiserMediaControl");
    for (int index = 0; index < 50; ++index)
        manager.AssignDevice("EM Mic Receiver,127.0.0.9," + std::to_string(41001 + index));
    // The manager's own timer thread runs beside this one; both take the
    // device-list lock for a step.
    for (auto _ : state)
        manager.TimerEvent();
}
BENCHMARK(BM_TimerStepOfFiftyDevices);
BENCHMARK_MAIN();

#include "Updater/Common/UpdateStates.h"

namespace UpdateStatesDetail
{
const char *const gNames[] = {"Unknown",
                              "Ready",
                              "Failed",
                              "Uploading",
                              "Uploaded",
                              "Downloading",
                              "Downloaded",
                              "Extracting",
                              "Extracted",
                              "Updating",
                              "Needs Reboot",
                              "Rebooting",
                              "Finished",
                              "Updated",
                              "Updating DSP",
                              "Updated DSP",
                              "Lost Comms",
                              "Last Legacy State",
                              "Waiting For FW version",
                              "Received FW version",
                              "JTN Extracting",
                              "JTN Update Failed",
                              "JTN Extracted",
                              "JTN Extracted",
                              "JTN Updating DSP"};
} // namespace UpdateStatesDetail

QString GetStateAsString(eUpdateStates state)
{
    const int value = int(state);
    constexpr int count = int(sizeof UpdateStatesDetail::gNames / sizeof UpdateStatesDetail::gNames[0]);
    if (value < 0 || value >= count)
        return QStringLiteral("Error: Unexpected / Unknown State");
    return QString::fromLatin1(UpdateStatesDetail::gNames[value]);
}

// A recording implementation of the manager's reports: each call is kept
// as one line of text, with whether the stack's lock was held.
#pragma once

#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Turns each report into one line: the kind, the device name, a text if there is one, then the
// numbers, with bools as 1 or 0. A connection report for 0123ABCD with connected true and category
// 3 reads "connection 0123ABCD 1 3". Lines and models are guarded by the class's own mutex, so a
// test can read them while another thread still reports.
class cRecordingShureReports : public cShureDeviceReports
{
public:
    // Asked at every call: is the stack's lock held by the caller?
    std::function<bool()> mLockHeld = [] { return true; };

    // Returns a copy made under the lock, so the caller's vector does not change when further
    // reports arrive.
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLines;
    }

    bool DeviceDiscovered(const QString &name, ULONG category, bool connected, bool force) override
    {
        // Add returns nothing, so the comma operator first records the line and then makes true
        // the result: each discovery is answered with true.
        return Add("discovered " + Text(name), {category, connected, force}), true;
    }
    void DeviceConnectionUpdated(const QString &name, bool connected, ULONG category) override
    {
        Add("connection " + Text(name), {connected, category});
    }
    void DeviceFullStatusUpdate(const QString &name, bool connected, tDataModel model) override
    {
        {
            // The inner block releases the mutex before Add, which locks it again; std::mutex is
            // not recursive, so keeping it here would block the thread for good. For a moment a
            // reader may therefore see the model without its line.
            std::lock_guard<std::mutex> lock(mMutex);
            mModels.push_back(model);
        }
        // The line keeps just the category of the model; its other values are checked through
        // Models().
        Add("full " + Text(name), {connected, long(model.mCategory)});
    }
    // The models of the full status reports, in order.
    std::vector<tDataModel> Models() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mModels;
    }
    void DeviceModelNameUpdated(const QString &name, ULONG category, const std::string &text) override
    {
        Add("model " + Text(name) + " " + text, {category});
    }
    void DeviceNameUpdated(const QString &name, ULONG category, const std::string &text) override
    {
        Add("name " + Text(name) + " " + text, {category});
    }
    void ChannelCountUpdated(const QString &name, ULONG category, UBYTE count) override
    {
        Add("channels " + Text(name), {category, count});
    }
    void QuadversityModeUpdated(const QString &name, ULONG category, UBYTE mode) override
    {
        Add("quadversity " + Text(name), {category, mode});
    }
    void DeviceChannelNameUpdated(const QString &name, ULONG category, const std::string &text,
                                  UBYTE channel) override
    {
        Add("channel name " + Text(name) + " " + text, {category, channel});
    }
// One per-channel reading: the name, the category, the value, the channel.
#define KV_RECORD_CHANNEL_REPORT(operation, type, text)                                                      \
    void operation(const QString &name, ULONG category, type value, UBYTE channel) override                 \
    {                                                                                                        \
        Add(text " " + Text(name), {long(category), long(value), channel});                                  \
    }
    // The casts to long make each value print as a number whatever its type, so a UBYTE does not
    // end up as a character and negative levels keep their sign. A gain of -18 on channel 2 of
    // 0123ABCD in category 3 gives "gain 0123ABCD 3 -18 2".
    KV_RECORD_CHANNEL_REPORT(DeviceBatteryBarsUpdated, UBYTE, "bars")
    KV_RECORD_CHANNEL_REPORT(DeviceRFLevelUpdated, SWORD, "rf")
    KV_RECORD_CHANNEL_REPORT(DeviceRMSAudioLevelUpdated, SLONG, "rms")
    KV_RECORD_CHANNEL_REPORT(DevicePeakAudioLevelUpdated, SLONG, "peak")
    KV_RECORD_CHANNEL_REPORT(DeviceGainUpdated, SBYTE, "gain")
    KV_RECORD_CHANNEL_REPORT(DeviceMuteUpdated, UBYTE, "mute")
    KV_RECORD_CHANNEL_REPORT(DeviceFreqUpdated, ULONG, "frequency")
    KV_RECORD_CHANNEL_REPORT(DeviceBatteryTypeUpdated, UBYTE, "battery type")
    KV_RECORD_CHANNEL_REPORT(DeviceBatteryMinsUpdated, UWORD, "battery minutes")
    KV_RECORD_CHANNEL_REPORT(DevicePowerSourceUpdated, UBYTE, "power")
#undef KV_RECORD_CHANNEL_REPORT
    void DeviceAudioSourceSet(const QString &name, sAudioSource, UBYTE channel) override
    {
        // The audio source itself is left out of the line, so a test sees the device and channel
        // of the request but not the source passed with it.
        Add("source " + Text(name), {channel});
    }
    void DeviceAllAudioSourceSet(const QString &name, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                 sAudioSource, sAudioSource, sAudioSource, sAudioSource) override
    {
        Add("all sources " + Text(name), {category, channelCount, quadversityMode});
    }
    // With no name and no numbers the line is the bare text, so tests can compare it as it stands.
    void ClearingAllUnconnectedAndMutedDevices() override { Add("clear unconnected and muted", {}); }
    void UnassigningAllUnconnectedChannels() override { Add("unassign unconnected", {}); }
    void UnassigningAllChannels() override { Add("unassign all", {}); }

private:
    static std::string Text(const QString &name) { return name.toStdString(); }
    // Puts a space before each number and appends " (unlocked)" when the caller does not hold the
    // stack's lock, so a comparison with the plain expected line also checks the locking.
    void Add(std::string line, std::initializer_list<long> numbers)
    {
        for (long n : numbers)
            line += " " + std::to_string(n);
        // Asked before the own mutex is taken, so the callback can take locks of its own without
        // nesting them inside this one.
        if (!mLockHeld())
            line += " (unlocked)";
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.push_back(line);
    }

    // Mutable because the const readers lock it too.
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    // Grows with the full status reports alone, so its indexes do not match those of mLines; a
    // test that wants the newest entries must note both sizes.
    std::vector<tDataModel> mModels;
};

// A call-back of the media control stack that only records: every report is
// stored under its own mutex and nothing calls back into the stack, as a
// real owner must behave under the stack's device-list lock.
#pragma once

#include "ConditionWait.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceBase.h"

#include <functional>
#include <string>
#include <vector>

namespace RecordingMediaControlSupport
{
struct sReport
{
    enum eKind
    {
        STATUS,
        CONNECTION,
        STATE,
        CYCLIC,
        ASSIGNED,
        TYPE_VALID,
        REMOVED,
        MANAGER,
    };
    sReport(eKind kind, std::string id) : mKind(kind), mId(std::move(id)) {}
    eKind mKind;
    std::string mId;
    bool mFlag = false;  // connected, send all, valid, removed, open
    bool mFlag2 = false; // assigned
    eSennheiserMCDeviceType mType = SENNHEISER_MC_DEVICE_TYPE_UNKNOWN;
    std::string mText;
    sSennheiserMediaControlDeviceStateData mState;
    sSennheiserMediaControlDeviceCyclicData mCyclic;
};

class cRecordingMediaControlInterface : public cSennheiserMediaControlInterfaceBase,
                                        public ConditionWaitSupport::cRecordList<sReport>
{
public:
    void HandleStatusMessageUpdate(std::string initId, std::string status) override
    {
        sReport report{sReport::STATUS, std::move(initId)};
        report.mText = std::move(status);
        Record(report);
    }
    void HandleDeviceConnectionStateUpdate(std::string initId, bool connected) override
    {
        sReport report{sReport::CONNECTION, std::move(initId)};
        report.mFlag = connected;
        Record(report);
    }
    void HandleStateDataUpdate(std::string initId, sSennheiserMediaControlDeviceStateData state, bool sendAll) override
    {
        sReport report{sReport::STATE, std::move(initId)};
        report.mState = state;
        report.mFlag = sendAll;
        Record(report);
    }
    void HandleCyclicDataUpdate(std::string initId, sSennheiserMediaControlDeviceCyclicData cyclic,
                                bool sendAll) override
    {
        sReport report{sReport::CYCLIC, std::move(initId)};
        report.mCyclic = cyclic;
        report.mFlag = sendAll;
        Record(report);
    }
    void HandleDeviceAssignedUpdate(std::string initId, eSennheiserMCDeviceType type, bool connected,
                                    bool assigned) override
    {
        sReport report{sReport::ASSIGNED, std::move(initId)};
        report.mType = type;
        report.mFlag = connected;
        report.mFlag2 = assigned;
        Record(report);
    }
    void HandleDeviceTypeValidUpdate(std::string initId, bool valid) override
    {
        sReport report{sReport::TYPE_VALID, std::move(initId)};
        report.mFlag = valid;
        Record(report);
    }
    void HandleDeviceRemovedUpdate(std::string id, bool removed) override
    {
        sReport report{sReport::REMOVED, std::move(id)};
        report.mFlag = removed;
        Record(report);
    }
    void HandleManagerConnectionStateUpdate(bool open) override
    {
        sReport report{sReport::MANAGER, std::string()};
        report.mFlag = open;
        Record(report);
    }

    std::vector<sReport> Reports() const { return All(); }
    std::vector<sReport> ReportsOf(sReport::eKind kind) const
    {
        std::vector<sReport> found;
        for (const sReport &report : Reports())
            if (report.mKind == kind)
                found.push_back(report);
        return found;
    }
    // Waits for a report of `kind` that `matches`.
    bool WaitFor(sReport::eKind kind, const std::function<bool(const sReport &)> &matches)
    {
        return WaitUntil([&] {
            for (const sReport &report : ReportsOf(kind))
                if (matches(report))
                    return true;
            return false;
        });
    }
};
} // namespace RecordingMediaControlSupport

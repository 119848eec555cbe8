// The surface's "Copy Paste Reset Switch Interpreter": turns the Copy,
// Paste and Reset switches and the strips' keys into requests for the
// "Copy Paste Reset Manager". While one switch is held its task is pending
// (and told to the listeners of 0x1018); a strip's select key then asks
// for that task on the channel (target 1), its mix key on the channel's mix
// assignments (target 2), and a target clicked on the touch screen
// (0x101A) on that target. A second switch pressed while one is held is
// ignored, and so is its release.
//
// Dispatch thread only (create and delete under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <string>
#include <vector>

class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char *SWITCH_MANAGER = SurfaceObjectNames::SWITCH_MANAGER;
    static constexpr const char *BANK_SWITCHER_MANAGER = BankSwitcherProtocol::OBJECT_NAME;

    // `bankSwitchers`: the names of the surface's bank switchers, whose
    // select and mix keys are linked.
    explicit cCopyPasteResetSwitchInterpreter(std::vector<std::string> bankSwitchers);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links to the manager, from the switch manager, the bank
    // switchers and the bank switcher manager.
    void CreateAssignments();

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask; }
    sChannelStripKey GetSelectedChannel() const { return mSelectedChannel; }

private:
    void CopyPasteResetSwitchMessage(const cJTNetMessage &message, eCopyPasteResetTask task);
    void TargetSwitchMessage(const cJTNetMessage &message, eCopyPasteResetTarget target);
    void CustomTaskRequestMessage(const cJTNetMessage &message);
    void SelectedChannelMessage(const cJTNetMessage &message);
    void SendTaskPending(eCopyPasteResetTask task);
    void SendCopyPasteResetCommand(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                   const sChannelStripKey &key);

    std::vector<std::string> mBankSwitchers;
    eCopyPasteResetTask mPendingTask = CPR_TASK_NONE;
    sChannelStripKey mSelectedChannel = UNUSED_CHANNEL_KEY;
};

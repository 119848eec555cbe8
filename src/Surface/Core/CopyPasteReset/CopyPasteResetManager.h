// The surface's "Copy Paste Reset Manager": copies the settings of a
// channel (or of one part of it, a target) into memory, pastes them onto
// another channel and resets a target to its defaults, without knowing any
// processing block's format. Every kind of data is held by one net object
// (cCopyPasteResetHelpers names it); a copy asks each object for its status
// and keeps the replies, a paste sends the kept statuses to the
// destination's objects, a reset tells each object to return to defaults.
//
// Requests arrive on 0x1000 to 0x1002 (target, strip type, number); the
// work is a list of commands run one at a time through a small state
// machine (find the object by name, then send or wait for its reply); the
// results go to the listeners of 0x1003 (task complete) and 0x1004 (cannot
// do). Pastes and resets leave out what the current user may not change.
//
// Dispatch thread only (create and delete under the dispatch lock).
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class cCopyPasteResetManager : public cSeekObject
{
public:
    enum eCommandType : SLONG
    {
        COMMAND_GET_STATUS = 0,
        COMMAND_SET_STATUS = 1,
        COMMAND_RESET_STATUS = 2,
        COMMAND_BEGIN_COPY = 3,
        COMMAND_END_COPY = 4,
        COMMAND_COPY_COMPLETE = 5,
        COMMAND_PASTE_COMPLETE = 6,
        COMMAND_RESET_COMPLETE = 7
    };
    enum eState : SLONG
    {
        STATE_IDLE = 0,
        STATE_FIND_FOR_GET = 1,
        STATE_WAIT_FOR_STATUS = 2,
        STATE_FIND_FOR_SET = 3,
        STATE_FIND_FOR_RESET = 4,
        STATE_BEGIN_COPY = 5,
        STATE_END_COPY = 6
    };
    enum eEvent : SLONG
    {
        EVENT_SUCCESS = 0,
        EVENT_FAILURE = 1
    };

    struct sCommand
    {
        eCommandType mType = COMMAND_GET_STATUS;
        eCopyPasteResetTarget mTarget = CPR_TARGET_NONE;
        eCopyPasteResetDataType mDataType = CPR_DATA_NONE;
        sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
        std::string mObjectName; // empty for commands without an object
    };
    struct sStoredStatus
    {
        UBYTE mFirstByte = 0;
        std::vector<UBYTE> mData;
        bool mHasData = false;
    };
    using tDataTypeList = std::vector<eCopyPasteResetDataType>;
    // Whether the current user holds a permission area.
    using tPermissionQuery = std::function<bool(int permissionArea)>;
    // Whether the last scene store can be undone.
    using tUndoQuery = std::function<bool()>;

    cCopyPasteResetManager(tPermissionQuery permission, tUndoQuery undoAvailable);
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    static tDataTypeList GetDataTypesForTarget(eCopyPasteResetTarget target, const sChannelStripKey &key);
    static bool IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, const sChannelStripKey &key,
                                           eCopyPasteResetTask task, bool undoAvailable);
    tDataTypeList GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target, const sChannelStripKey &key) const;
    tDataTypeList GetPasteableDataTypes(eCopyPasteResetTarget target, const sChannelStripKey &key) const;
    void RemoveUnpermittedDataTypesFromList(tDataTypeList &list, const sChannelStripKey &key) const;
    sChannelStripKey AdjustChannel(const sChannelStripKey &key) const;

    // A new input or mixer configuration: every command, the copy and the
    // stored statuses go; back to idle.
    void ResetStateMachine();
    void NewInputConfiguration() { ResetStateMachine(); }
    void NewMixerConfiguration() { ResetStateMachine(); }

    eState GetState() const { return mState; }
    size_t GetNumberOfCommands() const { return mCommands.size(); }
    eCopyPasteResetTarget GetCopiedTarget() const { return mCopiedTarget; }
    const sStoredStatus &GetStoredStatus(eCopyPasteResetDataType type) const { return mStored[size_t(type)]; }

private:
    void CopyMessage(const cJTNetMessage &message);
    void PasteMessage(const cJTNetMessage &message);
    void ResetMessage(const cJTNetMessage &message);
    bool GetCPRMessageDetails(const cJTNetMessage &message, eCopyPasteResetTarget &target, sChannelStripKey &key);

    void AddCommandsForTarget(const tDataTypeList &types, const sChannelStripKey &key, eCopyPasteResetTarget target,
                              eCommandType type, bool bothSides);
    void AddCommand(eCommandType type, eCopyPasteResetTarget target, const sChannelStripKey &key);
    void StartProcessingCommands();
    void ProcessCommand();
    void ProcessNextCommand();
    void ProcessEvent(eEvent event, const cJTNetMessage *message);

    void SendGetStatus(const sCommand &command);
    void StoreStatus(const sCommand &command, const cJTNetMessage *message);
    void SendSetStatus(const sCommand &command);
    void SendResetStatus(const sCommand &command);
    void SendToFoundObject(UWORD method, const std::vector<UBYTE> &payload);
    void SendStatusMessage(eCopyPasteResetStatus status, eCopyPasteResetTarget target);
    void SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                   const sChannelStripKey &key);
    void ClearStoredStatuses();

    tPermissionQuery mPermission;
    tUndoQuery mUndoAvailable;
    eState mState = STATE_IDLE;
    std::deque<sCommand> mCommands;
    eCopyPasteResetTarget mCopiedTarget = CPR_TARGET_NONE;
    sChannelStripKey mCopiedChannel = UNUSED_CHANNEL_KEY;
    tDataTypeList mCopiedDataTypes;
    sStoredStatus mStored[CPR_DATA_TYPE_COUNT];
    UWORD mFoundConnection = 0xFFFF;
    UWORD mFoundHandle = 0xFFFF;
    cJTNetMessage mOutgoing;
};

// The user interface's side of copy, paste and reset of channel settings,
// "UI Copy Paste Reset Status". The surface's switch interpreter reports
// the pending task and its copy/paste/reset manager the results; this
// object turns them into status texts and notification popups, colours and
// labels every highlight overlay on the screens (widgets and QML items),
// and turns a press on a highlighted target into a command for the
// surface's manager, sent on the next action tick.
//
// Threads: messages and ticks on the dispatch thread; presses on the GUI
// thread. The command queue is the only state both write, under its own
// mutex that the tick only tries. The pending task, the most recently
// copied target and the popup suppression are written on the dispatch
// thread and read on the GUI thread, so they are atomic. Every signal goes
// out on this object's own thread, the GUI thread: what the dispatch thread
// reports is handed over to it and given there. The highlights are made and
// closed on the GUI thread, so each hears a report by a direct call, and
// none is closed while a report to it is half made on another thread (Qt
// then loses a hold on the connection's slot, which is never freed).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

class cNotificationPopupProxy;

// One command for the surface's copy/paste/reset manager.
struct sUICopyPasteResetCommand
{
    eCopyPasteResetTask mTask = CPR_TASK_NONE;
    eCopyPasteResetTarget mTarget = CPR_TARGET_NONE;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
};

class cUICopyPasteResetManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char OBJECT_NAME[] = "UI Copy Paste Reset Status";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    // In: the manager's refusals, the interpreter's pending task and the
    // manager's completions.
    static constexpr UWORD PARAM_STATUS = 0x1000;
    static constexpr UWORD PARAM_PENDING_TASK = 0x1001;
    static constexpr UWORD PARAM_COMMAND_COMPLETED = 0x1002;
    // Out: 0x1002 + task (copy, paste, reset).
    static constexpr UWORD PARAM_COPY_COMMAND = 0x1003;
    static constexpr UWORD PARAM_PASTE_COMMAND = 0x1004;
    static constexpr UWORD PARAM_RESET_COMMAND = 0x1005;
    static constexpr int STATUS_LENGTH = 2;
    static constexpr int PENDING_TASK_LENGTH = 1;
    static constexpr int COMMAND_COMPLETED_LENGTH = 4;
    static constexpr int COMMAND_LENGTH = 3;

    // Where the popups go: the UI manager holder's proxy, which it makes
    // after this object. None (or a null answer) shows no popups.
    using tPopupSource = std::function<cNotificationPopupProxy *()>;

    // Under the dispatch lock. Links to the surface's switch interpreter
    // and copy/paste/reset manager named with `surfacePrefix`.
    explicit cUICopyPasteResetManager(const char *name = OBJECT_NAME, const std::string &surfacePrefix = std::string(),
                                      tPopupSource popups = tPopupSource());
    ~cUICopyPasteResetManager() override;

    // Any thread.
    eCopyPasteResetTask GetPendingTask() const { return eCopyPasteResetTask(mPendingTask.load()); }
    eCopyPasteResetTarget GetMostRecentCopiedTarget() const { return eCopyPasteResetTarget(mMostRecentCopied.load()); }
    bool AreStatusPopupsSuppressed() const { return mSuppressStatusPopups.load(); }

    // GUI thread. Connects an overlay (a cCPRHighlightWidget, or anything
    // with its slots and MousePressed signal, which the build checks), then
    // hides it with no task pending or shows every overlay the pending task.
    template <class tOverlay>
    void ConnectCPRHighlightWidget(tOverlay *widget)
    {
        if (widget == nullptr)
            return;
        using M = cUICopyPasteResetManager;
        connect(this, &M::UpdateWidgetColour, widget, &tOverlay::UpdateColour);
        connect(this, &M::UpdateWidgetIcon, widget, &tOverlay::UpdateIcon);
        connect(this, &M::UpdateWidgetText, widget, &tOverlay::UpdateText);
        connect(this, &M::CPRHighlightWidgetsVisible, widget, &tOverlay::SetVisible);
        connect(this, &M::MostRecentCopiedTarget, widget, &tOverlay::SetVisibleIfMatchingTarget);
        connect(this, &M::CurrentActiveTarget, widget, &tOverlay::HighlightIfMatchingTargetAndChannel);
        connect(widget, &tOverlay::MousePressed, this, &M::TargetClicked);
        if (GetPendingTask() == CPR_TASK_NONE)
            widget->SetVisible(false, CPR_TASK_NONE);
        else
            UpdateHighlights();
    }
    // The same for a QML highlight's back end (a cTargetHighlightBackEnd),
    // which also hears of every pending task change.
    template <class tBackEnd>
    void ConnectTargetHighlightBackEnd(tBackEnd *backEnd)
    {
        if (backEnd == nullptr)
            return;
        using M = cUICopyPasteResetManager;
        connect(this, &M::UpdateWidgetColour, backEnd, &tBackEnd::SetColour);
        connect(this, &M::UpdateWidgetIcon, backEnd, &tBackEnd::SetIconStyle);
        connect(this, &M::UpdateWidgetText, backEnd, &tBackEnd::SetText);
        connect(this, &M::CPRHighlightWidgetsVisible, backEnd, &tBackEnd::SetVisible);
        connect(this, &M::MostRecentCopiedTarget, backEnd, &tBackEnd::SetVisibleIfMatchingTarget);
        connect(this, &M::CurrentActiveTarget, backEnd, &tBackEnd::HighlightIfMatchingTargetAndChannel);
        connect(backEnd, &tBackEnd::MousePressed, this, &M::TargetClicked);
        connect(this, &M::TaskPendingChanged, backEnd, &tBackEnd::TaskPendingChanged);
        const eCopyPasteResetTask task = GetPendingTask();
        if (task == CPR_TASK_NONE)
        {
            backEnd->SetVisible(false);
            return;
        }
        // A back end made while a task is pending shows it at once.
        backEnd->TaskPendingChanged(task);
        UpdateHighlights();
    }

    // Any thread: queues a command for the next tick; a task outside 1-3
    // is traced and dropped.
    void PerformCommand(const sUICopyPasteResetCommand &command);
    // Any thread: sends a command at once (under the dispatch lock) and
    // signals its target and channel as the active one.
    void SendCommand(const sUICopyPasteResetCommand &command);

    // The user-visible names; empty, traced where said, for anything else.
    static QString GetTargetName(eCopyPasteResetTarget target); // traced outside 1-42
    static QString GetTaskNamePresent(eCopyPasteResetTask task);
    static QString GetTaskNamePast(eCopyPasteResetTask task);
    // 0x1002 + task for tasks 1-3; otherwise traced, 0.
    static UWORD GetMethodFromTask(eCopyPasteResetTask task);
    // The overlay colour of a task (alpha 200); transparent for no task.
    static QColor GetOverlayColour(eCopyPasteResetTask task);

    // Dispatch thread (or under the dispatch lock).
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    // The handling of the pending-task message.
    void PendingTaskChanged(UBYTE task);

signals:
    void StatusStringChanged(QString Status);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString GraphicsFactoryIconString);
    void UpdateWidgetText(QString Text);
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask PendingTask);

public slots:
    // GUI thread: a press on a highlighted target; nothing without a
    // pending task.
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    void CreateAssignments(const std::string &surfacePrefix);
    // Emits the visibility (or the copied target, when pasting), colour,
    // icon and text of the pending task.
    void UpdateHighlights();
    void UpdateStatusString(UBYTE status, UBYTE target);
    void CommandCompleted(const cJTNetMessage &message);
    void ShowPopup(const QString &text, const sNotificationLookAndFeel &look);
    void HideMomentaryPopup();
    cNotificationPopupProxy *Popups() const;

    tPopupSource mPopups;
    std::atomic<int> mPendingTask{CPR_TASK_NONE};
    std::atomic<int> mMostRecentCopied{CPR_TARGET_NONE};
    std::atomic<bool> mSuppressStatusPopups{false};
    QMutex mQueueMutex;
    QList<sUICopyPasteResetCommand> mQueue; // under mQueueMutex
    std::atomic<bool> mCommandsWaiting{false};
    // Per task 1-3: the task's colour, opaque, no icon.
    sNotificationLookAndFeel mTaskLooks[3];
};

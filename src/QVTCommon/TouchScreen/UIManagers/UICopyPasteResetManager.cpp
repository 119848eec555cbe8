/*
 * Runs copy, paste and reset from the touch screen. A pending-task message sets the state that
 * TargetClicked reads; a click then queues a command, which ActionTick later publishes. Refusals
 * and completions come back through EntrypointMessage and become status text and popups, except
 * after the pending task has gone back to none. This object's own signals go out through
 * OnObjectThread with copied values, while the pending task, the last copied target and the two
 * flags are atomics, so the message and command paths can share them.
 */
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include "Common/Qt/OnObjectThread.h"
#include "Constants/Colours.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QMutexLocker>

namespace UICopyPasteResetManagerDetail
{
// Must equal the literal in the QT_TRANSLATE_NOOP marks: the marks only tag text for extraction,
// and the lookup at run time goes by this string.
constexpr char CONTEXT[] = "Copy/Paste/Reset";

// The names of targets 1-42, in order.
constexpr const char *TARGET_NAMES[] = {
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Channel"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Mix Assignments"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Ip Direct Out"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Preamp and Trim"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Preamp"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Trim"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Stereo Image"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Preamp Model"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Filter"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "High Pass Filter"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Low Pass Filter"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Gate"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Gate SCF"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "PEQ"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "PEQ LF Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "PEQ LM Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "PEQ HM Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "PEQ HF Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Compressor"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "FX PEQ"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "FX PEQ LF Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "FX PEQ LM Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "FX PEQ HM Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "FX PEQ HF Gain"),
    QT_TRANSLATE_NOOP("Reset", "Metering Ballistics"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Dynamics"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Dynamics"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "AMM Priority"),
    "", // the undo of a scene store has no name
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 1 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 2 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 3 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 4 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 5 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 6 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 7 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 8 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 9 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 10 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 11 Gain"),
    QT_TRANSLATE_NOOP("Copy/Paste/Reset", "NEQ Band 12 Gain"),
};
// Target numbers index this table directly, so a name inserted in the middle would shift all later
// ones. The assertion below catches a wrong count, not a wrong order.
constexpr int NUMBER_OF_TARGETS = int(sizeof(TARGET_NAMES) / sizeof(TARGET_NAMES[0]));
static_assert(NUMBER_OF_TARGETS == 42, "one name per target");

// Per task 1-3: overlay colour, overlay icon and overlay text (plain). The
// notification shows the overlay colour opaque.
struct sTaskLook
{
    // The address of a colour defined elsewhere, which lets the table be constexpr; the colour
    // itself is read only when a look is used.
    const QColor *mColour;
    const char *mIcon;
    const char *mText;
};
constexpr sTaskLook TASK_LOOKS[] = {
    {&COPY_HIGHLIGHT_COLOUR, "COPY_INDICATOR_ICON", "Copy"},
    {&PASTE_HIGHLIGHT_COLOUR, "PASTE_INDICATOR_ICON", "Paste"},
    {&RESET_HIGHLIGHT_COLOUR, "RESET_INDICATOR_ICON", "Reset"},
};

// The tasks run without a gap from copy to reset, so this test also guards the task - 1 index into
// the three-entry tables.
bool IsTask(int task)
{
    return task >= CPR_TASK_COPY && task <= CPR_TASK_RESET;
}
} // namespace UICopyPasteResetManagerDetail

cUICopyPasteResetManager::cUICopyPasteResetManager(const char *name, const std::string &surfacePrefix,
                                                   tPopupSource popups)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mPopups(std::move(popups))
{
    using namespace UICopyPasteResetManagerDetail;
    // Registered by name so that Qt can copy these types when a signal that carries them crosses
    // threads through a queued connection.
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    for (int task = 0; task < 3; ++task)
    {
        sNotificationLookAndFeel &look = mTaskLooks[task];
        // Tasks 1 to 3 sit at index 0 to 2, so index 1 gets notification type 2; CommandCompleted
        // reads the table back with task - 1.
        look.mTask = eNotificationTaskType(task + 1);
        // Going through rgb() discards the alpha: a highlight colour with alpha 128 becomes 255
        // here, while GetOverlayColour returns it with its transparency.
        look.mColour = QColor(TASK_LOOKS[task].mColour->rgb());
    }
    CreateAssignments(surfacePrefix);
}

cUICopyPasteResetManager::~cUICopyPasteResetManager() = default;

void cUICopyPasteResetManager::CreateAssignments(const std::string &surfacePrefix)
{
    namespace P = CopyPasteResetProtocol;
    // Taken from GetName() and not from a constant, so an object constructed under another name is
    // linked under that name.
    const std::string self = GetName();
    const std::string interpreter = surfacePrefix + P::SWITCH_INTERPRETER_NAME;
    const std::string manager = surfacePrefix + P::MANAGER_NAME;
    RequestParameterLink(interpreter, P::P_TASK_PENDING, self, PARAM_PENDING_TASK, true, false);
    RequestParameterLink(manager, P::P_CANNOT_DO, self, PARAM_STATUS, true, false);
    RequestParameterLink(manager, P::P_TASK_COMPLETE, self, PARAM_COMMAND_COMPLETED, true, false);
    // The direction turns round here: this object's command parameters are the source, so what
    // SendCommand publishes reaches the manager.
    RequestParameterLink(self, PARAM_COPY_COMMAND, manager, P::P_COPY_REQUEST, false, false);
    RequestParameterLink(self, PARAM_PASTE_COMMAND, manager, P::P_PASTE_REQUEST, false, false);
    RequestParameterLink(self, PARAM_RESET_COMMAND, manager, P::P_RESET_REQUEST, false, false);
}

// ---- names

QString cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget target)
{
    using namespace UICopyPasteResetManagerDetail;
    // Targets count from 1, so 0 is refused like anything above 42; this guards the index at the
    // end.
    if (target < 1 || target > NUMBER_OF_TARGETS)
    {
        ERR_TRACE("Unknown target %d", int(target));
        return QString();
    }
    if (target == CPR_TARGET_SCENE_STORE_UNDO)
        return QString();
    // "Metering Ballistics" is marked under the context "Reset"; looked up under CONTEXT it would
    // miss its translation and come out as the source text.
    const char *context = target == CPR_TARGET_METERING_BALLISTICS ? "Reset" : CONTEXT;
    // Target 12, for example, reads entry 11, "Gate".
    return QCoreApplication::translate(context, TARGET_NAMES[target - 1]);
}

QString cUICopyPasteResetManager::GetTaskNamePresent(eCopyPasteResetTask task)
{
    using namespace UICopyPasteResetManagerDetail;
    static const char *const NAMES[] = {QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Copy"),
                                        QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Paste"),
                                        QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Reset")};
    // The check guards the index. No task or an unknown one gives an empty string, which
    // PendingTaskChanged takes as nothing to show.
    return IsTask(task) ? QCoreApplication::translate(CONTEXT, NAMES[task - 1]) : QString();
}

QString cUICopyPasteResetManager::GetTaskNamePast(eCopyPasteResetTask task)
{
    using namespace UICopyPasteResetManagerDetail;
    static const char *const NAMES[] = {QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Copied"),
                                        QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Pasted"),
                                        QT_TRANSLATE_NOOP("Copy/Paste/Reset", "Reset")};
    return IsTask(task) ? QCoreApplication::translate(CONTEXT, NAMES[task - 1]) : QString();
}

UWORD cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask task)
{
    // The sum below needs the three command parameters to be consecutive and in task order: paste,
    // one above copy, gives PARAM_COPY_COMMAND + 1. The 0 returned for an invalid task makes
    // SendCommand send nothing.
    if (!UICopyPasteResetManagerDetail::IsTask(task))
    {
        ERR_TRACE("%d is not a valid task", int(task));
        return 0;
    }
    // This object's own command parameters, one per task from copy on.
    return UWORD(PARAM_COPY_COMMAND + task - CPR_TASK_COPY);
}

QColor cUICopyPasteResetManager::GetOverlayColour(eCopyPasteResetTask task)
{
    using namespace UICopyPasteResetManagerDetail;
    // Fully transparent, so UpdateHighlights can clear the overlay colour by sending the colour of
    // no task.
    if (!IsTask(task))
        return QColor(0, 0, 0, 0);
    return *TASK_LOOKS[task - 1].mColour;
}

// ---- popups

cNotificationPopupProxy *cUICopyPasteResetManager::Popups() const
{
    // Asked for on each use and not kept, so the proxy may appear or change after construction. An
    // empty source and a null result both mean that no popup is shown.
    return mPopups ? mPopups() : nullptr;
}

void cUICopyPasteResetManager::ShowPopup(const QString &text, const sNotificationLookAndFeel &look)
{
    // This signal belongs to the proxy and is emitted on the calling thread, unlike this object's
    // own signals, which go through OnObjectThread.
    if (cNotificationPopupProxy *popups = Popups())
        emit popups->ShowMessageSignal(text, cNotificationPopupProxy::MOMENTARY_PRIORITY, look);
}

void cUICopyPasteResetManager::HideMomentaryPopup()
{
    if (cNotificationPopupProxy *popups = Popups())
        emit popups->HideMessageSignal(cNotificationPopupProxy::MOMENTARY_PRIORITY, false);
}

// ---- messages

void cUICopyPasteResetManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PARAM_STATUS:
        // The handlers read the buffer at fixed positions without a check of their own, so the
        // length has to be tested before each call.
        if (ControlMessageHasLength(*this, message, STATUS_LENGTH))
            UpdateStatusString(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        return;
    case PARAM_PENDING_TASK:
        if (ControlMessageHasLength(*this, message, PENDING_TASK_LENGTH))
            PendingTaskChanged(message.GetDataBufferUBYTE(0));
        return;
    case PARAM_COMMAND_COMPLETED:
        if (ControlMessageHasLength(*this, message, COMMAND_COMPLETED_LENGTH))
            CommandCompleted(message);
        return;
    case PARAM_COPY_COMMAND:
    case PARAM_PASTE_COMMAND:
    case PARAM_RESET_COMMAND:
        return; // this object's own outgoing parameters
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUICopyPasteResetManager::PendingTaskChanged(UBYTE task)
{
    const auto received = eCopyPasteResetTask(task);
    // exchange stores the new task and returns the old one in a single step. A repeated task emits
    // no TaskPendingChanged, but its text, popup and highlights are still refreshed below.
    const bool changed = mPendingTask.exchange(received) != received;
    const QString name = GetTaskNamePresent(received);
    // Copy gives "Copy..." when untranslated; no task gives an empty text, which clears the status
    // string and hides the popup.
    const QString text = name.isEmpty() ? QString() : tr("%1...", "%1: Task").arg(name);
    OnObjectThread(this, [this, changed, received, text] {
        if (changed)
            emit TaskPendingChanged(received);
        emit StatusStringChanged(text);
    });
    if (!text.isEmpty() && received != CPR_TASK_NONE)
        ShowPopup(text, sNotificationLookAndFeel());
    else
        HideMomentaryPopup();
    // With no task pending, later refusals and completions change neither status text nor popup
    // until a task is pending again.
    mSuppressStatusPopups.store(received == CPR_TASK_NONE);
    UpdateHighlights();
}

void cUICopyPasteResetManager::UpdateHighlights()
{
    using namespace UICopyPasteResetManagerDetail;
    const auto task = GetPendingTask();
    // No task passes because it has to clear the overlays. An unknown value must stop here, before
    // it could index TASK_LOOKS out of range.
    if (task != CPR_TASK_NONE && !IsTask(task))
    {
        ERR_TRACE("Unknown eCopyPasteResetTask!");
        return;
    }
    // The state as it is now, given as it was even where it is given later.
    const eCopyPasteResetTarget copied = GetMostRecentCopiedTarget();
    OnObjectThread(this, [this, task, copied] {
        switch (task)
        {
        case CPR_TASK_NONE:
            emit CPRHighlightWidgetsVisible(false, CPR_TASK_NONE);
            emit UpdateWidgetColour(GetOverlayColour(CPR_TASK_NONE));
            emit UpdateWidgetIcon(QString());
            emit UpdateWidgetText(QString());
            // Returns instead of breaking, because the lines after the switch index TASK_LOOKS,
            // which has no entry for this task.
            return;
        case CPR_TASK_PASTE:
            // Only the overlays of the copied target show.
            emit MostRecentCopiedTarget(copied);
            break;
        // Copy and reset come here; they highlight whatever can be clicked, while paste depends on
        // what was copied.
        default:
            emit CPRHighlightWidgetsVisible(true, task);
            break;
        }
        emit UpdateWidgetColour(GetOverlayColour(task));
        emit UpdateWidgetIcon(QString::fromLatin1(TASK_LOOKS[task - 1].mIcon));
        emit UpdateWidgetText(QString::fromLatin1(TASK_LOOKS[task - 1].mText));
    });
}

void cUICopyPasteResetManager::UpdateStatusString(UBYTE status, UBYTE target)
{
    using UICopyPasteResetManagerDetail::CONTEXT;
    // Stays empty for a status not listed below, and an empty text is not shown.
    QString text;
    switch (status)
    {
    case CPR_STATUS_COPY_REFUSED:
        text = tr("Cannot copy this!");
        break;
    case CPR_STATUS_PASTE_REFUSED:
        text = QCoreApplication::translate(CONTEXT, "Cannot paste here!");
        break;
    case CPR_STATUS_RESET_REFUSED:
        // The undo of a scene store is refused as a reset with its own target, so the target
        // decides between the two texts.
        text = target == CPR_TARGET_SCENE_STORE_UNDO
                   ? QCoreApplication::translate(CONTEXT, "Cannot undo Store Scene\n(scene locked / role changed)")
                   : QCoreApplication::translate(CONTEXT, "Cannot reset this!");
        break;
    default:
        break;
    }
    // A refusal that arrives after the task has ended is dropped here, both as status text and as
    // popup.
    if (text.isEmpty() || mSuppressStatusPopups.load())
        return;
    OnObjectThread(this, [this, text] { emit StatusStringChanged(text); });
    ShowPopup(text, sNotificationLookAndFeel());
}

void cUICopyPasteResetManager::CommandCompleted(const cJTNetMessage &message)
{
    // Bytes 1, 20, 3, 7 mean a copy of target 20, "Compressor", on strip type 3, number 7; the
    // text is then "Copied Compressor".
    const auto task = eCopyPasteResetTask(message.GetDataBufferUBYTE(0));
    const auto target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(1));
    const sChannelStripKey channel{eChannelStripType(message.GetDataBufferUBYTE(2)), message.GetDataBufferUBYTE(3)};
    if (!mSuppressStatusPopups.load())
    {
        const QString text = tr("%1 %2", "%1: Task %2: Target").arg(GetTaskNamePast(task), GetTargetName(target));
        OnObjectThread(this, [this, text] { emit StatusStringChanged(text); });
        // An unknown task still changes the status string, but it has no entry in mTaskLooks, so
        // the popup is left out.
        if (UICopyPasteResetManagerDetail::IsTask(task))
            ShowPopup(text, mTaskLooks[task - 1]);
    }
    // Set on completion and not on the click, so a refused copy leaves the earlier target in place
    // for the paste highlights. It is kept even while popups are suppressed.
    if (task == CPR_TASK_COPY)
        mMostRecentCopied.store(target);
    OnObjectThread(this, [this, target, channel] { emit CurrentActiveTarget(target, channel); });
}

// ---- commands

void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    // Read once, so the check and the command use the same task even if a message changes it in
    // between.
    const auto task = GetPendingTask();
    if (task == CPR_TASK_NONE)
        return;
    PerformCommand(sUICopyPasteResetCommand{task, Target, Channel});
}

void cUICopyPasteResetManager::PerformCommand(const sUICopyPasteResetCommand &command)
{
    // Checked before queueing, so the queue holds only tasks that GetMethodFromTask can turn into
    // a parameter.
    if (!UICopyPasteResetManagerDetail::IsTask(command.mTask))
    {
        ERR_TRACE("%d is not a valid task", int(command.mTask));
        return;
    }
    QMutexLocker lock(&mQueueMutex);
    mQueue.append(command);
    // Set while the lock is held. ActionTick clears the flag under the same lock, so a command
    // cannot be left in the queue with the flag down.
    mCommandsWaiting.store(true);
}

void cUICopyPasteResetManager::ActionTick()
{
    // Lets an idle tick leave without touching the mutex.
    if (!mCommandsWaiting.load())
        return;
    // A press in progress holds the queue: the next tick sends.
    if (!mQueueMutex.tryLock())
        return;
    // Sends everything queued in this one tick, in the order of the clicks. The mutex stays held
    // throughout, so a click on another thread waits until the queue is empty.
    while (!mQueue.isEmpty())
        SendCommand(mQueue.takeFirst());
    mCommandsWaiting.store(false);
    mQueueMutex.unlock();
}

void cUICopyPasteResetManager::SendCommand(const sUICopyPasteResetCommand &command)
{
    const UWORD method = GetMethodFromTask(command.mTask);
    if (method == 0)
        return;
    {
        cSyscallPollLocker lock;
        cJTNetMessage payload(COMMAND_LENGTH);
        payload.SetLength(COMMAND_LENGTH);
        // The payload is target, strip type, strip number; the task is told by the parameter
        // alone. Target 20 on type 0, number 4 goes out as 20, 0, 4.
        payload.SetDataBufferUBYTE(UBYTE(command.mTarget), 0);
        payload.SetDataBufferUBYTE(UBYTE(command.mChannel.mChannelStripType), 1);
        payload.SetDataBufferUBYTE(command.mChannel.mChannelStripNumber, 2);
        Publish(method, payload);
    }
    // Emitted at sending, without waiting for an answer; CommandCompleted emits the same signal
    // again with the target and strip reported back.
    OnObjectThread(this, [this, command] { emit CurrentActiveTarget(command.mTarget, command.mChannel); });
}

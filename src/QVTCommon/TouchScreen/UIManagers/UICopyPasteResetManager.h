// The user interface's copy, paste and reset manager as the highlights see
// it: it tells every highlight the pending task, its colour, icon and text
// and which highlights show, and takes the target and channel of a touched
// highlight. GUI thread.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QString>

class cUICopyPasteResetManager : public QObject
{
    Q_OBJECT
public:
    explicit cUICopyPasteResetManager(QObject *parent = nullptr);

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask; }
    // Announces a new task: first which highlights show (copy and reset:
    // all; paste: the most recently copied target; none: none), then the
    // task's colour, icon and text.
    void SetPendingTask(eCopyPasteResetTask task, const QColor &colour);
    void SetMostRecentCopiedTarget(eCopyPasteResetTarget target) { mMostRecentCopied = target; }

    // Connects a QML highlight back end (any object with the back end's
    // slots and MousePressed signal); hides it when no task is pending.
    void ConnectTargetHighlightBackEnd(QObject *backEnd);

    // The command that a touch asked for; an observer may act on it.
    eCopyPasteResetTarget GetLastClickedTarget() const { return mLastClickedTarget; }

signals:
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString Icon);
    void UpdateWidgetText(QString Text);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask Task);
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    void TargetCommand(eCopyPasteResetTask Task, eCopyPasteResetTarget Target, sChannelStripKey Channel);

public slots:
    // Nothing without a pending task.
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    eCopyPasteResetTask mPendingTask = CPR_TASK_NONE;
    eCopyPasteResetTarget mMostRecentCopied = CPR_TARGET_NONE;
    eCopyPasteResetTarget mLastClickedTarget = CPR_TARGET_NONE;
};

#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include <QMetaObject>
#include <QMetaType>

cUICopyPasteResetManager::cUICopyPasteResetManager(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}

void cUICopyPasteResetManager::SetPendingTask(eCopyPasteResetTask task, const QColor &colour)
{
    mPendingTask = task;
    emit TaskPendingChanged(task);
    switch (task)
    {
    case CPR_TASK_COPY:
    case CPR_TASK_RESET:
        emit CPRHighlightWidgetsVisible(true, task);
        break;
    case CPR_TASK_PASTE:
        emit MostRecentCopiedTarget(mMostRecentCopied);
        break;
    default:
        emit CPRHighlightWidgetsVisible(false, task);
        break;
    }
    static const char *const icons[] = {"", "COPY_INDICATOR_ICON", "PASTE_INDICATOR_ICON", "RESET_INDICATOR_ICON"};
    static const char *const texts[] = {"", "Copy", "Paste", "Reset"};
    const int slot = task >= CPR_TASK_COPY && task <= CPR_TASK_RESET ? static_cast<int>(task) : 0;
    emit UpdateWidgetColour(colour);
    emit UpdateWidgetIcon(QString::fromLatin1(icons[slot]));
    emit UpdateWidgetText(tr(texts[slot]));
}

void cUICopyPasteResetManager::ConnectTargetHighlightBackEnd(QObject *backEnd)
{
    if (backEnd == nullptr)
        return;
    connect(this, SIGNAL(UpdateWidgetColour(QColor)), backEnd, SLOT(SetColour(QColor)));
    connect(this, SIGNAL(UpdateWidgetIcon(QString)), backEnd, SLOT(SetIconStyle(QString)));
    connect(this, SIGNAL(UpdateWidgetText(QString)), backEnd, SLOT(SetText(QString)));
    connect(this, SIGNAL(CPRHighlightWidgetsVisible(bool, eCopyPasteResetTask)), backEnd, SLOT(SetVisible(bool)));
    connect(this, SIGNAL(MostRecentCopiedTarget(eCopyPasteResetTarget)), backEnd,
            SLOT(SetVisibleIfMatchingTarget(eCopyPasteResetTarget)));
    connect(this, SIGNAL(CurrentActiveTarget(eCopyPasteResetTarget, sChannelStripKey)), backEnd,
            SLOT(HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget, sChannelStripKey)));
    connect(backEnd, SIGNAL(MousePressed(eCopyPasteResetTarget, sChannelStripKey)), this,
            SLOT(TargetClicked(eCopyPasteResetTarget, sChannelStripKey)));
    connect(this, SIGNAL(TaskPendingChanged(eCopyPasteResetTask)), backEnd,
            SLOT(TaskPendingChanged(eCopyPasteResetTask)));
    if (mPendingTask == CPR_TASK_NONE)
        QMetaObject::invokeMethod(backEnd, "SetVisible", Qt::DirectConnection, Q_ARG(bool, false));
}

void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget target, sChannelStripKey channel)
{
    if (mPendingTask == CPR_TASK_NONE)
        return;
    mLastClickedTarget = target;
    if (mPendingTask == CPR_TASK_COPY)
        mMostRecentCopied = target;
    emit TargetCommand(mPendingTask, target, channel);
    emit CurrentActiveTarget(target, channel);
}

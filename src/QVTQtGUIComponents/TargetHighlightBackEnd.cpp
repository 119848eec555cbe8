/*
 * Keeps the properties that a QML highlight binds to and emits a change signal when a stored value
 * really changes. Calls from the manager arrive in the slots and alter task, colour and
 * visibility; a touch arrives in mousePressed and leaves as MousePressed with the target and the
 * channel's key. Showing the highlight depends on the user's permission for the current channel
 * and target, so both are best set before it is shown.
 */
#include "QVTQtGUIComponents/TargetHighlightBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtQml>

#include <cmath>

cTargetHighlightBackEnd::cTargetHighlightBackEnd(QObject *parent)
    : QObject(parent), mBorderWidth(2 * cScreenScaling::GetScalingFactor()),
      mCornerRadius(static_cast<int>(3 * cScreenScaling::GetScalingFactor()))
{
}

bool cTargetHighlightBackEnd::MayActOnTarget() const
{
    // Asked afresh at each attempt to show, since channel, target and permission can change in
    // between.
    return cCPRHighlightWidget::UserHasPermissionForTarget(mChannel, mTarget);
}

void cTargetHighlightBackEnd::connectToUICopyPasteResetManager()
{
    cUICopyPasteResetManager *manager = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    if (manager == nullptr)
    {
        ERR_TRACE("Could not get Copy Paste Reset Manager");
        return;
    }
    manager->ConnectTargetHighlightBackEnd(this);
}

void cTargetHighlightBackEnd::SetVisible(bool visible)
{
    // Permission is needed only for showing; hiding goes through regardless.
    if (visible && !MayActOnTarget())
        return;
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit visibleChanged();
}

void cTargetHighlightBackEnd::SetVisibleIfMatchingTarget(eCopyPasteResetTarget target)
{
    if (target == mTarget)
    {
        // A match without permission leaves a hidden highlight hidden, and no signal is sent.
        if (!mVisible && MayActOnTarget())
        {
            mVisible = true;
            emit visibleChanged();
        }
    }
    else if (mVisible)
    {
        mVisible = false;
        emit visibleChanged();
    }
}

void cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget target,
                                                                  sChannelStripKey channel)
{
    // Comparing strip keys rather than pointers lets the sender name a channel by value. Without a
    // channel nothing matches.
    const bool matching = target == mTarget && mChannel != nullptr && mChannel->GetChannelStripKey() == channel;
    // While mPressed is set and the task is not copy, the highlight colour is chosen even if
    // another target was named.
    const bool pressedOutsideCopy = mPendingTask != CPR_TASK_COPY && mPressed;
    SetColour(matching || pressedOutsideCopy ? mHighlightColour : mUnhighlightedColour);
}

void cTargetHighlightBackEnd::Highlight(bool on)
{
    SetColour(on ? mHighlightColour : mUnhighlightedColour);
}

void cTargetHighlightBackEnd::StoreBorderFrom(const QColor &colour)
{
    QColor border = colour;
    // The border is kept opaque whatever the area's alpha: a fill with alpha 65 still gets a
    // border with alpha 255.
    border.setAlpha(255);
    if (border != mBorderColour)
    {
        mBorderColour = border;
        emit borderColourChanged();
    }
}

void cTargetHighlightBackEnd::SetColour(QColor colour)
{
    // QColor's comparison includes alpha, so the same hue at another opacity counts as a change.
    if (colour == mColour)
        return;
    mColour = colour;
    emit colourChanged();
    mUnhighlightedColour = colour;
    mHighlightColour = colour;
    mHighlightColour.setAlpha(240);
    StoreBorderFrom(colour);
}

void cTargetHighlightBackEnd::SetBorderColour(const QColor &colour)
{
    if (colour == mBorderColour)
        return;
    mBorderColour = colour;
    emit borderColourChanged();
}

void cTargetHighlightBackEnd::SetBorderWidth(double width)
{
    // A NaN never equals anything, so it always counts as a change.
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    emit borderWidthChanged();
}

void cTargetHighlightBackEnd::SetCornerRadius(int radius)
{
    if (radius == mCornerRadius)
        return;
    mCornerRadius = radius;
    emit cornerRadiusChanged();
}

void cTargetHighlightBackEnd::SetText(QString text)
{
    if (text == mText)
        return;
    mText = text;
    emit textChanged();
}

void cTargetHighlightBackEnd::SetIconStyle(QString style)
{
    if (style == mIconStyle)
        return;
    mIconStyle = style;
    emit iconStyleChanged();
}

void cTargetHighlightBackEnd::setChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    emit channelChanged();
}

void cTargetHighlightBackEnd::setTarget(eCopyPasteResetTargetCopy target)
{
    // Converts by number alone, so both enums have to list their targets in the same order.
    const auto converted = static_cast<eCopyPasteResetTarget>(target);
    if (converted == mTarget)
        return;
    mTarget = converted;
    emit targetChanged();
}

void cTargetHighlightBackEnd::TaskPendingChanged(eCopyPasteResetTask task)
{
    if (task == mPendingTask)
        return;
    mPendingTask = task;
    // The end of the task is what clears the press; lifting the finger does not.
    if (task == CPR_TASK_NONE)
        mPressed = false;
    emit pendingTaskChanged();
}

void cTargetHighlightBackEnd::mousePressed()
{
    QColor dimmed = mColour;
    dimmed.setAlpha(65);
    SetColour(dimmed);
    // SetColour returns early if the colour was already dimmed, so the border is derived again
    // here, replacing one set through SetBorderColour.
    StoreBorderFrom(mColour);
    // Set before the signal, so a directly connected slot already sees IsPressed() as true.
    mPressed = true;
    if (mChannel != nullptr)
        emit MousePressed(mTarget, mChannel->GetChannelStripKey());
}

void cTargetHighlightBackEnd::forceRelease(QObject *sender)
{
    if (sender == nullptr)
        return;
    // The event must come from new, because postEvent takes ownership and the event loop deletes
    // it after delivery. The receiver gets it later, not during this call.
    QCoreApplication::postEvent(sender, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier),
                                Qt::NormalEventPriority);
}

void RegisterTargetHighlightQmlTypes()
{
    // Registered by name so that these types can travel as arguments of queued signals.
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qmlRegisterType<cTargetHighlightBackEnd>("JTQml", 1, 0, "TargetHighlightBackEnd");
}

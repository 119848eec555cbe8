/*
 * Keeps the state of a listen overlay for QML and turns outside events into property changes.
 * Three inputs drive it: the listen key, the point and channel now being listened to, and a press
 * from QML. The first two are remembered, so that a change of channel or the end of a highlight
 * can be worked out without a new report. The look is written through setters that signal on a
 * real change alone, which lets Highlight reapply all of it without disturbing bindings.
 */
#include "QVTQtGUIComponents/ListenHighlightBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtQml>

#include <cmath>

namespace ListenHighlightBackEndDetail
{
constexpr int PRESS_ALPHA_STEP = 65;
// From 190 one step lands exactly on 255; above that the press code uses 255 outright, so the
// alpha stays in the range QColor takes.
constexpr int PRESS_ALPHA_LIMIT = 190;
constexpr int HIGHLIGHT_ALPHA = 240;

// Keeps the fraction, as the QML border width is a double: at a scale of 1.25 the plain border is
// 2.5 and the highlighted one 3.75.
double BorderWidth(bool highlighted)
{
    return (highlighted ? 3 : 2) * cScreenScaling::GetScalingFactor();
}

QColor WithAlpha(const QColor &colour, int alpha)
{
    return QColor(colour.red(), colour.green(), colour.blue(), alpha);
}
} // namespace ListenHighlightBackEndDetail

// The highlight and border colours are made from mColour, which works because the class declares
// mColour first: members initialise in declaration order, not in the order written here.
cListenHighlightBackEnd::cListenHighlightBackEnd(QObject *parent)
    : QObject(parent), mColour(cListenHighlightWidget::ListenColour()),
      mHighlightColour(ListenHighlightBackEndDetail::WithAlpha(mColour, ListenHighlightBackEndDetail::HIGHLIGHT_ALPHA)),
      mBorderColour(ListenHighlightBackEndDetail::WithAlpha(mColour, 255)), mText(QStringLiteral("Listen")),
      mBorderWidth(ListenHighlightBackEndDetail::BorderWidth(false)),
      mCornerRadius(int(std::lround(3 * cScreenScaling::GetScalingFactor()))),
      mIconStyle(QStringLiteral("LISTEN_INDICATOR_ICON"))
{
}

cListenHighlightBackEnd::~cListenHighlightBackEnd() = default;

// Asked afresh on each use, so a change of user counts from the next call; without a channel the
// answer is no.
bool cListenHighlightBackEnd::Permitted() const
{
    return cListenHighlightWidget::UserHasPermissionsForSourcePoint(mChannel, mSourcePoint);
}

void cListenHighlightBackEnd::setChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    emit channelChanged();
    // The last report may concern the new channel, or may have matched the old one, so the
    // highlight is worked out again without waiting for the next report.
    Rematch();
}

void cListenHighlightBackEnd::setSourcePoint(int point)
{
    const auto converted = eMonitorSourcePoint(point);
    if (converted == mSourcePoint)
        return;
    mSourcePoint = converted;
    emit sourcePointChanged();
}

void cListenHighlightBackEnd::SetColour(const QColor &colour)
{
    if (colour == mColour)
        return;
    mColour = colour;
    emit colourChanged();
}

void cListenHighlightBackEnd::SetBorderColour(const QColor &colour)
{
    if (colour == mBorderColour)
        return;
    mBorderColour = colour;
    emit borderColourChanged();
}

void cListenHighlightBackEnd::SetText(const QString &text)
{
    if (text == mText)
        return;
    mText = text;
    emit textChanged();
}

void cListenHighlightBackEnd::SetTextVisible(bool visible)
{
    if (visible == mTextVisible)
        return;
    mTextVisible = visible;
    emit textVisibilityChanged();
}

void cListenHighlightBackEnd::SetIconVisible(bool visible)
{
    if (visible == mIconVisible)
        return;
    mIconVisible = visible;
    emit iconVisibilityChanged();
}

void cListenHighlightBackEnd::SetBorderLineWidth(double width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    emit borderWidthChanged();
}

void cListenHighlightBackEnd::SetCornerRadius(int radius)
{
    if (radius == mCornerRadius)
        return;
    mCornerRadius = radius;
    emit cornerRadiusChanged();
}

void cListenHighlightBackEnd::connectToUIListenManager()
{
    auto *listen = cUIManagerHolder::Instance()->GetUIListenManager();
    if (listen == nullptr)
    {
        ERR_TRACE("Could not get Listen Manager");
        return;
    }
    listen->ConnectListenHighlightBackEnd(this);
}

void cListenHighlightBackEnd::mousePressed()
{
    using namespace ListenHighlightBackEndDetail;
    if (mPressLock)
        return;
    // Alpha 100 goes to 165, then 230, then 255 over three presses; Highlight sets a fresh colour
    // and so ends the build-up.
    const int alpha = mColour.alpha();
    SetColour(WithAlpha(mColour, alpha > PRESS_ALPHA_LIMIT ? 255 : alpha + PRESS_ALPHA_STEP));
    SetBorderColour(WithAlpha(mColour, 255));
    // Without a channel the press still shows, but there is no strip key to send, so nothing is
    // emitted.
    if (mChannel != nullptr)
        emit MousePressed(mSourcePoint, mChannel->GetChannelStripKey());
}

void cListenHighlightBackEnd::forceRelease(QObject *sender)
{
    if (sender == nullptr)
        return;
    // The event queue takes ownership of the event and delivers it after the present handler has
    // returned, so the release does not run inside the press.
    QCoreApplication::postEvent(sender, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

void cListenHighlightBackEnd::SetVisible(bool Visible)
{
    // Only showing needs permission; hiding goes through regardless, so an overlay can be taken
    // away after the rights are lost.
    if (Visible && !Permitted())
        return;
    if (Visible == mVisible)
        return;
    mVisible = Visible;
    emit visibleChanged();
}

void cListenHighlightBackEnd::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Stored before the early return, as Highlight(false) reads it later to decide whether the
    // overlay stays on show.
    mListenSwitch = SwitchStatus;
    if (mHighlighted || (SwitchStatus && !Permitted()))
        return;
    SetVisible(SwitchStatus);
}

void cListenHighlightBackEnd::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                  sChannelStripKey Channel)
{
    mLastPoint = SourcePoint;
    mLastChannel = Channel;
    Rematch();
}

void cListenHighlightBackEnd::Rematch()
{
    Highlight(mLastPoint == mSourcePoint && mChannel != nullptr && mChannel->GetChannelStripKey() == mLastChannel);
}

// The look is applied on each call, even when the state is the same, which also takes back the
// colour left by a press. highlightedChanged comes last, so its listeners find look, lock and
// visibility already settled.
void cListenHighlightBackEnd::Highlight(bool on)
{
    using namespace ListenHighlightBackEndDetail;
    if (on)
    {
        if (Permitted())
            SetVisible(true);
        SetColour(cListenHighlightWidget::ListenedColour());
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderLineWidth(BorderWidth(true));
        mPressLock = true;
    }
    else
    {
        SetColour(cListenHighlightWidget::ListenColour());
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderLineWidth(BorderWidth(false));
        mPressLock = false;
        // With the key on but no permission the visibility is left as it is; with the key off the
        // overlay is hidden whatever the permission.
        if (!(mListenSwitch && !Permitted()))
            SetVisible(mListenSwitch);
    }
    if (on == mHighlighted)
        return;
    mHighlighted = on;
    emit highlightedChanged();
}

void RegisterListenHighlightQmlTypes()
{
    // Registering the types by name lets queued connections carry the signal arguments. This has
    // to run before a QML file that imports the module is loaded.
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qmlRegisterType<cListenHighlightBackEnd>("JTQml", 1, 0, "ListenHighlightBackEnd");
}

#include "QVTQtGUIComponents/ListenHighlightWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QMouseEvent>
#include <QPainter>

namespace ListenHighlightWidgetDetail
{
const QColor LISTEN_COLOUR(255, 180, 50, 200);
const QColor LISTENED_COLOUR(255, 180, 50, 40);
} // namespace ListenHighlightWidgetDetail

cListenHighlightWidget::cListenHighlightWidget(QWidget *parent, eMonitorSourcePoint point, const QString &text)
    : QWidget(parent), mPoint(point), mText(text)
{
    hide();
}

cListenHighlightWidget::~cListenHighlightWidget() = default;

void cListenHighlightWidget::SetDynamicsUnit(UBYTE unit, bool stereo)
{
    mDynamicsUnit = unit;
    mDynamicsStereo = stereo;
}

void cListenHighlightWidget::ConnectToListenManager()
{
    cUIListenManager *listen = cUIManagerHolder::Instance()->GetUIListenManager();
    if (listen == nullptr)
    {
        ERR_TRACE("Could not get Listen Manager");
        return;
    }
    listen->ConnectListenHighlightWidget(this);
}

void cListenHighlightWidget::ListenSwitchStatusChanged(bool SwitchStatus)
{
    mListenSwitch = SwitchStatus;
    setVisible(SwitchStatus);
}

void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                 sChannelStripKey Channel, UBYTE DynamicsUnit)
{
    mLastPoint = SourcePoint;
    mLastChannel = Channel;
    mLastNumber = DynamicsUnit;
    bool matching = SourcePoint == mPoint && SourcePoint != MONITOR_OFF;
    if (matching && IsBandPoint())
        matching = DynamicsUnit == mDynamicsUnit;
    else if (matching)
        matching = mChannel != nullptr && mChannel->GetChannelStripKey() == Channel;
    Highlight(matching);
}

void cListenHighlightWidget::ChannelChanged(cChannel *Channel)
{
    mChannel = Channel;
    HighlightIfMatchingSourceAndChannel(mLastPoint, mLastChannel, mLastNumber);
}

void cListenHighlightWidget::Highlight(bool on)
{
    if (on == mHighlighted)
        return;
    mHighlighted = on;
    // The point being listened to lets touches through.
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    update();
}

void cListenHighlightWidget::paintEvent(QPaintEvent *)
{
    using namespace ListenHighlightWidgetDetail;
    QPainter painter(this);
    painter.fillRect(rect(), mHighlighted ? LISTENED_COLOUR : LISTEN_COLOUR);
    if (mHighlighted || mText.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, mText);
}

void cListenHighlightWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit Visible();
}

void cListenHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (mHighlighted)
        return;
    if (IsBandPoint())
        emit DynamicsMonitorSourcePressed(mPoint, mDynamicsUnit, mDynamicsStereo);
    else if (mChannel != nullptr)
        emit ChannelMonitorSourcePressed(mPoint, mChannel->GetChannelStripKey());
}

#include "QVTQtGUIComponents/ListenHighlightBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QtQml>

cListenHighlightBackEnd::cListenHighlightBackEnd(QObject *parent) : QObject(parent) {}

cListenHighlightBackEnd::~cListenHighlightBackEnd() = default;

QColor cListenHighlightBackEnd::GetColour() const
{
    return mHighlighted ? QColor(255, 180, 50, 40) : QColor(255, 180, 50, 200);
}

void cListenHighlightBackEnd::setChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    emit channelChanged();
    Rematch();
}

void cListenHighlightBackEnd::setSourcePoint(int point)
{
    const auto converted = eMonitorSourcePoint(point);
    if (converted == mSourcePoint)
        return;
    mSourcePoint = converted;
    emit sourcePointChanged();
    Rematch();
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
    if (mHighlighted || mChannel == nullptr)
        return;
    emit MousePressed(mSourcePoint, mChannel->GetChannelStripKey());
}

void cListenHighlightBackEnd::SetVisible(bool Visible)
{
    if (Visible == mVisible)
        return;
    mVisible = Visible;
    emit visibleChanged();
}

void cListenHighlightBackEnd::ListenSwitchStatusChanged(bool SwitchStatus)
{
    mListenSwitch = SwitchStatus;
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
    Highlight(mLastPoint != MONITOR_OFF && mLastPoint == mSourcePoint && mChannel != nullptr &&
              mChannel->GetChannelStripKey() == mLastChannel);
}

void cListenHighlightBackEnd::Highlight(bool on)
{
    if (on == mHighlighted)
        return;
    mHighlighted = on;
    emit highlightedChanged();
    emit colourChanged();
}

void RegisterListenHighlightQmlTypes()
{
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qmlRegisterType<cListenHighlightBackEnd>("JTQml", 1, 0, "ListenHighlightBackEnd");
}

// The listen overlay over one processing point of the selected channel (or
// one band of a dynamics unit): shown while the surface's listen key is on,
// lit while its point is the one being listened to, and a press asks the UI
// listen manager to listen there. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class cListenHighlightWidget : public QWidget
{
    Q_OBJECT
public:
    cListenHighlightWidget(QWidget *parent, eMonitorSourcePoint point, const QString &text);
    ~cListenHighlightWidget() override;

    void SetMonitorSourcePoint(eMonitorSourcePoint point) { mPoint = point; }
    eMonitorSourcePoint GetMonitorSourcePoint() const { return mPoint; }
    // The dynamics unit whose band points it stands for.
    void SetDynamicsUnit(UBYTE unit, bool stereo);
    cChannel *GetChannel() const { return mChannel; }
    QString GetText() const { return mText; }
    bool GetListenSwitchStatus() const { return mListenSwitch; }
    bool IsHighlighted() const { return mHighlighted; }
    // Registers with the UI manager holder's listen manager; traced when
    // there is none.
    void ConnectToListenManager();

public slots:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel,
                                             UBYTE DynamicsUnit);
    void ChannelChanged(cChannel *Channel);

signals:
    void ChannelMonitorSourcePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnit, bool Stereo);
    void Visible();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool IsBandPoint() const { return MonitorManagerProtocol::IsBandPoint(mPoint); }
    void Highlight(bool on);

    eMonitorSourcePoint mPoint;
    QString mText;
    UBYTE mDynamicsUnit = 0;
    bool mDynamicsStereo = false;
    QPointer<cChannel> mChannel;
    bool mListenSwitch = false;
    bool mHighlighted = false;
    eMonitorSourcePoint mLastPoint = MONITOR_OFF;
    sChannelStripKey mLastChannel = UNUSED_CHANNEL_KEY;
    UBYTE mLastNumber = 0;
};

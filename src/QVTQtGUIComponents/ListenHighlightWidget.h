// The listen overlay over one processing point of the selected channel (or
// one band of a dynamics unit): shown while the surface's listen key is on
// and the current user may listen there, lit (faint, touches pass through)
// while its point is the one being listened to, and a press asks the UI
// listen manager to listen there. GUI thread.
#pragma once

#include "Constants/Colours.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/HighlightWidget.h"

#include <QColor>
#include <QPointer>
#include <QString>

class cListenHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    // The listen colour and the highlighted fill.
    static QColor ListenColour() { return LISTEN_HIGHLIGHT_COLOUR; }
    static QColor ListenedColour()
    {
        QColor faint = LISTEN_HIGHLIGHT_COLOUR;
        faint.setAlpha(40);
        return faint;
    }

    cListenHighlightWidget(QWidget *parent, eMonitorSourcePoint point, const QString &text);
    ~cListenHighlightWidget() override;

    void SetMonitorSourcePoint(eMonitorSourcePoint point) { mPoint = point; }
    eMonitorSourcePoint GetMonitorSourcePoint() const { return mPoint; }
    // The dynamics unit whose band points it stands for.
    void SetDynamicsUnit(UBYTE unit, bool stereo);
    // The channel it judges by: the locked one, else the selected one.
    cChannel *GetChannel() const;
    bool GetListenSwitchStatus() const { return mListenSwitch; }
    // Registers with the UI manager holder's listen manager; traced when
    // there is none.
    void ConnectToListenManager();

    static bool UserHasPermissionsForSourcePoint(cChannel *channel, eMonitorSourcePoint point);
    bool SourcePointValidOnSelectedChannel(cChannel *channel) const;

    void Highlight(bool on) override;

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
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

private:
    bool IsBandPoint() const { return MonitorManagerProtocol::IsBandPoint(mPoint); }
    bool IsChannelPoint() const { return MonitorManagerProtocol::IsChannelPoint(mPoint); }
    bool Permitted(cChannel *channel) const;
    void Report();

    eMonitorSourcePoint mPoint;
    UBYTE mDynamicsUnit = 0;
    bool mDynamicsStereo = false;
    // The selected channel as the listen manager last told it.
    QPointer<cChannel> mSelectedChannel;
    bool mListenSwitch = false;
    eMonitorSourcePoint mLastPoint = MONITOR_OFF;
    sChannelStripKey mLastChannel = UNUSED_CHANNEL_KEY;
};

// The state of one QML listen overlay ("ListenHighlightBackEnd"): shown
// while the surface's listen key is on, highlighted while its point of its
// channel is the one being listened to (then presses do nothing), and a
// press asks the UI listen manager to listen there. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class cListenHighlightBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ GetVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText CONSTANT)
    Q_PROPERTY(QString iconStyle READ GetIconStyle CONSTANT)
    Q_PROPERTY(cChannel *channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int sourcePoint READ GetSourcePointValue WRITE setSourcePoint NOTIFY sourcePointChanged)

public:
    explicit cListenHighlightBackEnd(QObject *parent = nullptr);
    ~cListenHighlightBackEnd() override;

    bool GetVisible() const { return mVisible; }
    bool IsHighlighted() const { return mHighlighted; }
    QColor GetColour() const;
    QString GetText() const { return QStringLiteral("Listen"); }
    QString GetIconStyle() const { return QStringLiteral("LISTEN_INDICATOR_ICON"); }
    cChannel *GetChannel() const { return mChannel; }
    eMonitorSourcePoint GetSourcePoint() const { return mSourcePoint; }
    int GetSourcePointValue() const { return mSourcePoint; }
    bool GetListenSwitchStatus() const { return mListenSwitch; }
    void setChannel(cChannel *channel);
    void setSourcePoint(int point);

    Q_INVOKABLE void connectToUIListenManager();
    Q_INVOKABLE void mousePressed();

public slots:
    void SetVisible(bool Visible);
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

signals:
    void visibleChanged();
    void highlightedChanged();
    void colourChanged();
    void channelChanged();
    void sourcePointChanged();
    void MousePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

private:
    void Highlight(bool on);
    void Rematch();

    bool mVisible = false;
    bool mHighlighted = false;
    bool mListenSwitch = false;
    QPointer<cChannel> mChannel;
    eMonitorSourcePoint mSourcePoint = MONITOR_OFF;
    eMonitorSourcePoint mLastPoint = MONITOR_OFF;
    sChannelStripKey mLastChannel = UNUSED_CHANNEL_KEY;
};

// Registers "ListenHighlightBackEnd" in "JTQml" 1.0 and its argument types.
void RegisterListenHighlightQmlTypes();

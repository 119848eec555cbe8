// The back end of an overview strip while it shows a wedge or in-ear
// monitor mix: one switch for every channel that could be sent to a
// monitor, each linked to that channel's send to the monitor shown, so the
// strip lists every candidate and shows the ones the engine reports as
// assigned (one row update per report, never a list rebuild). Rebuilt on a
// configuration change. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>

class cMultiChannelMonitorStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<cChannel> relevantChannels READ GetRelevantChannelsProperty NOTIFY
                   relevantChannelsChanged)
    Q_PROPERTY(QQmlListProperty<cQtSignalSlotSwitchDriver> drivers READ GetDriversProperty NOTIFY driversChanged)
    Q_PROPERTY(cChannel *monitorChannel READ GetMonitorChannel WRITE setMonitorChannel NOTIFY monitorChannelChanged)
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
public:
    explicit cMultiChannelMonitorStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelMonitorStripBackEnd() override;

    QQmlListProperty<cChannel> GetRelevantChannelsProperty();
    QQmlListProperty<cQtSignalSlotSwitchDriver> GetDriversProperty();
    const QList<cChannel *> &GetRelevantChannels() const { return mRelevantChannels; }
    const QList<cQtSignalSlotSwitchDriver *> &GetDrivers() const { return mDrivers; }
    cChannel *GetMonitorChannel() const { return mChannel.data(); }
    int GetStripIndex() const { return mStripIndex; }
    bool AreLinksMade() const { return mLinksMade; }

    // The first position other than -1 stays; a later one is traced.
    void setStripIndex(int index);
    // Anything but a wedge or in-ear monitor is taken as none.
    void setMonitorChannel(cChannel *channel);

signals:
    void relevantChannelsChanged();
    void driversChanged();
    void monitorChannelChanged();
    void stripIndexChanged();

private slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void Reconstruct();
    void SetDriverNetObjectNames();
    void CreateAssignments(bool remove);

    QList<cQtSignalSlotSwitchDriver *> mDrivers;
    QList<cChannel *> mRelevantChannels;
    QPointer<cChannel> mChannel;
    bool mNamesGiven = false;
    int mStripIndex = -1;
    bool mLinksMade = false;
};

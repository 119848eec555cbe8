// The DCA members of the multi-channel overview. For each of the 24 DCAs
// it keeps one switch driver per channel that can belong to a DCA, linked
// both ways to the rack's membership switch of that pair, so that the DCA
// strips can list their members and hear when membership changes. A DCA's
// drivers are made when its strip first asks, or for every DCA two seconds
// after start, and are rebuilt when the configuration changes. GUI thread.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

#include <array>

class cChannel;
class cChannelManager;
class cQtSignalSlotSwitchDriver;
class cRoutingManager;
class cSystemBuilderIdleWait;

class cMultiChannelDCADriverHolder : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int ALL_DRIVERS_DELAY_MS = 2000;

    explicit cMultiChannelDCADriverHolder(QObject *parent = nullptr);
    ~cMultiChannelDCADriverHolder() override;

    // The members of the DCA in channel-index order, with their indexes in
    // `indexes`; makes the DCA's drivers first when it has none.
    QList<cChannel *> GetOnChannelList(int DCA, QList<int> &indexes);
    void CreateDriversOnDemand(int DCA);
    void CreateDriverAssignments(int DCA);
    // Drops every driver and tells the strips to read their members again;
    // asked to wait for the system builder while it is busy, it does so
    // later, from the event loop, never sleeping on it (requests meanwhile
    // are one rebuild).
    void Reconstruct(bool waitForBuilder);
    bool IsWaitingForBuilder() const;

    const QList<cChannel *> &GetRelevantChannels() const { return mRelevantChannels; }
    const QList<cQtSignalSlotSwitchDriver *> &GetDrivers(int DCA) const { return mDrivers[size_t(DCA)]; }

signals:
    void DriverValueChanged(int DCA, cChannel *RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncRequired();

public slots:
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void DriverValueChanged(bool Value);
    void CreateAllDrivers();

private:
    void BuildRelevantChannels();
    void DeleteAllDrivers();
    void Rebuild();

    QList<cChannel *> mRelevantChannels;
    std::array<QList<cQtSignalSlotSwitchDriver *>, NUMBER_OF_DCAS> mDrivers;
    QHash<const QObject *, QPair<int, int>> mDriverPlaces; // driver: DCA, channel index
    cSystemBuilderIdleWait *mBuilderWait;
};

// One of the 64 channel slots of the automatic mic mixers' meter view: the
// on, mute, chair and solo switches and the mixer gain meter of the input
// in the slot, each a driver named after the slot and the view and linked
// one way from the touch screen's mic mixer manager. A slot keeps its
// drivers for its whole life; a new input only moves their links. Drawn by
// "SouthAMMChannelStrip.qml". GUI thread; the drivers' net objects come
// and go under the dispatch lock.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class cChannel;

class cSouthAMMMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int channelNumber READ channelNumber NOTIFY channelNumberChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelNameChanged)
    Q_PROPERTY(QColor channelColour READ channelColour NOTIFY channelColourChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammOnDriver READ GetOnDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammMuteDriver READ GetMuteDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammChairDriver READ GetChairDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammSoloDriver READ GetSoloDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *ammMeterDriver READ GetMeterDriver CONSTANT)
public:
    // The mixer gain meter's range: -40 dB to +10 dB in gain words.
    static constexpr UWORD METER_MINIMUM = 0x5800;
    static constexpr UWORD METER_MAXIMUM = 0x8A00;

    // Slot `AMMChannelIndex` (0 to 63) of the view `ViewIndex`, showing
    // `Channel` (an input, or null for an empty slot). GUI thread; queues
    // the channel's links.
    cSouthAMMMeterBackend(int ViewIndex, cChannel *Channel, int AMMChannelIndex, QObject *Parent = nullptr);
    ~cSouthAMMMeterBackend() override;
    cSouthAMMMeterBackend(const cSouthAMMMeterBackend &) = delete;
    cSouthAMMMeterBackend &operator=(const cSouthAMMMeterBackend &) = delete;

    // Moves the drivers' links to `New`'s (null empties the slot). The
    // input the slot already shows, or none again, changes and signals
    // nothing. GUI thread.
    void SetChannel(cChannel *New);
    // Queues the links from the manager to the five drivers (Remove false)
    // or their removal (true); nothing without a channel. GUI thread.
    void CreateAssignments(bool Remove);

    // The input's number (0-based), -1 for an empty slot.
    int channelNumber() const;
    // Empty for an empty slot.
    QString channelName() const;
    // Black for an empty slot.
    QColor channelColour() const;

    cChannel *GetChannel() const;
    int GetAMMChannelIndex() const { return mAMMChannelIndex; }
    cQtSignalSlotSwitchDriver *GetOnDriver() const { return mOnDriver.get(); }
    cQtSignalSlotSwitchDriver *GetMuteDriver() const { return mMuteDriver.get(); }
    cQtSignalSlotSwitchDriver *GetChairDriver() const { return mChairDriver.get(); }
    cQtSignalSlotSwitchDriver *GetSoloDriver() const { return mSoloDriver.get(); }
    cQtSignalSlotContinuousControllerDriver *GetMeterDriver() const { return mMeterDriver.get(); }

signals:
    void channelNumberChanged();
    void channelNameChanged();
    void channelColourChanged();

private:
    void ConnectChannel();

    QPointer<cChannel> mChannel;
    int mAMMChannelIndex;
    // The input number the links stand on, -1 while there are none: they
    // are taken away by it even when the channel object went first.
    int mLinkedNumber = -1;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mOnDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMuteDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mChairDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSoloDriver;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mMeterDriver;
};

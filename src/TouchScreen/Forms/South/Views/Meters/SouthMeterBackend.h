// One strip of a south meter bank: the level, gain-reduction and in-switch
// drivers of one channel, linked once at construction from the metering
// engine and the channel's dynamics; or a spacer that only takes a strip's
// place (no drivers). A strip meters from the left-hand channel of a pair.
// Drawn by "SouthChannelStrip.qml". GUI thread; drivers' net objects go
// under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QPointer>

#include <memory>

class cChannel;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;
class cSouthMeterDisplay;

// Stands in for a channel a custom meter set names but the mixer lacks.
class cChannelSpacerObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ IsValid CONSTANT)
    Q_PROPERTY(float Width READ GetWidth CONSTANT)
public:
    explicit cChannelSpacerObject(QObject *Parent = nullptr) : QObject(Parent) {}
    bool IsValid() const { return false; }
    // In strips.
    float GetWidth() const { return 1.0f; }
};

class cSouthMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *unwrap READ GetUnwrapped CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver *leftMeterBackend READ GetLeftMeter CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver *rightMeterBackend READ GetRightMeter CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver *compGRMeterBackend READ GetCompGRMeter CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver *gateGRMeterBackend READ GetGateGRMeter CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compInBackend READ GetCompIn CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *gateInBackend READ GetGateIn CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
public:
    // A channel's strip at place `MeterIndex` of the display's bank; parent
    // the display. Links at once.
    cSouthMeterBackend(cChannel *Channel, int MeterIndex, cSouthMeterDisplay *Display);
    // A spacer's strip; the spacer becomes its child.
    cSouthMeterBackend(cChannelSpacerObject *Spacer, QObject *Parent);
    ~cSouthMeterBackend() override;
    cSouthMeterBackend(const cSouthMeterBackend &) = delete;
    cSouthMeterBackend &operator=(const cSouthMeterBackend &) = delete;

    QObject *GetUnwrapped() const { return mUnwrapped.data(); }
    // The channel whose meters the strip shows; null for a spacer.
    cChannel *GetMeterChannel() const;
    cQtSignalSlotMeterDriver *GetLeftMeter() const;
    cQtSignalSlotMeterDriver *GetRightMeter() const;
    cQtSignalSlotMeterDriver *GetCompGRMeter() const;
    cQtSignalSlotMeterDriver *GetGateGRMeter() const;
    cQtSignalSlotSwitchDriver *GetCompIn() const;
    cQtSignalSlotSwitchDriver *GetGateIn() const;
    // Whether the meter channel is a hidden FX channel; false for a spacer.
    bool hidden() const;

    // Queues the strip's links (0) or their removal (1).
    void Link(UBYTE Remove);
    // The drivers' net objects go at once; the drivers stay.
    void Unregister();

signals:
    void hiddenChanged(bool hidden);

private:
    void LinkLeftMeter(UBYTE Remove);
    void LinkRightMeter(UBYTE Remove);
    void LinkComp(UBYTE Remove);
    void LinkGate(UBYTE Remove);

    QPointer<QObject> mUnwrapped;
    // Channels belong to the channel manager, which may go first.
    QPointer<cChannel> mMeterChannel;
    cSouthMeterDisplay *mDisplay = nullptr;
    struct sDrivers;
    std::unique_ptr<sDrivers> mDrivers;
};

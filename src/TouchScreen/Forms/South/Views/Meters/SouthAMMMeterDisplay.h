// The automatic mic mixers' meter view: the rack's 64 mixer slots, one
// framed box per mixer (1, 2 or 4 share the slots evenly), each slot a
// narrow strip with the input's mixer gain, its on, mute, chair and solo
// state and its name in its colour. Drawn by "SouthAMMMeterBank.qml". All
// values come from the touch screen's mic mixer manager. The 64 slots live
// as long as the view: new inputs move their links, a new number of mixers
// only regroups them. A number other than 1, 2 or 4 (none reported yet, or
// bad data) shows as one mixer, traced. GUI thread.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModelBase.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include <QList>
#include <QPointer>

#include <array>
#include <memory>

class cChannel;
class cSouthAMMMeterBackend;
class cUIAutoMicMixerManager;
template <class T> class QQmlObjectListModel;

class cSouthAMMMeterDisplay : public cSouthMeterDisplayBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase *amm1Channels READ GetAMM1Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase *amm2Channels READ GetAMM2Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase *amm3Channels READ GetAMM3Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase *amm4Channels READ GetAMM4Channels CONSTANT)
    Q_PROPERTY(int numAMMs READ GetNumberOfAMMs NOTIFY numAMMsChanged)
    Q_PROPERTY(QQmlObjectListModelBase *bypassedDrivers READ GetBypassedDriversModel CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *modeDriver READ GetModeDriver CONSTANT)
public:
    static constexpr int NUMBER_OF_AMMS = 4;

    cSouthAMMMeterDisplay(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent = nullptr);
    ~cSouthAMMMeterDisplay() override;

    // The bank is the only setting, and a new bank replaces this display.
    void Reconfigure() override {}

    // The slots of mixer `amm` (0 to 3) in order; null outside that range.
    QQmlObjectListModel<cSouthAMMMeterBackend> *GetAMMChannels(int amm) const;
    QQmlObjectListModelBase *GetAMM1Channels() const;
    QQmlObjectListModelBase *GetAMM2Channels() const;
    QQmlObjectListModelBase *GetAMM3Channels() const;
    QQmlObjectListModelBase *GetAMM4Channels() const;
    // 1, 2 or 4: the number of boxes shown.
    int GetNumberOfAMMs() const { return mNumberOfAMMs; }
    // The 64 slots in slot order.
    const QList<cSouthAMMMeterBackend *> &GetBackends() const { return mBackends; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *GetBypassedDrivers() const { return mBypassedDrivers; }
    QQmlObjectListModelBase *GetBypassedDriversModel() const;
    cQtSignalSlotSwitchDriver *GetModeDriver() const { return mModeDriver.get(); }

signals:
    void numAMMsChanged();

private slots:
    // The mixers' inputs changed: each slot follows its input.
    void RefreshAMMChannels();
    // The number of mixers changed: the slots regroup.
    void NumberOfAMMsChanged();

private:
    void CreateAssignments();
    void CreateAMMChannels();
    void AdjustAMMGroups();
    void RemoveAMMChannels();
    // The manager's number of mixers where it is 1, 2 or 4; 1 (traced)
    // otherwise.
    int UsableNumberOfAMMs() const;
    // The input in slot `index`, or null for an empty slot.
    cChannel *ChannelAt(int index) const;

    QPointer<cUIAutoMicMixerManager> mManager;
    int mNumberOfAMMs = 0;
    QList<cSouthAMMMeterBackend *> mBackends;
    std::array<QQmlObjectListModel<cSouthAMMMeterBackend> *, NUMBER_OF_AMMS> mAMMChannels{};
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *mBypassedDrivers = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mModeDriver;
};

// One fader bank of the editor's surface view: its strips, its six layer
// keys and six layer peak LEDs, and which channels the strips show as the
// surface changes layer, spills or reassigns strips. GUI thread only;
// drivers are made and deleted under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QObject>

class cQmlAssignmentsUtility;
class cQtSignalSlotSwitchDriver;
class cSurfaceQmlBackEnd;
class cSurfaceQmlStrip;

class cSurfaceQmlBank : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlStrip> *channelStripList READ GetChannelStripList NOTIFY channelStripListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver> *layerSwitchDrivers READ GetLayerSwitchDrivers NOTIFY layerSwitchDriversChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver> *peakLEDDrivers READ GetPeakLEDDrivers NOTIFY peakLEDDriversChanged)
public:
    static constexpr int NUMBER_OF_LAYERS = 6;

    cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd *backEnd, QObject *parent = nullptr);
    ~cSurfaceQmlBank() override;

    eBank GetBank() const { return mBank; }
    int GetBankNumber() const { return mBankNumber; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    QQmlObjectListModel<cSurfaceQmlStrip> *GetChannelStripList() const { return mStrips; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *GetLayerSwitchDrivers() const { return mLayerSwitches; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *GetPeakLEDDrivers() const { return mPeakLEDs; }
    // The first layer whose key is on; -1 when none is.
    int GetCurrentLayerIndex() const;

    // The key of the layer above (`up`) or below the one on, round the six.
    Q_INVOKABLE void changeCurrentLayerToNext(bool Up);

signals:
    void channelStripListChanged();
    void layerSwitchDriversChanged();
    void peakLEDDriversChanged();

private slots:
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSpillConfigurationChangedSlot(eBank Bank);
    void VisibleChannelStripsAssignmentsChanged();
    void MixerConfigurationChangedSlot(bool);

private:
    void UpdateChannelStripList();
    void UpdateLayerSwitchDrivers();
    void UpdatePeakLEDDrivers();
    // Six drivers named and linked by the utility's name and link methods.
    void MakeLayerDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver> &drivers,
                          QString (cQmlAssignmentsUtility::*name)(int, int) const,
                          void (cQmlAssignmentsUtility::*link)(int, int) const);
    void UpdateChannelStripListContents();
    void DeleteChannelStripList();
    static void DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver> &drivers);

    cSurfaceQmlBackEnd *mBackEnd;
    eBank mBank;
    int mBankNumber;
    UBYTE mCurrentLayer = 0;
    QQmlObjectListModel<cSurfaceQmlStrip> *mStrips;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *mLayerSwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *mPeakLEDs;
};

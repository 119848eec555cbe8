// The user interface's side of the IP controllers of one unit: which
// controller is selected and of which model, the mix the selected
// controller works on, and the channel (with its optional send mix) on
// each strip of each controller layer. GUI thread, all of it, except
// SelectUnit, which the controller managers call on the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMutex>
#include <QObject>

#include <vector>

// One value per controller model.
enum eIPControllerManagerType
{
    IPCTLR_MANAGER_TYPE_0 = 0,
    IPCTLR_MANAGER_TYPE_1 = 1,
    IPCTLR_MANAGER_TYPE_2 = 2,
    IPCTLR_MANAGER_TYPE_GPIO = 3
};

class cIPCtlrUIManager : public QObject
{
    Q_OBJECT
public:
    struct sStripAssignment
    {
        sChannelStripKey mChannel{eChannelStripType(0), 0};
        sChannelStripKey mMix{eChannelStripType(0), 0};
    };

    cIPCtlrUIManager(int numberOfLayers, int stripsPerLayer, QObject *parent = nullptr);

    // Switches to another controller; SelectedUnitChanged follows, queued
    // to the GUI thread when called elsewhere. Any thread.
    void SelectUnit(int unit, eIPControllerManagerType type);
    // -1 before any selection.
    int GetSelectedUnit() const;
    eIPControllerManagerType GetManagerType() const;

    void SetMixChannelKey(const sChannelStripKey &mix) { mMixChannelKey = mix; }
    const sChannelStripKey &GetMixChannelKey() const { return mMixChannelKey; }

    void ChannelStripAssigned(UBYTE layer, UWORD strip, const sChannelStripKey &channel, const sChannelStripKey &mix);
    void ChannelStripsSwapped(UBYTE layer, UWORD strip, UWORD otherStrip);
    // An empty assignment for a strip out of range.
    sStripAssignment GetAssignment(UBYTE layer, UWORD strip) const;

signals:
    void SelectedUnitChanged();

private:
    bool CheckLayer(UBYTE layer) const;

    int mNumberOfLayers;
    int mStripsPerLayer;
    sChannelStripKey mMixChannelKey{eChannelStripType(0), 0};
    std::vector<std::vector<sStripAssignment>> mStrips;
    mutable QMutex mSelectionMutex;
    int mSelectedUnit = -1;
    eIPControllerManagerType mManagerType = IPCTLR_MANAGER_TYPE_0;
};

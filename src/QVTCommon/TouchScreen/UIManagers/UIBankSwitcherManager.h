// The user interface's mirror of the surface's bank switchers: which
// channel strips each bank shows in each layer, which banks are spilt and
// what they show then, and whether sends are on the faders. The mirror's
// network side fills it through the setters, which announce each change.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QHash>
#include <QList>
#include <QObject>

class cUIBankSwitcherManager : public QObject
{
    Q_OBJECT
public:
    explicit cUIBankSwitcherManager(QObject *parent = nullptr);
    ~cUIBankSwitcherManager() override;

    // UNUSED_CHANNEL_KEY past the end of the layer.
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE position) const;
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<sChannelStripKey> GetSpillChannelStripKeys(eBank bank, UBYTE layer) const;
    bool GetBankSpilt(eBank bank) const;
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }

    void SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey> &keys);
    void SetSpill(eBank bank, bool spilt, const QList<sChannelStripKey> &keys);
    void SetLayer(eBank bank, UBYTE layer);
    void SetNoSendsOnFaders(bool noSends);

signals:
    void BankSwitcherLayerChange(eBank bank, UBYTE layer);
    void BankSpillConfigurationChanged(eBank bank);
    void VisibleChannelStripsAssignmentsChanged();
    void NoSendsOnFadersChanged();

private:
    static int LayerIndex(eBank bank, UBYTE layer) { return int(bank) * 256 + layer; }

    QHash<int, QList<sChannelStripKey>> mVisible;
    QHash<int, QList<sChannelStripKey>> mSpill; // by bank, the same in every layer
    QHash<int, bool> mSpilt;
    bool mNoSendsOnFaders = false;
};

// One surface bank on the strip assignment page, shown by its bank tab:
// the bank's six layers stacked, of which one is shown at a time. The
// bank remembers its shown layer while the user looks at other banks.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"

#include <QMap>

class cLayerWidget;
class QVBoxLayout;

class cBankWidget : public cTabLinkedSquishableWidget
{
    Q_OBJECT
public:
    explicit cBankWidget(eBank bank, QWidget *parent = nullptr);

    void AddLayer(unsigned char layer, cLayerWidget *widget);
    // Every layer's receivers show what the bank switcher manager holds.
    void UpdateLayers();
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event);
    void LayerSelectionChanged(unsigned char layer);

    eBank GetBank() const { return mBank; }
    unsigned char GetSelectedLayer() const { return mSelectedLayer; }
    cLayerWidget *GetLayer(unsigned char layer) const { return mLayers.value(layer, nullptr); }
    const QMap<unsigned char, cLayerWidget *> &GetLayers() const { return mLayers; }

private:
    eBank mBank;
    QMap<unsigned char, cLayerWidget *> mLayers;
    QVBoxLayout *mLayout;
    unsigned char mSelectedLayer = 0;
};

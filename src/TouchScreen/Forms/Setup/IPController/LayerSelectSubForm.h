// The "Layer" selector of the soft-key editor's layer change function: the
// layers "1" to the side's number of layers, refilled (first layer
// selected) whenever that number changes, with its list exposed to the
// outside controllers under the side's name.
//
// GUI thread only; the UI manager's signal arrives queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QWidget>

class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

class cLayerSelectSubForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 140;
    static constexpr int HEIGHT = 120;

    // `vodAzuv` picks the mix rack's UI manager, else the surface's; a given
    // manager is used instead of the holder's.
    cLayerSelectSubForm(cFormBase *parentForm, bool vodAzuv, QWidget *parent, cIPCtlrUIManager *manager = nullptr);
    ~cLayerSelectSubForm() override;

    void Reset();
    UBYTE GetSelectedLayerIndex() const;
    void SetSelectedLayerIndex(UBYTE index);
    UBYTE GetNumberOfLayers() const { return mNumberOfLayers; }
    cListSelectionWidget *GetList() const { return mList; }

signals:
    void FormControlsChanged();

public slots:
    void NumberOfLayersChanged(UBYTE NumberOfLayers);
    void LayerNumberSelectionChanged(int Index);

private:
    void Fill();

    cFormBase *mParentForm;
    bool mVodAzuv;
    cIPCtlrUIManager *mManager;
    UBYTE mNumberOfLayers = 1;
    cLabeledComponent *mLayerComponent = nullptr;
    cListSelectionWidget *mList = nullptr;
    // Goes with its list box when a parent form takes the list box first.
    QPointer<cListboxControlDriverWrapper> mDriver;
};

// The IP controllers' advanced page ("IPCtrlrAdvanced"): the selected
// controller's picture on its titled background, each control labelled with
// its function on the layer being edited, a column of layer buttons that
// follows the controller's layers, and the two editors a touched control
// opens: the key editor for a key, GPI or GPO, the fader and rotary editor
// for a continuous controller.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cIPCtlrAdvancedSetupWidget;
class cIPCtlrContinuousControllerAdvancedSetupForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrSoftKeyAdvancedSetupForm;
class cIPCtlrStatusManager;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;

class cIPCtlrCustomiseForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 798;
    static constexpr int HEIGHT = 518;
    static constexpr int NUMBER_OF_PICTURES = 4;
    static constexpr int NUMBER_OF_LAYER_BUTTONS = 6;
    // Nothing shown yet: the first selection always switches.
    static constexpr int NO_TYPE = 4;

    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's; the managers are the UI manager holder's of that
    // side unless given.
    cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                         cIPCtlrUIManager *manager = nullptr, cIPCtlrStatusManager *statusManager = nullptr);
    bool IsForVodAzuv() const { return mVodAzuv; }

    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cIPCtlrAdvancedSetupWidget *GetPicture(int type) const;
    cIPCtlrSoftKeyAdvancedSetupForm *GetKeyEditor() const { return mKeyEditor; }
    cIPCtlrContinuousControllerAdvancedSetupForm *GetControllerEditor() const { return mControllerEditor; }
    cIPCtlrMainBackgroundForm *GetBackground() const { return mBackground; }
    cTextDisplay *GetInstructions() const { return mInstructions; }
    cSwitchWidget *GetLayerButton(int layer) const;
    cRadioButtonContainer *GetLayerButtons() const { return mLayerButtons; }
    int GetShownType() const { return mShownType; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }

public slots:
    void SelectedUnitChangedSlot();
    void SwitchWidgetPressedSlot(int Index);
    void ContinuousControllerWidgetPressedSlot(int Index, int PairedCCIndex);
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void LayerButtonPressed(UBYTE Layer);

private:
    void CreateLayout(cIPCtlrStatusManager *statusManager);
    void CreatePictures();

    bool mVodAzuv;
    cIPCtlrUIManager *mManager;
    QWidget *mBackgroundFrame = nullptr;
    QWidget *mMainFrame = nullptr;
    cIPCtlrMainBackgroundForm *mBackground = nullptr;
    cTextDisplay *mInstructions = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_LAYER_BUTTONS> mLayerButtonList{};
    cRadioButtonContainer *mLayerButtons = nullptr;
    std::array<cIPCtlrAdvancedSetupWidget *, NUMBER_OF_PICTURES> mPictures{};
    cIPCtlrSoftKeyAdvancedSetupForm *mKeyEditor = nullptr;
    cIPCtlrContinuousControllerAdvancedSetupForm *mControllerEditor = nullptr;
    int mShownType = NO_TYPE;
    UBYTE mCurrentLayer = 0;
};

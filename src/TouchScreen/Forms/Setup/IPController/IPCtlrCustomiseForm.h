// The IP controllers' advanced page: the selected controller's picture,
// each control labelled with its function on the layer being edited, and
// the key editor a touched key opens. Its layer buttons, background and
// controller editor come with the rest of the page; until then it is a
// plain page of the setup screens' page area.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cIPCtlrAdvancedSetupWidget;
class cIPCtlrSoftKeyAdvancedSetupForm;

class cIPCtlrCustomiseForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_PICTURES = 4;
    // Nothing shown yet: the first selection always switches.
    static constexpr int NO_TYPE = 4;

    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's; the manager is the UI manager holder's of that
    // side unless one is given.
    cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                         cIPCtlrUIManager *manager = nullptr);
    bool IsForVodAzuv() const { return mVodAzuv; }

    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cIPCtlrAdvancedSetupWidget *GetPicture(int type) const;
    cIPCtlrSoftKeyAdvancedSetupForm *GetKeyEditor() const { return mKeyEditor; }
    int GetShownType() const { return mShownType; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }

public slots:
    void SelectedUnitChangedSlot();
    void SwitchWidgetPressedSlot(int Index);
    void UILayerChangedSlot(UBYTE LayerIndex);

private:
    bool mVodAzuv;
    cIPCtlrUIManager *mManager;
    std::array<cIPCtlrAdvancedSetupWidget *, NUMBER_OF_PICTURES> mPictures{};
    cIPCtlrSoftKeyAdvancedSetupForm *mKeyEditor = nullptr;
    int mShownType = NO_TYPE;
    UBYTE mCurrentLayer = 0;
};

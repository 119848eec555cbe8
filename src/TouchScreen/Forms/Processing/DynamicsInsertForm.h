// The page that shows a multiband dynamics (Kiv6) unit used in a channel's
// insert: the unit's logo and number over the whole insert page, and
// whether its library panel may show. The unit's controls come with the
// dynamics screens. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "TouchScreen/Forms/Metering/FXPanelForm.h"

class cDynamicsUnitClient;
class cImageWidget;
class cTextDisplay;

class cDynamicsInsertForm : public cFXPanelForm
{
    Q_OBJECT
public:
    explicit cDynamicsInsertForm(cFormBase *parentForm);

    // Names the page "<name> Dynamics Insert" and shows the unit.
    void CreateComponents(cChannel::eInsertPoint point, const char *name, cDynamicsUnitClient *unit,
                          cChannel *channel);
    void SetDynamicsUnit(cDynamicsUnitClient *unit, cChannel *channel);
    void SetDynamicsLibraryPanelCanShow() { mLibraryPanelCanShow = true; }
    void SetDynamicsLibraryPanelMustHide() { mLibraryPanelCanShow = false; }

    cDynamicsUnitClient *GetDynamicsUnit() const { return mUnit; }
    cChannel *GetChannel() const { return mChannel; }
    bool GetLibraryPanelCanShow() const { return mLibraryPanelCanShow; }
    cTextDisplay *GetUnitLabel() const { return mUnitLabel; }

private:
    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    cDynamicsUnitClient *mUnit = nullptr;
    cChannel *mChannel = nullptr;
    bool mLibraryPanelCanShow = false;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mUnitLabel = nullptr;
};

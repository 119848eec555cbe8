// The page that shows a multiband dynamics (Kiv6) unit used in a channel's
// insert: the unit's logo and number, and over them the unit's control
// page, made the first time the unit is shown and kept for it, and whether
// its library panel may show. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "TouchScreen/Forms/Metering/FXPanelForm.h"

#include <map>
#include <string>

class cDynamicsUnitClient;
class cImageWidget;
class cPravelControlForm;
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
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();

    cDynamicsUnitClient *GetDynamicsUnit() const { return mUnit; }
    cChannel *GetChannel() const { return mChannel; }
    bool GetLibraryPanelCanShow() const { return mLibraryPanelCanShow; }
    cTextDisplay *GetUnitLabel() const { return mUnitLabel; }
    // The control page of the unit shown, or null.
    cPravelControlForm *GetControlForm() const { return mShownForm; }
    cPravelControlForm *GetControlFormOf(cDynamicsUnitClient *unit) const;

private:
    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    cDynamicsUnitClient *mUnit = nullptr;
    cChannel *mChannel = nullptr;
    bool mLibraryPanelCanShow = false;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mUnitLabel = nullptr;
    std::string mName;
    std::map<cDynamicsUnitClient *, cPravelControlForm *> mControlForms;
    cPravelControlForm *mShownForm = nullptr;
};

// The FX library panel of an FX unit: the unit it serves and whether its
// list popup is open. The library's presets come with the FX screens.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/Metering/FXPanelForm.h"

class cFXLibraryForm : public cFXPanelForm
{
    Q_OBJECT
public:
    // Named "<name> FX Library", sized width x height times the scaling.
    cFXLibraryForm(const char *name, int width, int height, const cControlData &controlData, QWidget *parent);

    void SetFXUnit(UBYTE unit);
    int GetFXUnit() const { return mUnit; }
    void SetPopupState(bool open) { mPopupOpen = open; }
    bool GetPopupState() const { return mPopupOpen; }

signals:
    // The library list opened or closed over the FX panel.
    void LibraryPopupAreaResized();

private:
    int mUnit = -1;
    bool mPopupOpen = false;
};

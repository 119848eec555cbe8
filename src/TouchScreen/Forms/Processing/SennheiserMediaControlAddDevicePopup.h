// The popup that adds a Sennheiser receiver by its network address: shown
// centred on its parent form's local layer, closed by "Close". Entering
// and checking the address belong to the receivers' own screens. GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/StyledPanel.h"

class cFormBase;
class cSwitchWidget;

class cSennheiserMediaControlAddDevicePopup : public cStyledPanel
{
    Q_OBJECT
public:
    cSennheiserMediaControlAddDevicePopup(QWidget *parent, cFormBase *parentForm);

    // Centred on (395, 300), scaled, over the parent form.
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    cSwitchWidget *GetCloseButton() const { return mClose; }

public slots:
    void Close();
    void ExternalCloseRequest(QPoint point);

private:
    cFormBase *mParentForm;
    cSwitchWidget *mClose = nullptr;
    bool mDisplaying = false;
};

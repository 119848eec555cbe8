// The wireless device browser panel of the RF devices page. It lies over the
// whole page and shows itself while the Shure or the Sennheiser system is
// active, hiding itself while neither is; it follows both managers' state
// reports. The device list, assignment and disable buttons come with the
// receivers' own screens. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cUIExternalDeviceManager;
class cUISennheiserMediaControlManager;

class cExternalDeviceBrowserPanel : public cFormBase
{
    Q_OBJECT
public:
    // A child form of parentForm; `parent` (if not null) is its Qt parent.
    // The last flag marks the panel of the set-up page.
    cExternalDeviceBrowserPanel(cFormBase *parentForm, const cControlData &controlData, QWidget *parent,
                                const char *name, bool setupPanel);

    bool IsSetupPanel() const { return mSetupPanel; }
    // The two systems' UI managers of the UI manager holder, null without
    // them, and their states as reported now (false without a manager).
    static cUIExternalDeviceManager *ShureManager();
    static cUISennheiserMediaControlManager *SennheiserManager();
    static bool ShureActive();
    static bool SennheiserActive();
    static bool AnySystemActive() { return ShureActive() || SennheiserActive(); }

public slots:
    void UpdateVisibility();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool mSetupPanel;
};

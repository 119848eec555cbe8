// The front panel of one FX unit, built for the effect type its unit runs:
// the FX panel size, named as its host asks, with the program's logo and
// model name on a styled panel. Each effect's panel derives from it and
// adds its controls; ResetControlUnit shows a new program of the same type.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cFXUnit;
class cImageWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;

class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT
public:
    // `prefix` names the panel and its net objects ("FXForm", "Insert A FX 3").
    cFXControlUnitBase(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    cFXUnit *GetFXUnit() const { return mUnit; }
    // The effect type the panel was built for.
    int GetFXUnitType() const { return mType; }
    const QString &GetPrefix() const { return mPrefix; }
    virtual void ResetControlUnit();
    int GetResetCount() const { return mResets; }
    void AboutToShowForm() override;
    // Null until the factory guards the panel.
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }
    void SetPermissionOverlay(cPermissionBlockingWidget *overlay) { mPermission = overlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    cFXUnit *mUnit;
    int mType;
    QString mPrefix;
    int mResets = 0;
    cStyledPanel *mPanel = nullptr;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mName = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
};

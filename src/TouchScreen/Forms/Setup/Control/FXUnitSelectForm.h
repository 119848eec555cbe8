// The FX unit option of a soft key: global, or one of the 16 FX units with
// its left or right side. The unit edit drives " FX Unit Number Driver"
// under the given prefix. The owner calls Reset() before first use.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cLabeledComponent;
class cRadioButtonContainer;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cFXUnitSelectForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_FX_UNITS = 16;

    cFXUnitSelectForm(QString prefix, const cControlData &controlData, QWidget *parent);

    bool GetGlobalMode() const;
    UWORD GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool GetLeftSide() const;
    void SetGlobalMode(bool global);
    // A unit above 15 is traced and refused.
    void SetSelectedFXUnit(UWORD unit);
    void SetLeftSide(bool left);
    // Local, unit 0, left.
    void Reset();

    cValueWidget *GetFXUnitEdit() const { return mFXUnitEdit; }
    cLabeledComponent *GetFXUnitComponent() const { return mFXUnitComponent; }
    cSwitchWidget *GetButton(int which) const;
    cUserControlDriverWrapper *GetFXUnitDriver() const { return mFXUnitDriver; }

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(UBYTE Index);
    void FXUnitChanged();
    void SideChanged(UBYTE Index);

private:
    cSwitchWidget *mGlobalButton = nullptr;
    cSwitchWidget *mLocalButton = nullptr;
    cLabeledComponent *mFXUnitComponent = nullptr;
    cValueWidget *mFXUnitEdit = nullptr;
    cSwitchWidget *mLeftButton = nullptr;
    cSwitchWidget *mRightButton = nullptr;
    cRadioButtonContainer *mModeContainer = nullptr;
    cRadioButtonContainer *mSideContainer = nullptr;
    cUserControlDriverWrapper *mFXUnitDriver = nullptr;
    UWORD mSelectedFXUnit = 0;
};

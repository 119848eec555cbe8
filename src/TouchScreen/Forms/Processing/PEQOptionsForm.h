// The "PEQ Options" menu content of a parametric EQ page: "Fill Curves" of
// the EQ graph and, on the compact surfaces, "Enable Width Latch" (both
// user preferences kept by the preferences client), and the "20-20kHz
// Mode" panel whose two switches let every input-type or every mix-type
// PEQ use the full frequency range (the rack's PEQ attribute objects).
// Switching full range off forces bands back into range at once, so it is
// confirmed first; switching it on is not. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cChannel;
class cLabeledComponent;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class QVBoxLayout;

class cPEQOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 250;
    static constexpr int HEIGHT = 354;

    cPEQOptionsForm(const cControlData &controlData, bool fxUnit, QWidget *parent);
    ~cPEQOptionsForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    bool GetFillCurves() const { return mFillCurves; }
    cSwitchWidget *GetFillCurvesSwitch() const { return mFillCurvesSwitch; }
    // Null on the surfaces that are not compact.
    cSwitchWidget *GetWidthLatchSwitch() const { return mWidthLatchSwitch; }
    cSwitchWidget *GetInputFullRangeSwitch() const { return mInputFullRangeSwitch; }
    cSwitchWidget *GetMixFullRangeSwitch() const { return mMixFullRangeSwitch; }
    cSwitchControlDriverWrapper *GetInputFullRangeDriver() const { return mInputFullRangeDriver; }
    cSwitchControlDriverWrapper *GetMixFullRangeDriver() const { return mMixFullRangeDriver; }
    cPopupMessage *GetConfirmationPopup() const { return mConfirmation; }
    cStyledPanel *GetFullRangePanel() const { return mFullRangePanel; }
    cPermissionBlockingWidget *GetFullRangeBlock() const { return mFullRangeBlock; }

signals:
    void FillCurvesOptionChanged(bool FillCurves);
    void WidthLatchOptionChanged(bool State);

private slots:
    void ChangeChannel(cChannel *Channel);
    void SetFillCurves(bool FillCurves);
    void SetWidthLatch(bool State);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The layouts and containers the form is built in.
    struct sGeneratedUI
    {
        QVBoxLayout *mVerticalLayout = nullptr;
        cLabeledComponent *mFillCurves = nullptr;
        cLabeledComponent *mWidthLatch = nullptr;
        QVBoxLayout *mPanelLayout = nullptr;
        cLabeledComponent *mInputFullRange = nullptr;
        cLabeledComponent *mMixFullRange = nullptr;
    };

    void SetUpUI();
    void CreateUI();
    void CreateAssignments();
    bool IsFullRangeSwitch(const QObject *object) const;

    const bool mFXUnit;
    sGeneratedUI *mUI = nullptr;
    bool mFillCurves = false;
    cSwitchWidget *mFillCurvesSwitch = nullptr;
    cSwitchWidget *mWidthLatchSwitch = nullptr;
    cStyledPanel *mFullRangePanel = nullptr;
    cSwitchWidget *mInputFullRangeSwitch = nullptr;
    cSwitchWidget *mMixFullRangeSwitch = nullptr;
    cSwitchControlDriverWrapper *mInputFullRangeDriver = nullptr;
    cSwitchControlDriverWrapper *mMixFullRangeDriver = nullptr;
    cPermissionBlockingWidget *mFullRangeBlock = nullptr;
    cSwitchWidget *mPendingSwitch = nullptr;
    // The switch whose press the confirmation took: its release is taken
    // too, or the switch would change without it.
    QObject *mTakenPress = nullptr;
    cPopupMessage *mConfirmation = nullptr;
};

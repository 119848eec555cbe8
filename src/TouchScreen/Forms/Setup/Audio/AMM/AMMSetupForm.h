// The AMM setup page shown in place of the AMM screen's channel strips: the
// mixing mode (NOM or D-Classic), follow fader, the side-chain filter with
// its graph, and, in NOM mode only, the NOM and chair settings. Every
// control binds by name to the UI AMM manager. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

// Declares a form that builds all its widgets in the constructor and exposes them through plain
// getters. The pointers are set once during construction and belong to the Qt parent tree, so
// callers may use them while the form lives but must not delete them. The private steps run once,
// in an order fixed by the constructor; afterwards only the slots change anything.
class cAMMListSelectionWidget;
class cAMMValueWidget;
class cImageWidget;
class cListboxControlDriverWrapper;
class cListSelectionWidgetParent;
class cOrbitalValueWidget;
class cParametricWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;

class cAMMSetupForm : public cFormBase
{
    Q_OBJECT
public:
    // listParent and parentForm are kept as bare pointers and are handed to the attenuation list;
    // parentForm also goes to the permission blocker.
    cAMMSetupForm(const cControlData &controlData, cListSelectionWidgetParent *listParent, cFormBase *parentForm,
                  QWidget *parent);
    ~cAMMSetupForm() override;

    cSwitchWidget *GetNOMModeSwitch() const { return mNOMModeSwitch; }
    cSwitchWidget *GetDClassicSwitch() const { return mDClassicSwitch; }
    cSwitchWidget *GetFollowFaderSwitch() const { return mFollowFaderSwitch; }
    cParametricWidget *GetGraph() const { return mGraph; }
    cAMMValueWidget *GetHPF() const { return mHPF; }
    cAMMValueWidget *GetLPF() const { return mLPF; }
    cAMMValueWidget *GetHold() const { return mHold; }
    cOrbitalValueWidget *GetDepth() const { return mDepth; }
    cOrbitalValueWidget *GetChairThreshold() const { return mChairThreshold; }
    cOrbitalValueWidget *GetChairOverride() const { return mChairOverride; }
    cAMMListSelectionWidget *GetAttenuation() const { return mAttenuation; }
    cStyledPanel *GetNOMSettingsPanel() const { return mNOMSettingsPanel; }
    cStyledPanel *GetChairPanel() const { return mChairPanel; }

signals:
    // Carries 0 for the high-pass and 1 for the low-pass, and is connected to the graph inside the
    // form.
    void RequestGraphBandSelection(UBYTE Band);

private slots:
    // The first two slots keep the mode switches opposite; the last two keep graph and filter
    // fields on the same band.
    void NOMModeChanged();
    void GainSharingChanged();
    void GraphBandSelected(SBYTE Band);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void CreateUI();
    void CreateRotaries();
    void ConnectSignalSlots();
    void CreateAssignments();

    cListSelectionWidgetParent *mListParent;
    cFormBase *mParentForm;
    cImageWidget *mBackground = nullptr;
    cSwitchWidget *mNOMModeSwitch = nullptr;
    cSwitchWidget *mDClassicSwitch = nullptr;
    cSwitchWidget *mFollowFaderSwitch = nullptr;
    cParametricWidget *mGraph = nullptr;
    cAMMValueWidget *mHPF = nullptr;
    cAMMValueWidget *mLPF = nullptr;
    cAMMValueWidget *mHold = nullptr;
    cOrbitalValueWidget *mDepth = nullptr;
    cOrbitalValueWidget *mChairThreshold = nullptr;
    cOrbitalValueWidget *mChairOverride = nullptr;
    cAMMListSelectionWidget *mAttenuation = nullptr;
    // Both panels are visible only while the mode switch is non-zero.
    cStyledPanel *mNOMSettingsPanel = nullptr;
    cStyledPanel *mChairPanel = nullptr;
};

// The page a channel's insert shows when it holds a multiband dynamics
// (Kiv6) unit. It keeps one control form per unit once made, so switching
// channel or unit only swaps forms and each unit keeps what is on screen;
// keeps each form's stereo state in line with its channel; owns the unit's
// library pull-out, the "Kiv6 Options" setup menu and the copy/paste/reset
// highlight of its insert point; and consumes every touch that reaches it,
// so no touch falls through to the page below. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

#include <array>

class cCPRHighlightWidget;
class cDynamicsLibraryForm;
class cDynamicsSetupOptionsForm;
class cDynamicsUnitClient;
class cFormContextMenu;
class cPravelControlForm;
class cTextDisplay;
class QTouchEvent;

class cDynamicsInsertForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int UNITS = 64;
    static constexpr int NAME_LENGTH = 63;

    explicit cDynamicsInsertForm(cFormBase *parentForm);
    ~cDynamicsInsertForm() override;

    // Once, first: names the form "DynamicsInsertForm: <name>" and puts up
    // the unit.
    void CreateComponents(cChannel::eInsertPoint point, const char *name, cDynamicsUnitClient *unit,
                          cChannel *channel);
    // A null unit only hides the form on screen.
    void SetDynamicsUnit(cDynamicsUnitClient *unit, cChannel *channel);
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();
    void DeleteAllPravelForms();
    void RecheckStereoStatus();
    void CreateSetupMenuPopup();

    cDynamicsUnitClient *GetDynamicsUnit() const;
    cChannel *GetChannel() const;
    bool GetLibraryPanelCanShow() const { return mLibraryPanelCanShow; }
    // The unit form last put up (it may be hidden), or null.
    cPravelControlForm *GetControlForm() const { return mShownForm; }
    cPravelControlForm *GetControlFormOf(int unit) const;
    cDynamicsLibraryForm *GetLibraryForm() const { return mLibraryForm; }
    cDynamicsSetupOptionsForm *GetOptionsForm() const { return mOptionsForm; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cCPRHighlightWidget *GetHighlight() const { return mHighlight; }
    // The options form's unit title.
    cTextDisplay *GetUnitLabel() const;
    bool IsTrackingTouch() const { return mTracking; }
    int GetTrackedTouchId() const { return mTrackedId; }
    const QList<int> &GetIgnoredTouchIds() const { return mIgnoredIds; }

public slots:
    void InputConfigurationChanged();
    void MixerConfigurationChanged(bool ShowRestore);

protected:
    bool event(QEvent *event) override;

private:
    void HideCurrentUnitForm();
    void PutUpUnit(cDynamicsUnitClient *unit, cChannel *channel);
    void BindOptionsForm();
    void UnbindOptionsForm();
    void touchEvent(QTouchEvent *event);

    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    std::array<cPravelControlForm *, UNITS> mUnitForms{};
    std::array<cChannel *, UNITS> mUnitChannels{};
    cPravelControlForm *mShownForm = nullptr;
    cDynamicsLibraryForm *mLibraryForm = nullptr;
    cDynamicsSetupOptionsForm *mOptionsForm = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cCPRHighlightWidget *mHighlight = nullptr;
    bool mLibraryPanelCanShow = false;
    char mName[NAME_LENGTH + 1] = {};
    bool mTracking = false;
    int mTrackedId = -2;
    QList<int> mIgnoredIds;
};

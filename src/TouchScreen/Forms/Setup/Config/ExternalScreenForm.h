// The external screen page of the surface set-up: what the console's
// external monitor shows, a mirror of a touch screen (the left or the right
// one, or the only one on a single-screen surface) or another view picked
// from a list. It holds the current values, as the screen's external screen
// object reports them, and the selected ones, and enables Apply and Cancel
// while they differ. Apply hands the selection to the object, whose change
// signals then make it the current values.
//
// Without the object (a dialog that has not made it yet) the page shows the
// first item of both lists, traces once and keeps Apply and Cancel disabled.
//
// GUI thread only; the object's signals arrive through Qt connections.
#pragma once

#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <utility>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cUIExternalScreenNetObject;

class cExternalScreenForm : public cFormBase
{
    Q_OBJECT
public:
    // Works against the external screen object of the screen's dialog.
    cExternalScreenForm(const cControlData &controlData, QWidget *parent);
    // Works against the given object; null: none.
    cExternalScreenForm(const cControlData &controlData, QWidget *parent, cUIExternalScreenNetObject *screen);
    ~cExternalScreenForm() override;

    // Apply and Cancel are enabled exactly while the page is dirty and has an
    // object to apply to.
    void UpdateFormDirtyState();
    // The selected view or other-view type differs from the current one.
    bool IsFormDirty() const;

    eViewPortOffset GetCurrentView() const { return mCurrentView; }
    eViewPortOffset GetSelectedView() const { return mSelectedView; }
    eExternalAppType GetCurrentAppType() const { return mCurrentAppType; }
    eExternalAppType GetSelectedAppType() const { return mSelectedAppType; }
    cListSelectionWidget *GetViewTypeCombo() const { return mViewTypeCombo; }
    cListSelectionWidget *GetAppTypeCombo() const { return mAppTypeCombo; }
    cLabeledComponent *GetViewComponent() const { return mVGAViewLabeledComponent; }
    cLabeledComponent *GetAppComponent() const { return mVGAAppLabeledComponent; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }

private slots:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ViewTypeComboSelectionChanged(int index);
    void AppTypeComboSelectionChanged(int index);
    void ApplyButtonPressed();
    void CancelButtonPressed();

private:
    using tViewItem = std::pair<eViewPortOffset, QString>;
    using tAppItem = std::pair<eExternalAppType, QString>;

    void Build();
    void CreateMaps();
    void CreateUI();
    // Selects the item of the value; false (and nothing selected anew) when
    // no item has it.
    bool SelectView(eViewPortOffset view);
    bool SelectAppType(eExternalAppType type);
    bool IsSingleScreen() const;

    QPointer<cUIExternalScreenNetObject> mScreen;
    QVector<tViewItem> mViewItems;
    QVector<tAppItem> mAppItems;
    eExternalAppType mCurrentAppType = EXTERNAL_APP_METERING;
    eExternalAppType mSelectedAppType = EXTERNAL_APP_METERING;
    eViewPortOffset mCurrentView = VIEWPORT_OFFSET_TOUCH_SCREEN;
    eViewPortOffset mSelectedView = VIEWPORT_OFFSET_TOUCH_SCREEN;
    cStyledPanel *mMainPanel = nullptr;
    cLabeledComponent *mVGAViewLabeledComponent = nullptr;
    cLabeledComponent *mVGAAppLabeledComponent = nullptr;
    cListSelectionWidget *mViewTypeCombo = nullptr;
    cListSelectionWidget *mAppTypeCombo = nullptr;
    cListboxControlDriverWrapper *mViewTypeDriver = nullptr;
    cListboxControlDriverWrapper *mAppTypeDriver = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
};

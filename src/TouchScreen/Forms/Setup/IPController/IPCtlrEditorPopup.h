// What the IP controller advanced page's two editors share: the titled
// panel with its function list, Apply, Cancel and Close, the two questions
// asked before unapplied changes go, and the closing rules around them. A
// popup panel the customise form shows centred over itself; the editor
// builds a copy of the stored setting from its controls, Apply writes it to
// the side's IP controller UI manager, Cancel shows the stored one again.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "Constants/PopupButtons.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class cIPCtlrEditorPopup : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    // The customise form hands over the answers of the two popups.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result);
    bool OwnsPopup(const cPopupMessage *popup) const
    {
        return popup != nullptr && (popup == mUnsavedPopup || popup == mInvalidPopup);
    }

    // What tests and the running program look at.
    UBYTE GetLayer() const { return mLayer; }
    UWORD GetIndex() const { return mIndex; }
    bool IsDirty() const { return mDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    cListSelectionWidget *GetFunctionList() const { return mFunctionList; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cSwitchWidget *GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget *GetCancelSwitch() const { return mCancelSwitch; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cPopupMessage *GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage *GetInvalidPopup() const { return mInvalidPopup; }
    const QList<cSquishableWidget *> &GetFrames() const { return mFrames; }

public slots:
    void ApplySwitchPressed();
    void CloseButtonPressed();
    // A touch outside the editor closes it as Close would.
    void ExternalCloseRequest(QPoint Point);

protected:
    // Where the three buttons sit on the panel, before scaling.
    struct sButtonPlaces
    {
        QRect mApply;
        QRect mCancel;
        QRect mClose;
    };

    // `rack` picks the mix rack's controllers, else the surface's. The
    // manager is the UI manager holder's of that side unless one is given.
    cIPCtlrEditorPopup(cFormBase *parentForm, bool rack, QWidget *parent, cIPCtlrUIManager *manager);
    ~cIPCtlrEditorPopup() override;

    // The editor's size and its panel, titled later.
    void CreatePanel(int width, int height);
    // A labelled function list over the panel's top left, offering `items`
    // with the first chosen, worked by the driver of that name.
    cListSelectionWidget *CreateFunctionList(const char *name, const char *componentName, const QString &label,
                                             const QStringList &items, const char *driverName,
                                             cLabeledComponent *&component, cListboxControlDriverWrapper *&driver);
    // Apply, Cancel and Close, both of the first disabled; then everything
    // made so far is scaled and Apply is kept from users without the right.
    void CreateButtons(const sButtonPlaces &places);
    // The two questions; an empty name keeps the unsaved one's own.
    void CreatePopups(const QString &unsavedName, const QString &invalidName);
    // The title over the panel.
    void SetTitle(const QString &title);
    // Shown centred on the parent form's local layer 2, blocking.
    void ShowCentred();
    void UpdateApplyCancel();
    // Whether the page's selected controller is the one being looked at:
    // only then do the controls count against its stored settings.
    bool IsLinkedToSelection() const;

    // Writes the controls' setting and closes.
    virtual void Apply() = 0;
    // Shows the stored setting again.
    virtual void RevertToStored() = 0;
    // Takes the editor off the parent form.
    virtual void Close();
    // Whether Close asks first about changes; false closes at once.
    virtual bool AsksBeforeClosing() const { return true; }
    // The answer "Apply" to the unsaved-changes question.
    virtual void ApplyAnswered() { Apply(); }

    cFormBase *mParentForm;
    bool mRack;
    cIPCtlrUIManager *mManager;
    UBYTE mLayer = 0;
    UWORD mIndex = 0;

    cStyledPanel *mMainPanel = nullptr;
    cLabeledComponent *mFunctionComponent = nullptr;
    cListSelectionWidget *mFunctionList = nullptr;
    cListboxControlDriverWrapper *mFunctionDriver = nullptr;
    cSwitchWidget *mApplySwitch = nullptr;
    cSwitchWidget *mCancelSwitch = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cPermissionBlockingWidget *mApplyBlocker = nullptr;
    cPopupMessage *mUnsavedPopup = nullptr;
    cPopupMessage *mInvalidPopup = nullptr;
    QList<cSquishableWidget *> mFrames;

    bool mDirty = false;
    bool mSelectionValid = true;
    // Whether Cancel may bring the stored setting back.
    bool mStoredValid = true;
    bool mShown = false;
    bool mFormControlsConnected = false;
    QRect mRect;
};

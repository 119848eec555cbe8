// The scene function of a "Scene Controls" soft key: recall a chosen scene,
// go (optionally moving the scene pointer on), store, new, update, next or
// previous. With the role restriction the scene list follows the current
// role's allowed scenes. Scene numbers are 1 to 500; the list's rows are
// the 0-based scenes. GUI thread.
#pragma once

#include "Constants/SetupFunctionLists.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSceneListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;

class cSceneControlForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_SCENES = 500;

    // The form (not null) hosts the lists' drop-downs and gives its control
    // data.
    cSceneControlForm(cFormBase *form, const QString &prefix, QList<eSceneControlFormControlMode> modes,
                      QWidget *parent, bool roleRestricted);

    // A mode not offered is traced and refused.
    void SetMode(eSceneControlFormControlMode mode);
    eSceneControlFormControlMode GetMode() const;
    void SetAndNext(bool andNext);
    bool GetAndNext() const;
    // A number 1 to 500; the flag keeps it in the allowed scenes.
    void SetSelectedPatch(UWORD number, bool limit);
    UWORD GetSelectedPatch() const { return mSelectedPatch; }
    void Reset();
    void UpdateAllowedScenes();

    UWORD GetAllowedFirst() const { return mAllowedFirst; }
    UWORD GetAllowedLast() const { return mAllowedLast; }
    cListSelectionWidget *GetModeSelect() const { return mModeSelect; }
    cSceneListSelectionWidget *GetPatchSelect() const { return mPatchSelect; }
    cSwitchWidget *GetAndNextButton() const { return mAndNextButton; }
    cTextDisplay *GetPatchLabel() const { return mPatchLabel; }
    cLabeledComponent *GetModeComponent() const { return mModeComponent; }
    // The shown name of a mode.
    static QString ModeName(eSceneControlFormControlMode mode);

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(int Row);
    void CurrentRoleChanged(UBYTE Role);
    void RoleProfileChanged(UBYTE Role);
    void SelectedPatchChanged();

private:
    void ShowControlsFor(eSceneControlFormControlMode mode);
    // Selects the row even when it lies outside the allowed scenes.
    void SelectRow(UWORD row);

    cFormBase *mForm;
    QList<eSceneControlFormControlMode> mModes;
    bool mRoleRestricted;
    cLabeledComponent *mModeComponent = nullptr;
    cTextDisplay *mModeLabel = nullptr;
    cListSelectionWidget *mModeSelect = nullptr;
    cSwitchWidget *mAndNextButton = nullptr;
    cTextDisplay *mPatchLabel = nullptr;
    cSceneListSelectionWidget *mPatchSelect = nullptr;
    cListboxControlDriverWrapper *mModeDriver = nullptr;
    cListboxControlDriverWrapper *mPatchDriver = nullptr;
    UWORD mSelectedPatch = 1;
    UWORD mAllowedFirst = 0;
    UWORD mAllowedLast = NUMBER_OF_SCENES - 1;
};

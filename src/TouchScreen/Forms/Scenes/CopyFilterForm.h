// The screen on which the user picks the scenes that receive a copy of one
// scene's recall filters, from all 500 scenes or from the current cue list.
// The source is marked and never a target; locked scenes and scenes outside
// the role's range cannot be chosen. The form sends nothing: its owner reads
// the source and the targets when it asks to close with Apply.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

#include <array>

class cListboxControlDriverWrapper;
class cPasteSceneListWidgetPainter;
class cRadioButtonContainer;
class cSceneManagerIntermediateClient;
class cSceneUpdateSelectRangeForm;
class cScenesListboxWidget;
class cSwitchWidget;
class cTextDisplay;

class cCopyFilterForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_SCENES = 500;

    // GUI thread, all of it. The client is the holder's.
    cCopyFilterForm(const cControlData &controlData, QWidget *parent);
    ~cCopyFilterForm() override;

    // Scenes of 500 or more are ignored: there is no such row to mark.
    void SetSourceScene(UWORD scene);
    UWORD GetSourceScene() const { return mSourceScene; }
    QString GetSourceText() const { return mSourceText; }
    void SwitchToAllScenesList();
    void SwitchToCueList();
    void SetListPos(float position);
    const QList<unsigned short> &GetTargetScenes() const;
    void ClearTargets(bool ClearSource);
    void AboutToShowForm() override;

    bool CueViewShown() const;
    cScenesListboxWidget *SceneList() const { return mSceneList; }
    cSceneUpdateSelectRangeForm *RangePopup() const { return mRangePopup; }
    QString SelectionText() const;
    cSwitchWidget *ApplyButton() const { return mApplyButton; }
    bool EmptyCueListInfoShown() const;

signals:
    void RequestToClose(bool ApplyChanges);

private slots:
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void SelectScenesAllButtonPressed();
    void SelectScenesNoneButtonPressed();
    void SelectScenesRangeModePressed();
    void SwitchToCueListEditor();
    void SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges);
    void SelectedListChanged(cSwitchWidget *Switch);
    void SceneListItemClicked();
    void CuelistChanged();

private:
    void BuildLayout();
    void UpdateButtonStates();
    void AllScenesPressed();
    void CurrentPlaylistButtonPressed();
    void UpdateCueListWidgetsToPlaylist();
    void AllListItemSelected(UWORD row);
    void CueListItemSelected(UWORD slot);
    void ApplyRoleRange();
    bool Choosable(UWORD scene) const;
    // The row at a shown position, in the view on show.
    cPasteSceneListWidgetPainter *RowAt(int position) const;

    cSceneManagerIntermediateClient *mClient;
    UWORD mSourceScene = 0;
    QString mSourceText;
    std::array<cPasteSceneListWidgetPainter *, NUMBER_OF_SCENES> mAllRows{};
    std::array<cPasteSceneListWidgetPainter *, NUMBER_OF_SCENES> mCueRows{};
    QList<unsigned short> mAllTargets;
    QList<unsigned short> mCueTargets;

    cSwitchWidget *mAllScenesButton = nullptr;
    cSwitchWidget *mCurrentPlaylistButton = nullptr;
    cRadioButtonContainer *mListGroup = nullptr;
    cScenesListboxWidget *mSceneList = nullptr;
    QWidget *mEmptySceneListInfo = nullptr;
    cSwitchWidget *mEditCueListButton = nullptr;
    cSwitchWidget *mSelectScenesAllButton = nullptr;
    cSwitchWidget *mSelectScenesNoneButton = nullptr;
    cSwitchWidget *mSelectScenesRangeModeButton = nullptr;
    cTextDisplay *mNumberOfSelectedScenesTextDisplay = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cSceneUpdateSelectRangeForm *mRangePopup = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
};

// The scene import page of the scenes screen: the 500 local scenes on the
// left, the scenes of a stored show on the right. The user picks a show on
// the USB drive or among the user shows; the surface's scene import manager
// opens it and publishes its scene headers, which fill the right list. A
// scene dragged from the show onto a local row is imported into that scene
// number, after the checks for an empty source, a locked target and, when
// the user asks for it, an overwrite question.
//
// GUI thread, all of it; the manager's results arrive queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/DragAndDropScenesListboxWidgetListener.h"

#include <QVector>

#include <array>

struct sButtonDetail;
class cDragAndDropScenesListboxWidget;
class cFormContextMenu;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneHeaderListWidgetPainter;
class cSceneImportManagerClient;
class cSceneListWidgetPainter;
class cShowSelectForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QDropEvent;

class cSceneImportForm : public cFormBase, public cDragAndDropScenesListboxWidgetListener
{
    Q_OBJECT
public:
    using eLoadShowResult = SceneImportManagerProtocol::eLoadShowResult;
    using eImportSceneResult = SceneImportManagerProtocol::eImportSceneResult;
    static constexpr UWORD NUMBER_OF_SCENES = SceneImportManagerProtocol::NUMBER_OF_SCENES;
    static constexpr UWORD NO_SCENE = 0xFFFF;

    // The client is the holder's and outlives the form.
    cSceneImportForm(cSceneImportManagerClient *client, const cControlData &controlData, QWidget *parent);
    ~cSceneImportForm() override;
    cSceneImportForm(const cSceneImportForm &) = delete;
    cSceneImportForm &operator=(const cSceneImportForm &) = delete;

    // A drop on the local list; only rows dragged out of the show list are
    // taken.
    void ItemDropped(QWidget *listbox, QDropEvent *event) override;

    // What the page shows, for its owner and its tests.
    cDragAndDropScenesListboxWidget *LocalScenesList() const { return mLocalScenesListBox; }
    cDragAndDropScenesListboxWidget *ShowScenesList() const { return mShowScenesListbox; }
    cSwitchWidget *LoadShowButton() const { return mLoadShowButton; }
    cTextDisplay *ShowScenesLabel() const { return mShowScenesLabel; }
    cTextDisplay *LoadShowLabel() const { return mLoadShowLabel; }
    cTextDisplay *LocalScenesLabel() const { return mLocalScenesLabel; }
    cShowSelectForm *ShowSelectPopup() const { return mShowSelect; }
    cFormContextMenu *SetupMenu() const { return mSetupMenu; }
    cSwitchWidget *ConfirmationSwitch() const { return mConfirmationSwitch; }
    cPermissionBlockingWidget *LoadShowCover() const { return mLoadShowCover; }
    cListboxControlDriverWrapper *LocalListDriver() const { return mLocalDriver; }
    cListboxControlDriverWrapper *ShowListDriver() const { return mShowDriver; }
    UWORD PendingSource() const { return mSourceScene; }
    UWORD PendingTarget() const { return mTargetScene; }
    // The message popups: those built with the form, and the ones built
    // on use (null until then).
    cPopupMessage *PermissionPopup() const { return mPermissionPopup; }
    cPopupMessage *LoadShowDiskErrorPopup() const { return mLoadShowDiskErrorPopup; }
    cPopupMessage *LoadShowInvalidVersionPopup() const { return mLoadShowInvalidVersionPopup; }
    cPopupMessage *ImportDiskErrorPopup() const { return mImportDiskErrorPopup; }
    cPopupMessage *EmptyScenePopup() const { return mEmptyScenePopup; }
    cPopupMessage *SceneLockedPopup() const { return mSceneLockedPopup; }
    cPopupMessage *OverwritePopup() const { return mOverwritePopup; }

public slots:
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private slots:
    void LoadShowButtonPressed();
    void ShowSelected(sShowKey ShowKey);
    void LoadShowResponse(SceneImportManagerProtocol::eLoadShowResult Result);
    void ImportSceneResponse(SceneImportManagerProtocol::eImportSceneResult Result);
    void SceneImportConfirmationChange(bool State);

protected:
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private:
    void BuildLayout();
    void CreatePopups();
    void CreateSetupMenu();
    void CreateDriverWrappers();
    void CreateLocalRows();
    void ConnectSignals();

    void UpdateAllowedScenes();
    void ResetShowSceneList();
    void LoadHeaderList();
    // Shows the label over the show list exactly while it has no rows.
    void UpdateShowListState();
    void ImportScene();
    void SendImport();
    void ClearPendingImport();
    void DisplayOverwriteConfirmationPopup();
    void DisplaySceneLockedPopup();
    void DisplayEmptyScenePopup();
    // A warning popup on this form, named for its readers.
    cPopupMessage *MakePopup(const char *name, const QString &title, const QString &text,
                             const sButtonDetail *buttons);
    // The popup in `slot` replaced by one whose text quotes the local
    // target scene's name for its %1, then shown.
    void ShowTargetPopup(cPopupMessage *&slot, const char *name, const QString &title, const QString &text,
                         const sButtonDetail *buttons);
    void ShowPopup(cPopupMessage *popup);
    // The show row index a drop carries, or NO_SCENE for a drop that did
    // not come from this page's show list.
    UWORD DroppedSource(const QDropEvent *event) const;
    bool ConfirmationWanted() const;

    cSceneImportManagerClient *mClient;
    UWORD mSourceScene = NO_SCENE;
    UWORD mTargetScene = NO_SCENE;

    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mLocalRows{};
    QVector<cSceneHeaderListWidgetPainter *> mShowRows;

    cStyledPanel *mMainPanel = nullptr;
    cTextDisplay *mLocalScenesLabel = nullptr;
    cDragAndDropScenesListboxWidget *mLocalScenesListBox = nullptr;
    cSwitchWidget *mLoadShowButton = nullptr;
    cTextDisplay *mShowScenesLabel = nullptr;
    cDragAndDropScenesListboxWidget *mShowScenesListbox = nullptr;
    cTextDisplay *mLoadShowLabel = nullptr;

    cShowSelectForm *mShowSelect = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cSwitchWidget *mConfirmationSwitch = nullptr;
    cPermissionBlockingWidget *mLoadShowCover = nullptr;
    cListboxControlDriverWrapper *mLocalDriver = nullptr;
    cListboxControlDriverWrapper *mShowDriver = nullptr;

    cPopupMessage *mPermissionPopup = nullptr;
    cPopupMessage *mLoadShowDiskErrorPopup = nullptr;
    cPopupMessage *mLoadShowInvalidVersionPopup = nullptr;
    cPopupMessage *mImportDiskErrorPopup = nullptr;
    cPopupMessage *mEmptyScenePopup = nullptr;
    cPopupMessage *mSceneLockedPopup = nullptr;
    cPopupMessage *mOverwritePopup = nullptr;
};

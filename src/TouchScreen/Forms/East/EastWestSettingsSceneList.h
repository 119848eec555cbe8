// The compact scene list of the narrow columns beside a touch screen: an
// east page whose soft page is a scenes page, and the west column of the
// settings and external screens. It lists all 500 scenes or the cue list
// (as the scene manager says), marks the current and the Go scene, greys
// out the scenes the current role may not use, makes a selected scene the
// current and the Go scene and, when the preference is on, performs Go on
// a tapped one. On an east page a sideways swipe pages the column.
//
// GUI thread; the scene manager's notices arrive queued.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QRect>
#include <QString>

#include <vector>

class cEastWestSceneListWidgetPainter;
class cListboxControlDriverWrapper;
class cScenesListboxWidget;
class cStyledPanel;
class cTextDisplay;

class cEastWestSettingsSceneList : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int SCENES = 500;

    // The rectangle is scaled already; the view name is the panel's style
    // (e.g. "WEST_MAIN"); the object name names the list's driver.
    cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, const QRect &rect, const QString &viewName,
                               const QString &objectName, const cControlData &controlData, QWidget *parent);
    ~cEastWestSettingsSceneList() override;

    const QString &GetViewName() const { return mViewName; }
    void UpdateAllowedScenes();
    // The scene the selected item shows; 0xFFFF, traced, without one.
    UWORD GetSelectedSceneNumber() const;
    void RequestDisconnection();

    cScenesListboxWidget *GetSceneListBox() const { return mSceneListBox; }
    cTextDisplay *GetTitle() const { return mTitle; }
    bool IsCueListSelected() const { return mCueListSelected; }

signals:
    // A swipe across the list, for the area that pages.
    void SwipeLeft();
    void SwipeRight();

public slots:
    void SelectedSceneChanged(bool indexChanged);
    void SceneIndexesChanged(UWORD current, UWORD currentNumber, UWORD go, UWORD goNumber);
    void ScenesListSelected();
    void UpdateCueListWidgetsToPlaylist();
    void SelectedListChanged(bool cueList);
    void SceneListItemClicked(int index);
    void SceneHeaderChanged(UWORD scene);
    void StageBoxSceneRecallCrossFadeUpdated();
    void RoleProfileChanged(UBYTE role);
    void CurrentRoleIDChanged(UBYTE role);

private:
    void CueListSelected();
    void ConnectSignalSlots();

    QString mViewName;
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mTitle = nullptr;
    cScenesListboxWidget *mSceneListBox = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    bool mCueListSelected = false;
    std::vector<cEastWestSceneListWidgetPainter *> mScenePainters;
    std::vector<cEastWestSceneListWidgetPainter *> mCueListPainters;
};

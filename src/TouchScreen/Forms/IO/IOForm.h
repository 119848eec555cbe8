// The I/O patching screen: the patching matrices' QML host fills it, and
// its setup menu holds the patching options, which the host follows. It
// switches between the main area and the whole screen, hands the shell's
// screen states to the matrices' tabs, opens the name-and-colour popup of a
// row's channel, keeps the help tag with the visible tab and answers the
// shell's bookmarks.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include <QPointer>

class cChannel;
class cFormContextMenu;
class cIOOptionsForm;
class cNameAndColourPopup;

class cIOForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cIOForm(const cControlData &controlData, QWidget *parent);
    ~cIOForm() override;

    // The page asked for last (the patching matrix's mode); -1 before any.
    // USB record and playback and virtual sound check open their tabs.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }
    bool IsFullScreenInitialised() const { return mFullScreenInitialised; }
    bool IsFullScreen() const { return mFullScreen; }
    cPatchingMatrixWidget *GetMatrixWidget() const { return mMatrixWidget; }
    cIOOptionsForm *GetOptionsForm() const { return mOptions; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cNameAndColourPopup *GetNameAndColourPopup() const { return mNameAndColour; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    QRect GetContextMenuSetupGeometry() const override;

    // The tabs a soft key can bookmark, where they are visible; a path
    // ("TieLines/…") selects its tab; the path of the visible tab.
    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    // The permission that guards a channel's name and colour; one no user
    // holds (traced) for a kind without one.
    static eUserPermissions NameAndColourPermissionForChannel(const cChannel *channel);

public slots:
    // Lays the form out for the current full-screen choice.
    void InitFullScreen();
    void showNameAndColourPopup(cChannel *Channel);

private slots:
    void ShowFullScreen(bool Fullscreen);
    void UpdateHelpForTab(cPatchingMatrixWidget::eTabType TabType);
    void UserPermissionChanged(bool Permitted, eUserPermissions Permission);

private:
    // Sizes the form, the matrix widget and the local layer for the
    // full-screen flag and tells the shell.
    void ApplyFullScreen();
    QString CurrentHelpTag() const;

    int mScreenState = -1;
    bool mFullScreenInitialised = false;
    bool mFullScreen = false;
    cNameAndColourPopup *mNameAndColour = nullptr;
    cPatchingMatrixWidget *mMatrixWidget = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cIOOptionsForm *mOptions = nullptr;
    // The channel whose name and colour the popup edits.
    QPointer<cChannel> mPopupChannel;
};

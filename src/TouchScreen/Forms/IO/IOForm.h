// The I/O patching screen, shown full screen: the patching matrices'
// QML host fills it, and its setup menu holds the patching options, which
// the host follows.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cFormContextMenu;
class cIOOptionsForm;
class cPatchingMatrixWidget;

class cIOForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cIOForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last (the patching matrix's mode); -1 before any.
    // USB record and playback and virtual sound check open their tabs.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }
    // Lays the form out over the whole screen; once only.
    Q_INVOKABLE void InitFullScreen();
    bool IsFullScreenInitialised() const { return mFullScreenInitialised; }
    cPatchingMatrixWidget *GetMatrixWidget() const { return mMatrixWidget; }
    cIOOptionsForm *GetOptionsForm() const { return mOptions; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }

private:
    int mScreenState = -1;
    bool mFullScreenInitialised = false;
    cPatchingMatrixWidget *mMatrixWidget = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cIOOptionsForm *mOptions = nullptr;
};

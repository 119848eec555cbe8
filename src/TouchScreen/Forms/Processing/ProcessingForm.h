// The processing screen of the selected channel.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cInsertForm;
class cInsertsInPopup;

class cProcessingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cProcessingForm(const cControlData &controlData, QWidget *parent);

    // Shows the tab that was active when the form was last shown.
    void ShowActiveTab();
    int GetShowActiveTabCount() const { return mShowActiveTabCount; }
    // The processing screen has no pages that a screen state opens: the
    // request is traced and dropped.
    void SetScreenState(eScreenState state);

    // The insert pages: insert A's shown, insert B's made hidden; and the
    // inserts-in popup the surface's key opens, hosted hidden.
    cInsertForm *GetInsertAForm() const { return mInsertAForm; }
    cInsertForm *GetInsertBForm() const { return mInsertBForm; }
    cInsertsInPopup *GetInsertsInPopup() const { return mInsertsInPopup; }

private:
    void CreateInsertPages();

    int mShowActiveTabCount = 0;
    cInsertForm *mInsertAForm = nullptr;
    cInsertForm *mInsertBForm = nullptr;
    cInsertsInPopup *mInsertsInPopup = nullptr;
};

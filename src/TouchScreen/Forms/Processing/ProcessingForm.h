// The processing screen of the selected channel.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cParametricForm;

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

    // The PEQ page of input and mix channels, hidden until its tab shows.
    cParametricForm *GetChannelParametricForm() const { return mChannelParametricForm; }

private:
    int mShowActiveTabCount = 0;

    cParametricForm *mChannelParametricForm = nullptr; // a child
};

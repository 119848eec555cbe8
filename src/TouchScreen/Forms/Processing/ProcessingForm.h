// The processing screen of the selected channel.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cChannel;
class cInputChannelPreampForm;
class cInputDelayForm;
class cInsertForm;
class cInsertsInPopup;
class cMIDIStripForm;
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
    // The insert pages: insert A's shown, insert B's made hidden; and the
    // inserts-in popup the surface's key opens, hosted hidden.
    cInsertForm *GetInsertAForm() const { return mInsertAForm; }
    cInsertForm *GetInsertBForm() const { return mInsertBForm; }
    cInsertsInPopup *GetInsertsInPopup() const { return mInsertsInPopup; }
    // The input delay page, made hidden until its tab shows; the input
    // source button row, shown above the page for an input channel; and the
    // MIDI strip page, shown in place of insert A's for a MIDI strip. Each
    // page keeps its own channel otherwise.
    cInputDelayForm *GetInputDelayForm() const { return mInputDelayForm; }
    cInputChannelPreampForm *GetInputChannelPreampForm() const { return mInputChannelPreampForm; }
    cMIDIStripForm *GetMIDIStripForm() const { return mMIDIStripForm; }

public slots:
    void ShowPagesForChannel(cChannel *Channel);

private:
    void CreateInsertPages();
    void CreateInputAndMIDIPages();

    int mShowActiveTabCount = 0;

    cParametricForm *mChannelParametricForm = nullptr; // a child
    cInsertForm *mInsertAForm = nullptr;
    cInsertForm *mInsertBForm = nullptr;
    cInsertsInPopup *mInsertsInPopup = nullptr;
    cInputDelayForm *mInputDelayForm = nullptr;
    cInputChannelPreampForm *mInputChannelPreampForm = nullptr;
    cMIDIStripForm *mMIDIStripForm = nullptr;
};

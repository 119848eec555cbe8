// The processing screen of the selected channel.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cChannel;
class cInputChannelPreampForm;
class cInputDelayForm;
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
    // The input delay page with the input source button row above it,
    // shown for an input channel, and the MIDI strip page, shown for a MIDI
    // strip; each keeps its own channel otherwise.
    cInputDelayForm *GetInputDelayForm() const { return mInputDelayForm; }
    cInputChannelPreampForm *GetInputChannelPreampForm() const { return mInputChannelPreampForm; }
    cMIDIStripForm *GetMIDIStripForm() const { return mMIDIStripForm; }

public slots:
    void ShowPagesForChannel(cChannel *Channel);

private:
    int mShowActiveTabCount = 0;

    cParametricForm *mChannelParametricForm = nullptr; // a child
    cInputDelayForm *mInputDelayForm = nullptr;
    cInputChannelPreampForm *mInputChannelPreampForm = nullptr;
    cMIDIStripForm *mMIDIStripForm = nullptr;
};

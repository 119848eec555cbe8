// The utility setup's "MIDI" page: the mix rack's MIDI channel and the
// machine control transport. For now an empty page under its name and help
// tag.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cMIDIForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMIDIForm(const cControlData &controlData, QWidget *parent);
};

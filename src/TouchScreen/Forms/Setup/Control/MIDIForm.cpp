#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"

cMIDIForm::cMIDIForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MIDIForm"));
    SetHelpName(QStringLiteral("MIDI"));
}

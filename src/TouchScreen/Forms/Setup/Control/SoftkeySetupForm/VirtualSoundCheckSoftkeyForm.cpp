/*
 * Offers the three virtual sound check modes in a list whose item index is the stored mode,
 * leaving storage and change signals to the base class.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"

#include "JTNet/Core/Trace.h"

cVirtualSoundCheckSoftkeyForm::cVirtualSoundCheckSoftkeyForm(cFormBase *parentForm, const char *name,
                                                             const cControlData &controlData, QWidget *parent)
    : cModeListSoftkeyForm(parentForm, name, "VirtualSoundCheckSoftkeyForm",
                           QT_TRANSLATE_NOOP("cUICommonTr", "Virtual SoundCheck Mode"),
                           ItemNames(&GetModeName, NUMBER_OF_MODES), controlData, parent)
{
    ScaleForm();
}

// ItemNames asks for 0 to 2 in turn, so the case order is both the list order and the meaning of
// the stored number.
QString cVirtualSoundCheckSoftkeyForm::GetModeName(int mode)
{
    switch (mode)
    {
    case 0: return tr("Inactive");
    case 1: return tr("Record Send");
    case 2: return tr("Virtual SoundCheck");
    default:
        ERR_TRACE("Unhandled mode: %d", mode);
        return QString();
    }
}

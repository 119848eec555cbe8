/*
 * Offers the first three transport controls in a list whose item index is the stored mode, and
 * adds a note on where such keys work. The base class does the storing and signalling, while
 * GetModeName supplies the texts, and must be static because it is used before this object is
 * constructed.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cUSBMediaTransportSoftkeyForm::cUSBMediaTransportSoftkeyForm(cFormBase *parentForm, const char *name,
                                                             const cControlData &controlData, QWidget *parent)
    : cModeListSoftkeyForm(parentForm, name, "USBMediaTransportSoftkeyForm",
                           QT_TRANSLATE_NOOP("cUICommonTr", "USB Media Transport Mode"),
                           ItemNames(&GetModeName, NUMBER_OF_LISTED_CONTROLS), controlData, parent)
{
    mInfoDisplay = AddNote(tr("Shown for configuration purposes only\n\nUSB Playback / Record softkey controls "
                              "will only function on a Surface\n"),
                           "InfoDisplay", QRect(110, 80, 260, 100));
    mInfoDisplay->SetTextWrapMode(Qt::TextWordWrap);
    // Comes after AddNote so that the note is scaled with the list.
    ScaleForm();
}

// Names all seven controls although the list asks only for 0 to 2. The case numbers are the stored
// values, so reordering them would change what existing keys appear to do.
QString cUSBMediaTransportSoftkeyForm::GetModeName(int control)
{
    switch (control)
    {
    case 0: return tr("Stop");
    case 1: return tr("Play / Pause");
    case 2: return tr("Record");
    case 3: return tr("Rewind");
    case 4: return tr("Fast Forward");
    case 5: return tr("Previous Track");
    case 6: return tr("Next Track");
    default:
        ERR_TRACE("Unhandled mode: %d", control);
        return QString();
    }
}

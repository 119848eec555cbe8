/*
 * Lets the user pick the source an A-D range key will set, and keeps that choice in mSource.
 * Setters and the list's change signal both end in Show, which brings the stored value, the list
 * and the note into line. Only the slot for the list emits FormControlsChanged, so loading a
 * stored setting is not mistaken for an edit.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ABCDSetRangeSoftkeyFormDetail
{
const cListSoftkeyForm::sListLayout LAYOUT = {"ABCDSetRangeSoftkeyForm",
                                              QT_TRANSLATE_NOOP("cUICommonTr", "Softkey Active Source"),
                                              QRect(119, 15, 240, 55),
                                              "SoftkeyOnActiveInputSourceComponent",
                                              "SoftkeyOnActiveInputSourceSelect",
                                              cABCDSetRangeSoftkeyForm::SOURCE_DRIVER_SUFFIX};
} // namespace ABCDSetRangeSoftkeyFormDetail

// The count of D + 1 gives the list one entry per source from "Disable ABCD" to "Source D". List
// index and enum value are therefore the same number, which the casts below depend on.
cABCDSetRangeSoftkeyForm::cABCDSetRangeSoftkeyForm(cFormBase *parentForm, const char *name,
                                                   const cControlData &controlData, QWidget *parent)
    : cListSoftkeyForm(parentForm, name, ABCDSetRangeSoftkeyFormDetail::LAYOUT,
                       ItemNames(&GetActiveInputSourceName, ACTIVE_INPUT_SOURCE_D + 1), controlData, parent)
{
    mDescription = AddNote(tr("This will enable ABCD for a channel if it is not already enabled"),
                           "DescriptionText", QRect(0, 80, FORM_WIDTH, 35));
    // The form starts on "Disable ABCD", for which the note would be untrue.
    mDescription->hide();
    connect(mSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cABCDSetRangeSoftkeyForm::SoftkeyOnActiveInputSourceChanged);
    // Comes after AddNote so that the note exists when the form is scaled.
    ScaleForm();
}

QString cABCDSetRangeSoftkeyForm::GetActiveInputSourceName(int source)
{
    switch (source)
    {
    case ACTIVE_INPUT_SOURCE_NONE: return tr("Disable ABCD");
    case ACTIVE_INPUT_SOURCE_A: return tr("Source A");
    case ACTIVE_INPUT_SOURCE_B: return tr("Source B");
    case ACTIVE_INPUT_SOURCE_C: return tr("Source C");
    case ACTIVE_INPUT_SOURCE_D: return tr("Source D");
    default:
        ERR_TRACE("Unhandled ActiveInputSource: %d", source);
        return QString();
    }
}

// mSource is set before the list is moved: the list reports the new index to
// SoftkeyOnActiveInputSourceChanged, which then finds it already stored and returns without
// emitting.
void cABCDSetRangeSoftkeyForm::Show(eActiveInputSource source)
{
    mSource = source;
    mSelect->SetCurrentIndex(int(source));
    mDescription->setVisible(source != ACTIVE_INPUT_SOURCE_NONE);
}

void cABCDSetRangeSoftkeyForm::Reset()
{
    Show(ACTIVE_INPUT_SOURCE_NONE);
}

void cABCDSetRangeSoftkeyForm::SetSoftkeyOnActiveInputSource(eActiveInputSource source)
{
    // Checked before Show because the value is used directly as a list index.
    if (source < ACTIVE_INPUT_SOURCE_NONE || source > ACTIVE_INPUT_SOURCE_D)
    {
        ERR_TRACE("Invalid Softkey eActiveInputSource: %d", int(source));
        return;
    }
    if (source != mSource)
        Show(source);
}

void cABCDSetRangeSoftkeyForm::SoftkeyOnActiveInputSourceChanged(int index)
{
    // The list also tells what a setter selected, which is stored already.
    // A cleared list picks nothing.
    if (index == int(mSource) || index < 0)
        return;
    if (index > ACTIVE_INPUT_SOURCE_D)
    {
        ERR_TRACE("Invalid Softkey eActiveInputSource: %d", index);
        emit FormControlsChanged();
        return;
    }
    Show(eActiveInputSource(index));
    emit FormControlsChanged();
}

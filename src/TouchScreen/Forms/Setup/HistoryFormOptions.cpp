/*
 * Keeps the current view in mFormType and labels the switch with the opposite one. Both the page's
 * call and the user's press end in Show, which sets the two together so they can't disagree.
 */
#include "TouchScreen/Forms/Setup/HistoryFormOptions.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

// Only marked for translation here; tr() looks the text up when it is shown, as no translator is
// installed yet during static initialisation.
const char *const cHistoryFormOptions::SHOW_HISTORY_OPTION_TEXT = QT_TR_NOOP("Show history");
const char *const cHistoryFormOptions::SHOW_DIAGNOSTICS_OPTION_TEXT = QT_TR_NOOP("Show detailed event logs");

cHistoryFormOptions::cHistoryFormOptions(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mOptionSwitch(new cSwitchWidget(this))
{
    mOptionSwitch->setObjectName(QStringLiteral("HistoryOptionSwitch"));
    SetSwitchStyleAndFonts(mOptionSwitch, MOMENTARY_DEFAULT);
    mOptionSwitch->setGeometry(50, 45, 200, 30);
    mOptionSwitch->SetLabelText(tr(SHOW_DIAGNOSTICS_OPTION_TEXT));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mFormType = EVENT_FORM_HISTORY;
    connect(mOptionSwitch, &cSwitchWidget::Released, this, &cHistoryFormOptions::SwitchState);
}

void cHistoryFormOptions::Show(eEventFormType type)
{
    mFormType = type;
    mOptionSwitch->SetLabelText(type == EVENT_FORM_EVENT_LOG ? tr(SHOW_HISTORY_OPTION_TEXT)
                                                             : tr(SHOW_DIAGNOSTICS_OPTION_TEXT));
}

void cHistoryFormOptions::SetDisplayedSwitchState(eEventFormType type)
{
    // Filters out values cast from elsewhere, which Show would label as if history were displayed.
    if (type == EVENT_FORM_HISTORY || type == EVENT_FORM_EVENT_LOG)
        Show(type);
}

void cHistoryFormOptions::SwitchState()
{
    // Show runs first because ChangeFormState below sends the mFormType it has just updated.
    Show(mFormType == EVENT_FORM_EVENT_LOG ? EVENT_FORM_HISTORY : EVENT_FORM_EVENT_LOG);
    emit RequestClose();
    emit ChangeFormState(mFormType);
}

// The event log page's options panel, opened from its setup menu: one switch
// that offers the other view (history or detailed event log). Pressing it
// swaps the view, asks the menu to close and tells the page the new view.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuCloseInterface.h"

class cSwitchWidget;

enum eEventFormType : int
{
    EVENT_FORM_HISTORY = 0,
    EVENT_FORM_EVENT_LOG = 1
};

class cHistoryFormOptions : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    static const char *const SHOW_HISTORY_OPTION_TEXT;
    static const char *const SHOW_DIAGNOSTICS_OPTION_TEXT;

    // GUI thread, all of it.
    cHistoryFormOptions(const cControlData &controlData, QWidget *parent);

    // The view the page shows now; the switch then offers the other one.
    // Any other value changes nothing.
    void SetDisplayedSwitchState(eEventFormType type);

    bool CheckClose() override { return true; }

    eEventFormType GetFormType() const { return mFormType; }
    cSwitchWidget *GetOptionSwitch() const { return mOptionSwitch; }

signals:
    void RequestClose();
    void ChangeFormState(eEventFormType type);

public slots:
    void SwitchState();

private:
    void Show(eEventFormType type);

    cSwitchWidget *mOptionSwitch = nullptr;
    eEventFormType mFormType = EVENT_FORM_HISTORY;
};

// The event log page of the utility setup screen. Until its list is built
// it is a plain form that keeps which view it shows; it outlives the setup
// screens it is shown in, which borrow it. Showing it means the log has been
// read: the home screen stops listing the units' errors. Its event log
// aggregator ("<prefix> Event Log Form") exists from the start, as a
// connected unit's event log servers link to its clients; its own
// program's log is linked once the page is first shown.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cEventLogAggregator;

class cEventLogForm : public cPlainForm
{
    Q_OBJECT
public:
    enum eEventFormType
    {
        EVENT_FORM_HISTORY = 0,
        EVENT_FORM_EVENT_LOG = 1
    };

    // GUI thread, all of it.
    cEventLogForm(const cControlData &controlData, QWidget *parent);
    ~cEventLogForm() override;

    void AboutToShowForm() override;

    eEventFormType GetFormType() const { return mFormType; }
    // Sets the view quietly.
    void SetFormType(eEventFormType type) { mFormType = type; }
    // Sets the view and tells the listeners.
    void ChangeFormType(eEventFormType type);

signals:
    void FormTypeChanged(cEventLogForm::eEventFormType type);

private:
    eEventFormType mFormType = EVENT_FORM_HISTORY;
    cEventLogAggregator *mAggregator = nullptr;
    bool mLinked = false;
};

// The utility setup screen's handler (TFT state 8): owns the utility setup
// form in a holder named "UtilitySetupFormHolder", 790 by 600 scaled and
// rounded, and passes screen states and bookmark requests on to the form.
#pragma once

#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/FormMenuHandler.h"

class cEventLogForm;
class cUtilitySetupForm;

class cUtilitySetupMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    // GUI thread, all of it. The event log form is borrowed and may be null
    // (an external screen has none). Makes the form at once.
    cUtilitySetupMenuHandler(cMenuHandlerParent *parent, cEventLogForm *eventLog);

    void CreateSetupForm() { CreateForm(); }
    cUtilitySetupForm *GetUtilitySetupForm();
    QSize CalculateFormSize() const override;

    void SetScreenState(eScreenState state);
    BookmarkCandidateList GetBookmarkCandidates() override;
    // The form goes to the path; the channel is not its business.
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;

private:
    cEventLogForm *mEventLog;
};

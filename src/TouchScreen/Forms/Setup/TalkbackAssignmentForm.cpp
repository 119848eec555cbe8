#include "TouchScreen/Forms/Setup/TalkbackAssignmentForm.h"

cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData &controlData, bool, QWidget *parent)
    : cPlainForm(controlData, parent, 763, 495)
{
    setObjectName(QStringLiteral("TalkbackAssignmentForm"));
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    // The form has no popups of its own yet.
    ++mRemovalNotices;
}

// The talkback assignment form: shown on the dialog's global layer while
// the surface's talkback assign switch is on. Until its controls are built
// it is a plain form of the assignment area's size.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cTalkbackAssignmentForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `popupStyle` picks the popup look of the form.
    cTalkbackAssignmentForm(const cControlData &controlData, bool popupStyle, QWidget *parent);

    // Takes the form's own popups off the global layer before the form
    // itself is removed from it.
    void AboutToBeRemovedFromGlobalLayer();
    // How often the form was told it is about to be removed.
    int GetRemovalNoticeCount() const { return mRemovalNotices; }

private:
    int mRemovalNotices = 0;
};

// The two questions a page of the unconnected screens asks before the desk
// powers down or restarts. Each question is asked once at a time: a press
// while it is up does nothing, and any answer but "Yes" lets it be asked
// again. After a "Yes" it stays marked as asked, so it cannot be asked a
// second time while the request is on its way.
#pragma once

#include "Constants/PopupButtons.h"

class cFormBase;
class cPopupMessage;
class cUserInterfaceDialog;

class cShutDownQuestions
{
public:
    enum eQuestion
    {
        QUESTION_NONE,
        QUESTION_POWER_DOWN,
        QUESTION_RESTART
    };

    // GUI thread, all of it. The popups are children of the form and report
    // to its ActionPopupResult.
    explicit cShutDownQuestions(cFormBase *form);

    void Ask(eQuestion question);
    // The question a "Yes" answered; none for another popup or answer.
    eQuestion Answer(const cPopupMessage *popup, eMessageResult result);

    // Queues the request on the dialog that shows the form; without one it
    // is traced.
    using tDialogRequest = void (cUserInterfaceDialog::*)();
    static void RequestOfDialog(const cFormBase *form, tDialogRequest request);

    cPopupMessage *GetPopup(eQuestion question) const;
    bool IsPending(eQuestion question) const;

private:
    struct sQuestion
    {
        cPopupMessage *mPopup = nullptr;
        bool mPending = false;
    };
    sQuestion *Find(eQuestion question);
    const sQuestion *Find(eQuestion question) const;

    sQuestion mPowerDown;
    sQuestion mRestart;
};

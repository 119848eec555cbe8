/*
 * Keeps a yes/no popup and a pending mark for each of the two questions. Ask sets the mark and
 * displays the popup. The owning form passes its popup answers to Answer, which clears the mark on
 * a refusal and returns the question on a "Yes". The form then picks the matching dialog method
 * and sends it through RequestOfDialog.
 */
#include "TouchScreen/Forms/Unconnected/ShutDownQuestions.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

namespace ShutDownQuestionsDetail
{
cPopupMessage *MakeQuestion(cFormBase *form, const char *title, const char *text)
{
    return new cPopupMessage(form, QCoreApplication::translate("cUICommonTr", title),
                             QCoreApplication::translate("Common Popup Messages", text), BUTTONS_YES_NO,
                             MESSAGE_ICON_POWER, false, true, nullptr, false);
}
} // namespace ShutDownQuestionsDetail

cShutDownQuestions::cShutDownQuestions(cFormBase *form)
{
    using ShutDownQuestionsDetail::MakeQuestion;
    // The temporary byte array lives until the end of the statement, so the pointer stays valid
    // while MakeQuestion translates the text.
    mPowerDown.mPopup = MakeQuestion(form, "Power Down?", SHUT_DOWN_DESK_TEXT.toUtf8().constData());
    mRestart.mPopup = MakeQuestion(form, "Restart?", RESTART_DESK_TEXT.toUtf8().constData());
}

cShutDownQuestions::sQuestion *cShutDownQuestions::Find(eQuestion question)
{
    // The lookup itself is in the const overload, so the two cannot disagree about which question
    // has which entry.
    return const_cast<sQuestion *>(static_cast<const cShutDownQuestions *>(this)->Find(question));
}

const cShutDownQuestions::sQuestion *cShutDownQuestions::Find(eQuestion question) const
{
    switch (question)
    {
    case QUESTION_POWER_DOWN: return &mPowerDown;
    case QUESTION_RESTART: return &mRestart;
    default: return nullptr;
    }
}

void cShutDownQuestions::Ask(eQuestion question)
{
    sQuestion *asked = Find(question);
    if (asked == nullptr || asked->mPending)
        return;
    asked->mPending = true;
    asked->mPopup->Display(UI_LAYER_SHUTDOWN);
}

cShutDownQuestions::eQuestion cShutDownQuestions::Answer(const cPopupMessage *popup, eMessageResult result)
{
    for (eQuestion question : {QUESTION_POWER_DOWN, QUESTION_RESTART})
    {
        sQuestion *asked = Find(question);
        // A popup that belongs to neither question passes through the loop and leaves both marks
        // as they were.
        if (asked->mPopup != popup)
            continue;
        if (result == MESSAGE_RESULT_POSITIVE)
            return question;
        asked->mPending = false;
        return QUESTION_NONE;
    }
    return QUESTION_NONE;
}

cPopupMessage *cShutDownQuestions::GetPopup(eQuestion question) const
{
    const sQuestion *asked = Find(question);
    return asked != nullptr ? asked->mPopup : nullptr;
}

bool cShutDownQuestions::IsPending(eQuestion question) const
{
    const sQuestion *asked = Find(question);
    return asked != nullptr && asked->mPending;
}

void cShutDownQuestions::RequestOfDialog(const cFormBase *form, tDialogRequest request)
{
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog());
    // The cast gives null both when there is no dialog and when the dialog is of another class;
    // either way the request is dropped.
    if (dialog == nullptr)
    {
        ERR_TRACE("No touch-screen dialog for %s", qPrintable(form->objectName()));
        return;
    }
    (dialog->*request)();
}

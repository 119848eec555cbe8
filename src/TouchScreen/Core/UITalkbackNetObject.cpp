/*
 * Turns talkback parameter reports into what the user sees. QueueLinks requests the links, and
 * EntrypointMessage sorts the arriving values by method: the switch state shows or hides the
 * assignment form, an activation report becomes a timed popup, and group names are kept for that
 * popup's text. The switch state travels through the object's own signal and slot, so the form is
 * handled on the thread the object lives in.
 */
#include "TouchScreen/Core/UITalkbackNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

namespace UITalkbackNetObjectDetail
{
constexpr int POPUP_MS = 2000;
// The layer the assignment form shows on.
constexpr eUILayer FORM_LAYER = UI_LAYER_POPUP;

cUserInterfaceDialog *DialogForType(int type)
{
    // The cast gives null both when there is no dialog for the type and when it is of another
    // class, so callers must test the result.
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(type));
    if (dialog == nullptr)
        ERR_TRACE("UserInterfaceDialog is NULL");
    return dialog;
}
} // namespace UITalkbackNetObjectDetail

cUITalkbackNetObject::cUITalkbackNetObject(const char *name, int touchScreenType, const std::string &surfacePrefix,
                                           const std::string &rackPrefix, QObject *parent)
    : QObject(parent), cNetObject(name, TouchScreenTalkbackProtocol::TALKBACK_PARAMETERS),
      mTouchScreenType(touchScreenType)
{
    // Lets the switch signal carry its UBYTE argument through a queued connection.
    qRegisterMetaType<UBYTE>("UBYTE");
    // One empty entry for each group, because EntrypointMessage assigns names by index and never
    // extends the list.
    for (int group = 0; group < TouchScreenTalkbackProtocol::NUMBER_OF_TALKBACK_GROUPS; ++group)
        mGroupNames.append(QString());
    // Connected before the links are requested, so the first switch report already finds its slot.
    // The default connection type queues the call when the signal is emitted on another thread.
    connect(this, &cUITalkbackNetObject::AssignSwitchStateChangedSignal, this,
            &cUITalkbackNetObject::AssignSwitchStateChangedSlot);
    QueueLinks(surfacePrefix, rackPrefix);
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    // Takes the form off the layer while this object can still do so; afterwards no switch report
    // would reach it.
    if (mFormShown)
        RemoveTalkbackAssignFormFromGlobalLayer();
}

void cUITalkbackNetObject::QueueLinks(const std::string &surfacePrefix, const std::string &rackPrefix)
{
    namespace Talkback = TouchScreenTalkbackProtocol;
    const std::string self = GetName();
    const std::string mapper = rackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    cSyscallPollLocker lock;
    RequestParameterLink(surfacePrefix + Talkback::SURFACE_TALK_ASSIGN_SWITCH, PARAMETER_BASE, self,
                         Talkback::P_ASSIGN_SWITCH, false, false);
    RequestParameterLink(mapper, ChannelMapperProtocol::P_TALKBACK_ACTIVATION, self, Talkback::P_ACTIVATION_REPORT,
                         false, false);
    // Both sides count up together: the mapper's name parameter for group n arrives here as
    // P_FIRST_GROUP_NAME + n, which EntrypointMessage turns back into index n.
    for (int group = 0; group < Talkback::NUMBER_OF_TALKBACK_GROUPS; ++group)
        RequestParameterLink(mapper, UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + group), self,
                             UWORD(Talkback::P_FIRST_GROUP_NAME + group), true, false);
}

QString cUITalkbackNetObject::GetGroupName(int group) const
{
    return group >= 0 && group < mGroupNames.size() ? mGroupNames.at(group) : QString();
}

QString cUITalkbackNetObject::ActivationText(const std::vector<UBYTE> &report) const
{
    namespace Talkback = TouchScreenTalkbackProtocol;
    QList<int> groups;
    // Bounded by the report's size as well as the group count, so a short report cannot be read
    // past its end.
    for (int group = 0; group < Talkback::NUMBER_OF_TALKBACK_GROUPS && size_t(group) < report.size(); ++group)
        if (report[size_t(group)] != 0)
            groups.append(group);
    // An empty text means no popup, so a members-changed flag without an active group shows
    // nothing.
    if (groups.isEmpty())
        return QString();
    QString text;
    if (groups.size() == 1)
    {
        const int group = groups.first();
        const QString name = GetGroupName(group);
        // Indexes start at 0, shown numbers at 1. At index 1 the name "Talkback Group 2" already
        // holds its number and stands alone, while "Band" becomes "Band (Group 2)".
        if (name == QStringLiteral("Talkback Group %1").arg(group + 1))
            text = QStringLiteral("Talkback activated on %1").arg(name);
        else
            text = QStringLiteral("Talkback activated on %1 (Group %2)").arg(name).arg(group + 1);
    }
    else
    {
        // Several groups are listed by number only: non-zero bytes at 0 and 1 give "Talkback
        // Groups 1, 2".
        QStringList numbers;
        for (int group : groups)
            numbers.append(QString::number(group + 1));
        text = QStringLiteral("Talkback activated on Talkback Groups ") + numbers.join(QStringLiteral(", "));
    }
    // The members-changed flag is sent by newer racks only.
    if (report.size() > Talkback::ACTIVATION_GROUP_BYTES && report[Talkback::ACTIVATION_GROUP_BYTES] != 0)
        text += QStringLiteral(", members have changed");
    return text;
}

void cUITalkbackNetObject::EntrypointMessage(cJTNetMessage &message)
{
    namespace Talkback = TouchScreenTalkbackProtocol;
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == Talkback::P_ASSIGN_SWITCH)
    {
        if (length < 1)
        {
            ERR_TRACE("Talkback assign switch state without a byte");
            return;
        }
        emit AssignSwitchStateChangedSignal(message.GetDataBufferUBYTE(0));
        return;
    }
    if (method == Talkback::P_ACTIVATION_REPORT)
    {
        // Only the group bytes are required; the flag after them is optional, and ActivationText
        // checks for it by size.
        if (length < Talkback::ACTIVATION_GROUP_BYTES)
        {
            ERR_TRACE("Talkback activation report of %d bytes too short", int(length));
            return;
        }
        const std::vector<UBYTE> report(message.GetDataBuffer(), message.GetDataBuffer() + length);
        const QString text = ActivationText(report);
        if (text.isEmpty())
            return;
        // Without a proxy the popup is dropped, but the report still counts as handled.
        if (cNotificationPopupProxy *proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
            emit proxy->NewTimedPopup(text, UITalkbackNetObjectDetail::POPUP_MS, 0);
        return;
    }
    if (method >= Talkback::P_FIRST_GROUP_NAME &&
        method < Talkback::P_FIRST_GROUP_NAME + Talkback::NUMBER_OF_TALKBACK_GROUPS)
    {
        // The name ends at its NUL or at the end of the payload.
        const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
        // The payload need not end in a NUL, so the length bounds the search. Seven bytes holding
        // "Band", a NUL and two more give size 4; an empty payload gives an empty name.
        int size = 0;
        while (size < int(length) && text[size] != '\0')
            ++size;
        mGroupNames[method - Talkback::P_FIRST_GROUP_NAME] = QString::fromUtf8(text, size);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUITalkbackNetObject::AssignSwitchStateChangedSlot(UBYTE state)
{
    if (state != 0)
        AddTalkbackAssignFormToGlobalLayer();
    else
        RemoveTalkbackAssignFormFromGlobalLayer();
}

// Looks the form up afresh on each call instead of keeping a pointer. A non-null result implies
// that dialog is set too, so callers need to test only the form.
cTalkbackAssignmentForm *cUITalkbackNetObject::AssignmentForm(cUserInterfaceDialog *&dialog) const
{
    dialog = UITalkbackNetObjectDetail::DialogForType(mTouchScreenType);
    if (dialog == nullptr)
        return nullptr;
    cTalkbackAssignmentForm *form = dialog->GetTalkbackAssignmentForm();
    if (form == nullptr)
        ERR_TRACE("TalkbackAssignmentForm is NULL");
    return form;
}

void cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayer()
{
    cUserInterfaceDialog *dialog = nullptr;
    cTalkbackAssignmentForm *form = AssignmentForm(dialog);
    if (form == nullptr)
        return;
    // Set only once the form has been found, so the destructor does not try to remove one that was
    // never shown.
    mFormShown = true;
    emit dialog->AddToGlobalLayer({form, form->geometry(), UITalkbackNetObjectDetail::FORM_LAYER, true});
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    cUserInterfaceDialog *dialog = nullptr;
    cTalkbackAssignmentForm *form = AssignmentForm(dialog);
    if (form == nullptr)
        return;
    mFormShown = false;
    // The form is told first, while it is still on the layer, and only then is the dialog asked to
    // take it off.
    form->AboutToBeRemovedFromGlobalLayer();
    emit dialog->RemoveFromGlobalLayer(form);
}

/*
 * Lets the user pick a stored cue list and saves over it after a yes/no question. Display
 * preselects the loaded cue list, UpdateButtonPressed asks about the selected name and remembers
 * it in mConfirmedName, and PopupResult saves only if that name is still the selected one. The
 * selection can move while the question is open, which is why the name is checked twice.
 */
#include "TouchScreen/Forms/Scenes/UpdatePlaylistForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace UpdatePlaylistFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cUpdatePlaylistForm", text); }

// Runs before the base class is constructed, since its result is the base's constructor argument,
// so it must not depend on the form object. The values are matched to sLayout's members by
// position alone; two swapped texts of the same type would still compile.
cPlaylistFilePopup::sLayout Layout()
{
    return {"UpdatePlaylistForm",
            Own("Update Cue List"),
            "mCuelistsListbox",
            "mUpdateButton",
            Own("Update"),
            MOMENTARY_GREEN,
            "mCancelButton",
            QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"),
            MOMENTARY_DEFAULT,
            ScenesScreenProtocol::PLAY_LIST_UPDATE_LIST_NAME};
}
} // namespace UpdatePlaylistFormDetail

cUpdatePlaylistForm::cUpdatePlaylistForm(cFormBase *parentForm)
    : cPlaylistFilePopup(parentForm, UpdatePlaylistFormDetail::Layout())
{
    connect(UpdateButton(), &cSwitchWidget::Released, this, &cUpdatePlaylistForm::UpdateButtonPressed);
    connect(CancelButton(), &cSwitchWidget::Released, this, &cUpdatePlaylistForm::CancelButtonPressed);
}

// The guarded pointer reads null once the popup has been deleted elsewhere, and deleting null does
// nothing.
cUpdatePlaylistForm::~cUpdatePlaylistForm()
{
    // The confirmation sits on the parent's layer, not among the children.
    delete mConfirmation.data();
}

// The selection is set before the base shows the popup, so it opens with the right row marked.
void cUpdatePlaylistForm::Display()
{
    SelectCurrentCueList();
    cPlaylistFilePopup::Display();
}

// Selects the first row whose text equals the loaded name exactly, case included: with rows A, B
// and C and B loaded, row 1 is chosen. Without a client the name is empty, so unless a row has an
// empty text the selection is cleared. Both paths call SelectedItemChanged directly so the form's
// state follows.
void cUpdatePlaylistForm::SelectCurrentCueList()
{
    cQVTListboxWidget *list = CuelistsListbox();
    cSceneManagerIntermediateClient *client = Client();
    const QString loaded = client != nullptr ? client->GetLoadedCuelistName() : QString();
    for (int row = 0; row < list->Count(); ++row)
        if (list->GetItemDescriptionAtIndex(row) == loaded)
        {
            list->SetSelectedIndex(row);
            SelectedItemChanged();
            return;
        }
    // Clearing the selection raises no notice of the list box's own.
    list->SetNoSelectedItem();
    SelectedItemChanged();
}

void cUpdatePlaylistForm::UpdateButtonPressed()
{
    using namespace UpdatePlaylistFormDetail;
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // Only one question exists at a time. Deleting the earlier one also clears the guarded
    // pointer, and an answer from it no longer matches in PopupResult.
    delete mConfirmation.data();
    mConfirmedName = name;
    mConfirmation = new cPopupMessage(ParentForm(), Own("Update?"), Own("Update cue list '%1'.\nContinue?").arg(name),
                                      BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true, this, false);
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cUpdatePlaylistForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // The null test is needed on its own: when the confirmation is gone, mConfirmation.data() is
    // null too, and a null Source would compare equal to it. Any answer other than the positive
    // one leaves the form open and the cue list untouched.
    if (Source == nullptr || Source != mConfirmation.data() || Result != MESSAGE_RESULT_POSITIVE)
        return;
    // The list may have been rebuilt, or the selection moved by the
    // surface's controls, while the question was open: only the list the
    // user was asked about is overwritten.
    const QString name = SelectedName();
    if (name.isEmpty() || name != mConfirmedName)
    {
        TRACE("Cue list '%s' not updated: the selection changed", qPrintable(mConfirmedName));
        // Returns without closing, so the user can choose again and press Update for the new
        // selection.
        return;
    }
    if (cSceneManagerIntermediateClient *client = Client())
        client->SaveCuelist(name);
    Close();
}

void cUpdatePlaylistForm::CancelButtonPressed() { Close(); }

/*
 * Fills in the shared cue list popup for deleting: releasing the delete button sends the selected
 * name to the scene manager client, and the popup stays up until it is closed. The name is not
 * taken off the list here; the base class rebuilds the list when the client signals a change.
 */
#include "TouchScreen/Forms/Scenes/ManagePlaylistForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace ManagePlaylistFormDetail
{
// Looks the text up in the translation context for common button labels. The third argument is
// Qt's disambiguation and has to match the one in the translations.
QString Common(const char *text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); }

cPlaylistFilePopup::sLayout Layout()
{
    return {"ManagePlaylistForm",
            QCoreApplication::translate("cManagePlaylistForm", "Manage Cue Lists"),
            "mPlaylistList",
            "mDeleteButton",
            Common("Delete"),
            "MOMENTARY_RED_ICON_DELETE_BUTTON",
            "mCloseButton",
            Common("Close"),
            MOMENTARY_DEFAULT,
            ScenesScreenProtocol::PLAY_LIST_DELETE_LIST_NAME};
}
} // namespace ManagePlaylistFormDetail

cManagePlaylistForm::cManagePlaylistForm(cFormBase *parentForm)
    : cPlaylistFilePopup(parentForm, ManagePlaylistFormDetail::Layout())
{
    connect(DeleteButton(), &cSwitchWidget::Released, this, &cManagePlaylistForm::DeleteButtonPressed);
    connect(CloseButton(), &cSwitchWidget::Released, this, &cManagePlaylistForm::CloseButtonPressed);
}

void cManagePlaylistForm::Display()
{
    // Lets go of the widget the external controller holds before this popup appears; the base
    // class does so on closing.
    DetachExternalController();
    cPlaylistFilePopup::Display();
}

void cManagePlaylistForm::DeleteButtonPressed()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // No confirmation: the popup stays open so that several lists can go
    // in turn, and the list rebuilds from the name list the surface sends.
    PlaylistList()->PublicRequestDisconnection();
    if (cSceneManagerIntermediateClient *client = Client())
        client->DeleteCuelist(name);
}

void cManagePlaylistForm::CloseButtonPressed() { Close(); }

/*
 * Fills in the shared cue list popup with its texts, button styles and list name, and opens the
 * selected list through the scene manager client when the load button is released.
 */
#include "TouchScreen/Forms/Scenes/LoadPlaylistForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace LoadPlaylistFormDetail
{
cPlaylistFilePopup::sLayout Layout()
{
    return {"LoadPlaylistForm",
            QCoreApplication::translate("cLoadPlaylistForm", "Load Cue Lists"),
            "mCuelistsListbox",
            "mOkButton",
            QCoreApplication::translate("cLoadPlaylistForm", "Load"),
            MOMENTARY_GREEN,
            "mCancelButton",
            QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"),
            MOMENTARY_DEFAULT,
            ScenesScreenProtocol::PLAY_LIST_LOAD_LIST_NAME};
}
} // namespace LoadPlaylistFormDetail

cLoadPlaylistForm::cLoadPlaylistForm(cFormBase *parentForm)
    : cPlaylistFilePopup(parentForm, LoadPlaylistFormDetail::Layout())
{
    connect(OkButton(), &cSwitchWidget::Released, this, &cLoadPlaylistForm::OkButtonPressed);
    connect(CancelButton(), &cSwitchWidget::Released, this, &cLoadPlaylistForm::CancelButtonPressed);
}

void cLoadPlaylistForm::OkButtonPressed()
{
    const QString name = SelectedName();
    // With nothing selected, nothing is sent and the popup stays open.
    if (name.isEmpty())
        return;
    // The popup closes whether or not there is a client to take the request, and without waiting
    // for the outcome.
    if (cSceneManagerIntermediateClient *client = Client())
        client->OpenCuelist(name);
    Close();
}

void cLoadPlaylistForm::CancelButtonPressed() { Close(); }

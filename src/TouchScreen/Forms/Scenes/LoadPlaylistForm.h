// Opens a stored cue list as the surface's current cue list.
#pragma once

#include "TouchScreen/Forms/Scenes/PlaylistFilePopup.h"

class cLoadPlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT
public:
    // GUI thread; the client is the UI manager holder's scene manager client.
    explicit cLoadPlaylistForm(cFormBase *parentForm);

    cQVTListboxWidget *CuelistsListbox() const { return Listbox(); }
    cSwitchWidget *OkButton() const { return ActionButton(); }
    cSwitchWidget *CancelButton() const { return DismissButton(); }

public slots:
    void OkButtonPressed();
    void CancelButtonPressed();
};

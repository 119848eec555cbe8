// Deletes stored cue lists, one at a time, staying open between deletions.
#pragma once

#include "TouchScreen/Forms/Scenes/PlaylistFilePopup.h"

class cManagePlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT
public:
    // GUI thread; the client is the UI manager holder's scene manager client.
    explicit cManagePlaylistForm(cFormBase *parentForm);

    void Display() override;

    cQVTListboxWidget *PlaylistList() const { return Listbox(); }
    cSwitchWidget *DeleteButton() const { return ActionButton(); }
    cSwitchWidget *CloseButton() const { return DismissButton(); }

public slots:
    void DeleteButtonPressed();
    void CloseButtonPressed();
};

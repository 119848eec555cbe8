// Overwrites a chosen stored cue list with the current cue list, after the
// user confirms.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/Scenes/PlaylistFilePopup.h"

#include <QPointer>
#include <QString>

class cUpdatePlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT
public:
    // GUI thread; the client is the UI manager holder's scene manager client.
    explicit cUpdatePlaylistForm(cFormBase *parentForm);
    ~cUpdatePlaylistForm() override;

    // Preselects the loaded cue list first.
    void Display() override;

    cQVTListboxWidget *CuelistsListbox() const { return Listbox(); }
    cSwitchWidget *UpdateButton() const { return ActionButton(); }
    cSwitchWidget *CancelButton() const { return DismissButton(); }
    // The confirmation asked last, or none.
    cPopupMessage *Confirmation() const { return mConfirmation.data(); }

public slots:
    void UpdateButtonPressed();
    void CancelButtonPressed();
    void SelectCurrentCueList();
    void PopupResult(cPopupMessage *Source, eMessageResult Result);

private:
    // Guarded: the parent form may delete it first, being its Qt parent.
    QPointer<cPopupMessage> mConfirmation;
    QString mConfirmedName;
};

// The user profiles page: users, roles and their permissions. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cUserProfilesForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cUserProfilesForm(const cControlData &controlData, QWidget *parent);
};

// The scene store and recall confirmations of a settings screen. Until its
// popups are built it is a plain, hidden form.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSceneConfirmationPopupsForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread.
    cSceneConfirmationPopupsForm(const cControlData &controlData, QWidget *parent);
};

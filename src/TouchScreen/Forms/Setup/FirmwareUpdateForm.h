// The firmware versions page: this program's, the surface's and the mix
// rack's versions. Until its update controls are built it shows the
// versions only; its unconnected flavour has a help tag of its own.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cTextDisplay;

class cFirmwareUpdateForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. The versions are read once, at construction.
    cFirmwareUpdateForm(const cControlData &controlData, bool flag, bool unconnected, QWidget *parent);

    cTextDisplay *GetVersionsText() const { return mVersions; }

private:
    cTextDisplay *mVersions;
};

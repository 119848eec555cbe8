// What a form that hosts wireless-device panels offers them: a way to ask
// the form to show its device panel again after a change of their own.
#pragma once

class cExternalDevicePreampPanelBase
{
public:
    virtual ~cExternalDevicePreampPanelBase() = default;
    virtual void ShowExternalDevicePreampPanel() = 0;
};

// A "Bookmark" key's control. Presses are the soft control manager's to
// handle; the LED control shows the state the manager reports on its
// parameter 0x106F for this key: dark, blue (not configured or waiting for
// a page), white (configured), magenta (its page is shown). A bookmark
// without a page always shows blue.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cBookmarkSoftSetting;

class cBookmarkSoftControl : public cSoftControl
{
public:
    cBookmarkSoftControl(const char *name, const cBookmarkSoftSetting &setting, UWORD index, bool ledRole,
                         cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    // As a state message of the manager does.
    void UpdateState(UWORD key, int state);
    int GetState() const { return mState; }

private:
    void UpdateStateForLED();

    int mState;
    bool mConfigured;
};

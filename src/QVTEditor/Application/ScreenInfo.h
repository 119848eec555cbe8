// What the sizing rules need to know of the screens, behind one seam so that
// tests can stand in any screen. GUI thread.
#pragma once

#include <QRect>

struct sScreenInfo
{
    int mPrimaryScreenHeight = 0;   // whole geometry of the primary screen
    QRect mDefaultScreenGeometry;   // geometry of the default screen
    bool mOldMacOS = false;         // macOS below version 13
};

class cScreenInfo
{
public:
    // The override when one is set, else what the platform reports (an
    // application without screens reports 0 by 0).
    static sScreenInfo Current();
    // Null returns to the platform. The caller keeps the object alive.
    static void SetOverride(const sScreenInfo *info);
    static sScreenInfo Platform();
};

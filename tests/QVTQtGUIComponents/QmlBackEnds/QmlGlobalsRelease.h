// The settings and theme globals that a QML control window makes when the
// test program has none: a test that found none frees them again at its
// end, since nothing else in the program owns them.
#pragma once

#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

class cQmlGlobalsRelease
{
public:
    cQmlGlobalsRelease() : mOwn(gUISettings == nullptr && gThemeColours == nullptr) {}
    ~cQmlGlobalsRelease()
    {
        if (!mOwn)
            return;
        delete gThemeColours;
        gThemeColours = nullptr;
        delete gUISettings;
        gUISettings = nullptr;
    }
    cQmlGlobalsRelease(const cQmlGlobalsRelease &) = delete;
    cQmlGlobalsRelease &operator=(const cQmlGlobalsRelease &) = delete;

private:
    bool mOwn;
};

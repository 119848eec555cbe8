// Which kind of touch-screen application this process is. It shows in the
// names of a few files, so that the kinds can share one data folder.
#pragma once

enum eAppType : int
{
    APP_TYPE_DUAL_SCREEN = 0,
    APP_TYPE_UNIFIED = 1,
    APP_TYPE_VANTOR = 2 // the editor always runs as this kind
};

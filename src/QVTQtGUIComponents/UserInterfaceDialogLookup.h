// How forms reach the touch-screen dialog of their screen type: the
// application answers through a getter it installs at start-up.
#pragma once

class QWidget;
class cGlobalLayerHost;

// The dialog widget of a touch-screen type (0 to 3), or null.
using UserInterfaceDialogGetter = QWidget *(*)(int touchScreenType);

// GUI thread. Null removes the getter.
void SetUserInterfaceDialogGetter(UserInterfaceDialogGetter getter);
// GUI thread. Null without a getter and for a type outside 0 to 3.
QWidget *GetUserInterfaceDialogForType(int touchScreenType);
// GUI thread. The dialog of the type as the host of the global layers, or
// null when there is none or it shows no global layers.
cGlobalLayerHost *GetGlobalLayerHostForType(int touchScreenType);

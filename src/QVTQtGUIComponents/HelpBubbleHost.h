// A touch-screen dialog that shows a help bubble over its pages: pages and
// tab controls ask it to take the bubble away when what they show changes.
// The dialog implements it; widgets find the application's dialog through
// the user-interface dialog lookup, and a dialog without help is not one.
#pragma once

class cHelpBubbleHost
{
public:
    virtual ~cHelpBubbleHost() = default;

    // GUI thread. Hides the help bubble; nothing when none is shown.
    virtual void HideHelp() = 0;
};

// A panel shown in a form's context menu that may hold the menu open: a
// touch outside the menu closes it only when CheckClose answers true.
#pragma once

class cFormContextMenuCloseInterface
{
public:
    virtual ~cFormContextMenuCloseInterface() = default;
    virtual bool CheckClose() = 0;
};

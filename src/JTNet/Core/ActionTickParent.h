#pragma once

// Owner of the action tick driver; TickEvent runs on the tick thread every
// 20 ms, before the tick is posted.
class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    virtual void TickEvent() = 0;
};

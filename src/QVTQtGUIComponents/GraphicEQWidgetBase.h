// What every graphic EQ display (the fader bank, the response graph) takes
// from its channel's graphic EQ: a name, the bypass, one band's biquad and
// the request to redraw. It owns the driver net object that receives them;
// the driver calls these on the dispatch thread, so an implementation only
// stores or emits there.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

class cGraphicEQWidgetDriver;

class cGraphicEQWidgetBase
{
public:
    cGraphicEQWidgetBase();
    virtual ~cGraphicEQWidgetBase();
    cGraphicEQWidgetBase(const cGraphicEQWidgetBase &) = delete;
    cGraphicEQWidgetBase &operator=(const cGraphicEQWidgetBase &) = delete;

    virtual void SetName(const char *name) = 0;
    virtual void SetBypassed(bool bypassed);
    virtual void SetGraphData(int band, SLONG b0, SLONG b1, SLONG b2, SLONG a1, SLONG a2);
    virtual void RequestInvalidateGraph();

    cGraphicEQWidgetDriver *GetDriver() const { return mDriver.get(); }

protected:
    // Under the dispatch lock: the driver named `name`; the widget takes the
    // same name.
    void CreateDriver(const char *name, UBYTE bandCount);
    // Takes the driver off the router. A display calls it first thing in its
    // destructor: the driver calls into the display until it is gone.
    void DestroyDriver();

private:
    tNetObjectPtr<cGraphicEQWidgetDriver> mDriver;
};

/*
 * Owns the driver net object of a graphic EQ display and gives it default handlers that only trace
 * an error. CreateDriver calls the pure virtual SetName, so it must not run before this base is
 * constructed; the derived class has to make the call.
 */
#include "QVTQtGUIComponents/GraphicEQWidgetBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"

cGraphicEQWidgetBase::cGraphicEQWidgetBase() = default;

cGraphicEQWidgetBase::~cGraphicEQWidgetBase()
{
    DestroyDriver();
}

void cGraphicEQWidgetBase::DestroyDriver()
{
    mDriver.reset();
}

void cGraphicEQWidgetBase::SetBypassed(bool)
{
    ERR_TRACE("cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::SetGraphData(int, SLONG, SLONG, SLONG, SLONG, SLONG)
{
    ERR_TRACE("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::RequestInvalidateGraph()
{
    ERR_TRACE("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::CreateDriver(const char *name, UBYTE bandCount)
{
    mDriver = MakeNetObject<cGraphicEQWidgetDriver>(name, this, bandCount);
    SetName(name);
}

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "JTNet/Core/Trace.h"

namespace UIManagerHolderDetail
{
cUIManagerHolder *gInstance = nullptr;
}

cUIManagerHolder::cUIManagerHolder()
{
    if (UIManagerHolderDetail::gInstance != nullptr)
        ERR_TRACE("A UI manager holder already exists");
    else
        UIManagerHolderDetail::gInstance = this;
}

cUIManagerHolder::~cUIManagerHolder()
{
    if (UIManagerHolderDetail::gInstance == this)
        UIManagerHolderDetail::gInstance = nullptr;
}

cUIManagerHolder *cUIManagerHolder::Instance()
{
    return UIManagerHolderDetail::gInstance;
}

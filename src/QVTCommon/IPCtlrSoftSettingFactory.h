// The soft setting factories of the IP-controller side: the rack's and the
// surface's factories with the layer (19) and LCD view (20) keys added.
// Their message and record readers then read both settings too.
//
// Any thread; the factories hold no state.
#pragma once

#include "QVTCommon/SoftSettingFactory.h"

class cIPCtlrStageBoxSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting *CreateBlankSoftSetting(eSoftFunction function) const override;
};

class cIPCtlrSurfaceSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    cSoftSetting *CreateBlankSoftSetting(eSoftFunction function) const override;
};

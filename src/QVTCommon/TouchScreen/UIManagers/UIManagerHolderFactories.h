// The objects the holder can make itself, for the holder's own files.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

class cStageBoxDiscoveryObject;

namespace UIManagerHolderDetail
{
// This layer's own factory of a held object, or none.
cUIManagerHolder::tFactory BuiltInFactory(cUIManagerHolder::eHeldObject which);
// The rack's input stereo pairing as its discovery object holds it.
sInputConfigurationSettings InputConfigurationOf(const cStageBoxDiscoveryObject &rack);
} // namespace UIManagerHolderDetail

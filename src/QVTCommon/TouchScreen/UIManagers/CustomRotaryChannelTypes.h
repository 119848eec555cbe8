// The channel types a custom rotary can target, in the order the custom
// rotary popup lists them: auxes, FX sends and matrices, mono before stereo.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>

extern const QList<eChannelStripType> CUSTOM_ROTARY_CHANNEL_TYPES;

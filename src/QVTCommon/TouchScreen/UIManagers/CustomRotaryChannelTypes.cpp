/*
 * Defines the one shared list of channel types; the order of entries here is the order its users
 * see.
 */
#include "QVTCommon/TouchScreen/UIManagers/CustomRotaryChannelTypes.h"

const QList<eChannelStripType> CUSTOM_ROTARY_CHANNEL_TYPES = {MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                                              MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                                                              MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};

// The strip controls of each strip type, as far as their mix assignments
// go: what an input or FX return strip sends to each mix, what a group
// takes from the inputs and FX returns, what an aux or FX send takes from
// the inputs, FX returns and groups, what every mix strip sends to the
// matrices, and what feeds a matrix.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/MixStrip.h"
#include "Surface/Core/SurfaceChannels/StripAuxChannel.h"
#include "Surface/Core/SurfaceChannels/StripFXReturnChannel.h"
#include "Surface/Core/SurfaceChannels/StripGroupChannel.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels/StripMainChannel.h"
#include "Surface/Core/SurfaceChannels/StripMatrixChannel.h"
#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

// The short text naming the output socket a mix or monitor leaves on: the
// first output of the rack, the remote I/O links, the surface link or the
// personal-monitoring outputs that carries it ("R-3", "PX1-5", "S-2/",
// "M-5"), or six blanks when none does.
#pragma once

#include "Surface/Core/SurfaceChannels/StripConfig.h"

#include <cstddef>

class cChannelMapperDiscovery;

// `text` holds at least 7 bytes; a stereo output is found by its left leg
// and gets a "/" after a rack or surface socket.
void FindOutputSocketText(const cChannelMapperDiscovery *mapper, const sStripConfig &strip, bool stereo, char *text,
                          size_t size);

// The object-name prefix of the rack that the rack discovery object holds
// now: empty for this process's own rack, "host/" for a connected one.
#pragma once

#include <string>

std::string CurrentRackPrefix();

// The value tables of the represented-data controls; the user-interface
// model below the widgets builds them too, so the record lives with it.
#pragma once

#include "QVTCommon/RepresentedData.h"

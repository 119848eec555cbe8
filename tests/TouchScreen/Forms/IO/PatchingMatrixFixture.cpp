// The fixture's QObject classes are compiled once, here.
#include "PatchingMatrixFixture.h"

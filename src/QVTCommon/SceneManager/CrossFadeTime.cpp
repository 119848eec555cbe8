/*
 * Holds the one definition of the shared tick count, zero at start.
 */
#include "QVTCommon/SceneManager/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;

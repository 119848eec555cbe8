// The fixture's Qt stand-in is compiled with this file.
#include "UserProfilesFixture.h"

// The program registers the touch screen's QML types once at start, before
// any scene loads; this test program does the same before its first case.
// The engine is shared by every case, and a scene it loaded before its
// modules were registered keeps its failed import for the rest of the run:
// a case that builds the processing screen, whose Bank page loads the
// multi-channel overview's scene, would leave every later overview without
// its scene.
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <gtest/gtest.h>

namespace ProcessingTestsQmlTypes
{
class cQmlTypesRegistration : public testing::Environment
{
public:
    void SetUp() override { RegisterTouchScreenMetaTypes(); }
};

testing::Environment *const gQmlTypesRegistration = testing::AddGlobalTestEnvironment(new cQmlTypesRegistration);
} // namespace ProcessingTestsQmlTypes

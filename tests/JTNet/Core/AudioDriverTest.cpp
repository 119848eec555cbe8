/*
 * Checks that deleting a cAudioDriver that still holds its audio object traces an error and leaves
 * the object registered, while a driver that destroyed its object first goes quietly.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/AudioDriver.h"

#include <gtest/gtest.h>

namespace
{
// A driver that forgets to delete its object, as the base must report.
class cLeakyDriver : public cAudioDriver
{
public:
    explicit cLeakyDriver(cNetObject *object) { mAudioObject = object; }
    void Destroy() { DestroyAudioObject(); }
};
} // namespace

TEST(AudioDriver, ObjectLeftBehindIsTracedNotDeleted)
{
    cCoreRunner core;
    cSyscallPollLocker lock;
    std::unique_ptr<cListener> object(new cListener("Left Behind"));
    testing::internal::CaptureStdout();
    delete new cLeakyDriver(object.get());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: ERROR - The audio object should have been destroyed by now\t", 0), 0u) << out;
    EXPECT_TRUE(object->IsRegistered()) << "left alone";

    testing::internal::CaptureStdout();
    // Ownership passes to the driver here, because Destroy deletes the object. Keeping it in the
    // unique_ptr as well would delete it twice.
    cLeakyDriver *driver = new cLeakyDriver(object.release());
    driver->Destroy();
    EXPECT_EQ(driver->GetAudioObject(), nullptr);
    delete driver;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

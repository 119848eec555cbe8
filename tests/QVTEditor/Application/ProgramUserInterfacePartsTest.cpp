// What the program gives the UI manager holder: its first image caches load
// the resource images on the GUI thread, once, and a rebuild of the caches
// keeps them.
#include "QVTEditor/Application/ProgramUserInterfaceParts.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace ProgramUserInterfacePartsTestDetail
{
using H = cUIManagerHolder;

// The program's image caches on a holder that makes nothing else.
class ProgramImageCachesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fonts come first, then any holder and image manager left by earlier tests are
        // deleted, so that the holder made in the test has to load the images itself.
        cFXGUIFontManager::Init(1.0f);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        H::DeleteInstance();
        cImageManager::DeleteInstance();
        InstallProgramUserInterfaceParts();
        // Must follow the install, which would otherwise put the program's factories back.
        // Everything after the manufacturer images is made as null, which leaves only the caches
        // to build.
        for (int which = H::HELD_RF_DEVICE_MANUFACTURER_IMAGES + 1; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
    }
    void TearDown() override
    {
        // The holder goes before its factories and tables are cleared. These are static, so
        // leaving them set would change what a holder in a later test makes.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        H::SetUserInterfaceTables(H::sUserInterfaceTables{});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        cImageManager::DeleteInstance();
    }
    // A member, so the core runs before SetUp starts and until TearDown has finished.
    cCoreRunner mCore;
};

TEST_F(ProgramImageCachesTest, TheHoldersFirstCachesLoadTheResourceImagesOnceAndARebuildKeepsThem)
{
    // Taken as a baseline because earlier tests may already have constructed image managers; only
    // the difference counts.
    const int before = cImageManager::ConstructionCount();
    H *holder = H::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(cImageManager::ConstructionCount(), before + 1) << "loaded as the holder starts";
    // Becomes null when the rebuild deletes the old store. Comparing addresses wouldn't do, since
    // a new object may reuse the old one's memory.
    QPointer<cRotaryImages> knobs = holder->GetHeld<cRotaryImages>(H::HELD_ROTARY_IMAGES);
    EXPECT_FALSE(knobs.isNull());

    const cImageManager *images = cImageManager::Instance();
    holder->RecreateImageCaches();
    EXPECT_TRUE(knobs.isNull()) << "the knobs' store was rebuilt";
    EXPECT_NE(holder->GetHeld<cRotaryImages>(H::HELD_ROTARY_IMAGES), nullptr);
    // An equal address alone could be a new object in the same place, so the construction count
    // below is needed as well.
    EXPECT_EQ(cImageManager::Instance(), images);
    EXPECT_EQ(cImageManager::ConstructionCount(), before + 1) << "the resource images are not loaded again";
}
} // namespace ProgramUserInterfacePartsTestDetail

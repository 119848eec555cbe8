// The processing screen's splash offscreen: its picture under the top
// margin and the centred words over it, drawn from the program's own
// resources.
#include "TouchScreen/Forms/Home/NoSelectionSplash.h"

#include "../FormTestControlData.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>

namespace NoSelectionSplashTest
{
TEST(NoSelectionSplashTest, ThePictureSitsUnderTheMarginWithTheWordsOverIt)
{
    // The factor is shared by the whole program. It is kept here and put back at the end, so that
    // tests run later find it unchanged.
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.0);
    // The fonts are set up before the splash is built, at the same factor of 1 as the screen,
    // because the geometry below is given in unscaled pixels.
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
    {
        // The inner block ends the splash's life before the font manager is cleaned up.
        cNoSelectionSplash splash(FormTestControlData(), nullptr);
        splash.show();
        // Showing and laying out take effect through events, so a few rounds are run before
        // positions are read.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // The widget library drops the class and member prefixes of names.
        EXPECT_EQ(splash.objectName(), "NoSelectionSplash");
        EXPECT_EQ(splash.size(), QSize(790, 600));
        auto *layout = splash.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->spacing(), 0);
        EXPECT_EQ(layout->contentsMargins(), QMargins(0, 40, 0, 0));
        auto *image = splash.findChild<cImageWidget *>(QStringLiteral("SplashImage"));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->GetImage().isNull());
        // The layout's top margin of 40 is what puts the picture at this height.
        EXPECT_EQ(image->y(), 40);
        auto *text = image->findChild<cTextDisplay *>(QStringLiteral("NoSelectionText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "No Channel Selected");
        // The text is a child of the picture, so this position counts from the picture's corner,
        // not from the splash's.
        EXPECT_EQ(text->geometry(), QRect(259, 380, 291, 41));
        EXPECT_EQ(text->Alignment(), Qt::AlignCenter);
    }
    cTouchScreenFontManager::Cleanup();
    cScreenScaling::SetScalingFactor(factor);
}
} // namespace NoSelectionSplashTest

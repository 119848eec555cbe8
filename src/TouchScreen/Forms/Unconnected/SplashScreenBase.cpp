/*
 * Lays out a picture and two lines of text in 1024 by 768 design coordinates, scaled once in the
 * constructor. The lines are children of the image widget, so they are drawn over the picture and
 * placed relative to it. They start empty; their words come later through the two setters.
 */
#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace SplashScreenBaseDetail
{
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int LINE_WIDTH = 400;
constexpr int LINE_HEIGHT = 40;
constexpr int LINE_1_TOP = 500;
// The second line starts where the first one ends: 500 + 40 = 540.
constexpr int LINE_2_TOP = 540;

cTextDisplay *MakeLine(QWidget *parent, int top, const QString &name)
{
    // The shell builds its splashes when it is made, which may be before the
    // screens' fonts exist; the lines then have a plain style until shown.
    const sFontStyle style = cTouchScreenFontManager::Exists()
                                 ? cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle
                                 : sFontStyle();
    auto *line = new cTextDisplay(QString(), style, parent);
    line->setObjectName(name);
    line->SetAlignment(Qt::AlignCenter);
    // Before scaling, the line starts at (1024 - 400) / 2 = 312, which centres it across the
    // screen.
    line->setGeometry(
        cQVTScreenScaling::GetScaledGeometry((SCREEN_WIDTH - LINE_WIDTH) / 2, top, LINE_WIDTH, LINE_HEIGHT));
    return line;
}
} // namespace SplashScreenBaseDetail

cSplashScreenBase::cSplashScreenBase(QWidget *parent) : cFormBase(DEFAULT_CONTROL_DATA, parent)
{
    using namespace SplashScreenBaseDetail;
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    resize(screen.size());
    mImage = new cImageWidget(this);
    mImage->setObjectName(QStringLiteral("SplashImage"));
    mImage->setGeometry(screen);
    // The picture is drawn at the scaled screen size, whatever its own.
    const QImage picture(SPLASH_SCREEN_IMAGE);
    // Ignoring the aspect ratio stretches the picture over the whole screen instead of leaving
    // bars at two sides.
    mImage->SetImage(picture.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     cImageWidget::FIXED_TO_IMAGE);
    mLine1 = MakeLine(mImage, LINE_1_TOP, QStringLiteral("SplashLine1"));
    mLine2 = MakeLine(mImage, LINE_2_TOP, QStringLiteral("SplashLine2"));
}

void cSplashScreenBase::SetLine1Text(const QString &text)
{
    mLine1->SetText(text);
}

void cSplashScreenBase::SetLine2Text(const QString &text)
{
    mLine2->SetText(text);
}

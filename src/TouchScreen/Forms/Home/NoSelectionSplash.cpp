/*
 * Builds a still picture with a caption over it, all in the constructor: the layout places the
 * image below a scaled top margin, and the caption is a child of the image, placed by hand at
 * scaled coordinates.
 */
#include "TouchScreen/Forms/Home/NoSelectionSplash.h"

#include "Constants/StyleKeys.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QImage>
#include <QVBoxLayout>

cNoSelectionSplash::cNoSelectionSplash(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("cNoSelectionSplash"));
    setWindowTitle(QStringLiteral("Form"));
    const double s = cScreenScaling::GetScalingFactor();
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, int(40 * s), 0, 0);

    mSplashImage = new cImageWidget(this);
    mSplashImage->setObjectName(QStringLiteral("mSplashImage"));
    mSplashImage->SetImage(QImage(NO_CHANNEL_IMAGE), cImageWidget::FIXED_TO_IMAGE);
    layout->addWidget(mSplashImage);

    mNoSelectionText = new cTextDisplay(tr("No Channel Selected"),
                                        cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, mSplashImage);
    mNoSelectionText->setObjectName(QStringLiteral("mNoSelectionText"));
    mNoSelectionText->SetAlignment(Qt::AlignCenter);
    // The caption is in no layout, so these coordinates are relative to the image. int() drops the
    // fraction: at a scale of 1.5 the caption sits at (388, 570) and measures 436 by 61.
    mNoSelectionText->setGeometry(int(259 * s), int(380 * s), int(291 * s), int(41 * s));
}

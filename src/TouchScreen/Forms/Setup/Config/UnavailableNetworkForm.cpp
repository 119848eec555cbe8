/*
 * Shows a centred notice inside a bordered panel and lays both out again whenever the widget
 * changes size. The panel follows the widget's size less a scaled margin, while the label keeps a
 * scaled fixed size in its middle.
 */
#include "TouchScreen/Forms/Setup/Config/UnavailableNetworkForm.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace UnavailableNetworkFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 511;
constexpr int MARGIN = 7;
constexpr int LABEL_WIDTH = 500;
constexpr int LABEL_HEIGHT = 128;
} // namespace UnavailableNetworkFormDetail

cUnavailableNetworkForm::cUnavailableNetworkForm(QWidget *parent) : QWidget(parent)
{
    using namespace UnavailableNetworkFormDetail;
    setObjectName(QStringLiteral("cUnavailableNetworkForm"));
    mNetworkPanel = new cStyledPanel(this);
    mNetworkPanel->setObjectName(QStringLiteral("mNetworkPanel"));
    mNetworkPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mUnavailableLabel = new cTextDisplay(tr("Network settings unavailable when offline"),
                                         fonts != nullptr ? fonts->mLargeLabelStyle : sFontStyle(), mNetworkPanel);
    mUnavailableLabel->setObjectName(QStringLiteral("mUnavailableLabel"));
    mUnavailableLabel->SetAlignment(Qt::AlignCenter);
    // Both children must exist before this, since a resize event leads to LayOut, which uses them.
    // Qt holds back the resize event of a widget not yet shown, so LayOut is also called directly.
    resize(WIDTH, HEIGHT);
    LayOut();
}

void cUnavailableNetworkForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void cUnavailableNetworkForm::LayOut()
{
    using namespace UnavailableNetworkFormDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    // Adding 0.5 rounds to the nearest pixel: at a factor of 1.5 the margin of 7 becomes 11.
    const int margin = int(MARGIN * factor + 0.5);
    mNetworkPanel->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
    const QSize label(int(LABEL_WIDTH * factor + 0.5), int(LABEL_HEIGHT * factor + 0.5));
    // Centred in the panel's own coordinates. At 790 by 511 and a factor of 1 the panel is 776 by
    // 497, which puts the label at 138, 184.
    mUnavailableLabel->setGeometry((mNetworkPanel->width() - label.width()) / 2,
                                   (mNetworkPanel->height() - label.height()) / 2, label.width(), label.height());
}

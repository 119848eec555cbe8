#include "QVTQtGUIComponents/RTAButtonRotary.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace RTAButtonRotaryDetail
{
// The project text styles: switch captions, and the value box's texts.
constexpr int LABEL_STYLE = 27;
constexpr int DISABLED_LABEL_STYLE = 48;
constexpr int VALUE_STYLE = 1;
constexpr int GAP = 4;
} // namespace RTAButtonRotaryDetail

cRTAButtonRotary::cRTAButtonRotary(const QString &text, const QColor &colour, int controlFlags, QWidget *parent)
    : QWidget(parent), mText(text), mColour(colour)
{
    using namespace RTAButtonRotaryDetail;
    setObjectName(text + QStringLiteral("RTAButtonRotary"));
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    mButton = new cSwitchWidget(this);
    mButton->setObjectName(text + QStringLiteral("Button"));
    mButton->SetStyle(QStringLiteral("LATCHING_RTA"));
    mButton->SetManualOnColour(colour);
    mButton->SetFonts(fonts->Style(LABEL_STYLE), fonts->Style(LABEL_STYLE), fonts->Style(DISABLED_LABEL_STYLE));
    mButton->SetLabelText(text, text);
    mRotary = new cValueWidget(fonts->Style(VALUE_STYLE), fonts->Style(VALUE_STYLE), controlFlags,
                               cValueWidget::VALUE_BOX, this);
    mRotary->setObjectName(text + QStringLiteral("Rotary"));
}

void cRTAButtonRotary::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double s = cScreenScaling::GetScalingFactor();
    const int buttonHeight = int(BUTTON_HEIGHT * s);
    const int gap = int(RTAButtonRotaryDetail::GAP * s);
    mButton->setGeometry(0, 0, width(), buttonHeight);
    mRotary->setGeometry(0, buttonHeight + gap, width(), std::max(0, height() - buttonHeight - gap));
    mRotary->UpdateSizes();
}

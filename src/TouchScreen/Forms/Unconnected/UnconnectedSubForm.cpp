#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHideEvent>

namespace UnconnectedSubFormDetail
{
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int PAGE_TOP = 60;
constexpr int TITLE_HEIGHT = 40;
constexpr int BACK_WIDTH = 120;
constexpr int BACK_HEIGHT = 40;
constexpr int BACK_MARGIN = 20;
} // namespace UnconnectedSubFormDetail

cUnconnectedSubForm::cUnconnectedSubForm(cFormBase *page, const QString &title, QWidget *parent)
    : cFormBase(*page, parent), mPage(page)
{
    using namespace UnconnectedSubFormDetail;
    // The whole name, class prefix included, as the help and tests know it.
    QWidget::setObjectName(QStringLiteral("cUnconnectedSubForm ") + title);
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    setGeometry(screen);
    auto *panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("UnconnectedSubFormPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->setGeometry(screen);
    auto *heading =
        new cTextDisplay(title, cTouchScreenFontManager::Instance()->mPanelTitleWhiteStyle, panel);
    heading->setObjectName(QStringLiteral("UnconnectedSubFormTitle"));
    heading->SetAlignment(Qt::AlignCenter);
    heading->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 10, SCREEN_WIDTH, TITLE_HEIGHT));

    AddChildForm(page);
    page->setParent(panel);
    const int scaledTop = int(PAGE_TOP * cScreenScaling::GetScalingFactor() + 0.5);
    page->move((screen.width() - page->width()) / 2, scaledTop);
    page->show();

    mBack = new cSwitchWidget(panel);
    mBack->setObjectName(QStringLiteral("BackButton"));
    mBack->setGeometry(cQVTScreenScaling::GetScaledGeometry(SCREEN_WIDTH - BACK_MARGIN - BACK_WIDTH,
                                                            SCREEN_HEIGHT - BACK_MARGIN - BACK_HEIGHT, BACK_WIDTH,
                                                            BACK_HEIGHT));
    SetSwitchStyleAndFonts(mBack, MOMENTARY_DEFAULT);
    mBack->SetLabelText(QCoreApplication::translate("cUICommonTr", "Back", "Button label"));
    connect(mBack, &cSwitchWidget::Released, this, &QWidget::hide);
}

void cUnconnectedSubForm::hideEvent(QHideEvent *event)
{
    cFormBase::hideEvent(event);
    // A sub-page hidden with its whole screen is not one the user left.
    if (event->spontaneous())
        return;
    cFormBase::AboutToHideForm();
    emit FormHidden();
}

#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserOptionsForm.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace ExternalDeviceBrowserOptionsFormDetail
{
int Scaled(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace ExternalDeviceBrowserOptionsFormDetail

cExternalDeviceBrowserOptionsForm::cExternalDeviceBrowserOptionsForm(const cControlData &controlData,
                                                                     cStyledPanel *parent)
    : cFormBase(controlData, parent)
{
    using namespace ExternalDeviceBrowserOptionsFormDetail;
    setObjectName(QStringLiteral("ExternalDeviceBrowserOptionsForm"));
    const QSize area = parent != nullptr ? parent->size() : QSize(Scaled(400), Scaled(210));
    setGeometry(0, Scaled(40), area.width(), std::max(0, area.height() - Scaled(40)));
    static const sFontStyle none;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mLabel = new cTextDisplay(tr("Sort device list by"), fonts != nullptr ? fonts->mLabelStyle : none, this);
    mLabel->setObjectName(QStringLiteral("SortLabel"));
    mLabel->setGeometry(Scaled(20), Scaled(10), width() - Scaled(40), Scaled(30));
    mLabel->SetAlignment(Qt::AlignCenter);
    const char *captions[4] = {QT_TR_NOOP("Node"), QT_TR_NOOP("Device"), QT_TR_NOOP("Channel"),
                               QT_TR_NOOP("Assigned")};
    const int buttonWidth = Scaled(85);
    const int gap = (width() - 4 * buttonWidth) / 5;
    for (int order = 0; order < 4; ++order)
    {
        auto *button = new cSwitchWidget(this);
        button->setObjectName(QStringLiteral("SortBy%1").arg(QLatin1String(captions[order])));
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(tr(captions[order]));
        button->setGeometry(gap + order * (buttonWidth + gap), Scaled(55), buttonWidth, Scaled(40));
        connect(button, &cSwitchWidget::Released, this, [this, order] { OrderPressed(order); });
        mButtons[size_t(order)] = button;
    }
    ShowOrder();
}

void cExternalDeviceBrowserOptionsForm::ChangeDeviceListOrder(cExternalDeviceBrowserPanel::eDeviceListOrder order)
{
    if (order < cExternalDeviceBrowserPanel::ORDER_NODE || order > cExternalDeviceBrowserPanel::ORDER_ASSIGNED)
        return;
    mOrder = order;
    ShowOrder();
}

void cExternalDeviceBrowserOptionsForm::ShowOrder()
{
    for (int order = 0; order < 4; ++order)
        mButtons[size_t(order)]->SetState(order == int(mOrder) ? 1 : 0);
}

void cExternalDeviceBrowserOptionsForm::OrderPressed(int order)
{
    mOrder = cExternalDeviceBrowserPanel::eDeviceListOrder(order);
    // A latching button never unlatches itself here: one order is always on.
    ShowOrder();
    emit DeviceListSortOrderChanged(mOrder);
}

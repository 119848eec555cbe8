#include "TouchScreen/Forms/Processing/SennheiserMediaControlAddDevicePopup.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace SennheiserMediaControlAddDevicePopupDetail
{
int Scaled(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace SennheiserMediaControlAddDevicePopupDetail

cSennheiserMediaControlAddDevicePopup::cSennheiserMediaControlAddDevicePopup(QWidget *parent, cFormBase *parentForm)
    : cStyledPanel(parent), mParentForm(parentForm)
{
    using namespace SennheiserMediaControlAddDevicePopupDetail;
    SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        SetFont(fonts->mPanelTitleStyle);
    SetTitle(tr("Add Sennheiser Device"), Scaled(32), Qt::Horizontal, Qt::AlignHCenter);
    setObjectName(QStringLiteral("SennheiserMediaControlAddDevicePopup"));
    resize(Scaled(360), Scaled(160));
    mClose = new cSwitchWidget(this);
    mClose->setObjectName(QStringLiteral("mButtonClose"));
    SetSwitchStyleAndFonts(mClose, QStringLiteral("MOMENTARY_RED"));
    mClose->SetLabelText(tr("Close"));
    mClose->setGeometry(width() - Scaled(110), height() - Scaled(50), Scaled(100), Scaled(40));
    connect(mClose, &cSwitchWidget::Released, this, &cSennheiserMediaControlAddDevicePopup::Close);
    hide();
}

void cSennheiserMediaControlAddDevicePopup::Display()
{
    using namespace SennheiserMediaControlAddDevicePopupDetail;
    const QRect rect(Scaled(395) - width() / 2, Scaled(300) - height() / 2, width(), height());
    if (mParentForm != nullptr)
        mParentForm->AddToLocalLayer(this, rect, UI_LAYER_POPUP, true);
    else
        setGeometry(rect);
    show();
    raise();
    mDisplaying = true;
}

void cSennheiserMediaControlAddDevicePopup::Close()
{
    if (!mDisplaying)
        return;
    mDisplaying = false;
    if (mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(this);
    hide();
}

void cSennheiserMediaControlAddDevicePopup::ExternalCloseRequest(QPoint point)
{
    if (!geometry().contains(point))
        Close();
}

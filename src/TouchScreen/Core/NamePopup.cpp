#include "TouchScreen/Core/NamePopup.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/NameEditWidget.h"

namespace NamePopupDetail
{
constexpr int EDIT_MARGIN = 10;
} // namespace NamePopupDetail

cNamePopup::cNamePopup(QWidget *parent, bool showQuickNames) : QWidget(parent), mShowQuickNames(showQuickNames)
{
    setObjectName(QStringLiteral("NamePopup"));
    hide();
}

cNamePopup::~cNamePopup() = default;

void cNamePopup::SetFormBase(cFormBase *form)
{
    mForm = form;
    if (mPanel == nullptr)
        CreateUI();
    mFormSet = true;
}

void cNamePopup::CreateUI()
{
    // Sized by the screen scaling factor like every other popup, so that
    // it stays on a screen smaller than the design's.
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(WIDTH * s), int(HEIGHT * s));
    setFixedSize(size);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setFixedSize(size);
    mNameEdit = new cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, mShowQuickNames, true, mPanel);
    mNameEdit->QObject::setObjectName(QStringLiteral("NameEditWidget"));
    mNameEdit->setFixedSize(size);
    mNameEdit->setContentsMargins(NamePopupDetail::EDIT_MARGIN, NamePopupDetail::EDIT_MARGIN,
                                  NamePopupDetail::EDIT_MARGIN, NamePopupDetail::EDIT_MARGIN);
    connect(mNameEdit, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEdit, &cNameEditWidget::Close, this, &cNamePopup::Close);
}

void cNamePopup::SetText(const QString &text)
{
    if (mNameEdit != nullptr)
        mNameEdit->SetText(text);
}

void cNamePopup::Display()
{
    if (!mFormSet || mForm == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    mDisplayRect = QRect(int((AREA_WIDTH * s - width()) * 0.5), int((AREA_HEIGHT * s - height()) * 0.5), width(),
                         height());
    mForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_BASE, false);
    activateWindow();
}

void cNamePopup::Close()
{
    if (mFormSet && mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

void cNamePopup::ExternalCloseRequest(QPoint Point)
{
    if (!mDisplayRect.contains(Point))
        Close();
}

void cNamePopup::ApplyButtonPressed(QString Text)
{
    if (mCloseOnApply)
        Close();
    emit NameApplied(Text);
}

/*
 * Keeps a panel's title in step with the controller that the UI manager has selected. Both
 * managers' signals lead to one slot, which asks the UI manager for the current type and slot,
 * looks up the reported unit name in the status manager and builds the text through the static
 * title function. No selection is stored here, so each signal causes a full rebuild from the
 * managers' present state.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

cIPCtlrMainBackgroundForm::cIPCtlrMainBackgroundForm(cIPCtlrUIManager *uiManager,
                                                     cIPCtlrStatusManager *statusManager, QWidget *parent)
    : QWidget(parent), mUIManager(uiManager), mStatusManager(statusManager)
{
    setObjectName(QStringLiteral("IPCtlrMainBackgroundForm"));
    setFixedSize(WIDTH, HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mMainPanel"));
    mPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mPanel->SetFont(fonts->mPanelTitleStyle);
    // Each connection depends only on its own manager, but a title needs both: with one missing,
    // the slot still runs and sets an empty text.
    if (mUIManager != nullptr)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
    if (mStatusManager != nullptr)
        connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
    // The signals only report later changes, so the first title is set by hand. The slot writes to
    // mPanel and therefore has to come after the panel is made.
    SelectionChangedSlot();
}

QString cIPCtlrMainBackgroundForm::Title(int type, int slot, const QString &unitName)
{
    QString format;
    switch (type)
    {
    case IPCTLR_MANAGER_TYPE_0: format = tr("NR 5 - %1"); break;
    case IPCTLR_MANAGER_TYPE_1: format = tr("NR 9 - %1"); break;
    case IPCTLR_MANAGER_TYPE_2: format = tr("NR 2 - %1"); break;
    case IPCTLR_MANAGER_TYPE_GPIO: format = tr("GPIO - %1"); break;
    default: ERR_TRACE("Invalid Selected IP Controller Manager type"); return QString();
    }
    // Slots count from 0 and are shown from 1: type IPCTLR_MANAGER_TYPE_1 with slot 2 and no unit
    // name gives "NR 9 - 3".
    return format.arg(unitName.isEmpty() ? QString::number(slot + 1) : unitName);
}

void cIPCtlrMainBackgroundForm::SelectionChangedSlot()
{
    QString title;
    if (mUIManager != nullptr && mStatusManager != nullptr)
    {
        const int type = int(mUIManager->GetCurrentKind());
        const int slot = int(mUIManager->GetCurrentSlot());
        title = Title(type, slot, mStatusManager->GetIPStatus(type, slot).mUnitName);
    }
    // The title height follows the screen scale with its fraction cut off: a factor of 1.5 gives
    // 48. The result has to fit an unsigned char, so the factor must stay below 8.
    const auto height = static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor());
    mPanel->SetTitle(title, height, Qt::Orientation(1), Qt::Alignment(4));
}

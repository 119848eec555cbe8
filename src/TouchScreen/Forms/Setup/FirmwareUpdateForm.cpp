/*
 * Shows one block of version text that fills the form inside a margin; the text is fetched in the
 * constructor and not refreshed here.
 */
#include "TouchScreen/Forms/Setup/FirmwareUpdateForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace FirmwareUpdateFormDetail
{
constexpr int WIDTH = 770;
constexpr int HEIGHT = 502;
constexpr int MARGIN = 20;
} // namespace FirmwareUpdateFormDetail

// The first flag is unnamed and has no effect; the second only picks the help name.
cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData &controlData, bool, bool unconnected, QWidget *parent)
    : cPlainForm(controlData, parent, FirmwareUpdateFormDetail::WIDTH, FirmwareUpdateFormDetail::HEIGHT)
{
    using namespace FirmwareUpdateFormDetail;
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    SetHelpName(unconnected ? QStringLiteral("UnconnectedFirmwareUpdate") : QStringLiteral("FirmwareUpdate"));
    const QString versions = cUIFirmwareVersions().GetAllVersionInfo();
    mVersions = new cTextDisplay(versions, cTouchScreenFontManager::Instance()->mLabelStyle, this);
    mVersions->setObjectName(QStringLiteral("FirmwareVersionsText"));
    mVersions->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The base rectangle is 20, 20, 730 by 462. It is scaled here, while the base class receives
    // the form size unscaled.
    mVersions->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(MARGIN, MARGIN, WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN));
}

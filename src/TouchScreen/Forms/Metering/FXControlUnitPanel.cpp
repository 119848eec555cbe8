/*
 * Builds the fixed-size front panel of an FX unit: caption, logo, type name and, for a rack that
 * is not empty, the permission overlay. The unit's type is read when the panel is made and not
 * again, so a unit that changes type needs a new panel, while a program change within the type
 * goes through ResetControlUnit.
 */
#include "TouchScreen/Forms/Metering/FXControlUnitPanel.h"

#include "Constants/FXTypes.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace FXControlUnitPanelDetail
{
constexpr eUserPermissions PARAMETERS_PERMISSION = eUserPermissions(26);
} // namespace FXControlUnitPanelDetail

cFXControlUnitPanel::cFXControlUnitPanel(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXPanelForm(parentForm), mUnit(unit), mType(unit != nullptr ? unit->GetFXUnitType() : 0)
{
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 278).size());
    // Unit numbers count from 0 and captions from 1: unit 0 reads "FX Unit 1". A null unit reads
    // "FX Unit 0".
    SetPanelTitle(QStringLiteral("FX Unit %1").arg(unit != nullptr ? unit->GetNumber() + 1 : 0)); // contract-literal: a caption
    mLogo = new cImageWidget(GetPanel());
    mLogo->setObjectName(QStringLiteral("FX Unit Logo"));
    mLogo->move(cQVTScreenScaling::GetScaledGeometry(20, 50, 1, 1).topLeft());
    auto *images = cUIManagerHolder::Instance()->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    // Without the held images the logo widget stays blank and the type name still tells the
    // effect.
    if (images != nullptr)
        mLogo->SetImage(images->GetFXUnitLogo(mType), cImageWidget::FIXED_TO_IMAGE);
    mName = new cTextDisplay(::GetFXUnitType(mType).mName, cTouchScreenFontManager::Instance()->mLabelStyle, GetPanel());
    mName->setObjectName(QStringLiteral("FX Unit Type Name"));
    mName->setGeometry(cQVTScreenScaling::GetScaledGeometry(160, 50, 300, 30));
    // An effect's parameters are behind "Parameters"; an empty rack has none.
    if (mType != FX_UNIT_TYPE_EMPTY_RACK)
    {
        mPermission = new cPermissionBlockingWidget(this, FXControlUnitPanelDetail::PARAMETERS_PERMISSION, true);
        mPermission->setObjectName(QStringLiteral("FXParametersPermission"));
    }
}

void cFXControlUnitPanel::ResetControlUnit()
{
    // update() merges repaints, so two quick resets may paint once; the count still goes up by
    // two.
    ++mResets;
    update();
}

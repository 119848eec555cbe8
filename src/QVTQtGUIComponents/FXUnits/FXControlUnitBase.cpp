#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXControlUnitBase::cFXControlUnitBase(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFormBase(parentForm), mUnit(unit), mType(unit != nullptr ? unit->GetFXUnitType() : 0),
      mPrefix(QString::fromLatin1(prefix != nullptr ? prefix : ""))
{
    setObjectName(mPrefix);
    setFixedSize(cFXGUIIdentity::GetFXSize());
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(rect());
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("FX Unit Logo"));
    mLogo->move(cQVTScreenScaling::GetScaledGeometry(20, 50, 1, 1).topLeft());
    auto *images = cUIManagerHolder::Instance()->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    if (images != nullptr)
        mLogo->SetImage(images->GetFXUnitLogo(mType), cImageWidget::FIXED_TO_IMAGE);
    mName = new cTextDisplay(::GetFXUnitType(mType).mName, cProjectFontManager::Instance()->TitleStyle(), mPanel);
    mName->setObjectName(QStringLiteral("FX Unit Type Name"));
    mName->setGeometry(cQVTScreenScaling::GetScaledGeometry(160, 50, 300, 30));
}

void cFXControlUnitBase::ResetControlUnit()
{
    ++mResets;
    update();
}

void cFXControlUnitBase::AboutToShowForm() { cFormBase::AboutToShowForm(); }

void cFXControlUnitBase::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    if (mPanel != nullptr)
        mPanel->setGeometry(rect());
}

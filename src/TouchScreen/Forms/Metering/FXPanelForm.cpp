/*
 * Covers a child form with one styled panel, which both constructors make through CreatePanel and
 * which is stretched again whenever the form is resized.
 */
#include "TouchScreen/Forms/Metering/FXPanelForm.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QResizeEvent>

cFXPanelForm::cFXPanelForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    CreatePanel();
}

cFXPanelForm::cFXPanelForm(cFormBase *parentForm) : cFormBase(parentForm) { CreatePanel(); }

void cFXPanelForm::CreatePanel()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mPanel->setGeometry(rect());
}

void cFXPanelForm::SetPanelTitle(const QString &title) { mPanel->SetTitle(title, 30); }

void cFXPanelForm::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    // The panel's geometry is relative to the form, so it starts at 0, 0 and not at the form's own
    // position.
    mPanel->setGeometry(QRect(QPoint(0, 0), event->size()));
}

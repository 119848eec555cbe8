/*
 * Announces the popup's opening and closing after the base class has done its work, and repaints
 * when an external control attaches or detaches, keeping that state for IsAttached.
 */
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cComboBoxWidget::cComboBoxWidget(QWidget *parent) : QComboBox(parent)
{
}

void cComboBoxWidget::showPopup()
{
    QComboBox::showPopup();
    emit UserControl(true);
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    emit UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mAttached = true;
    cDrawingUtility::Update(this);
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mAttached = false;
    cDrawingUtility::Update(this);
}

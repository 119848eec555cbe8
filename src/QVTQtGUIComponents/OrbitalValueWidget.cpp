/*
 * Stacks a value text and a label over a masked rotary and keeps the three in one fixed-size
 * widget. The constructor only creates the children; Init() must follow to give them artwork,
 * fonts and places. Later calls are handed on to the child concerned.
 */
#include "QVTQtGUIComponents/OrbitalValueWidget.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

// QRect includes both corner points, so this is 58 by 16 pixels and the label below is 108 by 30.
const QRect cOrbitalValueWidget::VALUE_RECT(QPoint(26, 54), QPoint(83, 69));
const QRect cOrbitalValueWidget::LABEL_RECT(QPoint(0, 19), QPoint(107, 48));

cOrbitalValueWidget::cOrbitalValueWidget(int controlFlags, QWidget *parent)
    : cSquishableWidget(parent), mRotary(new cRotaryWidgetWithMask(controlFlags, this)),
      mValue(new cTwinTextWidget(this)), mLabel(new cTextDisplay(this))
{
    mRotary->EnableExternalControlEffect(true);
    mValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void cOrbitalValueWidget::Init(const sAffinePotImages *images, const sFontStyle &labelFont,
                               const sFontStyle &valueFont, const sFontStyle &valueFont2)
{
    mRotary->SetAffinePotImages(images, true);
    const QSize rotary = images != nullptr ? images->mOff.size() : QSize();
    // Integer division rounded up: a rotary 100 high gives (4700 + 53) / 54 = 88, where the exact
    // share is 87.04.
    const int height = (rotary.height() * HEIGHT_NUMERATOR + HEIGHT_DENOMINATOR - 1) / HEIGHT_DENOMINATOR;
    setFixedSize(rotary.width(), height);
    mRotary->move(0, 0);
    mValue->Init(valueFont, valueFont2);
    mValue->setGeometry(cQVTScreenScaling::GetScaledGeometry(VALUE_RECT));
    mLabel->SetFontStyle(labelFont);
    mLabel->setGeometry(cQVTScreenScaling::GetScaledGeometry(LABEL_RECT));
    // Both texts must lie above the rotary, or its drawing would cover them.
    mValue->raise();
    mLabel->raise();
}

void cOrbitalValueWidget::SetMaskingPixmap(const QPixmap &mask)
{
    mRotary->SetMaskingLayerPixmap(mask);
}

void cOrbitalValueWidget::SetText(const QString &label)
{
    mLabel->SetText(label);
}

void cOrbitalValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    // Links the value text alone; the rotary's own connection is not made here.
    mValue->ConnectToValueInterpreter(interpreter);
}

void cOrbitalValueWidget::PublicRequestDisconnection()
{
    if (mRotary != nullptr)
        mRotary->PublicRequestDisconnection();
}

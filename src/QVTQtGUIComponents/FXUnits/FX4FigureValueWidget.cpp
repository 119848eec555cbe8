/*
 * Splits a value text into four one-character texts and shows each in a display of its own.
 * ConnectToValueInterpreter wires the interpreter to TextChanged, which emits one signal per
 * figure, and each signal sets one display. Two displays are created here and two are borrowed
 * from the base class; GetFigureDisplay puts them in reading order for the layout and for reading
 * the text back. The borrowed ones may be null and are checked wherever they are used.
 */
#include "QVTQtGUIComponents/FXUnits/FX4FigureValueWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

namespace FX4FigureValueWidgetDetail
{
// An alignment outside the three known ones gives empty flags.
Qt::Alignment FigureAlignment(cUIUtility::eAlignment alignment)
{
    switch (alignment)
    {
    case cUIUtility::ALIGN_LEFT:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case cUIUtility::ALIGN_CENTRE:
        return Qt::AlignCenter;
    case cUIUtility::ALIGN_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::Alignment();
    }
}
} // namespace FX4FigureValueWidgetDetail

cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontStyle &style, const sValueWidgetImages *images,
                                             cControlData::ExternalControlFlags flags, QWidget *parent)
    : cValueWidgetBase(style, style, images, int(flags), parent)
{
    mFirstFigure = new cTextDisplay(QString(), style, this);
    mFirstFigure->setObjectName(objectName() + QStringLiteral(" FirstFigureDisplay"));
    mSecondFigure = new cTextDisplay(QString(), style, this);
    mSecondFigure->setObjectName(objectName() + QStringLiteral(" SecondFigureDisplay"));
    UpdateSizes();
}

cFX4FigureValueWidget::~cFX4FigureValueWidget()
{
    // Sent from this destructor, while this class's own part of the object still exists.
    SignalDeletion();
}

QString cFX4FigureValueWidget::GetText() const
{
    QString text;
    // The base hands its displays out only to a changing caller.
    auto *self = const_cast<cFX4FigureValueWidget *>(this);
    // A figure without a display adds nothing, so the result can be shorter than four characters.
    for (int figure = 0; figure < 4; ++figure)
        if (const cTextDisplay *display = self->GetFigureDisplay(figure))
            text += display->GetText();
    return text;
}

cTextDisplay *cFX4FigureValueWidget::GetFigureDisplay(int figure)
{
    switch (figure)
    {
    case 0:
        return mFirstFigure;
    case 1:
        return mSecondFigure;
    case 2:
        return GetTextDisplay();
    case 3:
        return GetUnitsTextDisplay();
    default:
        return nullptr;
    }
}

void cFX4FigureValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    if (interpreter == nullptr)
    {
        ERR_TRACE("cFX4FigureValueWidget::ConnectToValueInterpreter without an interpreter");
        return;
    }
    using W = cFX4FigureValueWidget;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &W::TextChanged);
    connect(this, &W::FirstValueTextChanged, mFirstFigure, &cTextDisplay::TextChanged);
    connect(this, &W::SecondValueTextChanged, mSecondFigure, &cTextDisplay::TextChanged);
    if (cTextDisplay *third = GetTextDisplay())
        connect(this, &W::ThirdValueTextChanged, third, &cTextDisplay::TextChanged);
    if (cTextDisplay *fourth = GetUnitsTextDisplay())
        connect(this, &W::FourthValueTextChanged, fourth, &cTextDisplay::TextChanged);
    // Has to follow the connections, since a text sent earlier would reach none of the figures.
    interpreter->Broadcast();
}

void cFX4FigureValueWidget::TextChanged(QString Text)
{
    if (Text.size() < NUMBER_OF_FIGURES)
    {
        ERR_TRACE("TextChanged: %s", Text.toLocal8Bit().constData());
        return;
    }
    // "12.5" becomes "1", "2", "." and "5"; "1000 ms" shows as 1000 and the rest is dropped.
    emit FirstValueTextChanged(Text.mid(0, 1));
    emit SecondValueTextChanged(Text.mid(1, 1));
    emit ThirdValueTextChanged(Text.mid(2, 1));
    emit FourthValueTextChanged(Text.mid(3, 1));
}

void cFX4FigureValueWidget::LayoutTextDisplays()
{
    const cUIUtility::eAlignment alignment = GetTwinTextAlignment();
    const Qt::Alignment flags = FX4FigureValueWidgetDetail::FigureAlignment(alignment);
    const int margin = int(GetTwinTextInset());
    // A right-aligned box of odd width moves all its cells one pixel to the right.
    const int shift = alignment == cUIUtility::ALIGN_RIGHT && (width() % 2) != 0 ? 1 : 0;
    // Whole pixels only: a width of 101 with a margin of 2 gives 97 / 4 = 24, so the cells start
    // at 2, 26, 50 and 74, or one further with the shift. The odd pixel is left over.
    const int cell = (width() - 2 * margin) / NUMBER_OF_FIGURES;
    for (int figure = 0; figure < NUMBER_OF_FIGURES; ++figure)
    {
        cTextDisplay *display = GetFigureDisplay(figure);
        if (display == nullptr)
            continue;
        display->SetAlignment(flags);
        display->setGeometry(margin + figure * cell + shift, 0, cell, height());
    }
}

/*
 * Shows a row of round colour buttons, of which a radio container keeps one selected, and marks
 * the selected one with a white glow. A button's index is also its colour value, which is how
 * selections are converted both ways. The images are drawn for the current widget size, first in
 * the constructor and again on each resize, and are owned here while the buttons only point to
 * them. User choices and selection changes are reported by separate signals.
 */
#include "TouchScreen/Core/ChannelColourSelectWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPen>

namespace ChannelColourSelectWidgetDetail
{
constexpr double DOWN_SCALE = 0.95;
constexpr int GLOW_BLUR = 20;
} // namespace ChannelColourSelectWidgetDetail

cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget *parent) : QWidget(parent)
{
    mContainer = new cRadioButtonContainer(this);
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        auto *button = new cSwitchWidget(this);
        button->QObject::setObjectName(QStringLiteral("mColourSelectButton%1").arg(index));
        auto *glow = new QGraphicsDropShadowEffect(button);
        glow->setColor(Qt::white);
        glow->setBlurRadius(ChannelColourSelectWidgetDetail::GLOW_BLUR);
        glow->setOffset(0, 0);
        // Every button has its glow from the start, but switched off; SetGlow merely enables one
        // and disables the others. setGraphicsEffect hands the effect to the button, which deletes
        // it.
        glow->setEnabled(false);
        button->setGraphicsEffect(glow);
        mButtons[size_t(index)] = button;
    }
    CreateColourButtons();
    for (cSwitchWidget *button : mButtons)
        mContainer->AddButton(button);
    // The signal is overloaded, so QOverload has to name the UBYTE form.
    connect(mContainer, QOverload<UBYTE>::of(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    connect(mContainer, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
}

cChannelColourSelectWidget::~cChannelColourSelectWidget()
{
    // The buttons draw from the images: they go first.
    for (cSwitchWidget *&button : mButtons)
    {
        // Left to Qt, the child buttons would be deleted in the QWidget destructor, after the
        // member mImages is already gone. Each one leaves the container first, so that the
        // container, which lives longer, keeps no pointer to a deleted button.
        mContainer->RemoveButton(button);
        delete button;
        button = nullptr;
    }
}

QColor cChannelColourSelectWidget::FillColour(int colour)
{
    // The buttons show the colours the channels are drawn in everywhere else.
    return cProjectUIUtility::GetQColour(eLCDBacklightColours(colour));
}

cSwitchWidget *cChannelColourSelectWidget::GetButton(int index) const
{
    return index >= 0 && index < NUMBER_OF_COLOURS ? mButtons[size_t(index)] : nullptr;
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    cSwitchWidget *selected = mContainer->GetSelectedButton();
    // The position is found by comparing pointers. With no button selected nothing matches, and
    // the result is LCD_BACKLIGHT_OFF.
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
        if (mButtons[size_t(index)] == selected)
            return eLCDBacklightColours(index);
    return LCD_BACKLIGHT_OFF;
}

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours colour)
{
    if (int(colour) >= NUMBER_OF_COLOURS)
    {
        ERR_TRACE("Too many buttons");
        return;
    }
    mContainer->SetSelectedButtonIndex(UBYTE(colour));
    // The glow is set here because RadioSelectionChanged only reports a change and does not touch
    // it. An out-of-range colour has returned above, leaving selection and glow as they were.
    SetGlow(int(colour));
}

void cChannelColourSelectWidget::SetGlow(int index)
{
    for (int button = 0; button < NUMBER_OF_COLOURS; ++button)
        if (QGraphicsEffect *glow = mButtons[size_t(button)]->graphicsEffect())
            glow->setEnabled(button == index);
}

void cChannelColourSelectWidget::SetButtonSize(int size)
{
    // The 55 is seven gaps of 5 plus two side margins of 10, and the 20 is the top and bottom
    // margin, as CreateColourButtons lays them out. At scale 1 a size of 30 gives 295 by 50, from
    // which that method gets back buttons of 30 by 30.
    setFixedSize(8 * size + 55, size + 20);
}

QSize cChannelColourSelectWidget::minimumSizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(355 * s), qRound(40 * s));
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE Index)
{
    if (Index >= NUMBER_OF_COLOURS)
    {
        ERR_TRACE("Too many buttons");
        return;
    }
    // The user path moves the glow itself before it emits, so a listener already sees the new
    // mark.
    SetGlow(Index);
    emit UserColourSelection(eLCDBacklightColours(Index));
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE Index)
{
    if (Index >= NUMBER_OF_COLOURS)
    {
        ERR_TRACE("Too many buttons");
        return;
    }
    emit ColourSelectionChanged(eLCDBacklightColours(Index));
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CreateColourButtons();
}

void cChannelColourSelectWidget::CreateColourButtons()
{
    const double s = cScreenScaling::GetScalingFactor();
    // One eighth of what remains after gaps and margins, cut to whole pixels. At scale 1 a width
    // of 355 leaves 300, so each button is 37 wide.
    const int width = int((this->width() - 7 * 5 * s - 20 * s) * 0.125);
    const int height = int(this->height() - 2 * 10 * s);
    mButtonWidth = width;
    mButtonHeight = height;
    // With no room left, the buttons keep their earlier images and places; a QImage of such a size
    // would be null and could not be painted on.
    if (width <= 0 || height <= 0)
        return;
    CreateSwitchImages(width, height);
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        cSwitchWidget *button = mButtons[size_t(index)];
        button->SetSwitchImages(mImages[size_t(index)].get());
        button->setFixedSize(width, height);
        // At scale 1 and width 37, button 2 starts at 10 + 74 + 10 = 94.
        button->move(int(10 * s + int(width * index) + index * 5 * s), int(10 * s));
    }
}

void cChannelColourSelectWidget::CreateSwitchImages(int width, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        const QColor fill = FillColour(index);
        auto images = std::make_unique<cSwitchImages>(2);
        images->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, CreateColourButtonPixmap(fill, width, height, s));
        // The second image differs from the first by an outline twice as thick. Both up images
        // must be set before the down and disabled ones are derived from them.
        images->SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, CreateColourButtonPixmap(fill, width, height, 2 * s));
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images.get(), float(ChannelColourSelectWidgetDetail::DOWN_SCALE));
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
        // The button is switched to the new set before the assignment below destroys the old one;
        // the other way round it would point to freed images for a moment.
        if (mButtons[size_t(index)] != nullptr)
            mButtons[size_t(index)]->SetSwitchImages(images.get());
        mImages[size_t(index)] = std::move(images);
    }
}

QImage cChannelColourSelectWidget::CreateColourButtonPixmap(const QColor &fill, int width, int height, double outline)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, and the corners outside the ellipse are never painted,
    // so they must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The silver outline of the console's other round buttons.
    QPen pen(cProjectGradients::FS_SilverGradent().CreateBrush(QRectF(0, 0, width, height)), outline, Qt::SolidLine,
             Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(fill);
    // The pen is centred on the ellipse's edge, so half of it falls outside. With width 37 and
    // outline 2 the ellipse runs from 2 to 35 and the stroke from 1 to 36, inside the image.
    painter.drawEllipse(QRectF(outline, outline, width - 2 * outline, height - 2 * outline));
    return image;
}

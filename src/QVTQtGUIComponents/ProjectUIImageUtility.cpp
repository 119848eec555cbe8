// The image, colour and password functions of cProjectUIUtility.
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "QVTCommon/ColourContrast.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace ProjectUIImageUtilityDetail
{
// A ramp channel: t clamped to 0..1, times 255, truncated.
int RampChannel(double t)
{
    if (t < 0.0)
        t = 0.0;
    if (t > 1.0)
        t = 1.0;
    return int(t * 255.0);
}

void AddStops(QLinearGradient &gradient, std::initializer_list<std::pair<double, QColor>> stops)
{
    for (const auto &stop : stops)
        gradient.setColorAt(stop.first, stop.second);
}
} // namespace ProjectUIImageUtilityDetail

QImage cProjectUIUtility::CreateDownFromUp(const QImage &up, float factor)
{
    QImage down(up.size(), QImage::Format_ARGB32);
    if (down.isNull())
        return down;
    down.fill(QColor(0, 0, 0, 0));
    const int scaledWidth = int(std::round(double(up.width()) * double(factor)));
    const int scaledHeight = int(std::round(double(up.height()) * double(factor)));
    QPainter painter(&down);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawImage(QPoint(down.width() / 2 - scaledWidth / 2, down.height() / 2 - scaledHeight / 2), up);
    return down;
}

QImage cProjectUIUtility::CreateDisabledFromUp(const QImage &up)
{
    QImage mask(up.size(), QImage::Format_ARGB32);
    if (mask.isNull())
        return mask;
    mask.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&mask);
        painter.drawImage(0, 0, up);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(mask.rect(), QColor(50, 50, 50, 180));
    }
    QImage disabled(up.size(), QImage::Format_ARGB32);
    disabled.fill(QColor(0, 0, 0, 0));
    QPainter painter(&disabled);
    painter.drawImage(0, 0, up);
    painter.drawImage(0, 0, mask);
    return disabled;
}

void cProjectUIUtility::SetDownPixmapsFromUpPixmaps(cSwitchImages *images, float factor)
{
    if (images == nullptr)
        return;
    for (int state = 0; state < images->GetNumberOfStates(); ++state)
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN,
                          CreateDownFromUp(images->GetUpPixmap(state), factor));
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages *images)
{
    if (images == nullptr)
        return;
    for (int state = 0; state < images->GetNumberOfStates(); ++state)
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                          CreateDisabledFromUp(images->GetUpPixmap(state)));
}

QColor cProjectUIUtility::GetSonogramColour(double x)
{
    using ProjectUIImageUtilityDetail::RampChannel;
    if (x <= 0.0)
        return QColor(0, 0, 0);
    if (x >= 1.0)
        return QColor(255, 0, 0);
    if (x < 0.1)
    {
        const int t = RampChannel(x * 10.0 * 0.3);
        return QColor(t, 0, t);
    }
    if (x < 0.2)
    {
        const double u = x - 0.1;
        return QColor(RampChannel(0.3 - u * 10.0 * 0.3), 0, RampChannel(0.3 + u * 10.0 * 0.7));
    }
    if (x < 0.4)
        return QColor(0, RampChannel((x - 0.2) / 0.2), 255);
    if (x < 0.6)
        return QColor(0, 255, RampChannel(1.0 - (x - 0.4) / 0.2));
    if (x < 0.75)
        return QColor(RampChannel((x - 0.6) / 0.15), 255, 0);
    return QColor(255, RampChannel(1.0 - (x - 0.75) / 0.25), 0);
}

QColor cProjectUIUtility::GetAlternativeSonogramColour(double x)
{
    using ProjectUIImageUtilityDetail::RampChannel;
    if (x <= 0.0)
        return QColor(0, 255, 255);
    if (x >= 1.0)
        return QColor(255, 255, 0);
    if (x < 0.25)
        return QColor(0, RampChannel(1.0 - 4.0 * x), 255);
    if (x < 0.5)
        return QColor(0, 0, RampChannel(1.0 - 4.0 * (x - 0.25)));
    if (x < 0.75)
        return QColor(RampChannel(4.0 * (x - 0.5)), 0, 0);
    return QColor(255, RampChannel(4.0 * (x - 0.75)), 0);
}

double cProjectUIUtility::GetLuminancePartial(double channel) { return ColourContrast::LuminancePartial(channel); }

double cProjectUIUtility::GetLuminance(const QColor &colour) { return ColourContrast::Luminance(colour); }

double cProjectUIUtility::GetContrastRatio(const QColor &first, const QColor &second)
{
    return ColourContrast::ContrastRatio(first, second);
}

void cProjectUIUtility::SetDropShadow(QWidget *widget)
{
    if (widget == nullptr)
        return;
    // setGraphicsEffect deletes the effect it replaces.
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(10.0);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0));
    widget->setGraphicsEffect(shadow);
}

ULONG cProjectUIUtility::EncryptPassword(const QString &password)
{
    return cPasswordText::PasswordValue(password);
}

void cProjectUIUtility::SetButtonGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(
        g, {{0, QColor(90, 90, 90)}, {0.01, QColor(85, 85, 85)}, {0.08, QColor(60, 60, 60)},
            {0.16, QColor(37, 37, 37)}, {0.26, QColor(20, 20, 20)}, {0.38, QColor(10, 10, 10)},
            {0.54, QColor(3, 3, 3)}, {1, QColor(0, 0, 0)}});
}

void cProjectUIUtility::SetGreenButtonGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(139, 197, 63)},
                                              {0.13, QColor(131, 194, 63)},
                                              {0.34, QColor(108, 186, 64)},
                                              {0.6, QColor(70, 172, 66)},
                                              {0.9, QColor(18, 154, 68)},
                                              {1, QColor(0, 147, 69)}});
}

void cProjectUIUtility::SetRedButtonGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(196, 62, 62)},
                                              {0.13, QColor(193, 63, 63)},
                                              {0.34, QColor(193, 74, 64)},
                                              {0.6, QColor(170, 66, 66)},
                                              {0.9, QColor(153, 18, 18)},
                                              {1, QColor(145, 0, 0)}});
}

void cProjectUIUtility::SetBlueButtonGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(4, 150, 191)}, {1, QColor(4, 98, 191)}});
}

void cProjectUIUtility::SetGreyButtonGradientUp(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(141, 143, 144)}, {1, QColor(134, 145, 157)}});
}

void cProjectUIUtility::SetGrayButtonGradientDown(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(51, 51, 51)},
                                              {0.13, QColor(51, 51, 51)},
                                              {0.34, QColor(45, 45, 45)},
                                              {0.6, QColor(30, 30, 30)},
                                              {0.9, QColor(20, 20, 20)},
                                              {1, QColor(10, 10, 10)}});
}

void cProjectUIUtility::SetListSliderGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(
        g, {{0, QColor(90, 90, 90)}, {0.5, QColor(0, 0, 0)}, {0.73, QColor(3, 3, 3)}, {0.81, QColor(10, 10, 10)},
            {0.87, QColor(20, 20, 20)}, {0.92, QColor(37, 37, 37)}, {0.96, QColor(60, 60, 60)},
            {0.99, QColor(85, 85, 85)}, {1, QColor(90, 90, 90)}});
}

void cProjectUIUtility::SetListItemGradientActive(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(111, 191, 225)}, {1, QColor(6, 85, 148)}});
}

void cProjectUIUtility::SetListItemGradientTouched(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(163, 185, 195)}, {1, QColor(149, 188, 227)}});
}

void cProjectUIUtility::SetBackgroundGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(90, 90, 90)}, {1, QColor(37, 37, 37)}});
}

void cProjectUIUtility::SetPanelSteelGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(
        g, {{0, QColor(67, 103, 117)}, {0.5, QColor(180, 212, 225)}, {1, QColor(78, 114, 128)}});
}

void cProjectUIUtility::SetButtonOuterBorderGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(0, 0, 0)}, {1, QColor(149, 188, 227)}});
}

void cProjectUIUtility::SetGreyButtonInnerBorderGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(188, 190, 192)}, {1, QColor(128, 130, 133)}});
}

void cProjectUIUtility::SetBlueButtonInnerBorderGradient(QLinearGradient &g)
{
    ProjectUIImageUtilityDetail::AddStops(g, {{0, QColor(111, 191, 225)}, {1, QColor(0, 86, 148)}});
}

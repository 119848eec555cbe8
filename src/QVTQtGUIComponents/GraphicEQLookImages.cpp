/*
 * Paints the faces and label strips of the graphic EQ fader bank as images of a requested size.
 * The two public calls join a prefix and the family into a key and pass it to the graphics factory
 * with the painter to use; that painter cuts the prefix off again and picks the drawing by the
 * exact family name. The drawing depends only on size, key and the artwork held by the image
 * manager, so a cached image can stand for a fresh one. A family the painter does not know gives a
 * null image.
 */
#include "QVTQtGUIComponents/GraphicEQLookImages.h"

#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <algorithm>

namespace GraphicEQLookImagesDetail
{
// The factory's cache is keyed by size and style alone: these prefixes keep
// the bank's keys apart from every other painter's.
constexpr const char *TEXTURE_KEY = "GEQ_LOOK_TEXTURE ";
// The trailing space is part of the prefix: the painter removes exactly this many characters to
// get the family back.
constexpr const char *LABEL_STRIP_KEY = "GEQ_LOOK_LABEL_STRIP ";

// A steady pseudo-random value 0..255 for a pair of integers, so that a
// texture looks the same at every paint.
int Noise(int a, int b)
{
    // The mixing is done unsigned, where overflow wraps by definition; the same steps on int would
    // be undefined.
    unsigned int h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h & 0xFFu);
}

int Clamped(int value)
{
    return std::min(255, std::max(0, value));
}

// Light aluminium, brushed along the rows.
QImage BrushedAluminium(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
    {
        // The noise / 18 is 0 to 14, so a whole row is shifted by -7 to 7.
        const int row = Noise(y, 7) / 18 - 7;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
        {
            // Streaks a few pixels long, each a shade of its own.
            const int streak = Noise(x / 9 + y * 131, 3) / 32 - 4;
            // With a row shift of -7 to 7 and a streak of -4 to 3, grey stays within 169 to 190. x
            // / 9 makes a streak nine pixels long, and y * 131 starts each row elsewhere in the
            // noise so that the streaks do not line up in columns.
            const int grey = 180 + row + streak;
            // qRgb sets full alpha, so the plain colour is also the valid premultiplied value and
            // can be written straight into the row.
            line[x] = qRgb(Clamped(grey - 2), Clamped(grey), Clamped(grey + 4));
        }
    }
    return image;
}

// A pale blue powder coat, speckled.
QImage PowderCoat(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
    {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
        {
            // 0 to 255 divided by 24 is 0 to 10, so a speck is -5 to 5, added equally to the three
            // channels to change the brightness while nearly keeping the hue.
            const int speck = Noise(x, y) / 24 - 5;
            line[x] = qRgb(Clamped(168 + speck), Clamped(186 + speck), Clamped(208 + speck));
        }
    }
    return image;
}

// Moulded green plastic: a soft highlight high up, darker towards the foot.
QImage GreenPlastic(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The canvas is not cleared first; the three stops are opaque, so the fill covers every pixel
    // of it.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(70, 160, 96));
    gradient.setColorAt(0.25, QColor(46, 132, 70));
    gradient.setColorAt(1.0, QColor(22, 80, 42));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return image;
}

// Tiles `tile` over a base colour; the base alone when the tile is missing.
QImage Tiled(const QSize &size, const QColor &base, const QImage &tile)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(base);
    if (!tile.isNull())
    {
        QPainter painter(&image);
        // A brush made from an image repeats it from the top left corner, so the tile may be
        // smaller or larger than the face.
        painter.fillRect(QRect(QPoint(0, 0), size), QBrush(tile));
    }
    return image;
}

struct sStripLook
{
    const char *mFamily;
    QColor mTop;
    QColor mBottom;
    QColor mBorder;
};

// Gives a pointer into a static table, valid for the rest of the run, or null for a family that
// has no strip.
const sStripLook *StripLook(const QString &family)
{
    static const sStripLook LOOKS[] = {
        {"BACK_IN_BLACK", QColor(30, 30, 30), QColor(12, 12, 12), QColor(96, 96, 96)},
        {"BRUSHED_ALU", QColor(224, 226, 230), QColor(150, 152, 156), QColor(70, 70, 70)},
        {"MINORITY_REPORT", QColor(18, 36, 72), QColor(6, 14, 30), QColor(28, 28, 28)},
        {"BAD_SCIENCE", QColor(74, 22, 22), QColor(30, 8, 8), QColor(20, 20, 20)},
    };
    for (const sStripLook &look : LOOKS)
        if (family == QLatin1String(look.mFamily))
            return &look;
    return nullptr;
}

// The logo of the GEQ type the family is the look of.
QImage Logo(const QString &family)
{
    const cImageManager *images = cImageManager::Instance();
    if (family == QLatin1String("BACK_IN_BLACK"))
        return images->mGEQConstQLogo;
    if (family == QLatin1String("BRUSHED_ALU"))
        return images->mGEQNonConstQLogo;
    if (family == QLatin1String("MINORITY_REPORT"))
        return images->mGEQDigiQLogo;
    // This also catches unknown names; LabelStripPainter calls here only after StripLook has
    // accepted the family, which leaves BAD_SCIENCE.
    return images->mGEQHybridLogo;
}
} // namespace GraphicEQLookImagesDetail

QImage cGraphicEQLookImages::Texture(const QString &family, const QSize &size)
{
    return cGraphicsFactory::Instance()->GetImage<TexturePainter>(
        size, QLatin1String(GraphicEQLookImagesDetail::TEXTURE_KEY) + family);
}

QImage cGraphicEQLookImages::LabelStrip(const QString &family, const QSize &size)
{
    return cGraphicsFactory::Instance()->GetImage<LabelStripPainter>(
        size, QLatin1String(GraphicEQLookImagesDetail::LABEL_STRIP_KEY) + family);
}

QImage cGraphicEQLookImages::TexturePainter::GetPixmap(const QSize &size, const QString &style)
{
    using namespace GraphicEQLookImagesDetail;
    // A width or height of zero or less counts as empty, so a bank too small for its artwork ends
    // here.
    if (size.isEmpty() || !style.startsWith(QLatin1String(TEXTURE_KEY)))
        return QImage();
    // "GEQ_LOOK_TEXTURE BRUSHED_ALU" loses its 17 leading characters and leaves "BRUSHED_ALU".
    const QString family = style.mid(int(qstrlen(TEXTURE_KEY)));
    const cImageManager *images = cImageManager::Instance();
    if (family == QLatin1String("BRUSHED_ALU"))
        return BrushedAluminium(size);
    if (family == QLatin1String("PLASTIC_ALIEN"))
        return GreenPlastic(size);
    if (family == QLatin1String("MINORITY_REPORT"))
        return PowderCoat(size);
    if (family == QLatin1String("BAD_SCIENCE"))
        return Tiled(size, QColor(44, 40, 40), images->mTextureImages->mRedConstructionLines);
    return QImage();
}

QImage cGraphicEQLookImages::LabelStripPainter::GetPixmap(const QSize &size, const QString &style)
{
    using namespace GraphicEQLookImagesDetail;
    if (size.isEmpty() || !style.startsWith(QLatin1String(LABEL_STRIP_KEY)))
        return QImage();
    const QString family = style.mid(int(qstrlen(LABEL_STRIP_KEY)));
    const sStripLook *look = StripLook(family);
    if (look == nullptr)
        return QImage();
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    // The half pixel inset puts the one pixel border on pixel centres, which keeps its straight
    // edges sharp under antialiasing. The corners outside the outline stay transparent.
    outline.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 3, 3);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, look->mTop);
    gradient.setColorAt(1.0, look->mBottom);
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(look->mBorder, 1));
    painter.drawPath(outline);
    const QImage logo = Logo(family);
    // Two pixels stay free above and below the logo.
    const int logoHeight = size.height() - 4;
    if (!logo.isNull() && logoHeight > 0 && logo.height() > 0)
    {
        // The width follows the logo's proportions: a 200 x 40 logo in a strip 17 high becomes 200
        // * 13 / 40 = 65 wide. It is capped to leave four pixels on either side, and the cap is
        // zero or negative for a strip of eight pixels or less, hence the test below.
        const int logoWidth = std::min(size.width() - 8, logo.width() * logoHeight / logo.height());
        if (logoWidth > 0)
            painter.drawImage(QRect(4, 2, logoWidth, logoHeight), logo);
    }
    return image;
}

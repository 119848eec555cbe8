// The artwork of the graphic EQ fader bank's looks, painted by the program
// itself: the face texture of each textured family (BRUSHED_ALU,
// PLASTIC_ALIEN, MINORITY_REPORT, BAD_SCIENCE) and the label strip across
// the top of a labelled bank, which carries the logo of the GEQ type the
// family stands for. A family is the first word pair of a fader style.
//
// Any thread: the images go through the graphics factory's cache, so each
// size is painted once; a family without such artwork gives a null image.
#pragma once

#include <QImage>

class QSize;
class QString;

class cGraphicEQLookImages
{
public:
    cGraphicEQLookImages() = delete;

    // How far the label strip lies from the top and the sides of the bank,
    // and how high it is, unscaled.
    static constexpr int LABEL_STRIP_TOP = 6;
    static constexpr int LABEL_STRIP_SIDE = 7;
    static constexpr int LABEL_STRIP_HEIGHT = 17;

    // The face of the family at the size, or null for an untextured family.
    static QImage Texture(const QString &family, const QSize &size);
    // The label strip of the family at the size, or null for a family
    // without one (PLASTIC_ALIEN and the plain looks).
    static QImage LabelStrip(const QString &family, const QSize &size);

    // The factory's painters; the style is a key of Texture or LabelStrip.
    struct TexturePainter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct LabelStripPainter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
};

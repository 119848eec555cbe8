#include "QVTQtGUIComponents/DirectPolylinePainter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DirectPolylinePainterDetail
{
// For values well inside the range of int, without a library call.
inline int Floor(double v)
{
    const int i = int(v);
    return i - (v < i ? 1 : 0);
}
inline int Ceil(double v)
{
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

// An opaque colour over a pixel at a coverage of 0 to 255, both RGB pairs
// of a pixel at once, each product rounded as a division by 255.
Q_ALWAYS_INLINE QRgb Blend(QRgb pixel, QRgb colour, uint coverage)
{
    const uint rest = 255 - coverage;
    uint rb = (colour & 0xff00ffu) * coverage + (pixel & 0xff00ffu) * rest;
    uint ag = ((colour >> 8) & 0xff00ffu) * coverage + ((pixel >> 8) & 0xff00ffu) * rest;
    rb = ((rb + 0x800080u + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    ag = (ag + 0x800080u + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

#if defined(__SSE2__)
// The two pixels of one step across the line at once, `nearer` at
// 255 - coverage and `farther` at coverage, with the same rounding as Blend. `colour` holds the
// colour's four channels as 16-bit lanes, twice.
Q_ALWAYS_INLINE void BlendPair(QRgb *nearer, QRgb *farther, __m128i colour, uint coverage)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i pixels = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(*nearer)), _mm_cvtsi32_si128(int(*farther)));
    pixels = _mm_unpacklo_epi8(pixels, zero);
    const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(short(255 - coverage)), _mm_set1_epi16(short(coverage)));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weights);
    // Each lane stays below 2^16: 255 * 255 + 128 + 254 at most.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(pixels, rest), _mm_mullo_epi16(colour, weights));
    sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
    sum = _mm_packus_epi16(sum, zero);
    *nearer = QRgb(_mm_cvtsi128_si32(sum));
    *farther = QRgb(_mm_cvtsi128_si32(_mm_srli_si128(sum, 4)));
}
#endif
} // namespace DirectPolylinePainterDetail

cDirectPolylinePainter::cDirectPolylinePainter(QPainter &painter, const QRect &clip)
{
    QPaintEngine *engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return;
    QPaintDevice *device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return;
    QImage *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return;
    if (painter.opacity() < 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    const QTransform &transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return;
    const QPoint shift(int(transform.dx()), int(transform.dy()));
    if (shift.x() != transform.dx() || shift.y() != transform.dy())
        return;
    QRect area = clip.translated(shift) & image->rect();
    const QRegion system = engine->systemClip();
    if (!system.isEmpty())
    {
        // A repaint of several separate areas is left to the painter.
        if (system.rectCount() != 1)
            return;
        area &= system.boundingRect();
    }
    mShift = shift;
    mClip = area;
    mBytesPerLine = image->bytesPerLine();
    // An image being painted holds its pixels alone: a copy taken now is a
    // deep one.
    mBits = image->bits();
}

void cDirectPolylinePainter::DrawPolyline(const QPointF *points, int count, QRgb colour)
{
    if (mBits == nullptr || points == nullptr)
        return;
    mColour = colour | 0xff000000u;
    for (int i = 1; i < count; ++i)
        DrawSegment(points[i - 1].x() + mShift.x(), points[i - 1].y() + mShift.y(), points[i].x() + mShift.x(),
                    points[i].y() + mShift.y());
}

// Along the longer axis every pixel whose centre lies in [start, end) of
// the segment takes one sample of the line's centre, so joined segments
// share no pixel and leave no gap; across it, the sample's coverage is
// split between the two pixels whose centres straddle it.
void cDirectPolylinePainter::DrawSegment(double x0, double y0, double x1, double y1)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep)
    {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 == x1)
        return;
    if (x0 > x1)
    {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // The clip in the segment's own axes: along, then across.
    const int alongFirst = steep ? mClip.top() : mClip.left();
    const int alongLast = steep ? mClip.bottom() : mClip.right();
    const int acrossFirst = steep ? mClip.left() : mClip.top();
    const int acrossLast = steep ? mClip.right() : mClip.bottom();
    // Pixel centres in [x0, x1), within the clip; the bounds are taken
    // into the clip before they become integers.
    const int first =
        std::max(DirectPolylinePainterDetail::Ceil(std::max(x0 - 0.5, alongFirst - 1.0)), alongFirst);
    const int last =
        std::min(DirectPolylinePainterDetail::Ceil(std::min(x1 - 0.5, alongLast + 1.0)) - 1, alongLast);
    if (first > last)
        return;
    const double slope = (y1 - y0) / (x1 - x0);
    // The centre across, half a pixel up, in 16.16 fixed point: its whole
    // part is the nearer pixel, its fraction the farther one's coverage.
    const double start = y0 + (first + 0.5 - x0) * slope - 0.5;
    const double end = start + (last - first) * slope;
    // Wholly beside the clip: nothing to draw. (That also keeps every
    // centre that is drawn well inside what fixed point holds, as the
    // along range is clipped and the slope is at most 1.)
    if (std::max(start, end) < acrossFirst - 1 || std::min(start, end) > acrossLast + 1 ||
        std::abs(start) > 16384 || std::abs(end) > 16384)
        return;
    qint32 centre = DirectPolylinePainterDetail::Floor(start * 65536.0);
    const qint32 step = DirectPolylinePainterDetail::Floor(slope * 65536.0 + 0.5);
    uchar *const bits = mBits;
    const qsizetype bytesPerLine = mBytesPerLine;
    const QRgb colour = mColour;
    // The next pixel along is the next one in memory, or the one a line
    // down; across, the other way round.
    const qsizetype alongStep = steep ? bytesPerLine : qsizetype(sizeof(QRgb));
    const qsizetype acrossStep = steep ? qsizetype(sizeof(QRgb)) : bytesPerLine;
#if defined(__SSE2__)
    const __m128i colourLanes = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
#endif
    for (int a = first; a <= last; ++a, centre += step)
    {
        const int nearer = centre >> 16;
        const uint coverage = uint(centre >> 8) & 0xffu;
        const bool nearIn = nearer >= acrossFirst && nearer <= acrossLast;
        const bool farIn = nearer + 1 >= acrossFirst && nearer + 1 <= acrossLast;
        uchar *const line = bits + a * alongStep;
#if defined(__SSE2__)
        if (nearIn && farIn)
        {
            DirectPolylinePainterDetail::BlendPair(reinterpret_cast<QRgb *>(line + nearer * acrossStep),
                                                   reinterpret_cast<QRgb *>(line + (nearer + 1) * acrossStep),
                                                   colourLanes, coverage);
            continue;
        }
#endif
        if (nearIn)
        {
            QRgb *const pixel = reinterpret_cast<QRgb *>(line + nearer * acrossStep);
            *pixel = DirectPolylinePainterDetail::Blend(*pixel, colour, 255 - coverage);
        }
        if (farIn)
        {
            QRgb *const pixel = reinterpret_cast<QRgb *>(line + (nearer + 1) * acrossStep);
            *pixel = DirectPolylinePainterDetail::Blend(*pixel, colour, coverage);
        }
    }
}

#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RTASonogramMeterData.h"

#include <array>

namespace SonogramImageManagerDetail
{
// Dark blue through green and yellow to red and white, the usual heat map.
QColor NormalColour(int step)
{
    const double x = double(step) / cSonogramImageManager::INTENSITY_STEPS;
    const QColor stops[] = {QColor(0, 0, 0), QColor(0, 0, 160), QColor(0, 160, 160), QColor(0, 200, 0),
                            QColor(255, 255, 0), QColor(255, 0, 0), QColor(255, 255, 255)};
    const int segments = int(sizeof(stops) / sizeof(stops[0])) - 1;
    const double position = x * segments;
    const int i = qBound(0, int(position), segments - 1);
    const double f = position - i;
    const QColor &a = stops[i];
    const QColor &b = stops[i + 1];
    return QColor(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                  int(a.blue() + (b.blue() - a.blue()) * f));
}

// Blue below the middle, black at it, red above.
QColor DifferenceColour(int step)
{
    const int half = cSonogramImageManager::INTENSITY_STEPS / 2;
    if (step < half)
        return QColor(0, 0, 255 * (half - step) / half);
    return QColor(255 * (step - half) / half, 0, 0);
}

template <QColor (*tColour)(int)> const std::array<QColor, cSonogramImageManager::INTENSITY_STEPS + 1> &Table()
{
    static const std::array<QColor, cSonogramImageManager::INTENSITY_STEPS + 1> table = [] {
        std::array<QColor, cSonogramImageManager::INTENSITY_STEPS + 1> colours;
        for (int step = 0; step <= cSonogramImageManager::INTENSITY_STEPS; ++step)
            colours[step] = tColour(step);
        return colours;
    }();
    return table;
}
} // namespace SonogramImageManagerDetail

cSonogramImageManager::cSonogramImageManager(QObject *parent) : QObject(parent)
{
    for (std::atomic<int> &frames : mFramesTaken)
        frames.store(0);
}

cSonogramImageManager::~cSonogramImageManager() = default;

void cSonogramImageManager::UpdateFrameData(const bool *paused, const cJTNetMessage &message)
{
    if (message.GetLength() < sRTASonogramCombinedMeterData::SIZE_OF_DATA)
    {
        ERR_TRACE("Sonogram frame of %d bytes dropped", int(message.GetLength()));
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 0)
    {
        ERR_TRACE("Unhandled RTASonogramCombinedMeterData Version: %d", int(version));
        return;
    }
    for (int rta = 0; rta < sRTASonogramCombinedMeterData::NUMBER_OF_RTAS; ++rta)
        if (paused == nullptr || !paused[rta])
            mFramesTaken[rta].fetch_add(1);
    emit FrameTaken();
}

int cSonogramImageManager::GetFramesTaken(UBYTE rta) const
{
    return rta < 2 ? mFramesTaken[rta].load() : 0;
}

int cSonogramImageManager::Columns(int kind)
{
    switch (kind)
    {
    case IMAGE_SONOGRAM:
        return SONOGRAM_COLUMNS;
    case IMAGE_SHORT:
        return SHORT_HISTORY_COLUMNS;
    case IMAGE_MEDIUM:
        return MEDIUM_HISTORY_COLUMNS;
    default:
        return LONG_HISTORY_COLUMNS;
    }
}

QPixmap *cSonogramImageManager::Image(int kind, int slot)
{
    std::unique_ptr<QPixmap> &image = mImages[kind][SlotOf(slot)];
    if (!image)
    {
        image = std::make_unique<QPixmap>(Columns(kind), IMAGE_ROWS);
        image->fill(Qt::black);
    }
    return image.get();
}

QPixmap *cSonogramImageManager::DifferenceImage(int kind)
{
    std::unique_ptr<QPixmap> &image = mDifferenceImages[kind];
    if (!image)
    {
        image = std::make_unique<QPixmap>(Columns(kind), IMAGE_ROWS);
        image->fill(Qt::black);
    }
    return image.get();
}

QPixmap *cSonogramImageManager::GetSonogramImage(int slot) { return Image(IMAGE_SONOGRAM, slot); }
QPixmap *cSonogramImageManager::GetShortHistoryImage(int slot) { return Image(IMAGE_SHORT, slot); }
QPixmap *cSonogramImageManager::GetMediumHistoryImage(int slot) { return Image(IMAGE_MEDIUM, slot); }
QPixmap *cSonogramImageManager::GetLongHistoryImage(int slot) { return Image(IMAGE_LONG, slot); }
QPixmap *cSonogramImageManager::GetDifferenceSonogramImage() { return DifferenceImage(IMAGE_SONOGRAM); }
QPixmap *cSonogramImageManager::GetDifferenceShortHistoryImage() { return DifferenceImage(IMAGE_SHORT); }
QPixmap *cSonogramImageManager::GetDifferenceMediumHistoryImage() { return DifferenceImage(IMAGE_MEDIUM); }
QPixmap *cSonogramImageManager::GetDifferenceLongHistoryImage() { return DifferenceImage(IMAGE_LONG); }

// Nothing is written into the images yet, so every newest column is the last.
int cSonogramImageManager::GetCurrentSonogramImageStart(UBYTE, sRTASonogramMeterData::eRTASonogramDataType) const
{
    return SONOGRAM_COLUMNS - 1;
}
int cSonogramImageManager::GetCurrentShortHistoryImageStart(UBYTE,
                                                            sRTASonogramMeterData::eRTASonogramDataType) const
{
    return SHORT_HISTORY_COLUMNS - 1;
}
int cSonogramImageManager::GetCurrentMediumHistoryImageStart(UBYTE,
                                                             sRTASonogramMeterData::eRTASonogramDataType) const
{
    return MEDIUM_HISTORY_COLUMNS - 1;
}
int cSonogramImageManager::GetCurrentLongHistoryImageStart(UBYTE, sRTASonogramMeterData::eRTASonogramDataType) const
{
    return LONG_HISTORY_COLUMNS - 1;
}
int cSonogramImageManager::GetCurrentDifferenceSonogramImageStart() const { return SONOGRAM_COLUMNS - 1; }
int cSonogramImageManager::GetCurrentDifferenceShortHistoryImageStart() const { return SHORT_HISTORY_COLUMNS - 1; }
int cSonogramImageManager::GetCurrentDifferenceMediumHistoryImageStart() const { return MEDIUM_HISTORY_COLUMNS - 1; }
int cSonogramImageManager::GetCurrentDifferenceLongHistoryImageStart() const { return LONG_HISTORY_COLUMNS - 1; }

QColor cSonogramImageManager::GetColourForIntensity(double intensity, bool difference)
{
    namespace D = SonogramImageManagerDetail;
    const double scaled = intensity * INTENSITY_STEPS;
    const int step = scaled != scaled ? 0 : qBound(0, int(qBound(-1.0, scaled, double(INTENSITY_STEPS + 1))), INTENSITY_STEPS);
    return difference ? D::Table<D::DifferenceColour>()[step] : D::Table<D::NormalColour>()[step];
}

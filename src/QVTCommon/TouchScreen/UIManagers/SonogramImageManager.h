// Takes the sonogram frames of both real-time analysers for the sonogram
// displays. It keeps, per analyser, how many frames it has taken; a paused
// analyser's part of a frame is left alone.
//
// It owns the ring-buffer pixmaps the displays copy from: for each of the
// two slots (analyser number + data type) a current sonogram of 677
// columns, a short and a medium history of 30 and a long history of 60,
// and the difference images of the same widths, all 61 rows high. Their
// pointers stay the same for the manager's lifetime; they are made on the
// GUI thread when first asked for, since pixmaps belong to that thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RTASonogramMeterData.h"

#include <QColor>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <memory>

class cJTNetMessage;

class cSonogramImageManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = 2;
    static constexpr int SONOGRAM_COLUMNS = 677;
    static constexpr int SHORT_HISTORY_COLUMNS = 30;
    static constexpr int MEDIUM_HISTORY_COLUMNS = 30;
    static constexpr int LONG_HISTORY_COLUMNS = 60;
    static constexpr int IMAGE_ROWS = sRTASonogramMeterData::NUMBER_OF_BANDS;
    static constexpr int INTENSITY_STEPS = 200;

    explicit cSonogramImageManager(QObject *parent = nullptr);
    ~cSonogramImageManager() override;

    // Dispatch thread. `paused` holds one flag per analyser. A frame shorter
    // than its record is traced and dropped.
    void UpdateFrameData(const bool *paused, const cJTNetMessage &message);

    // Any thread. Frames taken for the analyser (0 or 1; 0 otherwise).
    int GetFramesTaken(UBYTE rta) const;

    // GUI thread. The images of a slot (analyser + data type); a slot above
    // 1 gives the slot 0 images, which callers are to avoid.
    QPixmap *GetSonogramImage(int slot);
    QPixmap *GetShortHistoryImage(int slot);
    QPixmap *GetMediumHistoryImage(int slot);
    QPixmap *GetLongHistoryImage(int slot);
    QPixmap *GetDifferenceSonogramImage();
    QPixmap *GetDifferenceShortHistoryImage();
    QPixmap *GetDifferenceMediumHistoryImage();
    QPixmap *GetDifferenceLongHistoryImage();

    // GUI thread. The index of each image's newest column: the last column
    // while nothing has been written.
    int GetCurrentSonogramImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type) const;
    int GetCurrentShortHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type) const;
    int GetCurrentMediumHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type) const;
    int GetCurrentLongHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type) const;
    int GetCurrentDifferenceSonogramImageStart() const;
    int GetCurrentDifferenceShortHistoryImageStart() const;
    int GetCurrentDifferenceMediumHistoryImageStart() const;
    int GetCurrentDifferenceLongHistoryImageStart() const;

    // Any thread. The heat-map colour of step int(intensity * 200), clamped
    // to 0..200, from the normal or the difference table.
    static QColor GetColourForIntensity(double intensity, bool difference);

signals:
    void FrameTaken();
    void SonogramUpdated(UBYTE RTANumber);
    void ShortHistoryChanged(UBYTE RTANumber);
    void MediumHistoryChanged(UBYTE RTANumber);
    void LongHistoryChanged(UBYTE RTANumber);
    void DifferenceSonogramUpdated();
    void DifferenceShortHistoryChanged();
    void DifferenceMediumHistoryChanged();
    void DifferenceLongHistoryChanged();

private:
    enum eImage : int
    {
        IMAGE_SONOGRAM = 0,
        IMAGE_SHORT = 1,
        IMAGE_MEDIUM = 2,
        IMAGE_LONG = 3,
        IMAGE_KINDS = 4
    };
    static int Columns(int kind);
    static int SlotOf(int slot) { return slot >= 0 && slot < NUMBER_OF_SLOTS ? slot : 0; }
    QPixmap *Image(int kind, int slot);
    QPixmap *DifferenceImage(int kind);

    std::atomic<int> mFramesTaken[2];
    std::unique_ptr<QPixmap> mImages[IMAGE_KINDS][NUMBER_OF_SLOTS];
    std::unique_ptr<QPixmap> mDifferenceImages[IMAGE_KINDS];
};

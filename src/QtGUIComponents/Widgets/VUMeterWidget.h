// A moving-needle meter drawn from a film strip: a numbered series of
// pictures with the needle at successive angles. A threshold table maps a
// level to a picture; the pictures are resource files loaded on first
// display, or rendered from a background, a needle and a foreground. Meter
// drivers push levels through NewMeterValueLog (dispatch thread); a control
// position can drive it too. The widget never owns its pictures.
#pragma once

#include "Common/Misc/VUMeterLookup.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>

struct sVUMeterImages
{
    // Pictures loaded lazily from the given file names (count of them).
    sVUMeterImages(int count, const cVUMeterLookup *lookup, const QString *fileNames);
    // Pictures rendered: the needle turned about the pivot over the
    // background, the foreground on top, the clip rectangle cut out.
    sVUMeterImages(int count, const cVUMeterLookup *lookup, const QPixmap *background, const QPixmap *needle,
                   const QPixmap *foreground, double startAngle, double endAngle, double angleStep, float pivotX,
                   float pivotY, int needleX, int needleY, int bottomOffset, const QRect &clip);
    sVUMeterImages(const sVUMeterImages &other) = default;
    virtual ~sVUMeterImages() = default;

    // GUI thread: picture i, read from its file on first use.
    const QPixmap &Picture(int index);
    // Writes every picture as PNG: prefix + "_n.png", n from 1 (or
    // counting down when reversed). Returns how many were written.
    int SaveAll(const QString &prefix, bool reverse);

    int mCount;
    const cVUMeterLookup *mLookup;
    QVector<QPixmap> mPixmaps;
    QVector<QString> mFileNames;
};

class cVUMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    enum eVUType
    {
        OFFSET = 0,
        PLAIN = 1,
        STEPPED_SCALED = 2
    };

    explicit cVUMeterWidget(QWidget *parent = nullptr);
    ~cVUMeterWidget() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    // GUI thread. The pictures must outlive the widget.
    virtual void Init(sVUMeterImages *images, bool fixedSize, short levelOffset);
    void NewMeterValueLog(short level, short second) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    void MakeRigid(int width, int height);
    void SetType(eVUType type);
    void UpdateMeter(bool force);
    int GetMeterLevelProperty() const { return mLevel.load(); }
    int GetPictureIndex() const { return mIndex.load(); }
    int GetRepaintCount() const { return mRepaints.load(); }
    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

    // The level a meter value shows for a type and offset; false for an
    // unknown type (traced).
    static bool LevelFor(int type, short value, short offset, short &level);

protected slots:
    void PositionChanged(float Position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int IndexFor(short level) const;
    void Repaint();

    sVUMeterImages *mImages = nullptr;
    std::atomic<int> mIndex{0};
    std::atomic<short> mLevel{0};
    std::atomic<int> mType{OFFSET};
    short mLevelOffset = 0;
    std::atomic<bool> mDisconnected{true};
    std::atomic<int> mRepaints{0};
};

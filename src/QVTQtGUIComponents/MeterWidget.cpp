/*
 * Shows a bar meter as two widgets: this one paints the background and its child shows the bar. An
 * incoming value is stored, mapped through mScale and handed to the child by ShowLevels;
 * UpdateMeter replays the stored pair when the scale or the alignment changes. Init has to come
 * first, since SetScale and paintEvent turn back until it has set mSetUp. SetScale then works in a
 * fixed order, child geometry, scale length, pixmaps, because the later steps depend on the
 * child's new size.
 */
#include "QVTQtGUIComponents/MeterWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstdlib>

namespace MeterWidgetDetail
{
constexpr int LOOK_COUNT = 14;
constexpr int INITIAL_WIDTH = 5;
constexpr int INITIAL_HEIGHT = 125;

// Per look: fill from start, overlay left on by Init, raw values, border,
// scale offset printed, stereo images.
struct sLook
{
    bool mFillFromStart;
    bool mOverlay;
    bool mRaw;
    int mBorder;
    bool mOffset;
    bool mStereo;
};

// Indexed by the eMeterStyle value, so the rows must stay in enum order. A new style needs its own
// row and a larger LOOK_COUNT; a row left out would be zero-filled without a compile error. Row 3,
// GR_METER_NO_BORDER, for example, reads: no fill from start, overlay kept, no raw values, border
// 0, offset printed, no stereo images.
const sLook LOOKS[LOOK_COUNT] = {
    {true, true, true, 1, true, true},     {true, true, false, 1, true, true},
    {false, true, false, 1, false, false}, {false, true, false, 0, true, false},
    {true, false, true, 0, true, false},   {true, false, false, 0, true, false},
    {true, false, false, 0, true, false},  {false, false, false, 0, true, false},
    {true, false, false, 0, true, false},  {false, true, false, 0, false, false},
    {true, false, true, 1, true, true},    {false, false, false, 1, false, false},
    {true, false, false, 1, true, false},  {true, false, false, 1, true, false},
};

// Guards each index into LOOKS.
bool IsKnownLook(int style)
{
    return style >= 0 && style < LOOK_COUNT;
}

// Gives the word that starts a factory key. Styles that differ only in ballistics, border or
// inversion share a word and so their artwork. The display state matters for the GR looks alone,
// and stereo for the default and tiny ones.
QString StyleWord(int style, bool stereo, bool displayState)
{
    switch (style)
    {
    case cMeterWidget::DEFAULT_METER:
    case cMeterWidget::DEFAULT_METER_BALLISTICS:
        return stereo ? QStringLiteral("METER_STEREO_STYLE_DEFAULT") : QStringLiteral("METER_STYLE_DEFAULT");
    case cMeterWidget::GR_METER:
    case cMeterWidget::GR_METER_NO_BORDER:
        return displayState ? QStringLiteral("GR_METER") : QStringLiteral("GREY_GR_METER");
    case cMeterWidget::SQUARE_THREE_COLOUR_METER:
    case cMeterWidget::SQUARE_THREE_COLOUR_METER_BALLISTICS:
        return QStringLiteral("SQUARE_THREE_COLOUR_METER");
    case cMeterWidget::SQUARE_GREEN_METER:
    case cMeterWidget::SQUARE_GREEN_METER_INVERTED:
        return QStringLiteral("SQUARE_GREEN_METER");
    case cMeterWidget::SQUARE_RED_METER:
    case cMeterWidget::SQUARE_RED_METER_INVERTED:
        return QStringLiteral("SQUARE_RED_METER");
    case cMeterWidget::DEFAULT_TINY_METER:
        return stereo ? QStringLiteral("DEFAULT_TINY_STEREO_METER") : QStringLiteral("DEFAULT_TINY_METER");
    case cMeterWidget::TINY_GR_METER:
        return displayState ? QStringLiteral("TINY_GR_METER") : QStringLiteral("TINY_GREY_GR_METER");
    case cMeterWidget::SQUARE_ORANGE_METER:
        return QStringLiteral("SQUARE_ORANGE_METER");
    case cMeterWidget::SQUARE_GREY_METER:
        return QStringLiteral("SQUARE_GREY_METER");
    default:
        ERR_TRACE("Meter graphics NYI");
        return QStringLiteral("METER_STYLE_DEFAULT");
    }
}

// A transparent pixmap of the size with the image drawn over all of it.
QPixmap CreateScaledPixmap(const QImage &image, const QSize &size)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined contents, so it is cleared before drawing. With a null image the
    // result simply stays transparent.
    pixmap.fill(QColor(0, 0, 0, 0));
    if (!image.isNull() && !size.isEmpty())
    {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(QRect(QPoint(0, 0), size), image, image.rect());
    }
    return pixmap;
}

bool HasNoAlpha(const QImage &image)
{
    return !image.hasAlphaChannel();
}
} // namespace MeterWidgetDetail

// The bar is a child of this widget, so Qt deletes it and the destructor has nothing to do.
cMeterWidget::cMeterWidget(QWidget *parent) : cBarMeterWidgetBase(parent), mBasicMeter(new cBasicMeterWidget(this))
{
    resize(MeterWidgetDetail::INITIAL_WIDTH, MeterWidgetDetail::INITIAL_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mScale.SetLength(mBasicMeter->GetMaxPixels());
    // The default connection type queues the call when the signal is emitted on another thread,
    // which keeps pixmap work on the GUI thread.
    connect(this, &cMeterWidget::RequestPixmapUpdate, this, &cMeterWidget::UpdatePixmaps);
}

cMeterWidget::~cMeterWidget() = default;

void cMeterWidget::Init(short minGain, short maxGain, eMeterStyle style, const sMeterWidgetImages *images,
                        short scaleOffset)
{
    using MeterWidgetDetail::LOOKS;
    mStyle = style;
    if (MeterWidgetDetail::IsKnownLook(style))
    {
        mBasicMeter->SetFillFromStart(LOOKS[style].mFillFromStart);
        // The overlay is only ever switched off here. A look that keeps it leaves the flag as it
        // was.
        if (!LOOKS[style].mOverlay)
            mOverlayEnabled = false;
    }
    mImages = images;
    mScale.SetRange(minGain, maxGain);
    mScaleOffset = scaleOffset;
    // Set once style, images, range and offset are in place, and before SetScale, which refuses to
    // run without it and builds pixmaps from those values.
    mSetUp.store(true);

    bool opaque = true;
    if (images != nullptr)
    {
        using MeterWidgetDetail::HasNoAlpha;
        // One image with an alpha channel is enough to keep the bar from being made opaque. The
        // alternative images count only when they are present, and factory images are taken as
        // opaque.
        opaque = HasNoAlpha(images->mInactive) && HasNoAlpha(images->mActive) &&
                 (images->mAlternativeInactive.isNull() || HasNoAlpha(images->mAlternativeInactive)) &&
                 (images->mAlternativeActive.isNull() || HasNoAlpha(images->mAlternativeActive));
    }
    if (opaque)
        mBasicMeter->MakeOpaque();
    // Caller images fill the whole meter, so they get no border. An unknown style without images
    // keeps the border it had.
    if (images != nullptr)
        mBorder = 0;
    else if (MeterWidgetDetail::IsKnownLook(style))
        mBorder = LOOKS[style].mBorder;
    // With a border, the bar does not cover this widget's edge, so the widget itself is declared
    // opaque only when there is none.
    if (opaque && mBorder == 0)
        cBasicMeterWidget::MakeWidgetOpaque(this);
    SetScale();
    UpdateMeter();
}

void cMeterWidget::SetStepped(unsigned char count, const short *thresholds, cBasicMeterWidget::eAlignment alignment)
{
    mBasicMeter->SetAlignment(alignment);
    mScale.SetStepped(count, thresholds);
    UpdateMeter();
}

void cMeterWidget::SetAlignment(cBasicMeterWidget::eAlignment alignment)
{
    // Nothing depends on an unchanged alignment, so the replay and its lock are skipped.
    if (mBasicMeter->GetAlignment() == alignment)
        return;
    mBasicMeter->SetAlignment(alignment);
    UpdateMeter();
}

void cMeterWidget::SetConnected(bool connected)
{
    mBasicMeter->SetDisconnected(!connected);
    cDrawingUtility::Update(mBasicMeter);
}

void cMeterWidget::SetName(const char *name)
{
    cMeterWidgetBase::SetName(name);
    mBasicMeter->setObjectName(QStringLiteral("BasicMeterWidget:%1").arg(QString::fromUtf8(name != nullptr ? name : "")));
}

void cMeterWidget::NewMeterValueLog(short level, short peak)
{
    // Stored before they are shown, so that UpdateMeter can replay them later. The two stores are
    // separate, but UpdateMeter reads under the lock held here and so gets a level and peak that
    // belong together.
    mLevel.store(level);
    mPeak.store(peak);
    // The dispatch thread holds the dispatch lock here.
    ShowLevels();
}

bool cMeterWidget::UseDisplayValueNoBallistics()
{
    // An unknown style asks for raw values. Of the known ones, DEFAULT_METER,
    // SQUARE_THREE_COLOUR_METER and DEFAULT_TINY_METER do so too.
    if (!MeterWidgetDetail::IsKnownLook(mStyle))
        return true;
    return MeterWidgetDetail::LOOKS[mStyle].mRaw;
}

int cMeterWidget::GetMaxPixels() const
{
    return mScale.GetLength();
}

float cMeterWidget::GetPixelsPerGain() const
{
    return mScale.GetPixelsPerUnit();
}

short cMeterWidget::GetMinGain() const
{
    return mScale.GetMinimum();
}

short cMeterWidget::GetMaxGain() const
{
    return mScale.GetMaximum();
}

void cMeterWidget::SetScale()
{
    if (!mSetUp.load())
    {
        ERR_TRACE("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    // A QRect made from two points includes both corners, hence the -1. A width of 20 with border
    // 1 spans x from 1 to 18, which is 18 pixels; with border 0 the child covers all 20.
    mBasicMeter->setGeometry(QRect(QPoint(mBorder, mBorder), QPoint(width() - 1 - mBorder, height() - 1 - mBorder)));
    // Has to follow setGeometry, or the scale would map to the length of the old bar.
    mScale.SetLength(mBasicMeter->GetMaxPixels());
    UpdatePixmaps();
}

void cMeterWidget::UpdateMeter()
{
    // Off the value path: under the dispatch lock, so that it takes turns
    // with the values arriving on the dispatch thread.
    cSyscallPollLocker lock;
    ShowLevels();
}

void cMeterWidget::ShowLevels()
{
    // The scale calls this once, before Apply returns, so capturing this is enough. A stepped
    // meter has no separate peak, and only its level is passed on.
    mScale.Apply(mLevel.load(), mPeak.load(), [this](int level, int peak, bool stepped) {
        if (stepped)
            mBasicMeter->SetLevelInPixels(level);
        else
            mBasicMeter->SetLevelAndPeakInPixels(level, peak);
    });
}

void cMeterWidget::UpdatePixmaps()
{
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else
        GetPixmapsFromGraphicsFactory();
    ++mPixmapUpdates;
    cDrawingUtility::Update(mBasicMeter);
    cDrawingUtility::Update(this);
}

void cMeterWidget::CreatePixmapsFromImages()
{
    const bool normal = mDisplayState.load();
    const QSize size = mBasicMeter->size();
    // The two images fall back separately: with the display state off, a missing alternative is
    // replaced by the normal image of the same kind. The references bind to the caller's images
    // without copying them.
    const QImage &inactive =
        !normal && !mImages->mAlternativeInactive.isNull() ? mImages->mAlternativeInactive : mImages->mInactive;
    const QImage &active =
        !normal && !mImages->mAlternativeActive.isNull() ? mImages->mAlternativeActive : mImages->mActive;
    mBasicMeter->SetPixmaps(MeterWidgetDetail::CreateScaledPixmap(inactive, size),
                            MeterWidgetDetail::CreateScaledPixmap(active, size));
    // A null background makes paintEvent draw nothing, so only the caller's images show.
    mBackgroundPixmap = QPixmap();
}

void cMeterWidget::GetPixmapsFromGraphicsFactory()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    tFactory *factory = tFactory::Instance();
    const bool known = MeterWidgetDetail::IsKnownLook(mStyle);
    // An unknown style has no row to read, so it is drawn as mono with the offset printed.
    const bool stereo = known && MeterWidgetDetail::LOOKS[mStyle].mStereo && mStereoChannel != MONO;
    const bool offset = !known || MeterWidgetDetail::LOOKS[mStyle].mOffset;
    // An override replaces the whole style word, including its grey and stereo variants. The
    // stereo flag still picks the kind of image below.
    QString key = mStyleOverride.isEmpty() ? MeterWidgetDetail::StyleWord(mStyle, stereo, mDisplayState.load())
                                           : mStyleOverride;
    const short minGain = mScale.GetMinimum();
    const short maxGain = mScale.GetMaximum();
    // The offset changes only the range written into the key, never the mapping to pixels. Gains
    // of -60 to 10 with an offset of 5 are written as -55 and 15.
    const int shown = offset ? mScaleOffset : 0;
    const QString range = QStringLiteral("Min:**%1** Max:**%2** ").arg(minGain + shown).arg(maxGain + shown);
    const bool horizontal = mBasicMeter->GetAlignment() == cBasicMeterWidget::HORIZONTAL;
    // The factory is asked for upright images in either alignment: a horizontal bar of 200 by 10
    // requests 10 by 200. The horizontal flag goes along to SharedPixmap at the end.
    const QSize childSize = horizontal ? mBasicMeter->size().transposed() : mBasicMeter->size();

    if (!stereo)
    {
        // The mono background is keyed before the range is appended, so meters of one style and
        // size use the same key whatever their gains. The stereo background key below includes
        // channel and range.
        mBackgroundKey = key;
        mBackgroundPixmap = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterBorderedBackground>(size(), key);
        key += QStringLiteral(" Mono ") + range;
    }
    else
    {
        key += (mStereoChannel == LEFT ? QStringLiteral(" LEFT ") : QStringLiteral(" RIGHT ")) + range;
        mBackgroundKey = key;
        mBackgroundPixmap =
            factory->GetSharedPixmap<cProjectGraphicsFactory::StereoMeterBorderedBackground>(size(), key);
    }

    QImage active;
    QImage inactive;
    if (mOverlayEnabled)
    {
        const QString scale = mHideScaleNumbers ? QStringLiteral("_LINE_SCALE") : QStringLiteral("_NUMERICAL_SCALE");
        // For DEFAULT_METER in mono with numbers shown, the key begins METER_STYLE_DEFAULT Mono,
        // goes on with the range and ends in ACTIVE_NUMERICAL_SCALE.
        mActiveKey = key + QStringLiteral("ACTIVE") + scale;
        mInactiveKey = key + QStringLiteral("INACTIVE") + scale;
        if (stereo)
        {
            active = factory->GetImage<cProjectGraphicsFactory::ScaledStereoMeter>(childSize, mActiveKey);
            inactive = factory->GetImage<cProjectGraphicsFactory::ScaledStereoMeter>(childSize, mInactiveKey);
        }
        else
        {
            active = factory->GetImage<cProjectGraphicsFactory::ScaledMeter>(childSize, mActiveKey);
            inactive = factory->GetImage<cProjectGraphicsFactory::ScaledMeter>(childSize, mInactiveKey);
        }
    }
    else
    {
        mActiveKey = key + QStringLiteral("ACTIVE");
        mInactiveKey = key + QStringLiteral("INACTIVE");
        if (stereo)
        {
            active = factory->GetImage<cProjectGraphicsFactory::StereoMeterGradient>(childSize, mActiveKey);
            inactive = factory->GetImage<cProjectGraphicsFactory::StereoMeterGradient>(childSize, mInactiveKey);
        }
        else
        {
            active = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(childSize, mActiveKey);
            inactive = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(childSize, mInactiveKey);
        }
    }
    // The inactive pixmap comes first, as in CreatePixmapsFromImages; swapping the two would
    // invert the bar.
    mBasicMeter->SetPixmaps(factory->SharedPixmap(inactive, horizontal), factory->SharedPixmap(active, horizontal));
}

void cMeterWidget::paintEvent(QPaintEvent *)
{
    if (!mSetUp.load() || mBackgroundPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackgroundPixmap);
}

void cMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // Tested here as well, so that a resize before Init does not raise the trace in SetScale.
    if (!mSetUp.load())
        return;
    SetScale();
    // The stored values must be mapped again, since the bar still holds pixels of the old length:
    // half scale is 50 on a bar of 100 but 100 on one of 200.
    UpdateMeter();
}

/*
 * Turns a meter level, or a control position, into the index of one picture and paints that
 * picture over the whole widget. A new value passes through LevelFor to become the shown level,
 * then through the threshold table to become an index, and UpdateMeter asks for a repaint when
 * that index has changed. Level, type and index are atomics, because values arrive on the dispatch
 * thread while painting runs on the GUI thread. Pictures come from a shared set that either
 * renders them all at once or loads each on first use. Init has to supply that set before anything
 * is drawn.
 */
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

// A negative count becomes zero. The picture vector is sized from mCount, which works because
// mCount is declared before it and members are initialised in declaration order. The slots start
// as null pictures and Picture fills them.
sVUMeterImages::sVUMeterImages(int count, const cVUMeterLookup *lookup, const QString *fileNames)
    : mCount(std::max(count, 0)), mLookup(lookup), mPixmaps(mCount)
{
    for (int i = 0; fileNames != nullptr && i < mCount; ++i)
        mFileNames.append(fileNames[i]);
}

sVUMeterImages::sVUMeterImages(int count, const cVUMeterLookup *lookup, const QPixmap *background,
                               const QPixmap *needle, const QPixmap *foreground, double startAngle, double endAngle,
                               double angleStep, float pivotX, float pivotY, int needleX, int needleY,
                               int bottomOffset, const QRect &clip)
    : mCount(std::max(count, 0)), mLookup(lookup), mPixmaps(mCount)
{
    // On this early return the pictures stay null and there are no file names to load, so Picture
    // hands out null pictures and the meter's paintEvent draws nothing.
    if (background == nullptr || needle == nullptr || foreground == nullptr)
    {
        ERR_TRACE("VU meter pictures need a background, a needle and a foreground");
        return;
    }
    // The sweep may run in either direction, but std::clamp needs its lower bound first.
    const double low = std::min(startAngle, endAngle);
    const double high = std::max(startAngle, endAngle);
    for (int i = 0; i < mCount; ++i)
    {
        // The needle stops at the end of the sweep when there are more pictures than steps. From
        // -45 to 45 in steps of 1, picture 10 stands at -35, while picture 100 would be at 55 and
        // is held at 45.
        const double angle = std::clamp(startAngle + i * angleStep, low, high);
        // The copy shares its pixels with the background until it is painted on, so the caller's
        // pixmap stays unchanged.
        QPixmap picture = *background;
        QPixmap layer(background->size());
        layer.fill(Qt::transparent);
        {
            QPainter painter(&layer);
            cDrawingUtility::SetHighQuality(painter);
            // Moving the origin to the pivot, rotating and moving back turns the needle about the
            // pivot instead of the top left corner. The needle rectangle can then be given in
            // background coordinates.
            painter.translate(double(pivotX), double(pivotY));
            painter.rotate(angle);
            painter.translate(-double(pivotX), -double(pivotY));
            painter.drawPixmap(QRect(needleX, needleY, needle->width(), needle->height()), *needle);
        }
        {
            QPainter painter(&picture);
            painter.setClipRect(clip);
            // The skin's needle layer is fitted whole above the bottom offset,
            // where the foreground's base hides the pivot.
            painter.drawPixmap(QRect(0, 0, picture.width(), picture.height() - bottomOffset), layer);
            painter.drawPixmap(picture.rect(), *foreground);
        }
        mPixmaps[i] = picture.copy(clip);
    }
}

// The index must lie within 0 to mCount - 1; it is not checked here. A picture that fails to load
// stays null, so the next call tries the file again and traces again.
const QPixmap &sVUMeterImages::Picture(int index)
{
    QPixmap &picture = mPixmaps[index];
    if (picture.isNull() && index < mFileNames.size() && !mFileNames[index].isEmpty())
    {
        if (!picture.load(mFileNames[index]))
            ERR_TRACE("Could not load VU meter picture %s", qPrintable(mFileNames[index]));
    }
    return picture;
}

int sVUMeterImages::SaveAll(const QString &prefix, bool reverse)
{
    int saved = 0;
    for (int i = 0; i < mCount; ++i)
    {
        // With three pictures the numbers run 1, 2, 3, or 3, 2, 1 when reversed; the pictures
        // themselves are visited in the same order either way.
        const QString name = prefix + QStringLiteral("_%1").arg(reverse ? mCount - i : i + 1) + QStringLiteral(".png");
        // Going through Picture loads files not yet displayed, so saving leaves the whole set in
        // memory. A null picture fails to save and is not counted.
        if (Picture(i).save(name, "PNG", 100))
        {
            TRACE("Saved: %s", qPrintable(name));
            ++saved;
        }
        else
            ERR_TRACE("Failed to save: %s", qPrintable(name));
    }
    return saved;
}

cVUMeterWidget::cVUMeterWidget(QWidget *parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    // Qt skips erasing the background before a paint, since the picture is stretched over the
    // entire widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cVUMeterWidget::~cVUMeterWidget()
{
    SignalDeletion();
}

void cVUMeterWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    Repaint();
}

void cVUMeterWidget::Init(sVUMeterImages *images, bool fixedSize, short levelOffset)
{
    mImages = images;
    mIndex = 0;
    mLevelOffset = levelOffset;
    // A set without a table or without pictures is accepted, but nothing is read from it: the
    // level starts at 0 and the size is left alone.
    const bool usable = images != nullptr && images->mLookup != nullptr && images->mCount > 0;
    mLevel = usable ? images->mLookup->GetTable()[0] : short(0);
    mSetUp = images != nullptr;
    if (usable && fixedSize)
    {
        // Fixing the size needs the real dimensions, so this loads the first picture immediately.
        const QPixmap &first = images->Picture(0);
        setFixedSize(first.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    Repaint();
}

void cVUMeterWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Leaves level untouched when it returns false.
bool cVUMeterWidget::LevelFor(int type, short value, short offset, short &level)
{
    switch (type)
    {
    case OFFSET:
        level = short(value + offset);
        return true;
    case PLAIN:
        level = value;
        return true;
    // Each band of values gets its own shift before scaling by five. A value of -200 falls in the
    // band from -193 down to -384, so with offset 0 it becomes (-200 - 384) * 5 = -2920. Values
    // above -65 are only scaled.
    case STEPPED_SCALED:
    {
        int shift = 0;
        if (value <= -641)
            shift = -768;
        else if (value <= -513)
            shift = -640;
        else if (value <= -385)
            shift = -512;
        else if (value <= -193)
            shift = -384;
        else if (value <= -129)
            shift = -256;
        else if (value <= -65)
            shift = -25;
        level = short(int((value + shift) * 5.0 + offset));
        return true;
    }
    default:
        ERR_TRACE("Unahndled Type: %d", type);
        return false;
    }
}

int cVUMeterWidget::IndexFor(short level) const
{
    if (mImages == nullptr || mImages->mLookup == nullptr || mImages->mCount == 0)
        return 0;
    // The table may name more steps than there are pictures; the last picture then stands for the
    // remaining ones.
    return std::min<int>(mImages->mLookup->GetMeterIndex(level), mImages->mCount - 1);
}

void cVUMeterWidget::Repaint()
{
    ++mRepaints;
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::NewMeterValueLog(short level, short)
{
    short shown = mLevel.load();
    if (!LevelFor(mType.load(), level, mLevelOffset, shown))
        return;
    mLevel = shown;
    UpdateMeter(false);
}

void cVUMeterWidget::SetType(eVUType type)
{
    mType = type;
    UpdateMeter(false);
}

void cVUMeterWidget::UpdateMeter(bool force)
{
    if (mImages == nullptr)
        return;
    const int index = IndexFor(mLevel.load());
    // The exchange stores the new index and yields the old one in a single step, so levels that
    // map to the picture already shown cost no repaint.
    if (mIndex.exchange(index) != index || force)
        Repaint();
}

void cVUMeterWidget::PositionChanged(float Position)
{
    // A position before Init has no table to read.
    if (mImages == nullptr || mImages->mLookup == nullptr || mImages->mCount == 0)
        return;
    const float x = std::clamp(Position, 0.0f, 1.0f);
    // The position picks a table entry, and the level and picture follow from that entry. With 64
    // pictures, 0.5 gives 31.5, cut to entry 31. The cap keeps the read inside a shorter table.
    const int entry = std::min<int>(int(float(mImages->mCount - 1) * x) & 0xFF, mImages->mLookup->GetLastIndex());
    mLevel = mImages->mLookup->GetTable()[entry];
    mIndex = IndexFor(mLevel.load());
    Repaint();
}

void cVUMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // The index is unchanged by a resize, so the repaint has to be forced.
    UpdateMeter(true);
}

void cVUMeterWidget::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr || mImages->mCount == 0)
        return;
    // A disconnected meter shows the first picture, which is also the state before the first
    // SetConnected(true). The limit covers an index greater than the current set holds.
    const int index = mDisconnected.load() ? 0 : std::min(mIndex.load(), mImages->mCount - 1);
    const QPixmap &picture = mImages->Picture(index);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}

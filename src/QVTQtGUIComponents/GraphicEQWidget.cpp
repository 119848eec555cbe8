/*
 * Builds a row of gain faders, with optional frequency labels, and paints the face and the gain
 * scale behind them. Init creates the faders and their drivers, applies the first style and only
 * then creates the widget's own driver, through which the bypass state arrives. A change of style
 * or size recomputes the column widths and marks two pixmaps dirty; the next paint rebuilds them,
 * so several changes cost one rebuild. The style key decides everything about the look: its prefix
 * gives the family for face and scale, and the whole key gives label fonts and small sizes.
 */
#include "QVTQtGUIComponents/GraphicEQWidget.h"

#include "Constants/ProcessingGraphConstants.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTQtGUIComponents/FaderStyles.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/GraphicEQLookImages.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <initializer_list>

namespace GraphicEQWidgetDetail
{
// The label font styles of the project font manager, normal and for a band
// held by an external controller, per group of looks: white over the dark
// faces, near black over the light ones. The named looks keep one style
// whether held or not; only any other look greys a held band's label.
struct sLabelFonts
{
    int mNormal;
    int mConnected;
};
constexpr sLabelFonts LARGE_LIGHT{27, 27}; // white bold
constexpr sLabelFonts SMALL_LIGHT{26, 26}; // white, size 12
constexpr sLabelFonts LARGE_DARK{13, 13};  // near black, size 13
constexpr sLabelFonts SMALL_DARK{9, 9};    // near black
constexpr sLabelFonts OTHER{23, 47};       // white / grey, size 10

// Compared for equality with the gain points, so the zero line is recognised only if a point has
// exactly this value.
constexpr UWORD ZERO_DB = 0x8000;

bool StartsWith(const QString &style, const char *family)
{
    return style.startsWith(QLatin1String(family));
}

bool IsOneOf(const QString &style, std::initializer_list<const QString *> keys)
{
    for (const QString *key : keys)
        if (style == *key)
            return true;
    return false;
}

// The editor keys of the looks that have a surface, editor and overview fader.
bool IsLookEditor(const QString &style)
{
    return IsOneOf(style, {&BACK_IN_BLACK_EDITOR_FADER, &BRUSHED_ALU_EDITOR_FADER, &MINORITY_REPORT_EDITOR_FADER,
                           &BAD_SCIENCE_EDITOR_FADER});
}

bool IsLookOverview(const QString &style)
{
    return IsOneOf(style, {&BACK_IN_BLACK_OVERVIEW_FADER, &BRUSHED_ALU_OVERVIEW_FADER, &MINORITY_REPORT_OVERVIEW_FADER,
                           &BAD_SCIENCE_OVERVIEW_FADER});
}

// Wider than IsLookOverview: the simple and PLASTIC_ALIEN overviews get the reduced scale marks
// too, but do not count as small in IsSmallStyle.
bool IsOverview(const QString &style)
{
    return IsLookOverview(style) || IsOneOf(style, {&SIMPLE_OVERVIEW_FADER, &PLASTIC_ALIEN_OVERVIEW_FADER});
}
} // namespace GraphicEQWidgetDetail

cGraphicEQWidget::cGraphicEQWidget(const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
}

cGraphicEQWidget::~cGraphicEQWidget()
{
    // The driver calls into the widget until it is off the router.
    DestroyDriver();
    // The wrappers are deleted by hand while their faders still exist; the faders are child
    // widgets, which the QWidget base destroys later.
    for (cUserControlDriverWrapper *driver : mDrivers)
        delete driver;
}

// Works once; a second call is traced and changes nothing. SetStyle and SetBypassed refuse to work
// before it, and resize events are passed over until then.
void cGraphicEQWidget::Init(const char *name, UBYTE bandCount, const QString &style, bool showLabels)
{
    if (mSetUp)
    {
        ERR_TRACE("Recalling Setup() of GEQ NYI");
        return;
    }
    if (showLabels && bandCount > LABELLED_BANDS)
    {
        // The label table ends at the 28th band.
        ERR_TRACE("%s: %d bands have no labels", name, int(bandCount));
        showLabels = false;
    }
    mBandCount = bandCount;
    mShowLabels = showLabels;
    const double s = cScreenScaling::GetScalingFactor();
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // This stretch and the one after the last column keep the row centred and take up the pixels
    // left over when the width does not divide evenly among the bands.
    mLayout->addStretch(1);
    for (int band = 0; band < bandCount; ++band)
    {
        auto *column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(int(8 * s));
        mLayout->addLayout(column);
        auto *fader = new cFaderWidget(int(GetControlFlags()), this);
        // The fader takes the column's spare height; the label below keeps its fixed one.
        column->addWidget(fader, 1);
        if (mShowLabels)
        {
            auto *label = new cTextDisplay(this);
            label->SetAlignment(Qt::AlignCenter);
            label->setFixedHeight(GEQ_FREQ_LABEL_HEIGHT);
            column->addWidget(label, 0);
            mLabels.push_back(label);
        }
        // Net object names count bands from 1, while the dynamic name below and the accessors
        // count from 0. The byte array is a named variable so that its characters outlive the
        // constructor call that reads them.
        const QByteArray faderName =
            QString::asprintf(GraphicEQWidgetProtocol::BAND_FADER_NAME, name, band + 1).toUtf8();
        mDrivers.push_back(new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, fader, faderName.constData(),
                                                         FADER_MIN_GAIN, FADER_MAX_GAIN, false,
                                                         GetExternalControllerManager(), cUserControl::LINEAR));
        fader->SetMouseControlForced(true);
        // The band is captured by value because the loop variable is gone when the signal arrives.
        // The signal's flag is ignored; the handler asks the fader for its present state.
        connect(fader, &cUserControl::ConnectionChanged, this,
                [this, band](bool) { FaderConnectedToExternalControlChanged(band); });
        fader->SetDynamicName(QStringLiteral("GEQFader"), UBYTE(band));
        mFaders.push_back(fader);
    }
    mLayout->addStretch(1);
    // Must be set before SetStyle, which otherwise returns without doing anything, and before the
    // driver exists, since a bypass call arriving earlier would be dropped.
    mSetUp = true;
    SetStyle(style);
    CreateDriver(name, bandCount);
}

void cGraphicEQWidget::SetName(const char *name)
{
    setObjectName(QString::fromUtf8(name));
}

cFaderWidget *cGraphicEQWidget::GetFader(int band) const
{
    // The test for a negative band comes first, as the cast to size_t would turn it into a huge
    // index. Callers must expect null.
    return band >= 0 && size_t(band) < mFaders.size() ? mFaders[size_t(band)] : nullptr;
}

cTextDisplay *cGraphicEQWidget::GetLabel(int band) const
{
    // Also null for every band when the bank was set up without labels.
    return band >= 0 && size_t(band) < mLabels.size() ? mLabels[size_t(band)] : nullptr;
}

// Gives null, with a trace, before Init or for a band past the last one. The band counts from 0,
// although the name returned carries the number from 1.
const char *cGraphicEQWidget::GetBandFaderNetObjectName(UBYTE band) const
{
    if (!mSetUp)
    {
        ERR_TRACE("GetFaderDriver() called before Setup()");
        return nullptr;
    }
    if (band >= mDrivers.size())
    {
        ERR_TRACE("%s has no band %d", qPrintable(objectName()), int(band));
        return nullptr;
    }
    return mDrivers[band]->GetAudioObject()->GetName();
}

void cGraphicEQWidget::SetStyle(const QString &style)
{
    if (!mSetUp)
    {
        ERR_TRACE("Don't SetStyle() before Setup()");
        return;
    }
    // Setting the present style again is free: no fader is restyled and no pixmap is rebuilt.
    if (style == mStyle)
        return;
    mStyle = style;
    for (cFaderWidget *fader : mFaders)
        cFaderStyles::SetFaderStyle(fader, style);
    // Read after the faders have their new style, so that it is the new look's knob that is
    // measured.
    mKnobHeight = mFaders.empty() ? 0 : mFaders.front()->GetFaderKnobHeight();
    UpdateSize();
    UpdateLabelStyle();
    mScaleDirty = true;
    mBackgroundDirty = true;
    update();
}

QString cGraphicEQWidget::Family() const
{
    // A prefix test maps the surface, editor and overview keys of a look to one family. A style
    // with none of these prefixes, such as the simple one, gives an empty string.
    for (const char *family : {"BACK_IN_BLACK", "BRUSHED_ALU", "MINORITY_REPORT", "BAD_SCIENCE", "PLASTIC_ALIEN"})
        if (GraphicEQWidgetDetail::StartsWith(mStyle, family))
            return QString::fromLatin1(family);
    return QString();
}

bool cGraphicEQWidget::IsSmallStyle() const
{
    return GraphicEQWidgetDetail::IsLookEditor(mStyle) || GraphicEQWidgetDetail::IsLookOverview(mStyle);
}

// Shares the width among the bands in whole pixels. With 1010 pixels and a room of 104 for the
// gain labels, 28 bands get 906 / 28 = 32 each, and the remaining 10 go to the layout's stretches.
// No bands gives 0 instead of a division by zero, and a widget narrower than the room gives 0
// instead of a negative width.
void cGraphicEQWidget::UpdateSize()
{
    const double s = cScreenScaling::GetScalingFactor();
    int room = 0;
    if (mShowLabels)
        room = GraphicEQWidgetDetail::IsLookEditor(mStyle)
                   ? 2 * GEQ_GAIN_LABEL_PADDED_EDITOR_WIDTH
                   : 2 * GEQ_GAIN_LABEL_PADDED_WIDTH;
    room = int(room * s);
    const int each = mBandCount == 0 ? 0 : (width() - room) / mBandCount;
    for (cFaderWidget *fader : mFaders)
        fader->setFixedWidth(qMax(0, each));
    for (cTextDisplay *label : mLabels)
        label->setFixedWidth(qMax(0, each));
    mTotalFaderWidth = qMax(0, each) * mBandCount;
    // A labelled bank needs more space at the top, where the label strip lies; an unlabelled one
    // has equal margins.
    if (mShowLabels)
        mLayout->setContentsMargins(0, int(32 * s), 0, int(9 * s));
    else
        mLayout->setContentsMargins(0, int(15 * s), 0, int(15 * s));
}

void cGraphicEQWidget::UpdateLabelStyle()
{
    using namespace GraphicEQWidgetDetail;
    cProjectFontManager *fonts = cProjectFontManager::Instance();
    if (fonts == nullptr)
        return;
    // The whole key is compared, not the family, so an overview key of a named look falls through
    // to OTHER.
    sLabelFonts chosen = OTHER;
    if (mStyle == BRUSHED_ALU_FADER || mStyle == MINORITY_REPORT_FADER)
        chosen = LARGE_DARK;
    else if (mStyle == BRUSHED_ALU_EDITOR_FADER || mStyle == MINORITY_REPORT_EDITOR_FADER)
        chosen = SMALL_DARK;
    else if (mStyle == PLASTIC_ALIEN_FADER || mStyle == BACK_IN_BLACK_FADER || mStyle == BAD_SCIENCE_FADER)
        chosen = LARGE_LIGHT;
    else if (mStyle == BACK_IN_BLACK_EDITOR_FADER || mStyle == BAD_SCIENCE_EDITOR_FADER)
        chosen = SMALL_LIGHT;
    mLabelStyle = fonts->Style(chosen.mNormal);
    mConnectedLabelStyle = fonts->Style(chosen.mConnected);
    // The index stays inside the 28 labels of the table because Init drops the labels of a longer
    // bank.
    for (size_t band = 0; band < mLabels.size(); ++band)
    {
        mLabels[band]->SetFontStyle(mLabelStyle);
        mLabels[band]->SetText(QString::fromLatin1(cGraphicEQFreqResponseGraph::TWENTY_EIGHT_FREQ_LABELS_NO_DECIMAL[band]));
    }
}

void cGraphicEQWidget::FaderConnectedToExternalControlChanged(int band)
{
    // Without labels there is nothing to recolour, and the null check ends the call.
    cTextDisplay *label = GetLabel(band);
    cFaderWidget *fader = GetFader(band);
    if (label == nullptr || fader == nullptr)
        return;
    label->SetFontStyle(fader->IsControlConnected() ? mConnectedLabelStyle : mLabelStyle);
}

void cGraphicEQWidget::FontSizeAdjusterChanged()
{
    // The background holds no text drawn with a font, so only the scale has to be rebuilt.
    mScaleDirty = true;
    update();
}

// May be called from a thread other than the GUI's: the call then is queued to the widget's
// thread, while a call on that thread is applied at once. The flag travels by value, and Qt
// discards a queued call if the widget is destroyed first.
void cGraphicEQWidget::SetBypassed(bool bypassed)
{
    if (!mSetUp)
    {
        ERR_TRACE("SetBypassed() called before Setup() (don't link before to Setup())");
        return;
    }
    // The faders belong to the GUI thread.
    QMetaObject::invokeMethod(this, [this, bypassed] { ApplyBypassed(bypassed); }, Qt::AutoConnection);
}

void cGraphicEQWidget::ApplyBypassed(bool bypassed)
{
    // mBypassApplied lets the first call through even if it equals the initial value of mBypassed;
    // until then the faders have not been told any state.
    if (mBypassApplied && mBypassed == bypassed)
        return;
    mBypassed = bypassed;
    for (cFaderWidget *fader : mFaders)
        fader->SetBypassed(bypassed);
    mBypassApplied = true;
}

void cGraphicEQWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!mSetUp)
        return;
    // Both pixmaps have the size of the widget, so they are redrawn along with the new column
    // widths.
    UpdateSize();
    mScaleDirty = true;
    mBackgroundDirty = true;
}

void cGraphicEQWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !mSetUp)
        return;
    // Qt sends this event after the state has changed, so isEnabled() is already the new state:
    // disabling the bank suspends external control of its faders, enabling resumes it.
    for (cFaderWidget *fader : mFaders)
        fader->SetExternalControlSuspended(!isEnabled());
}

// The scale is transparent between its marks and goes over the face; the faders are child widgets
// and are painted on top of both.
void cGraphicEQWidget::paintEvent(QPaintEvent *)
{
    if (mScaleDirty)
        UpdateScalePixmap();
    if (mBackgroundDirty)
        UpdateBackgroundPixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
    painter.drawPixmap(0, 0, mScale);
}

void cGraphicEQWidget::UpdateBackgroundPixmap()
{
    mBackgroundDirty = false;
    mBackground = QPixmap(size());
    mBackground.fill(Qt::transparent);
    QPainter painter(&mBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // Clipping the face to the outline leaves the corners outside it transparent.
    painter.setClipPath(outline);
    const QString family = Family();
    const double s = cScreenScaling::GetScalingFactor();
    // The label strip's distance from the top differs by look.
    int stripTop = cGraphicEQLookImages::LABEL_STRIP_TOP;
    if (family == "BACK_IN_BLACK" || mStyle == SIMPLE_OVERVIEW_FADER)
    {
        if (mShowLabels)
        {
            painter.fillRect(rect(), QColor(60, 60, 60));
            // At scale one the strip ends at row 6 + 17 = 23, which is where the darker face
            // begins.
            painter.fillRect(rect().adjusted(0, 23, 0, 0), QColor(40, 40, 40));
        }
        else
            painter.fillRect(rect(), QColor(40, 40, 40));
    }
    else
    {
        // A family without a texture gives a null image, which Qt draws as nothing, so such a face
        // stays transparent.
        painter.drawImage(0, 0, cGraphicEQLookImages::Texture(family, size()));
        if (family == "MINORITY_REPORT")
            stripTop = cGraphicEQLookImages::LABEL_STRIP_TOP + 1;
        else if (family == "BAD_SCIENCE")
            stripTop = cGraphicEQLookImages::LABEL_STRIP_TOP + 2;
    }
    if (mShowLabels)
    {
        // Its place is the look's own, unscaled; only its height scales.
        const int side = cGraphicEQLookImages::LABEL_STRIP_SIDE;
        // A bank 900 pixels wide gets a strip of 886, starting at 7.
        const QSize strip(width() - 2 * side, int(cGraphicEQLookImages::LABEL_STRIP_HEIGHT * s));
        painter.drawImage(side, stripTop, cGraphicEQLookImages::LabelStrip(family, strip));
    }
    // The border's pen reaches half a pixel beyond the path that did the clipping, so the clip
    // would cut off its outer half.
    painter.setClipping(false);
    painter.setPen(family == "MINORITY_REPORT" ? QColor(28, 28, 28) : QColor(Qt::black));
    painter.drawPath(outline);
}

// Takes all its positions from the first fader, which stands for the others as they share one
// style, width and height. Without faders the scale is left transparent.
void cGraphicEQWidget::UpdateScalePixmap()
{
    using namespace GraphicEQWidgetDetail;
    mScaleDirty = false;
    mScale = QPixmap(size());
    mScale.fill(Qt::transparent);
    cFaderWidget *first = GetFader(0);
    if (first == nullptr)
        return;
    QPainter painter(&mScale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString family = Family();
    // Mode 0 draws lines across the whole bank. Modes 2 and 3 draw short marks between the faders;
    // major marks are thicker in mode 2 and longer in mode 3.
    int mode = 0;
    double factor = 1;
    QColor zero(Qt::white);
    QColor other(Qt::white);
    if (family == "BACK_IN_BLACK")
    {
        mode = 3;
        other.setAlpha(150);
    }
    else if (family == "BRUSHED_ALU")
    {
        // The lines of this look stay in mode 0 but are twice as thick.
        factor = 2;
        zero = other = Qt::black;
    }
    else if (family == "MINORITY_REPORT")
    {
        mode = 3;
        zero = Qt::black;
        other = QColor(28, 28, 28);
    }
    else if (family == "BAD_SCIENCE")
    {
        mode = 2;
        other = QColor(128, 128, 128);
    }
    else if (family == "PLASTIC_ALIEN")
    {
        mode = 2;
        other.setAlpha(140);
    }
    const double s = cScreenScaling::GetScalingFactor();
    const int knob = first->GetFaderKnobHeight();
    // The knob's centre travels the fader's height less one knob. With the fader at y 32, 240 high
    // and a knob of 40, the travel is 200 and the baseline 32 + 20 + 200 = 252, the centre of the
    // knob at the lowest gain; a gain at height 100 is then marked at 152.
    const int travel = first->height() - knob;
    const int baseline = first->y() + knob / 2 + travel;
    const auto yOf = [&](UWORD gain) {
        return baseline - cScaleUtility::GetHeightFromGain(gain, FADER_MIN_GAIN, FADER_MAX_GAIN, travel);
    };
    const double unit = first->width();
    const double line = factor * s;
    const double centre = width() / 2.0;
    if (mShowLabels)
    {
        // The style may hold no font or colour, for instance if no font manager was there; the
        // widget's own font and white then serve.
        painter.setFont(mLabelStyle.mFont != nullptr ? mLabelStyle.mFont->mFont : font());
        painter.setPen(mLabelStyle.mColour != nullptr ? *mLabelStyle.mColour : QColor(Qt::white));
        const bool small = IsSmallStyle();
        const int labelWidth = small ? GEQ_GAIN_LABEL_EDITOR_WIDTH : GEQ_GAIN_LABEL_WIDTH;
        const int padded = small ? GEQ_GAIN_LABEL_PADDED_EDITOR_WIDTH : GEQ_GAIN_LABEL_PADDED_WIDTH;
        for (UWORD gain : THREE_GEQ_GAIN_POINTS)
        {
            const QString text = JTCCValueInterpreter::GetOffsetGainString(gain, 1.0f);
            // Each gain is written twice, at the left and the right edge of the bank.
            for (double x : {3 * s, width() - (2 + padded) * s})
                painter.drawText(QRectF(x, yOf(gain) - 10, labelWidth * s, GEQ_GAIN_LABEL_HEIGHT),
                                 Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
    if (mode == 0)
    {
        // The lines run from the middle of the first fader to the middle of the last: 28 bands of
        // 30 pixels give 14 * 30 - 15 = 405 either side of the centre.
        const double half = mBandCount / 2 * unit - unit / 2;
        for (UWORD gain : FIVE_GEQ_GAIN_POINTS)
        {
            painter.setPen(QPen(gain == ZERO_DB ? zero : other, line, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(QPointF(centre - half, yOf(gain)), QPointF(centre + half, yOf(gain)));
        }
        return;
    }
    const bool overview = IsOverview(mStyle);
    const int shortLength = overview ? 2 : 4;
    const int longLength = overview ? 4 : 8;
    // There is one column of marks per gap between two faders, hence one fewer than there are
    // bands; a single band gets none.
    for (int i = 0; i + 1 < mBandCount; ++i)
    {
        // The x is the border between fader i and the next: with 28 bands of 30 pixels, i = 0 lies
        // 390 left of the centre and i = 26 lies 390 right of it.
        const double x = centre + (i - mBandCount / 2) * unit + unit / 2 + unit / 2;
        for (int p = 0; p < NINE_GEQ_GAIN_POINTS.size(); ++p)
        {
            // Overview faders keep only the major points, the even entries.
            if (overview && p % 2 != 0)
                continue;
            const UWORD gain = NINE_GEQ_GAIN_POINTS[p];
            const bool zeroDB = gain == ZERO_DB;
            const bool major = (p % 2) == 0;
            double widthPx = zeroDB ? 2 : (major && mode == 2 ? 2 * line : line);
            // The zero mark is 2 pixels thick in either mode and one shorter than its base length,
            // for the same reason as the trimming below.
            int length = zeroDB ? (mode == 2 ? shortLength : longLength) - 1
                                : (major && mode == 3 ? longLength : shortLength);
            // A square cap adds half the pen's width at each end. A mark of length 4 with a 1
            // pixel pen covers 5 pixels, and so does one trimmed to 3 with a 2 pixel pen, so thick
            // and thin marks look equally long.
            if (!zeroDB && int(widthPx) % 2 == 0)
                --length;
            painter.setPen(QPen(zeroDB ? zero : other, widthPx, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(QPointF(x - length / 2.0, yOf(gain)), QPointF(x + length / 2.0, yOf(gain)));
        }
    }
}

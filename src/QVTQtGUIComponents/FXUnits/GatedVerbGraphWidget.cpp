/*
 * Draws the gate envelope from four hidden value holders that are linked to the FX unit like
 * ordinary controls. A changed value only asks for a repaint; paintEvent then reads the values
 * afresh, turns them into pixel lengths and builds the path, so no envelope state is kept between
 * paints. What is kept are the layout fields, which depend on the size alone and are recomputed on
 * each resize. Raw values pass through Sixteenths() first, and both the envelope and the warning
 * are worked out from its result.
 */
#include "QVTQtGUIComponents/FXUnits/GatedVerbGraphWidget.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace GatedVerbGraphWidgetDetail
{
// The holders' look: the FX font manager's 31st style (it numbers from 1).
constexpr int HOLDER_FONT = 31;
// Values are 0x8000 plus the time in sixteenths of a millisecond.
constexpr int VALUE_ZERO = 0x8000;
// One design unit across stands for 2 ms.
constexpr int SIXTEENTHS_PER_UNIT = 32;
const QColor ENVELOPE_COLOUR(210, 155, 215);
const QColor EXCLAMATION_COLOUR(25, 56, 93);
// The scale: a label every 75 design units (150 ms).
struct sLabel
{
    const char *mText;
    int mX;
};
// Text is drawn from its left edge, so these x values are set left of the ticks to bring the text
// under them: 10 units for the three-digit labels (71 against 81) and 3 for the "0" (3 against 6).
// A moved tick needs its label moved too.
constexpr sLabel LABELS[] = {{"0", 3}, {"150", 71}, {"300", 146}, {"450", 221}, {"600", 296}};
// The envelope's floor and the labels' baseline, in design units.
constexpr int LEFT_UNITS = 5;
constexpr int RIGHT_UNITS = 344;
constexpr int BASE_UNITS = 78;
constexpr int LABEL_UNITS = 93;
// The scale's ticks, below the floor.
constexpr int TICK_UNITS[] = {6, 81, 156, 231, 306};
constexpr int TICK_DEPTH_UNITS = 2;

// The warning, in design units from its own left edge, which sits this far
// right of the start of the attack.
constexpr int WARNING_UNITS = 251;
// Attack, hold and release together from this many ms on.
constexpr int WARNING_MS = 500;
constexpr int SIXTEENTHS_PER_MS = 16;
struct sPoint
{
    int mX;
    int mY;
};
struct sLetter
{
    const char *mText;
    sPoint mAt;
};
constexpr sLetter WARNING_LETTERS[] = {{"M", {1, 21}}, {"A", {2, 36}}, {"X", {2, 50}}};
// The two middle corners, at 6 and 7, give the triangle a tip one unit wide.
constexpr sPoint WARNING_TRIANGLE[] = {{0, 67}, {6, 53}, {7, 53}, {12, 67}};
constexpr sLetter EXCLAMATION = {"!", {5, 66}};

// Negative values get their own branch because floor(x + 0.5) alone would take -2.5 to -2 instead
// of -3.
int Round(double x) { return int(x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5)); }
} // namespace GatedVerbGraphWidgetDetail

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cGatedVerbControlUnit *panel, cFXUnit *unit)
    : QWidget(panel), cControlData(*panel), mPanel(panel), mUnit(unit)
{
    using namespace GatedVerbGraphWidgetDetail;
    // Gives the fields values for the size the widget has at birth; resizeEvent replaces them once
    // the panel sets the geometry.
    SetSizeProperties();
    const sFontStyle &style = cFXGUIFontManager::Instance()->GetStyle(HOLDER_FONT);
    for (cValueWidget *&holder : mHolders)
    {
        holder = new cValueWidget(int(GetControlFlags()), this);
        holder->Init(style, cValueWidgetBase::VALUE_BOX);
        // An explicit hide keeps the holder out of sight when the panel is shown later, since Qt
        // shows only those children that were not hidden themselves.
        holder->hide();
    }
    CreateControls();
}

// The wrappers are the holders' children and delete their drivers under
// the dispatch lock as the holders go.
cGatedVerbGraphWidget::~cGatedVerbGraphWidget() = default;

cValueWidget *cGatedVerbGraphWidget::GetHolder(int which) const
{
    return which >= 0 && which < NUMBER_OF_HOLDERS ? mHolders[which] : nullptr;
}

cUserControlDriverWrapper *cGatedVerbGraphWidget::GetWrapper(int which) const
{
    return which >= 0 && which < NUMBER_OF_HOLDERS ? mWrappers[which] : nullptr;
}

void cGatedVerbGraphWidget::CreateControls()
{
    // Without a unit the wrappers stay null and every time reads as 0, so the graph still paints:
    // floor, scale and a single upright line where the attack would start.
    if (mUnit == nullptr)
        return;
    const eIFXDSPProgType program = mUnit->GetIFXDSPProgType();
    for (int which = 0; which < NUMBER_OF_HOLDERS; ++which)
    {
        // The holder number and the parameter number differ from the second holder on: holder 1
        // follows parameter 2, the attack, and is named with number 3.
        const UBYTE index = HOLDER_PARAMS[which];
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, index);
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
        // Another name than the panel's own control of the parameter.
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, FXControlUnitProtocol::GRAPH_PARAM_CONTROL_FORMAT, mPanel->GetUnitName(),
                      mPanel->GetUnitNumber(), int(index) + 1);
        const sNetObjectName full = ApplyPrefix(GetTouchScreenType(), name);
        auto *wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)),
                                                      mHolders[which], full.mName, record.mMin, record.mMax, false,
                                                      GetExternalControllerManager(), cUserControl::LINEAR);
        const std::string target = mUnit->GetFXCCNameToLinkTo(index);
        // Both links go to the same target name, one to its range parameter and one to its value
        // parameter, so the holder follows changes of either.
        wrapper->LinkRange(target.c_str(), mUnit->GetFXCCRangeParamToLinkTo(index), 0);
        wrapper->Link(target.c_str(), mUnit->GetFXCCValueParamToLinkTo(index), 0, true);
        mHolders[which]->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        mHolders[which]->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
        mWrappers[which] = wrapper;
        // With this widget as the receiver, a signal emitted on another thread is queued to the
        // GUI thread, so Update never runs on the thread that delivered the value.
        connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
    }
}

int cGatedVerbGraphWidget::GetRelativeX(int units) const
{
    // At a width of 710, unit 344 becomes 344 * 710 * 0.002817 = 688.02, so 688. The product is
    // rounded once, at the end, which keeps errors from adding up across the scale.
    return GatedVerbGraphWidgetDetail::Round(units * width() * RELATIVE_PIXEL_PROPORTION_WIDTH);
}

int cGatedVerbGraphWidget::GetRelativeY(int units) const
{
    return GatedVerbGraphWidgetDetail::Round(units * height() * RELATIVE_PIXEL_PROPORTION_HEIGHT);
}

void cGatedVerbGraphWidget::SetSizeProperties()
{
    using namespace GatedVerbGraphWidgetDetail;
    mLeft = GetRelativeX(LEFT_UNITS);
    mRight = GetRelativeX(RIGHT_UNITS);
    mBase = GetRelativeY(BASE_UNITS);
    // The floor is a strip one pixel deep and the ticks start just below it. At a height of 95 the
    // base is 78, the strip ends at 79, and the ticks run from 80 to 81.
    mBaseBottom = mBase + 1;
    mTickTop = mBase + 2;
    mTickBottom = mBase + GetRelativeY(TICK_DEPTH_UNITS) + 1;
    mLabelLine = GetRelativeY(LABEL_UNITS);
}

void cGatedVerbGraphWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fields must be renewed before the repaint is asked for, or the floor and ticks would
    // keep the old size while the lengths, read from width(), follow the new one.
    SetSizeProperties();
    Update();
}

void cGatedVerbGraphWidget::Update() { cDrawingUtility::Update(this); }

int cGatedVerbGraphWidget::Sixteenths(int which) const
{
    using namespace GatedVerbGraphWidgetDetail;
    if (mWrappers[which] == nullptr)
        return 0;
    // The difference is cut to 16 bits and then read as signed: 0x8640 gives 1600, which is 100
    // ms, and 0x7FFF gives -1. The longest time that can come out is 32767 sixteenths, just under
    // 2048 ms.
    return int(SWORD(UWORD(mWrappers[which]->GetValueInterpreter()->GetCurrentValue() - VALUE_ZERO)));
}

// A raw value below 0x8000 (a peer may send one) would put the path left of
// its start: it draws as no time at all.
int cGatedVerbGraphWidget::Length(int which) const
{
    using namespace GatedVerbGraphWidgetDetail;
    // For 100 ms, 1600 / 32 gives 50 units, or 100 pixels at a width of 710. The integer division
    // drops anything below a full 2 ms, so 31 sixteenths draw as nothing.
    const double sx = width() * RELATIVE_PIXEL_PROPORTION_WIDTH;
    // The time in design units of 2 ms, truncated, then in pixels.
    return Round(sx * (std::max(Sixteenths(which), 0) / SIXTEENTHS_PER_UNIT));
}

// The extra pixel keeps a piece of floor before the rise even with no predelay: at a width of 355
// the attack then starts at 5 + 0 + 1 = 6.
int cGatedVerbGraphWidget::AttackStart() const { return mLeft + Length(PREDELAY_HOLDER) + 1; }

bool cGatedVerbGraphWidget::IsWarningShown() const
{
    using namespace GatedVerbGraphWidgetDetail;
    int total = 0;
    // Predelay is left out of the sum. Each time is cut to whole milliseconds before adding, so
    // three times of 2670 sixteenths (166.875 ms) count as 498 and show no warning, though
    // together they last just over 500 ms.
    for (int which : {ATTACK_HOLDER, HOLD_HOLDER, RELEASE_HOLDER})
        total += std::max(Sixteenths(which), 0) / SIXTEENTHS_PER_MS;
    return SWORD(total) >= WARNING_MS;
}

int cGatedVerbGraphWidget::GetWarningX() const
{
    return AttackStart() + GetRelativeX(GatedVerbGraphWidgetDetail::WARNING_UNITS);
}

QPainterPath cGatedVerbGraphWidget::EnvelopePath() const
{
    const int predelay = Length(PREDELAY_HOLDER);
    const int attack = Length(ATTACK_HOLDER);
    const int hold = Length(HOLD_HOLDER);
    const int release = Length(RELEASE_HOLDER);
    const int start = AttackStart();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Worked example at 355 x 95 with 20 ms predelay, 10 ms attack, 100 ms hold and 50 ms release:
    // the lengths are 10, 5, 50 and 25 pixels and the start is 16. The path runs from (5,78) to
    // (16,78), up to (21,0), along to (71,0), and down to (96,78).
    path.moveTo(mLeft, mBase);
    path.lineTo(mLeft + predelay, mBase);
    path.lineTo(start, mBase);
    path.lineTo(start + attack, 0);
    path.lineTo(start + attack + hold, 0);
    path.lineTo(start + attack + hold + release, mBase);
    path.lineTo(start + attack + hold + release + 1, mBase);
    // The floor ends at unit 344, which is 678 ms from its left end. A longer envelope passes that
    // point, and the path then comes back to it along the floor.
    path.lineTo(mRight, mBase);
    path.lineTo(mRight, mBaseBottom);
    path.lineTo(mLeft, mBaseBottom);
    path.closeSubpath();
    return path;
}

void cGatedVerbGraphWidget::paintEvent(QPaintEvent *)
{
    using namespace GatedVerbGraphWidgetDetail;
    ++mPaints;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPen pen(ENVELOPE_COLOUR, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const QPainterPath envelope = EnvelopePath();
    painter.fillPath(envelope, ENVELOPE_COLOUR);
    // The outline is needed besides the fill: with attack, hold and release all 0 the envelope has
    // no area, and only the pen makes the upright line visible.
    painter.drawPath(envelope);
    painter.setFont(cFontManager::Instance()->mScaledFont10.mFont);
    for (const sLabel &label : LABELS)
        painter.drawText(GetRelativeX(label.mX), mLabelLine, QString::fromLatin1(label.mText));
    for (int tick : TICK_UNITS)
        painter.drawLine(GetRelativeX(tick), mTickTop, GetRelativeX(tick), mTickBottom);
    // The warning comes last because PaintWarning changes the painter's font and pen and does not
    // restore them.
    if (IsWarningShown())
        PaintWarning(painter, GetWarningX());
}

// With the scale's font and pen set.
void cGatedVerbGraphWidget::PaintWarning(QPainter &painter, int x) const
{
    using namespace GatedVerbGraphWidgetDetail;
    for (const sLetter &letter : WARNING_LETTERS)
        painter.drawText(x + GetRelativeX(letter.mAt.mX), GetRelativeY(letter.mAt.mY),
                         QString::fromLatin1(letter.mText));
    QPainterPath triangle;
    triangle.setFillRule(Qt::WindingFill);
    triangle.moveTo(x + GetRelativeX(WARNING_TRIANGLE[0].mX), GetRelativeY(WARNING_TRIANGLE[0].mY));
    // The loop begins with the corner already moved to, which adds a line of no length and leaves
    // the shape unchanged.
    for (const sPoint &corner : WARNING_TRIANGLE)
        triangle.lineTo(x + GetRelativeX(corner.mX), GetRelativeY(corner.mY));
    triangle.closeSubpath();
    painter.fillPath(triangle, ENVELOPE_COLOUR);
    // The mark goes on after the triangle is filled, as it lies inside it and would otherwise be
    // covered; the darker pen sets it off from the fill.
    painter.setFont(cFontManager::Instance()->mScaledFont7.mFont);
    painter.setPen(QPen(EXCLAMATION_COLOUR, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(x + GetRelativeX(EXCLAMATION.mAt.mX), GetRelativeY(EXCLAMATION.mAt.mY),
                     QString::fromLatin1(EXCLAMATION.mText));
}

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
// The scale: a label every 75 design units (150 ms).
struct sLabel
{
    const char *mText;
    int mX;
};
constexpr sLabel LABELS[] = {{"0", 3}, {"150", 71}, {"300", 146}, {"450", 221}, {"600", 296}};
// The envelope's floor and the labels' baseline, in design units.
constexpr int LEFT_UNITS = 5;
constexpr int RIGHT_UNITS = 344;
constexpr int BASE_UNITS = 78;
constexpr int LABEL_UNITS = 93;

int Round(double x) { return int(x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5)); }
} // namespace GatedVerbGraphWidgetDetail

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cGatedVerbControlUnit *panel, cFXUnit *unit)
    : QWidget(panel), cControlData(*panel), mPanel(panel), mUnit(unit)
{
    using namespace GatedVerbGraphWidgetDetail;
    SetSizeProperties();
    const sFontStyle &style = cFXGUIFontManager::Instance()->GetStyle(HOLDER_FONT);
    for (cValueWidget *&holder : mHolders)
    {
        holder = new cValueWidget(int(GetControlFlags()), this);
        holder->Init(style, cValueWidgetBase::VALUE_BOX);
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
    if (mUnit == nullptr)
        return;
    const eIFXDSPProgType program = mUnit->GetIFXDSPProgType();
    for (int which = 0; which < NUMBER_OF_HOLDERS; ++which)
    {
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
        wrapper->LinkRange(target.c_str(), mUnit->GetFXCCRangeParamToLinkTo(index), 0);
        wrapper->Link(target.c_str(), mUnit->GetFXCCValueParamToLinkTo(index), 0, true);
        mHolders[which]->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        mHolders[which]->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
        mWrappers[which] = wrapper;
        connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
    }
}

int cGatedVerbGraphWidget::GetRelativeX(int units) const
{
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
    mLabelLine = GetRelativeY(LABEL_UNITS);
}

void cGatedVerbGraphWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetSizeProperties();
    Update();
}

void cGatedVerbGraphWidget::Update() { cDrawingUtility::Update(this); }

int cGatedVerbGraphWidget::Sixteenths(int which) const
{
    using namespace GatedVerbGraphWidgetDetail;
    if (mWrappers[which] == nullptr)
        return 0;
    return int(SWORD(UWORD(mWrappers[which]->GetValueInterpreter()->GetCurrentValue() - VALUE_ZERO)));
}

QPainterPath cGatedVerbGraphWidget::EnvelopePath() const
{
    using namespace GatedVerbGraphWidgetDetail;
    const double sx = width() * RELATIVE_PIXEL_PROPORTION_WIDTH;
    // Each time in design units of 2 ms, truncated, then in pixels.
    const auto length = [&](int which) { return Round(sx * (Sixteenths(which) / SIXTEENTHS_PER_UNIT)); };
    const int predelay = length(PREDELAY_HOLDER);
    const int attack = length(ATTACK_HOLDER);
    const int hold = length(HOLD_HOLDER);
    const int release = length(RELEASE_HOLDER);
    const int start = mLeft + predelay + 1;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mLeft, mBase);
    path.lineTo(mLeft + predelay, mBase);
    path.lineTo(start, mBase);
    path.lineTo(start + attack, 0);
    path.lineTo(start + attack + hold, 0);
    path.lineTo(start + attack + hold + release, mBase);
    path.lineTo(start + attack + hold + release + 1, mBase);
    path.lineTo(mRight, mBase);
    path.lineTo(mRight, mBase + 1);
    path.lineTo(mLeft, mBase + 1);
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
    painter.drawPath(envelope);
    painter.setFont(cFontManager::Instance()->mScaledFont10.mFont);
    for (const sLabel &label : LABELS)
        painter.drawText(GetRelativeX(label.mX), mLabelLine, QString::fromLatin1(label.mText));
}

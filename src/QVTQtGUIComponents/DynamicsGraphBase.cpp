/*
 * Holds the state shared by the transfer graphs and paints their outer frame. Changes to the scale
 * style are passed on to the derived graph through a virtual call, while the driver, once made, is
 * handed this widget to call back.
 */
#include "QVTQtGUIComponents/DynamicsGraphBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QPainter>

namespace DynamicsGraphBaseDetail
{
// Contains no "East", so the pen functions pick the standard colour and the double width.
const char STYLE[] = "Processing";
} // namespace DynamicsGraphBaseDetail

cDynamicsGraphBase::cDynamicsGraphBase(QWidget *parent)
    : QWidget(parent), mScaleFont(GetDynamicsGraphScaleFont()), mScaleTextColour(GetDynamicsGraphScaleTextColour())
{
}

void cDynamicsGraphBase::SetFontStyle(const sFontStyle &style)
{
    if (style.mFont != nullptr)
        mScaleFont = style.mFont->mFont;
    if (style.mColour != nullptr)
        mScaleTextColour = *style.mColour;
    // Called after both fields are set, so that rebuilt labels see the new font and colour
    // together.
    ScaleFontStyleChanged();
}

// Left to member destruction, the driver would outlive the font and colour, which are declared
// after it.
cDynamicsGraphBase::~cDynamicsGraphBase()
{
    // The driver repaints this widget: it goes first.
    mDriver.reset();
}

void cDynamicsGraphBase::InitDriver(const char *name, const std::vector<UBYTE> &widths)
{
    if (mDriver != nullptr)
    {
        // A null name must not reach %s.
        ERR_TRACE("Trying to set up %s on a graph already set up", name != nullptr ? name : "");
        return;
    }
    cSyscallPollLocker lock;
    mDriver = MakeNetObject<cDynamicsGraphDriver>(name, widths, this);
}

void cDynamicsGraphBase::SetCurrentDragPoint(int point)
{
    if (mCurrentDragPoint == point)
        return;
    mCurrentDragPoint = point;
    update();
}

void cDynamicsGraphBase::paintEvent(QPaintEvent *)
{
    using namespace DynamicsGraphBaseDetail;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString style = QString::fromLatin1(STYLE);
    painter.setPen(GetDynamicsGraphPrimaryPen(style));
    painter.drawPath(GetDynamicsGraphOuterPath(width(), height(), style));
}

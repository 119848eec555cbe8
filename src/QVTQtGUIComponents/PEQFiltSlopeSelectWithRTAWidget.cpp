/*
 * Keeps the page grouping and filter slopes of the PEQ graph and draws the bands' control points.
 * A slope arrives through a setter on the dispatch thread, is stored in the first or last band,
 * and comes back as a queued signal that repaints the widget. Pages change in two ways: picking a
 * band selects and announces its page, while ExternalSelectBandPage sets the page from outside and
 * drops the band selection. Every band in mBands has to be a cPEQBandWithFiltSlopeSelect, because
 * the setters cast without checking, and the bands have to exist before MakePEQObject counts them.
 */
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/PEQBandWithFiltSlopeSelect.h"
#include "QVTQtGUIComponents/ParametricWithFiltSlopeSelectWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace PEQFiltSlopeSelectWithRTAWidgetDetail
{
// Before scaling: at a factor of 1 a circle or square is 16 pixels across.
constexpr int POINT_HALF_SIZE = 8;
} // namespace PEQFiltSlopeSelectWithRTAWidgetDetail

const QColor cPEQFiltSlopeSelectWithRTAWidget::OTHER_PAGE(128, 128, 128);

cPEQFiltSlopeSelectWithRTAWidget::cPEQFiltSlopeSelectWithRTAWidget(QWidget *parent, const cControlData &controlData)
    : cPEQWithRTAWidget(parent, controlData, false)
{
}

void cPEQFiltSlopeSelectWithRTAWidget::Init(const char *name, eRTAPEQModes mode, int bandsPerPage, bool initRTA)
{
    using namespace PEQFiltSlopeSelectWithRTAWidgetDetail;
    // Returning before the connects keeps each handler connected once; a second connection would
    // run it twice per signal.
    if (IsSetUp())
    {
        ERR_TRACE("Trying to setup %s on a previously set up %s!", name, "cPEQFiltSlopeSelectWithRTAWidget");
        return;
    }
    // The base made plain bands at construction; the twelve-band set-up
    // remakes them itself.
    if (mode != RTA_PEQ_MODE_TWELVE_BANDS)
        SetUpFourBands();
    // Queued, because the setter emits on the dispatch thread while the repaint has to run on the
    // widget's own thread.
    connect(this, &cPEQFiltSlopeSelectWithRTAWidget::PEQLowPassSlopeChanged, this,
            &cPEQFiltSlopeSelectWithRTAWidget::PEQLowPassSlopeChangedEvent, Qt::QueuedConnection);
    connect(this, &cPEQFiltSlopeSelectWithRTAWidget::PEQHighPassSlopeChanged, this,
            &cPEQFiltSlopeSelectWithRTAWidget::PEQHighPassSlopeChangedEvent, Qt::QueuedConnection);
    connect(this, &cParametricGraphBase::HPFBandSelected, this,
            &cPEQFiltSlopeSelectWithRTAWidget::HandleHPFBandSelected);
    connect(this, &cParametricGraphBase::LPFBandSelected, this,
            &cPEQFiltSlopeSelectWithRTAWidget::HandleLPFBandSelected);
    connect(this, &cParametricGraphBase::BandPassSelected, this,
            &cPEQFiltSlopeSelectWithRTAWidget::HandleBandPassSelected);
    connect(this, &cParametricGraphBase::PEQBandSelected, this,
            &cPEQFiltSlopeSelectWithRTAWidget::HandlePEQBandSelected);
    cPEQWithRTAWidget::Init(name, mode, initRTA);
    // Counted after the base's Init, since a twelve-band set-up replaces the bands there.
    const int count = GetNumberOfBands();
    // With 12 bands, 4 per page gives three pages; 0 or a negative number gives 12, one page, and
    // 20 is cut down to 12.
    mBandsPerPage = UBYTE(bandsPerPage <= 0 ? count : std::min(count, bandsPerPage));
    if (GetSlopeObject() != nullptr)
        setObjectName(QString::fromUtf8(GetSlopeObject()->GetName()));
}

tNetObjectPtr<cParametricWidgetDriver> cPEQFiltSlopeSelectWithRTAWidget::MakePEQObject(const char *name)
{
    return MakeNetObject<cParametricWithFiltSlopeSelectWidgetDriver>(name, UBYTE(mBands.size()), this);
}

cParametricWithFiltSlopeSelectWidgetDriver *cPEQFiltSlopeSelectWithRTAWidget::GetSlopeObject() const
{
    // The cast relies on MakePEQObject, which makes this driver type; a null pointer stays null.
    return static_cast<cParametricWithFiltSlopeSelectWidgetDriver *>(GetPEQObject());
}

void cPEQFiltSlopeSelectWithRTAWidget::InitBasedOnNumberOfBands(UBYTE bands)
{
    std::vector<std::unique_ptr<cPEQBand>> fresh;
    for (UBYTE band = 0; band < bands; ++band)
        fresh.push_back(std::make_unique<cPEQBandWithFiltSlopeSelect>(this));
    // The new bands are built before the lock is taken, so only the swap runs under it. The old
    // ones, now in `fresh`, are destroyed after the lock is released, because locals are destroyed
    // in reverse order.
    cSyscallPollLocker lock;
    mBands.swap(fresh);
}

int cPEQFiltSlopeSelectWithRTAWidget::GetNumberOfBandPages() const
{
    // 255 is the value before Init and counts as no pages, 0 would divide by zero. Only full pages
    // count: 12 bands at 5 per page make 2.
    return mBandsPerPage == 0 || mBandsPerPage == 255 ? 0 : GetNumberOfBands() / mBandsPerPage;
}

void cPEQFiltSlopeSelectWithRTAWidget::SetPEQLowPassFilterSlope(UBYTE slope)
{
    if (!mBands.empty())
        static_cast<cPEQBandWithFiltSlopeSelect *>(mBands.back().get())->SetLPFSlope(slope);
    emit PEQLowPassSlopeChanged(slope);
}

void cPEQFiltSlopeSelectWithRTAWidget::SetPEQHighPassFilterSlope(UBYTE slope)
{
    if (!mBands.empty())
        static_cast<cPEQBandWithFiltSlopeSelect *>(mBands.front().get())->SetHPFSlope(slope);
    emit PEQHighPassSlopeChanged(slope);
}

void cPEQFiltSlopeSelectWithRTAWidget::PEQLowPassSlopeChangedEvent(UBYTE)
{
    // The slope is already in the band, so the argument is not needed here.
    cDrawingUtility::Update(this);
}

void cPEQFiltSlopeSelectWithRTAWidget::PEQHighPassSlopeChangedEvent(UBYTE)
{
    cDrawingUtility::Update(this);
}

void cPEQFiltSlopeSelectWithRTAWidget::ExternalSelectBandPage(UBYTE PageNumber)
{
    // The page already shown changes nothing, so a selected band stays selected.
    if (PageNumber == mSelectedPage)
        return;
    // With three pages, 0 to 2 are taken as they are; 3 or more selects no page and greys all
    // points.
    mSelectedPage = int(PageNumber) < GetNumberOfBandPages() ? PageNumber : NO_BAND_PAGE_SELECTED;
    SelectBand(NO_BAND_SELECTED, false);
    cDrawingUtility::Update(this);
}

void cPEQFiltSlopeSelectWithRTAWidget::HandlePEQBandSelected(SBYTE Band)
{
    if (Band < 0 || GetNumberOfBandPages() == 0)
        return;
    // With 4 bands per page, band 9 lies on page 2.
    const int page = Band / mBandsPerPage;
    if (page < GetNumberOfBandPages() && page != mSelectedPage)
    {
        // Stored before the signal, so a listener that answers with ExternalSelectBandPage for the
        // same page returns there at once.
        mSelectedPage = UBYTE(page);
        emit PEQBandSelectedPage(mSelectedPage);
    }
}

void cPEQFiltSlopeSelectWithRTAWidget::HandleLPFBandSelected()
{
    // Only announces page 0; mSelectedPage changes when someone calls ExternalSelectBandPage in
    // reply.
    emit PEQBandSelectedPage(0);
}

void cPEQFiltSlopeSelectWithRTAWidget::HandleHPFBandSelected()
{
    emit PEQBandSelectedPage(0);
}

void cPEQFiltSlopeSelectWithRTAWidget::HandleBandPassSelected()
{
    emit PEQBandSelectedPage(0);
}

void cPEQFiltSlopeSelectWithRTAWidget::DrawControlPointsForBands(int selected, QPainter &painter) const
{
    using namespace PEQFiltSlopeSelectWithRTAWidgetDetail;
    const double scaling = cScreenScaling::GetScalingFactor();
    const int d = int(POINT_HALF_SIZE * scaling);
    for (int i = 0; i < GetNumberOfBands(); ++i)
    {
        const cPEQBand *band = mBands[size_t(i)].get();
        const int page = mBandsPerPage == 0 ? 0 : i / mBandsPerPage;
        const QColor colour = page == mSelectedPage ? band->GetColour() : OTHER_PAGE;
        painter.setPen(QPen(colour, CONTROL_POINT_LINE_WIDTH * scaling, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Only the selected band is filled, in its own colour even when its outline is grey.
        painter.setBrush(i == selected ? QBrush(band->GetColour()) : QBrush(Qt::transparent));
        const int x = band->GetHandleX();
        const int y = band->GetHandleY();
        // The shape follows the page number, so pages differ without colour too. The rectangles
        // end at d - 1 because QRect includes both corner points.
        if (page == 1)
            painter.drawPolygon(QPolygon({QPoint(x - d, y + d), QPoint(x, y - d), QPoint(x + d, y + d)}));
        else if (page == 2)
            painter.drawRect(QRect(QPoint(x - d, y - d), QPoint(x + d - 1, y + d - 1)));
        else
            painter.drawEllipse(QRect(QPoint(x - d, y - d), QPoint(x + d - 1, y + d - 1)));
    }
}

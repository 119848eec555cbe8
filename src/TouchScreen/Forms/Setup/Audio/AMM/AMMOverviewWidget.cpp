/*
 * Shows one bank of channels as a row of small overviews and reports a press on it with the bank's
 * number. The children stack in creation order: press area, highlight, then channel overviews. The
 * upper two layers ignore the mouse, so a press on them still reaches the press area.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMOverviewWidget.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"

#include <cstdio>

cAMMOverviewWidget::cAMMOverviewWidget(UBYTE bank, const cControlData &controlData, QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData), mBank(bank)
{
    setStyleSheet(QStringLiteral("background-color: rgba(255,50,0,50)"));
    setFixedSize(WIDTH, HEIGHT);
    mPressArea = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mPressArea->setObjectName(QStringLiteral("AMMOvervewWidget%1").arg(bank));
    mPressArea->SetMouseReportingEnabled(true);
    mPressArea->setGeometry(rect());
    connect(mPressArea, &cColouredWidget::Pressed, this, &cAMMOverviewWidget::BackgroundPressed);
    mHighlight = new cColouredWidget(this, QColor(70, 113, 115));
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->setGeometry(rect());
    mHighlight->hide();
    cSyscallPollLocker lock;
    for (int i = 0; i < CHANNELS; ++i)
    {
        char name[64];
        // Numbering runs on across banks: bank 1 starts at CHANNELS, and the name and the channel
        // argument use the same number.
        std::snprintf(name, sizeof name, AMMScreenProtocol::OVERVIEW_NAME_FORMAT, CHANNELS * bank + i);
        auto *overview =
            new cAMMChannelOverview(ApplyPrefix(GetTouchScreenType(), name), UBYTE(CHANNELS * bank + i), *this, this);
        overview->move(10 * i + 2, 3);
        overview->setAttribute(Qt::WA_TransparentForMouseEvents);
        mOverviews[size_t(i)] = overview;
    }
}

cAMMOverviewWidget::~cAMMOverviewWidget()
{
    // Deleted here, under the poll lock, because QObject would delete the children only after this
    // body ends and the lock is released.
    cSyscallPollLocker lock;
    for (cAMMChannelOverview *&overview : mOverviews)
    {
        delete overview;
        overview = nullptr;
    }
}

void cAMMOverviewWidget::SetAppearsSelected(bool selected)
{
    mHighlight->setVisible(selected);
}

bool cAMMOverviewWidget::AppearsSelected() const
{
    // Relative to this widget, so the answer holds even while the widget itself is hidden.
    return mHighlight->isVisibleTo(this);
}

void cAMMOverviewWidget::BackgroundPressed()
{
    emit Pressed(mBank);
}

/*
 * Builds a panel with a grid of delay controls on top and passes the form's events on to that
 * grid. Showing the form marks the grid as visible and then gives it the selected channel; hiding
 * the form clears the mark. Units, temperature and configuration changes go straight through, and
 * the grid's value changes come back out as ValuesChanged.
 */
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"

namespace ChannelDelayFormDetail
{
constexpr int PANEL_MARGIN = 7;
constexpr int GRID_MARGIN = 17;
constexpr int TILE_WIDTH = 85;
constexpr int TILE_HEIGHT = 135;
constexpr UBYTE TILES_PER_ROW = 8;

// Gives a rectangle in the form's own coordinates, so the form's position is not used. Left
// unscaled, a margin of 17 in an 800 by 600 form gives (17, 17) and 766 by 566.
QRect Inset(const QRect &form, int margin)
{
    const QRect m = cQVTScreenScaling::GetScaledGeometry(margin, margin, 2 * margin, 2 * margin);
    return QRect(m.x(), m.y(), form.width() - m.width(), form.height() - m.height());
}
} // namespace ChannelDelayFormDetail

cChannelDelayForm::cChannelDelayForm(const QRect &rect, const QList<eChannelStripType> &types,
                                     const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace ChannelDelayFormDetail;
    setObjectName(QStringLiteral("ChannelDelayForm"));
    SetHelpName(QStringLiteral("Delay"));
    setGeometry(rect);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("ChannelDelayPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(Inset(rect, PANEL_MARGIN));
    const QRect tile = cQVTScreenScaling::GetScaledGeometry(0, 0, TILE_WIDTH, TILE_HEIGHT);
    // Created after the panel, its sibling, so it is stacked above it and stays visible.
    mContainer = new cChannelDelayWidgetContainer(Inset(rect, GRID_MARGIN), types, tile.size(), TILES_PER_ROW,
                                                  controlData, this);
    connect(mContainer, &cChannelDelayWidgetContainer::DelayValueChanged, this, &cChannelDelayForm::ValuesChanged);
}

void cChannelDelayForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mContainer == nullptr)
        return;
    mContainer->CurrentlyShowing(true);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The selection may have moved while the form was hidden, so it is read afresh; without a
    // holder the grid is given no channel.
    mContainer->ChangeChannel(holder != nullptr ? holder->GetSelectedChannel() : nullptr);
}

void cChannelDelayForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mContainer != nullptr)
        mContainer->CurrentlyShowing(false);
}

void cChannelDelayForm::ConfigurationChanged()
{
    if (mContainer != nullptr)
        mContainer->ConfigurationChanged();
}

void cChannelDelayForm::DelayUnitsChanged(UBYTE units)
{
    if (mContainer != nullptr)
        mContainer->DelayUnitsChanged(units);
}

void cChannelDelayForm::SetTemperature(float degreesCelsius)
{
    if (mContainer != nullptr)
        mContainer->SetTemperature(degreesCelsius);
}

bool cChannelDelayForm::IsEverythingZero() const
{
    return mContainer == nullptr || mContainer->IsEverythingZero();
}

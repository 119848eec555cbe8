/*
 * Builds the options panel for one page, with behaviour controls on the left and four
 * kind-specific panels stacked in one rectangle on the right. The constructor runs
 * CreateDetailedSetupGUI, which makes the base and inset panels first and then calls the builders
 * that fill three of them, so that order has to hold. List and number controls are each paired
 * with a driver or representer, whose name is made from the page, the screen and, for sends, the
 * half and rotary. Their change signals lead to slots of the widget. Back is the way out: it
 * disconnects the number controls, has the form refresh its state and hides the panel.
 */
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"
#include "TouchScreen/Forms/East/EastSetupOptionsTables.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <cstdio>

namespace EastSetupOptionsWidgetDetail
{
namespace T = EastSetupOptionsTables;

// Takes unscaled design coordinates relative to the parent's top left corner, so the result can go
// straight to setGeometry.
QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// Truncates instead of rounding: with a factor of 1.5, a height of 35 becomes 52, not 53. Sizes
// made here can therefore differ by a pixel from a sum that is scaled as a whole.
QSize ScaledSize(int w, int h)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(int(w * s), int(h * s));
}

// The parent owns the panel through Qt, so callers keep a plain pointer and never delete it.
cStyledPanel *Inset(QWidget *parent, const QRect &rect)
{
    auto *panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("INSET"));
    panel->setGeometry(rect);
    return panel;
}

// An empty rect is allowed when the caller sets size and position afterwards, as CreateFXPanel
// does for the parameter names.
cTextDisplay *Text(const QString &text, QWidget *parent, const QRect &rect, Qt::Alignment alignment)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setGeometry(rect);
    display->SetAlignment(alignment);
    return display;
}

// Adds the kinds in table order, so a list index is also a position in `types` and PositionOf
// gives the index to select for a kind. The table passed here must be the one used later to read
// the index back.
void FillList(cListSelectionWidget *list, cListSelectionWidgetParent *owner, QWidget *ownerWidget,
              const eChannelStripType *types, int count)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Init comes before the first AddItem, as it hands the list its owner and fonts. Callers pass
    // the form twice, once as the list's owner interface and once as a widget.
    list->Init(owner, ownerWidget, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
               fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    for (int i = 0; i < count; ++i)
        list->AddItem(cProjectUIUtility::GetChannelTypeFullName(types[i], true), false);
    list->UpdateList();
    // Leaves the first entry current, which is INPUT_CHANNEL in both tables. Callers connect
    // CurrentIndexChanged only after this call, so filling a list does not run their slots while
    // the panel is half built.
    list->SetCurrentIndex(0);
}
} // namespace EastSetupOptionsWidgetDetail

cEastSetupOptionsWidget::cEastSetupOptionsWidget(cEastSetupForm *form, UBYTE pageIndex)
    : cSquishableWidget(form), cControlData(*form), mForm(form), mPageIndex(pageIndex)
{
    // The object name carries the zero-based index, while the control names add one: index 0 gives
    // "Page0" here and page 1 in the driver names.
    setObjectName(QStringLiteral("EastSetupOptionsWidget-Page%1").arg(pageIndex));
    setFixedSize(EastSetupOptionsWidgetDetail::ScaledSize(800, 610));
    CreateDetailedSetupGUI();
    // An explicit hide keeps Qt from showing this child along with the form; it stays out of sight
    // until something shows it.
    hide();
}

// Nothing is deleted by hand. The controls, drivers, representers and the button container each
// have a Qt parent that leads back to this widget, so they go with it.
cEastSetupOptionsWidget::~cEastSetupOptionsWidget() = default;

// The inset panels must exist before the builders run, because those use them as parents. The base
// panel has the same size as the widget and so covers it completely.
void cEastSetupOptionsWidget::CreateDetailedSetupGUI()
{
    using namespace EastSetupOptionsWidgetDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double s = cScreenScaling::GetScalingFactor();
    mBasePanel = new cStyledPanel(this);
    mBasePanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBasePanel->setFixedSize(ScaledSize(800, 610));
    mBasePanel->SetFont(fonts->mPanelTitleStyle);
    // The height passes through UBYTE, so the scaled 36 must not exceed 255, which holds up to a
    // scaling factor of about 7. The buttons and separators below are placed by hand to fit this
    // bar.
    mBasePanel->SetTitle(QString(), UBYTE(int(36 * s)), Qt::Horizontal, Qt::AlignHCenter);

    mBackButton = new cSwitchWidget(mBasePanel);
    mBackButton->setObjectName(QStringLiteral("EastSetupOptionsBack"));
    // Ends 10 units short of the 800-wide panel and at height 33, inside the 36-unit title bar.
    mBackButton->setGeometry(Scaled(690, 3, 100, 30));
    mBackButton->SetMomentary(true);
    SetSwitchStyleAndFonts(mBackButton, QStringLiteral("MOMENTARY_BLUE"));
    // The context is named explicitly, so the text is looked up under "cUICommonTr" and not under
    // this class, as tr would do.
    mBackButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Back", "Button label"));
    connect(mBackButton, &cSwitchWidget::Released, this, &cEastSetupOptionsWidget::Back);

    // The horizontal line runs below the title bar. The vertical one stands at 266, in the gap
    // between the behaviour panel, which ends at 250, and the right-hand panels, which begin at
    // 280.
    const QColor separator(0x23, 0x1F, 0x20);
    (new cColouredWidget(mBasePanel, separator))->setGeometry(Scaled(10, 50, 780, 1));
    (new cColouredWidget(mBasePanel, separator))->setGeometry(Scaled(266, 60, 1, 540));

    mBehaviourPanel = Inset(mBasePanel, Scaled(10, 60, 240, 540));
    // These four panels cover exactly the same area, so at most one should be visible at a time.
    // They start hidden, and whoever shows one has to hide the others.
    mDynamicsPanel = Inset(mBasePanel, Scaled(280, 60, 510, 540));
    mSendsPanel = Inset(mBasePanel, Scaled(280, 60, 510, 540));
    mFXPanel = Inset(mBasePanel, Scaled(280, 60, 510, 540));
    mScenesPanel = Inset(mBasePanel, Scaled(280, 60, 510, 540));
    mDynamicsPanel->setObjectName(QStringLiteral("DynamicsPanel"));
    mSendsPanel->setObjectName(QStringLiteral("SendsPanel"));
    mFXPanel->setObjectName(QStringLiteral("FXPanel"));
    mScenesPanel->setObjectName(QStringLiteral("ScenesPanel"));
    for (cStyledPanel *panel : {mDynamicsPanel, mSendsPanel, mFXPanel, mScenesPanel})
        panel->hide();

    // The builders fill the behaviour, sends and FX panels; the dynamics and scenes panels receive
    // no controls from this method.
    CreateBehaviourPanel();
    CreateSendsPanel();
    CreateFXPanel();
}

// Several controls share space inside mChannelPanel: the two channel lists overlap, and so do the
// channel number (from 75 down) and the FX unit (50 to 95). No visibility is set here, so the code
// that chooses a kind must show one set and hide the other.
void cEastSetupOptionsWidget::CreateBehaviourPanel()
{
    using namespace EastSetupOptionsWidgetDetail;
    const char *screen = GetTouchScreenTypeString(GetTouchScreenType());
    const int page = mPageIndex + 1;
    // The format must take an int and then a string, in that order. snprintf cuts a name longer
    // than 63 characters instead of overrunning the buffer, so long formats could lose the part
    // that tells pages or screens apart.
    const auto named = [&](const char *format) {
        char name[64];
        std::snprintf(name, sizeof name, format, page, screen);
        return ApplyPrefix(GetTouchScreenType(), name);
    };
    // The label serves both as object name and as visible text, so rewording a button also changes
    // the name it can be found by. The text is not passed through translation.
    const auto behaviourButton = [&](const char *label, int y) {
        auto *button = new cSwitchWidget(mBehaviourPanel);
        button->setObjectName(QString::fromLatin1(label));
        button->setGeometry(Scaled(45, y, 150, 30));
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(QString::fromLatin1(label));
        return button;
    };
    mFollowSelButton = behaviourButton("Follow Sel", 45);
    mFollowMixButton = behaviourButton("Follow Mix", 95);
    mChannelLockedButton = behaviourButton("Channel Locked", 145);
    mBehaviourButtons = new cRadioButtonContainer(this);
    // The adding order differs from the order on screen, where Follow Sel is at the top. The
    // container reports an index to SetBehaviour, so reordering these calls would change what that
    // index means.
    mBehaviourButtons->AddButton(mChannelLockedButton);
    mBehaviourButtons->AddButton(mFollowSelButton);
    mBehaviourButtons->AddButton(mFollowMixButton);
    connect(mBehaviourButtons, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cEastSetupOptionsWidget::SetBehaviour);

    mChannelPanel = Inset(mBehaviourPanel, Scaled(15, 195, 210, 150));
    mChannelPanel->setObjectName(QStringLiteral("ChannelPanel"));

    mChannelLockedList = new cListSelectionWidget(*this, mChannelPanel);
    mChannelLockedList->setObjectName(QStringLiteral("ChannelLockedList"));
    mChannelLockedList->setGeometry(Scaled(30, 10, 150, 31));
    FillList(mChannelLockedList, mForm, mForm, T::DYNAMICS_TYPES, T::DYNAMICS_COUNT);
    mChannelLockedListDriver =
        new cListboxControlDriverWrapper(mChannelLockedList->GetUserControl(),
                                         named(EastAreaProtocol::SETUP_CHANNEL_LOCKED_LIST_DRIVER).mName,
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // The wrapper's constructor is given no parent, so ownership is set here; without it the
    // wrapper would outlive the panel.
    mChannelLockedListDriver->setParent(this);
    connect(mChannelLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedListChanged);

    // A second list is needed because the tables differ: index 3 is MONO_AUX_CHANNEL in the
    // dynamics list but MONO_FX_SEND_CHANNEL in this one. Each list therefore has its own slot,
    // and their indexes must not be mixed.
    mSendsChannelLockedList = new cListSelectionWidget(*this, mChannelPanel);
    mSendsChannelLockedList->setObjectName(QStringLiteral("SendsChannelLockedList"));
    mSendsChannelLockedList->setGeometry(Scaled(15, 10, 180, 31));
    FillList(mSendsChannelLockedList, mForm, mForm, T::SENDS_TYPES, T::SENDS_COUNT);
    mSendsChannelLockedListDriver =
        new cListboxControlDriverWrapper(mSendsChannelLockedList->GetUserControl(),
                                         named(EastAreaProtocol::SETUP_SENDS_CHANNEL_LOCKED_LIST_DRIVER).mName,
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    mSendsChannelLockedListDriver->setParent(this);
    connect(mSendsChannelLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::SendsChannelLockedListChanged);

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mChannelLabel = Text(QString(), mChannelPanel, Scaled(30, 50, 150, 22), Qt::AlignCenter);
    mChannelNumber = new cValueWidget(int(GetControlFlags()), mChannelPanel);
    mChannelNumber->setObjectName(QStringLiteral("ChannelNumber"));
    mChannelNumber->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mChannelNumber->setGeometry(Scaled(67, 75, 76, 45));
    // Starts on the data for INPUT_CHANNEL, which agrees with the first entry FillList left
    // selected.
    mChannelNumberRepresenter = new cUserControlDataRepresenter(
        mChannelNumber, named(EastAreaProtocol::SETUP_CHANNEL_LOCKED_NUMBER_DRIVER).mName,
        cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL), GetExternalControllerManager(), cUserControl::DELTA,
        false, nullptr);
    mChannelNumberRepresenter->setParent(this);
    // The slot listens to the representer, not to the value widget, and so receives the selected
    // data as a UWORD.
    connect(mChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged);
    mChannelName = Text(QString(), mChannelPanel, Scaled(30, 125, 150, 22), Qt::AlignCenter);
    mChannelName->setObjectName(QStringLiteral("ChannelName"));

    mFXLabel = Text(QStringLiteral("FX"), mChannelPanel, Scaled(30, 25, 150, 22), Qt::AlignCenter);
    mFXUnitWidget = new cValueWidget(int(GetControlFlags()), mChannelPanel);
    mFXUnitWidget->setObjectName(QStringLiteral("FXUnit"));
    mFXUnitWidget->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mFXUnitWidget->setGeometry(Scaled(67, 50, 76, 45));
    mFXUnitRepresenter = new cUserControlDataRepresenter(
        mFXUnitWidget, named(EastAreaProtocol::SETUP_FX_UNIT_DRIVER).mName,
        cProjectUIUtility::GetFXUnitRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA, false,
        nullptr);
    mFXUnitRepresenter->setParent(this);
    connect(mFXUnitRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedFXChanged);
}

void cEastSetupOptionsWidget::CreateSendsPanel()
{
    using namespace EastSetupOptionsWidgetDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double s = cScreenScaling::GetScalingFactor();
    auto *container = new QWidget(mSendsPanel);
    // A style sheet without a selector also applies to child widgets, so the rows inside become
    // transparent too.
    container->setStyleSheet(QStringLiteral("background-color: transparent"));
    container->setFixedSize(int(470 * s), int(506 * s));
    // Centres the 470-wide container in the 510-wide panel, leaving 20 units on each side at a
    // factor of 1.
    container->move(int((mSendsPanel->width() - 470 * s) * 0.5), 0);
    Text(tr("Channel Type"), container, Scaled(48, 8, 120, 20), Qt::AlignCenter);
    Text(tr("Channel Type"), container, Scaled(48, 279, 120, 20), Qt::AlignCenter);
    Text(tr("Channel Number"), container, Scaled(195, 8, 130, 20), Qt::AlignCenter);
    Text(tr("Channel Number"), container, Scaled(195, 279, 130, 20), Qt::AlignCenter);
    const char *screen = GetTouchScreenTypeString(GetTouchScreenType());
    // Rows 0 to 2 belong to the top half and rows 3 to 5 to the bottom half; the same row number
    // indexes all the send arrays.
    for (int row = 0; row < SEND_ROWS; ++row)
    {
        const char *half = row < ROTARIES ? EastAreaProtocol::TOP : EastAreaProtocol::BOTTOM;
        // Turns the row into half and one-based rotary: row 4 on page index 1 gives BOTTOM, rotary
        // 2 (4 % 3 + 1), page 2. The format must take its arguments in just this order.
        const auto named = [&](const char *format) {
            char name[64];
            std::snprintf(name, sizeof name, format, half, row % ROTARIES + 1, mPageIndex + 1, screen);
            return ApplyPrefix(GetTouchScreenType(), name);
        };
        auto *line = new QWidget(container);
        // Rows are 75 apart, with 45 more before the bottom half to make room for its headings:
        // 34, 109, 184, then 304, 379, 454. The sum is scaled as a whole, so rounding errors do
        // not add up from row to row.
        line->setGeometry(0, int(s * (34 + 75 * row + (row >= ROTARIES ? 45 : 0))), container->width(), int(45 * s));
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);

        auto *list = new cListSelectionWidget(*this, line);
        list->setObjectName(QStringLiteral("SendsChannelListList%1").arg(row));
        list->setFixedSize(ScaledSize(170, 35));
        FillList(list, mForm, mForm, T::SENDS_TYPES, T::SENDS_COUNT);
        mSendsChannelLists[row] = list;
        mSendsChannelListDrivers[row] = new cListboxControlDriverWrapper(
            list->GetUserControl(), named(EastAreaProtocol::SETUP_SENDS_LIST_DRIVER).mName,
            GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        mSendsChannelListDrivers[row]->setParent(this);

        auto *number = new cValueWidget(int(GetControlFlags()), line);
        number->setObjectName(QStringLiteral("SendsChannelNumber%1").arg(row));
        number->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
        number->setFixedSize(ScaledSize(76, 40));
        mSendsChannelNumbers[row] = number;
        mSendsChannelNumberRepresenters[row] = new cUserControlDataRepresenter(
            number, named(EastAreaProtocol::SETUP_SENDS_NUMBER_DRIVER).mName,
            cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL), GetExternalControllerManager(),
            cUserControl::DELTA, false, nullptr);
        mSendsChannelNumberRepresenters[row]->setParent(this);

        auto *name = new cTextDisplay(QString(), fonts->mLabelStyle, line);
        name->setObjectName(QStringLiteral("SendsChannelName%1").arg(row));
        name->setFixedSize(ScaledSize(120, 22));
        name->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSendsChannelNames[row] = name;

        layout->addWidget(list);
        layout->addWidget(number);
        layout->addWidget(name);
        // Has to follow the two array assignments above, since the connections are made from the
        // stored list and representer of this row.
        ConnectSendRow(row);
    }
}

// The signals carry only the new value, not the row they come from, so each row gets its own pair
// of slots, picked from two tables by row number.
void cEastSetupOptionsWidget::ConnectSendRow(int row)
{
    using List = void (cEastSetupOptionsWidget::*)(int);
    using Number = void (cEastSetupOptionsWidget::*)(UWORD);
    // The order must be top 1 to 3, then bottom 1 to 3, to match the rows set up in
    // CreateSendsPanel and the fixed row numbers in the slots.
    static const List lists[SEND_ROWS] = {
        &cEastSetupOptionsWidget::SendsTop1ChannelListChanged,    &cEastSetupOptionsWidget::SendsTop2ChannelListChanged,
        &cEastSetupOptionsWidget::SendsTop3ChannelListChanged,    &cEastSetupOptionsWidget::SendsBottom1ChannelListChanged,
        &cEastSetupOptionsWidget::SendsBottom2ChannelListChanged, &cEastSetupOptionsWidget::SendsBottom3ChannelListChanged};
    static const Number numbers[SEND_ROWS] = {&cEastSetupOptionsWidget::SendsTop1ChannelChannelNumberChanged,
                                              &cEastSetupOptionsWidget::SendsTop2ChannelChannelNumberChanged,
                                              &cEastSetupOptionsWidget::SendsTop3ChannelChannelNumberChanged,
                                              &cEastSetupOptionsWidget::SendsBottom1ChannelChannelNumberChanged,
                                              &cEastSetupOptionsWidget::SendsBottom2ChannelChannelNumberChanged,
                                              &cEastSetupOptionsWidget::SendsBottom3ChannelChannelNumberChanged};
    // Checked before either table or member array is indexed; a row out of range is traced and
    // left unconnected.
    if (row < 0 || row >= SEND_ROWS)
    {
        ERR_TRACE("Unhandled case");
        return;
    }
    connect(mSendsChannelLists[row], &cListSelectionWidget::CurrentIndexChanged, this, lists[row]);
    connect(mSendsChannelNumberRepresenters[row], &cUserControlDataRepresenter::SelectedDataChanged, this,
            numbers[row]);
}

// Creates the text fields empty and only lays them out. The bottom half repeats the top one 270
// units lower: the title moves from 10 to 280 and the first parameter from 80 to 350.
void cEastSetupOptionsWidget::CreateFXPanel()
{
    using namespace EastSetupOptionsWidgetDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    mTopFXTitle = Text(QString(), mFXPanel, Scaled(23, 10, 95, 26), left);
    mTopFXTitle->setObjectName(QStringLiteral("TopFXTitle"));
    mTopFXName = Text(QString(), mFXPanel, Scaled(23, 36, 100, 20), left);
    mTopFXName->setObjectName(QStringLiteral("TopFXName"));
    mBottomFXTitle = Text(QString(), mFXPanel, Scaled(23, 280, 95, 26), left);
    mBottomFXName = Text(QString(), mFXPanel, Scaled(23, 306, 100, 20), left);
    const int topRows[ROTARIES] = {80, 145, 210};
    const int bottomRows[ROTARIES] = {350, 415, 480};
    for (int i = 0; i < ROTARIES; ++i)
    {
        // Made without a rect, then sized and moved using the plain scaling factor instead of
        // GetScaledGeometry.
        mTopFXParameterNames[i] = Text(QString(), mFXPanel, QRect(), left);
        mTopFXParameterNames[i]->setFixedSize(ScaledSize(200, 20));
        mTopFXParameterNames[i]->move(int(50 * s), int(topRows[i] * s));
        mBottomFXParameterNames[i] = Text(QString(), mFXPanel, QRect(), left);
        mBottomFXParameterNames[i]->setFixedSize(ScaledSize(200, 20));
        mBottomFXParameterNames[i]->move(int(50 * s), int(bottomRows[i] * s));
    }
}

// Leaves the edited values as they are: nothing is applied or cancelled here, and the form is
// asked to work out its Apply and Cancel state and whether this page's options are dirty.
void cEastSetupOptionsWidget::Back()
{
    DisconnectControls();
    mForm->SetApplyCancelState();
    // Uses the current index, which SetPageIndex may have changed since construction.
    mForm->UpdateOptionsDirty(mPageIndex);
    hide();
}

// Covers the eight number controls: channel, FX unit and the six send rows. Lists and switches are
// not touched. The pointers are used unchecked, which relies on the constructor having built the
// panels.
void cEastSetupOptionsWidget::DisconnectControls()
{
    mChannelNumber->PublicRequestDisconnection();
    mFXUnitWidget->PublicRequestDisconnection();
    for (cValueWidget *number : mSendsChannelNumbers)
        number->PublicRequestDisconnection();
}

/*
 * Shows one insert point of the selected channel as a small tile with a logo, a caption and an
 * in/out switch. Init builds the widgets, links two drivers to the channel selector's bypass and
 * assigned parameters, and then takes on the selected channel. From there, signals from the
 * channel or from a watched FX unit lead to UpdateLogo, which reads the routing afresh and redraws
 * the tile from it. Where the insert return comes from decides the picture: an FX unit, a Kiv6
 * unit or a socket. The send side mainly decides whether the insert counts as complete and whether
 * a second logo is needed.
 */
#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace InsertSummaryWidgetDetail
{
// The context string is the key for translation lookup, so it has to match the one in the
// translation files. Without a match Qt returns the source text.
QString Own(const char *text) { return QCoreApplication::translate("cInsertSummaryWidget", text); }

QString Common(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The source that feeds the channel's insert return, or null when there is no channel, no return
// point or nothing connected to it.
cAudioSendPoint *ReturnSourceOf(const cChannel *channel, cChannel::eInsertPoint point)
{
    const cAudioReceivePoint *back = channel != nullptr ? channel->GetInsertReturnPoint(point) : nullptr;
    return back != nullptr ? back->GetSendPoint() : nullptr;
}

// Looks at the first receive point only, so a send that feeds several places is judged by that
// one.
cAudioReceivePoint *FirstTargetOf(const cAudioSendPoint *send)
{
    return send != nullptr ? send->GetFirstReceivePoint() : nullptr;
}

// A first receive point with target type 0 counts as no target.
bool Targets(const cAudioSendPoint *send)
{
    const cAudioReceivePoint *first = FirstTargetOf(send);
    return first != nullptr && first->GetTargetType() != 0;
}

// The layout that receives the spacer takes ownership of it. A pair of these around a widget
// shares the spare room equally and keeps the widget centred.
QSpacerItem *Expanding(bool vertical)
{
    return vertical ? new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding)
                    : new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace InsertSummaryWidgetDetail

// A vertical stack of logo row, description and switch row, with stretch between them. The logo
// and switch rows are built without a parent and get one when addLayout adopts them.
void Ui_cInsertSummaryWidget::setupUi(QWidget *widget)
{
    using namespace InsertSummaryWidgetDetail;
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("cInsertSummaryWidget"));
    widget->resize(160, 200);
    widget->setWindowTitle(Own("Form"));
    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(widget);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    horizontalLayout->addWidget(mPanel);

    verticalLayout_2 = new QVBoxLayout(mPanel);
    verticalLayout_2->setContentsMargins(9, 41, 9, 9);
    verticalLayout_2->addItem(Expanding(true));
    mLogoLayout = new QHBoxLayout();
    mLogoLayout->setSpacing(0);
    mLogoLayout->addItem(Expanding(false));
    mSendLogo = new cImageWidget(mPanel);
    mSendLogo->setObjectName(QStringLiteral("mSendLogo"));
    mSendLogo->setMinimumSize(56, 45);
    mLogoLayout->addWidget(mSendLogo);
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("mLogo"));
    mLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLogo->setMinimumSize(56, 45);
    mLogoLayout->addWidget(mLogo);
    mLogoLayout->addItem(Expanding(false));
    verticalLayout_2->addLayout(mLogoLayout);
    verticalLayout_2->addItem(Expanding(true));
    mDescription = new cTextDisplay(mPanel);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    mDescription->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mDescription->setMinimumSize(140, 40);
    verticalLayout_2->addWidget(mDescription);
    verticalLayout_2->addItem(Expanding(true));
    mInSwitchLayout = new QHBoxLayout();
    mInSwitchLayout->setSpacing(0);
    mInSwitchLayout->addItem(Expanding(false));
    mInSwitch = new cSwitchWidget(mPanel);
    mInSwitch->setObjectName(QStringLiteral("mInSwitch"));
    mInSwitch->setMinimumSize(55, 30);
    mInSwitchLayout->addWidget(mInSwitch);
    mInSwitchLayout->addItem(Expanding(false));
    verticalLayout_2->addLayout(mInSwitchLayout);

    // The number displays are children of the logos and belong to no layout, so they move with
    // their logo and disappear when it is hidden. At the minimum logo width of 56, a 16 wide box
    // at x 20 is centred, with 20 pixels on either side.
    mSendIOPortNumber = new cTextDisplay(mSendLogo);
    mSendIOPortNumber->setObjectName(QStringLiteral("mSendIOPortNumber"));
    mSendIOPortNumber->setGeometry(20, 20, 16, 16);
    mIOPortNumber = new cTextDisplay(mLogo);
    mIOPortNumber->setObjectName(QStringLiteral("mIOPortNumber"));
    mIOPortNumber->setGeometry(20, 20, 16, 16);
}

cInsertSummaryWidget::cInsertSummaryWidget(QWidget *parent) : QWidget(parent), ui(new Ui_cInsertSummaryWidget) {}

// The drivers go first, while the switch that mInSwitchDriver was built on still exists: child
// widgets are destroyed later, by the QWidget base destructor. Deleting ui frees only the struct
// of pointers.
cInsertSummaryWidget::~cInsertSummaryWidget()
{
    delete mInSwitchDriver;
    delete mAssignedDriver;
    delete ui;
}

// The order matters. The point comes first because the titles, driver names and parameters are
// chosen from it, the drivers must exist before they are linked, and ChannelChanged draws on
// widgets that CreateUI has made.
void cInsertSummaryWidget::Init(cChannel::eInsertPoint point)
{
    mPoint = point;
    CreateUI();
    CreateAssignments();
    ChannelChanged(cUIManagerHolder::Instance()->GetSelectedChannel());
}

void cInsertSummaryWidget::CreateUI()
{
    using namespace InsertSummaryWidgetDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    ui->setupUi(this);
    ui->mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    ui->mPanel->SetFont(fonts->mPanelTitleStyle);
    ui->mDescription->SetFontStyle(fonts->mLabelStyle);
    ui->mDescription->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    for (cTextDisplay *number : {ui->mIOPortNumber, ui->mSendIOPortNumber})
    {
        number->SetFontStyle(fonts->mSmallWhiteTextStyle);
        number->SetAlignment(Qt::AlignCenter);
    }
    // A fixed size has to be scaled by hand. With a factor of 1.5 the width is 82.5, which lround
    // takes to 83, and the height is 45.
    const double factor = cScreenScaling::GetScalingFactor();
    ui->mInSwitch->setFixedSize(int(std::lround(55 * factor)), int(std::lround(30 * factor)));
    SetSwitchStyleAndFonts(ui->mInSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    ui->mInSwitch->SetInverted(true);
    ui->mInSwitch->SetLabelText(Common("Out", "Processing control"), Common("In", "Processing control"));
    const bool b = mPoint == cChannel::INSERT_B;
    ui->mPanel->SetTitle(b ? Own("Insert B") : Own("Insert A"), 40, Qt::Horizontal, Qt::AlignHCenter);
    // Drivers from an earlier call are released before the pointers are overwritten.
    delete mInSwitchDriver;
    delete mAssignedDriver;
    mInSwitchDriver = new cSwitchControlDriverWrapper(ui->mInSwitch, b ? "Inserts In Insert B" : "Inserts In Insert A");
    mAssignedDriver = new cQtSignalSlotSwitchDriver(b ? "Inserts In Insert B Assigned" : "Inserts In Insert A Assigned",
                                                    50, true);
    // Connected before CreateAssignments links the drivers, so a value that arrives on linking
    // already reaches the handlers.
    connect(ui->mInSwitch, &cSwitchWidget::Released, this, &cInsertSummaryWidget::InButtonReleased);
    connect(ui->mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertSummaryWidget::InSwitchStateChanged);
    connect(mAssignedDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertSummaryWidget::AssignedChanged);
    // Leaves only the titled panel visible until a channel has been evaluated.
    HideAll();
}

// Links both drivers to the selector object rather than to a particular channel, which is why
// ChannelChanged does not have to link them again.
void cInsertSummaryWidget::CreateAssignments()
{
    using namespace ChannelSelectorProtocol;
    if (mInSwitchDriver == nullptr || mAssignedDriver == nullptr)
        return;
    // The surface's name prefix is part of the object name, so the string is put together at run
    // time. It stays alive until both Link calls have returned.
    const std::string selector = cSurfaceDiscovery::NamePrefix() + LITE_OBJECT_NAME;
    const bool b = mPoint == cChannel::INSERT_B;
    mInSwitchDriver->Link(selector.c_str(), b ? PARAM_INSERT_B_BYPASS : PARAM_INSERT_A_BYPASS, 0, 1);
    mAssignedDriver->Link(selector.c_str(), b ? PARAM_INSERT_B_ASSIGNED : PARAM_INSERT_A_ASSIGNED, false, true, true);
}

QString cInsertSummaryWidget::GetTitle() const { return ui->mPanel != nullptr ? ui->mPanel->GetTitle() : QString(); }

// Moves the signal connections from the old channel to the new one. Disconnecting first means that
// the old channel no longer refreshes this tile, and that passing the same channel twice does not
// double the connections. Null is accepted and leaves the tile empty.
void cInsertSummaryWidget::ChannelChanged(cChannel *channel)
{
    if (mChannel != nullptr)
    {
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                   &cInsertSummaryWidget::InsertPointsUpdated);
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
    // Must be set before UpdateLogo, which reads the channel from the member.
    mChannel = channel;
    UpdateLogo();
    // A channel without inserts is never connected. The disconnect at the next change then finds
    // nothing to remove, which Qt allows.
    if (channel != nullptr && channel->HasInserts())
    {
        connect(channel, &cChannel::InsertReturnReceivePointUpdated, this,
                &cInsertSummaryWidget::InsertPointsUpdated);
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
}

void cInsertSummaryWidget::InsertPointsUpdated(cChannel *) { UpdateLogo(); }

// The unit passed in is ignored, because UpdateLogo finds it again through the return source and
// reads its new type there.
void cInsertSummaryWidget::FXUnitTypeChanged(cFXUnit *) { UpdateLogo(); }

bool cInsertSummaryWidget::GetAssigned() const { return mAssignedDriver != nullptr && mAssignedDriver->GetValue(); }

// A switch state of 0 means the insert is in, matching the bypass parameter the switch is linked
// to. An unassigned insert is reported as not in, whatever the switch state.
bool cInsertSummaryWidget::GetIn() const
{
    return GetAssigned() && ui->mInSwitch != nullptr && ui->mInSwitch->GetState() == 0;
}

// The null signal and slot arguments remove every connection from the unit to this widget, not
// just the type change.
void cInsertSummaryWidget::DisconnectFXUnit()
{
    if (mWatchedFXUnit != nullptr)
        disconnect(mWatchedFXUnit, nullptr, this, nullptr);
    mWatchedFXUnit = nullptr;
}

// Also stops watching the FX unit, since with no logo on show its type no longer matters. Callers
// that want some widgets visible must show them after this call.
void cInsertSummaryWidget::HideAll()
{
    DisconnectFXUnit();
    for (QWidget *widget : {static_cast<QWidget *>(ui->mLogo), static_cast<QWidget *>(ui->mDescription),
                            static_cast<QWidget *>(ui->mIOPortNumber), static_cast<QWidget *>(ui->mInSwitch),
                            static_cast<QWidget *>(ui->mSendLogo), static_cast<QWidget *>(ui->mSendIOPortNumber)})
        if (widget != nullptr)
            widget->hide();
}

// True only when the send has a target, the return has a source that is not a muted channel and,
// for a stereo channel, the partner's send has a target as well. A true result also guarantees a
// channel and a non-null return source, which UpdateLogo relies on when it uses the source without
// a check.
bool cInsertSummaryWidget::CheckFullAssignment() const
{
    using namespace InsertSummaryWidgetDetail;
    if (mChannel == nullptr)
        return false;
    // Insert B counts only on input channels, while insert A is accepted on any channel that has
    // inserts.
    if (mPoint == cChannel::INSERT_B ? mChannel->GetChannelKind() != cChannel::INPUT_KIND : !mChannel->HasInserts())
        return false;
    if (!Targets(mChannel->GetInsertSendPoint(mPoint)))
        return false;
    if (mChannel->IsStereo())
    {
        const cChannel *partner = mChannel->GetPairedChannel();
        if (partner == nullptr || !Targets(partner->GetInsertSendPoint(mPoint)))
            return false;
    }
    const cAudioSendPoint *source = ReturnSourceOf(mChannel, mPoint);
    return source != nullptr && source->GetSourceType() != SOURCE_MUTED_CHANNEL;
}

// Goes from the send's first target to the socket that owns it, then through the socket's proxy to
// its location. NUMBER_OF_SOCKET_LOCATIONS stands for no location, and the lookups below turn it
// into an empty text or image.
cSocket::eSocketLocation cInsertSummaryWidget::LocationOfTarget(const cAudioSendPoint *send) const
{
    const cAudioReceivePoint *first = InsertSummaryWidgetDetail::FirstTargetOf(send);
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (first == nullptr || proxies == nullptr || first->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    const cSocketProxy *proxy = proxies->GetProxyForSocket(dynamic_cast<const QObject *>(first->GetParent()));
    return proxy != nullptr ? proxy->GetProxyKey().mLocation : cSocket::NUMBER_OF_SOCKET_LOCATIONS;
}

// The counterpart for the return side, where the source itself is owned by the socket and no
// target has to be followed.
cSocket::eSocketLocation cInsertSummaryWidget::LocationOfSource(const cAudioSendPoint *source) const
{
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (source == nullptr || proxies == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    const cSocketProxy *proxy = proxies->GetProxyForSocket(dynamic_cast<const QObject *>(source->GetParent()));
    return proxy != nullptr ? proxy->GetProxyKey().mLocation : cSocket::NUMBER_OF_SOCKET_LOCATIONS;
}

// Redraws the whole tile from the current routing, so it can be called after any change and as
// often as needed. Each path sets the visibility of the widgets it needs and hides the rest,
// because the previous state may have been any of the others.
void cInsertSummaryWidget::UpdateLogo()
{
    using namespace InsertSummaryWidgetDetail;
    if (ui->mPanel == nullptr)
        return;
    if (mChannel == nullptr || !mChannel->HasInserts())
    {
        HideAll();
        return;
    }
    // Only input channels have a second insert here, so on other kinds the letter is dropped and
    // the title is just "Insert".
    if (mPoint == cChannel::INSERT_A)
        ui->mPanel->SetTitle(mChannel->GetChannelKind() == cChannel::INPUT_KIND ? Own("Insert A") : Own("Insert"), 40,
                             Qt::Horizontal, Qt::AlignHCenter);
    // The assigned parameter tells the two incomplete cases apart: when set, part of the routing
    // exists and the switch stays usable; otherwise the tile reads as unassigned and has no
    // switch.
    if (!CheckFullAssignment())
    {
        const bool partly = GetAssigned();
        ui->mDescription->SetText(partly ? Own("Partially\nAssigned!") : Common("Unassigned", "Audio source/destination"));
        // Has to come before the two calls below, which bring back what this hides.
        HideAll();
        ui->mInSwitch->setVisible(partly);
        ui->mDescription->show();
        return;
    }
    cAudioSendPoint *source = ReturnSourceOf(mChannel, mPoint);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    switch (source->GetParentType())
    {
    case AUDIO_POINT_PARENT_FX_UNIT:
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
    {
        if (source->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT)
        {
            auto *unit = dynamic_cast<cFXUnit *>(source->GetParent());
            // Drops the old unit's connection only when the unit has changed. For the same unit it
            // stays, and Qt::UniqueConnection below keeps repeated refreshes from adding another.
            if (unit != mWatchedFXUnit)
                DisconnectFXUnit();
            mWatchedFXUnit = unit;
            auto *images = holder->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
            ui->mLogo->SetImage(images != nullptr && unit != nullptr ? images->GetFXUnitLogo(unit->GetSFXUnitType().mType)
                                                                     : QImage(),
                                cImageWidget::STRETCHED);
            // Unit numbers count from 0 and captions from 1, so number 0 reads "FX Unit 1".
            ui->mDescription->SetText(QStringLiteral("FX Unit %1").arg(unit != nullptr ? unit->GetNumber() + 1 : 0)); // contract-literal: a caption
            if (unit != nullptr)
                connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertSummaryWidget::FXUnitTypeChanged,
                        Qt::UniqueConnection);
        }
        else
        {
            DisconnectFXUnit();
            auto *images = holder->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES);
            ui->mLogo->SetImage(images != nullptr ? images->GetKiv6Logo() : QImage(), cImageWidget::STRETCHED);
            const int unit = source->GetSourceNumber();
            // A stereo channel is captioned with two consecutive units: source number 2 gives
            // "Kiv6: 3/4", and "Kiv6: 3" on a mono channel.
            ui->mDescription->SetText(mChannel->IsStereo() ? QStringLiteral("Kiv6: %1/%2").arg(unit + 1).arg(unit + 2)
                                                           : QStringLiteral("Kiv6: %1").arg(unit + 1));
        }
        ui->mLogo->show();
        ui->mDescription->show();
        ui->mInSwitch->show();
        ui->mIOPortNumber->hide();
        ui->mSendLogo->hide();
        ui->mSendIOPortNumber->hide();
        break;
    }
    case AUDIO_POINT_PARENT_SOCKET:
    {
        DisconnectFXUnit();
        const cSocket::eSocketLocation send = LocationOfTarget(mChannel->GetInsertSendPoint(mPoint));
        const cSocket::eSocketLocation back = LocationOfSource(source);
        const cChannel *partner = mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
        const QString a = GetShortLocationDescription(send);
        const QString b = GetShortLocationDescription(back);
        const QString r = partner != nullptr
                              ? GetShortLocationDescription(LocationOfTarget(partner->GetInsertSendPoint(mPoint)))
                              : QString();
        QString text = a;
        // An exclamation mark flags a mismatch. A send to the surface with a return from the
        // VodAzuv reads "Surface/VodAzuv!". The partner's send is compared only when this
        // channel's own send and return agree.
        if (a != b)
            text = a + QStringLiteral("/") + b + QStringLiteral("!");
        else if (mChannel->IsStereo() && a != r)
            text = a + QStringLiteral("/") + r + QStringLiteral("!");
        ui->mDescription->SetText(text);
        ui->mLogo->SetImage(GetImageForLocation(back, false), cImageWidget::STRETCHED);
        ui->mIOPortNumber->SetText(GetIOPortNumber(back));
        // Compares exact locations, unlike the caption, which compares device names. A send to a
        // local surface socket with a return from surface I/O port A reads "Surface" without a
        // mark, yet shows two logos, the return one numbered 4.
        const bool separate = send != back;
        if (separate)
        {
            ui->mSendLogo->SetImage(GetImageForLocation(send, true), cImageWidget::STRETCHED);
            ui->mSendIOPortNumber->SetText(GetIOPortNumber(send));
        }
        ui->mSendLogo->setVisible(separate);
        ui->mSendIOPortNumber->setVisible(separate);
        ui->mDescription->show();
        ui->mLogo->show();
        ui->mIOPortNumber->show();
        ui->mInSwitch->show();
        break;
    }
    // A return from any other kind of parent has no picture, so the tile is left blank.
    default:
        HideAll();
        break;
    }
}

// Reduces a location to its device, so different connectors on one device give equal texts and
// UpdateLogo sees no mismatch between them.
QString cInsertSummaryWidget::GetShortLocationDescription(cSocket::eSocketLocation location) const
{
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return QStringLiteral("Surface");
    case cSocket::LOC_VODAZUV_LOCAL:
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        return QStringLiteral("VodAzuv");
    default:
        return QString();
    }
}

// The direction changes the picture only for local sockets; the other connectors look the same
// both ways. An unknown location gives a null image.
QImage cInsertSummaryWidget::GetImageForLocation(cSocket::eSocketLocation location, bool output) const
{
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_VODAZUV_LOCAL:
        return QImage(output ? QStringLiteral(":/Out xlr.png") : QStringLiteral(":/In xlr.png"));
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
        return QImage(QStringLiteral(":/RJ.png"));
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        return QImage(QStringLiteral(":/I-O Port.png"));
    default:
        return QImage();
    }
}

// The numbering runs across both devices: 1 to 3 on the VodAzuv, then 4 and 5 on the surface.
// Other locations give an empty string, which leaves the number on the logo blank.
QString cInsertSummaryWidget::GetIOPortNumber(cSocket::eSocketLocation location) const
{
    switch (location)
    {
    case cSocket::LOC_SURFACE_IO_PORT_A:
        return QStringLiteral("4");
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return QStringLiteral("5");
    case cSocket::LOC_VODAZUV_IO_PORT_A:
        return QStringLiteral("1");
    case cSocket::LOC_VODAZUV_IO_PORT_B:
        return QStringLiteral("2");
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        return QStringLiteral("3");
    default:
        return QString();
    }
}

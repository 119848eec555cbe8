/*
 * Shows a popup for associating an external RF device, built around a browser panel that follows a
 * chosen channel source. SetChannelSource points the panel at the source's socket, and Display
 * shows the popup and records the rectangle that counts as inside it. The close button and a press
 * outside that rectangle both release the external controller and end in Close, which emits
 * PopupClosed.
 */
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

cExternalDeviceAssociatePreampPopupForm::cExternalDeviceAssociatePreampPopupForm(const QString &name, QWidget *parent,
                                                                                 const cControlData &controlData)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("ExternalDeviceAssociatePreampPopupForm"));
    SetHelpName(QStringLiteral("ExternalDeviceAssociatePreampPopup"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(780, 552);
    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(0, 0, 780, 552);
    mTitle = new cTextDisplay(tr("Associate External RF Device"),
                              cTouchScreenFontManager::StyleOf(&cTouchScreenFontManager::mPanelTitleStyle), mBackground);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(10, 5, 560, 35);
    mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mClose = new cSwitchWidget(mBackground);
    mClose->setObjectName(QStringLiteral("mButtonClose"));
    SetSwitchStyleAndFonts(mClose, MOMENTARY_RED);
    mClose->SetLabelText(tr("Close"));
    mClose->setGeometry(670, 5, 100, 35);
    connect(mClose, &cSwitchWidget::Released, this, &cExternalDeviceAssociatePreampPopupForm::CloseButtonPressed);
    // Runs before the panel exists, so it covers only the widgets made above; the panel is given
    // scaled geometry of its own below.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 780, 552).size());

    // Kept in a local so that the pointer from constData stays valid throughout the panel's
    // constructor.
    const QByteArray prefix = name.toLatin1();
    mPanel = new cExternalDeviceBrowserPanel(this, *this, this, prefix.constData(), false);
    mPanel->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 45, 770, 502));
    AddChildForm(mPanel);
    // The panel starts without a source, until SetChannelSource names one.
    mPanel->ForceToSocketInfo(NO_AUDIO_SOURCE);
    hide();
}

cExternalDeviceAssociatePreampPopupForm::~cExternalDeviceAssociatePreampPopupForm() = default;

void cExternalDeviceAssociatePreampPopupForm::SetChannelSource(cAudioSendPoint *source)
{
    // A null source leaves the previous one in place, in mSource and in the panel alike.
    if (source == nullptr)
        return;
    mSource = source;
    mPanel->ForceToSocketInfo(sAudioSource{source->GetSourceType(), source->GetSourceNumber(), 0});
}

void cExternalDeviceAssociatePreampPopupForm::Display()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The rectangle is centred on the scaled point (395, 300). At a factor of 1, a popup of 780 by
    // 552 starts at 395 - 390 = 5 and 300 - 276 = 24.
    mPopupRect = QRect(int(395 * s) - width() / 2, int(300 * s) - height() / 2, width(), height());
    mPanel->AboutToShowForm();
    mPanel->show();
    show();
    raise();
    mDisplaying = true;
}

void cExternalDeviceAssociatePreampPopupForm::EndExternalControl()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cExternalDeviceAssociatePreampPopupForm::CloseButtonPressed()
{
    EndExternalControl();
    Close();
}

void cExternalDeviceAssociatePreampPopupForm::Close()
{
    // Read before hide() changes it. isVisible() is also false while a parent is hidden, so
    // mDisplaying remembers that the popup was opened. Closing it again emits nothing, even from a
    // receiver of PopupClosed, because the flag is cleared before the signal.
    const bool shown = mDisplaying || isVisible();
    hide();
    mDisplaying = false;
    if (shown)
        emit PopupClosed();
}

void cExternalDeviceAssociatePreampPopupForm::ExternalCloseRequest(QPoint point)
{
    // The point must be in the same coordinates as mPopupRect; a press inside leaves the popup
    // open.
    if (mPopupRect.contains(point))
        return;
    // The whole popup goes, not only its panel: an empty frame with "Close"
    // would otherwise stay on screen.
    EndExternalControl();
    mPanel->AboutToHideForm();
    Close();
}

/*
 * Builds a small fixed-size panel with a title and a two-state switch, and keeps both in step with
 * one bound unit client. A press lands on the cover, whose signal asks the client for the other
 * compressor type; the switch moves when the client's change signal comes back.
 * SetDynamicsUnitClient joins the two halves, and while no client is bound both slots do nothing.
 */
#include "TouchScreen/Forms/Processing/DynamicsSetupOptionsForm.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace DynamicsSetupOptionsFormDetail
{
constexpr int WIDTH = 150;
constexpr int HEIGHT = 200;
constexpr int SWITCH_WIDTH = 55;
constexpr int SWITCH_HEIGHT = 30;
constexpr int LABEL_SPACING = 2;

// Cuts the fraction off instead of rounding: 55 at a factor of 1.5 is 82.5 and gives 82.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace DynamicsSetupOptionsFormDetail

cDynamicsSetupOptionsForm::cDynamicsSetupOptionsForm(QWidget *parent) : QWidget(parent)
{
    using namespace DynamicsSetupOptionsFormDetail;
    setObjectName(QStringLiteral("DynamicsSetupOptionsForm"));
    setFixedSize(Scaled(WIDTH), Scaled(HEIGHT));
    const sFontStyle &font = cTouchScreenFontManager::Instance()->mLabelStyle;

    mTitle = new cTextDisplay(QString(), font, this);
    mTitle->setObjectName(QStringLiteral("Kiv6OptionsTitle"));
    mTitle->SetAlignment(Qt::AlignCenter);
    mTitle->setGeometry(Scaled(25), Scaled(40), Scaled(100), Scaled(30));

    mSwitchLayout = new cLabeledComponent(this);
    mSwitchLayout->setFixedWidth(Scaled(WIDTH));
    mTypeSwitch = new cSwitchWidget(nullptr);
    mTypeSwitch->setObjectName(QStringLiteral("Kiv6MBCTypeSwitch"));
    mTypeSwitch->setFixedSize(Scaled(SWITCH_WIDTH), Scaled(SWITCH_HEIGHT));
    SetSwitchStyleAndFonts(mTypeSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // Off and on for the two types, whatever images the style brings.
    mTypeSwitch->SetNumberOfStates(2);

    // Presses land on a transparent cover so the switch never toggles by
    // itself: only the unit's answer moves it.
    mPressOverlay = new cColouredWidget(mTypeSwitch, QColor(0, 0, 0, 0));
    mPressOverlay->setObjectName(QStringLiteral("Kiv6MBCTypeSwitchCover"));
    // The cover copies the switch's rectangle once, so the switch must have its fixed size by now;
    // a later resize would leave part of it uncovered.
    mPressOverlay->setGeometry(mTypeSwitch->rect());
    mPressOverlay->SetMouseReportingEnabled(true);

    mSwitchLayout->Init(tr("Enable\nMulti BD 3"), font, mTypeSwitch, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    // Init names the component after its label.
    mSwitchLayout->setObjectName(QStringLiteral("Kiv6MBCTypeSwitchLayout"));
    // The centring below reads the component's width and height, so it has to take its final size
    // first.
    mSwitchLayout->adjustSize();
    mSwitchLayout->move((width() - mSwitchLayout->width()) / 2, (height() - mSwitchLayout->height()) / 2);

    connect(mPressOverlay, &cColouredWidget::Pressed, this, &cDynamicsSetupOptionsForm::Kiv6MBCTypeSwitchPressed);
}

void cDynamicsSetupOptionsForm::SetDynamicsUnitClient(cDynamicsUnitClient *client, bool stereo)
{
    if (client == mClient)
        return;
    if (mClient != nullptr)
        disconnect(mClient, &cDynamicsUnitClient::DynamicsTypeChanged, this,
                   &cDynamicsSetupOptionsForm::DynamicsTypeChanged);
    mClient = client;
    // Unbinding ends here: the title and the switch keep what they last showed.
    if (client == nullptr)
        return;
    // The client signals on the dispatch thread.
    connect(client, &cDynamicsUnitClient::DynamicsTypeChanged, this, &cDynamicsSetupOptionsForm::DynamicsTypeChanged,
            Qt::QueuedConnection);
    // The signal tells of later changes only, so the present type is read once here. Any type
    // other than 0 shows as on.
    mTypeSwitch->SetState(client->GetDynamicsType() != 0 ? 1 : 0);
    // Numbers count from 0 but are shown from 1. In stereo, unit 4 shows as 5/6, while the odd
    // unit 5 shows as 6 alone.
    const int number = client->GetUnitNumber();
    if ((number & 1) != 0 || !stereo)
        mTitle->SetText(QStringLiteral("Kiv6: %1").arg(number + 1));
    else
        mTitle->SetText(QStringLiteral("Kiv6: %1/%2").arg(number + 1).arg(number + 2));
}

void cDynamicsSetupOptionsForm::Kiv6MBCTypeSwitchPressed()
{
    if (mClient == nullptr)
        return;
    // The state shown is the unit's present type, so the request is for the opposite one: three
    // bands from state 0, four bands otherwise.
    mClient->UISetDynamicsType(mTypeSwitch->GetState() == 0 ? DYNAMICS_TYPE_MBC_3_BAND : DYNAMICS_TYPE_MBC_4_BAND);
}

// A queued call can still arrive after the client was changed or unbound, so the type is read from
// the client bound now, if there is one.
void cDynamicsSetupOptionsForm::DynamicsTypeChanged()
{
    if (mClient != nullptr)
        mTypeSwitch->SetState(mClient->GetDynamicsType() != 0 ? 1 : 0);
}

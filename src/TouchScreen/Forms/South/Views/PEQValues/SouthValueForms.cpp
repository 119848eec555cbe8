/*
 * Creates the widget trees of a band panel and of its read-out display, in design pixels that the
 * owners scale afterwards. The panel's form creates a display, whose constructor runs the second
 * form, so one setupUi call builds both levels. The widgets belong to their Qt parents; the forms
 * only keep plain pointers to them.
 */
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueForms.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueDisplay.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValuePanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_cSouthValuePanel::setupUi(QWidget *panel)
{
    const SouthBandForms::sPanelFrame frame = SouthBandForms::SetUpPanelFrame(panel, "cSouthValuePanel");
    mBandTypeSwitch = frame.mBandTypeSwitch;
    mBandTypeSwitch->setMinimumSize(QSize(26, 28));
    mBandTypeSwitch->setStyleSheet(QStringLiteral("background-color:white;"));
    // `*this` is passed as control data, so the display and the widgets it makes later work with
    // the same flags as the panel.
    mValueDisplay = new cSouthValueDisplay(*this, panel);
    mValueDisplay->setObjectName(QStringLiteral("mValueDisplay"));
    frame.mBodyLayout->addWidget(mValueDisplay);
    // Index 0 means the first item of the body layout, so the display takes the spare height only
    // while nothing is added ahead of it.
    frame.mBodyLayout->setStretch(0, 1);
}

void Ui_cSouthValueDisplay::setupUi(QWidget *display)
{
    // A name the owner has set beforehand is kept.
    if (display->objectName().isEmpty())
        display->setObjectName(QStringLiteral("cSouthValueDisplay"));
    display->resize(248, 139);
    display->setWindowTitle(QString());
    horizontalLayout = new QHBoxLayout(display);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mBasePanel = new cStyledPanel(display);
    mBasePanel->setObjectName(QStringLiteral("mBasePanel"));
    mWidthLabel = new cLabeledComponent(mBasePanel);
    mWidthLabel->setObjectName(QStringLiteral("mWidthLabel"));
    // The components are placed by hand, relative to the base panel. The rectangles overlap at
    // their corners: the gain spans x 70 to 160 and the frequency starts at 144. Creation order
    // therefore decides which lies on top, the later one being above.
    mWidthLabel->setGeometry(QRect(10, 10, 80, 61));
    mGainLabel = new cLabeledComponent(mBasePanel);
    mGainLabel->setObjectName(QStringLiteral("mGainLabel"));
    mGainLabel->setGeometry(QRect(70, 60, 91, 61));
    mFreqLabel = new cLabeledComponent(mBasePanel);
    mFreqLabel->setObjectName(QStringLiteral("mFreqLabel"));
    mFreqLabel->setGeometry(QRect(144, 20, 91, 61));
    horizontalLayout->addWidget(mBasePanel);
}

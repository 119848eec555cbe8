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

void Ui_SouthValueView::setupUi(QWidget *view)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("SouthValueView"));
    view->resize(1024, 163);
    view->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("background-color: rgb(255, 7, 65);"));
    mSouthBorderFormLayout = new QVBoxLayout(view);
    mSouthBorderFormLayout->setSpacing(0);
    mSouthBorderFormLayout->setObjectName(QStringLiteral("mSouthBorderFormLayout"));
    mSouthBorderFormLayout->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(view);
    mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    horizontalLayout = new QHBoxLayout(mSouthPanel);
    horizontalLayout->setSpacing(5);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(4, 4, 4, 0);
    cSouthValuePanel **panels[] = {&mPanelLF, &mPanelLM, &mPanelHM, &mPanelHF};
    const char *const names[] = {"mPanelLF", "mPanelLM", "mPanelHM", "mPanelHF"};
    for (int i = 0; i < 4; ++i)
    {
        cSouthValuePanel *panel = new cSouthValuePanel(*this, mSouthPanel);
        panel->setObjectName(QString::fromLatin1(names[i]));
        panel->setStyleSheet(QStringLiteral("background-color: green;"));
        horizontalLayout->addWidget(panel);
        *panels[i] = panel;
    }
    mSouthBorderFormLayout->addWidget(mSouthPanel);
    retranslateUi(view);
}

void Ui_SouthValueView::retranslateUi(QWidget *view)
{
    view->setWindowTitle(QCoreApplication::translate("SouthValueView", "Form"));
}

void Ui_cSouthValuePanel::setupUi(QWidget *panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("cSouthValuePanel"));
    panel->resize(308, 276);
    panel->setWindowTitle(QString());
    panel->setAutoFillBackground(false);
    panel->setStyleSheet(QStringLiteral("background-color: green;"));
    verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    mTitleLayout = new QHBoxLayout();
    mTitleLayout->setSpacing(0);
    mTitleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    mTitleLayout->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch = new cSwitchWidget(panel);
    mBandTypeSwitch->setObjectName(QStringLiteral("mBandTypeSwitch"));
    mBandTypeSwitch->setMinimumSize(QSize(26, 28));
    mBandTypeSwitch->setMaximumSize(QSize(28, 28));
    mBandTypeSwitch->setBaseSize(QSize(28, 28));
    mBandTypeSwitch->setStyleSheet(QStringLiteral("background-color:white;"));
    mTitleLayout->addWidget(mBandTypeSwitch);
    mTitleLayout->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mTitleLayout->setStretch(1, 1);
    verticalLayout->addLayout(mTitleLayout);

    mBodyLayout = new QVBoxLayout();
    mBodyLayout->setObjectName(QStringLiteral("mBodyLayout"));
    // The top margin is left to the layout's default.
    mBodyLayout->setContentsMargins(4, -1, 4, 4);
    mValueDisplay = new cSouthValueDisplay(*this, panel);
    mValueDisplay->setObjectName(QStringLiteral("mValueDisplay"));
    mBodyLayout->addWidget(mValueDisplay);
    mBodyLayout->setStretch(0, 1);
    verticalLayout->addLayout(mBodyLayout);
    verticalLayout->setStretch(1, 1);
}

void Ui_cSouthValueDisplay::setupUi(QWidget *display)
{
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
    mWidthLabel->setGeometry(QRect(10, 10, 80, 61));
    mGainLabel = new cLabeledComponent(mBasePanel);
    mGainLabel->setObjectName(QStringLiteral("mGainLabel"));
    mGainLabel->setGeometry(QRect(70, 60, 91, 61));
    mFreqLabel = new cLabeledComponent(mBasePanel);
    mFreqLabel->setObjectName(QStringLiteral("mFreqLabel"));
    mFreqLabel->setGeometry(QRect(144, 20, 91, 61));
    horizontalLayout->addWidget(mBasePanel);
}

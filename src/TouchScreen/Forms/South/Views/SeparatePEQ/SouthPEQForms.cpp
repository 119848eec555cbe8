#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQForms.h"

#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui
{
void cSouthPEQPanel::setupUi(QWidget *panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("cSouthPEQPanel"));
    panel->resize(308, 276);
    panel->setWindowTitle(QString());
    panel->setAutoFillBackground(false);
    panel->setStyleSheet(QStringLiteral("background-color: green;"));

    verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    mTitleLayout = new QHBoxLayout();
    mTitleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    mTitleLayout->setSpacing(0);
    mTitleLayout->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch = new cSwitchWidget(panel);
    mBandTypeSwitch->setObjectName(QStringLiteral("mBandTypeSwitch"));
    mBandTypeSwitch->setFixedSize(28, 28);
    mTitleLayout->addWidget(mBandTypeSwitch);
    mTitleLayout->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mTitleLayout->setStretch(1, 1);
    mWidthLabel = new cTextDisplay(panel);
    mWidthLabel->setObjectName(QStringLiteral("mWidthLabel"));
    mWidthLabel->setMinimumWidth(30);
    mTitleLayout->addWidget(mWidthLabel);
    mWidthValue = new cCompactValueWidget(int(GetControlFlags()), panel, 0);
    mWidthValue->setObjectName(QStringLiteral("mWidthValue"));
    mWidthValue->setMinimumWidth(20);
    mTitleLayout->addWidget(mWidthValue);
    verticalLayout->addLayout(mTitleLayout);

    mBodyLayout = new QVBoxLayout();
    mBodyLayout->setObjectName(QStringLiteral("mBodyLayout"));
    // The top margin is the style's.
    mBodyLayout->setContentsMargins(4, -1, 4, 4);
    verticalLayout->addLayout(mBodyLayout);
    verticalLayout->setStretch(1, 1);
}

void SouthPEQView::setupUi(QWidget *view)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("SouthPEQView"));
    view->resize(1024, 163);
    view->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("background-color: rgb(255, 7, 65);"));
    view->setWindowTitle(QCoreApplication::translate("SouthPEQView", "Form"));

    mSouthBorderFormLayout = new QVBoxLayout(view);
    mSouthBorderFormLayout->setObjectName(QStringLiteral("mSouthBorderFormLayout"));
    mSouthBorderFormLayout->setSpacing(0);
    mSouthBorderFormLayout->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(view);
    mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    horizontalLayout = new QHBoxLayout(mSouthPanel);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(4, 4, 4, 0);
    ::cSouthPEQPanel **panels[] = {&mPEQPanelLF, &mPEQPanelLM, &mPEQPanelHM, &mPEQPanelHF};
    const char *const names[] = {"mPEQPanelLF", "mPEQPanelLM", "mPEQPanelHM", "mPEQPanelHF"};
    for (int band = 0; band < 4; ++band)
    {
        auto *panel = new ::cSouthPEQPanel(*this, mSouthPanel);
        panel->setObjectName(QLatin1String(names[band]));
        horizontalLayout->addWidget(panel);
        *panels[band] = panel;
    }
    mSouthBorderFormLayout->addWidget(mSouthPanel);
}
} // namespace Ui

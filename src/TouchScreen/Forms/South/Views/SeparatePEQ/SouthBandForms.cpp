#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthBandForms.h"

#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace SouthBandForms
{
sViewFrame SetUpViewFrame(QWidget *view, const char *name)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QLatin1String(name));
    view->resize(1024, 163);
    view->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("background-color: rgb(255, 7, 65);"));
    view->setWindowTitle(QCoreApplication::translate(name, "Form"));

    sViewFrame frame;
    frame.mBorderLayout = new QVBoxLayout(view);
    frame.mBorderLayout->setObjectName(QStringLiteral("mSouthBorderFormLayout"));
    frame.mBorderLayout->setSpacing(0);
    frame.mBorderLayout->setContentsMargins(0, 0, 0, 0);
    frame.mSouthPanel = new cStyledPanel(view);
    frame.mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    frame.mRowLayout = new QHBoxLayout(frame.mSouthPanel);
    frame.mRowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frame.mRowLayout->setSpacing(5);
    frame.mRowLayout->setContentsMargins(4, 4, 4, 0);
    frame.mBorderLayout->addWidget(frame.mSouthPanel);
    return frame;
}

void AddBandPanel(const sViewFrame &frame, QWidget *panel, const char *prefix, int band)
{
    namespace V = SouthGraphViewsProtocol;
    panel->setObjectName(QLatin1String(prefix) + QLatin1String(V::BAND_NAMES[band % V::NUMBER_OF_BANDS]));
    frame.mRowLayout->addWidget(panel);
}

sPanelFrame SetUpPanelFrame(QWidget *panel, const char *name)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QLatin1String(name));
    panel->resize(308, 276);
    panel->setWindowTitle(QString());
    panel->setAutoFillBackground(false);
    panel->setStyleSheet(QStringLiteral("background-color: green;"));

    sPanelFrame frame;
    frame.mLayout = new QVBoxLayout(panel);
    frame.mLayout->setObjectName(QStringLiteral("verticalLayout"));
    frame.mLayout->setSpacing(0);
    frame.mLayout->setContentsMargins(0, 0, 0, 0);

    frame.mTitleLayout = new QHBoxLayout();
    frame.mTitleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    frame.mTitleLayout->setSpacing(0);
    frame.mTitleLayout->setContentsMargins(4, 2, 4, 2);
    frame.mBandTypeSwitch = new cSwitchWidget(panel);
    frame.mBandTypeSwitch->setObjectName(QStringLiteral("mBandTypeSwitch"));
    frame.mBandTypeSwitch->setFixedSize(28, 28);
    frame.mTitleLayout->addWidget(frame.mBandTypeSwitch);
    frame.mTitleLayout->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frame.mTitleLayout->setStretch(1, 1);
    frame.mLayout->addLayout(frame.mTitleLayout);

    frame.mBodyLayout = new QVBoxLayout();
    frame.mBodyLayout->setObjectName(QStringLiteral("mBodyLayout"));
    // The top margin is the style's.
    frame.mBodyLayout->setContentsMargins(4, -1, 4, 4);
    frame.mLayout->addLayout(frame.mBodyLayout);
    frame.mLayout->setStretch(1, 1);
    return frame;
}
} // namespace SouthBandForms

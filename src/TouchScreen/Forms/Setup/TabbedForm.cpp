#include "TouchScreen/Forms/Setup/TabbedForm.h"

#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_cTabbedForm::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cTabbedForm"));
    form->resize(800, 598);
    form->setAutoFillBackground(false);
    form->setStyleSheet(QStringLiteral("color: rgb(208,208,208);\nbackground-color: transparent;"));

    mTabWidget = new cTabWidget(form);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    mTabWidget->setGeometry(QRect(10, 48, 770, 542));

    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(QRect(0, 0, 801, 42));
    horizontalLayout_2 = new QHBoxLayout(layoutWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    mTitleToolbar = new cTitleToolbar(layoutWidget);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTitleToolbar->setMinimumSize(QSize(115, 36));
    mTitleToolbar->setMaximumSize(QSize(115, QWIDGETSIZE_MAX));
    // The toolbar paints its own artwork: its style sheet is not applied.
    verticalLayout_3->addWidget(mTitleToolbar);
    verticalSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer);
    horizontalLayout_2->addLayout(verticalLayout_3);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(-1, 1, -1, -1);
    mMetaTabWidget = new cMetaTabWidget(layoutWidget);
    mMetaTabWidget->setObjectName(QStringLiteral("mMetaTabWidget"));
    mMetaTabWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    mMetaTabWidget->setMinimumSize(QSize(0, 36));
    mMetaTabWidget->setBaseSize(QSize(0, 0));
    mMetaTabWidget->setStyleSheet(QStringLiteral("background-color:darkred;"));
    verticalLayout_2->addWidget(mMetaTabWidget);
    verticalSpacer_2 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer_2);
    horizontalLayout_2->addLayout(verticalLayout_2);

    horizontalSpacer = new QSpacerItem(40, 40, QSizePolicy::Preferred, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    horizontalLayout_2->setStretch(1, 1);

    QMetaObject::connectSlotsByName(form);
}

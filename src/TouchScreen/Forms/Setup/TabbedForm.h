// The frame the setup screens share: a title box at the top left, the row
// of main tabs beside it and, below, the page tab widget whose bar and pane
// the screen sets up itself. Builds and places widgets only: no tabs,
// titles or connections. Sizes are design sizes; the screen scales them.
#pragma once

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class cMetaTabWidget;
class cTabWidget;
class cTitleToolbar;

class Ui_cTabbedForm
{
public:
    cTabWidget *mTabWidget = nullptr;
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    cTitleToolbar *mTitleToolbar = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    cMetaTabWidget *mMetaTabWidget = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;

    // GUI thread. The widgets, layouts and spacers belong to `form`.
    void setupUi(QWidget *form);
};

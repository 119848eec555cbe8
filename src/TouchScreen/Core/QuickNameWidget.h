// The grid of 15 quick-name cells with a "Store" button that sits under
// the name keyboard. Touching a cell offers its name to the keyboard and
// selects the cell; "Store" asks for the keyboard's text to be saved into
// the selected cell through the quick name client. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include <QList>
#include <QString>
#include <QWidget>

class cStyledPanel;
class cSwitchWidget;
class QGridLayout;

class cQuickNameWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ROWS = 2;
    static constexpr int COLUMNS = 8;
    static constexpr int CELL_WIDTH = 80;
    static constexpr int CELL_HEIGHT = 35;

    cQuickNameWidget(eQuickNameType type, QWidget *parent);
    ~cQuickNameWidget() override;

    void SetQuickNameType(eQuickNameType type);
    eQuickNameType GetQuickNameType() const { return mType; }
    void UpdateCellNames();
    const QList<cSwitchWidget *> &GetCells() const { return mCells; }
    cSwitchWidget *GetStoreButton() const { return mStore; }
    // -1 while no cell is selected.
    int GetSelectedCell() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void QuickNameSelected(QString Name);
    void RequestNewQuickName();

public slots:
    void QuickNamesChanged(eQuickNameType Type);
    void QuickNameEditSetText(QString Text);
    void CellReleased(QWidget *Cell);

private slots:
    void StoreButtonPressed();

private:
    void PopulateGridLayout();
    static cQuickNameManagerClient *Client();

    eQuickNameType mType;
    QList<cSwitchWidget *> mCells;
    cSwitchWidget *mSelected = nullptr;
    cStyledPanel *mPanel = nullptr;
    QGridLayout *mGrid = nullptr;
    cSwitchWidget *mStore = nullptr;
};

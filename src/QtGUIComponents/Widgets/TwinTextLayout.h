// A layout of exactly two text displays, a value and its units, placed side
// by side on one baseline by cUIUtility::LayoutTwinTextDisplays. It owns
// the two layout items, not the displays (their parent widget does).
#pragma once

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QLayout>

class cTextDisplay;

class cTwinTextLayout : public QLayout
{
    Q_OBJECT
public:
    // GUI thread, all of it. Margin 0, centred.
    explicit cTwinTextLayout(QWidget *parent = nullptr);
    ~cTwinTextLayout() override;

    // Replaces (and deletes) the items of displays set before.
    void SetTextDisplays(cTextDisplay *value, cTextDisplay *units, cUIUtility::eAlignment alignment);
    cUIUtility::eAlignment GetAlignment() const { return mAlignment; }

    // Only the two displays belong here: other items are ignored (and
    // deleted, as the layout was handed them).
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private slots:
    void FontSizeAdjusterChanged();

private:
    void DeleteItems();

    cTextDisplay *mValue = nullptr;
    cTextDisplay *mUnits = nullptr;
    QLayoutItem *mValueItem = nullptr; // owned
    QLayoutItem *mUnitsItem = nullptr; // owned
    cUIUtility::eAlignment mAlignment = cUIUtility::ALIGN_CENTRE;
};

// One slot row of the device manager page: "3)  FOH  -  NR5-A", the slot
// number from 1, the name or address the slot is assigned to and, when it
// differs, the name the connected unit reports; on the right the icon of
// the connection state (none for a free slot) and the warning icon while
// the slot reports an error.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/IconListItem.h"

#include <QString>

struct sIPStatus;

class cIPCtlrManagerSlotListboxItem : public cIconListItem
{
    Q_OBJECT
public:
    cIPCtlrManagerSlotListboxItem(UBYTE slot, QObject *parent);

    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;

    // Copies the four fields and asks for a repaint.
    void SetStatus(const sIPStatus &status);
    // State 0, no error, no names.
    void Clear();

    UBYTE GetSlot() const { return mSlot; }
    SLONG GetState() const { return mState; }
    bool GetError() const { return mError; }
    const QString &GetTargetName() const { return mTargetName; }
    const QString &GetUnitName() const { return mUnitName; }
    // The factory icon the state draws; empty for none.
    QString StateIcon() const;

private:
    UBYTE mSlot;
    SLONG mState = 0;
    bool mError = false;
    QString mTargetName;
    QString mUnitName;
};

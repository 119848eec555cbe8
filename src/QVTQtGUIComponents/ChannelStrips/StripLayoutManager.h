// Rows of strips: strips are appended to the current row and a full row
// moves on to the next. Spacers count as strips of their row. A layout that
// accepts no drops holds only spacers and strips bound to a channel.
#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class cChannelStripWidget;

class cStripLayoutManager : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. A row limit of 0 means no limit.
    cStripLayoutManager(bool editable, unsigned char stripsPerRow, unsigned char maxRows, bool fixedSlots,
                        bool acceptsDrops, bool showTargets, bool dragSource, QWidget *parent);
    ~cStripLayoutManager() override;

    // Takes the strip (or deletes it, see above).
    void AddStrip(cChannelStripWidget *strip);
    void InsertStrip(cChannelStripWidget *strip, unsigned char row, unsigned char position);
    // False, traced, at the row limit.
    bool AddNextRow();
    // Deletes every strip and row, leaving one empty row.
    void Clear();

    int RowCount() const { return mRows.size(); }
    const QList<cChannelStripWidget *> &StripsOfRow(int row) const;

private:
    struct sRow
    {
        QHBoxLayout *mLayout = nullptr;
        QList<cChannelStripWidget *> mStrips;
    };
    bool Refuses(cChannelStripWidget *strip) const;
    void Place(cChannelStripWidget *strip, int row, int position);

    unsigned char mStripsPerRow;
    unsigned char mMaxRows;
    bool mAcceptsDrops;
    QVBoxLayout *mBox;
    QList<sRow> mRows;
};

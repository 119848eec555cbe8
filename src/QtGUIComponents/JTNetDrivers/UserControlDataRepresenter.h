// A driver wrapper for controls that step through a set of data (socket
// numbers, presets, named choices) rather than a scale: each entry has a
// data word and a text; the control and its net object carry a controller
// word made from the entry's index. It converts between data, indices and
// controller words, limits the selectable range, and announces the selected
// datum and its text. GUI thread.
#pragma once

#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include <QString>
#include <QVector>

struct sRepresentedData;
class cTextDisplay;

class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT
public:
    // The data set is not owned and must outlive the representer (or be
    // replaced first). Without a display the control's own one is used.
    cUserControlDataRepresenter(cUserControl *control, const char *name, const sRepresentedData *data,
                                cExternalControllerManagerBase *manager,
                                cUserControl::eContinuousControllerType type, bool fineSteps, cTextDisplay *display);

    void ConnectTextDisplay(cTextDisplay *display);

    QString GetText() const;
    int GetIndex() const;
    UWORD GetSelectedData() const;
    QString GetTextForDataIndex(UWORD word) const;
    // The controller word of a datum (index 0 when it is not in the set).
    UWORD GetValue(UWORD datum) const;
    // The type's full range for the set, not the current limits.
    UWORD GetMin() const;
    UWORD GetMax() const;
    UWORD GetLowerLimit() const { return mLowerLimit; }
    UWORD GetUpperLimit() const { return mUpperLimit; }
    bool IsDataRepresentedWithinBounds(UWORD datum) const;
    bool DoesRangeMatch(UWORD lower, UWORD upper) const;

    // These post the range and value to the control's own net object.
    void SetSelectedData(UWORD datum);
    void SetSelectedDataNoEmit(UWORD datum);
    void SetSelectedDataToMin();
    void SetSelectedDataToMax();
    void SetDataSet(const sRepresentedData *data);
    void SetDataSet(const sRepresentedData *data, UWORD datum);
    void SetDataSetNoEmit(const sRepresentedData *data, UWORD datum);
    void SetDataSetSameIndex(const sRepresentedData *data);
    void SetDataSetWithMinAndMaxNoEmit(const sRepresentedData *data, UWORD minDatum, UWORD maxDatum, UWORD datum);
    void SetDataSetWithMinAndSizeNoEmit(const sRepresentedData *data, UWORD minDatum, UWORD size, UWORD datum);
    void SetMinimumDataAndValue(UWORD datum);
    void SetMinMaxDataAndValue(UWORD minDatum, UWORD maxDatum, UWORD datum);
    void SetRangeAndValue(UWORD lower, UWORD upper, UWORD value);

signals:
    void SelectedDataChanged(UWORD SelectedData);
    void TextChanged(QString Text);

protected slots:
    void ValueChanged() override;

private:
    // Posts the range and word and keeps the word as the selection until
    // the net object reports it back.
    void Post(UWORD lower, UWORD upper, UWORD word);
    // Emits the selected datum and its text.
    void Announce();
    int Count() const;
    UWORD WordOfIndex(int index) const;
    int IndexOfWord(UWORD word) const;
    // The index a controller word selects, within the limits and the set.
    int IndexForWord(UWORD word) const;
    int IndexOfDatum(UWORD datum) const;
    UWORD CurrentWord() const;
    QString TextOfIndex(int index) const;
    UWORD LimitToLimits(UWORD word) const;
    void SetFullRange();
    // Limits from two data, the upper never below the lower.
    void SetLimitsFromData(UWORD minDatum, UWORD maxDatum);

    const sRepresentedData *mData;
    // The words posted whose report has not come back yet, oldest first.
    QVector<UWORD> mPostedWords;
    UWORD mLowerLimit = 0;
    UWORD mUpperLimit = 0;
    bool mFineSteps;
};

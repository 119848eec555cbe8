// The library popup of one processing library type (a PEQ, an analyser's
// settings, ...) over its form: opened and closed by the form's buttons or
// by the surface's Libraries switch. The form decides which of its library
// popups follow the switch: a popup that ignores the switch stays as it is,
// and one whose switch action is disabled does nothing on it either.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/LibraryKey.h"

#include <QWidget>

#include <string>

class cFormBase;
class cStyledPanel;

class cLibraryForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UBYTE NO_INDEX = 255;
    static constexpr int WIDTH = 500;
    static constexpr int HEIGHT = 300;

    // `objectName` and `index` name the library object (for example the
    // analyser "PEQ " and its number); empty and 255 when the type alone
    // names it. Hidden until opened.
    cLibraryForm(cFormBase *form, eLibraryType type, const std::string &objectName, UBYTE index);

    void Open();
    void Close();
    bool IsOpen() const { return mOpen; }
    // Whether opening and closing slide the popup; it appears at once
    // while off.
    void SetAnimate(bool animate) { mAnimate = animate; }
    bool IsAnimated() const { return mAnimate; }
    void IgnoreLibrarySwitch(bool ignore) { mIgnoreLibrarySwitch = ignore; }
    void DisableLibrarySwitchAction(bool disable) { mLibrarySwitchActionDisabled = disable; }
    bool IsIgnoringLibrarySwitch() const { return mIgnoreLibrarySwitch; }
    bool IsLibrarySwitchActionDisabled() const { return mLibrarySwitchActionDisabled; }
    eLibraryType GetLibraryType() const { return mType; }
    const std::string &GetLibraryObjectName() const { return mLibraryObjectName; }
    UBYTE GetLibraryIndex() const { return mIndex; }

signals:
    void Opened();
    void Closed();
    // Opened (true) or closed (false), after Opened or Closed.
    void IsOpenHasChanged(bool open);

public slots:
    // The Libraries switch on (open) or off (close), unless this popup
    // ignores the switch or its switch action is disabled.
    void LibrarySwitchStatusChanged(bool Status);

private:
    cFormBase *mForm;
    eLibraryType mType;
    std::string mLibraryObjectName;
    UBYTE mIndex;
    bool mOpen = false;
    bool mAnimate = true;
    bool mIgnoreLibrarySwitch = false;
    bool mLibrarySwitchActionDisabled = false;
    cStyledPanel *mPanel = nullptr;
};

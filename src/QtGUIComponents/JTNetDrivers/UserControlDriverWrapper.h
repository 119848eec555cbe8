// The one object through which a form binds a touch control to a
// continuous parameter: create the control, create the wrapper with a value
// format, a net-object name, the parameter's range and the form's external
// controller manager, then Link it to the parameter. The wrapper picks the
// driver by the control's continuous-controller type, owns it, and deletes
// it (under the dispatch lock) when the control announces its deletion.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cJTCCFormat;
class cJTCCValueInterpreterQObject;
class cNetObject;
class cNonLinearLookup;
class cNonLinearContCntrDriver;

class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    // The common form: type LINEAR and the form's manager (may be null).
    cUserControlDriverWrapper(const cJTCCFormat *format, cUserControl *control, const char *name, UWORD minimum,
                              UWORD maximum, bool levelType, cExternalControllerManagerBase *manager,
                              cUserControl::eContinuousControllerType type = cUserControl::LINEAR);
    // A NON_LINEAR control over a table.
    cUserControlDriverWrapper(const cJTCCFormat *format, cUserControl *control, const char *name,
                              const cNonLinearLookup *table, cExternalControllerManagerBase *manager);
    ~cUserControlDriverWrapper() override;

    // The named parameter drives this control's value (and, bidirectional,
    // the control drives it); sync, so its current value arrives at once.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char *destinationName, UWORD destinationParameter, UBYTE remove, bool bidirectional);
    // Refused with a trace for NON_LINEAR.
    void LinkRange(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void ReverseLinkRange(const char *destinationName, UWORD destinationParameter, UBYTE remove);

    // Any thread: queued to the control's own net object; refused for NON_LINEAR.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);
    // GUI thread, for a form that keeps the value itself: under the dispatch
    // lock, the value set at once, as a post is when handled (refused for
    // NON_LINEAR), and the value the control's net object holds now. A
    // value interpreter's change signal is queued: one that comes late
    // carries a value since replaced, which this read never gives.
    void SetContinuousControllerValue(UWORD value);
    UWORD GetControllerValue() const;

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    cNetObject *GetAudioObject() const;
    cJTCCValueInterpreterQObject *GetValueInterpreter() const { return mValueInterpreter; }
    cUserControl::eContinuousControllerType GetType() const { return mType; }

signals:
    void ValueChangedSignal();

protected:
    // For derived wrappers that choose their range before the driver is made.
    cUserControlDriverWrapper(cUserControl *control, cUserControl::eContinuousControllerType type);
    void Init(const cJTCCFormat *format, cUserControl *control, const char *name, UWORD minimum, UWORD maximum,
              bool levelType, const cNonLinearLookup *table, cExternalControllerManagerBase *manager);
    cContinuousControllerDriver *GetLinearDriver() const { return mLinearDriver; }
    cNonLinearContCntrDriver *GetNonLinearDriver() const { return mNonLinearDriver; }

protected slots:
    virtual void ValueChanged();

private slots:
    void UserControlAboutToBeDeleted();

private:
    void DeleteDriver();

    cUserControl::eContinuousControllerType mType;
    cContinuousControllerDriver *mLinearDriver = nullptr;
    cNonLinearContCntrDriver *mNonLinearDriver = nullptr;
    cJTCCValueInterpreterQObject *mValueInterpreter = nullptr;
};

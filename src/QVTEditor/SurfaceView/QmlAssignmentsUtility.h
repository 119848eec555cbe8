// Joins the editor's QML surface view to the surface's own objects. For
// every kind of control a name method (qml...Name) gives the name the
// control's driver registers under, and a link method (create...Link)
// names the surface object the control stands for and asks for the links
// between the two. Requests asked for before the application has built its
// user interface are held, in order, until ProcessDelayedAssignments();
// later ones go to the system builder at once.
// Driver names carry plain decimal numbers, surface names two-digit ones
// after the surface discovery object's name prefix.
// GUI thread only: QML, the surface back end and the application call it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTEditor/SurfaceView/QmlPanelKeyTable.h"
#include "QVTEditor/SurfaceView/QmlSectionLinkTable.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QJSEngine;
class QQmlEngine;

class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT
public:
    static cQmlAssignmentsUtility *GetInstance();

    // Held requests; holding is on from program start.
    static bool mDelayingCreateAssignments;
    static std::vector<sParameterLinkingCommand> mDelayedAssignments;

    // Holding goes off, then the held requests go to the builder in order.
    static void ProcessDelayedAssignments();
    // Holding on again.
    static void ResetDelayedAssignments();
    static void CreateDelayedAssignment(const char *sourceName, UWORD sourceParameter, const char *destinationName,
                                        UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync);

    // Link functions: names as given, the surface's prefix added here.
    void CreateSurfaceLink(const char *surfaceName, UWORD surfaceParameter, const char *driverName,
                           UWORD driverParameter) const;
    void CreateSurfaceSwitchLink(const char *surfaceName, const char *driverName) const;
    void CreateSurfaceSwitchManagerLink(UWORD parameter, const char *driverName) const;
    void CreateSurfaceLEDLink(const char *surfaceName, const char *driverName) const;
    // Range (0x1002, one-way) first, then value (0x1000, both ways).
    void CreateSurfaceContinuousControllerLink(const char *surfaceName, const char *driverName) const;
    void CreateSurfaceMeterLink(const char *surfaceName, const char *driverName, UWORD parameter) const;
    // A key goes from the driver to the bank switcher both ways, unsynced;
    // anything else from the bank switcher to the driver, synced.
    void CreateSurfaceBankSwitcherLink(int bankNumber, UWORD bankSwitcherParameter, const char *driverName,
                                       UWORD driverParameter, bool isSwitch) const;
    void CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD bankSwitcherParameter, const char *driverName,
                                             bool isSwitch) const;
    void CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD bankSwitcherParameter, const char *driverName) const;
    void CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD bankSwitcherParameter, const char *driverName) const;

    // The surface discovery object's prefix ("" for the local surface).
    static std::string SurfaceNamePrefix();

    // ---- strips, by strip number from 1
    Q_INVOKABLE QString qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGRMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPadSwitchName(int StripNumber) const;
    // Rotary types 1 to 7, the children of a strip's rotary.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const;

    // ---- strips, by bank number (1 left, 2 middle, 3 right) and index from 0
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelTop1TextName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelTop1TextLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const;

    // ---- layer keys, layers 1 to 6
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;

    // ---- soft keys, from 1
    Q_INVOKABLE QString qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const;

    // ---- keys of the back end
    Q_INVOKABLE QString qmlControlSurfaceSpillActiveSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSpillActiveSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceRotaryFunctionIndexSwitchName() const;
    Q_INVOKABLE void createControlSurfaceRotaryFunctionIndexSwitchLink() const;

    // ---- panel keys: a name and a link method a kind of QmlPanelKeyTable.h,
    // for example qmlControlSurfaceMetersLEDName(PostFix) and
    // createControlSurfaceMetersLEDLink(PostFix), qmlControlSurfacePAFLLedName()
    // and createControlSurfacePAFLLedLink()
#define KV_DECLARE_PANEL_KEY_SUFFIXED(Kind)                                                                            \
    Q_INVOKABLE QString qmlControlSurface##Kind##Name(const QString &PostFix = QString()) const;                       \
    Q_INVOKABLE void createControlSurface##Kind##Link(const QString &PostFix = QString()) const;
#define KV_DECLARE_PANEL_KEY_PLAIN(Kind)                                                                               \
    Q_INVOKABLE QString qmlControlSurface##Kind##Name() const;                                                         \
    Q_INVOKABLE void createControlSurface##Kind##Link() const;
#define KV_DECLARE_PANEL_KEY(Kind, Shape, Driver, Surface, Link, Parameter) KV_DECLARE_PANEL_KEY_##Shape(Kind)
    KV_QML_PANEL_KEYS(KV_DECLARE_PANEL_KEY)
#undef KV_DECLARE_PANEL_KEY
#undef KV_DECLARE_PANEL_KEY_PLAIN
#undef KV_DECLARE_PANEL_KEY_SUFFIXED

    // ---- the processing and settings sections and a few more keys, rows of
    // QmlSectionLinkTable.h: for example qmlControlSurfacePEQLMWidthRotaryName(),
    // qmlControlSurfaceViewSwitchName(SwitchNumber),
    // qmlControlSurfaceProcessingSoftUpperRotaryName(RotaryNumber) with
    // createControlSurfaceProcessingSoftUpper1RotaryLink() to ...3...
#define KV_DECLARE_SECTION_LINK(Kind, Driver, Surface, LinkKind)                                                       \
    Q_INVOKABLE QString qmlControl##Kind##Name() const;                                                                \
    Q_INVOKABLE void createControl##Kind##Link() const;
    KV_QML_SECTION_LINKS(KV_DECLARE_SECTION_LINK)
#undef KV_DECLARE_SECTION_LINK
#define KV_DECLARE_NUMBERED_SECTION_LINK(Kind, Argument, Driver, Surface, LinkKind)                                    \
    Q_INVOKABLE QString qmlControl##Kind##Name(int Argument) const;                                                    \
    Q_INVOKABLE void createControl##Kind##Link(int Argument) const;
    KV_QML_NUMBERED_SECTION_LINKS(KV_DECLARE_NUMBERED_SECTION_LINK)
#undef KV_DECLARE_NUMBERED_SECTION_LINK
#define KV_DECLARE_SOFT_ROTARY_NAME(Kind, Driver) Q_INVOKABLE QString qmlControl##Kind##Name(int RotaryNumber) const;
    KV_QML_SOFT_ROTARY_NAMES(KV_DECLARE_SOFT_ROTARY_NAME)
#undef KV_DECLARE_SOFT_ROTARY_NAME
#define KV_DECLARE_SOFT_ROTARY_LINK(Kind, NameKind, Number, Surface, LinkKind)                                         \
    Q_INVOKABLE void createControl##Kind##Link() const;
    KV_QML_SOFT_ROTARY_NUMBERED_LINKS(KV_DECLARE_SOFT_ROTARY_LINK)
#undef KV_DECLARE_SOFT_ROTARY_LINK

    // The talkback latching setting, the one pair named otherwise.
    Q_INVOKABLE QString qmlTalkbackSettingsLatchingName() const;
    Q_INVOKABLE void createTalkbackSettingsLatchingLink() const;

    // Takes the rack's talk link to the surface talk key down and makes it
    // again, so the key hears the current state. Never held. The argument
    // does not change what is done.
    Q_INVOKABLE void relinkSurfaceTalkbackSwitch(bool Latching) const;

private:
    cQmlAssignmentsUtility();

    // Traced when the name cannot belong to a net object; the request is
    // still made.
    void CheckNameLength(const char *name) const;
    // The driver's name of panel key `key` (its row in the table) with the
    // suffix, and its links.
    QString PanelKeyName(int key, const QString &postFix) const;
    void CreatePanelKeyLink(int key, const QString &postFix) const;
    // The links of one section control: its kind of link between the
    // surface object and the driver.
    void CreateSectionLink(int link, const char *surfaceName, const QString &driverName) const;
    void CreateStripTextLink(int bankNumber, UWORD firstParameter, int stripIndex, const QString &driverName) const;
};

// The provider of the QML singleton "QmlAssignmentsUtility".
QObject *GetQmlAssignmentUtility(QQmlEngine *engine, QJSEngine *scriptEngine);

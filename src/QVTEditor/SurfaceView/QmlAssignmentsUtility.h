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

    // ---- panel keys; a suffix ("", " Left", " Right") goes on the driver's
    // name only, so one surface key can stand in several places at once
    Q_INVOKABLE QString qmlControlSurfaceMetersSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceMetersSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupVodazuvSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupVodazuvSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilitySwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilitySwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceMetersLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceMetersLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupVodazuvLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupVodazuvLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilityLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilityLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingLEDName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingLEDLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceLibrariesSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceLibrariesSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceListenSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceListenSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsViewSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsViewSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsHelpSwitchName(const QString &PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsHelpSwitchLink(const QString &PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceCopySwitchName() const;
    Q_INVOKABLE void createControlSurfaceCopySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePasteSwitchName() const;
    Q_INVOKABLE void createControlSurfacePasteSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceResetSwitchName() const;
    Q_INVOKABLE void createControlSurfaceResetSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceStoreSwitchName() const;
    Q_INVOKABLE void createControlSurfaceStoreSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceUpdateSwitchName() const;
    Q_INVOKABLE void createControlSurfaceUpdateSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreviousSwitchName() const;
    Q_INVOKABLE void createControlSurfacePreviousSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNextSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNextSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGoSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGoSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceAutoLedName() const;
    Q_INVOKABLE void createControlSurfaceAutoLedLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLClearSwitchName() const;
    Q_INVOKABLE void createControlSurfacePAFLClearSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLLedName() const;
    Q_INVOKABLE void createControlSurfacePAFLLedLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainLeftMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainLeftMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainRightMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainRightMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainMonoMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainMonoMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkAssignLevelSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkAssignLevelSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkActiveLedName() const;
    Q_INVOKABLE void createControlSurfaceTalkActiveLedLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHomeSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHomeSwitchLink() const;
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
    void CreateStripTextLink(int bankNumber, UWORD firstParameter, int stripIndex, const QString &driverName) const;
};

// The provider of the QML singleton "QmlAssignmentsUtility".
QObject *GetQmlAssignmentUtility(QQmlEngine *engine, QJSEngine *scriptEngine);

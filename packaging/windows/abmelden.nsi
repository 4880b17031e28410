; uninstall.exe of Brevanto File-Editor, which the Apps entry and package managers call, with
; /S for their QuietUninstallString:
; makensis -DVERSION=1.1 -DAUSGABE=<uninstall.exe> -DICONS=<packaging/windows> abmelden.nsi
; The uninstaller NSIS writes copies itself away and returns 0 before its copy finds a running
; editor and refuses with 2, so nobody would learn of the refusal. This one is no uninstaller
; and copies nothing: it asks first, exits 2 while an editor runs, and only then starts
; uninstall-core.exe beside it, the uninstaller proper, with its own arguments, and returns
; that one's status.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUKT "Brevanto File-Editor"

Name "${PRODUKT} ${VERSION}"
OutFile "${AUSGABE}"
Icon "${ICONS}/brevanto-editor.ico"
BrandingText "${PRODUKT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUKT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUKT} Uninstall"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

; Its question in German where Windows speaks German, as the setup's; English elsewhere.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
!include "${ICONS}/laufend.nsh"
!insertmacro LaeuftNicht ""

; Everything happens before a window would be shown.
Function .onInit
  Call LaeuftNicht
  ${GetParameters} $0
  ClearErrors
  ExecWait '"$EXEDIR\uninstall-core.exe" $0' $1
  ${If} ${Errors}
    SetErrorLevel 1
  ${Else}
    SetErrorLevel $1
  ${EndIf}
  Quit
FunctionEnd

Section
SectionEnd

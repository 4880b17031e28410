; The installer of Brevanto File-Editor: for the current user, no administrator rights.
; makensis -DVERSION=1.1 -DINHALT=<folder with the stripped exe and the texts>
;          -DAUSGABE=<setup .exe> -DICONS=<packaging/windows>
;          -DABMELDER=<uninstall.exe made from abmelden.nsi> brevanto-editor.nsi
; The associations go under HKCU\Software\Classes; .trk, .rpl and .sim open by double-click,
; .sav, which other programs use too, gets only an "Open with" entry. Uninstalling removes what
; the installer added and leaves the settings (HKCU\Software\Brevanto-Editor) and the backups.
; Neither replaces nor removes a running editor's files: they ask the player to close it, and
; run silently they exit with status 2 and change nothing.
; uninstall.exe, which the Apps entry and package managers call, is a small program of its own
; (abmelden.nsi): an NSIS uninstaller copies itself away and returns before the copy learns that
; an editor runs, so the one called checks first and then hands over to uninstall-core.exe.
Unicode true
; A 64-bit installer for a 64-bit program; it also runs where only 64-bit Wine is installed.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; Sharp at every scale, not stretched by Windows.
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUKT "Brevanto File-Editor"
!define PROGRAMM "brevanto-editor.exe"
!define ABMELDUNG "Software\Microsoft\Windows\CurrentVersion\Uninstall\BrevantoEditor"
!define KLASSEN "Software\Classes"

Name "${PRODUKT} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUKT}"
InstallDirRegKey HKCU "${ABMELDUNG}" "InstallLocation"
BrandingText "${PRODUKT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUKT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUKT} Setup"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICONS}/brevanto-editor.ico"
!define MUI_UNICON "${ICONS}/brevanto-editor.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMM}"
!insertmacro MUI_PAGE_LICENSE "${INHALT}/LICENSE-GPL-3.0.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one for a system in neither language; the setup speaks German where
; Windows does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
LangString TYP_TRK ${LANG_ENGLISH} "Brevanto track records"
LangString TYP_TRK ${LANG_GERMAN} "Brevanto-Streckenrekorde"
LangString TYP_RPL ${LANG_ENGLISH} "Brevanto replay"
LangString TYP_RPL ${LANG_GERMAN} "Brevanto-Replay"
LangString TYP_SIM ${LANG_ENGLISH} "Brevanto driving properties"
LangString TYP_SIM ${LANG_GERMAN} "Brevanto-Fahreigenschaften"
LangString TYP_SAV ${LANG_ENGLISH} "Brevanto player profile"
LangString TYP_SAV ${LANG_GERMAN} "Brevanto-Spielerprofil"

!include "${ICONS}/laufend.nsh"
!insertmacro LaeuftNicht ""
!insertmacro LaeuftNicht "un."

Function .onInit
  Call LaeuftNicht
FunctionEnd

Function un.onInit
  Call un.LaeuftNicht
FunctionEnd

; A file type that opens by double-click: the extension names our class, which has its own
; description and the document icon (the program's second icon).
!macro Dateityp ENDUNG BESCHREIBUNG
  WriteRegStr HKCU "${KLASSEN}\.${ENDUNG}" "" "BrevantoEditor.${ENDUNG}"
  WriteRegStr HKCU "${KLASSEN}\.${ENDUNG}\OpenWithProgids" "BrevantoEditor.${ENDUNG}" ""
  !insertmacro Klasse ${ENDUNG} "${BESCHREIBUNG}"
!macroend

!macro Klasse ENDUNG BESCHREIBUNG
  WriteRegStr HKCU "${KLASSEN}\BrevantoEditor.${ENDUNG}" "" "${BESCHREIBUNG}"
  WriteRegStr HKCU "${KLASSEN}\BrevantoEditor.${ENDUNG}\DefaultIcon" "" "$INSTDIR\${PROGRAMM},1"
  WriteRegStr HKCU "${KLASSEN}\BrevantoEditor.${ENDUNG}\shell\open\command" "" '"$INSTDIR\${PROGRAMM}" "%1"'
!macroend

; Only where the extension still names our class: another program may have taken it since.
!macro DateitypEntfernen ENDUNG
  ReadRegStr $0 HKCU "${KLASSEN}\.${ENDUNG}" ""
  StrCmp $0 "BrevantoEditor.${ENDUNG}" 0 +2
    DeleteRegValue HKCU "${KLASSEN}\.${ENDUNG}" ""
  DeleteRegValue HKCU "${KLASSEN}\.${ENDUNG}\OpenWithProgids" "BrevantoEditor.${ENDUNG}"
  DeleteRegKey /ifempty HKCU "${KLASSEN}\.${ENDUNG}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${KLASSEN}\.${ENDUNG}"
  DeleteRegKey HKCU "${KLASSEN}\BrevantoEditor.${ENDUNG}"
!macroend

Section "Brevanto File-Editor"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${INHALT}/${PROGRAMM}"
  File "${INHALT}/brevanto-editor.com"
  File "${INHALT}/README.txt"
  File "${INHALT}/Qt-LGPL-NOTICE.txt"
  File "${INHALT}/LICENSE-GPL-3.0.txt"
  File "${INHALT}/LICENSE-LGPL-3.0.txt"
  File "${INHALT}/THIRD-PARTY-NOTICES.txt"
  File "/oname=uninstall.exe" "${ABMELDER}"
  WriteUninstaller "$INSTDIR\uninstall-core.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUKT}.lnk" "$INSTDIR\${PROGRAMM}" "" "$INSTDIR\${PROGRAMM}" 0

  !insertmacro Dateityp trk "$(TYP_TRK)"
  !insertmacro Dateityp rpl "$(TYP_RPL)"
  !insertmacro Dateityp sim "$(TYP_SIM)"
  WriteRegStr HKCU "${KLASSEN}\.sav\OpenWithProgids" "BrevantoEditor.sav" ""
  !insertmacro Klasse sav "$(TYP_SAV)"
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}" "FriendlyAppName" "${PRODUKT}"
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}\shell\open\command" "" '"$INSTDIR\${PROGRAMM}" "%1"'
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}\SupportedTypes" ".trk" ""
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}\SupportedTypes" ".rpl" ""
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}\SupportedTypes" ".sav" ""
  WriteRegStr HKCU "${KLASSEN}\Applications\${PROGRAMM}\SupportedTypes" ".sim" ""

  WriteRegStr HKCU "${ABMELDUNG}" "DisplayName" "${PRODUKT}"
  WriteRegStr HKCU "${ABMELDUNG}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${ABMELDUNG}" "Publisher" "Brevanto File-Editor developers"
  WriteRegStr HKCU "${ABMELDUNG}" "DisplayIcon" "$INSTDIR\${PROGRAMM},0"
  WriteRegStr HKCU "${ABMELDUNG}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${ABMELDUNG}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${ABMELDUNG}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; Apps & features shows the size: the installed files, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${ABMELDUNG}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${ABMELDUNG}" "NoModify" 1
  WriteRegDWORD HKCU "${ABMELDUNG}" "NoRepair" 1
  ; Explorer shows the new icons and descriptions without a new login.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUKT}.lnk"
  !insertmacro DateitypEntfernen trk
  !insertmacro DateitypEntfernen rpl
  !insertmacro DateitypEntfernen sim
  !insertmacro DateitypEntfernen sav
  DeleteRegKey HKCU "${KLASSEN}\Applications\${PROGRAMM}"
  DeleteRegKey HKCU "${ABMELDUNG}"
  Delete "$INSTDIR\${PROGRAMM}"
  Delete "$INSTDIR\brevanto-editor.com"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Qt-LGPL-NOTICE.txt"
  Delete "$INSTDIR\LICENSE-GPL-3.0.txt"
  Delete "$INSTDIR\LICENSE-LGPL-3.0.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\uninstall-core.exe"
  ; uninstall.exe ends as soon as it has handed over, which may be a moment after this copy
  ; of ours started.
  StrCpy $1 0
  ${Do}
    ClearErrors
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 >= 50
      ${Break}
    ${EndIf}
    Sleep 100
  ${Loop}
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

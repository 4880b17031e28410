; Shared by the installer, the uninstaller and uninstall.exe (abmelden.nsi): whether an editor
; runs. Needs LogicLib.nsh, PRODUKT and the languages English and German loaded.

; The name of the mutex every run of the editor holds (Plattform::LaufName).
!define LAUF "BrevantoFileEditorRunning"

LangString LAEUFT ${LANG_ENGLISH} "${PRODUKT} is running. Close it, then choose Retry."
LangString LAEUFT ${LANG_GERMAN} "${PRODUKT} läuft. Schließen Sie ihn und wählen Sie dann Wiederholen."

; Waits until no editor runs: the player closes it and retries, or cancels. Silent, or on
; Cancel, the program ends with status 2 before anything has changed.
!macro LaeuftNicht PRAEFIX
  Function ${PRAEFIX}LaeuftNicht
    pruefen:
      ; SYNCHRONIZE is all it takes to see the mutex.
      System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${LAUF}") p .r0'
      ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
          "$(LAEUFT)" /SD IDCANCEL IDRETRY pruefen
        SetErrorLevel 2
        Abort
      ${EndIf}
  FunctionEnd
!macroend

; Per-user installer of Korvel Velan Aluminium Management.
; Defines from build-installer.sh: APP_EXE, APP_ICON, VERSION, OUTFILE.
; Installs without administrator rights into the user's programs folder,
; makes Start Menu and Desktop shortcuts and registers an uninstaller.
; The shop's data lives in the browser-profile folder below LOCALAPPDATA and
; is never touched by installing, upgrading or uninstalling.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all

!define PRODUCT "Korvel Velan Aluminium Management"
!define PUBLISHER "Tamwick"
!define EXE_NAME "VelanAluminium.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TamwickVelanAluminiumManager"
!define DATA_DIR "$LOCALAPPDATA\Tamwick\VelanAluminiumManager\BrowserProfile"
; A silent run waits this many seconds for a running copy to close.
!define SILENT_WAIT_SECONDS 120

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
BrandingText "${PUBLISHER}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!include "MUI2.nsh"

!define MUI_ICON "${APP_ICON}"
!define MUI_UNICON "${APP_ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "This installs ${PRODUCT} ${VERSION} for you, without administrator rights.$\r$\n$\r$\nIt adds shortcuts on the Desktop and in the Start Menu; the app opens in a window of its own.$\r$\n$\r$\nIf an earlier version is open, Setup asks you to close it first. The shop's data is kept.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE_NAME}"
!define MUI_FINISHPAGE_RUN_TEXT "Open ${PRODUCT} now"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} will be removed from this computer. The shop's data is not removed: it stays in ${DATA_DIR}."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${PRODUCT} was removed"
!define MUI_FINISHPAGE_TEXT "The program and its shortcuts are gone. The shop's data was kept in ${DATA_DIR}; installing again brings it back."
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "English"

; Deletes the program file, which Windows refuses while the app runs.
; Interactively the user is asked to close the app (Retry) or to give up
; (Cancel); a silent run retries every second for a bounded time.
; Gives up by aborting the install or uninstall, leaving everything as it was.
!macro REMOVE_PROGRAM_FILE
  StrCpy $0 0
  retry:
    ClearErrors
    Delete "$INSTDIR\${EXE_NAME}"
    IfErrors 0 done
    IfSilent 0 ask
      IntOp $0 $0 + 1
      IntCmp $0 ${SILENT_WAIT_SECONDS} give_up 0 give_up
      Sleep 1000
      Goto retry
  ask:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is running.$\r$\n$\r$\nClose its window, then press Retry. The shop's data is safe either way." \
      IDRETRY retry
  give_up:
    Abort "${PRODUCT} is still running; nothing was changed."
  done:
!macroend

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro REMOVE_PROGRAM_FILE
  File "/oname=${EXE_NAME}" "${APP_EXE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE_NAME}" "" "$INSTDIR\${EXE_NAME}" 0
  CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${EXE_NAME}" "" "$INSTDIR\${EXE_NAME}" 0

  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${EXE_NAME},0"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1
  SectionGetSize 0 $1
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro REMOVE_PROGRAM_FILE
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINST_KEY}"
  DetailPrint "The shop's data was kept in ${DATA_DIR}."
SectionEnd

; The Windows setup program: both executables per machine, a Start-menu shortcut and an uninstaller.
; Built by makensis from CMake (packaging/windows/setup.cmake), which passes every value below with /D,
; the version taken from app/versionvalues.h. Read as UTF-8 (-INPUTCHARSET UTF8).
;   VERSION     file version, four numbers        PUBLISHER   the version block's company name
;   COPYRIGHT   the version block's copyright
;   WINDOW_EXE  blockcalc.exe to install           REPORT_EXE  blockcalc-report.exe to install
;   ICON        the program's icon                 OUTFILE     the setup program to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; File would store each file's modification time, which is the time of the build: the same sources would
; give a different setup program each time. The installed files get the time of installing instead.
SetDateSave off
RequestExecutionLevel admin
ManifestDPIAware true

!define APP_NAME "Калькулятор пенобетонных блоков"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\blockcalc"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"

Name "${APP_NAME}"
Caption "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\blockcalc"
BrandingText "blockcalc ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "${APP_NAME}: установка"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The finish page's box starts the calculator through the desktop's running shell, which starts it as the
; user at the desktop, without the administrator rights this program runs with (Exec would pass them on).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsDesktopUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  ; One installation for every user of the machine, so the shortcut goes to the common Start menu.
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function RunAsDesktopUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\blockcalc.exe"'
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "blockcalc"
  SetOutPath "$INSTDIR"
  File "/oname=blockcalc.exe" "${WINDOW_EXE}"
  File "/oname=blockcalc-report.exe" "${REPORT_EXE}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\blockcalc.exe" "" "$INSTDIR\blockcalc.exe" 0
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$\"$INSTDIR\blockcalc.exe$\",0"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
  ; What the folder holds once everything is written, uninstaller included, in KB as the list expects.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; Names, not wildcards: files a user put into the folder stay, and so does the folder then.
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\blockcalc.exe"
  Delete "$INSTDIR\blockcalc-report.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd

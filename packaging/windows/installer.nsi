; The per-user installer of Tallowmere Poker, made by scripts/windows.sh:
;   makensis -DSTAGE=folder -DICON=file.ico -DVERSION=1.0.0 -DARCH=x86_64 -DOUTFILE=setup.exe installer.nsi
; No administrator rights: the programs go under the user's own
; %LOCALAPPDATA%\Programs, the shortcut into the user's Start menu and the
; Apps and Features entry under HKCU. The uninstaller removes the programs,
; the shortcut and the entry, and leaves the saved games (Documents) and the
; preferences (%APPDATA%) alone. Neither changes anything while the game
; runs: each asks the user to close it (Retry, Cancel), and a silent one
; ends with an error instead.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define PRODUCT "Tallowmere Poker"
; The game's running-copy marker: a session mutex and its window's class.
!define GAME_CLASS "Tallowmere Poker v1.0"
!define GAME_MUTEX "Local\${GAME_CLASS}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TallowmerePoker"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "Tallowmere Poker maintainers"
VIAddVersionKey "LegalCopyright" "Copyright (C) Tallowmere Poker maintainers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; $0 is 1 while the game runs: its mutex or its window is there.
!macro GameRunning
  StrCpy $0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${GAME_MUTEX}") p .r1'
  ${If} $1 P<> 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${EndIf}
  FindWindow $1 "${GAME_CLASS}"
  ${If} $1 <> 0
    StrCpy $0 1
  ${EndIf}
!macroend

; Asks the user to close the running game until it is closed; Cancel, and
; a silent run, end here with nothing changed (exit code 2).
!macro WaitForGameClosed WHAT
  ${Do}
    !insertmacro GameRunning
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is running.$\r$\n$\r$\nClose the game, then choose Retry to ${WHAT}, or Cancel to leave everything as it is." \
      /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
!macroend

Function .onInit
  !if "${ARCH}" == "x86_64"
    ${IfNot} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP \
        "This is the 64-bit setup of ${PRODUCT}, and this Windows is 32-bit.$\r$\n$\r$\nPlease use the 32-bit setup (the file ending in win32-setup.exe)." \
        /SD IDOK
      Abort
    ${EndIf}
  !endif
  !insertmacro WaitForGameClosed "install"
FunctionEnd

Function un.onInit
  !insertmacro WaitForGameClosed "uninstall"
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "${STAGE}\tallowmere-poker.exe"
  File "${STAGE}\tallowmere-advisor.exe"
  File "${STAGE}\Dustmoor_se.HLP"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the game in a folder of the user's own, where a new
  ; game's Untitled.dmr goes: the shortcut takes the output path as its
  ; working directory.
  CreateDirectory "$DOCUMENTS\${PRODUCT}"
  SetOutPath "$DOCUMENTS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tallowmere-poker.exe" "" \
                 "$INSTDIR\tallowmere-poker.exe" 0 SW_SHOWNORMAL "" \
                 "Play Jacks or Better video poker"
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tallowmere Poker maintainers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tallowmere-poker.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\tallowmere-poker.exe"
  Delete "$INSTDIR\tallowmere-advisor.exe"
  Delete "$INSTDIR\Dustmoor_se.HLP"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

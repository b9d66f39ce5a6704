; Per-user installer: no administrator rights, everything under the user's
; own folders and HKCU. One installer per architecture.
; makensis -DARCH=win64|win32 -DBUILDDIR=<dir with tavorin.exe> -DOUTFILE=<setup.exe> tavorin.nsi

Unicode true
!include "x64.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Tavorin"
!define VERSION "2.1"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavorin"
!define WINDOWCLASS "TavorinMainWindow"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
SetCompressor /SOLID lzma
Icon "${BUILDDIR}\icons\program.ico"
UninstallIcon "${BUILDDIR}\icons\program.ico"
VIProductVersion "2.1.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Tavorin developers, MIT licence"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; A running copy holds its exe open: ask it to close first (closing removes
; its tray icon and writes nothing).
!macro CloseRunning
  FindWindow $0 "${WINDOWCLASS}"
  ${If} $0 <> 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=3000
    Sleep 500
  ${EndIf}
!macroend

Function .onInit
  !if "${ARCH}" == "win64"
    ${IfNot} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "This is the 64-bit Tavorin. Please use the 32-bit installer on this computer." /SD IDOK
      Abort
    ${EndIf}
  !endif
FunctionEnd

Section "Tavorin"
  !insertmacro CloseRunning
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${BUILDDIR}\tavorin.exe"
  File "${BUILDDIR}\tavorin.htm"
  File /oname=LICENSE.txt "..\LICENSE"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The launch-at-logon switch copies exactly this shortcut into StartUp.
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\tavorin.exe" "" "$INSTDIR\tavorin.exe" 0

  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "The Tavorin developers"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\tavorin.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" 1024
SectionEnd

Section "Uninstall"
  !insertmacro CloseRunning
  SetShellVarContext current
  Delete "$INSTDIR\tavorin.exe"
  Delete "$INSTDIR\tavorin.htm"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  ; The copy the launch-at-logon switch made.
  Delete "$SMSTARTUP\${PRODUCT}.lnk"
  Delete "$PROFILE\Start Menu\Programs\StartUp\${PRODUCT}.LNK"
  DeleteRegKey HKCU "${UNINSTKEY}"
  ; A silent uninstall keeps the settings, as does answering Yes.
  MessageBox MB_YESNO|MB_ICONQUESTION "Keep your Tavorin settings for a later installation?" /SD IDYES IDYES keep
    DeleteRegKey HKCU "Software\${PRODUCT}"
  keep:
SectionEnd

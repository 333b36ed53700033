; The Windows setup program: finds FS9, installs Redazo into its Redazo folder, lets the
; pilot's account keep sets there, makes sets 1 and 2 of fs9.cfg when they are missing,
; and adds shortcuts (Redazo's, and one for each set there, which switches straight to it)
; and an entry in "Programs and Features" with an uninstaller.
;
; Built by makensis (cmake/WindowsSetup.cmake) with these defines:
;   VERSION       the project's version, 1.1
;   VERSION_QUAD  the same as four numbers for the version resource, 1.1.0.0
;   FILES         the folder of the files it installs: redazo.exe, redazo-cli.exe,
;                 README.txt, DejaVuSans-Bold.LICENSE.txt
;   ICON          the programs' icon
;   OUTFILE       the setup program to write
;
; The folder the pilot chooses ($INSTDIR) is FS9's own, the one with fs9.exe; everything
; goes into its subfolder Redazo ($ProgramFolder). Silent use: /S, with /D=<FS9 folder>
; in place of the folder that FS9's setup recorded in the registry. A silent setup that
; finds no FS9 folder with fs9.exe installs nothing and ends with exit code 2.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
AllowRootDirInstall true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

Name "Redazo ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "Redazo ${VERSION}"
; Proposed in .onInit from FS9's registry value; empty (asked for) when there is none.
InstallDir ""
ShowInstDetails show
ShowUninstDetails show

!define SIMULATOR_KEY "SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0"
!define UNINSTALL_KEY "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Redazo"
!define USERS_SID "*S-1-5-32-545"
!define ADMINISTRATORS_SID "*S-1-5-32-544"
!define SYSTEM_SID "*S-1-5-18"
!define EXIT_NO_SIMULATOR_FOLDER 2

Var ProgramFolder   ; <FS9>\Redazo
Var SettingsFile    ; the installing user's fs9.cfg
Var SetNumber       ; the set a text is about
Var SaveExit        ; what redazo-cli.exe save ended with
Var SavedSets       ; how many sets the setup made
Var SetsText        ; the last page's words about the sets
Var FinishText      ; the last page's text
Var PreviousFolder  ; the Redazo folder of the setup before this one; empty for none

;--------------------------------
; Pages

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_HEADER_TEXT "$(FolderTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(FolderSubtitle)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(FolderText)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(FolderLabel)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckSimulatorFolder
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_COMPONENTSPAGE_TEXT_TOP "$(ComponentsText)"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS

!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "$FinishText"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallText)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the pages speak it wherever the system's language is not Russian.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

!include /CHARSET=UTF8 "RedazoTexts.nsh"

;--------------------------------
; Version resource

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Redazo"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Vaziv"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Redazo ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "OriginalFilename" "Redazo-${VERSION}-setup.exe"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Vaziv"

;--------------------------------
; The FS9 folder

; $0: a path as FS9's setup recorded it (the folder, or fs9.exe in it) -> the folder,
; without a trailing backslash.
Function FolderOfSimulator
  Push $1
  StrCpy $1 $0 8 -8
  ${If} $1 == "\fs9.exe"
    StrCpy $0 $0 -8
  ${EndIf}
  ${DoUntil} $0 == ""
    StrCpy $1 $0 1 -1
    ${If} $1 != "\"
    ${OrIf} $0 == "\"
      ${Break}
    ${EndIf}
    StrCpy $0 $0 -1
  ${Loop}
  ; A drive's root keeps its backslash: "D:" alone would mean that drive's current folder.
  StrCpy $1 $0 1 -1
  ${If} $1 == ":"
    StrCpy $0 "$0\"
  ${EndIf}
  Pop $1
FunctionEnd

; $0: FS9's folder from the registry, read in the 32-bit view first (FS9's own setup is a
; 32-bit program), then in the 64-bit one; empty when neither has it.
Function RecordedSimulatorFolder
  SetRegView 32
  ReadRegStr $0 HKLM "${SIMULATOR_KEY}" "EXE Path"
  ${If} $0 == ""
    SetRegView 64
    ReadRegStr $0 HKLM "${SIMULATOR_KEY}" "EXE Path"
  ${EndIf}
  SetRegView default
  ${If} $0 != ""
    Call FolderOfSimulator
  ${EndIf}
FunctionEnd

Function .onInit
  ; /D=<folder> sets $INSTDIR before this runs; it takes the place of the registry's.
  ${If} $INSTDIR == ""
    Call RecordedSimulatorFolder
    StrCpy $INSTDIR $0
  ${Else}
    StrCpy $0 $INSTDIR
    Call FolderOfSimulator
    StrCpy $INSTDIR $0
  ${EndIf}
  ; A silent setup cannot ask: without a folder that holds fs9.exe it installs nothing.
  ${If} ${Silent}
    ${If} $INSTDIR == ""
    ${OrIfNot} ${FileExists} "$INSTDIR\fs9.exe"
      SetErrorLevel ${EXIT_NO_SIMULATOR_FOLDER}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

; Leaving the folder page: a folder without fs9.exe is most likely not FS9's; the pilot
; may install there all the same, or choose again (No, the default).
Function CheckSimulatorFolder
  StrCpy $0 $INSTDIR
  Call FolderOfSimulator
  StrCpy $INSTDIR $0
  ${IfNot} ${FileExists} "$INSTDIR\fs9.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(NoSimulatorText)" /SD IDNO IDYES keep
    Abort
    keep:
  ${EndIf}
FunctionEnd

;--------------------------------
; Installing

; Runs icacls with the arguments given; a file system without access lists (FAT) makes it
; fail, which leaves nothing to protect: the setup goes on.
!macro Icacls arguments
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" ${arguments}'
  Pop $0
  ${If} $0 != 0
    DetailPrint "$(IcaclsFailedText) $0"
  ${EndIf}
!macroend

; The programs and the uninstaller: read and execute for Users and nothing more, with
; no rights inherited from the folder, where Users may change files.
!macro KeepFromUsers file
  !insertmacro Icacls '"$ProgramFolder\${file}" /inheritance:r /grant:r ${SYSTEM_SID}:F ${ADMINISTRATORS_SID}:F ${USERS_SID}:RX'
!macroend

Section "!$(ProgramsSection)" ProgramsSection
  SectionIn RO
  ; Read before this setup writes its own.
  ReadRegStr $PreviousFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ; $INSTDIR ends with a backslash only as a drive's root.
  StrCpy $0 $INSTDIR 1 -1
  ${If} $0 == "\"
    StrCpy $ProgramFolder "$INSTDIRRedazo"
  ${Else}
    StrCpy $ProgramFolder "$INSTDIR\Redazo"
  ${EndIf}
  SetOutPath $ProgramFolder
  ; Only our own files: sets (N.cfg) and their pictures (N.bmp) stay as they are.
  File "${FILES}\redazo.exe"
  File "${FILES}\redazo-cli.exe"
  File "${FILES}\README.txt"
  File "${FILES}\DejaVuSans-Bold.LICENSE.txt"
  WriteUninstaller "$ProgramFolder\uninstall.exe"

  ; Sets are saved from the window without administrator rights: Users may create,
  ; change and delete files in the folder, and the files in it inherit that.
  !insertmacro Icacls '"$ProgramFolder" /grant ${USERS_SID}:(OI)(CI)M'
  !insertmacro KeepFromUsers redazo.exe
  !insertmacro KeepFromUsers redazo-cli.exe
  !insertmacro KeepFromUsers uninstall.exe

  ; For every user of the computer, as the programs are.
  SetShellVarContext all
  CreateDirectory "$SMPROGRAMS\Redazo"
  ; The working folder of a shortcut is the output folder.
  CreateShortcut "$SMPROGRAMS\Redazo\Redazo.lnk" "$ProgramFolder\redazo.exe" "" \
                 "$ProgramFolder\redazo.exe" 0
  CreateShortcut "$SMPROGRAMS\Redazo\README.lnk" "$ProgramFolder\README.txt"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Redazo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Vaziv"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$ProgramFolder"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$ProgramFolder\redazo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$ProgramFolder\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$ProgramFolder\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${ProgramsSection} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(DesktopSection)" DesktopSection
  SetShellVarContext all
  SetOutPath $ProgramFolder
  CreateShortcut "$DESKTOP\Redazo.lnk" "$ProgramFolder\redazo.exe" "" \
                 "$ProgramFolder\redazo.exe" 0
SectionEnd

; The shortcuts of the sets: each starts redazo.exe with the set's number, which switches to
; it and starts FS9 without showing the window. They are named as the window names its
; buttons (RedazoTexts.nsh), in Russian whatever the system's language, and every name
; holds SET_SHORTCUT_WORDS, by which they are found to be taken away: a set saved later
; has its shortcut from a setup run again, so their names are not known beforehand.
!define SET_SHORTCUT_PATTERN "*${SET_SHORTCUT_WORDS}*.lnk"

!macro SetShortcutFunctions prefix
; $0: the name of the shortcut of set $SetNumber, without ".lnk".
Function ${prefix}SetShortcutName
  ${If} $SetNumber == 1
    StrCpy $0 "${PRIMARY_SET_SHORTCUT}"
  ${ElseIf} $SetNumber == 2
    StrCpy $0 "${SECONDARY_SET_SHORTCUT}"
  ${Else}
    StrCpy $0 "${FURTHER_SET_SHORTCUT} $SetNumber"
  ${EndIf}
FunctionEnd

; Takes away every set shortcut in the folder on the top of the stack.
Function ${prefix}RemoveSetShortcuts
  Exch $R0
  Push $R1
  Push $R2
  FindFirst $R1 $R2 "$R0\${SET_SHORTCUT_PATTERN}"
  ${DoWhile} $R2 != ""
    Delete "$R0\$R2"
    FindNext $R1 $R2
  ${Loop}
  FindClose $R1
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Takes away the desktop's shortcuts of sets 1 and 2, the only ones a setup puts there (by
; their names: the desktop holds the pilot's own shortcuts too).
Function ${prefix}RemoveDesktopSetShortcuts
  Push $SetNumber
  ${For} $SetNumber 1 2
    Call ${prefix}SetShortcutName
    Delete "$DESKTOP\$0.lnk"
  ${Next}
  Pop $SetNumber
FunctionEnd
!macroend
!insertmacro SetShortcutFunctions ""
!insertmacro SetShortcutFunctions "un."

; Makes the shortcut of set $SetNumber in FOLDER, working in the Redazo folder, with
; Redazo's icon.
!macro SetShortcut folder
  Call SetShortcutName
  SetOutPath $ProgramFolder
  CreateShortcut "${folder}\$0.lnk" "$ProgramFolder\redazo.exe" "$SetNumber" \
                 "$ProgramFolder\redazo.exe" 0
!macroend

; Saves the controls of fs9.cfg as set $SetNumber when that set is missing, and adds what
; became of it to $SetsText.
Function SaveMissingSet
  ${If} ${FileExists} "$ProgramFolder\$SetNumber.cfg"
    Return
  ${EndIf}
  nsExec::ExecToLog '"$ProgramFolder\redazo-cli.exe" save $SetNumber'
  Pop $SaveExit
  ${If} $SaveExit == 0
  ${AndIf} ${FileExists} "$ProgramFolder\$SetNumber.cfg"
    IntOp $SavedSets $SavedSets + 1
    StrCpy $SetsText "$SetsText$(SetSavedText)$\r$\n"
  ${Else}
    StrCpy $SetsText "$SetsText$(SetNotSavedText)$\r$\n"
    ; The list of what the setup did keeps redazo-cli's reason on show.
    SetAutoClose false
  ${EndIf}
FunctionEnd

; The sets, after the folder's rights, so that the sets made here are the pilot's to change.
Section "-Sets"
  ; The installing user's own settings file: elevated under another account, that one's.
  SetShellVarContext current
  StrCpy $SettingsFile "$APPDATA\Microsoft\FS9\fs9.cfg"
  SetShellVarContext all
  StrCpy $SetsText ""
  ${If} ${FileExists} "$ProgramFolder\1.cfg"
  ${AndIf} ${FileExists} "$ProgramFolder\2.cfg"
    StrCpy $SetsText "$(SetsKeptText)$\r$\n"
  ${ElseIfNot} ${FileExists} $SettingsFile
    StrCpy $SetsText "$(NoSettingsText)$\r$\n"
  ${Else}
    StrCpy $SavedSets 0
    StrCpy $SetNumber 1
    Call SaveMissingSet
    StrCpy $SetNumber 2
    Call SaveMissingSet
    ; Both made of the same controls: the same until the pilot saves another set 2.
    ${If} $SavedSets == 2
      StrCpy $SetsText "$(BothSetsSavedText)$\r$\n"
    ${EndIf}
  ${EndIf}
  StrCpy $FinishText "$(InstalledText)$\r$\n$\r$\n$SetsText$\r$\n$(SetShortcutsText)$\r$\n$\r$\n$(SplashText)"
SectionEnd

; The sets' shortcuts, once the sets are made: in the Start menu one for each set in the
; Redazo folder now, and, with the desktop shortcut chosen, on the desktop for sets 1 and 2.
; The Start menu's of an earlier setup go first, of sets no longer there or of another FS9
; folder; so do the desktop's of another FS9 folder.
Section "-SetShortcuts"
  SetShellVarContext all
  Push "$SMPROGRAMS\Redazo"
  Call RemoveSetShortcuts
  ${If} $PreviousFolder != ""
  ${AndIf} $PreviousFolder != $ProgramFolder
    Call RemoveDesktopSetShortcuts
  ${EndIf}
  ${For} $SetNumber 1 10
    ${If} ${FileExists} "$ProgramFolder\$SetNumber.cfg"
      !insertmacro SetShortcut "$SMPROGRAMS\Redazo"
      ${If} $SetNumber <= 2
      ${AndIf} ${SectionIsSelected} ${DesktopSection}
        !insertmacro SetShortcut $DESKTOP
      ${EndIf}
    ${EndIf}
  ${Next}
SectionEnd

;--------------------------------
; Uninstalling: $INSTDIR is the Redazo folder the uninstaller lies in.

Section "Uninstall"
  Delete "$INSTDIR\redazo.exe"
  Delete "$INSTDIR\redazo-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\DejaVuSans-Bold.LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"

  ; The simulator's own splash picture, kept by the first switch that replaced it, goes
  ; back in one step (replacing the set's picture), so the folder Uires is again as it
  ; was before Redazo.
  ${GetParent} $INSTDIR $1
  StrCpy $1 "$1\Uires"
  ${If} ${FileExists} "$1\dlgsplash.original.bmp"
    ; MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
    System::Call 'kernel32::MoveFileExW(w "$1\dlgsplash.original.bmp", w "$1\dlgsplash.bmp", i 9) i .r0'
    ${If} $0 == 0
      DetailPrint "$(SplashNotRestoredText)"
    ${Else}
      DetailPrint "$(SplashRestoredText)"
    ${EndIf}
  ${EndIf}

  ; The shortcuts and the entry are this folder's only when the entry names it: a later
  ; setup into another FS9 folder has made them its own.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
    Delete "$SMPROGRAMS\Redazo\Redazo.lnk"
    Delete "$SMPROGRAMS\Redazo\README.lnk"
    Push "$SMPROGRAMS\Redazo"
    Call un.RemoveSetShortcuts
    RMDir "$SMPROGRAMS\Redazo"
    Delete "$DESKTOP\Redazo.lnk"
    Call un.RemoveDesktopSetShortcuts
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}

  ; Sets, their pictures and anything else the pilot put there stay, and the folder
  ; with them.
  RMDir "$INSTDIR"
SectionEnd

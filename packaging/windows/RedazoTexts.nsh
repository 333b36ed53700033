; The setup program's own texts, Russian and English (Redazo.nsi picks by the system's
; language). $\r$\n is a line break; variables are filled in where a text is shown.

LangString WelcomeText ${LANG_RUSSIAN} "Redazo одним щелчком переключает управление Microsoft Flight Simulator 2004 (FS9): назначения джойстика и клавиатуры и настройки управления.$\r$\n$\r$\nRedazo устанавливается в папку FS9, в её папку Redazo рядом с fs9.exe. Наборы управления, которые там уже есть, останутся прежними.$\r$\n$\r$\nПеред установкой закройте FS9."
LangString WelcomeText ${LANG_ENGLISH} "Redazo switches the controls of Microsoft Flight Simulator 2004 (FS9) with one click: joystick and keyboard assignments and control settings.$\r$\n$\r$\nRedazo is installed into the FS9 folder, in its Redazo folder beside fs9.exe. Control sets already there stay as they are.$\r$\n$\r$\nClose FS9 before you go on."

LangString FolderTitle ${LANG_RUSSIAN} "Папка FS9"
LangString FolderTitle ${LANG_ENGLISH} "The FS9 folder"
LangString FolderSubtitle ${LANG_RUSSIAN} "Где установлен Microsoft Flight Simulator 2004?"
LangString FolderSubtitle ${LANG_ENGLISH} "Where is Microsoft Flight Simulator 2004 installed?"
LangString FolderText ${LANG_RUSSIAN} "Выберите папку FS9 — ту, в которой лежит fs9.exe. Redazo будет установлен в её папку Redazo, где хранятся и наборы управления (1.cfg ... 10.cfg)."
LangString FolderText ${LANG_ENGLISH} "Choose the FS9 folder, the one that holds fs9.exe. Redazo goes into its Redazo folder, which also holds the control sets (1.cfg ... 10.cfg)."
LangString FolderLabel ${LANG_RUSSIAN} "Папка FS9"
LangString FolderLabel ${LANG_ENGLISH} "FS9 folder"
LangString NoSimulatorText ${LANG_RUSSIAN} "В папке «$INSTDIR» нет fs9.exe: похоже, это не папка FS9.$\r$\n$\r$\nВсё равно установить Redazo в её папку Redazo?$\r$\nНажмите «Нет», чтобы выбрать другую папку."
LangString NoSimulatorText ${LANG_ENGLISH} "There is no fs9.exe in $\"$INSTDIR$\": this does not look like the FS9 folder.$\r$\n$\r$\nInstall Redazo into its Redazo folder all the same?$\r$\nChoose No to pick another folder."

LangString ComponentsText ${LANG_RUSSIAN} "В меню «Пуск» появятся ярлыки Redazo, README и наборов управления. Ярлыки на рабочем столе (Redazo и наборов 1 и 2) — по желанию."
LangString ComponentsText ${LANG_ENGLISH} "Redazo, its README and the control sets get shortcuts in the Start menu. Desktop shortcuts (Redazo and sets 1 and 2) are up to you."
LangString ProgramsSection ${LANG_RUSSIAN} "Redazo"
LangString ProgramsSection ${LANG_ENGLISH} "Redazo"
LangString DesktopSection ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString IcaclsFailedText ${LANG_RUSSIAN} "Права на файлы не изменены: icacls завершилась с кодом"
LangString IcaclsFailedText ${LANG_ENGLISH} "Access rights left as they were: icacls ended with code"

LangString InstalledText ${LANG_RUSSIAN} "Redazo установлен в папку «$ProgramFolder»."
LangString InstalledText ${LANG_ENGLISH} "Redazo is installed in $\"$ProgramFolder$\"."
LangString SetsKeptText ${LANG_RUSSIAN} "Наборы 1.cfg и 2.cfg там уже были и остались прежними."
LangString SetsKeptText ${LANG_ENGLISH} "Sets 1.cfg and 2.cfg were there already and stay as they were."
LangString BothSetsSavedText ${LANG_RUSSIAN} "Наборы 1 и 2 сохранены из текущего управления FS9 (fs9.cfg) и пока одинаковы. Настройте в FS9 другое управление, закройте его, затем в окне Redazo щёлкните правой кнопкой мыши по второй кнопке и выберите «Сохранить текущее управление FS9 в набор 2»."
LangString BothSetsSavedText ${LANG_ENGLISH} "Sets 1 and 2 are saved from FS9's current controls (fs9.cfg), so for now they are the same. Set other controls up in FS9, close it, then in Redazo's window right-click the second button and choose its first item to save them into set 2."
LangString SetSavedText ${LANG_RUSSIAN} "Набор $SetNumber.cfg сохранён из текущего управления FS9 (fs9.cfg)."
LangString SetSavedText ${LANG_ENGLISH} "Set $SetNumber.cfg is saved from FS9's current controls (fs9.cfg)."
LangString SetNotSavedText ${LANG_RUSSIAN} "Набор $SetNumber.cfg сохранить не удалось (redazo-cli.exe save $SetNumber, код $SaveExit). Закройте FS9 и выполните эту команду в командной строке в папке Redazo."
LangString SetNotSavedText ${LANG_ENGLISH} "Set $SetNumber.cfg could not be saved (redazo-cli.exe save $SetNumber, code $SaveExit). Close FS9 and run that command in a command prompt in the Redazo folder."
LangString NoSettingsText ${LANG_RUSSIAN} "Наборы 1 и 2, без которых окно Redazo не запускается, не сделаны: нет файла настроек FS9 «$SettingsFile». FS9 должен быть хотя бы раз запущен и закрыт, тогда этот файл появится. Затем запустите эту установку ещё раз или выполните в командной строке в папке Redazo: redazo-cli.exe save 1 и redazo-cli.exe save 2. Установка под другой учётной записью (администратора) ищет fs9.cfg у неё: тогда выполните эти команды под своей."
LangString NoSettingsText ${LANG_ENGLISH} "Sets 1 and 2, without which Redazo's window does not start, are not made: there is no FS9 settings file $\"$SettingsFile$\". FS9 must have run once and been closed for it to exist. Then run this setup again, or in a command prompt in the Redazo folder: redazo-cli.exe save 1 and redazo-cli.exe save 2. A setup run under another (administrator's) account looks for that account's fs9.cfg: then run those commands under your own."
LangString SetShortcutsText ${LANG_RUSSIAN} "В меню «Пуск», в папке Redazo, у каждого набора есть свой ярлык: он сразу переключает на этот набор и запускает FS9. Сохранив новый набор, запустите эту установку ещё раз — появится и его ярлык."
LangString SetShortcutsText ${LANG_ENGLISH} "Each set has a shortcut of its own in the Start menu's Redazo folder: it switches straight to that set and starts FS9. After saving a new set, run this setup again to get its shortcut too."

; The names of the sets' shortcuts, as the window names its buttons; each holds
; SET_SHORTCUT_WORDS. The further sets' name ends with the set's number.
!define SET_SHORTCUT_WORDS "настройки управления"
!define PRIMARY_SET_SHORTCUT "Основные настройки управления"
!define SECONDARY_SET_SHORTCUT "Альтернативные настройки управления"
!define FURTHER_SET_SHORTCUT "Другие настройки управления —"

LangString SplashText ${LANG_RUSSIAN} "Картинки наборов (N.bmp) заменяют заставку FS9, только если вашей учётной записи разрешена запись в папку «$INSTDIR\Uires»."
LangString SplashText ${LANG_ENGLISH} "Set pictures (N.bmp) replace FS9's splash picture only when your account may write to the folder $\"$INSTDIR\Uires$\"."

LangString UninstallText ${LANG_RUSSIAN} "Из папки ниже будут удалены программы Redazo, README и лицензия шрифта, а также ярлыки (и ярлыки наборов) и запись в «Программах и компонентах». Наборы управления (N.cfg) и их картинки (N.bmp) останутся; собственная заставка FS9 вернётся на место."
LangString UninstallText ${LANG_ENGLISH} "Redazo's programs, README and font licence are removed from the folder below, with the shortcuts (the sets' ones too) and the entry in $\"Programs and Features$\". Control sets (N.cfg) and their pictures (N.bmp) stay; FS9's own splash picture goes back in its place."
LangString SplashRestoredText ${LANG_RUSSIAN} "Заставка FS9 возвращена: Uires\dlgsplash.original.bmp -> Uires\dlgsplash.bmp"
LangString SplashRestoredText ${LANG_ENGLISH} "FS9's splash picture is back: Uires\dlgsplash.original.bmp -> Uires\dlgsplash.bmp"
LangString SplashNotRestoredText ${LANG_RUSSIAN} "Заставку FS9 вернуть не удалось: Uires\dlgsplash.original.bmp остался на месте."
LangString SplashNotRestoredText ${LANG_ENGLISH} "FS9's splash picture could not be put back: Uires\dlgsplash.original.bmp stays where it is."

#!/usr/bin/env bash
# Settings of the test prefix ($WINEPREFIX), made once per run:
# - a virtual desktop, so Wine draws the window's frame and caption itself
#   and the window opens at its own place without a window manager;
# - the Japanese faces: the layout's "ＭＳ Ｐゴシック" by the IPA P Gothic
#   installed on the system, and the same face behind the caption font for
#   the Japanese title;
# - Marlett from Wine's own fonts (Debian's fonts-wine) in the prefix, where
#   Wine finds it, for the symbols of the caption buttons (Wine's Tahoma
#   stays out: the caption's stand-in face shows the Japanese title);
# - the relay trace filter: only the device calls of the program.
set -euo pipefail
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if [ -e /usr/share/wine/fonts/marlett.ttf ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi

reg() { wine reg add "$@" /f >/dev/null; }
reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768
for face in Tahoma 'Wine Tahoma'; do
  reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" /t REG_MULTI_SZ \
    /d 'ipagp.ttf,IPAPGothic'
done
calls=(setupapi.SetupDiGetClassDevsA setupapi.SetupDiEnumDeviceInterfaces setupapi.SetupDiGetDeviceInterfaceDetailA
       setupapi.SetupDiDestroyDeviceInfoList hid.HidD_GetHidGuid hid.HidD_GetAttributes hid.HidD_GetPreparsedData
       hid.HidP_GetCaps hid.HidD_FreePreparsedData kernel32.CreateFileA kernel32.CloseHandle kernel32.WriteFile
       kernel32.ReadFile kernel32.CreateEventA kernel32.WaitForSingleObject kernel32.CancelIo kernel32.ResetEvent)
reg 'HKCU\Software\Wine\Debug' /v RelayInclude /d "$(IFS=';'; echo "${calls[*]}")"

# The face names are not ASCII: a registry file in UTF-16 reads the same
# whatever the locale of the shell.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"ＭＳ Ｐゴシック"="IPAPGothic"\r\n"MS PGothic"="IPAPGothic"\r\n' \
  | iconv -f UTF-8 -t UTF-16 >"$tmp/fonts.reg"
wine regedit /S "$(winepath -w "$tmp/fonts.reg")" >/dev/null 2>&1
wineserver -w

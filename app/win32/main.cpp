// accelmon.exe: the acceleration monitor on the HID devices of this machine,
// in a native window.
#include "monitor/frmMain.h"
#include "runtime/conversions.h"
#include "runtime/host_file.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/win32_form_view.h"

namespace {

// The user's decimal separator, which the label texts use.
std::string UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    return rtwin::Narrow(separator);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    rt::host::LetFileWritesFail();
    rt::SetUserLocale({UserDecimalSeparator()});
    frmMain window;
    rtwin::Win32FormView view(window.Form(), instance);
    window.Form().Load();
    return rtwin::RunMessageLoop(view);
}

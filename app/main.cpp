// accelmon: the acceleration monitor on the real HID devices of this machine.
#include <QApplication>
#include <QLocale>

#include "monitor/frmMain.h"
#include "runtime/conversions.h"
#include "runtime/host_file.h"
#include "runtime/qt/qt_form_view.h"

// Where the device calls are not the operating system's own (Linux), they
// run on the hidraw backend.
#if ACCELMON_HAVE_HIDRAW
#include "platform/hidraw/hidraw_bus.h"
#endif

int main(int argc, char** argv) {
    rt::host::LetFileWritesFail();
    QApplication app(argc, argv);
    rt::SetUserLocale({QLocale::system().decimalPoint().toStdString()});
#if ACCELMON_HAVE_HIDRAW
    hidraw::HidrawBus bus;
    platform::SetHidBus(&bus);
#endif
    frmMain window;
    rtqt::QtFormView view(window.Form());
    window.Form().Load();
    return app.exec();
}

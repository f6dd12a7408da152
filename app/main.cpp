// accelmon: the acceleration monitor on the real HID devices of this machine.
#include <QApplication>
#include <QLocale>

#include "app/system_hid_bus.h"
#include "monitor/frmMain.h"
#include "runtime/conversions.h"
#include "runtime/host_file.h"
#include "runtime/qt/qt_form_view.h"

int main(int argc, char** argv) {
    rt::host::LetFileWritesFail();
    QApplication app(argc, argv);
    rt::SetUserLocale({QLocale::system().decimalPoint().toStdString()});
    const auto bus = app::SystemHidBus();
    platform::SetHidBus(bus.get());
    frmMain window;
    rtqt::QtFormView view(window.Form());
    window.Form().Load();
    return app.exec();
}

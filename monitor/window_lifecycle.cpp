// The window's life: Load with its defaults, Start and Stop of the sampling
// timer, the sampling cycle of every tick, and Unload.
#include "monitor/frmMain.h"

void frmMain::Form_Load() {
    form_->Show();
    ApplyDefaults();
}

void frmMain::ApplyDefaults() {
    // Disabled before the period is set: the layout leaves the timer enabled
    // with period 0, so no tick can fall due in between.
    tmrContinuousDataCollect.SetEnabled(false);
    tmrContinuousDataCollect.SetInterval(100);
    plotScale = 100;
    axisSign = 1;
    recordState = 1;
}

void frmMain::cmdContinuous_Click() {
    if (!tmrContinuousDataCollect.Enabled()) {
        cmdContinuous.SetCaption("Stop");
        tmrContinuousDataCollect.SetEnabled(true);
    } else {
        cmdContinuous.SetCaption("Start");
        tmrContinuousDataCollect.SetEnabled(false);
    }
}

void frmMain::tmrContinuousDataCollect_Timer() { RunSampleCycle(); }

void frmMain::RunSampleCycle() {
    // The reporting-mode request: report 0x12, mode 0x31 (core buttons and
    // accelerometer). Bytes 3 to 255 are never written and stay 0.
    outputReport[0] = 0x12;
    outputReport[1] = 0x00;
    outputReport[2] = 0x31;
    if (deviceOpen == 0) deviceOpen = FindTheHid();
    if (deviceOpen != 0) {
        SendOutputReport();
        ReadAccelerationReport();
    }
}

void frmMain::Form_Unload(std::int16_t& cancel) {
    (void)cancel;  // the window always closes
    CloseDeviceHandles();
}

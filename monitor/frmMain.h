// frmMain: the acceleration monitor's one window.
//
// The class holds the state of the window and of the device access as fields
// and all behaviour as methods. The window's methods live in monitor/, the
// device methods (FindTheHid and the ones beside it) in hid/.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/sequential_file.h"

class frmMain {
    // First, so the control references below can bind to its controls.
    std::unique_ptr<rt::Form> form_;

public:
    // Creates the window object with every field zero and its controls from
    // the layout table; the Load event has not run yet.
    frmMain();
    ~frmMain();
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    rt::Form& Form() { return *form_; }
    const rt::Form& Form() const { return *form_; }

    // The one public method: searches the present HID interfaces once for the
    // Wii Remote; true (-1) when it was found and opened.
    std::int16_t FindTheHid();

    // --- Fields, in storage order. Handles are held as the platform's
    // HANDLE; a device handle field that holds no open handle is 0 (never
    // opened) or INVALID_HANDLE_VALUE (a failed open or a close).
    HIDP_CAPS hidCaps{};
    std::int32_t detailSize = 0;
    std::vector<std::uint8_t> detailBuffer;
    HIDD_ATTRIBUTES hidAttributes{};
    std::string devicePath;
    HDEVINFO hidInfoSet = nullptr;
    HANDLE readEvent = nullptr;
    HANDLE syncHandle = nullptr;
    OVERLAPPED readOverlapped{};
    std::int16_t enumerationDone = 0;
    std::int16_t deviceOpen = 0;
    SP_DEVICE_INTERFACE_DETAIL_DATA_A detailHeader{};
    SP_DEVICE_INTERFACE_DATA interfaceData{};
    std::int16_t axisSign = 0;
    std::int16_t recordState = 0;
    float elapsedTime = 0;
    std::int32_t requiredSize = 0;
    std::array<std::uint8_t, 256> outputReport{};
    PHIDP_PREPARSED_DATA preparsedData = nullptr;
    HANDLE asyncHandle = nullptr;
    std::int32_t lastApiResult = 0;
    std::int16_t plotScale = 0;
    SECURITY_ATTRIBUTES handleSecurity{};

    // The runtime's True, every bit set, as the window hands it to the system.
    static constexpr BOOL kTrue = -1;

    // Whether a device handle field holds an open handle.
    static bool HandleIsOpen(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

    // --- Controls, by their layout names (the captions are the layout's).
    rt::CommandButton& save;              // recording to data.csv on and off: "記録", while recording "記録中"
    rt::CommandButton& hanten;            // the normal/inverted sign of all three axes: "通常", "反転"
    rt::ComboBox& scale1;                 // the marker scale list, twips per m/s², editable
    rt::CommandButton& range;             // "設定": takes the text of scale1 as plotScale
    rt::CheckBox& cz;                     // ticked: kousei takes the calibration of z
    rt::CheckBox& cy;                     // ticked: kousei takes the calibration of y
    rt::CheckBox& cx;                     // ticked: kousei takes the calibration of x
    rt::CommandButton& kouseioff;         // "校正解除": clears all three calibration offsets to "0"
    rt::CommandButton& kousei;            // "校正設定": take the calibration: the ticked axes' values shown
    rt::Label& calz;                      // the calibration offset of z, a text that the decoding reads
    rt::Label& caly;                      // the calibration offset of y
    rt::Label& calx;                      // the calibration offset of x
    rt::ComboBox& timereso2;              // the sampling period list, ms, editable
    rt::CommandButton& time;              // "設定": takes the text of timereso2 as the timer's period
    rt::CommandButton& bz;                // highlight of zlbl on and off
    rt::CommandButton& by;                // highlight of ylbl on and off
    rt::CommandButton& bx;                // highlight of xlbl on and off
    rt::Label& zlbl;                      // the z value shown, m/s²: the store the markers and totalac read back
    rt::Label& ylbl;                      // the y value shown
    rt::Label& xlbl;                      // the x value shown
    rt::CommandButton& cmdContinuous;     // sampling on and off: "Start", "Stop"
    rt::ListBox& List1;                   // the bytes of the latest report, one hex line each
    rt::Timer& tmrContinuousDataCollect;  // the sampling timer: each tick runs one cycle
    rt::Label& totalac;                   // the magnitude of the three values shown
    rt::Shape& Shape2;                    // the marker of the end view: y across, z up
    rt::Shape& Shape1;                    // the marker of the top view: y across, x up

    // --- Event handlers, as the runtime runs them.
    void bx_Click();
    void by_Click();
    void bz_Click();
    void hanten_Click();
    void kouseioff_Click();
    void Form_Load();
    void cmdContinuous_Click();
    void kousei_Click();
    void range_Click();
    void save_Click();
    void time_Click();
    void tmrContinuousDataCollect_Timer();
    void Form_Unload(std::int16_t& cancel);

    // The decoding and display sequence on one delivered report (monitor/).
    void DecodeAndShow(const std::uint8_t* buffer, std::size_t n);

private:
    void ApplyDefaults();
    void RunSampleCycle();
    void ReadAccelerationReport();
    void SendOutputReport();
    void QueryDeviceCaps();
    void PrepareOverlappedRead();
    void CloseDeviceHandles();

    // Decoding helpers (monitor/decoding.cpp).
    void DecodeX(std::uint8_t b);
    void DecodeY(std::uint8_t b);
    void DecodeZ(std::uint8_t b);
    void ShowMagnitude();
    // The record step and the file of the recording (monitor/recording.cpp).
    void RecordSample();
    void StartRecording();
    void StopRecording();
    void ToggleHighlight(rt::Label& valueLabel);

    rt::SequentialFile recordFile_;
};

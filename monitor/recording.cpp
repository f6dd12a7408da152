// CSV recording: the save button starts and stops it; while recording, each
// decoded sample appends one record with its elapsed time.
#include <filesystem>
#include <string>

#include "monitor/frmMain.h"
#include "runtime/color.h"

namespace {

constexpr const char* kRecordingFile = "C:data.csv";
constexpr const char* kRecording = "記録中";
constexpr const char* kRecord = "記録";
constexpr rt::Color kRecordingColor = rt::Rgb(255, 128, 128);

// The file as the user finds it on this system.
std::string ShownPath(const std::string& hostPath) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(hostPath, error);
    return error ? hostPath : absolute.string();
}

}  // namespace

void frmMain::save_Click() {
    if (recordState == 1) {
        StartRecording();
        if (!recordFile_.IsOpen()) return;  // nothing started; recordState stays 1
    } else {
        StopRecording();
    }
    recordState = static_cast<std::int16_t>(recordState * -1);
}

void frmMain::StartRecording() {
    const std::string caption = save.Caption();
    const rt::Color color = save.BackColor();
    save.SetCaption(kRecording);
    save.SetBackColor(kRecordingColor);

    std::string reason;
    const bool opened = recordFile_.OpenAppend(kRecordingFile, reason);
    const bool headed =
        opened && recordFile_.WriteRecord({"time", "Ax", "Ay", "Az", "A"}, reason) == rt::RecordWrite::Done;
    if (headed) return;

    std::string ignored;
    if (opened) recordFile_.Close(ignored);
    save.SetCaption(caption);
    save.SetBackColor(color);
    form_->MsgBox("The recording file " + ShownPath(rt::SequentialFile::HostPath(kRecordingFile)) +
                  " cannot be " + (opened ? "written" : "opened") + ": " + reason + ". Recording has not started.");
}

void frmMain::StopRecording() {
    save.SetCaption(kRecord);
    save.SetBackColor(rt::SystemColor(rt::SysColor::BtnFace));
    std::string reason;
    if (!recordFile_.Close(reason))
        form_->MsgBox("The recording file " + ShownPath(recordFile_.Path()) + " could not be closed: " + reason + ".");
}

void frmMain::RecordSample() {
    if (recordState != -1) return;
    const float previous = elapsedTime;
    // The period is widened to 64 bits and divided there; only the sum is
    // rounded to the 32-bit field.
    const double period = tmrContinuousDataCollect.Interval();
    elapsedTime = static_cast<float>(static_cast<double>(elapsedTime) + period / 1000.0);

    std::string reason;
    const rt::RecordWrite write =
        recordFile_.WriteRecord({elapsedTime, xlbl.Caption(), ylbl.Caption(), zlbl.Caption(), totalac.Caption()}, reason);
    if (write == rt::RecordWrite::Done) return;

    // No record that anyone will read carries this time, and the recording
    // stops as a click of save would stop it.
    elapsedTime = previous;
    const std::string file = ShownPath(recordFile_.Path());
    if (write == rt::RecordWrite::FileGone) {
        // The file has no name any more: what it held is lost with it.
        form_->MsgBox("The recording file " + file +
                      " has been deleted, or its folder removed, while recording: the records it held went with "
                      "it. Recording has stopped.");
    } else {
        // The record did not reach the file; every record before it is there.
        form_->MsgBox("A record could not be written to the recording file " + file + ": " + reason +
                      ". Recording has stopped; the records written before are kept.");
    }
    StopRecording();
    recordState = 1;
}

// The decoding and display sequence on a delivered report of any length 0 to
// 64, with the sign, the marker scale and the calibration texts taken from
// the input as well.
//
// Input: byte 0 the report length (mod 65), byte 1 bit 0 the sign, then the
// report's bytes (zeros where the input ends early), then up to four texts
// separated by line feeds: the x, y and z calibration and the scale typed
// into scale1. A run-time error is a defined end (the runtime's message);
// anything the sanitizers see is not.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "monitor/frmMain.h"
#include "runtime/runtime_error.h"

namespace {

frmMain& Window() {
    static frmMain* frm = [] {
        auto* f = new frmMain;
        f->Form().Load();
        return f;
    }();
    return *frm;
}

// The texts after the report, at most four, split at line feeds.
std::array<std::string, 4> Texts(std::string_view rest) {
    std::array<std::string, 4> texts{"0", "0", "0", "100"};
    for (std::string& text : texts) {
        if (rest.empty()) break;
        const std::size_t end = rest.find('\n');
        text = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    frmMain& frm = Window();
    const std::size_t n = data[0] % 65;
    std::vector<std::uint8_t> report(n, 0);
    const std::size_t given = std::min(n, size - 2);
    std::copy(data + 2, data + 2 + given, report.begin());
    const auto texts =
        Texts(std::string_view(reinterpret_cast<const char*>(data + 2 + given), size - 2 - given));

    frm.axisSign = (data[1] & 1) ? -1 : 1;
    frm.plotScale = 100;
    frm.calx.SetCaption(texts[0]);
    frm.caly.SetCaption(texts[1]);
    frm.calz.SetCaption(texts[2]);
    frm.scale1.SetTextFromUser(texts[3]);
    frm.range.Click();
    (void)frm.Form().TakeMessages();
    if (frm.Form().Failed()) __builtin_trap();  // the click must never end the program

    // Value labels from an earlier input that stopped half-way are put back,
    // so every input starts from texts that read as numbers.
    for (rt::Label* label : {&frm.xlbl, &frm.ylbl, &frm.zlbl}) label->SetCaption("0");
    try {
        frm.DecodeAndShow(report.data(), report.size());
        if (frm.List1.Lines().size() != n) __builtin_trap();
    } catch (const rt::RuntimeError&) {
        // A calibration text that does not read as a number, or a marker
        // position the runtime refuses: the runtime's own error.
    }
    return 0;
}

/*
 * Compares the window and the recording with expected values. ExpectShown checks labels, markers
 * and list after one report; ExpectRecords splits the CSV text and checks it record by record.
 * Both accept a negative zero in the axis values, while the magnitude must match exactly.
 */
#include "display_checks.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "monitor/frmMain.h"
#include "test_devices.h"

namespace kernel_test {
namespace {

// A zero value may be shown as "-0" (a negative zero); both read back as 0.
bool SameValue(const std::string& shown, const std::string& want) {
    return shown == want || (want == "0" && shown == "-0");
}

std::string ListLine(std::uint8_t byte) {
    // Room for a space, two hex digits and the terminating zero: byte 0x0A gives " 0A".
    char line[4];
    std::snprintf(line, sizeof line, " %02X", byte);
    return line;
}

std::vector<std::string> SplitRecords(const std::string& csv) {
    std::vector<std::string> records;
    std::size_t start = 0;
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        records.push_back(csv.substr(start, end - start));
    // Text after the last CR LF becomes a marked record of its own, so an unterminated line fails
    // its check: "a\r\nb" gives "a" and "b (no CR LF)".
    if (start != csv.size()) records.push_back(csv.substr(start) + " (no CR LF)");
    return records;
}

}  // namespace

Snapshot TakeSnapshot(const frmMain& w) {
    return {{w.xlbl.Caption(), w.ylbl.Caption(), w.zlbl.Caption(), w.totalac.Caption()},
            w.List1.Lines(),
            {w.Shape1.LeftF(), w.Shape1.TopF(), w.Shape2.LeftF(), w.Shape2.TopF()}};
}

void ExpectShown(Checks& checks, const frmMain& w, const Bytes& report, const Shown& shown, const std::string& what) {
    const std::string texts = w.xlbl.Caption() + " " + w.ylbl.Caption() + " " + w.zlbl.Caption() + " " +
                              w.totalac.Caption();
    checks.Expect(SameValue(w.xlbl.Caption(), shown.x) && SameValue(w.ylbl.Caption(), shown.y) &&
                      SameValue(w.zlbl.Caption(), shown.z) && w.totalac.Caption() == shown.magnitude,
                  what + ": shows x " + shown.x + ", y " + shown.y + ", z " + shown.z + ", |a| " + shown.magnitude,
                  "shows " + texts);
    const Snapshot now = TakeSnapshot(w);
    const std::vector<float> markers = {shown.shape1Left, shown.shape1Top, shown.shape2Left, shown.shape2Top};
    std::ostringstream got;
    for (float m : now.markers) got << m << ' ';
    // Floats are compared without a tolerance, so the expected positions must be the very values
    // the window computes.
    checks.Expect(now.markers == markers, what + ": markers in place", "at " + got.str());

    std::vector<std::string> lines;
    for (int i = 0; i < kRemoteReportLength; ++i)
        lines.push_back(ListLine(i < static_cast<int>(report.size()) ? report[static_cast<std::size_t>(i)] : 0));
    checks.Expect(now.list == lines, what + ": List1 holds the report's bytes, zeros to 22 lines",
                  std::to_string(now.list.size()) + " lines, first " + (now.list.empty() ? "-" : now.list[0]));
}

void ExpectRecords(Checks& checks, const std::string& csv, const std::vector<Shown>& recorded) {
    const std::vector<std::string> records = SplitRecords(csv);
    checks.ExpectEq(static_cast<long long>(records.size()), static_cast<long long>(recorded.size() + 1),
                    "data.csv: a header and one record per delivered report");
    if (records.empty()) return;
    checks.ExpectEq(records[0], "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"", "data.csv: header");
    // Stops at the shorter of the two lists; a difference in length has already failed the count
    // check above.
    for (std::size_t i = 0; i + 1 < records.size() && i < recorded.size(); ++i) {
        const std::string& record = records[i + 1];
        const Shown& s = recorded[i];
        const std::size_t comma = record.find(',');
        const double time = std::strtod(record.substr(0, comma).c_str(), nullptr);
        // Without a comma the values are empty, which matches no expected record, so a malformed
        // line fails here.
        const std::string values = comma == std::string::npos ? "" : record.substr(comma + 1);
        std::string want = "\"" + s.x + "\",\"" + s.y + "\",\"" + s.z + "\",\"" + s.magnitude + "\"";
        // When x and y are both 0 the file may hold "-0" for both; one "-0" beside a "0" does not
        // match.
        const bool valuesMatch = values == want ||
                                 (s.x == "0" && s.y == "0" &&
                                  values == "\"-0\",\"-0\",\"" + s.z + "\",\"" + s.magnitude + "\"");
        // Record i is due at 0.1 * (i + 1) seconds, so the first at 0.1 and the third at 0.3; the
        // tolerance absorbs rounding, as 0.1 has no exact binary form.
        checks.Expect(valuesMatch && std::fabs(time - 0.1 * static_cast<double>(i + 1)) < 1e-6,
                      "data.csv: record " + std::to_string(i + 1) + " is " + want + " at " +
                          std::to_string(0.1 * static_cast<double>(i + 1)).substr(0, 3) + " s",
                      "got " + record);
    }
}

}  // namespace kernel_test

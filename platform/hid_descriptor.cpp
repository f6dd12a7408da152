#include "platform/hid_descriptor.h"

#include "platform/hidbus.h"

#include <array>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

enum ItemType : std::uint8_t { kMain = 0, kGlobal = 1, kLocal = 2, kReserved = 3 };
enum MainTag : std::uint8_t { kInput = 0x8, kOutput = 0x9, kCollection = 0xA, kFeature = 0xB, kEndCollection = 0xC };
enum GlobalTag : std::uint8_t {
    kUsagePage = 0x0,
    kReportSize = 0x7,
    kReportId = 0x8,
    kReportCount = 0x9,
    kPush = 0xA,
    kPop = 0xB,
};
constexpr std::uint8_t kUsage = 0x0;  // local
constexpr std::uint8_t kLongItemPrefix = 0xFE;
// Linux's HID core reads every prefix with this tag as a long item, and
// refuses a descriptor with one that is not well formed as such.
constexpr std::uint8_t kLongItemTag = 0xF;

// No report may exceed what a 16-bit length can hold with its ID byte.
constexpr std::uint64_t kMaxReportBits = (0xFFFFull - 1) * 8;
// Report size and count beyond these cannot describe a report within
// kMaxReportBits; rejecting them first keeps the product from overflowing.
constexpr std::uint32_t kMaxFieldValue = 1u << 20;
constexpr std::size_t kMaxPushDepth = 64;

struct GlobalState {
    std::uint32_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;  // 0: the device uses no report IDs (so far)
};

// Bits per report ID for one report type; slot 0 is the report without ID.
struct ReportTable {
    std::array<std::uint64_t, 256> bits{};
    std::array<bool, 256> present{};

    std::uint16_t Length() const {
        std::uint64_t longest = 0;
        bool any = false;
        for (std::size_t id = 0; id < bits.size(); ++id) {
            if (!present[id]) continue;
            any = true;
            const std::uint64_t bytes = (bits[id] + 7) / 8;
            if (bytes > longest) longest = bytes;
        }
        return any ? static_cast<std::uint16_t>(longest + 1) : 0;
    }
};

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> d) : d_(d) {}

    DescriptorParse Run() {
        std::size_t i = 0;
        while (i < d_.size()) {
            const std::uint8_t prefix = d_[i];
            if (prefix == kLongItemPrefix) {
                // Long items carry no meaning the lengths depend on; skip them whole.
                if (d_.size() - i < 3) return Fail("truncated long item", i);
                const std::size_t size = d_[i + 1];
                if (d_.size() - i - 3 < size) return Fail("truncated long item data", i);
                i += 3 + size;
                continue;
            }
            const auto tag = static_cast<std::uint8_t>(prefix >> 4);
            if (tag == kLongItemTag) return Fail("short item with the long item tag", i);
            static constexpr std::size_t kSizes[4] = {0, 1, 2, 4};
            const std::size_t size = kSizes[prefix & 0x3];
            if (d_.size() - i - 1 < size) return Fail("truncated item", i);
            std::uint32_t value = 0;
            for (std::size_t k = 0; k < size; ++k) value |= static_cast<std::uint32_t>(d_[i + 1 + k]) << (8 * k);
            const auto type = static_cast<std::uint8_t>((prefix >> 2) & 0x3);
            const char* error = Item(type, tag, value, size);
            if (error) return Fail(error, i);
            i += 1 + size;
        }
        if (d_.empty()) return Fail("empty descriptor", 0);
        if (depth_ != 0) return Fail("collection not closed", d_.size());
        if (usesIds_ && usesNoId_) return Fail("reports both with and without report IDs", d_.size());

        ReportLengths lengths;
        lengths.input = tables_[0].Length();
        lengths.output = tables_[1].Length();
        lengths.feature = tables_[2].Length();
        lengths.usesReportIds = usesIds_;
        lengths.usagePage = topUsagePage_;
        lengths.usage = topUsage_;
        return {lengths, {}};
    }

private:
    static DescriptorParse Fail(const char* what, std::size_t offset) {
        return {std::nullopt, std::string(what) + " at byte " + std::to_string(offset)};
    }

    const char* Item(std::uint8_t type, std::uint8_t tag, std::uint32_t value, std::size_t size) {
        switch (type) {
            case kMain: return MainItem(tag);
            case kGlobal: return GlobalItem(tag, value);
            case kLocal:
                if (tag == kUsage) {
                    // A 4-byte usage carries its own usage page in the high word.
                    usage_ = value & 0xFFFF;
                    usagePageOfUsage_ = size == 4 ? (value >> 16) : global_.usagePage;
                    haveUsage_ = true;
                }
                return nullptr;
            default: return nullptr;  // reserved item type: skipped, as Linux's HID core does
        }
    }

    const char* MainItem(std::uint8_t tag) {
        const bool hadUsage = haveUsage_;
        haveUsage_ = false;  // local state ends with every main item
        switch (tag) {
            case kCollection:
                if (depth_ == 0 && !sawCollection_) {
                    sawCollection_ = true;
                    topUsagePage_ = static_cast<std::uint16_t>(hadUsage ? usagePageOfUsage_ : global_.usagePage);
                    topUsage_ = static_cast<std::uint16_t>(hadUsage ? usage_ : 0);
                }
                ++depth_;
                return nullptr;
            case kEndCollection:
                if (depth_ == 0) return "end collection without collection";
                --depth_;
                return nullptr;
            case kInput: return AddField(0);
            case kOutput: return AddField(1);
            case kFeature: return AddField(2);
            default: return nullptr;  // reserved main item tag: skipped, as Linux's HID core does
        }
    }

    // Linux's HID core takes fields outside any collection into their
    // reports like any other, so they count here too.
    const char* AddField(int table) {
        if (global_.reportSize > kMaxFieldValue || global_.reportCount > kMaxFieldValue) return "report too long";
        (global_.reportId == 0 ? usesNoId_ : usesIds_) = true;
        ReportTable& t = tables_[table];
        t.present[global_.reportId] = true;
        t.bits[global_.reportId] += static_cast<std::uint64_t>(global_.reportSize) * global_.reportCount;
        if (t.bits[global_.reportId] > kMaxReportBits) return "report too long";
        return nullptr;
    }

    const char* GlobalItem(std::uint8_t tag, std::uint32_t value) {
        switch (tag) {
            case kUsagePage: global_.usagePage = value; return nullptr;
            case kReportSize: global_.reportSize = value; return nullptr;
            case kReportCount: global_.reportCount = value; return nullptr;
            case kReportId:
                if (value == 0 || value > 255) return "report ID out of range";
                global_.reportId = value;
                return nullptr;
            case kPush:
                if (stack_.size() == kMaxPushDepth) return "push nested too deep";
                stack_.push_back(global_);
                return nullptr;
            case kPop:
                if (stack_.empty()) return "pop without push";
                global_ = stack_.back();
                stack_.pop_back();
                return nullptr;
            default:
                // Logical/physical extents, unit and exponent: no bearing on lengths.
                return tag <= 0x6 ? nullptr : "reserved global item";
        }
    }

    std::span<const std::uint8_t> d_;
    GlobalState global_;
    std::vector<GlobalState> stack_;
    std::array<ReportTable, 3> tables_{};
    int depth_ = 0;
    bool sawCollection_ = false;
    bool usesIds_ = false, usesNoId_ = false;
    bool haveUsage_ = false;
    std::uint32_t usage_ = 0, usagePageOfUsage_ = 0;
    std::uint16_t topUsagePage_ = 0, topUsage_ = 0;
};

}  // namespace

DescriptorParse ParseReportDescriptor(std::span<const std::uint8_t> descriptor) {
    return Parser(descriptor).Run();
}

std::optional<DescriptorParse> ParseDescriptorOf(HidConnection& connection) {
    std::vector<std::uint8_t> descriptor;
    if (!connection.ReportDescriptor(descriptor)) return std::nullopt;
    return ParseReportDescriptor(descriptor);
}

}  // namespace platform

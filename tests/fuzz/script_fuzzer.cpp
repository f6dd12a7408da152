// The scenario-script parser on any text: a script is parsed whole or
// refused with the line that is wrong, and the repeat blocks of a parsed
// script nest properly within the one list of commands.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/script/scenario_script.h"

namespace {

// Every block ends after its repeat and within the block around it, and no
// deeper than the nesting limit.
bool BlocksNest(const std::vector<scenario::Command>& commands) {
    std::vector<std::size_t> ends;  // of the blocks around the command
    for (std::size_t i = 0; i < commands.size(); ++i) {
        while (!ends.empty() && ends.back() == i) ends.pop_back();
        if (commands[i].verb != scenario::Verb::Repeat) continue;
        const std::size_t end = commands[i].blockEnd;
        if (end <= i || end > commands.size() || (!ends.empty() && end > ends.back())) return false;
        ends.push_back(end);
        if (ends.size() > scenario::kMaxRepeatNesting) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        const scenario::Script script = scenario::ParseScript(source);
        (void)scenario::ContainsDump(script.commands);
        if (!BlocksNest(script.commands)) __builtin_trap();
    } catch (const scenario::ScriptError& error) {
        if (error.Line() < 0) __builtin_trap();
    }
    return 0;
}

// The scenario-script parser on any text: a script is parsed whole or
// refused with the line that is wrong.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/script/scenario_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        const scenario::Script script = scenario::ParseScript(source);
        (void)scenario::ContainsDump(script.commands);
    } catch (const scenario::ScriptError& error) {
        if (error.Line() < 0) __builtin_trap();
    }
    return 0;
}

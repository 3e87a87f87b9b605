// The values the environment variables that choose the host, the mouse and the display
// adapter may take, and the one-line refusal of any other value. Header only, so that
// NPSTART, which links none of the screen services, refuses exactly what the builds refuse.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace screen {

struct ChoiceVariable {
    std::string_view name;
    std::array<std::string_view, 7> values;  // the first is the default; unused ones empty
};

inline constexpr std::array<ChoiceVariable, 3> kChoiceVariables = {{
    {"NEEDLEPAD_HOST", {"sdl", "headless"}},
    {"NEEDLEPAD_MOUSE", {"present", "none"}},
    {"NEEDLEPAD_ADAPTER", {"vga", "ega", "ega-mono", "cga", "hercules", "mda", "none"}},
}};

// The refusal of the first variable set to a value it cannot take (unset or empty takes the
// default), as one line without its line end: the variable, the value (characters that are
// not printable as \xNN) and the allowed values. Empty when every value is known.
inline std::string refused_choice(const std::function<std::string(std::string_view)>& getenv) {
    for (const ChoiceVariable& variable : kChoiceVariables) {
        const std::string value = getenv(variable.name);
        if (value.empty()) continue;
        bool known = false;
        std::string allowed;
        for (std::string_view v : variable.values) {
            if (v.empty()) continue;
            known = known || v == value;
            allowed += (allowed.empty() ? "" : ", ") + std::string(v);
        }
        if (known) continue;
        std::string shown;
        for (char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 32 && u < 127 && c != '\\') {
                shown.push_back(c);
            } else {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", u);
                shown += code;
            }
        }
        return "needlepad: unknown " + std::string(variable.name) + " value \"" + shown +
               "\" (allowed: " + allowed + ")";
    }
    return {};
}

}  // namespace screen

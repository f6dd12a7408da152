// A form's layout as data, and the loader that builds the form from it.
//
// The layout is two tables, as a form designer stores them: one row per
// control (name, kind, container, place, size, tab index, caption and list
// items) in the order the controls are created, and style rows that give
// fonts, colours and the kind-specific settings to one or more controls.
// Every setting a style row leaves out keeps the runtime's default for that
// kind of control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"

namespace rt {

struct WindowRow {
    std::string name{};
    std::string caption{};
    std::int32_t clientWidth = 0, clientHeight = 0;  // twips
    std::int32_t storedLeft = 0, storedTop = 0;      // twips from the screen's corner
    Color backColor = SystemColor(SysColor::BtnFace);
    std::string picture{};  // resource names, resolved by each view
    std::string icon{};
    Font font{};  // the default font of the controls without one
};

// Controls without a tab index (shapes, the timer) carry this.
inline constexpr std::int16_t kNoTabIndex = -1;

struct ControlRow {
    int number = 0;  // place in layout order, from 1
    std::string name{};
    ControlKind kind = ControlKind::Label;
    std::string container{};  // empty: the form itself
    std::int32_t left = 0, top = 0, width = 0, height = 0;  // twips, in the container
    std::int16_t tabIndex = kNoTabIndex;
    std::string caption{};  // the caption, or a combo box's text
    std::vector<std::string> items{};  // a combo box's list
};

// Settings for the controls named in `controls`. Fields in declaration order,
// so a table can use designated initializers and leave out what it does not set.
struct StyleRow {
    std::vector<std::string> controls{};
    std::optional<Font> font{};
    std::optional<Color> backColor{};
    std::optional<Color> foreColor{};
    std::optional<ButtonStyle> buttonStyle{};
    std::optional<Color> maskColor{};
    std::optional<bool> useMaskColor{};
    std::optional<Alignment> alignment{};
    std::optional<BorderStyle> border{};
    std::optional<bool> autoSize{};
    std::optional<std::int16_t> value{};  // check boxes
    std::optional<Shape::Kind> shape{};
    std::optional<Color> fillColor{};
    std::optional<bool> fillOpaque{};
};

struct FormLayout {
    WindowRow window;
    std::vector<ControlRow> controls;
    std::vector<StyleRow> styles;
};

// Creates the form and its controls in layout order. A container is found by
// name among the controls made before it; a layout that names an unknown
// container or control, or a style that does not fit the control's kind,
// throws std::logic_error. No view is attached yet, so labels sized to their
// text keep their stored size until ApplyAutoSize runs.
std::unique_ptr<Form> BuildForm(const FormLayout& layout);

// Sizes every label marked as sized to its text, as the attached view measures
// its caption; Left and Top stay. Without a view, or with one that cannot
// measure, the stored sizes stay.
void ApplyAutoSize(Form& form);

}  // namespace rt

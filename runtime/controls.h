// The form controls of the GUI runtime, as a model without widgets.
//
// Each control holds the properties a program reads and writes, in the units
// the runtime uses (twips, stored colour values, 16-bit check values). Every
// setter tells the form's view what changed, so a view (Qt, native Windows)
// stays in step; the view feeds the user's clicks and typing back through the
// *FromUser entry points, which change the model without echoing to the view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/color.h"

namespace rt {

class Form;

enum class ControlKind { CommandButton, Label, CheckBox, ComboBox, ListBox, Frame, PictureBox, Shape, Timer };

// What a view is told has changed.
enum class Property { Caption, Text, BackColor, ForeColor, Position, Size, Value, Enabled, Interval, List, Font };

struct Font {
    std::string name;         // as the program asks for it ("ＭＳ Ｐゴシック")
    double points = 9.0;      // 21.75, 15.75, 8.25 ... kept exact
    std::int16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int16_t charset = 0;

    // The character height in pixels at 96 dpi, the one scale the views
    // draw at (21.75 pt is 29 pixels, 8.25 pt 11).
    int Pixels() const;
    // The same font at a character height of `pixels`.
    Font AtPixels(int pixels) const;

    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, FixedSingle };
enum class ButtonStyle { Standard, Graphical };

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& ParentForm() const { return form_; }
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // The frame that holds this control, or nullptr for the form itself.
    Control* Container() const { return container_; }

    // Place and size in twips, relative to the container's top-left corner.
    std::int32_t Left() const { return left_; }
    std::int32_t Top() const { return top_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    void Move(std::int32_t left, std::int32_t top);
    void Resize(std::int32_t width, std::int32_t height);

    std::int16_t TabIndex() const { return tabIndex_; }
    void SetTabIndex(std::int16_t index) { tabIndex_ = index; }

    // Stored values; a control kind that shows no colour keeps them unused.
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);

    // A control without a font of its own draws with the form's.
    bool HasFont() const { return hasFont_; }
    const Font& OwnFont() const { return font_; }
    void SetFont(const Font& font);

protected:
    void Notify(Property what);

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    Control* container_;
    std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::int16_t tabIndex_ = 0;
    Color backColor_;
    Color foreColor_;
    Font font_;
    bool hasFont_ = false;
};

// A control with a Click event.
class Clickable : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;
    // A user's click, as the view reports it: runs the Click event handler.
    void Click();
};

class CommandButton : public Clickable {
public:
    CommandButton(Form& form, std::string name, Control* container);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    ButtonStyle Style() const { return style_; }
    void SetStyle(ButtonStyle style) { style_ = style; }
    // Picture masking settings; stored only, nothing draws them without a picture.
    Color MaskColor() const { return maskColor_; }
    void SetMaskColor(Color c) { maskColor_ = c; }
    bool UseMaskColor() const { return useMaskColor_; }
    void SetUseMaskColor(bool on) { useMaskColor_ = on; }

private:
    std::string caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    Color maskColor_ = SystemColor(SysColor::BtnFace);
    bool useMaskColor_ = false;
};

class Label : public Control {
public:
    Label(Form& form, std::string name, Control* container);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle b) { border_ = b; }
    // Sized to its text: the view measures the caption in the label's font
    // and resizes the label when it is created.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    BorderStyle border_ = BorderStyle::None;
    bool autoSize_ = false;
};

class CheckBox : public Clickable {
public:
    static constexpr std::int16_t Unchecked = 0, Checked = 1, Grayed = 2;
    CheckBox(Form& form, std::string name, Control* container);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    std::int16_t Value() const { return value_; }
    void SetValue(std::int16_t value);
    // The user's click switches between unchecked and checked, then the
    // Click event runs.
    void ClickFromUser();

private:
    std::string caption_;
    std::int16_t value_ = Unchecked;
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name, Control* container);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextFromUser(const std::string& text) { text_ = text; }
    const std::vector<std::string>& Items() const { return items_; }
    void AddItem(const std::string& item);

private:
    std::string text_;
    std::vector<std::string> items_;
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name, Control* container);
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear();
    void AddItem(const std::string& line);

private:
    std::vector<std::string> lines_;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name, Control* container);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, Control* container);
};

// A filled shape. Its Left and Top are 32-bit floats in twips, so a program
// can place it between whole twips; Width and Height stay whole.
class Shape : public Control {
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    Shape(Form& form, std::string name, Control* container);
    float LeftF() const { return leftF_; }
    float TopF() const { return topF_; }
    void SetLeft(float left);
    void SetTop(float top);
    Kind ShapeKind() const { return shape_; }
    void SetShapeKind(Kind k) { shape_ = k; }
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color c) { fillColor_ = c; }
    bool FillOpaque() const { return fillOpaque_; }
    void SetFillOpaque(bool on) { fillOpaque_ = on; }

private:
    float leftF_ = 0, topF_ = 0;
    Kind shape_ = Kind::Rectangle;
    Color fillColor_ = Rgb(0, 0, 0);
    bool fillOpaque_ = false;
};

// The window timer. It ticks only while enabled with a period above 0. Ticks
// come from the view's clock (or a scenario's script) through Fire(); a tick
// that falls due while its own handler still runs is merged into nothing, so
// the handler never re-enters.
class Timer : public Control {
public:
    static constexpr std::int32_t kMaxInterval = 2147483647;
    Timer(Form& form, std::string name, Control* container);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::int32_t Interval() const { return interval_; }
    // A negative period is refused with the runtime's error 380.
    void SetInterval(std::int32_t milliseconds);
    bool Ticking() const { return enabled_ && interval_ > 0; }
    std::function<void()> onTimer;
    // One period has elapsed: runs the Timer event if the timer ticks now.
    void Fire();

private:
    bool enabled_ = true;
    std::int32_t interval_ = 0;
    bool inHandler_ = false;
};

}  // namespace rt

#include "tools/runner/script_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLocale>

#include "platform/sim/sim_bus.h"
#include "runtime/qt/qt_form_view.h"
#include "tools/runner/user_locale.h"

namespace scenario {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void CheckCommand(const Command& cmd, const rtqt::QtFormView& view) {
    const std::string verb = VerbName(cmd.verb);
    switch (cmd.verb) {
        case Verb::Click: {
            QWidget* widget = view.WidgetOf(cmd.control);
            if (widget == nullptr) throw ScriptError(cmd.line, verb + ": the window has no control " + Quoted(cmd.control));
            if (qobject_cast<QAbstractButton*>(widget) == nullptr)
                throw ScriptError(cmd.line, verb + ": " + Quoted(cmd.control) +
                                                " is neither a command button nor a check box");
            return;
        }
        case Verb::Type: {
            QWidget* widget = view.WidgetOf(cmd.control);
            if (widget == nullptr) throw ScriptError(cmd.line, verb + ": the window has no control " + Quoted(cmd.control));
            auto* combo = qobject_cast<QComboBox*>(widget);
            if (combo == nullptr || !combo->isEditable())
                throw ScriptError(cmd.line, verb + ": " + Quoted(cmd.control) + " is not an editable combo box");
            return;
        }
        case Verb::Fault:
            if (!sim::CallFromName(cmd.call))
                throw ScriptError(cmd.line, verb + ": unknown call " + Quoted(cmd.call) +
                                                " (list, enumerate, detail, open, open-overlapped, attributes, "
                                                "preparsed, caps, event, write, read)");
            return;
        case Verb::Locale:
            if (!LocaleFromName(cmd.text))
                throw ScriptError(cmd.line, verb + ": unknown locale " + Quoted(cmd.text));
            return;
        case Verb::Repeat:
            for (const Command& inner : cmd.body) CheckCommand(inner, view);
            return;
        default:
            return;
    }
}

}  // namespace

void CheckScript(const Script& script, const rtqt::QtFormView& view) {
    for (const Command& cmd : script.commands) CheckCommand(cmd, view);
}

}  // namespace scenario

/*
 * Looks up the controls, calls, locales and dump lines a script names, so that a wrong one stops
 * the script before the Load event. The selectable names are gathered once; then each command
 * passes a check for its verb and a check of its dump selection. The runner relies on this having
 * passed: it dereferences the widgets for clicks and typing, the fault call and the locale without
 * testing them again.
 */
#include "tools/runner/script_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLocale>
#include <set>
#include <string>

#include "platform/sim/sim_bus.h"
#include "runtime/qt/qt_form_view.h"
#include "tools/runner/state_dump.h"
#include "tools/runner/user_locale.h"
#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

// A name of "dump NAME..." that chooses no line: its owner is not a control
// of the window, or the owner prints no such property.
void CheckSelection(const Command& cmd, const std::set<std::string>& names) {
    const std::string verb = VerbName(cmd.verb);
    for (const std::string& name : cmd.selection) {
        if (names.contains(name)) continue;
        // Without a dot, find gives npos and the owner is the whole name, so an unknown bare name
        // is reported as a missing control. For "xlbl.Foo" the owner is "xlbl"; if that is known,
        // the message blames the line instead.
        const std::string owner = name.substr(0, name.find('.'));
        if (!names.contains(owner))
            throw ScriptError(cmd.line, verb + ": the window has no control " + QuotedWord(owner));
        throw ScriptError(cmd.line, verb + ": the dump has no line " + QuotedWord(name));
    }
}

void CheckCommand(const Command& cmd, const rtqt::QtFormView& view) {
    const std::string verb = VerbName(cmd.verb);
    switch (cmd.verb) {
        case Verb::Click: {
            QWidget* widget = view.WidgetOf(cmd.control);
            if (widget == nullptr) throw ScriptError(cmd.line, verb + ": the window has no control " + QuotedWord(cmd.control));
            if (qobject_cast<QAbstractButton*>(widget) == nullptr)
                throw ScriptError(cmd.line, verb + ": " + QuotedWord(cmd.control) +
                                                " is neither a command button nor a check box");
            return;
        }
        case Verb::Type: {
            QWidget* widget = view.WidgetOf(cmd.control);
            if (widget == nullptr) throw ScriptError(cmd.line, verb + ": the window has no control " + QuotedWord(cmd.control));
            auto* combo = qobject_cast<QComboBox*>(widget);
            // setEditText does nothing on a combo box that cannot be edited, so typing into one
            // would pass unnoticed.
            if (combo == nullptr || !combo->isEditable())
                throw ScriptError(cmd.line, verb + ": " + QuotedWord(cmd.control) + " is not an editable combo box");
            return;
        }
        case Verb::Fault:
            if (!sim::CallFromName(cmd.call))
                throw ScriptError(cmd.line, verb + ": unknown call " + QuotedWord(cmd.call) +
                                                " (list, enumerate, detail, open, open-overlapped, attributes, "
                                                "preparsed, caps, event, write, read)");
            return;
        case Verb::Locale:
            if (!LocaleFromName(cmd.text))
                throw ScriptError(cmd.line, verb + ": unknown locale " + QuotedWord(cmd.text));
            return;
        // Device paths are not checked here: whether one is present depends on the commands run
        // before, so the runner reports those as it meets them.
        default:
            return;
    }
}

}  // namespace

void CheckScript(const Script& script, const frmMain& window, const rtqt::QtFormView& view) {
    const std::set<std::string> names = SelectableNames(window);
    // The commands of repeat blocks are in the one list too.
    for (const Command& cmd : script.commands) {
        CheckCommand(cmd, view);
        CheckSelection(cmd, names);
    }
}

}  // namespace scenario

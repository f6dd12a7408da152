#include "tools/runner/script_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLocale>

#include "platform/sim/sim_bus.h"
#include "runtime/qt/qt_form_view.h"
#include "tools/runner/user_locale.h"
#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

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
        default:
            return;
    }
}

}  // namespace

void CheckScript(const Script& script, const rtqt::QtFormView& view) {
    // The commands of repeat blocks are in the one list too.
    for (const Command& cmd : script.commands) CheckCommand(cmd, view);
}

}  // namespace scenario

// Creation of the window object: its controls from the layout table, every
// field zero, and the event handlers bound to their controls.
#include "monitor/frmMain.h"

#include "resources/frmMain_layout.h"
#include "runtime/layout.h"

// Builds the form, then binds each control reference by name. form_ must stay the first member,
// since members initialise in declaration order whatever this list says. axisSign and plotScale
// start at 0, so a report decoded before they are set would give 0 on every axis and leave the
// markers at their origin.
frmMain::frmMain()
    : form_(rt::BuildForm(resources::FrmMainLayout())),
      save(form_->Get<rt::CommandButton>("save")),
      hanten(form_->Get<rt::CommandButton>("hanten")),
      scale1(form_->Get<rt::ComboBox>("scale1")),
      range(form_->Get<rt::CommandButton>("range")),
      cz(form_->Get<rt::CheckBox>("cz")),
      cy(form_->Get<rt::CheckBox>("cy")),
      cx(form_->Get<rt::CheckBox>("cx")),
      kouseioff(form_->Get<rt::CommandButton>("kouseioff")),
      kousei(form_->Get<rt::CommandButton>("kousei")),
      calz(form_->Get<rt::Label>("calz")),
      caly(form_->Get<rt::Label>("caly")),
      calx(form_->Get<rt::Label>("calx")),
      timereso2(form_->Get<rt::ComboBox>("timereso2")),
      time(form_->Get<rt::CommandButton>("time")),
      bz(form_->Get<rt::CommandButton>("bz")),
      by(form_->Get<rt::CommandButton>("by")),
      bx(form_->Get<rt::CommandButton>("bx")),
      zlbl(form_->Get<rt::Label>("zlbl")),
      ylbl(form_->Get<rt::Label>("ylbl")),
      xlbl(form_->Get<rt::Label>("xlbl")),
      cmdContinuous(form_->Get<rt::CommandButton>("cmdContinuous")),
      List1(form_->Get<rt::ListBox>("List1")),
      tmrContinuousDataCollect(form_->Get<rt::Timer>("tmrContinuousDataCollect")),
      totalac(form_->Get<rt::Label>("totalac")),
      Shape2(form_->Get<rt::Shape>("Shape2")),
      Shape1(form_->Get<rt::Shape>("Shape1")) {
    // The handlers capture this, so the object must stay where it was built. Nothing runs yet: the
    // caller raises Load through Form().Load(), after attaching any view.
    form_->onLoad = [this] { Form_Load(); };
    form_->onUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
    cmdContinuous.onClick = [this] { cmdContinuous_Click(); };
    tmrContinuousDataCollect.onTimer = [this] { tmrContinuousDataCollect_Timer(); };
    save.onClick = [this] { save_Click(); };
    bx.onClick = [this] { bx_Click(); };
    by.onClick = [this] { by_Click(); };
    bz.onClick = [this] { bz_Click(); };
    hanten.onClick = [this] { hanten_Click(); };
    // With axisSign 1, calz at "0" and cz ticked, a z byte of 158 shows 9.8; this click copies it
    // to calz, and the same byte then decodes to 0.
    kousei.onClick = [this] { kousei_Click(); };
    kouseioff.onClick = [this] { kouseioff_Click(); };
    // Editing scale1 or timereso2 raises no handler here; these clicks read the text.
    range.onClick = [this] { range_Click(); };
    time.onClick = [this] { time_Click(); };
}

// The recording file, if still open, is closed with the window object, that
// is when the program ends.
frmMain::~frmMain() = default;

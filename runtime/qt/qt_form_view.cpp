#include "runtime/qt/qt_form_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "runtime/layout.h"
#include "runtime/qt/binding.h"
#include "runtime/qt/client_area.h"
#include "runtime/qt/icon_loader.h"
#include "runtime/qt/qt_conversions.h"

// The compiled-in pictures live in a static library; make sure they are registered.
static void InitPictureResources() { Q_INIT_RESOURCE(accelmon_pictures); }

namespace rtqt {

namespace {

// Resource names of the form resolve to files compiled into this library.
QString PicturePath(const std::string& name) { return ":/accelmon/" + QString::fromStdString(name) + ".png"; }
QString IconPath(const std::string& name) { return ":/accelmon/" + QString::fromStdString(name) + ".ico"; }

bool Headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal";
}

}  // namespace

QtFormView::QtFormView(rt::Form& form, ViewOptions options)
    : form_(form), options_(std::move(options)), window_(std::make_unique<ClientArea>()) {
    InitPictureResources();
    window_->setObjectName(QString::fromStdString(form.Name()));
    window_->setFixedSize(TwipsToPixels(form.ClientWidth()), TwipsToPixels(form.ClientHeight()));
    // Controls without colours of their own show the button face, as on Windows.
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(rt::SystemColor(rt::SysColor::BtnFace)));
    palette.setColor(QPalette::Button, ToQColor(rt::SystemColor(rt::SysColor::BtnFace)));
    palette.setColor(QPalette::WindowText, ToQColor(rt::SystemColor(rt::SysColor::BtnText)));
    palette.setColor(QPalette::ButtonText, ToQColor(rt::SystemColor(rt::SysColor::BtnText)));
    window_->setPalette(palette);
    window_->setFont(ToQFont(form.DefaultFont()));
    if (!form.PictureResource().empty()) window_->SetPicture(QImage(PicturePath(form.PictureResource())));
    if (!form.IconResource().empty()) window_->setWindowIcon(LoadIcon(IconPath(form.IconResource())));
    window_->onClose = [this] { return form_.Unload(); };
    FormChanged();
    CreateWidgets();
    StackShapesBeneath();
    SetTabOrder();
    form_.AttachView(this);
    rt::ApplyAutoSize(form_);
}

QtFormView::~QtFormView() {
    form_.AttachView(nullptr);
    window_.reset();
}

void QtFormView::CreateWidgets() {
    for (const auto& control : form_.Controls()) {
        QWidget* parent = window_.get();
        if (const rt::Control* container = control->Container()) parent = bindings_.at(container)->Widget();
        bindings_[control.get()] = MakeBinding(*control, parent, options_.realClock);
    }
}

// The runtime draws shapes on the window's own surface, beneath every
// control: a control that stands where a marker moves covers it. Among
// themselves a later shape lies over an earlier one, as they are drawn in
// layout order; so the last is lowered first.
void QtFormView::StackShapesBeneath() {
    const auto& controls = form_.Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->Kind() == rt::ControlKind::Shape) bindings_.at(it->get())->Widget()->lower();
}

void QtFormView::SetTabOrder() {
    std::vector<std::pair<std::int16_t, QWidget*>> order;
    for (const auto& [control, binding] : bindings_) {
        QWidget* w = binding->Widget();
        if (w != nullptr && w->focusPolicy() != Qt::NoFocus) order.emplace_back(control->TabIndex(), w);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

QWidget* QtFormView::Window() const { return window_.get(); }

QImage QtFormView::GrabClientArea() const { return window_->grab().toImage(); }

QWidget* QtFormView::WidgetOf(const std::string& controlName) const {
    const rt::Control* control = form_.Find(controlName);
    if (control == nullptr) return nullptr;
    const auto it = bindings_.find(control);
    return it == bindings_.end() ? nullptr : it->second->Widget();
}

void QtFormView::ControlChanged(rt::Control& control, rt::Property what) {
    const auto it = bindings_.find(&control);
    if (it != bindings_.end()) it->second->Update(what);
}

void QtFormView::FormChanged() {
    window_->setWindowTitle(QString::fromStdString(form_.Caption()));
    window_->SetBackColour(ToQColor(form_.BackColor()));
}

void QtFormView::ShowForm() {
    window_->move(TwipsToPixels(form_.StoredLeft()), TwipsToPixels(form_.StoredTop()));
    window_->show();
    window_->activateWindow();
    // The control first in the tab order holds the focus when the window opens.
    if (const rt::Control* first = form_.FirstInTabOrder())
        if (QWidget* widget = WidgetOf(first->Name())) widget->setFocus(Qt::OtherFocusReason);
}

void QtFormView::ShowMessage(const std::string& text) {
    // Shown without a nested event loop: the handler that shows it goes on
    // at once, and no tick or click can run inside it.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(text), QMessageBox::Ok, window_.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void QtFormView::FatalError(const std::string& message) {
    if (options_.onFatalError)
        options_.onFatalError(message);
    else
        DefaultFatalError(message);
}

void QtFormView::DefaultFatalError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    // Queued, so it also ends a loop that has not started yet (an error in
    // the Load event, which runs before the event loop).
    auto endProgram = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); }); };
    if (Headless()) {
        endProgram();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(message), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, endProgram);
    box->show();
}

bool QtFormView::MeasureText(const std::string& text, const rt::Font& font, std::int32_t& width,
                             std::int32_t& height) {
    const QFontMetrics metrics(ToQFont(font));
    width = metrics.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel;
    height = metrics.height() * kTwipsPerPixel;
    return true;
}

}  // namespace rtqt

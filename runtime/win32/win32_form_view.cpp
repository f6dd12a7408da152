#include "runtime/win32/win32_form_view.h"

#include <algorithm>

#include "runtime/layout.h"
#include "runtime/win32/text_codec.h"

namespace rtwin {

namespace {

const wchar_t kWindowClass[] = L"AccelmonForm";
// Posted to the form's window: show the next message box; end the program
// after a run-time error.
constexpr UINT kShowMessage = WM_APP + 1;
constexpr UINT kFatalError = WM_APP + 2;
// Control ids (and timer ids) count from here in layout order, clear of the
// dialog ids IDOK and IDCANCEL that the dialog keys send.
constexpr int kFirstControlId = 100;
// A fixed frame that can be minimized, not resized: the window handles no
// change of its size.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));  // an id, not a text
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);  // fails harmlessly when a second view registers it again
}

}  // namespace

Win32FormView::Win32FormView(rt::Form& form, HINSTANCE instance, ViewOptions options)
    : form_(form), instance_(instance), options_(std::move(options)) {
    CreateMainWindow();
    LoadPictures();
    context_ = std::make_unique<ViewContext>(ViewContext{form_, instance_, window_, gdi_});
    FormChanged();
    CreateControls();
    SetZOrder();
    form_.AttachView(this);
    rt::ApplyAutoSize(form_);
}

Win32FormView::~Win32FormView() {
    form_.AttachView(nullptr);
    byControl_.clear();
    byWindow_.clear();
    byTimer_.clear();
    bindings_.clear();
    if (window_ != nullptr) DestroyWindow(window_);
    if (picture_ != nullptr) DeleteObject(picture_);
    if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

void Win32FormView::CreateMainWindow() {
    RegisterWindowClass(instance_, &Win32FormView::Procedure);
    // The stored position is that of the client area; the frame goes
    // around it, kept on the screen.
    RECT r{0, 0, TwipsToPixels(form_.ClientWidth()), TwipsToPixels(form_.ClientHeight())};
    AdjustWindowRectEx(&r, kWindowStyle, FALSE, 0);
    const int x = std::max(0, TwipsToPixels(form_.StoredLeft()) + static_cast<int>(r.left));
    const int y = std::max(0, TwipsToPixels(form_.StoredTop()) + static_cast<int>(r.top));
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"", kWindowStyle, x, y, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, instance_, this);
}

void Win32FormView::LoadPictures() {
    if (!form_.PictureResource().empty())
        picture_ = static_cast<HBITMAP>(LoadImageW(instance_, Widen(form_.PictureResource()).c_str(), IMAGE_BITMAP,
                                                   0, 0, LR_CREATEDIBSECTION));
    if (!form_.IconResource().empty()) {
        const std::wstring name = Widen(form_.IconResource());
        bigIcon_ = static_cast<HICON>(LoadImageW(instance_, name.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                 GetSystemMetrics(SM_CYICON), 0));
        smallIcon_ = static_cast<HICON>(LoadImageW(instance_, name.c_str(), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    }
}

void Win32FormView::CreateControls() {
    int id = kFirstControlId;
    for (const auto& control : form_.Controls()) {
        auto binding = MakeBinding(*control, *context_, id);
        binding->UpdateAll();
        byControl_[control.get()] = binding.get();
        if (binding->Window() != nullptr) byWindow_[binding->Window()] = binding.get();
        if (control->Kind() == rt::ControlKind::Timer) byTimer_[static_cast<UINT_PTR>(id)] = binding.get();
        bindings_.push_back(std::move(binding));
        ++id;
    }
}

// The dialog keys move the focus through the child windows in z-order, so
// the z-order is the tab order: lowest tab index on top. The frames go to
// the bottom, beneath the controls inside them.
void Win32FormView::SetZOrder() {
    std::vector<Binding*> order;
    for (const auto& b : bindings_)
        if (b->Window() != nullptr && !b->Underlay()) order.push_back(b.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Binding* a, Binding* b) { return a->Control().TabIndex() < b->Control().TabIndex(); });
    HWND previous = HWND_TOP;
    for (Binding* b : order) {
        SetWindowPos(b->Window(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = b->Window();
    }
    for (const auto& b : bindings_)
        if (b->Window() != nullptr && b->Underlay())
            SetWindowPos(b->Window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND Win32FormView::WindowOf(const std::string& controlName) const {
    const auto it = byControl_.find(form_.Find(controlName));
    return it == byControl_.end() ? nullptr : it->second->Window();
}

Binding* Win32FormView::BindingOf(HWND child) const {
    const auto it = byWindow_.find(child);
    return it == byWindow_.end() ? nullptr : it->second;
}

void Win32FormView::ControlChanged(rt::Control& control, rt::Property what) {
    const auto it = byControl_.find(&control);
    if (it != byControl_.end()) it->second->Update(what);
}

void Win32FormView::FormChanged() {
    SetWindowTextW(window_, Widen(form_.Caption()).c_str());
    InvalidateRect(window_, nullptr, FALSE);
}

void Win32FormView::ShowForm() {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    if (const rt::Control* first = form_.FirstInTabOrder())
        if (HWND focus = WindowOf(first->Name())) SetFocus(focus);
}

// MessageBoxW runs a modal loop of its own. Called here, inside the handler
// that shows the message, it would let ticks run inside that handler; so
// the text is queued and the box shown from a posted message, after the
// handler has returned. While it is open the window is disabled, as the
// box's owner, and the timer goes on ticking between handlers.
void Win32FormView::ShowMessage(const std::string& text) {
    messages_.push_back(text);
    PostMessageW(window_, kShowMessage, 0, 0);
}

void Win32FormView::ShowNextMessage() {
    if (messages_.empty() || !fatal_.empty()) return;
    const std::wstring text = Widen(messages_.front());
    messages_.pop_front();
    MessageBoxW(window_, text.c_str(), options_.programTitle.c_str(), MB_OK);
}

// The model runs no further event once it has failed; the timers stop here
// so nothing ticks while the error box is open, and the program ends when
// it is closed, without the Unload event.
void Win32FormView::FatalError(const std::string& message) {
    fatal_ = message.empty() ? std::string("Run-time error") : message;
    for (const auto& [id, binding] : byTimer_) KillTimer(window_, id);
    PostMessageW(window_, kFatalError, 0, 0);
}

void Win32FormView::EndAfterFatalError() {
    MessageBoxW(window_, Widen(fatal_).c_str(), options_.programTitle.c_str(), MB_OK | MB_ICONERROR);
    exitCode_ = 1;
    DestroyWindow(window_);
}

bool Win32FormView::MeasureText(const std::string& text, const rt::Font& font, std::int32_t& width,
                                std::int32_t& height) {
    SIZE size{};
    if (!TextExtent(window_, Widen(text), gdi_.Font(font), size)) return false;
    width = size.cx * kTwipsPerPixel;
    height = size.cy * kTwipsPerPixel;
    return true;
}

// The client area: the back colour, the picture at the origin pixel for
// pixel, and the shapes over it, drawn off screen and copied in one piece.
void Win32FormView::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    const RECT& dirty = ps.rcPaint;
    const int w = dirty.right - dirty.left, h = dirty.bottom - dirty.top;
    if (w > 0 && h > 0) {
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP canvas = CreateCompatibleBitmap(dc, w, h);
        HGDIOBJ oldCanvas = SelectObject(memory, canvas);
        SetViewportOrgEx(memory, -dirty.left, -dirty.top, nullptr);
        FillRect(memory, &dirty, gdi_.Brush(ToColorRef(form_.BackColor())));
        if (picture_ != nullptr) {
            BITMAP info{};
            GetObjectW(picture_, sizeof info, &info);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ oldSource = SelectObject(source, picture_);
            BitBlt(memory, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
            SelectObject(source, oldSource);
            DeleteDC(source);
        }
        for (const auto& b : bindings_) b->PaintOnForm(memory, dirty);
        SetViewportOrgEx(memory, 0, 0, nullptr);
        BitBlt(dc, dirty.left, dirty.top, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, oldCanvas);
        DeleteObject(canvas);
        DeleteDC(memory);
    }
    EndPaint(window_, &ps);
}

LRESULT CALLBACK Win32FormView::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32FormView*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = hwnd;
    }
    auto* self = reinterpret_cast<Win32FormView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    return self->Handle(message, wparam, lparam);
}

LRESULT Win32FormView::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // Paint covers every pixel
        case WM_PAINT: Paint(); return 0;
        case WM_COMMAND:
            if (Binding* b = BindingOf(reinterpret_cast<HWND>(lparam))) b->OnCommand(HIWORD(wparam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (Binding* b = BindingOf(reinterpret_cast<HWND>(lparam)))
                if (HBRUSH brush = b->OnControlColour(reinterpret_cast<HDC>(wparam)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            if (Binding* b = BindingOf(item.hwndItem)) b->OnDrawItem(item);
            return TRUE;
        }
        case WM_TIMER: {
            const auto it = byTimer_.find(static_cast<UINT_PTR>(wparam));
            if (it != byTimer_.end()) it->second->OnTimer();
            return 0;
        }
        case kShowMessage: ShowNextMessage(); return 0;
        case kFatalError: EndAfterFatalError(); return 0;
        case WM_CLOSE:
            if (form_.Unload()) DestroyWindow(window_);
            return 0;
        case WM_DESTROY: PostQuitMessage(exitCode_); return 0;
        case WM_NCDESTROY: {
            HWND gone = window_;
            window_ = nullptr;
            return DefWindowProcW(gone, message, wparam, lparam);
        }
        default: break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

int RunMessageLoop(const Win32FormView& view) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (view.Window() != nullptr && IsDialogMessageW(view.Window(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace rtwin

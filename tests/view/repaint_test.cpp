// What a change repaints: the background picture is painted again only
// where a marker leaves it or covers it, List1's scroll bar only when the
// list's length changes it.
#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <sstream>

#include "tests/view/view_fixture.h"

namespace {

class Repaint : public ShownLayout {
protected:
    Repaint() {
        // Let the first paint of the shown window happen before counting.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view->Window()));
        QApplication::processEvents();
        view->Client().ResetPaintLog();
    }
    static constexpr QRect kPicture{0, 0, 626, 626};
    static std::string Describe(const QRegion& region) {
        std::ostringstream rects;
        for (const QRect& r : region) rects << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << "; ";
        return rects.str();
    }
    const QRegion& Painted() {
        QApplication::processEvents();
        return view->Client().PaintedRegion();
    }
};

TEST_F(Repaint, LabelListAndButtonChangesLeaveThePictureAlone) {
    form->Get<rt::Label>("totalac").SetCaption("9.8");
    form->Get<rt::Label>("xlbl").SetCaption("-1.2");
    form->Find("xlbl")->SetBackColor(0x8000000F);
    form->Get<rt::ListBox>("List1").AddItem("31");
    form->Get<rt::CommandButton>("save").SetCaption("記録中");
    EXPECT_FALSE(Painted().intersects(kPicture)) << Describe(Painted());
}

TEST_F(Repaint, AMarkerMoveRepaintsOnlyItsOldAndNewPlace) {
    auto& marker = form->Get<rt::Shape>("Shape1");
    QWidget* widget = view->WidgetOf("Shape1");
    struct Move {
        float left, top;
        QRect place;
    };
    // A third of a pixel up (rounded to the next pixel), then far to the right.
    for (const Move& move : {Move{2880, 3710, QRect(192, 247, 33, 41)}, Move{3880, 3710, QRect(259, 247, 33, 41)}}) {
        const QRect before = widget->geometry();
        view->Client().ResetPaintLog();
        marker.SetLeft(move.left);
        marker.SetTop(move.top);
        EXPECT_EQ(widget->geometry(), move.place);
        const QRegion painted = Painted();
        EXPECT_FALSE(painted.isEmpty());
        EXPECT_TRUE((painted - QRegion(before) - QRegion(move.place)).isEmpty()) << Describe(painted);
    }
}

// Counts the paint events one widget receives.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

class ListRepaint : public Repaint {
protected:
    // As the program fills List1: cleared, then line by line. The list lays
    // its items out while it paints, and what that changes is painted on the
    // next round of the event loop: two rounds show the fill completely.
    void Fill(int lines, const std::string& line) {
        auto& list = form->Get<rt::ListBox>("List1");
        list.Clear();
        for (int i = 0; i < lines; ++i) list.AddItem(line);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QAbstractScrollArea* List() { return Widget<QAbstractScrollArea>("List1"); }
    QRect ListRect() { return {List()->mapTo(view->Window(), QPoint(0, 0)), List()->size()}; }
    // List1 as the window shows it now (the offscreen screen's copy of the
    // window's backing store), and as a full paint of the window draws it.
    QImage Shown() {
        const QRect r = ListRect();
        return view->Window()->screen()->grabWindow(view->Window()->winId(), r.x(), r.y(), r.width(), r.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Fresh() { return view->GrabClientArea().copy(ListRect()).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ListRepaint, RefillingWithAsManyLinesLeavesTheScrollBarAlone) {
    Fill(22, " 31");
    Fill(22, " 31");  // the scroll bar takes its range from the first fill
    ASSERT_TRUE(List()->verticalScrollBar()->isVisible());
    const PaintCount vertical(List()->verticalScrollBar());
    Fill(22, " 00");
    Fill(22, " 7E");
    EXPECT_EQ(vertical.paints, 0);
}

// The scroll bar comes and goes as the list grows and shrinks; the window
// must show it as it is.
TEST_F(ListRepaint, TheShownListMatchesAFullPaintAfterEachFill) {
    struct Step {
        const char* name;
        int lines;
        const char* line;
    };
    for (const Step& step : {Step{"full", 22, " 9E"}, Step{"refilled", 22, " 00"}, Step{"empty", 0, ""},
                             Step{"short", 3, " 01"}, Step{"longer", 40, " 7E"}, Step{"full_again", 22, " 31"}}) {
        Fill(step.lines, step.line);
        EXPECT_TRUE(Shown() == Fresh()) << step.name;
    }
}

}  // namespace

// What a change repaints of the client area: the background picture is
// painted again only where a marker leaves it or covers it.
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

}  // namespace

// The program icon: three images, drawn in their palettes, and the window's
// title-bar icon made from them.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <set>

#include "runtime/qt/icon_loader.h"
#include "tests/view/view_fixture.h"

namespace {

// The returned array holds its own bytes, so it outlives the form, view and file made here. A
// failed open is only recorded, because an ASSERT cannot be used in a function that returns a
// value.
QByteArray IconFile() {
    rt::Form form("f");
    rtqt::QtFormView view(form);  // registers the compiled-in pictures
    QFile file(":/accelmon/accelmon.ico");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Alpha is part of each collected value, so transparent (0) and opaque black (0xFF000000) count as
// two colours.
std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

TEST(ProgramIcon, ThreeImagesInTheirPalettes) {
    const QList<QImage> images = rtqt::DecodeIco(IconFile());
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0].size(), QSize(32, 32));
    EXPECT_EQ(images[1].size(), QSize(32, 32));
    EXPECT_EQ(images[2].size(), QSize(16, 16));
    const QRgb transparent = 0, black = 0xFF000000, white = 0xFFFFFFFF, cyan = 0xFF00FFFF, grey = 0xFF808080;
    // The first image must have exactly these three colours, while the loop below only asks that
    // the five be present in the other two.
    EXPECT_EQ(Colours(images[0]), (std::set<QRgb>{transparent, black, white}));
    for (int i : {1, 2}) {
        const auto colours = Colours(images[i]);
        for (QRgb c : {transparent, black, white, cyan, grey}) EXPECT_TRUE(colours.count(c)) << i << " " << c;
    }
}

TEST(ProgramIcon, QtsIcoReaderSeesTheSameImages) {
    if (!QImageReader::supportedImageFormats().contains("ico")) GTEST_SKIP() << "no ico image plugin";
    QByteArray bytes = IconFile();
    // The buffer reads `bytes` through a pointer, so the array must outlive both buffer and
    // reader.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    const QList<QImage> ours = rtqt::DecodeIco(bytes);
    ASSERT_EQ(reader.imageCount(), ours.size());
    for (int i = 0; i < ours.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        // QImage equality also compares the pixel format, so without the conversion equal pictures
        // could still differ.
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_ARGB32), ours[i]) << i;
    }
}

TEST(ProgramIcon, IsTheWindowIconInBothSizes) {
    auto form = rt::BuildForm(resources::FrmMainLayout());
    rtqt::QtFormView view(*form);
    const QList<QSize> sizes = view.Window()->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

}  // namespace

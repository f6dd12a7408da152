// Checks the pictures a scenario's `shot` lines saved against NAME.shots,
// pixel by pixel in the rectangles it names, rather than against a picture
// of the whole window that the smoothing of the fonts would make brittle.
//
//   shot_check CHECKS   (in the directory the scenario ran in)
//
// One check per line, `#` to the end of a line a comment:
//   FILE LEFT TOP WIDTH HEIGHT only RRGGBB      every pixel has this colour
//   FILE LEFT TOP WIDTH HEIGHT not-only RRGGBB  some pixel has another one
//   FILE LEFT TOP WIDTH HEIGHT differs OTHER    some pixel differs from the
//                                               same pixel of picture OTHER
// in pixels of the picture, from its top-left corner. Prints each check that
// fails and exits 1 if any did; 2 for a malformed line or a missing picture.
#include <QColor>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Check {
    std::string file, kind, other;
    int left = 0, top = 0, width = 0, height = 0;
    QRgb colour = 0;
};

bool Parse(const std::string& text, Check& c) {
    std::istringstream in(text);
    std::string last, rest;
    if (!(in >> c.file >> c.left >> c.top >> c.width >> c.height >> c.kind >> last) || (in >> rest)) return false;
    if (c.width <= 0 || c.height <= 0) return false;
    if (c.kind == "differs") {
        c.other = last;
        return true;
    }
    if ((c.kind != "only" && c.kind != "not-only") || last.size() != 6) return false;
    std::size_t used = 0;
    try {
        c.colour = static_cast<QRgb>(std::stoul(last, &used, 16));
    } catch (const std::exception&) {
        return false;
    }
    return used == 6;
}

QString Hex(QRgb rgb) { return QColor(rgb).name().mid(1).toUpper(); }

// Empty when the check holds, else what the picture shows instead.
std::string Run(const Check& c, const QImage& picture, const QImage& other) {
    const QRect area(c.left, c.top, c.width, c.height);
    if (!picture.rect().contains(area) || (c.kind == "differs" && !other.rect().contains(area)))
        return "the rectangle leaves the picture";
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb shown = picture.pixel(x, y) & 0xFFFFFFu;
            const QRgb against = c.kind == "differs" ? other.pixel(x, y) & 0xFFFFFFu : c.colour;
            if (shown == against) continue;
            if (c.kind != "only") return {};
            return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(shown).toStdString();
        }
    if (c.kind == "only") return {};
    return c.kind == "differs" ? "it shows the same as " + c.other : "every pixel has that colour";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shot_check CHECKS\n");
        return 2;
    }
    std::ifstream checks(argv[1]);
    if (!checks) {
        std::fprintf(stderr, "shot_check: cannot read %s\n", argv[1]);
        return 2;
    }
    std::map<std::string, QImage> pictures;
    // A picture by its file name, read once; null when it cannot be read.
    auto picture = [&](const std::string& file) -> const QImage& {
        auto it = pictures.find(file);
        if (it == pictures.end())
            it = pictures.emplace(file, QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32))
                     .first;
        return it->second;
    };
    int failed = 0, number = 0;
    for (std::string line; std::getline(checks, line);) {
        ++number;
        const std::string text = line.substr(0, line.find('#'));
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        Check c;
        if (!Parse(text, c)) {
            std::fprintf(stderr, "%s:%d: not a check: %s\n", argv[1], number, line.c_str());
            return 2;
        }
        for (const std::string& file : {c.file, c.other})
            if (!file.empty() && picture(file).isNull()) {
                std::fprintf(stderr, "%s:%d: no picture %s\n", argv[1], number, file.c_str());
                return 2;
            }
        const std::string why = Run(c, picture(c.file), c.other.empty() ? QImage() : picture(c.other));
        if (!why.empty()) {
            std::printf("%s:%d: %s: %s\n", argv[1], number, line.c_str(), why.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

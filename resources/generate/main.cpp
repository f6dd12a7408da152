// accelmon-make-picture: draws the window's background picture and the
// program icon and writes them as the files checked in under resources/.
//
//   accelmon-make-picture OUTDIR [--bmp]
//
// writes OUTDIR/background.png and OUTDIR/accelmon.ico, and with --bmp also
// OUTDIR/background.bmp (24-bit) for a Windows resource script.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "resources/generate/background.h"
#include "resources/generate/bmp.h"
#include "resources/generate/icon.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Only fonts are needed, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || (args.size() == 2 && args[1] != "--bmp")) {
        std::fprintf(stderr, "usage: accelmon-make-picture OUTDIR [--bmp]\n");
        return 2;
    }
    const QDir out(args[0]);
    try {
        const QImage background = picture::DrawBackground();
        if (!background.save(out.filePath("background.png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath("background.png")));
            return 1;
        }
        if (!WriteFile(out.filePath("accelmon.ico"), picture::EncodeIco(picture::DrawIconImages()))) return 1;
        if (args.size() == 2 && !WriteFile(out.filePath("background.bmp"), picture::EncodeBmp24(background))) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "accelmon-make-picture: %s\n", e.what());
        return 1;
    }
    return 0;
}

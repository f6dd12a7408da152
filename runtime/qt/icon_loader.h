// The program icon from an .ico file among the compiled-in resources.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace rtqt {

// Through Qt's ico image plugin, or, where the plugin is missing, by
// decoding the file's uncompressed palette images here.
QIcon LoadIcon(const QString& path);

// The images of an .ico file whose entries are uncompressed bitmaps of 1, 4
// or 8 bits per pixel with their transparency masks; others are skipped.
QList<QImage> DecodeIco(const QByteArray& bytes);

}  // namespace rtqt

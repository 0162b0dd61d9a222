#pragma once
// A plain PNG picture for tests that serve or open pictures.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A PNG picture of w x h pixels, padded with zero bytes to `size` bytes when that is larger.
inline QByteArray pngPicture(int w, int h, int size = 0) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (bytes.size() < size) bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

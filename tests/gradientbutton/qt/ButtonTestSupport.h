#pragma once

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "gradientbutton/PixelImage.h"
#include "gradientbutton/qt/GradientButtonWidget.h"

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Delivers every pending event, repaint requests included, and the events that those
// post in turn (showing a widget takes more than one round).
inline void Settle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
}

// Shows a top-level window and waits until it is exposed and active.
inline void ShowActive(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Settle();
}

// The face of a button as it paints it now.
inline QImage Face(QWidget& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of an image that are not the background colour.
inline Pixels Ink(const QImage& image, QRgb background) {
    Pixels ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink.insert({x, y});
            }
        }
    }
    return ink;
}

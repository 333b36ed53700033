#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Stands in for the user in front of message boxes: while it lives, every message box
// that opens modally is recorded and closed by a click on one of its buttons (the next
// answer given, else "OK" or, for a question, "Нет").
class BoxCloser {
  public:
    struct Box {
        QString title;
        QString text;
        QString details;        // the text behind the details button; empty without one
        QString detailsButton;  // that button's text
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;  // the answers, in order
        QString defaultButton;
        Qt::WindowModality modality = Qt::NonModal;
        bool onTop = false;
    };

    // `log`, when given, receives "box <title>" for every box, in order.
    explicit BoxCloser(std::vector<std::string>* log = nullptr) : log_(log) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveBox(); });
        timer_.start();
    }

    // The button texts to click in the next boxes, in order.
    void Answer(const QString& buttonText) { answers_.push_back(buttonText); }

    std::vector<Box> boxes;
    // Called with each box before it is closed, for a look at the application meanwhile.
    std::function<void(QMessageBox&)> whileOpen;

  private:
    void CloseActiveBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) {
            return;
        }
        last_ = box;
        Box seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.details = box->detailedText();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            // The details button shows more text; it is no answer to the box.
            (box->buttonRole(button) == QMessageBox::ActionRole ? seen.detailsButton
                                                                : seen.buttons.emplace_back()) =
                button->text();
        }
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.modality = box->windowModality();
        seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        boxes.push_back(seen);
        if (log_) {
            log_->push_back("box " + seen.title.toStdString());
        }
        if (whileOpen) {
            whileOpen(*box);
        }
        QString answer = seen.buttons.contains(QStringLiteral("OK")) ? QStringLiteral("OK")
                                                                     : QStringLiteral("Нет");
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
        box->reject();
    }

    std::vector<std::string>* log_;
    std::deque<QString> answers_;
    QPointer<QMessageBox> last_;
    QTimer timer_;
};

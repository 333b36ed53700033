#include "window/qt/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "text/qt/Windows1251.h"
#include "window/ExceptionText.h"
#include "window/WindowTexts.h"
#include "window/qt/ApplicationIcon.h"
#include "window/qt/MessageDetails.h"

namespace window {

namespace {

QMessageBox::Icon IconOf(switcher::MessageKind kind) {
    switch (kind) {
        case switcher::MessageKind::Error:
            return QMessageBox::Critical;
        case switcher::MessageKind::Warning:
            return QMessageBox::Warning;
        case switcher::MessageKind::Question:
            return QMessageBox::Question;
        case switcher::MessageKind::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A box with no owner window that stays on top and blocks the whole application.
void PrepareBox(QMessageBox& box, QMessageBox::Icon icon, const QString& title,
                const QString& text) {
    box.setIcon(icon);
    box.setWindowIcon(ApplicationIcon());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// Shows the box until the user closes it, then gives the activation back to the window
// that had it, as the desktop does when a box without an owner closes.
void Exec(QMessageBox& box) {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    box.exec();
    if (previous && previous->isVisible()) {
        previous->activateWindow();
    }
}

}  // namespace

switcher::Answer ShowMessageBox(const switcher::Message& message) {
    QMessageBox box;
    PrepareBox(box, IconOf(message.kind), text::DecodeWindows1251(message.title),
               text::DecodeWindows1251(message.text));
    if (!message.details.empty()) {
        // What exactly went wrong, behind the box's details button.
        InstallDetailsButtonTexts();
        box.setDetailedText(QString::fromStdString(message.details));
    }
    if (message.kind != switcher::MessageKind::Question) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        Exec(box);
        return switcher::Answer::Ok;
    }
    QPushButton* yes = box.addButton(text::DecodeWindows1251(kYesText), QMessageBox::YesRole);
    QPushButton* no = box.addButton(text::DecodeWindows1251(kNoText), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    Exec(box);
    return box.clickedButton() == yes ? switcher::Answer::Yes : switcher::Answer::No;
}

void ShowExceptionBox(const std::string& message) {
    QMessageBox box;
    PrepareBox(box, QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
               QString::fromStdString(ExceptionText(message)));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Exec(box);
}

}  // namespace window

#include "window/qt/MainWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include <utility>

#include "gradientbutton/qt/GradientButtonWidget.h"
#include "window/WindowTexts.h"
#include "window/qt/AlsaBeeper.h"
#include "window/qt/ApplicationIcon.h"
#include "window/qt/MessageBoxes.h"
#include "window/qt/WindowFont.h"

namespace window {

using gradientbutton::GradientButtonWidget;

namespace {

std::function<void()> OrDefault(std::function<void()> endApplication) {
    if (endApplication) {
        return endApplication;
    }
    return [] {
        // Before the event loop runs (an end asked for at the start), main sees the
        // request and does not enter it; exit() would make every later loop, the
        // message boxes' too, return at once.
        if (QThread::currentThread()->loopLevel() > 0) {
            QCoreApplication::exit(0);
        }
    };
}

FormServices FormServicesOf(WindowServices services) {
    return FormServices{
        .showException = ShowExceptionBox,
        .endApplication = OrDefault(std::move(services.endApplication)),
        .beeper = services.beeper ? std::move(services.beeper) : std::make_shared<AlsaBeeper>(),
    };
}

// The picture behind the buttons, read by Qt's own BMP reader: a reader left to guess
// the format would load and ask every image plugin first.
QPixmap BackgroundPicture() {
    QImageReader reader(QStringLiteral(":/redazo/background.bmp"), "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

MainWindow::MainWindow(switcher::Environment environment, Services services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      form_(*this, std::move(environment), FormServicesOf(std::move(services))) {
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    BuildControls();
    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kClientWidth) / 2,
             area.y() + (area.height() - kClientHeight) / 2);
    }
    form_.FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    background_ = new QLabel(this);
    background_->setGeometry(0, 0, kClientWidth, kClientHeight);
    background_->setPixmap(BackgroundPicture());
    background_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created in the tab order, so the first button to take the focus is set 1.
    for (std::size_t i = 0; i < kFormButtons.size(); ++i) {
        buttons_[i] = AddButton(kFormButtons[i]);
        if (i > 0) {
            QWidget::setTabOrder(buttons_[i - 1], buttons_[i]);
        }
    }

    AddHotKey(Qt::Key_Escape, HotKey::Escape);
    AddHotKey(Qt::Key_F1, HotKey::F1);
}

GradientButtonWidget* MainWindow::AddButton(const ButtonLayout& layout) {
    auto* button = new GradientButtonWidget(this);
    button->SetName(QString::fromLatin1(layout.name));
    button->setGeometry(layout.left, layout.top, layout.width, layout.height);
    ApplyLayout(button->Button(), layout);
    button->SetTabStop(kTabStop);
    return button;
}

GradientButtonWidget* MainWindow::ButtonOf(FormButton button) const {
    return buttons_[TabIndexOf(button)];
}

// A window-wide hot key: it works whichever button has the focus, and shows nothing.
void MainWindow::AddHotKey(int key, HotKey hotKey) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, hotKey] { form_.PressHotKey(hotKey); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // The icon once the window is on the screen: reading it takes longer than
        // showing the window.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ApplicationIcon()); });
        form_.FormShow();
    }
}

gradientbutton::GradientButton& MainWindow::Button(FormButton button) {
    return ButtonOf(button)->Button();
}

void MainWindow::SwitchOff(FormButton button) {
    ButtonOf(button)->setEnabled(false);
}

void MainWindow::SwitchOn(FormButton button) {
    ButtonOf(button)->setEnabled(true);
}

void MainWindow::Focus(FormButton button) {
    ButtonOf(button)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Hide() {
    hide();
    // Off the screen now: the start is then watched for seconds without an event loop.
    // Input that came meanwhile waits (a second click is no second switch).
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

switcher::Answer MainWindow::ShowMessage(const switcher::Message& message) {
    return ShowMessageBox(message);
}

}  // namespace window
